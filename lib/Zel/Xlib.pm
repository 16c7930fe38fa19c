package Zel::Xlib;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

require XSLoader;
XSLoader::load('Zel::Xlib');

1;
__END__

=head1 NAME

Zel::Xlib - direct access to the display, its screens, GCs and drawing

=head1 SYNOPSIS

    use Zel;
    use Zel::Xlib;

    my $mw = Zel::MainWindow->new;
    my $frame = $mw->Frame(-width => 120, -height => 80, -background => 'white');
    $frame->pack;
    $mw->update;

    my $display = $frame->Display;
    my $screen = $display->ScreenOfDisplay;
    my $size = sprintf '%d x %d pixels, %d x %d mm',
        $screen->WidthOfScreen, $screen->HeightOfScreen,
        $screen->WidthMMOfScreen, $screen->HeightMMOfScreen;

    my $gc = GC->new($display, $frame->WindowId,
                     Foreground => $screen->BlackPixelOfScreen, LineWidth => 1);
    $display->XDrawRectangle($frame->WindowId, $gc, 10, 10, 100, 60);
    $display->XDrawString($frame->WindowId, $gc, 20, 40, 'Hello');

    # A rubber band: drawn twice in exclusive-or, it is gone again.
    $frame->tmpLine(0, 0, 119, 79, 0x2);
    $frame->tmpLine(0, 0, 119, 79, 0x2);
    $mw->destroy;

=head1 DESCRIPTION

C<Zel::Xlib> gives Perl code the handles behind the widgets and a few
calls of the drawing interface.  Handles are references to integers
blessed into their class: C<DisplayPtr> (a display), C<ScreenPtr> (a
screen), C<Window> (a window id), C<GC>, C<Font> and C<Pixmap>.  The
widget methods C<Display>, C<Screen> and C<WindowId> of L<Zel::Widget>
hand out the first three.  Every function checks the class of each
handle it is given (a class derived from it is accepted) and raises
"dpy is not of type DisplayPtr", "s is not of type ScreenPtr",
"win is not of type Window", "w is not of type Window" or
"gc is not of type GC" otherwise.

What is drawn directly is not redrawn by the toolkit: it lasts until the
window is next exposed.

=head1 SCREENS

=over 4

=item $screen->WidthOfScreen, $screen->HeightOfScreen

The screen's size in pixels.

=item $screen->WidthMMOfScreen, $screen->HeightMMOfScreen

The screen's size in millimetres, from the device's resolution.

=item $screen->BlackPixelOfScreen, $screen->WhitePixelOfScreen

The pixel values of black and white.

=item $screen->DefaultGCOfScreen

The screen's default GC.

=back

=head1 DISPLAYS

A screen number defaults to the display's default screen; a number that
names none of the display's screens raises
"bad screen number I<n>: the display has I<count>".

=over 4

=item $display->DisplayString

The display's name, such as "PM:0".

=item $display->DefaultScreen

The number of the default screen.

=item $display->ScreenOfDisplay($number), $display->RootWindow($number)

A screen of the display, and its root window.

=item $display->DefaultGC($number)

The default GC of a screen; the number must be given.

=item $display->XSync($discard), $display->XFlush

Requests are carried out as they are made here, so nothing waits: both
return 0, and C<XSync> counts one request on the display.

=item $display->ConnectionNumber

The descriptor of the connection to the display server: -1, since there
is none.

=item $display->XLoadFont($name)

Loads a font by name and returns it as a C<Font>.

=item $display->XListFonts($pattern, $max)

Returns the empty list: the platform lists no font names.

=item $display->XQueryTree($window, $root, $parent)

The children of a window as C<Window> handles, with its root and parent
stored into the variables given.  The platform keeps no such tree: the
list is empty and the variables keep their values.

=back

=head1 DRAWING

=over 4

=item GC->new($display, $window, Name => $value, ...)

A new GC for drawing on the window's screen.  The values are named as
C<Function>, C<PlaneMask>, C<Foreground>, C<Background>, C<LineWidth>,
C<LineStyle>, C<CapStyle>, C<JoinStyle>, C<FillStyle>, C<FillRule>,
C<Tile>, C<Stipple>, C<TileStipXOrigin>, C<TileStipYOrigin>, C<Font>,
C<SubwindowMode>, C<GraphicsExposures>, C<ClipXOrigin>, C<ClipYOrigin>,
C<ClipMask> and C<ArcMode> (exactly so); C<Tile>, C<Stipple> and
C<ClipMask> take a C<Pixmap>, C<Font> a C<Font>, the others integers.
Values not named keep their defaults (copy function, foreground 0,
background 0xFFFFFF, ...).  A name without a value raises
"No value for I<name>", any other name "Setting GC I<name> not
implemented", a handle of the wrong class "Not of type Pixmap" (or
Font).  The GC lives as long as the program.

=item GC::Foreground($display, $gc, $pixel)

Sets the GC's foreground.

=item $display->XDrawLine($window, $gc, $x1, $y1, $x2, $y2)

=item $display->XDrawRectangle($window, $gc, $x, $y, $width, $height)

=item $display->XDrawString($window, $gc, $x, $y, $string)

Draw a line, the outline of a rectangle ($width + 1 by $height + 1
pixels) and a string whose base line starts at ($x, $y), with the GC,
in window coordinates.  An empty string draws nothing.

=item $widget->tmpLine($x1, $y1, $x2, $y2, $mode = 0)

Draws a line over the widget, as for a rubber band or a drag outline.
Bits of $mode: 0x2 draws in exclusive-or, so that the same line drawn
again is gone; otherwise 0x1 draws it black, and without it white.  With
0x4 the line would be drawn on the root window in screen coordinates,
which the platform does not allow: nothing is drawn.  Raises
"Cannot get graphic context" when no GC can be had.

=back

=head1 ERRORS

A wrong number of arguments raises the function's usage text, such as
"Usage: DisplayPtr::XDrawLine(dpy,win,gc,x1,y1,x2,y2)".

=cut
