package Zel::Pixmap;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

our @ISA = ('Zel::Xpm', 'Zel');

require XSLoader;
XSLoader::load('Zel::Pixmap');

# $widget->Pixmap(?name?, %options): a new pixmap image of the widget's
# application, as "image create pixmap" makes it.
sub Zel::Widget::Pixmap {
    my $widget = shift;
    return bless $widget->image('create', 'pixmap', @_), 'Zel::Pixmap';
}

1;
__END__

=head1 NAME

Zel::Pixmap - colour images in the XPM format, and the built-in pictures

=head1 SYNOPSIS

    use Zel;
    use Zel::Pixmap;

    my $mw = Zel::MainWindow->new;
    Zel::Pixmap->Install($mw);
    my $plus = $mw->Pixmap('plus', -id => 'plus');
    my $dot = $mw->Pixmap(-data => <<'XPM');
    /* XPM */
    static char *dot[] = {
    "3 3 2 1",
    "  s None c None",
    ". c red",
    " . ",
    "...",
    " . "
    };
    XPM
    print $plus->image('width'), 'x', $plus->image('height'), ' ',
          $dot->refcount, "\n";
    $dot->configure(-id => 'minus');
    $_->image('delete') for $plus, $dot;
    $mw->destroy;

=head1 DESCRIPTION

A pixmap image shows a picture given in the XPM format: C source holding
an array of strings, the first giving the width, height, number of
colours and characters per pixel, then one line per colour (its key and
the colour under one or more contexts), then one line of keys per row of
pixels.  A colour is a colour name or C<#rrggbb>, or C<None> (in any
letter case) for a transparent pixel, which shows the window's own
contents.  Loading C<Zel::Pixmap> registers the image type C<pixmap>.

Each colour line may give a colour for several kinds of display: C<c>
(colour), C<g> and C<g4> (grey), C<m> (monochrome) and C<s> (a symbolic
name, never used as a colour).  The one for the window's kind of display
is used, else the first one given under another context than C<s>.  A
colour the window cannot have is drawn black.

=head2 Making a pixmap

=over 4

=item $widget->Pixmap(?name?, %options)

Makes a pixmap image of the widget's application and returns its object,
blessed into C<Zel::Pixmap>.  Without a name the image is called
C<image1>, C<image2>, ...; a name already in use replaces that image.
C<< $widget->image('create', 'pixmap', ...) >> makes the same kind of
object.  One of the options below must be given.

=back

=head2 Options

=over 4

=item -id => name

A built-in picture (see L</The built-in pictures>).  It takes
precedence over the other two.

=item -file => name

An XPM file (up to 64 MB).  It takes precedence over C<-data>.

=item -data => string

XPM text.  C<cget> gives it back as it was given.

=back

A configuration that fails keeps the picture the image had and puts the
three options back as they were.

=head2 Methods

=over 4

=item $pixmap->refcount

The number of uses of the image in all windows.

=back

C<configure> and C<cget> work on the options above; C<image>
(C<< $pixmap->image('width') >>, C<< $pixmap->image('delete') >>, ...) is
inherited from C<Zel>.

=head2 The built-in pictures

=over 4

=item Zel::Pixmap->Install($widget)

Defines, for the widget's application, 30 bitmaps, which any C<-bitmap>
option names (C<maximize>, C<act_fold>, C<balarrow>, C<cbxarrow>,
C<ck_def>, C<ck_off>, C<ck_on>, C<cross>, C<decr>, C<drop>, C<file>,
C<folder>, C<harddisk>, C<hourglas>, C<incr>, C<minimize>, C<minus>,
C<minusarm>, C<network>, C<openfile>, C<openfold>, C<plus>, C<plusarm>,
C<resize1>, C<resize2>, C<restore>, C<srcfile>, C<system>, C<textfile>,
C<tick>), and 13 pictures that C<-id> names (C<act_fold>, C<file>,
C<folder>, C<info>, C<minus>, C<minusarm>, C<no_entry>, C<openfold>,
C<plus>, C<plusarm>, C<srcfile>, C<textfile>, C<warning>).  All of the
pictures but C<minusarm> and C<plusarm> have transparent pixels.

Call it once per application.  The definitions last as long as the
program: a second call changes nothing, and a later definition of one of
these names fails (C<bitmap "plus" is already defined>).

=back

=head1 ERRORS

Errors are raised as exceptions with the toolkit's message:

=over 4

=item File format error

The text is not XPM: it does not start with C</* XPM>, a string or a
comment does not end, the header is not four numbers or not sound, a
colour line is shorter than its key, or the number of lines is not the
header's.

=item unknown pixmap ID "name"

=item couldn't read file "name": reason

Also C<couldn't stat file>, C<error in reading file> and C<error closing
file>, with the system's reason.

=item one of -data, -file or -id is required

=item bad option "x": must be cget, configure or refcount

=item Usage: Zel::Pixmap::Install(class,win)

=back

=head1 ENVIRONMENT

=over 4

=item ZEL_DEBUG_XPM

When set, the platform calls that make and release the memory spaces of
each picture write a line ("DevOpenDC(?) = ..." and the like) to the
standard error.

=back

=cut
