#!/usr/bin/perl
# form.pl -- how long putting 10, 100 and 1000 frames in a form and
# laying them out takes, from the form calls to the moment the layout
# has settled: as one chain in which each frame's left side is attached
# to the right side of the one before, and as a square grid in which
# each frame is attached by all four sides to grid lines (%-attachments).
# Next to them, the same frames packed side by side by the packer.  The
# master is placed by hand, large enough for every layout, and shown, so
# that the figures include moving and showing the frames on the platform
# stand-in; the frames and their platform windows are made before the
# clock starts.  "growth" is the factor from one size to the next (10
# times the frames: a factor near 10 is linear).
#
#   perl -Iblib/lib -Iblib/arch bench/form/form.pl
use strict;
use warnings;
use Time::HiRes qw(time);
use Zel;

my @sizes = (10, 100, 1000);
my $runs = 3;

my $mw = Zel::MainWindow->new;

# A shown master, placed by hand, with the frames to lay out in it.
sub master {
    my ($count) = @_;
    my $master = $mw->Frame;
    $master->MoveResizeWindow(0, 0, 20000, 20000);
    $master->MapWindow;
    my @frames = map { $master->Frame(-width => 4, -height => 3) } 1 .. $count;
    $_->MakeWindowExist for $master, @frames;
    $mw->update;
    return ($master, @frames);
}

# Each frame's left side on the right side of the one before.
sub chain {
    my ($master, @frames) = @_;
    $frames[0]->form(-left => 0);
    $frames[$_]->form(-left => $frames[$_ - 1]) for 1 .. $#frames;
}

# A square of grid cells, one frame in each.
sub grid {
    my ($master, @frames) = @_;
    my $side = int(sqrt(@frames - 1)) + 1;
    $master->form('grid', $side, $side);
    for my $i (0 .. $#frames) {
        my ($row, $column) = (int($i / $side), $i % $side);
        $frames[$i]->form(-left => "%$column", -right => '%' . ($column + 1),
                          -top => "%$row", -bottom => '%' . ($row + 1));
    }
}

sub packed {
    my ($master, @frames) = @_;
    $_->pack(-side => 'left', -fill => 'y') for @frames;
}

# Seconds to lay out, the best of the runs, each on new frames.
sub measure {
    my ($layout, $count) = @_;
    my $best;
    for (1 .. $runs) {
        my ($master, @frames) = master($count);
        my $start = time;
        $layout->($master, @frames);
        $mw->update;
        my $took = time - $start;
        die "a frame was not laid out\n" if grep { !$_->IsMapped || $_->Width < 1 } @frames;
        $best = $took if !defined $best || $took < $best;
        $master->destroy;
        $mw->update;
    }
    return $best;
}

printf "%-14s %7s %12s %16s %8s\n", 'layout', 'frames', 'total (ms)', 'per frame (us)', 'growth';
for my $shape (['form chain', \&chain], ['form grid', \&grid], ['pack (left)', \&packed]) {
    my ($name, $layout) = @$shape;
    my $previous;
    for my $count (@sizes) {
        my $took = measure($layout, $count);
        printf "%-14s %7d %12.2f %16.1f %8s\n", $name, $count, $took * 1e3, $took / $count * 1e6,
            defined $previous ? sprintf('x%.1f', $took / $previous) : '';
        $previous = $took;
    }
}
$mw->destroy;
