# Input made on the platform stand-in as a user makes it, all the way to
# a Perl callback bound to a widget: the port's translation, the core's
# pointer and focus filters, the bind tags.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(refaddr);
use Zel;
use ZelTest;

my $KC_CHAR = 0x1;

my $mw = Zel::MainWindow->new;
$mw->ResizeWindow(300, 200);
$mw->update;

my $w = $mw->Frame(-class => 'Pad');
$w->MoveResizeWindow(50, 40, 100, 80);
$w->MapWindow;
$mw->update;


subtest 'a button press' => sub {
    my @got;
    $w->bind('<Button-1>', [sub { push @got, [@_] }, map { Zel::Ev->new($_) } qw(T b x y)]);
    $w->bind('Pad', '<Button-1>', sub { push @got, ['class'] });
    ZelTest::port_move_pointer($w->winfo('rootx') + 10, $w->winfo('rooty') + 15);
    $mw->update;
    ZelTest::port_press(1);
    ZelTest::port_release(1);
    $mw->update;
    is(scalar @got, 2, 'the widget\'s binding and its class\'s ran') or diag explain \@got;
    is(refaddr($got[0][0]), refaddr($w), 'with the widget');
    is_deeply([@{$got[0]}[1 .. 4]], ['ButtonPress', 1, 10, 15],
              'a ButtonPress of button 1 at the point in the widget');
    is_deeply($got[1], ['class'], 'the class after the widget');
};

subtest 'a key press' => sub {
    my @got;
    $w->bind('<Key-a>', [sub { push @got, [@_] }, map { Zel::Ev->new($_) } qw(T K A)]);
    ZelTest::port_focus(ZelTest::window_of($mw));
    $mw->update;
    $w->focus;
    $mw->update;
    ZelTest::port_key(ord('a'), 0, $KC_CHAR, 1);
    $mw->update;
    is(scalar @got, 1, 'the binding of the widget with the focus ran') or diag explain \@got;
    is_deeply([@{$got[0] // []}[1 .. 3]], ['KeyPress', 'a', 'a'],
              'a KeyPress with the keysym and the character');
};

done_testing();
