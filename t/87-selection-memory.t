# Retrievals whose handlers change the world under them, run under
# valgrind when it is installed: a handle callback may clear the
# selection, hand it to another window or destroy the window that asked
# for it, and the transfer must go on or fail with its message without
# reading a freed record.  A plain run passes either way; only the memory
# checker shows the difference.  The unit tests of the selection run
# there too.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(have_valgrind under_valgrind perl_includes);

plan skip_all => 'valgrind is not installed' unless have_valgrind();

my $program = "$FindBin::Bin/../build/tests/selection/selection_test";
SKIP: {
    skip "the unit tests are not built in $program", 1 unless -x $program;
    my ($status, $output, $errors, $report) = under_valgrind([], $program);
    is($status, 0, 'the unit tests pass under valgrind, without a memory error')
        or diag $output, $errors, $report;
}

my $script = <<'PERL';
use strict;
use warnings;
use ZelTest;
my $main = ZelTest::new_app('sel');
my %w = map { ($_ => ZelTest::create($main, ".$_")) } qw(a b r);
my %widget = map { ($_ => ZelTest::widget($w{$_})) } keys %w;
my $data = 'x' x 9000;
my @during = (
    clear => sub { Zel::selection('clear', $widget{a}) },
    'give away' => sub { Zel::selection('own', $widget{b}) },
    'destroy the asker' => sub {
        Zel::selection('handle', $widget{a}, '');
        ZelTest::op('destroy', $w{r});
    },
);
while (my ($what, $change) = splice(@during, 0, 2)) {
    Zel::selection('handle', $widget{a},
                   sub { $change->() if $_[0] == 0; substr($data, $_[0], $_[1]) });
    Zel::selection('own', $widget{a});
    my $got = eval { Zel::selection('get', -displayof => $widget{r}) };
    print "$what: ", defined $got ? length $got : $@ =~ s/ at .*//sr, "\n";
}
PERL
my ($status, $output, $errors, $report) =
    under_valgrind([], $^X, perl_includes(), '-e', $script);
is($status, 0, 'handle callbacks that change the selection pass under valgrind')
    or diag $errors, $report;
is($output, join('', "clear: 9000\n", "give away: 9000\n",
                  "destroy the asker: PRIMARY selection doesn't exist or form \"UTF8_STRING\" not defined\n"),
    'the transfer goes on, or ends with the message when the handler is gone');

done_testing;
