# Callbacks that destroy the interpreter they run for: an "after"
# callback on a record of its own, one on the interpreter of the core
# commands, and a callback run directly.  The record must outlive the
# call; the requests it frees must not be used afterwards.  The child
# perl runs under valgrind when it is installed.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp ();
use ZelTestSupport qw(perl_includes);

my $child = <<'EOF';
use Zel; use ZelTest;
# The tests catch background errors in place of the default report.
our @errors;
{ no warnings "redefine"; sub Zel::Error { shift; push @errors, $_[0] } }
my $interp = ZelTest::interp_new();
ZelTest::call_when_deleted($interp, 1);
ZelTest::after_cmd($interp, 'after', 0, sub { undef $interp; die "gone\n" });
Zel::after(0, sub { ZelTest::interp_delete($Zel::_Interp); undef $Zel::_Interp });
my $other = ZelTest::interp_new();
ZelTest::call_when_deleted($other, 2);
my $cb = ZelTest::make_callback(sub { undef $other; die "direct\n" });
print "direct: ", ZelTest::do_callback($other, $cb, 0), "\n";
1 while ZelTest::do_one_event(Zel::DONT_WAIT());
print "errors: @errors";
print "deleted: ", join(',', map { (split)[1] } @ZelTest::log), "\n";
EOF

my $valgrind = system('valgrind --version >/dev/null 2>&1') == 0;
my $report = File::Temp->new;
my $out = File::Temp->new;
my @command = ($^X, perl_includes(), '-e', $child);
unshift @command, 'valgrind', '-q', '--log-file=' . $report->filename if $valgrind;
my $pid = fork // die "fork: $!";
if ($pid == 0) {
    open STDOUT, '>', $out->filename or die;
    exec @command or die "exec: $!";
}
waitpid $pid, 0;
is($?, 0, 'the child ends normally');

my $output = do { local $/; open my $fh, '<', $out->filename or die; <$fh> };
is($output, "direct: 1\nerrors: gone\ndeleted: 2,1\n",
    'each failure is reported before its record goes');

SKIP: {
    skip 'valgrind is not installed', 1 unless $valgrind;
    my $log = do { local $/; open my $fh, '<', $report->filename or die; <$fh> };
    unlike($log, qr/Invalid (read|write|free)/, 'valgrind finds no invalid memory access');
}

done_testing;
