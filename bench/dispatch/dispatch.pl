#!/usr/bin/perl
# dispatch.pl -- calls per second of a trivial command reached from Perl
# through the widget method adapter and through two core command adapters,
# next to a Perl sub call and an XS call that does nothing, and their
# ratios to those two.  Runs for a few seconds.
#
#   perl -Iblib/lib -Iblib/arch -It/lib -Ibuild/t/arch bench/dispatch/dispatch.pl
use strict;
use warnings;
use Time::HiRes qw(time);
use ZelTest;

# A probe object whose commands do nothing: its method "empty" through
# the widget method adapter, and pack and destroy on the bodies of their
# core entries (the geometry and the window-list adapters).
ZelTest::enter_probe_methods('Bench');
for my $entry (qw(pack destroy)) {
    no strict 'refs';
    open my $saved, '>&', \*STDERR or die;
    open STDERR, '>', '/dev/null' or die;
    eval { &{"Zel::$entry"}() };
    open STDERR, '>&', $saved or die;
    ZelTest::adapter_command("BenchCmd::$entry", \&{"Zel::$entry"}, 'quiet');
}
@Zel::Bench::ISA = ('BenchCmd');
sub Zel::Bench::perl_method { return }
sub perl_sub { return }

my $interp = ZelTest::interp_new();
my $w = ZelTest::make_object($interp, '.w', 'Zel::Bench');

my @cases = (
    ['Perl sub call', sub { perl_sub($w) for 1 .. $_[0] }],
    ['Perl method call', sub { $w->perl_method for 1 .. $_[0] }],
    ['XS call that does nothing', sub { ZelTest::nothing($w) for 1 .. $_[0] }],
    ['widget method (XStoWidgetMethod)', sub { $w->empty for 1 .. $_[0] }],
    ['pack method (XStoGeometry)', sub { $w->pack(-side => 'left') for 1 .. $_[0] }],
    ['destroy method (XStoWindowArgs)', sub { $w->destroy for 1 .. $_[0] }],
);

# Calls per second: grow the count until one run takes 0.15 s, then take
# the best of three runs of that count.
sub rate {
    my ($code) = @_;
    my $count = 1000;
    my $took;
    while (1) {
        my $t0 = time;
        $code->($count);
        $took = time - $t0;
        last if $took >= 0.15;
        $count *= $took > 0.01 ? int(0.2 / $took) + 1 : 10;
    }
    for (1 .. 2) {
        my $t0 = time;
        $code->($count);
        my $t = time - $t0;
        $took = $t if $t < $took;
    }
    return $count / $took;
}

my %rate = map { $_->[0] => rate($_->[1]) } @cases;
my $sub = $rate{'Perl sub call'};
my $xs = $rate{'XS call that does nothing'};
printf "%-36s %14s %10s %10s\n", 'call', 'calls/s', 'vs sub', 'vs XS';
for (@cases) {
    my $name = $_->[0];
    printf "%-36s %14.0f %10.2f %10.2f\n", $name, $rate{$name}, $rate{$name} / $sub,
        $rate{$name} / $xs;
}
