# The unit tests of photo images run again under valgrind when it is
# installed: stores and copies within one image, sizes beyond the limit,
# strips of dithered rows and colour tables taken and given back must
# leave a clean report, not only a passing one.  Without valgrind the
# size guard still runs in a child of its own, which must not crash.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(run_program have_valgrind under_valgrind);

my $dir = "$FindBin::Bin/../build/tests/photo";
my @programs = grep { -x } map { "$dir/$_" } qw(photo_test photo_palette_test);
plan skip_all => "the unit tests are not built in $dir" unless @programs == 2;

my ($status, $output) = run_program($programs[0], '--gtest_filter=StoreTest.*');
is($status, 0, 'sizes beyond the limit are refused without a crash') or diag $output;

SKIP: {
    skip 'valgrind is not installed', 2 * @programs unless have_valgrind();
    for my $program (@programs) {
        my ($status, $stdout, $stderr, $report) =
            under_valgrind(['--errors-for-leak-kinds=none'], $program);
        my $name = ($program =~ m{([^/]+)$})[0];
        is($status, 0, "$name passes under valgrind") or diag $stdout, $stderr;
        is($report, '', "valgrind reports nothing about $name");
    }
}

done_testing;
