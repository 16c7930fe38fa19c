# Input through the platform as the port turns it into events: paints,
# buttons, keys and their state, closing, and the pointer crossing between
# toolkit windows and out of them.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Time::HiRes qw(time sleep);
use ZelTest;
use ZelTestSupport qw(capture_stderr);

my %type = (KeyPress => 2, KeyRelease => 3, ButtonPress => 4, ButtonRelease => 5,
            MotionNotify => 6, EnterNotify => 7, LeaveNotify => 8, Expose => 12,
            ClientMessage => 33);
my %name = reverse %type;
my ($KC_CHAR, $KC_VIRTUALKEY, $KC_KEYUP) = (0x1, 0x2, 0x40);
my ($VK_SHIFT, $VK_F2) = (0x09, 0x21);
my ($ShiftMask, $Button1Mask) = (0x1, 0x100);

my ($main, $error, $stderr) = capture_stderr(sub { ZelTest::new_app('input') });
if (!$main) {
    plan skip_all => "a main window needs $stderr" if $stderr =~ /is not implemented yet/;
    BAIL_OUT("no main window: $error$stderr");
}

no warnings 'once';
our @events;
*events = \@ZelTest::port_events;

sub window {
    my ($path, $x, $y, $width, $height) = @_;
    my $w = ZelTest::create($main, $path);
    ZelTest::op('move', $w, $x, $y);
    ZelTest::op('resize', $w, $width, $height);
    ZelTest::op('map', $w);
    return $w;
}
sub served { @events = (); ZelTest::do_events(); @events }
sub of_type { my $t = shift; grep { $_->{type} == $type{$t} } @_ }
sub trail { map { "$name{$_->{type}} $_->{path}" } grep { $name{$_->{type}} } @_ }

# A top-level at the screen's top-left corner, 300 x 200, with two
# children side by side.
ZelTest::op('resize', $main, 300, 200);
my $wa = window('.a', 0, 0, 100, 100);
my $wb = window('.b', 100, 0, 100, 100);
ZelTest::port_xmap($main);
ZelTest::port_focus($main);
ZelTest::port_record(1);
served();

subtest 'a paint gives the exposed rectangle' => sub {
    ZelTest::port_invalidate($wa, 10, 20, 30, 50);
    my @exposes = of_type('Expose', served());
    is(scalar @exposes, 1, 'one Expose');
    my $e = $exposes[0];
    is($e->{path}, '.a', 'for the window painted');
    is_deeply([@$e{qw(x y width height count)}], [10, 50, 20, 30, 0],
              'left 10, bottom 20, right 30, top 50 in a window 100 high');
};

subtest 'closing asks for the delete protocol' => sub {
    ZelTest::port_close($main);
    my @messages = of_type('ClientMessage', served());
    is(scalar @messages, 1, 'one ClientMessage');
    is($messages[0]{message_type}, ZelTest::intern_atom($main, 'WM_PROTOCOLS'), 'WM_PROTOCOLS');
    is($messages[0]{format}, 32, 'format 32');
    is($messages[0]{data0}, ZelTest::intern_atom($main, 'WM_DELETE_WINDOW'),
       'WM_DELETE_WINDOW');
};

subtest 'Shift alone' => sub {
    ZelTest::port_key(0, $VK_SHIFT, $KC_VIRTUALKEY, 1);
    ZelTest::port_key(0, $VK_SHIFT, $KC_VIRTUALKEY | $KC_KEYUP, 1);
    my @keys = served();
    is_deeply([map { $_->{type} } @keys], [$type{KeyPress}, $type{KeyRelease}],
              'a press and a release');
    ok(!($keys[0]{state} & $ShiftMask), 'the press does not have Shift yet');
    ok($keys[1]{state} & $ShiftMask, 'the release has it');
};

subtest 'F2 and "!" have keysyms of their own' => sub {
    ZelTest::port_key(0, $VK_F2, $KC_VIRTUALKEY, 1);
    ZelTest::port_key(ord('!'), 0, $KC_CHAR, 1);
    my @keys = of_type('KeyPress', served());
    is(scalar @keys, 2, 'two presses');
    my $display = ZelTest::port_open_display('PM:0');
    is(ZelTest::port_keysym($display, $keys[0]{keycode}), 0xFFBF, 'F2 gives F2');
    is(ZelTest::port_keysym($display, $keys[1]{keycode}), ord('!'), '"!" gives "!"');
    is($keys[1]{chars}, '!', 'and carries its character');
};

subtest 'a button\'s own bit shows on its release' => sub {
    ZelTest::port_move_pointer(20, 20);
    served();
    ZelTest::port_press(1);
    ZelTest::port_release(1);
    my @buttons = served();
    is_deeply([trail(@buttons)], ['ButtonPress .a', 'ButtonRelease .a'], 'press, release');
    is_deeply([@{$buttons[0]}{qw(x y)}], [20, 20], 'at the point injected, in .a');
    ok(!($buttons[0]{state} & $Button1Mask), 'the press lacks Button1');
    ok($buttons[1]{state} & $Button1Mask, 'the release has it');
};

subtest 'a double click is presses and releases' => sub {
    ZelTest::port_double_click(1);
    my @seen = served();
    my @types = map { $name{$_->{type}} // $_->{type} } @seen;
    is_deeply([grep { !/^Button(Press|Release)$/ } @types], [], 'nothing but buttons');
    is_deeply([@types[0 .. 3]], [qw(ButtonPress ButtonRelease ButtonPress ButtonRelease)],
              'the second click is a press and a release');
};

subtest 'from sibling to sibling' => sub {
    ZelTest::port_move_pointer(120, 20);
    is_deeply([trail(served())], ['LeaveNotify .a', 'EnterNotify .b'],
              'leave, then enter, and the crossing motion is dropped');
};

subtest 'leaving every toolkit window without a message' => sub {
    served();
    my $start = time;
    ZelTest::port_warp_pointer(900, 700);
    my @left;
    while (!@left && time - $start < 2) {
        sleep 0.005;
        @left = of_type('LeaveNotify', served());
    }
    ok(@left, 'a LeaveNotify comes');
    cmp_ok(time - $start, '<', 0.6, 'from the 250 ms poll');
    is($left[0]{path}, '.b', 'for the window left') if @left;
};

subtest 'press in one window, drag to another, release' => sub {
    ZelTest::port_move_pointer(20, 20);
    ZelTest::port_move_pointer(25, 20);
    ZelTest::port_press(1);
    served();
    ZelTest::port_move_pointer(120, 20);
    my @drag = served();
    is_deeply([grep { $_->{path} ne '.a' } @drag], [], 'while dragging, everything goes to .a');
    ZelTest::port_release(1);
    is_deeply([trail(served())], ['ButtonRelease .a', 'LeaveNotify .a', 'EnterNotify .b'],
              'the release goes to .a, then the pointer crosses to .b');
};

ZelTest::port_record(0);
done_testing;
