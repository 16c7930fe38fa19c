# The window manager with the toolkit's own toplevel widgets: the frame a
# main window and a toplevel appear in, their geometry, title and state
# through the widget method wm, and the user's close of a frame.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use ZelTest;

my @errors;
{ no warnings 'redefine'; *Zel::Error = sub { shift; push @errors, join '|', @_ } }
sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }
sub client { ZelTest::port_window(ZelTest::window_of($_[0])) }

my $mw = Zel::MainWindow->new;
$mw->wm('title', 'The main window');
sub exists_window { defined((ZelTest::lookup(ZelTest::window_of($mw), $_[0]))[0]) }
drain();

subtest 'a main window in its frame' => sub {
    is($mw->wm('title'), 'The main window', 'the title set before it appeared');
    is($mw->wm('state'), 'normal', 'shown');
    my $client = client($mw);
    ok($client->{showing}, 'its window shows');
    isnt($mw->wm('frame'), sprintf('0x%x', ${$mw->WindowId}), 'inside a frame');
    is_deeply([$mw->winfo('rootx'), $mw->winfo('rooty')], [@$client{qw(x_top y_top)}],
              'where the screen has it');
};

subtest 'a toplevel placed and sized by wm geometry' => sub {
    my $top = $mw->Toplevel;
    $top->wm('geometry', '220x120+15+25');
    drain();
    is($top->wm('geometry'), '220x120+15+25', 'answered back');
    my $client = client($top);
    is_deeply([@$client{qw(cx cy)}], [220, 120], 'the size asked for, not the 200 x 200 requested');
    cmp_ok($client->{y_top}, '>', 25, 'below its frame\'s top edge');
    is($top->winfo('rooty'), $client->{y_top}, 'winfo knows where it is');
    $top->wm('geometry', '');
    drain();
    is_deeply([@{client($top)}{qw(cx cy)}], [200, 200], 'an empty geometry follows the request again');
    $top->destroy;
};

subtest 'withdrawn before it appears' => sub {
    my $top = $mw->Toplevel;
    $top->wm('withdraw');
    drain();
    is($top->wm('state'), 'withdrawn', 'stays withdrawn');
    ok(!client($top)->{showing}, 'and out of sight');
    $top->wm('deiconify');
    drain();
    is($top->wm('state'), 'normal', 'until deiconified');
    ok(client($top)->{showing}, 'then it shows');
    $top->destroy;
};

subtest 'closing a toplevel' => sub {
    my $top = $mw->Toplevel;
    my $path = $top->PathName;
    drain();
    my $asked = 0;
    $top->wm('protocol', 'WM_DELETE_WINDOW', sub { $asked++ });
    ZelTest::port_close(ZelTest::window_of($top));
    drain();
    is($asked, 1, 'the callback is asked');
    ok(exists_window($path), 'and the toplevel stays');
    $top->wm('protocol', 'WM_DELETE_WINDOW', '');
    ZelTest::port_close(ZelTest::window_of($top));
    drain();
    ok(!exists_window($path), 'without a callback the close destroys it');
};

is_deeply(\@errors, [], 'no background errors');
$mw->destroy;
done_testing;
