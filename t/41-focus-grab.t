# Focus and grab through the "focus" and "grab" commands, with the events
# the platform would report dispatched to the core as it would.  The
# commands are called as methods are: the widget first, the words after.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(capture_stderr);
use Scalar::Util qw(refaddr);

no warnings 'once';
our @events;
*events = \@ZelTest::events;

my %type = (ButtonPress => 4, ButtonRelease => 5, MotionNotify => 6,
            EnterNotify => 7, LeaveNotify => 8, FocusIn => 9, FocusOut => 10);
my %detail = (Ancestor => 0, Virtual => 1, Inferior => 2, Nonlinear => 3,
              NonlinearVirtual => 4);
my $FocusChangeMask = 0x200000;
my $ButtonMask = 0x4 | 0x8;
my $Button1Mask = 0x100;

my ($main, $error, $stderr) = capture_stderr(sub { ZelTest::new_app('focus') });
if (!$main) {
    plan skip_all => "a main window needs $stderr" if $stderr =~ /is not implemented yet/;
    BAIL_OUT("no main window: $error$stderr");
}

# Windows on the platform, each with a widget object that the commands
# find its application by and give back as their results.
my (%widget, %path_of);
sub widget {
    my ($w) = @_;
    return $widget{$w} //= do {
        my $object = ZelTest::widget($w);
        $path_of{refaddr($object)} = ZelTest::info($w)->{path};
        $object;
    };
}
sub window { my $w = ZelTest::create($main, $_[0]); ZelTest::op(make_exist => $w); widget($w); $w }
sub name_of { my ($object) = @_; defined $object ? $path_of{refaddr($object)} : undef }
sub focus_now { name_of(Zel::focus(widget($main), '-displayof')) }

my $top = widget($main);
my $e = window('.e');
my $f = window('.f');
my $fg = window('.f.g');
ZelTest::op(watch => $_, $FocusChangeMask) for $main, $e, $f, $fg;

# The platform tells the top-level it gained or lost the input focus.
sub platform_focus {
    my ($type, $serial) = @_;
    ZelTest::dispatch($main, $type{$type}, serial => $serial,
                      focus_detail => $detail{Nonlinear});
    ZelTest::do_events();
}

subtest 'focus follows the platform and the focus command' => sub {
    @events = ();
    platform_focus(FocusIn => 1);
    is(focus_now(), '.', 'the top-level has the focus first');

    Zel::focus(widget($e), '-force');
    ZelTest::do_events();
    is(focus_now(), '.e', 'focus -force moves it');
    is(name_of(Zel::focus($top, '-lastfor')), '.e', 'remembered for the top-level');

    platform_focus(FocusOut => 2);
    is(focus_now(), undef, 'lost with the platform focus');
    my $serial = ZelTest::info($main)->{request};
    Zel::focus(widget($f));
    ZelTest::do_events();
    is(focus_now(), undef, 'a plain focus command waits for the platform focus');

    @events = ();
    platform_focus(FocusIn => $serial - 1);
    is(focus_now(), '.f', 'a FocusIn older than the command gives the focus to its window');
    is_deeply([map { [$_->{path}, $_->{type}, $_->{send_event}] } grep { $_->{type} == $type{FocusIn} } @events],
              [['.', $type{FocusIn}, 0], ['.f', $type{FocusIn}, 0]],
              'FocusIn down to it, markers consumed');
};

subtest 'keys go to the focus window of the application' => sub {
    my $KeyPressMask = 0x1;
    # Watching again with the same handler only changes its mask.
    ZelTest::op(watch => $_, $FocusChangeMask | $KeyPressMask) for $main, $f;
    @events = ();
    ZelTest::dispatch($main, 2, x => 5, y => 6);
    @events = grep { $_->{type} == 2 } @events;
    is_deeply([map { $_->{path} } @events], ['.f'], 'redirected to the focus window');
    is($events[0]{window}, ZelTest::info($f)->{id}, 'which is now the event window');

    my $other = ZelTest::new_app('keys');
    my $o = ZelTest::create($other, '.o');
    ZelTest::op(make_exist => $o);
    ZelTest::op(watch => $o, $KeyPressMask);
    @events = ();
    ZelTest::dispatch($o, 2);
    is(scalar @events, 0, 'dropped while another application has the focus');
    ZelTest::op(destroy => $other);
};

subtest 'destroying the focus window hands the focus to its top-level' => sub {
    Zel::focus(widget($fg), '-force');
    ZelTest::do_events();
    is(focus_now(), '.f.g', 'focus on .f.g');
    @events = ();
    ZelTest::op(destroy => $fg);
    delete $widget{$fg};  # its address may come back for a new window
    ZelTest::do_events();
    is(focus_now(), '.', 'the top-level has it');
    my @in = grep { $_->{type} == $type{FocusIn} } @events;
    is_deeply([map { [$_->{path}, $_->{detail}] } @in], [['.', $detail{Inferior}]],
              'FocusIn to the top-level from below');
    my @out = grep { $_->{type} == $type{FocusOut} } @events;
    is_deeply([map { [$_->{path}, $_->{detail}] } @out], [['.f', $detail{Virtual}]],
              'FocusOut through the window between');
};

subtest 'focus command errors' => sub {
    eval { Zel::focus($top, '-bogus') };
    like($@, qr/^bad option "-bogus": must be -displayof, -force, or -lastfor/, 'bad option');
    eval { Zel::focus($top, '-force', 'extra') };
    like($@, qr/^wrong # args: should be "focus -force window"/, 'wrong count');
};

subtest 'grab command' => sub {
    is(Zel::grab($top, 'status') . '', 'none', 'no grab at first');
    Zel::grab(widget($e));
    is(Zel::grab($top, 'status') . '', 'none', 'status names its window');
    is(Zel::grab(widget($e), 'st') . '', 'local', '"st" is status');
    is(name_of(Zel::grab($top, 'current')), '.e', 'current grab of the display');
    Zel::grab(widget($e), '-g');
    is(Zel::grab(widget($e), 'status') . '', 'global', '"-g" sets a global grab');
    eval { Zel::grab($top, 's') };
    like($@, qr/^unknown or ambiguous option "s": must be current, release, set, or status/,
         '"s" alone is ambiguous');
    eval { Zel::grab('grab', 'set', 'local', $top) };
    like($@, qr/^bad argument "local": must be "grab set \?-global\? window"/, 'set wants -global');
    Zel::grab(widget($e), 'release');
    is(Zel::grab(widget($e), 'status') . '', 'none', 'released');
    is(scalar(() = Zel::grab($top, 'current')), 0, 'no current grab');
};

subtest 'another application has grab' => sub {
    my $other = ZelTest::new_app('other');
    my $o = ZelTest::create($other, '.o');
    ZelTest::op(make_exist => $o);
    Zel::grab(widget($e));
    eval { Zel::grab(widget($o)) };
    like($@, qr/^grab failed: another application has grab/, 'refused');
    Zel::grab(widget($e), 'release');
    ZelTest::op(destroy => $other);
    delete $widget{$o};
};

subtest 'pointer events under a grab' => sub {
    Zel::grab(widget($e));
    ZelTest::do_events();
    ZelTest::op(watch => $_, $ButtonMask) for $e, $f;
    @events = ();
    ZelTest::dispatch($f, $type{ButtonPress}, button => 1, state => 0);
    ZelTest::do_events();
    is_deeply([map { [$_->{path}, $_->{type}] } @events], [['.e', $type{ButtonPress}]],
              'a press outside the grab tree goes to the grab window');

    @events = ();
    ZelTest::dispatch($e, $type{ButtonPress}, button => 1, state => 0);
    ZelTest::dispatch($f, $type{ButtonRelease}, button => 1, state => $Button1Mask);
    ZelTest::do_events();
    is_deeply([map { [$_->{path}, $_->{type}] } @events],
              [['.e', $type{ButtonPress}], ['.e', $type{ButtonRelease}]],
              'the release goes to the window where the button went down');
    Zel::grab(widget($e), 'release');
    ZelTest::do_events();
};

ZelTest::op(destroy => $main);
done_testing();
