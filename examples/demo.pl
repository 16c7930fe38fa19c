#!/usr/bin/perl
# The toolkit's demo: a main window and a toplevel holding coloured
# frames laid out by the packer, three side by side in a row and three
# stretched across below it, one under the other.  The toplevel takes the
# size its frames need; the main window shows a canvas with a filled
# rectangle and an oval.  It is drawn on the headless screen of the
# platform stand-in and saved as a PNG picture, whose path it prints: the
# path given (relative to the working directory), or zel-demo.png there.
# The main window holds a label, two buttons, a selected checkbutton and
# radiobutton and a message, packed one under the other.
use strict;
use warnings;
use File::Spec;
use Zel;
use Zel::Canvas;
use Zel::Screen;

my $picture = File::Spec->rel2abs(shift // 'zel-demo.png');

my $mw = Zel::MainWindow->new(-width => 240, -height => 120);
my $top = $mw->Toplevel(-background => 'white');
$mw->MoveToplevelWindow(20, 20);
$top->MoveToplevelWindow(300, 60);

# The main window's widgets: a title on orange, two buttons side by side
# on light blue, a checkbutton and a radiobutton selected through their
# variables (the radiobutton's diamond in a colour of its own), and a
# message on pale yellow.
my ($bold, $size) = (1, 'large');
$mw->Label(-text => 'Labels, buttons and a message', -background => '#ff8000')
    ->pack(-side => 'top', -fill => 'x');
my $buttons = $mw->Frame;
$buttons->pack(-side => 'top', -pady => 5);
$buttons->Button(-text => $_, -background => '#80c0ff')->pack(-side => 'left', -padx => 5)
    for qw(OK Cancel);
$mw->Checkbutton(-text => 'Bold', -variable => \$bold)->pack(-side => 'top', -anchor => 'w');
$mw->Radiobutton(-text => $_, -value => $_, -variable => \$size, -selectcolor => '#30b060')
    ->pack(-side => 'top', -anchor => 'w')
    for qw(small large);
$mw->Message(-text => 'A message breaks its text into lines of a pleasing shape.',
             -background => '#ffffc0')->pack(-side => 'top', -fill => 'x');

sub box {
    my ($parent, $colour, $width, $height) = @_;
    return $parent->Frame(-background => $colour, -relief => 'raised', -borderwidth => 3,
                          -width => $width, -height => $height);
}

# A row of squares, side by side, 10 pixels apart and from the edges.
my $row = $top->Frame(-background => 'white');
$row->pack(-side => 'top', -fill => 'x');
box($row, $_, 80, 80)->pack(-side => 'left', -padx => 10, -pady => 10) for qw(red green blue);

# Bars one under the other, as wide as the row.
my $column = $top->Frame(-background => 'white');
$column->pack(-side => 'top', -fill => 'both', -expand => 1);
box($column, $_, 40, 40)->pack(-side => 'top', -fill => 'x', -padx => 10, -pady => 5)
    for qw(yellow magenta cyan);

# A canvas in the main window: an orange rectangle with the default black
# outline, and a purple oval without one.
my $canvas = $mw->Canvas(-width => 200, -height => 80, -background => 'white',
                         -highlightthickness => 0);
$canvas->pack(-padx => 10, -pady => 10);
$canvas->create('rectangle', 10, 10, 90, 60, -fill => 'orange');
$canvas->create('oval', 110, 10, 190, 70, -fill => 'purple', -outline => undef);

$mw->update;

Zel::Screen->save($picture);
print "$picture\n";
$mw->destroy;
