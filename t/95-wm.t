# The "wm" command from Perl: Zel::wm called as a function of the class
# Zel and as a widget method, values that are Perl lists and code, protocol callbacks
# run by the user's close of a frame, and their errors reported through
# Zel::Error.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(refaddr);
use ZelTest;
use ZelTestSupport qw(capture_stderr);

my ($main, $error, $stderr) = capture_stderr(sub { ZelTest::new_app('wmperl') });
if (!$main) {
    plan skip_all => "a main window needs $stderr" if $stderr =~ /is not implemented yet/;
    BAIL_OUT("no main window: $error$stderr");
}

my @errors;
{ no warnings 'redefine'; *Zel::Error = sub { shift; push @errors, join '|', @_ } }

# The widgets of the test module answer wm as a method, as every widget's
# class does.
{ no strict 'refs'; push @{'ZelTest::Widget::ISA'}, 'Zel' }

my $mainWidget = ZelTest::widget($main);
sub toplevel {
    my ($path) = @_;
    my $w = ZelTest::create($main, $path, '');
    return ($w, ZelTest::widget($w));
}
sub mapped {
    my ($w) = @_;
    ZelTest::op('map', $w);
    ZelTest::do_events();
}
sub exists_window { defined((ZelTest::lookup($main, $_[0]))[0]) }

subtest 'function and method' => sub {
    my (undef, $t) = toplevel('.fm');
    Zel->wm('title', $t, 'By function');
    is(Zel->wm('title', $t), 'By function', 'the function form, the window behind the subcommand');
    $t->wm('title', 'By method');
    is($t->wm('title'), 'By method', 'the method form');
    is($t->wm('s'), 0, 'a prefix selects the subcommand');
    ok(!eval { $t->wm('aspect', 1, 2, 3, 0); 1 }, 'a failure');
    like($@, qr/^aspect number can't be <= 0/, 'raises its message');
    ok(!eval { $t->wm('bogus'); 1 }, 'an unknown subcommand');
    like($@, qr/^unknown or ambiguous option "bogus": must be aspect, client, /,
         'names the subcommands');
};

subtest 'geometry on the screen' => sub {
    my ($w, $t) = toplevel('.geo');
    $t->wm('geometry', '200x100+10+20');
    mapped($w);
    is($t->wm('geometry'), '200x100+10+20', 'answered back');
    my $client = ZelTest::port_window($w);
    is_deeply([@$client{qw(cx cy)}], [200, 100], 'the client has the size');
    ok($client->{showing}, 'and shows');
    cmp_ok($client->{y_top}, '>', 20, 'below the frame\'s top edge at 20');
    $t->wm('geometry', '-5-5');
    ZelTest::do_events();
    is($t->wm('geometry'), '200x100-5-5', 'counted from the far edges');
    ok(!eval { $t->wm('geometry', '200x'); 1 }, 'a size without height');
    like($@, qr/^bad geometry specifier "200x"/, 'is refused');
};

subtest 'the frame' => sub {
    my ($w, $t) = toplevel('.fr');
    my $before = $t->wm('frame');
    is($before, sprintf('0x%x', ZelTest::info($w)->{id}), 'before the map, the window itself');
    mapped($w);
    my $after = $t->wm('frame');
    like($after, qr/^0x[0-9a-f]+$/, 'after it, an id');
    isnt($after, $before, 'of the frame');
    isnt(ZelTest::port_window($w)->{parent}, 0, 'which the client is inside');
};

subtest 'values that are lists' => sub {
    my ($w, $t) = toplevel('.lists');
    $t->wm('command', ['prog', '-x', 'a b']);
    is_deeply($t->wm('command'), ['prog', '-x', 'a b'], 'the command as it was given');
    $t->wm('command', undef);
    is($t->wm('command'), undef, 'dropped by undef');

    my $a = ZelTest::create($main, '.lists.a');
    my $b = ZelTest::create($main, '.lists.b');
    $t->wm('colormapwindows', ['.lists.b', '.lists.a']);
    is_deeply([$t->wm('colormapwindows')], ['.lists.b', '.lists.a'],
              'the windows in order, without the top-level the port added');
    ok(!eval { $t->wm('colormapwindows', ['.lists.a', '.nope']); 1 }, 'an unknown path');
    like($@, qr/^bad window path name "\.nope"/, 'fails');
    is_deeply([$t->wm('colormapwindows')], ['.lists.b', '.lists.a'], 'and the list stays');
};

subtest 'icon windows are widgets' => sub {
    my ($w, $t) = toplevel('.owner');
    my ($i, $iw) = toplevel('.icon');
    $t->wm('iconwindow', '.icon');
    is(refaddr($t->wm('iconwindow')), refaddr($iw), 'the icon window\'s widget');
    is($iw->wm('state'), 'icon', 'which is an icon');
};

subtest 'protocols' => sub {
    my ($w, $t) = toplevel('.prot');
    mapped($w);
    my $closed = 0;
    $t->wm('protocol', 'WM_DELETE_WINDOW', sub { $closed++ });
    $t->wm('protocol', 'WM_TAKE_FOCUS', sub { });
    is_deeply([sort $t->wm('protocol')], ['WM_DELETE_WINDOW', 'WM_TAKE_FOCUS'],
              'the protocols with callbacks');
    isa_ok($t->wm('protocol', 'WM_DELETE_WINDOW'), 'Zel::Callback', 'the callback of one');
    is($t->wm('protocol', 'WM_SAVE_YOURSELF'), undef, 'none for another');

    ZelTest::port_close($w);
    ZelTest::do_events();
    is($closed, 1, 'the user\'s close runs the callback');
    ok(exists_window('.prot'), 'instead of destroying the window');

    @errors = ();
    $t->wm('protocol', 'WM_DELETE_WINDOW', sub { die "cannot close\n" });
    ZelTest::port_close($w);
    ZelTest::do_events();
    is(scalar @errors, 1, 'a failing callback is a background error');
    like($errors[0], qr/^cannot close\n/, 'with its message');
    like($errors[0], qr/\|\s*\(command for "WM_DELETE_WINDOW" window manager protocol\)/,
         'and the protocol it ran for');
    ok(exists_window('.prot'), 'the window stays');

    $t->wm('protocol', 'WM_DELETE_WINDOW', '');
    is_deeply([$t->wm('protocol')], ['WM_TAKE_FOCUS'], 'an empty callback removes one');
    ZelTest::port_close($w);
    ZelTest::do_events();
    ok(!exists_window('.prot'), 'without it the close destroys the window');

    my ($v) = toplevel('.selfdestroy');
    mapped($v);
    Zel->wm('protocol', ZelTest::widget($v), 'WM_DELETE_WINDOW', sub { ZelTest::op('destroy', $v) });
    ZelTest::port_close($v);
    ZelTest::do_events();
    ok(!exists_window('.selfdestroy'), 'a callback may destroy its window');
};

done_testing;
