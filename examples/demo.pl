#!/usr/bin/perl
# The toolkit's demo: a main window and a toplevel holding a few coloured
# frames, drawn on the headless screen of the platform stand-in and saved
# as a PNG picture, whose path it prints.  No geometry manager exists yet,
# so the frames are placed by hand.  The picture is taken through the
# test module, which reaches the stand-in's screen.
use strict;
use warnings;
use File::Spec;
use Zel;
use ZelTest;

my $picture = File::Spec->rel2abs(shift // 'zel-demo.png');

sub settle { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

my $mw = Zel::MainWindow->new(-width => 240, -height => 120);
my $top = $mw->Toplevel(-width => 300, -height => 200, -background => 'white');
$mw->MoveToplevelWindow(20, 20);
$top->MoveToplevelWindow(300, 60);

# The port places a child window from its parent's size when the child
# first appears, so the toplevel gets its size before the frames come.
settle();

my @frames = (
    [red => 10, 10], [green => 110, 10], [blue => 210, 10],
    [yellow => 10, 110], [magenta => 110, 110], [cyan => 210, 110],
);
for (@frames) {
    my ($colour, $x, $y) = @$_;
    my $frame = $top->Frame(-background => $colour, -relief => 'raised', -borderwidth => 3);
    $frame->MoveResizeWindow($x, $y, 80, 80);
    $frame->MapWindow;
}
settle();

ZelTest::save_screen($picture) or die "demo: cannot write $picture\n";
print "$picture\n";
$mw->destroy;
