# The canvas's view from Perl: scroll increments, confinement to the
# scroll region, xview and yview with their fractions, the scroll
# commands that hear of every change (even when they fail or destroy the
# canvas), and scanning.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Canvas;
use ZelTest;

sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

our @errors;
{
    no warnings 'redefine';
    *Zel::Error = sub { shift; push @errors, join '|', @_ };
}

my $mw = Zel::MainWindow->new(-width => 300, -height => 200);
drain();

# A canvas placed by hand at this size, with a ring of 2 pixels.
sub canvas {
    my ($width, $height, @options) = @_;
    my $c = $mw->Canvas(-highlightthickness => 2, -borderwidth => 0, @options);
    $c->MoveResizeWindow(0, 0, $width, $height);
    $c->MapWindow;
    drain();
    return $c;
}

# The origin: the canvas coordinate at the window's corner.
sub origin { my ($c) = @_; return ($c->canvasx(0), $c->canvasy(0)) }

subtest 'scroll increments' => sub {
    my $c = canvas(200, 100, -xscrollincrement => 10, -yscrollincrement => 7);
    $c->xview('scroll', 1, 'units');
    is((origin($c))[0], 8, 'one unit: the drawing area\'s edge on a multiple of 10');
    $c->xview('scroll', -2, 'units');
    is((origin($c))[0], -12, 'and back past 0');
    $c->yview('scroll', 3, 'units');
    is((origin($c))[1], 19, 'y rounds to its own increment');
    $c->configure(-xscrollincrement => 0);
    $c->xview('scroll', 1, 'units');
    is((origin($c))[0], -12 + 19, 'without one a unit is a tenth of the drawing area');
    $c->xview('scroll', 1, 'pages');
    is((origin($c))[0], 7 + 176, 'a page is nine tenths');
    like(eval { $c->xview('scroll', 1, 'lines') } // $@, qr/^bad argument "lines": must be units or pages/);
    like(eval { $c->xview('moveto') } // $@, qr/^wrong # args: should be ".* xview moveto fraction"/);
    $c->destroy;
};

subtest 'confinement' => sub {
    my $c = canvas(1204, 100, -scrollregion => [0, 0, 1000, 1000]);
    is((origin($c))[0], -2, 'a new region pulls the view in');
    $c->scan('mark', 0, 0);
    $c->scan('dragto', 10, 0);
    is((origin($c))[0], -102, 'a view wider than the region stays where asked');
    $c->xview('moveto', 0.002);
    is((origin($c))[0], -2, 'asked for 0, the region\'s edge meets the drawing area\'s');
    my $narrow = canvas(204, 100, -scrollregion => [0, 0, 1000, 1000]);
    $narrow->xview('moveto', 2);
    is((origin($narrow))[0], 798, 'moved past the end, the view stops at it');
    $narrow->configure(-confine => 0);
    $narrow->xview('moveto', 2);
    is((origin($narrow))[0], 1998, 'unless not confined');
    $_->destroy for $c, $narrow;
};

subtest 'views and their fractions' => sub {
    my @heard;
    my $c = canvas(204, 104, -scrollregion => [0, 0, 1000, 1000],
                   -xscrollcommand => sub { push @heard, ['x', @_] },
                   -yscrollcommand => sub { push @heard, ['y', @_] });
    is_deeply(\@heard, [['x', 0.002, 0.202], ['y', 0.002, 0.102]],
              'the scroll commands hear of the first view');
    @heard = ();
    $c->xview('moveto', 0.5);
    is((origin($c))[0], 498, 'moveto 0.5');
    is_deeply([$c->xview], [0.5, 0.7], 'the fractions');
    is_deeply(\@heard, [], 'the commands hear at idle time');
    drain();
    is_deeply(\@heard, [['x', 0.5, 0.7], ['y', 0.002, 0.102]], 'then both, once');
    @heard = ();
    $c->yview('moveto', 0.25);
    $c->yview('scroll', 1, 'units');
    drain();
    is_deeply(\@heard, [['x', 0.5, 0.7], ['y', 0.26, 0.36]], 'one call for several changes');
    $c->configure(-scrollregion => undef);
    is_deeply([$c->xview], [0, 1], 'without a region the view is everything');
    is_deeply([$c->yview], [0, 1]);
    $c->destroy;
};

subtest 'scanning' => sub {
    my $c = canvas(200, 100);
    my ($x, $y) = origin($c);
    $c->scan('mark', 50, 50);
    $c->scan('dragto', 53, 48);
    is_deeply([origin($c)], [$x - 30, $y + 20], 'ten times the drag, the other way');
    $c->scan('m', 0, 0);
    $c->scan('d', 1, 1);
    is_deeply([origin($c)], [$x - 40, $y + 10], 'from the new mark');
    $c->destroy;
};

subtest 'a scroll command that fails' => sub {
    @errors = ();
    my $c = canvas(100, 100, -xscrollcommand => sub { die "no scrollbar\n" });
    is(scalar(@errors), 1, 'reaches Zel::Error once');
    like($errors[0], qr/^no scrollbar/, 'with its message');
    unlike($errors[0], qr/\(.*command/, 'and no line of its own');
    my $id = $c->create('rectangle', 10, 10, 20, 20, -fill => 'red', -outline => undef);
    $c->xview('scroll', 1, 'units');
    drain();
    my ($rx, $ry) = $c->GetRootCoords;
    is(ZelTest::screen_rgb($rx + 15 - 9, $ry + 15), 0xff0000, 'and the redraw still happens');
    is(scalar(@errors), 2, 'the next view change fails again');
    $c->destroy;
};

subtest 'scroll commands that change or destroy the canvas' => sub {
    my ($xCalls, $yCalls) = (0, 0);
    my $d = canvas(100, 100, -yscrollcommand => sub { $yCalls++ });
    $d->configure(-xscrollcommand => sub {
        $d->configure(-yscrollcommand => undef) if $xCalls++ == 0;
    });
    ($xCalls, $yCalls) = (0, 0);
    drain();
    is_deeply([$xCalls, $yCalls], [2, 1],
              'the other command, taken before the first ran, is still called; then no more');
    $d->destroy;

    my $c = canvas(100, 100);
    my $path = $c->PathName;
    $c->configure(-xscrollcommand => sub { $c->destroy }, -yscrollcommand => sub { $yCalls++ });
    $yCalls = 0;
    drain();
    ok(!defined $mw->Widget($path), 'a command may destroy the canvas');
    is($yCalls, 1, 'and the other still hears of the view it had');
};

done_testing;
