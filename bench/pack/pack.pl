#!/usr/bin/perl
# pack.pl -- how long packing and laying out 10, 100 and 1000 frames
# takes, from the pack calls to the moment the layout has settled: all
# of them side by side in one master, and as a tree in which each frame
# holds four, packed into their parents, so that requested sizes travel
# up and the layout comes down again.  The frames and their platform
# windows are made before the clock starts, inside a holder that is not
# shown, so the figures are the packer's own; "growth" is the factor
# from one size to the next (10 times the frames: a factor near 10 is
# linear).
#
# Then the time to show the laid-out frames on the platform stand-in.
#
#   perl -Iblib/lib -Iblib/arch bench/pack/pack.pl
use strict;
use warnings;
use Time::HiRes qw(time);
use Zel;

my @sizes = (10, 100, 1000);
my @shownSizes = (10, 100, 1000);
my $runs = 3;

my $mw = Zel::MainWindow->new;

# The holder gives each master the size it asks for, and is shown only
# when the time to show is measured.
sub holder {
    my $holder = $mw->Frame;
    $holder->ResizeWindow(20000, 20000);
    $holder->pack('propagate', 0);
    return $holder;
}

# Frames side by side in one master: the master and the frames to pack
# with their options.
sub flat {
    my ($holder, $count) = @_;
    my $master = $holder->Frame;
    return ($master, [map { [$master->Frame(-width => 4, -height => 3), -side => 'left',
                             -fill => 'y'] } 1 .. $count]);
}

# A tree of four children per frame, packed into their parents, left and
# top in turn: the master is the root.
sub tree {
    my ($holder, $count) = @_;
    my $master = $holder->Frame;
    my @parents = ($master);
    my @packs;
    while (@packs < $count) {
        my $parent = shift @parents;
        for my $i (1 .. 4) {
            last if @packs >= $count;
            my $child = $parent->Frame(-width => 4, -height => 3);
            push @packs, [$child, -side => $i % 2 ? 'left' : 'top', -expand => 1,
                          -fill => 'both'];
            push @parents, $child;
        }
    }
    return ($master, \@packs);
}

# Seconds to pack and lay out, and to show the result when asked; the
# best of the runs, each on new frames.
sub measure {
    my ($shape, $count, $show) = @_;
    my ($best, $bestShow);
    for (1 .. $runs) {
        my $holder = holder();
        my ($master, $packs) = $shape->($holder, $count);
        $_->[0]->MakeWindowExist for @$packs;
        $mw->update;
        my $start = time;
        $master->pack(-anchor => 'nw');
        $_->[0]->pack(@$_[1 .. $#$_]) for @$packs;
        $mw->update;
        my $took = time - $start;
        die "a frame was not laid out\n" if grep { $_->[0]->Width < 4 } @$packs;
        $best = $took if !defined $best || $took < $best;
        if ($show) {
            $start = time;
            $holder->MapWindow;
            $mw->update;
            $took = time - $start;
            die "the last frame was not shown\n" unless $packs->[-1][0]->IsMapped;
            $bestShow = $took if !defined $bestShow || $took < $bestShow;
        }
        $holder->destroy;
        $mw->update;
    }
    return ($best, $bestShow);
}

sub row {
    my ($name, $count, $took, $previous) = @_;
    printf "%-12s %7d %12.2f %16.1f %8s\n", $name, $count, $took * 1e3, $took / $count * 1e6,
        defined $previous ? sprintf('x%.1f', $took / $previous) : '';
}

my @header = ('%-12s %7s %12s %16s %8s' . "\n", 'layout', 'frames', 'total (ms)',
              'per frame (us)', 'growth');
my %shown;
print "Packing and laying out\n";
printf @header;
for my $shape (['one master', \&flat], ['nested tree', \&tree]) {
    my ($name, $make) = @$shape;
    my $previous;
    for my $count (@sizes) {
        my ($took, $show) = measure($make, $count, grep { $_ == $count } @shownSizes);
        row($name, $count, $took, $previous);
        $previous = $took;
        $shown{$name}{$count} = $show if defined $show;
    }
}
print "\nShowing the laid-out frames on the platform stand-in\n";
printf @header;
for my $name ('one master', 'nested tree') {
    my $previous;
    for my $count (@shownSizes) {
        row($name, $count, $shown{$name}{$count}, $previous);
        $previous = $shown{$name}{$count};
    }
}
$mw->destroy;
