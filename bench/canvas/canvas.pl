#!/usr/bin/perl
# canvas.pl -- how the canvas scales: for 10^4 and 10^5 filled, outlined
# 10 x 10 rectangles at fixed pseudo-random places on a 1000 x 1000
# canvas on the platform stand-in, the time to create them from Perl, to
# move them all by 1, 1, to redraw the whole window at idle time after a
# change that damages all of it, and of one find overlapping a 100 x 100
# area, each with its growth from 10^4 to 10^5.  Beside each, the
# machine's limit on the same data: for creation as many trivial method
# calls (the dispatch benchmark's widget method), for move and find a
# plain C++ loop over the same boxes, for the redraw the stand-in filling
# and outlining the same rectangles into a 1000 x 1000 pixmap straight
# from C++ (canvas_limits, whose path is the argument).
#
#   perl -Iblib/lib -Iblib/arch -It/lib -Ibuild/t/arch bench/canvas/canvas.pl \
#       build/bench/canvas/canvas_limits
use strict;
use warnings;
use Time::HiRes qw(time);
use Zel;
use Zel::Canvas;
use ZelTest;

my $limits = shift // 'build/bench/canvas/canvas_limits';
my @counts = (10_000, 100_000);
my ($size, $side) = (1000, 10);

sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

# The places canvas_limits uses: a linear congruential generator from 1.
sub places {
    my ($count) = @_;
    my ($seed, @places) = (1);
    for (1 .. $count) {
        my @xy;
        for (1 .. 2) {
            $seed = ($seed * 1103515245 + 12345) % 2147483648;
            push @xy, $seed % ($size - $side);
        }
        push @places, \@xy;
    }
    return @places;
}

# The seconds one run of the code takes, the best of three.
sub best {
    my ($code) = @_;
    my $least;
    for (1 .. 3) {
        my $t0 = time;
        $code->();
        my $took = time - $t0;
        $least = $took if !defined $least || $took < $least;
    }
    return $least;
}

# Trivial method calls per second, as the dispatch benchmark makes them.
sub trivial_call_rate {
    ZelTest::enter_probe_methods('Bench');
    my $interp = ZelTest::interp_new();
    my $probe = ZelTest::make_object($interp, '.probe', 'Zel::Bench');
    my $calls = 200_000;
    return $calls / best(sub { $probe->empty for 1 .. $calls });
}

my %limit;
for (`$limits @counts`) {
    my ($what, $count, $seconds) = split;
    $limit{$what}{$count} = $seconds;
}
die "$limits gave no figures\n" unless %limit;
my $callRate = trivial_call_rate();
$limit{create}{$_} = $_ / $callRate for @counts;

my $mw = Zel::MainWindow->new;
my $canvas = $mw->Canvas(-width => $size, -height => $size, -highlightthickness => 0,
                         -borderwidth => 0, -background => 'white');
$canvas->pack;
drain();

my %took;
for my $count (@counts) {
    $canvas->delete('all');
    drain();
    my @places = places($count);
    my $t0 = time;
    $canvas->create('rectangle', $_->[0], $_->[1], $_->[0] + $side, $_->[1] + $side,
                    -fill => 'red')
        for @places;
    $took{create}{$count} = time - $t0;
    drain();
    $took{move}{$count} = best(sub { $canvas->move('all', 1, 1) });
    drain();
    my $shade = 0;
    $took{draw}{$count} = best(sub {
        $canvas->configure(-background => $shade++ % 2 ? 'white' : 'gray90');
        drain();
    });
    $took{find}{$count} = best(sub { $canvas->find('overlapping', 450, 450, 550, 550) });
}

my ($small, $large) = @counts;
printf "%-8s %12s %12s %8s %12s %12s %10s\n", 'ms', "$small", "$large", 'growth',
    "limit $small", "limit $large", 'x limit';
for my $what (qw(create move draw find)) {
    my ($a, $b) = ($took{$what}{$small}, $took{$what}{$large});
    my ($la, $lb) = ($limit{$what}{$small}, $limit{$what}{$large});
    printf "%-8s %12.3f %12.3f %7.1fx %12.3f %12.3f %9.1fx\n", $what, 1e3 * $a, 1e3 * $b,
        $b / $a, 1e3 * $la, 1e3 * $lb, $b / $lb;
}
printf "(the limit of create: %.0f trivial method calls per second; one create costs %.1f)\n",
    $callRate, $took{create}{$large} / $limit{create}{$large};
$mw->destroy;
