# Mox_Exit: exit handlers newest first, then the end of the program with
# the status, $Zel::_Interp let go on the way.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(run_perl);

my ($status, $stdout, $stderr) = run_perl(<<'EOF_CHILD');
use ZelTest;
$Zel::_Interp = bless {}, 'Zel::Interp';
ZelTest::add_reference($Zel::_Interp);
ZelTest::exit_handler(1);
ZelTest::exit_handler(2);
ZelTest::exit_handler(3);
ZelTest::delete_exit_handler(2);
ZelTest::exit_handler(10, 'spawn');
END {
    print join(',', @ZelTest::notifier_log), "\n";
    print defined $Zel::_Interp ? "kept\n" : "cleared\n";
}
ZelTest::mox_exit(3);
print "returned\n";
EOF_CHILD

is($status >> 8, 3, 'the program ends with the status');
is($stdout, "10,11,3,1\ncleared\n",
   'handlers ran newest first, also one made while exiting, not a deleted one; '
   . '$Zel::_Interp is cleared');
is($stderr, '', 'nothing on the standard error');

done_testing;
