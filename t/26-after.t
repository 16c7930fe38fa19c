# The "after" command: callbacks run once after a delay or at idle time,
# cancelled by id or by an equal callback, listed by info.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(refaddr);
use Time::HiRes qw(time);
use ZelTest;

our @log;
my @errors;
# The tests catch background errors in place of the default report.
{ no warnings "redefine"; sub Zel::Error { shift; push @errors, [@_] } }

sub steps_until {
    my ($done) = @_;
    my $end = time + 2;
    ZelTest::do_one_event(Zel::DONT_WAIT()) until $done->() || time > $end;
    return $done->();
}

# Runs every step there is to run now.
sub drain { 1 while ZelTest::do_one_event(Zel::DONT_WAIT()) }

sub logger { my ($tag) = @_; return sub { push @log, [$tag, @_] } }

# Ids: "after#" and a number from 1 for the whole process, timers and
# idle requests alike, across interpreters.
{
    is(Zel::after(0, logger('a')), 'after#1', 'the first request is after#1');
    is(Zel::after('idle', logger('b')), 'after#2', 'an idle request takes the next id');
    my $other = ZelTest::interp_new();
    is(ZelTest::after_cmd($other, 'after', 0, logger('c')), 0, 'another interpreter');
    is(ZelTest::get_result($other), 'after#3', 'shares the counter');
    is_deeply(\@log, [], 'nothing runs before the loop does');
    ok(steps_until(sub { @log == 3 }), 'the loop runs all three');
    is_deeply([sort map { $_->[0] } @log], [qw(a b c)], 'each once');
}

# Timers fire by delay; a delay alone sleeps without serving events.
{
    @log = ();
    Zel::after(40, logger('later'));
    Zel::after(10, logger('sooner'));
    ok(steps_until(sub { @log == 2 }), 'two timers fire');
    is_deeply([map { $_->[0] } @log], [qw(sooner later)], 'the shorter delay first');

    @log = ();
    Zel::after('idle', logger('idle'));
    my $start = time;
    is_deeply([Zel::after(50)], [], 'a delay alone gives an empty result');
    cmp_ok(time - $start, '>=', 0.045, 'after sleeping that long');
    is_deeply(\@log, [], 'and serves no event meanwhile');
    drain();

    @log = ();
    Zel::after(-5, logger('negative'));
    ok(steps_until(sub { @log == 1 }), 'a negative delay with a callback is scheduled');
    $start = time;
    Zel::after(-20);
    cmp_ok(time - $start, '<', 0.015, 'and alone returns at once');
}

# Several values after the delay make one callback: the first called with
# the others.
{
    @log = ();
    Zel::after(0, logger('values'), 'x', 'y');
    ok(steps_until(sub { @log == 1 }), 'runs');
    is_deeply(\@log, [['values', 'x', 'y']], 'with the values behind it as arguments');
}

# info: newest first; with an id, the callback and its kind.
{
    my $code = logger('info');
    my $timer = Zel::after(1000, $code);
    my $idle = Zel::after('idle', [$code, 1]);
    is_deeply([Zel::after('info')], [$idle, $timer], 'lists the pending requests, newest first');
    my ($cb, $kind) = Zel::after('info', $timer);
    is($kind, 'timer', 'a timer says "timer"');
    is(ref $cb, 'Zel::Callback', 'and gives its callback');
    is(refaddr($cb), refaddr($code), 'made from the code scheduled');
    is((Zel::after('info', $idle))[1], 'idle', 'an idle request says "idle"');

    is_deeply([Zel::after('cancel', $timer)], [], 'cancel by id gives an empty result');
    is_deeply([Zel::after('info')], [$idle], 'and the request is gone');
    is_deeply([Zel::after('cancel', [$code, 1])], [], 'cancel by an equal callback');
    is_deeply([Zel::after('info')], [], 'finds it by its value');
    is_deeply([Zel::after('cancel', $timer)], [], 'cancelling what is gone is no error');
    is_deeply([Zel::after('cancel', logger('other'))], [], 'nor is a callback never scheduled');

    @log = ();
    Zel::after(0, $code);
    Zel::after('c', $code);
    drain();
    is_deeply(\@log, [], 'a single "c" means cancel, here by the same code');

    # A variable that held a string before it took the reference.
    my $held = 'text';
    $held = $code;
    Zel::after(0, $code);
    Zel::after('cancel', $held);
    drain();
    is_deeply(\@log, [], 'cancel finds the code through a variable that once held text');
}

# Bad words and argument counts.
{
    my $interp = ZelTest::interp_new();
    my @cases = (
        [[], 'wrong # args: should be "after option ?arg arg ...?"'],
        [['i'], 'bad argument "i": must be cancel, idle, info, or a number'],
        [['-', 1], 'bad argument "-": must be cancel, idle, info, or a number'],
        [['x5', 1], 'bad argument "x5": must be cancel, idle, info, or a number'],
        [['cancelled', 1], 'bad argument "cancelled": must be cancel, idle, info, or a number'],
        [['cancel'], 'wrong # args: should be "after cancel id|command"'],
        [[''], 'wrong # args: should be "after cancel id|command"'],
        [['id'], 'wrong # args: should be "after idle script script ..."'],
        [['in', 1, 2], 'wrong # args: should be "after info ?id?"'],
        [['info', 'after#999'], 'event "after#999" doesn\'t exist'],
        [['info', 'after#1x'], 'event "after#1x" doesn\'t exist'],
        [['5x', 1], "'5x' isn't numeric"],
    );
    for my $case (@cases) {
        my ($words, $message) = @$case;
        is(ZelTest::after_cmd($interp, 'after', @$words), 1, "after @$words: status 1");
        is(ZelTest::get_result($interp), $message, "after @$words: $message");
    }
    is_deeply([Zel::after('info')], [], 'none of them made a request');
}

# A failing callback is a background error with the "after" script line.
{
    @errors = ();
    Zel::after(0, sub { die "late failure\n" });
    ok(steps_until(sub { @errors == 1 }), 'the failure reaches Zel::Error');
    is($errors[0][0], "late failure\n", 'with its message');
    is($errors[0][-1], '("after" script)', 'and the "after" script line last');
}

# A caller without client data still finds the interpreter's requests,
# and they all go with the interpreter.
{
    my $interp = ZelTest::interp_new();
    ZelTest::after_cmd($interp, 'after', 1000, logger('first'));
    my $first = ZelTest::get_result($interp);
    ZelTest::after_cmd($interp, 'after', 0, logger('second'));
    my $second = ZelTest::get_result($interp);
    ZelTest::after_cmd($interp, 'after', 'info');
    is_deeply($interp->{_ZEL_RESULT_}, [$second, $first], 'both requests are listed');

    @log = ();
    undef $interp;
    drain();
    is_deeply(\@log, [], 'a destroyed interpreter runs none of them');
}

done_testing;
