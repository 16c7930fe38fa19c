package Zel::Bitmap;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

our @ISA = ('Zel');

require XSLoader;
XSLoader::load('Zel::Bitmap');

# $widget->Bitmap(?name?, %options): a new bitmap image of the widget's
# application, as "image create bitmap" makes it.
sub Zel::Widget::Bitmap {
    my $widget = shift;
    return bless $widget->image('create', 'bitmap', @_), 'Zel::Bitmap';
}

1;
__END__

=head1 NAME

Zel::Bitmap - two-colour images made of X bitmap data

=head1 SYNOPSIS

    use Zel;
    use Zel::Bitmap;

    my $mw = Zel::MainWindow->new;
    my $data = "#define arrow_width 8\n#define arrow_height 2\n"
             . "static char arrow_bits[] = { 0x01, 0x80 };\n";
    my $arrow = $mw->Bitmap('arrow', -data => $data, -foreground => 'red');
    $arrow->configure(-background => 'white');
    print $arrow->cget('-foreground'), ' ', $arrow->image('width'), 'x',
          $arrow->image('height'), "\n";
    $arrow->image('delete');
    $mw->destroy;

=head1 DESCRIPTION

A bitmap image shows X bitmap (XBM) data, read from a file or a string,
in two colours: the 1 bits in the foreground colour, the 0 bits in the
background colour or, without one, not at all (the window's own contents
show through).  A mask of the same size limits what is drawn to its 1
bits.  Loading C<Zel::Bitmap> registers the image type C<bitmap>.

XBM text is the C source that bitmap editors write: C<#define> lines
giving C<name_width> and C<name_height>, then C<static char name_bits[] =
{ ... };> with one number per byte, rows padded to whole bytes, the least
significant bit of each byte being the leftmost pixel.  Numbers are
decimal, octal with a leading C<0> or hexadecimal with C<0x>.

=head2 Making a bitmap

=over 4

=item $widget->Bitmap(?name?, %options)

Makes a bitmap image of the widget's application and returns its object,
blessed into C<Zel::Bitmap>.  Without a name the image is called
C<image1>, C<image2>, ...; a name already in use replaces that image.
C<< $widget->image('create', 'bitmap', ...) >> makes the same kind of
object.

=back

=head2 Options

=over 4

=item -data => string, -file => name

The bitmap, as XBM text or the name of an XBM file.  With both, the data
is used.  The file is read again at every configuration, whatever option
it changes, so that a file changed on disk shows after the next
C<configure>.  An empty string counts as none.

=item -maskdata => string, -maskfile => name

The mask, in the same forms; it must have the bitmap's size.

=item -foreground => colour

The colour of the 1 bits (default C<#000000>).

=item -background => colour

The colour of the 0 bits; empty (the default) leaves them transparent.

=back

Colours are not looked up until the image is shown in a window: a name
that the window cannot have is accepted by C<configure>, and showing the
image then reports the error through C<Zel::Error> ("(while configuring
image "name")") while the image draws nothing in that window.

=head2 Methods

C<configure> and C<cget> work on the options above; C<image>
(C<< $bitmap->image('width') >>, C<< $bitmap->image('delete') >>, ...) is
inherited from C<Zel>.

=head1 ERRORS

Errors are raised as exceptions with the toolkit's message:

=over 4

=item format error in bitmap data

The text is not XBM: a size is missing or not a number, the data ends
early, or a word is longer than 100 characters.  An old X10 file, whose
array is declared C<short>, adds "; looks like it's an obsolete X10
bitmap file".

=item couldn't read bitmap file "name": reason

The file cannot be opened; the reason is the system's.

=item can't have mask without bitmap

=item bitmap and mask have different sizes

=item bad option "x": must be cget or configure

=item wrong # args: should be "name cget option"

=back

A configuration whose data does not read leaves the image without data;
the windows showing it keep the picture they had until a configuration
succeeds.

=cut
