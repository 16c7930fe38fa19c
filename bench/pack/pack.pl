#!/usr/bin/perl
# pack.pl -- how long packing and laying out 10, 100 and 1000 windows
# takes, from the pack calls to the moment the layout has settled: all
# of them side by side in one master, and as a tree in which each window
# holds four, packed into their parents, so that requested sizes travel
# up and the layout comes down again.  The windows and their platform
# windows are made before the clock starts.  Prints each time, the time
# per window, and how the time grows from one size to the next (10 times
# the windows: a factor near 10 is linear).  Runs for a few seconds.
#
#   perl -Iblib/lib -Iblib/arch -It/lib -Ibuild/t/arch bench/pack/pack.pl
use strict;
use warnings;
use Time::HiRes qw(time);
use ZelTest;

my @sizes = (10, 100, 1000);
my $runs = 5;

my $main = ZelTest::new_app('bench');
ZelTest::widget($main);
ZelTest::op(resize => $main, 800, 600);
ZelTest::op(map => $main);
my $serial = 0;

# The masters are packed into a holder big enough for any of them, which
# gives each the size it asks for.
my $holder = ZelTest::create($main, '.holder');
my $holderWidget = ZelTest::widget($holder);
ZelTest::op(resize => $holder, 20000, 20000);
ZelTest::op(map => $holder);
Zel::pack($holderWidget, 'propagate', 0);

# A window below the parent's path, asking for a small size, with its
# platform window made: (window, widget).
sub window {
    my ($parent) = @_;
    my $path = "$parent.w" . $serial++;
    my $win = ZelTest::create($main, $path);
    ZelTest::geometry_request($win, 4, 3);
    ZelTest::op(make_exist => $win);
    return ($win, ZelTest::widget($win), $path);
}

# Windows side by side in one master: the master, the pack calls to
# make, and the last window they pack.
sub flat {
    my ($count) = @_;
    my ($master, $mw, $path) = window('.holder');
    my @slaves = map { [window($path)] } 1 .. $count;
    return ($master, [map { [$_->[1], -side => 'left', -fill => 'y'] } @slaves], $slaves[-1][0]);
}

# A tree of four children per window, packed into their parents, left
# and top in turn: the master is the root.
sub tree {
    my ($count) = @_;
    my ($master, $mw, $path) = window('.holder');
    my @parents = ($path);
    my (@packs, $last);
    while (@packs < $count) {
        my $parent = shift @parents;
        for my $i (1 .. 4) {
            last if @packs >= $count;
            my ($win, $w, $child) = window($parent);
            push @packs, [$w, -side => $i % 2 ? 'left' : 'top', -expand => 1, -fill => 'both'];
            push @parents, $child;
            $last = $win;
        }
    }
    return ($master, \@packs, $last);
}

# Seconds from the first pack call to a settled layout; the best of the
# runs, each on new windows.
sub measure {
    my ($shape, $count) = @_;
    my $best;
    for (1 .. $runs) {
        my ($master, $packs, $last) = $shape->($count);
        ZelTest::do_events();
        my $start = time;
        Zel::pack(ZelTest::widget($master), -anchor => 'nw');
        Zel::pack(@$_) for @$packs;
        ZelTest::do_events();
        my $took = time - $start;
        die "idle work left behind\n" if ZelTest::idle_pending();
        die "the last window was not laid out\n" unless ZelTest::info($last)->{flags} & 1;
        $best = $took if !defined $best || $took < $best;
        ZelTest::op(destroy => $master);
        ZelTest::do_events();
    }
    return $best;
}

printf "%-12s %8s %12s %14s %10s\n", 'layout', 'windows', 'total (ms)', 'per window (us)', 'growth';
for my $shape (['one master', \&flat], ['nested tree', \&tree]) {
    my ($name, $make) = @$shape;
    my $previous;
    for my $count (@sizes) {
        my $took = measure($make, $count);
        printf "%-12s %8d %12.2f %14.1f %10s\n", $name, $count, $took * 1e3,
            $took / $count * 1e6, defined $previous ? sprintf('x%.1f', $took / $previous) : '';
        $previous = $took;
    }
}
ZelTest::op(destroy => $main);
