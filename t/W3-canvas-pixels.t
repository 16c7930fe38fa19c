# The canvas on the screen of the platform stand-in: rectangles filled
# and outlined to the pixel, the stacking order, ovals, the view after
# scrolling with the focus ring kept, and stipples fixed to the canvas.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Canvas;
use ZelTest;

sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }
sub hex_of {
    my $c = ZelTest::parse_color($_[0]);
    return ($c->{red} >> 8) << 16 | ($c->{green} >> 8) << 8 | $c->{blue} >> 8;
}

my ($RED, $BLUE, $BLACK, $WHITE) = (0xff0000, 0x0000ff, 0x000000, 0xffffff);
my $mw = Zel::MainWindow->new(-width => 400, -height => 300, -background => 'gray');
drain();

# A canvas at 10, 10 of the main window, mapped and drawn.
sub canvas {
    my ($width, $height, @options) = @_;
    my $c = $mw->Canvas(-highlightthickness => 0, -borderwidth => 0, -background => 'white',
                        @options);
    $c->MoveResizeWindow(10, 10, $width, $height);
    $c->MapWindow;
    drain();
    return $c;
}

# The colour at window points of the canvas.
sub pixels {
    my ($c, @points) = @_;
    drain();
    my ($rx, $ry) = $c->GetRootCoords;
    return [map { ZelTest::screen_rgb($rx + $_->[0], $ry + $_->[1]) } @points];
}
sub pixel { pixels(@_)->[0] }

# Every point of the window's rows y0..y1 and columns x0..x1 in the colour
# inside the box and not outside it, as one count of wrong pixels.
sub wrong_pixels {
    my ($c, $box, $colour, $x0, $y0, $x1, $y1) = @_;
    my ($left, $top, $right, $bottom) = @$box;
    my @points = map { my $y = $_; map { [$_, $y] } $x0 .. $x1 } $y0 .. $y1;
    my $got = pixels($c, @points);
    my $wrong = 0;
    for my $i (0 .. $#points) {
        my ($x, $y) = @{$points[$i]};
        my $inside = $x >= $left && $x <= $right && $y >= $top && $y <= $bottom;
        $wrong++ if $inside != ($got->[$i] == $colour);
    }
    return $wrong;
}

subtest 'a filled rectangle without an outline' => sub {
    my $c = canvas(60, 40);
    $c->create('rectangle', 10, 10, 30, 20, -fill => 'red', -outline => undef);
    is(wrong_pixels($c, [10, 10, 29, 19], $RED, 5, 5, 35, 25), 0, 'exactly x 10..29, y 10..19');
    is(pixel($c, [0, 0]), $WHITE, '-background fills the rest');
    $c->destroy;
};

subtest 'the default outline' => sub {
    my $c = canvas(60, 40);
    $c->create('rectangle', 10, 10, 30, 20, -fill => 'red');
    my $outline = 0;
    for my $point ([10, 10], [30, 10], [10, 20], [30, 20], [20, 10], [20, 20], [10, 15], [30, 15]) {
        $outline++ if pixel($c, $point) == $BLACK;
    }
    is($outline, 8, 'black at the corners and sides of x 10..30, y 10..20');
    is(wrong_pixels($c, [11, 11, 29, 19], $RED, 9, 9, 31, 21), 0, 'around a red interior');
    is(pixel($c, [31, 15]), $WHITE, 'and nothing beyond it');
    $c->destroy;
};

subtest 'a point is one pixel' => sub {
    my $c = canvas(60, 40);
    $c->create('rectangle', 10, 10, 10, 10, -fill => 'blue', -outline => undef);
    is(wrong_pixels($c, [10, 10, 10, 10], $BLUE, 7, 7, 13, 13), 0);
    $c->destroy;
};

subtest 'the stacking order' => sub {
    my $c = canvas(60, 40);
    my $under = $c->create('rectangle', 0, 0, 20, 20, -fill => 'red', -outline => undef);
    my $over = $c->create('rectangle', 10, 10, 30, 30, -fill => 'blue', -outline => undef);
    is_deeply(pixels($c, [15, 15], [5, 5], [25, 25]), [$BLUE, $RED, $BLUE], 'the upper item shows');
    $c->raise($under);
    is(pixel($c, [15, 15]), $RED, 'raised, the other');
    $c->lower($under);
    is(pixel($c, [15, 15]), $BLUE, 'lowered again');
    $c->delete($over);
    is_deeply(pixels($c, [15, 15], [25, 25]), [$RED, $WHITE], 'deleted, what lies under it');
    $c->move($under, 20, 0);
    is_deeply(pixels($c, [5, 5], [25, 5]), [$WHITE, $RED], 'moved');
    $c->destroy;
};

subtest 'an oval' => sub {
    my $c = canvas(60, 60);
    $c->create('oval', 10, 10, 50, 50, -fill => 'blue', -outline => undef);
    is(pixel($c, [30, 30]), $BLUE, 'fills its centre');
    is_deeply(pixels($c, [11, 11], [48, 11], [11, 48], [48, 48]), [($WHITE) x 4],
              'not the corners of its box');
    is_deeply(pixels($c, [12, 30], [30, 12]), [$BLUE, $BLUE], 'but reaches its sides');
    $c->destroy;
};

subtest 'the view, and the ring kept while scrolling' => sub {
    my $ring = hex_of('cyan');
    my $c = canvas(100, 80, -highlightthickness => 2, -highlightbackground => 'cyan',
                   -highlightcolor => 'magenta', -scrollregion => [0, 0, 1000, 1000],
                   -xscrollincrement => 1);
    $c->create('rectangle', 200, 150, 240, 170, -fill => 'red', -outline => undef);
    my $at = sub {
        my ($x0, $y0) = ($c->canvasx(0), $c->canvasy(0));
        return pixels($c, [220 - $x0, 160 - $y0], [0, 40], [50, 79]);
    };
    $c->xview('moveto', 0.15);
    $c->yview('moveto', 0.12);
    is_deeply($at->(), [$RED, $ring, $ring], 'after moveto: where the origin puts it, ring intact');
    $c->xview('scroll', 7, 'units');
    is_deeply($at->(), [$RED, $ring, $ring], 'after scrolling by units');
    $c->scan('mark', 50, 50);
    $c->scan('dragto', 48, 51);
    is_deeply($at->(), [$RED, $ring, $ring], 'after a scan drag');
    Zel::focus($c, '-force');
    drain();
    is_deeply($at->(), [$RED, hex_of('magenta'), hex_of('magenta')], 'the focus ring');
    Zel::focus($mw, '-force');
    drain();
    is(pixel($c, [0, 40]), $ring, 'and back');
    $c->destroy;
};

subtest 'a stipple keeps its phase at a canvas point' => sub {
    my $c = canvas(80, 40, -xscrollincrement => 1);
    $c->create('rectangle', 0, 0, 300, 40, -fill => 'black', -outline => undef,
               -stipple => 'gray50');
    my @points = map { [$_, 10] } 20 .. 27;
    my $before = pixels($c, @points);
    ok(grep({ $_ == $BLACK } @$before) && grep({ $_ == $WHITE } @$before), 'a pattern')
        or diag "@$before";
    $c->xview('scroll', 1, 'units');
    is($c->canvasx(0), 1, 'scrolled by one pixel');
    my $after = pixels($c, map { [$_->[0] - 1, $_->[1]] } @points);
    is_deeply($after, $before, 'each canvas point keeps its colour');
    $c->destroy;
};

subtest 'a frame drawn over the items' => sub {
    my $c = canvas(60, 40, -borderwidth => 3, -relief => 'sunken');
    $c->create('rectangle', -10, -10, 100, 100, -fill => 'red', -outline => undef);
    my ($inside, $frame) = @{pixels($c, [20, 20], [1, 20])};
    is($inside, $RED, 'the item inside');
    isnt($frame, $RED, 'not over the frame');
    $c->destroy;
};

done_testing;
