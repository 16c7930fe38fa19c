# Zel::Xlib drawing on a mapped frame, read back from the stand-in's
# screen: lines, rectangles and strings with GCs made from Perl, and the
# temporary line of each mode.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Xlib;
use ZelTest;

sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

my $mw = Zel::MainWindow->new;
$mw->ResizeWindow(300, 200);
drain();
my $frame = $mw->Frame(-background => 'blue');
$frame->MoveResizeWindow(20, 20, 200, 120);
$frame->MapWindow;
drain();

my ($left, $top) = ($frame->winfo('rootx'), $frame->winfo('rooty'));
sub pixel { sprintf '%06x', ZelTest::screen_rgb($left + $_[0], $top + $_[1]) }
sub pixels { join ' ', map { pixel(@$_) } @_ }
sub marked {
    my ($x1, $y1, $x2, $y2) = @_;
    my $count = 0;
    for my $x ($x1 .. $x2) {
        $count += grep { pixel($x, $_) ne '0000ff' } $y1 .. $y2;
    }
    return $count;
}

my $display = $frame->Display;
my $window = $frame->WindowId;
is(pixel(5, 5), '0000ff', 'the frame shows its background');

subtest 'drawing with a GC made from Perl' => sub {
    my $red = GC->new($display, $window, Foreground => 0xFF0000);
    $display->XDrawLine($window, $red, 0, 10, 40, 10);
    is(pixels([0, 10], [20, 10], [40, 10], [20, 11]), 'ff0000 ff0000 ff0000 0000ff',
       'XDrawLine draws the line and no more');
    $display->XDrawRectangle($window, $red, 50, 20, 10, 10);
    is(pixels([50, 20], [60, 30], [50, 30], [55, 25], [61, 31]),
       'ff0000 ff0000 ff0000 0000ff 0000ff', 'XDrawRectangle its outline');
    my $text = GC->new($display, $window, Foreground => 0xFFFFFF,
                       Font => $display->XLoadFont('fixed'));
    $display->XDrawString($window, $text, 80, 40, '');
    is(marked(80, 20, 140, 45), 0, 'an empty string draws nothing');
    $display->XDrawString($window, $text, 80, 40, 'Hello');
    ok(marked(80, 20, 140, 45) > 0, 'a string draws');
};

subtest 'the temporary line' => sub {
    $frame->tmpLine(0, 60, 100, 60, 0x2);
    is(pixel(50, 60), sprintf('%06x', 0x0000FF ^ 5), 'exclusive-or with 5');
    $frame->tmpLine(0, 60, 100, 60, 0x2);
    is(pixel(50, 60), '0000ff', 'the same line again is gone');
    $frame->tmpLine(0, 70, 100, 70, 0x1);
    is(pixel(50, 70), '000000', 'with bit 0x1 a black line');
    $frame->tmpLine(0, 80, 100, 80);
    is(pixel(50, 80), 'ffffff', 'without it a white one');
    $frame->tmpLine(0, 90, 100, 90, 0x4 | 0x1);
    is(marked(0, 85, 100, 95), 0, 'on the root window nothing is drawn');
};

done_testing;
