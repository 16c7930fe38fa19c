package Zel::Photo;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

our @ISA = ('Zel');

require XSLoader;
XSLoader::load('Zel::Photo');

# $widget->Photo(?name?, %options): a new photo image of the widget's
# application, as "image create photo" makes it.
sub Zel::Widget::Photo {
    my $widget = shift;
    return bless $widget->image('create', 'photo', @_), 'Zel::Photo';
}

1;
__END__

=head1 NAME

Zel::Photo - full-colour images

=head1 SYNOPSIS

    use Zel;
    use Zel::Photo;

    my $mw = Zel::MainWindow->new;
    my $photo = $mw->Photo('sunset', -width => 4, -height => 2);
    $photo->put([['red', 'green', 'blue', '#123456']], -to => 0, 0);
    my ($r, $g, $b) = split ' ', $photo->get(3, 0);
    $photo->copy($photo, -from => 0, 0, 2, 1, -to => 0, 1, -zoom => 2);
    $photo->configure(-gamma => 1.5);
    print $photo->cget('-gamma'), ' ', $photo->image('width'), "\n";
    $photo->blank;
    $photo->image('delete');
    $mw->destroy;

=head1 DESCRIPTION

A photo image keeps its pixels in memory at 24 bits each and shows them
in any widget that takes an image, dithered to the colours the window's
visual and colormap can show.  Loading C<Zel::Photo> registers the image
type C<photo> and publishes the module's function table as the integer
scalar C<$Zel::ZelimgphotoVtab>, through which file formats register.

=head2 Making a photo

=over 4

=item $widget->Photo(?name?, %options)

Makes a photo image of the widget's application and returns its object,
blessed into C<Zel::Photo>.  Without a name the image is called
C<image1>, C<image2>, ...; a photo of a name already in use replaces that
image.  C<< $widget->image('create', 'photo', ...) >> makes the same kind
of object.

=back

=head2 Options

=over 4

=item -width => pixels, -height => pixels

Fix the image's size; 0 (the default) lets it follow the pixels stored.
Stores outside a fixed size are cut off.

=item -gamma => number

The gamma correction used when the image is dithered (default 1); a value
of 0 or less counts as 1.

=item -palette => "n" or "r/g/b"

The number of grey levels, or of red, green and blue levels, each 2 to 256,
to dither to.  A palette that the window's visual cannot show is ignored
for that window.

=item -file => name, -format => name, -data => string

Read the image from a file, naming its format or letting the first format
that recognises the file read it.  Configuring C<-file> reads the file
again, even with the same name.  No format of this module reads C<-data>.

=back

=head2 Methods

C<configure>, C<cget> and C<image> (C<< $photo->image('width') >>,
C<< $photo->image('delete') >>, ...) are inherited from C<Zel>.  Rows of
pixels are given as array references of colour names or C<#rrggbb>
values.  Coordinates and sizes are in pixels; options are given as
separate words (C<< -to => 0, 0, 10, 10 >>).

=over 4

=item $photo->blank

Makes every pixel black and unwritten; the size stays.

=item $photo->put([[colour, ...], ...], ?-to => x1, y1, ?x2, y2??)

Stores rows of colours at (x1, y1); an area larger than the data repeats
it, a smaller one takes its top-left part.  Rows must be of equal length.

=item $photo->get(x, y)

The pixel's red, green and blue values (0 to 255) as the text "r g b".

=item $photo->copy($source, ?-from => x1, y1, ?x2, y2??, ?-to => x1, y1, ?x2, y2??, ?-zoom => x, ?y??, ?-subsample => x, ?y??, ?-shrink?)

Copies an area of another photo (or of this one) into the image, each
source pixel repeated C<-zoom> times, every C<-subsample>-th pixel taken
(a negative step mirrors the source).  C<-shrink> makes the image end at
the area's far corner.

=item $photo->read(fileName, ?-format => name?, ?-from => ...?, ?-to => x, y?, ?-shrink?)

Reads part of an image file into the image.

=item $photo->write(fileName, ?-format => name?, ?-from => ...?)

Writes the image, or an area of it, with the first format that can write
files, or the one named.

=item $photo->redither

Dithers again the pixels that were stored out of order, so that each gets
the errors of all its neighbours.

=back

=head2 File formats

Two formats come with the module; C<-format> names one by the start of its
value, case ignored (C<gif89> selects GIF).  Without C<-format> a read
tries GIF, then PPM, and a write uses PPM.  Neither reads C<-data>.

=over 4

=item GIF

Reads the first image of a C<GIF87a> or C<GIF89a> file, plain or
interlaced, with its global or local colour table.  The picture has the
size of the file's logical screen; the image's pixels fill it row by row
from the top-left corner, whatever position and size the image itself
declares, and pixels it does not reach are black.  A file that ends, or
whose image data is damaged, after the image has begun still reads: the
pixels decoded so far are kept.  GIF has no writer.

=item $Zel::TRANSPARENT_GIF_COLOR

When a graphic control extension names a transparent colour index, the
pixels of that index take the colour this scalar names
(C<< $Zel::TRANSPARENT_GIF_COLOR = 'blue' >>).  Unset, or naming no colour,
they keep the colour of the file's table, and the read succeeds as usual.

=item PPM

Reads raw portable pixmaps (C<P6>) and graymaps (C<P5>) with a maximum
value of 1 to 255; values are scaled to 0..255.  Plain (text) files and
16-bit files are not read.  A write makes a raw C<P6> file of maximum 255
from the image, or from its C<-from> area.

=back

For example, a picture written and read back whole and in part:

=for zel-runnable

    use Zel::Photo;
    my $photo = $mw->Photo(-width => 8, -height => 8);
    $photo->put([['red', 'blue'], ['green', 'white']], -to => 0, 0, 8, 8);
    $photo->write('picture.ppm');
    my $copy = $mw->Photo(-file => 'picture.ppm');
    my $part = $mw->Photo;
    $part->read('picture.ppm', -from => 2, 2, 6, 6, -to => 1, 1);
    print STDERR "wrong pixel\n" unless $part->get(1, 1) eq $copy->get(2, 2);

=head1 ERRORS

Errors are raised as exceptions with the toolkit's message, for example
C<image "p" doesn't exist or is not a photo image>, C<p get: coordinates
out of range>, C<can't parse color "nosuch">, C<unrecognized option "-f":
must be -format, or -from> and C<couldn't read image file "x.gif": No such
file or directory>.  A size that would make the image larger than
268435456 pixels fails with C<image size WxH is too large> and changes
nothing.

The formats add their own: C<couldn't recognize data in image file "x">
when no format reads the file; for GIF, C<GIF image file "x" has
dimension(s) E<lt>= 0>, C<error reading color map>, C<error reading
extension in GIF image>, C<couldn't read left/top/width/height in GIF
image>, C<error reading GIF image: not enough data> and C<format error in
GIF image>; for PPM, C<PPM image file "x" has bad maximum intensity value
N>, C<PPM image file "x" has dimension(s) E<lt>= 0> and C<error reading PPM
image file "x": not enough data> (the rows read before stay in the image).
Writing fails with C<image file format "gif" has no file writing
capability>, C<image file format "bmp" is unknown>, the file name and the
system's message when the file cannot be opened, and C<error writing "x":
No space left on device> and the like.

=cut
