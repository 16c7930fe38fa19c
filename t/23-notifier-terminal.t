# A terminal with a file handler leaves canonical input; the program's end
# gives it back, however the program ends.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use POSIX qw(ICANON TCSANOW);
use ZelTestSupport qw(run_perl);
use ZelTest;

my ($master, $slave) = ZelTest::open_pty();
plan skip_all => 'no pseudo-terminals here' unless defined $master;

sub canonical {
    my ($path) = @_;
    sysopen(my $tty, $path, POSIX::O_RDWR() | POSIX::O_NOCTTY()) or die "$path: $!";
    my $modes = POSIX::Termios->new;
    $modes->getattr(fileno $tty) or die "getattr: $!";
    return ($modes->getlflag & ICANON) ? 1 : 0;
}

my @endings = (
    ['Mox_Exit', 'ZelTest::mox_exit(0);', 0],
    ['the end of the program', '', 0],
    ['an uncaught exception', 'die "gone\n";', undef],
);
for (@endings) {
    my ($how, $ending, $exit) = @$_;
    is(canonical($slave), 1, "before: canonical input ($how)");
    my ($status, $stdout, $stderr) = run_perl(<<"EOF_CHILD", $slave);
use POSIX qw(ICANON);
use ZelTest;
sysopen(my \$tty, \$ARGV[0], POSIX::O_RDWR() | POSIX::O_NOCTTY()) or die;
ZelTest::file_handler(fileno \$tty, 2, 1);
my \$modes = POSIX::Termios->new;
\$modes->getattr(fileno \$tty);
print((\$modes->getlflag & ICANON) ? "canonical\\n" : "raw\\n");
$ending
EOF_CHILD
    if (defined $exit) {
        is($status >> 8, $exit, "the program ends through $how");
    } else {
        ok($status >> 8, "the program ends through $how, with a failure status");
    }
    is($stdout, "raw\n", 'with the handler the terminal is not canonical');
    is(canonical($slave), 1, 'afterwards it is canonical again');
}

# A forked child that ends, however it ends, leaves the terminal as the
# process with the handler set it.
for my $ending ('exit 0', 'ZelTest::mox_exit(0)') {
    my ($status, $stdout) = run_perl(<<"EOF_CHILD", $slave);
use POSIX qw(ICANON);
use ZelTest;
sysopen(my \$tty, \$ARGV[0], POSIX::O_RDWR() | POSIX::O_NOCTTY()) or die;
ZelTest::file_handler(fileno \$tty, 2, 1);
my \$pid = fork // die "fork: \$!";
if (\$pid == 0) { $ending }
waitpid \$pid, 0;
my \$modes = POSIX::Termios->new;
\$modes->getattr(fileno \$tty);
print((\$modes->getlflag & ICANON) ? "canonical\\n" : "raw\\n");
EOF_CHILD
    is($stdout, "raw\n", "a child's $ending keeps the terminal out of canonical input");
    is(canonical($slave), 1, 'which the end of the program gives back');
}

done_testing;
