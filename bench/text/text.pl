#!/usr/bin/perl
# text.pl -- the text widget's commands from Perl, on a text that is never
# mapped (no layout, no drawing): inserts at the end, line lookups by
# index in texts of 10^3 to 10^6 lines, and tag ranges and their queries.
# Beside each figure stands a baseline of this machine for the same work
# on a Perl array of lines, and the cost of an empty widget method call,
# the floor of any call from Perl.  With bench/text/text_bench (the tree
# from C++) it shows what a call from Perl adds; the lookup time grows
# with the tree's depth, not with the number of lines.
#
#   perl -Iblib/lib -Iblib/arch -It/lib -Ibuild/t/arch bench/text/text.pl
use strict;
use warnings;
use Time::HiRes qw(time);
use Zel;
use Zel::Text;
use ZelTest;

# Microseconds per operation: the best of three runs of $count of them.
sub per_op {
    my ($count, $code) = @_;
    my $best;
    for (1 .. 3) {
        my $t0 = time;
        $code->();
        my $took = time - $t0;
        $best = $took if !defined $best || $took < $best;
    }
    return 1e6 * $best / $count;
}

sub report {
    my ($what, $us, $baseline, $us_base) = @_;
    printf "%-44s %9.3f us   %-34s %9.3f us\n", $what, $us, $baseline, $us_base;
}

my $mw = Zel::MainWindow->new;
my $n = 100_000;
my @starts = map { ($_ * 7919) % $n + 1 } 0 .. $n - 1;

# The floor: a widget method that does nothing.
ZelTest::enter_probe_methods('Bench');
my $probe = ZelTest::make_object(ZelTest::interp_new(), '.w', 'Zel::Bench');
my $empty = per_op($n, sub { $probe->empty for 1 .. $n });
printf "%-44s %9.3f us\n\n", 'empty widget method call', $empty;

printf "%-44s %12s   %-34s %12s\n", 'text widget', 'per op', 'Perl array of lines', 'per op';

# Inserts at the end, one line each, into a new text every run.
my $inserts = per_op($n, sub {
    my $t = $mw->Text;
    $t->insert('end', "line $_ of some text\n") for 1 .. $n;
    $t->destroy;
});
my $pushes = per_op($n, sub {
    my @lines;
    push @lines, "line $_ of some text\n" for 1 .. $n;
});
report("insert('end', line) x $n", $inserts, 'push', $pushes);

# Lookups by line number, in texts built with one insert each.
for my $lines (1_000, 10_000, 100_000, 1_000_000) {
    my $text = join '', map { "line $_ of some text\n" } 1 .. $lines;
    my $t = $mw->Text;
    $t->insert('end', $text);
    my @lines = split /^/, $text;
    my @at = map { $_ % $lines + 1 } @starts;
    my $lookup = per_op($n, sub { $t->index("$_.0") for @at });
    my $element = per_op($n, sub { my $x; $x = $lines[$_ - 1] for @at });
    report("index(\"n.0\") in $lines lines", $lookup, 'element by number', $element);
    $t->destroy;
}

# Tag ranges over the 10^5-line text: 10^4 short ranges, then the list of
# them and the next range from many starts.
my $t = $mw->Text;
$t->insert('end', join '', map { "line $_ of some text\n" } 1 .. $n);
my $ranges = 10_000;
my @tagged = map { $starts[$_] } 0 .. $ranges - 1;
my @marked;
$marked[$_ - 1] = 1 for @tagged;
my $add = per_op($ranges, sub {
    $t->tag('remove', 't', '1.0', 'end');
    $t->tag('add', 't', "$_.0", "$_.4") for @tagged;
});
my $mark = per_op($ranges, sub { my @m; $m[$_ - 1] = 1 for @tagged });
report("tag add (one of $ranges ranges)", $add, 'mark an element', $mark);

my $list = per_op(1, sub { my @r = $t->tag('ranges', 't') });
my $collect = per_op(1, sub { my @r = grep { $marked[$_] } 0 .. $n - 1 });
report("tag ranges ($ranges ranges)", $list, 'collect the marked elements', $collect);

my @from = map { $starts[$_ * 10] } 0 .. $ranges - 1;
my $next = per_op($ranges, sub { my @r; @r = $t->tag('nextrange', 't', "$_.1") for @from });
my $scan = per_op($ranges, sub {
    for my $from (@from) {
        my $i = $from;
        $i++ while $i < $n && !$marked[$i];
    }
});
report('tag nextrange from a line', $next, 'scan for the next marked element', $scan);
$mw->destroy;
