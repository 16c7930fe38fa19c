# Windows destroyed by the handlers of the ConfigureNotify they are told
# when first made: the window core's unit tests on the platform, which
# map and make such windows, run again under valgrind when it is
# installed.  A map or a make that goes on reading the freed record may
# well pass a plain run; the report shows it.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(have_valgrind under_valgrind);

my $program = "$FindBin::Bin/../build/tests/core_window/core_window_platform_test";
plan skip_all => "the unit tests are not built: $program" unless -x $program;
plan skip_all => 'valgrind is not installed' unless have_valgrind();

my ($status, $output, $errors, $report) =
    under_valgrind(['--errors-for-leak-kinds=none'], $program);
is($status, 0, 'the unit tests pass under valgrind') or diag $output, $errors;
is($report, '', 'valgrind reports nothing');

done_testing;
