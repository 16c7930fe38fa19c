# Matching events against bindings: double clicks in time and space, the
# most specific binding of an object, sequences across modifier keys,
# motion and clicks, break and errors, and callbacks collected before
# any runs.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(refaddr);
use ZelTest;
use ZelTestSupport qw(capture_stderr);

my %type = (KeyPress => 2, KeyRelease => 3, ButtonPress => 4, MotionNotify => 6,
            EnterNotify => 7);
my $ShiftKey = 0x109;    # the port's key code of Shift
my $ControlMask = 0x4;
my $NotifyInferior = 2;

our @log;
my @errors;
# The tests catch background errors in place of the default report.
{ no warnings "redefine"; sub Zel::Error { shift; push @errors, [@_] } }
sub drain { 1 while ZelTest::do_one_event(Zel::DONT_WAIT()) }

sub logger { my ($tag) = @_; return sub { push @log, $tag } }

# A fresh application for each case: the ring of recent events is the
# table's.
sub fresh {
    my $app = ZelTest::bind_app('matching');
    return ($app, ZelTest::bind_child($app, 'w'));
}

sub click {
    my ($w, %at) = @_;
    ZelTest::bind_event($w, ['tag'], $type{ButtonPress}, button => 1, %at);
}

sub key {
    my ($w, $char, %more) = @_;
    ZelTest::bind_event($w, ['tag'], $type{KeyPress}, keycode => ord $char, %more);
}

subtest 'double clicks are near in time and space' => sub {
    my @cases = (
        [400, 3, 1, '400 ms and 3 pixels apart'],
        [500, 5, 1, 'at the limits'],
        [600, 3, 0, '600 ms apart'],
        [400, 6, 0, '6 pixels apart'],
    );
    for my $case (@cases) {
        my ($ms, $px, $double, $name) = @$case;
        my ($app, $w) = fresh();
        local @log;
        ZelTest::bind($app, 'tag', '<Double-Button-1>', logger('double'));
        click($w, time => 1000, x_root => 50, y_root => 50);
        click($w, time => 1000 + $ms, x_root => 50 + $px, y_root => 50);
        is_deeply(\@log, $double ? ['double'] : [], $name);
    }
};

subtest 'a double click runs the single binding first' => sub {
    my ($app, $w) = fresh();
    local @log;
    ZelTest::bind($app, 'tag', '<Button-1>', logger('single'));
    ZelTest::bind($app, 'tag', '<Double-Button-1>', logger('double'));
    click($w, time => 10);
    click($w, time => 20);
    is_deeply(\@log, [qw(single double)], 'the second click runs only the double one');
};

subtest 'the most specific binding wins' => sub {
    my ($app, $w) = fresh();
    local @log;
    ZelTest::bind($app, 'tag', '<Key>', logger('any key'));
    ZelTest::bind($app, 'tag', '<Key-a>', logger('a'));
    ZelTest::bind($app, 'tag', '<Control-Key-a>', logger('control-a'));
    key($w, 'a', state => $ControlMask);
    key($w, 'a');
    key($w, 'b', state => $ControlMask);
    is_deeply(\@log, ['control-a', 'a', 'any key'], 'modifiers beat none, a key beats any key');

    @log = ();
    ZelTest::bind($app, 'tag', '<Key-x><Key-y>', logger('two'));
    ZelTest::bind($app, 'tag', '<Key-w><Key-x><Key-y>', logger('three'));
    key($w, $_) for qw(w x y);
    is_deeply(\@log, ['any key', 'any key', 'three'], 'the longer sequence wins');
};

subtest 'what may come between the events of a sequence' => sub {
    my ($app, $w) = fresh();
    local @log;
    ZelTest::bind($app, 'tag', '<Key-a><Key-b>', logger('ab'));
    key($w, 'a');
    ZelTest::bind_event($w, ['tag'], $type{KeyRelease}, keycode => ord 'a');
    ZelTest::bind_event($w, ['tag'], $type{KeyPress}, keycode => $ShiftKey);
    key($w, 'b', state => 1);
    is_deeply(\@log, ['ab'], 'a Shift press does not break the sequence');

    @log = ();
    key($w, 'a');
    ZelTest::bind_event($w, ['tag'], $type{MotionNotify}, x => $_) for 1 .. 40;
    key($w, 'b');
    is_deeply(\@log, ['ab'], 'motion in a row takes one place in the ring');

    @log = ();
    key($w, 'a');
    for (1 .. 40) {
        ZelTest::bind_event($w, ['tag'], $type{KeyPress}, keycode => $ShiftKey);
        ZelTest::bind_event($w, ['tag'], $type{KeyRelease}, keycode => $ShiftKey);
    }
    key($w, 'b');
    is_deeply(\@log, ['ab'], 'a repeating modifier key does not push the first key out');

    @log = ();
    key($w, 'a');
    click($w);
    key($w, 'b');
    is_deeply(\@log, [], 'a click breaks the sequence');

    @log = ();
    key($w, 'a');
    my $other = ZelTest::bind_child($app, 'other');
    ZelTest::bind_event($other, ['tag'], $type{KeyPress}, keycode => ord 'b');
    is_deeply(\@log, [], 'the events of a sequence come to one window');
};

subtest 'crossings within a window run nothing' => sub {
    my ($app, $w) = fresh();
    local @log;
    ZelTest::bind($app, 'tag', '<Enter>', logger('enter'));
    ZelTest::bind_event($w, ['tag'], $type{EnterNotify}, crossing_detail => $NotifyInferior);
    is_deeply(\@log, [], 'NotifyInferior is ignored');
    ZelTest::bind_event($w, ['tag'], $type{EnterNotify}, crossing_detail => 0);
    is_deeply(\@log, ['enter'], 'NotifyAncestor runs the binding');
};

subtest 'one callback per object, in the order of the objects' => sub {
    my ($app, $w) = fresh();
    local @log;
    ZelTest::bind($app, $_, '<Button-1>', logger($_)) for qw(first second third);
    ZelTest::bind_event($w, ['third', undef, 'first', 'second'], $type{ButtonPress}, button => 1);
    is_deeply(\@log, [qw(third first second)], 'null objects are skipped');
};

subtest 'break and errors stop the later objects' => sub {
    my ($app, $w) = fresh();
    local @log;
    @errors = ();
    ZelTest::bind($app, 'breaks', '<Button-1>', sub { push @log, 'breaks'; die "_ZEL_BREAK_\n" });
    ZelTest::bind($app, 'fails', '<Button-1>', sub { push @log, 'fails'; die "oops\n" });
    ZelTest::bind($app, 'later', '<Button-1>', logger('later'));

    ZelTest::bind_event($w, [qw(breaks later)], $type{ButtonPress}, button => 1);
    is_deeply(\@log, ['breaks'], 'a break stops the run');
    drain();
    is_deeply(\@errors, [], 'and is no error');

    @log = ();
    ZelTest::bind_event($w, [qw(fails later)], $type{ButtonPress}, button => 1);
    is_deeply(\@log, ['fails'], 'an error stops the run');
    drain();
    is(scalar @errors, 1, 'and becomes a background error');
    like($errors[0][0], qr/^oops/, 'with its message');
    like(join('', @{$errors[0]}), qr/\(command bound to event\)/, 'and where it came from');
};

subtest 'callbacks are collected before any runs' => sub {
    my ($app, $w) = fresh();
    local @log;
    ZelTest::bind($app, 'first', '<Button-1>', sub {
        push @log, 'first';
        ZelTest::unbind($app, 'second', '<Button-1>');
        ZelTest::bind($app, 'third', '<Button-1>', logger('third, bound late'));
    });
    ZelTest::bind($app, 'second', '<Button-1>', logger('second'));
    ZelTest::bind_event($w, [qw(first second third)], $type{ButtonPress}, button => 1);
    is_deeply(\@log, [qw(first second)], 'a binding deleted by an earlier callback still runs');
    is(ZelTest::binding($app, 'second', '<Button-1>'), undef, 'and is gone afterwards');

    @log = ();
    ZelTest::bind($app, 'self', '<Button-2>', sub {
        push @log, 'self';
        ZelTest::unbind_all($app, 'self');
    });
    ZelTest::bind_event($w, ['self'], $type{ButtonPress}, button => 2);
    is_deeply(\@log, ['self'], 'a callback may delete its own binding');
};

subtest 'the result of the interrupted command survives' => sub {
    my ($app, $w) = fresh();
    my $interp = ZelTest::bind_interp($app);
    ZelTest::bind($app, 'tag', '<Button-1>', sub { ZelTest::append_element($interp, 'inside') });
    ZelTest::append_element($interp, 'outside');
    click($w);
    is(ZelTest::get_result($interp), 'outside', 'restored after the callbacks');
};

# Windows of the platform, which callbacks may destroy while the run of
# the collected callbacks goes on.
subtest 'on the platform\'s windows' => sub {
    my ($main, $error, $stderr) = capture_stderr(sub { ZelTest::new_app('platform') });
    plan skip_all => "no main window: $error$stderr" unless $main;
    my $b = ZelTest::create($main, '.b');
    ZelTest::op('make_exist', $b);
    my $widget = ZelTest::widget($b);
    local @log;
    my $event;
    ZelTest::bind($main, 'tag', '<Double-Button-1>', sub { $event = $Zel::event; push @log, $_[0] });
    click($b, time => 100, x => 10, y => 20);
    click($b, time => 300, x => 10, y => 20);
    is(scalar @log, 1, 'a double click');
    is(refaddr($log[0]), refaddr($widget), 'runs with the widget');
    is($event->xy, '@10,20', 'at the position of the event');

    @log = ();
    ZelTest::bind($main, 'first', '<Button-2>', sub { push @log, 'first'; ZelTest::op('destroy', $b) });
    ZelTest::bind($main, 'second', '<Button-2>', logger('second'));
    ZelTest::bind_event($b, [qw(first second)], $type{ButtonPress}, button => 2);
    is_deeply(\@log, ['first'], 'a window destroyed by a callback runs no more callbacks');

    @log = ();
    ZelTest::bind($main, 'first', '<Button-3>', sub { push @log, 'first'; ZelTest::op('destroy', $main) });
    ZelTest::bind($main, 'second', '<Button-3>', logger('second'));
    ZelTest::bind_event($main, [qw(first second)], $type{ButtonPress}, button => 3);
    is_deeply(\@log, ['first'], 'nor does one whose application goes with its bindings');
};

done_testing();
