# The scrollbar on the screen of the platform stand-in: the trough, the
# arrows and the slider in their colours, the active element in its own
# colour and relief, the focus ring (which stays when the focus moves to
# a window inside the bar), a horizontal bar as the transpose of a
# vertical one, and a redraw asked for just before the bar is unmapped.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Scrollbar;
use ZelTest;

sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }
sub hex_of {
    my $c = ZelTest::parse_color($_[0]);
    return sprintf '%06x', ($c->{red} >> 8) << 16 | ($c->{green} >> 8) << 8 | $c->{blue} >> 8;
}

my $mw = Zel::MainWindow->new(-width => 300, -height => 200, -background => 'black');
my %colours = (-background => 'yellow', -troughcolor => 'blue', -activebackground => 'green',
               -highlightcolor => 'magenta', -highlightbackground => 'cyan');
my %hex = map { $_ => hex_of($colours{$_}) } keys %colours;
drain();

# A bar at x, y of the main window, with the view a quarter to three
# quarters: the slider runs from 45 to 95 along the bar.
sub bar {
    my ($x, $y, $width, $height, @options) = @_;
    my $bar = $mw->Scrollbar(%colours, @options);
    $bar->MoveResizeWindow($x, $y, $width, $height);
    $bar->MapWindow;
    $bar->set(0.25, 0.75);
    drain();
    return $bar;
}

# The colours at points of the bar, as hex texts.
sub pixels {
    my ($bar, @points) = @_;
    my ($rx, $ry) = $bar->GetRootCoords;
    return [map { sprintf '%06x', ZelTest::screen_rgb($rx + $_->[0], $ry + $_->[1]) } @points];
}
sub pixel { pixels(@_)->[0] }

# Points of a vertical 23 x 140 bar (inset 4, arrows of 16).
my %at = (ring => [0, 70], trough => [11, 30], slider => [11, 70], arrow1 => [11, 15],
          arrow2 => [11, 125], sliderTop => [11, 45], sliderBottom => [11, 94],
          leftBorder => [2, 70], trough2 => [11, 110]);

my $bar = bar(10, 10, 23, 140);

subtest 'the elements in their colours' => sub {
    is(pixel($bar, $at{trough}), $hex{-troughcolor}, 'the trough');
    is(pixel($bar, $at{trough2}), $hex{-troughcolor}, 'on both sides of the slider');
    is(pixel($bar, $at{slider}), $hex{-background}, 'the slider');
    is(pixel($bar, $at{arrow1}), $hex{-background}, 'the top arrow');
    is(pixel($bar, $at{arrow2}), $hex{-background}, 'the bottom arrow');
    is(pixel($bar, $at{ring}), $hex{-highlightbackground}, 'the ring without the focus');
    my ($top, $bottom) = @{pixels($bar, $at{sliderTop}, $at{sliderBottom})};
    isnt($top, $bottom, 'the slider is raised: light above, dark below');
};

subtest 'the active element' => sub {
    my ($top, $bottom) = @{pixels($bar, $at{sliderTop}, $at{sliderBottom})};
    $bar->configure(-activerelief => 'sunken');
    $bar->activate('slider');
    drain();
    is(pixel($bar, $at{slider}), $hex{-activebackground}, 'the slider in -activebackground');
    my ($activeTop, $activeBottom) = @{pixels($bar, $at{sliderTop}, $at{sliderBottom})};
    isnt($activeTop, $top, 'sunken: its top bevel changes');
    isnt($activeBottom, $bottom, 'and its bottom bevel');
    is(pixel($bar, $at{arrow1}), $hex{-background}, 'the arrows stay as they were');
    $bar->activate('arrow1');
    drain();
    is_deeply(pixels($bar, $at{arrow1}, $at{slider}), [$hex{-activebackground}, $hex{-background}],
              'an arrow becomes active and the slider goes back');
    $bar->activate('');
    drain();
    is(pixel($bar, $at{arrow1}), $hex{-background}, 'nothing active');
    $bar->configure(-activerelief => 'raised');
};

subtest 'the focus ring' => sub {
    my $inner = $bar->Frame(-width => 3, -height => 3);
    $inner->MoveResizeWindow(8, 128, 3, 3);
    $inner->MapWindow;
    Zel::focus($bar, '-force');
    drain();
    is(pixel($bar, $at{ring}), $hex{-highlightcolor}, 'in -highlightcolor with the focus');
    Zel::focus($inner, '-force');
    drain();
    is(pixel($bar, $at{ring}), $hex{-highlightcolor},
       'unchanged when the focus moves to a window inside the bar');
    Zel::focus($mw, '-force');
    drain();
    is(pixel($bar, $at{ring}), $hex{-highlightbackground}, 'in -highlightbackground once it goes');
    $inner->destroy;
    drain();
};

subtest 'a horizontal bar is the transpose' => sub {
    my $across = bar(50, 10, 140, 23, -orient => 'horizontal');
    my @points = map { $at{$_} } sort keys %at;
    my @transposed = map { [$_->[1], $_->[0]] } @points;
    is_deeply(pixels($across, @transposed), pixels($bar, @points), 'pixel for pixel at every element');
    $across->destroy;
};

subtest 'a redraw asked for just before an unmap' => sub {
    $bar->set(0, 0.1);
    $bar->UnmapWindow;
    drain();
    $bar->MapWindow;
    drain();
    is(pixel($bar, $at{slider}), $hex{-troughcolor}, 'is drawn once the bar is mapped again');
    is(pixel($bar, [11, 25]), $hex{-background}, 'with the slider at its new place');
};

done_testing;
