#!/usr/bin/perl
# grid.pl -- how long gridding and laying out 10, 100 and 1000 frames in
# one master takes, from the first grid call to the moment the layout
# has settled, and how long the layout takes again once the master has
# been resized: in one row and in a grid of 10 columns, with no weights
# and with a weight on every column and row (the slaves then stick to
# all sides of their cells).  Beside them, the same frames packed side
# by side, as bench/pack does it.  The frames and their platform windows
# are made before the clock starts, inside a holder that is not shown,
# so the figures are the managers' own; "growth" is the factor from one
# size to the next (10 times the frames: a factor near 10 is linear).
#
#   perl -Iblib/lib -Iblib/arch bench/grid/grid.pl
use strict;
use warnings;
use Time::HiRes qw(time);
use Zel;

my @sizes = (10, 100, 1000);
my $runs = 3;

my $mw = Zel::MainWindow->new;

sub grid { Zel::grid(@_) }

# The columns of each shape's grid (0 for the packer), and whether every
# column and row has a weight.
my @shapes = (
    ['grid, one row', 0, 0],
    ['grid, one row, weights', 0, 1],
    ['grid, 10 columns', 10, 0],
    ['grid, 10 columns, weights', 10, 1],
    ['pack, one row', 0, 0, 'pack'],
);

# Lays the frames out in the master as the shape says.
sub lay_out {
    my ($shape, $master, $frames) = @_;
    my (undef, $columns, $weights, $pack) = @$shape;
    if ($pack) {
        $_->pack(-side => 'left', -fill => 'y') for @$frames;
        return;
    }
    my $perRow = $columns || @$frames;
    for my $i (0 .. $#$frames) {
        grid($frames->[$i], -row => int($i / $perRow), -column => $i % $perRow,
             $weights ? (-sticky => 'nsew') : ());
    }
    if ($weights) {
        grid('columnconfigure', $master, $_, -weight => 1) for 0 .. $perRow - 1;
        grid('rowconfigure', $master, $_, -weight => 1) for 0 .. int($#$frames / $perRow);
    }
}

# Seconds to lay out and to lay out again after a resize; the best of
# the runs, each on new frames.
sub measure {
    my ($shape, $count) = @_;
    my ($best, $bestAgain);
    for (1 .. $runs) {
        my $holder = $mw->Frame;
        $holder->ResizeWindow(20000, 20000);
        my $master = $holder->Frame;
        $master->place(-x => 0, -y => 0);
        my @frames = map { $master->Frame(-width => 4, -height => 3) } 1 .. $count;
        $_->MakeWindowExist for @frames;
        $mw->update;

        my $start = time;
        lay_out($shape, $master, \@frames);
        $mw->update;
        my $took = time - $start;
        die "a frame was not laid out\n" if grep { $_->Width < 4 } @frames;

        $start = time;
        $master->place(-width => $master->Width + 50, -height => $master->Height + 50);
        $mw->update;
        my $again = time - $start;

        $best = $took if !defined $best || $took < $best;
        $bestAgain = $again if !defined $bestAgain || $again < $bestAgain;
        $holder->destroy;
        $mw->update;
    }
    return ($best, $bestAgain);
}

sub growth { my ($now, $before) = @_; defined $before ? sprintf('x%.1f', $now / $before) : '' }

printf "%-26s %6s %11s %7s %14s %7s\n", 'layout', 'frames', 'total (ms)', 'growth',
    'resized (ms)', 'growth';
for my $shape (@shapes) {
    my ($previous, $previousAgain);
    for my $count (@sizes) {
        my ($took, $again) = measure($shape, $count);
        printf "%-26s %6d %11.2f %7s %14.2f %7s\n", $shape->[0], $count, $took * 1e3,
            growth($took, $previous), $again * 1e3, growth($again, $previousAgain);
        ($previous, $previousAgain) = ($took, $again);
    }
}
$mw->destroy;
