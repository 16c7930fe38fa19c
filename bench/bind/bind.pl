#!/usr/bin/perl
# bind.pl -- button presses per second taken from the event queue,
# dispatched to a window whose four bind tags hold 1, 10 or 100 bindings,
# matched, and delivered to the one Perl callback that matches.  The other
# bindings end with the same button press, so matching has to look at each.
# Runs for a few seconds.
#
#   perl -Iblib/lib -Iblib/arch -It/lib -Ibuild/t/arch bench/bind/bind.pl
use strict;
use warnings;
use Time::HiRes qw(time);
use ZelTest;

my $ButtonPress = 4;
my @tags = ('.w', 'Button', '.', 'all');
my @modifiers = qw(Control Shift Lock Mod1 Mod2 Mod3 Mod4 Mod5 B2 B3);
my @keys = ('a' .. 'z', 0 .. 9, map { "F$_" } 1 .. 12);

# The sequences that compete with <Button-1> without matching a plain press.
sub rivals {
    my ($count) = @_;
    my @rivals = (map({ "<$_-Button-1>" } @modifiers), map({ "<Key-$_><Button-1>" } @keys),
                  map({ "<Key-$_><Key-$_><Button-1>" } @keys), map({ "<$_-Double-Button-1>" } @modifiers));
    die "only " . @rivals . " rivals\n" if @rivals < $count;
    return @rivals[0 .. $count - 1];
}

my $calls = 0;
sub run_events {
    my ($w, $count) = @_;
    ZelTest::queue_events($w, $count, $ButtonPress, button => 1, x_root => 5, y_root => 5);
    1 while ZelTest::do_one_event(Zel::DONT_WAIT());
}

# Events per second: grow the count until a run takes 0.2 s, then take the
# best of three runs of that count.
sub rate {
    my ($w, $count) = @_;
    my $took;
    while (1) {
        my $t0 = time;
        run_events($w, $count);
        $took = time - $t0;
        last if $took >= 0.2;
        $count *= $took > 0.01 ? int(0.25 / $took) + 1 : 10;
    }
    for (1 .. 2) {
        my $t0 = time;
        run_events($w, $count);
        my $t = time - $t0;
        $took = $t if $t < $took;
    }
    return $count / $took;
}

printf "%-28s %14s\n", 'bindings on the four tags', 'events/s';
for my $bindings (1, 10, 100) {
    my $app = ZelTest::bind_app('bench');
    my $w = ZelTest::bind_child($app, 'w');
    ZelTest::deliver_to_tags($w, \@tags);
    ZelTest::bind($app, '.w', '<Button-1>', sub { $calls++ });
    my $i = 0;
    ZelTest::bind($app, $tags[$i++ % @tags], $_, sub { die "no match expected\n" })
        for rivals($bindings - 1);

    $calls = 0;
    run_events($w, 10);
    die "the callback ran $calls times for 10 events\n" unless $calls == 10;
    printf "%-28d %14.0f\n", $bindings, rate($w, 1000);
}
