# Input made on the platform stand-in as a user makes it, all the way to
# a Perl callback bound to a widget: the port's translation, the core's
# pointer and focus filters, the bind tags.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(refaddr);
use ZelTest;
use ZelTestSupport qw(capture_stderr);

push @ZelTest::Widget::ISA, 'Zel';
sub ev { my ($letter) = @_; return bless \$letter, 'Zel::Ev' }

my $KC_CHAR = 0x1;

my ($main, $error, $stderr) = capture_stderr(sub { ZelTest::new_app('input') });
BAIL_OUT("no main window: $error$stderr") if !$main;
ZelTest::op('resize', $main, 300, 200);
ZelTest::op('make_exist', $main);
ZelTest::port_xmap($main);

my $win = ZelTest::create($main, '.w');
ZelTest::set_class($win, 'Pad');
ZelTest::op('move', $win, 50, 40);
ZelTest::op('resize', $win, 100, 80);
ZelTest::op('map', $win);
my $w = ZelTest::widget($win);
ZelTest::do_events();

subtest 'a button press' => sub {
    my @got;
    $w->bind('<Button-1>', [sub { push @got, [@_] }, ev('T'), ev('b'), ev('x'), ev('y')]);
    Zel::bind($w, 'Pad', '<Button-1>', sub { push @got, ['class'] });
    ZelTest::port_move_pointer(60, 55);
    ZelTest::do_events();
    ZelTest::port_press(1);
    ZelTest::port_release(1);
    ZelTest::do_events();
    is(scalar @got, 2, 'the widget\'s binding and its class\'s ran') or diag explain \@got;
    is(refaddr($got[0][0]), refaddr($w), 'with the widget');
    is_deeply([@{$got[0]}[1 .. 4]], ['ButtonPress', 1, 10, 15],
              'a ButtonPress of button 1 at the point in the widget');
    is_deeply($got[1], ['class'], 'the class after the widget');
};

subtest 'a key press' => sub {
    my @got;
    $w->bind('<Key-a>', [sub { push @got, [@_] }, ev('T'), ev('K'), ev('A')]);
    ZelTest::port_focus($main);
    ZelTest::do_events();
    Zel::focus($w);
    ZelTest::do_events();
    ZelTest::port_key(ord('a'), 0, $KC_CHAR, 1);
    ZelTest::do_events();
    is(scalar @got, 1, 'the binding of the widget with the focus ran') or diag explain \@got;
    is_deeply([@{$got[0] // []}[1 .. 3]], ['KeyPress', 'a', 'a'],
              'a KeyPress with the keysym and the character');
};

done_testing();
