# The unit tests of the send channel's texts run again under valgrind
# when it is installed: texts cut short or without their last zero byte,
# and the host list the platform never fills in, must leave a clean
# report, not only a passing one.  A walk one byte past the end of what
# the platform returned, or a decision on an output it never set, passes
# a plain run and shows only here.
use strict;
use warnings;
use Test::More;
use FindBin;
use File::Temp ();
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(capture_stderr);

my $program = "$FindBin::Bin/../build/tests/send/send_test";
plan skip_all => "the unit tests are not built: $program" unless -x $program;
plan skip_all => 'valgrind is not installed'
    unless system('valgrind --version >/dev/null 2>&1') == 0;

my $report = File::Temp->new;
my $output;
my ($status, undef, $stderr) = capture_stderr(sub {
    open(my $from, '-|', 'valgrind', '-q', '--error-exitcode=99', '--errors-for-leak-kinds=none',
        '--log-file=' . $report->filename, $program) or die "valgrind: $!";
    $output = do { local $/; <$from> };
    close $from;
    return $?;
});
is($status, 0, 'the send unit tests pass under valgrind') or diag $output, $stderr;
my $log = do { local $/; open my $fh, '<', $report->filename or die; <$fh> };
is($log, '', 'valgrind reports nothing');

done_testing;
