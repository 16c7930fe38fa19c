# The unit tests of the shared resources run again under valgrind when it
# is installed: malformed and oversized bitmap files, far polygon points,
# colours freed to their last holder and the rest must leave a clean
# report, not only a passing one.  Without valgrind the bitmap-file cases
# still run in a child of their own, which must not crash.
use strict;
use warnings;
use Test::More;
use FindBin;
use File::Temp ();

my $dir = "$FindBin::Bin/../build/tests/resources";
my @programs = grep { -x } map { "$dir/$_" } qw(resources_test resources_palette_test);
plan skip_all => "the unit tests are not built in $dir" unless @programs == 2;

my $valgrind = system('valgrind --version >/dev/null 2>&1') == 0;

# run(@command) -> ($wait status, output)
sub run {
    my @command = @_;
    my $out = File::Temp->new;
    my $pid = fork // die "fork: $!";
    if ($pid == 0) {
        open STDOUT, '>', $out->filename or die;
        open STDERR, '>&', \*STDOUT or die;
        exec @command or die "exec: $!";
    }
    waitpid $pid, 0;
    my $status = $?;
    my $text = do { local $/; open my $fh, '<', $out->filename or die; <$fh> };
    return ($status, $text);
}

my ($status, $output) = run($programs[0], '--gtest_filter=CacheTest.BitmapFiles*');
is($status, 0, 'bad bitmap files are refused without a crash') or diag $output;

SKIP: {
    skip 'valgrind is not installed', 2 * @programs unless $valgrind;
    for my $program (@programs) {
        my $report = File::Temp->new;
        my ($status, $output) = run('valgrind', '-q', '--error-exitcode=99',
            '--errors-for-leak-kinds=none', '--log-file=' . $report->filename, $program);
        my $name = ($program =~ m{([^/]+)$})[0];
        is($status, 0, "$name passes under valgrind") or diag $output;
        my $log = do { local $/; open my $fh, '<', $report->filename or die; <$fh> };
        is($log, '', "valgrind reports nothing about $name");
    }
}

done_testing;
