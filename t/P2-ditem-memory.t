# The display item tests run again under valgrind when it is installed:
# styles deleted with their windows, by their command or by their
# reference window, items moved between styles, window items given up,
# and cells drawn through pixmaps must leave a clean report, not only a
# passing one.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(have_valgrind under_valgrind);

my $program = "$FindBin::Bin/../build/tests/ditems/ditems_test";
plan skip_all => "the unit tests are not built: $program" unless -x $program;
plan skip_all => 'valgrind is not installed' unless have_valgrind();

my ($status, $output, $errors, $report) =
    under_valgrind(['--errors-for-leak-kinds=none'], $program);
is($status, 0, 'the unit tests pass under valgrind') or diag $output, $errors;
is($report, '', 'valgrind reports nothing');

done_testing;
