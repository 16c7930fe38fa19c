# Frames on the screen of the platform stand-in: a frame placed and mapped
# by hand inside the main window shows its background where the window
# readers say it is, with the main window's background around it; new
# toplevels appear once idle, unless destroyed first.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(refaddr);
use Zel;
use ZelTest;

sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }
sub rgb_of {
    my $c = ZelTest::parse_color($_[0]);
    return ($c->{red} >> 8) << 16 | ($c->{green} >> 8) << 8 | $c->{blue} >> 8;
}
sub pixels { [map { sprintf '%06x', ZelTest::screen_rgb(@$_) } @_] }

my $mw = Zel::MainWindow->new;
my $f = $mw->Frame(-width => 100, -height => 50, -bg => 'blue');
my ($blue, $background) = map { sprintf '%06x', rgb_of($_) } 'blue', $mw->cget('-bg');

subtest 'before the idle work' => sub {
    is($mw->IsMapped, 0, 'the main window waits for idle');
    is_deeply([$f->ReqWidth, $f->ReqHeight], [100, 50], 'the frame asks for its size');
};

# The frame is placed once the main window has its size.
drain();
$f->MoveResizeWindow(10, 10, 100, 50);
$f->MapWindow;
drain();

subtest 'the readers' => sub {
    is($mw->IsMapped, 1, 'the main window is mapped');
    is($mw->IsTopLevel, 2, 'and a toplevel');
    is($mw->Parent, undef, 'without parent');
    is_deeply([$f->X, $f->Y, $f->Width, $f->Height], [10, 10, 100, 50], 'the frame\'s place');
    is($f->IsMapped, 1, 'mapped');
    is($f->IsTopLevel, 0, 'a child');
    is(Zel::Widget::IsWidget('.frame'), 0, 'a path is no widget');
    my ($mx, $my) = $mw->GetRootCoords;
    my ($fx, $fy) = $f->GetRootCoords;
    is_deeply([$fx - $mx, $fy - $my], [10, 10], 'on the screen too');
};

my ($fx, $fy) = $f->GetRootCoords;
my ($mx, $my) = $mw->GetRootCoords;

subtest 'the pixels' => sub {
    is_deeply(pixels([$fx, $fy], [$fx + 99, $fy], [$fx, $fy + 49], [$fx + 99, $fy + 49],
                     [$fx + 50, $fy + 25]),
              [($blue) x 5], 'blue in every corner and the middle of the frame');
    is_deeply(pixels([$fx - 1, $fy], [$fx, $fy - 1], [$fx + 100, $fy + 49], [$fx + 99, $fy + 50],
                     [$mx + 150, $my + 150]),
              [($background) x 5], 'the main window\'s background around it');
    is(refaddr($mw->Containing($fx + 5, $fy + 5)), refaddr($f), 'the frame is at its place');
    is(refaddr($mw->Containing($mx + 150, $my + 150)), refaddr($mw), 'and the main window around it');
};

subtest 'a changed background' => sub {
    $f->configure(-bg => 'red', -relief => 'sunken', -bd => 2);
    drain();
    my $red = sprintf '%06x', rgb_of('red');
    is(pixels([$fx + 50, $fy + 25])->[0], $red, 'is drawn at the next idle moment');
    isnt(pixels([$fx, $fy])->[0], $red, 'inside a sunken border');
};

subtest 'the focus highlight' => sub {
    my $ringed = $mw->Frame(-bg => 'blue', -highlightthickness => 3,
                            -highlightcolor => 'red', -highlightbackground => 'green');
    $ringed->MoveResizeWindow(130, 10, 40, 40);
    $ringed->MapWindow;
    drain();
    my ($x, $y) = $ringed->GetRootCoords;
    my ($red, $green) = map { sprintf '%06x', rgb_of($_) } 'red', 'green';
    is_deeply(pixels([$x, $y], [$x + 2, $y + 2], [$x + 3, $y + 3]), [$green, $green, $blue],
              'a ring of the highlight background around the border');
    $ringed->focus;
    drain();
    is_deeply(pixels([$x, $y], [$x + 39, $y + 39], [$x + 3, $y + 3]), [$red, $red, $blue],
              'in the highlight colour while the frame has the focus');
    $mw->focus;
    drain();
    is(pixels([$x, $y])->[0], $green, 'and back when it loses it');
};

subtest 'new toplevels' => sub {
    my @maps;
    my $shown = $mw->Toplevel(-width => 40, -height => 30);
    my $early = $mw->Toplevel;
    my $late = $mw->Toplevel;
    for my $top ($shown, $early, $late) {
        my $path = $top->PathName;
        $top->bind('<Map>', sub { push @maps, $path });
    }
    $early->destroy;
    Zel::DoWhenIdle($mw, sub { $late->destroy });
    drain();
    is_deeply(\@maps, [$shown->PathName],
              'only the toplevel that lived through the idle work mapped');
    is_deeply([$shown->Width, $shown->Height], [40, 30], 'at its size');
};

subtest 'a frame placed before its main window has its size' => sub {
    my $app = Zel::MainWindow->new;
    my $g = $app->Frame(-bg => 'blue');
    $g->MoveResizeWindow(10, 10, 20, 20);
    $g->MapWindow;
    drain();
    my ($gx, $gy) = $g->GetRootCoords;
    is(pixels([$gx + 5, $gy + 5])->[0], $blue, 'shows at its place');
};

done_testing;
