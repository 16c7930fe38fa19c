# winfo from Perl on the platform: its words, and the answers that come
# from the window tree, the display, the pointer, colours and the
# registry of application names.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(refaddr);
use Zel;
use ZelTest;

my $mw = Zel::MainWindow->new;
$mw->ResizeWindow(300, 200);
$mw->update;

my $aw = $mw->Frame;
$aw->MoveResizeWindow(20, 30, 100, 50);
$aw->MapWindow;
$mw->update;

# The outcome of a winfo call: its values, or the message it died with.
sub winfo {
    my @values = eval { $aw->winfo(@_) };
    return $@ ? do { (my $m = $@) =~ s/ at \S+ line \d+\.\n\z//; "error: $m" } : \@values;
}

subtest 'words' => sub {
    is(refaddr(winfo('p')->[0]), refaddr($mw), '"p" is parent');
    is(refaddr(winfo('pa')->[0]), refaddr($mw), '"pa" is parent');
    my ($id) = @{winfo('id')};
    is(refaddr(winfo('pat', '-displayof', $id)->[0]), refaddr($aw), '"pat" is pathname');
    like(winfo('s'), qr/^error: bad option "s": must be atom, atomname, cells, .*, x, or y$/,
         '"s" is a bad option');
    is_deeply(winfo('screen'), ['PM:0.0'], '"screen" is screen');
    like(winfo('scree'), qr/^error: bad option "scree"/, 'only as the whole word');
    is_deeply(winfo('e'), [1], '"e" is exists');
};

subtest 'geometry and the tree' => sub {
    is_deeply(winfo('geometry'), ['100x50+20+30'], 'geometry');
    is_deeply(winfo('ismapped'), [1], 'mapped');
    is_deeply(winfo('viewable'), [1], 'viewable: its top-level is mapped too');
    is_deeply([map { refaddr($_) } @{winfo('toplevel')}], [refaddr($mw)], 'the top-level');
    is_deeply([map { refaddr($_) } $mw->winfo('children')], [refaddr($aw)], 'children of .');
    my $rootX = winfo('rootx')->[0];
    my $rootY = winfo('rooty')->[0];
    is_deeply([$mw->winfo('rootx'), $mw->winfo('rooty')], [$rootX - 20, $rootY - 30],
              'the root position follows the position in the parent');
};

subtest 'ids' => sub {
    my ($id) = @{winfo('id')};
    like($id, qr/^0x[0-9a-f]+$/, 'the platform id in hexadecimal');
    is($id, sprintf('0x%x', ${$aw->WindowId}), 'of the window');
    is(refaddr(($aw->winfo('pathname', '-displayof', $id))[0]), refaddr($aw),
       'pathname finds the widget of the id');
    like(winfo('pathname', '-displayof', '0x1'),
         qr/^error: window id "0x1" doesn't exist in this application/, 'an unknown id');
};

subtest 'the display and the screen' => sub {
    my $info = ZelTest::port_display_info(ZelTest::port_open_display('PM:0'));
    is_deeply(winfo('screenwidth'), [$info->{width}], 'screen width');
    is_deeply(winfo('screenheight'), [$info->{height}], 'screen height');
    is_deeply(winfo('pixels', '10'), [10], 'pixels');
    is_deeply([map { winfo($_)->[0] } qw(vrootx vrooty vrootwidth vrootheight)],
              [0, 0, $info->{width}, $info->{height}], 'the virtual root is the screen');
    like(winfo('visual')->[0], qr/^(truecolor|pseudocolor|staticcolor|directcolor|grayscale|staticgray)$/,
         'a visual class');
    ok(@{winfo('visualsavailable')} >= 1, 'at least one visual');
    like(winfo('server')->[0], qr/\S/, 'a server description');
};

subtest 'the pointer' => sub {
    ZelTest::port_move_pointer(42, 17);
    is_deeply(winfo('pointerxy'), [42, 17], 'pointerxy');
    is_deeply([winfo('pointerx')->[0], winfo('pointery')->[0]], [42, 17], 'pointerx, pointery');
};

subtest 'colours' => sub {
    my $rgb = winfo('rgb', 'red');
    is(scalar @$rgb, 3, 'three channels');
    is_deeply([map { $_ > 0 ? 'on' : 'off' } @$rgb], [qw(on off off)], 'of red');
    like(winfo('rgb', 'no such colour'), qr/^error: unknown color name "no such colour"/,
         'an unknown name');
};

subtest 'application names' => sub {
    my @names = $aw->winfo('interps', '-displayof');
    ok((grep { $_ eq 'B1-winfo' } @names), 'interps lists this application') or diag "@names";
    is($aw->zel('appname', 'renamed'), 'renamed', 'zel appname gives a new name');
    my @renamed = $aw->winfo('interps', '-displayof');
    ok((grep { $_ eq 'renamed' } @renamed) && !(grep { $_ eq 'B1-winfo' } @renamed),
       'which takes the place of the old one') or diag "@renamed";
    is_deeply(winfo('name')->[0], 'frame', 'a child\'s name is its last component');
    is($mw->winfo('name'), 'renamed', 'the main window\'s name is the application\'s');
};

subtest 'containing' => sub {
    my ($rootX, $rootY) = (winfo('rootx')->[0], winfo('rooty')->[0]);
    is_deeply([map { refaddr($_) } $aw->winfo('containing', '-displayof', $rootX + 5, $rootY + 5)],
              [refaddr($aw)], 'the widget under a root point');
    my ($right, $bottom) = ($aw->winfo('screenwidth') - 1, $aw->winfo('screenheight') - 1);
    is_deeply([$aw->winfo('containing', '-displayof', $right, $bottom)], [],
              'none over the desktop');
};

done_testing();
