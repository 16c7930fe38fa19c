# The one-event step as a module reaches it through LangVtab: timers,
# idle callbacks and file handlers on a pipe.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use POSIX ();
use Time::HiRes qw(time);
use ZelTest;

our @log;
{ no warnings 'once'; *log = \@ZelTest::notifier_log; }

sub steps_until {
    my ($done, $flags) = @_;
    my $end = time + 2;
    ZelTest::do_one_event($flags // Zel::DONT_WAIT()) until $done->() || time > $end;
    return $done->();
}

my $start = time;
is(ZelTest::do_one_event(0), 0, 'a step with nothing to do returns 0');
cmp_ok(time - $start, '<', 0.5, 'at once');

ZelTest::when_idle(1);
is(ZelTest::do_one_event(Zel::DONT_WAIT()), 1, 'DONT_WAIT runs a queued idle callback');
is_deeply(\@log, [1], 'once');
is(ZelTest::do_one_event(Zel::DONT_WAIT()), 0, 'and then has nothing left');

# Blocking steps fire timers earliest first, equal delays in creation order.
@log = ();
ZelTest::create_timer(60, $_) for 10, 11;
ZelTest::create_timer(20, 12);
my $deleted = ZelTest::create_timer(20, 13);
ZelTest::delete_timer($deleted);
ok(steps_until(sub { @log == 3 }, 0), 'three timers fire');
is_deeply(\@log, [12, 10, 11], 'in order of expiry, then of creation');

# A file handler on a pipe whose read end lies above 255.
pipe(my $reader, my $writer) or die "pipe: $!";
my $fd = POSIX::dup2(fileno($reader), 300) or die "dup2: $!";
@log = ();
ZelTest::file_handler($fd, 2, 7);
is(ZelTest::do_one_event(Zel::DONT_WAIT()), 0, 'an empty pipe is not readable');
syswrite($writer, "x") == 1 or die "write: $!";
is(ZelTest::do_one_event(Zel::DONT_WAIT()), 1, 'data makes it readable');
is_deeply(\@log, ['7:2'], 'the handler gets the readable bit');
ZelTest::delete_file_handler($fd);
is(ZelTest::do_one_event(Zel::DONT_WAIT()), 0, 'a deleted handler is not called');
POSIX::close($fd);

done_testing;
