# The place method on frames: the places it computes, read back through
# the widget readers after the idle layout, the border modes and anchors,
# the settings it reports, its messages as exceptions, the handovers to
# and from the packer, and slaves kept in a master that is not their
# parent.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use ZelTest;

my $mw = Zel::MainWindow->new;
$mw->pack('propagate', 0);
$mw->configure(-width => 400, -height => 300);

sub place { my ($w) = @_; [$w->X, $w->Y, $w->Width, $w->Height] }
sub error_of { my ($code) = @_; eval { $code->(); 1 } ? '' : $@ }
sub info { my ($w) = @_; my @info = $w->place('info'); return {@info} }

# A master of its own size, placed at the main window's corner, with a
# slave asking for width x height.
sub master {
    my ($width, $height, @options) = @_;
    my $m = $mw->Frame(-width => $width, -height => $height, @options);
    $m->place(-x => 0, -y => 0);
    return $m;
}
sub slave { my ($m, $width, $height) = @_; $m->Frame(-width => $width, -height => $height) }

# Each case: master width, slave width and height, the options, and the
# place that results.
my @layouts = (
    ['-relx 0.5 -anchor center in 101 pixels: R(50.5) = 51, minus half the width',
     101, 20, 10, [-relx => 0.5, -anchor => 'center'], [41, -5, 20, 10]],
    ['-relx 0.25 -relwidth 0.5 in 10 pixels: the right edge R(7.5) = 8 is made whole',
     10, 20, 10, [-relx => 0.25, -relwidth => 0.5], [3, 0, 5, 10]],
    ['-relx -0.25: R(-2.5) = -3, halves go away from zero',
     10, 20, 10, [-relx => -0.25], [-3, 0, 20, 10]],
    ['-width 0 gives a width of 1', 10, 20, 10, [-width => 0], [0, 0, 1, 10]],
    ['-x and -relx add', 100, 20, 10, [-x => 7, -relx => 0.5, -y => -4], [57, -4, 20, 10]],
    ['-height with -relheight adds too', 100, 20, 10, [-height => 5, -relheight => 0.5],
     [0, 0, 20, 5 + 25]],
);
for (@layouts) {
    my ($name, $width, $sw, $sh, $options, $expected) = @$_;
    my $m = master($width, 50);
    my $s = slave($m, $sw, $sh);
    $s->place(@$options);
    $mw->update;
    is_deeply(place($s), $expected, $name);
    $m->destroy;
}

{
    my $m = master(100, 50);
    my $s = slave($m, 20, 10);
    $s->place(-width => 50);
    $mw->update;
    is($s->Width, 50, '-width 50 gives 50');
    $s->place(-width => '');
    $mw->update;
    is($s->Width, 20, 'and -width "" returns the slave to its requested width');
    $s->configure(-width => 30);
    $mw->update;
    is($s->Width, 30, 'which it follows when it asks for another');
    $m->destroy;
}

# Border modes, with -relwidth 1 in a frame 50 wide with a 3-D border of
# 5, drawn inside the window; then with a window border of 3 as well.
{
    my $m = master(50, 50, -borderwidth => 5);
    my $s = slave($m, 20, 10);
    my @modes = (['inside', [5, 40]], ['ignore', [0, 50]], ['outside', [0, 50]]);
    for (@modes) {
        my ($mode, $expected) = @$_;
        $s->place(-relwidth => 1, -bordermode => $mode);
        $mw->update;
        is_deeply([$s->X, $s->Width], $expected, "border mode $mode gives x and width @$expected");
    }
    ZelTest::op(border => ZelTest::window_of($m), 3);
    $mw->update;
    is_deeply([$s->X, $s->Width], [-3, 56], 'outside takes off a window border of 3 on each side');
    $s->place(-bordermode => 'inside');
    $mw->update;
    is_deeply([$s->X, $s->Width], [5, 40], 'which inside does not');
    $m->destroy;
}

# The anchors move the slave back from its anchor point (the master's
# centre) by none, half or all of its size; halves truncate toward zero.
{
    my $m = master(100, 60);
    my $s = slave($m, 21, 11);
    my %anchors = (n => [40, 30], ne => [29, 30], e => [29, 25], se => [29, 19], s => [40, 19],
                   sw => [50, 19], w => [50, 25], nw => [50, 30], center => [40, 25]);
    for my $anchor (sort keys %anchors) {
        $s->place(-relx => 0.5, -rely => 0.5, -anchor => $anchor);
        $mw->update;
        is_deeply([$s->X, $s->Y], $anchors{$anchor}, "anchor $anchor");
    }
    $m->destroy;
}

# Info and slaves.
my $m = master(100, 60);
my ($a, $b) = map { slave($m, 10, 10) } 1 .. 2;
$a->place(-x => 3, -relx => 0.1);
$b->place(-width => 8, -relheight => 0.5, -bordermode => 'outside', -anchor => 's');
my @info = $a->place('info');
is_deeply([@info[grep { $_ % 2 == 0 } 0 .. $#info]],
          [qw(-x -relx -y -rely -width -relwidth -height -relheight -anchor)],
          'info gives the options in order, no -bordermode for inside, no -in for the parent');
my %info = @info;
is_deeply([@info{qw(-x -y -rely -width -relwidth -height -relheight -anchor)}],
          [3, 0, 0, '', '', '', '', 'nw'], 'sizes not given are empty');
ok(abs($info{-relx} - 0.100000001490116) < 1e-12 && $info{-relx} != 0.1,
   "-relx 0.1 reads back in single precision ($info{-relx})");
is_deeply([@{info($b)}{qw(-width -relheight -anchor -bordermode)}], [8, 0.5, 's', 'outside'],
          'given sizes and a border mode other than inside are reported');
my @slaves = $m->place('slaves');
is(scalar @slaves, 2, 'the master has two slaves');
ok($slaves[0] == $b && $slaves[1] == $a, 'the widgets themselves, newest first');
my $stranger = $mw->Frame;
is_deeply([$stranger->place('info')], [], 'info of a window the placer does not know is empty');
is_deeply([$stranger->place('slaves')], [], 'and so are its slaves');
$mw->update;
ok($b->IsMapped, 'a placed slave is shown');
is_deeply([$b->place('forget')], [], 'forget');
ok(!$b->IsMapped, 'unmaps the slave');
is_deeply([$b->place('info')], [], 'and forgets its settings');
is_deeply([$m->place('slaves')], [$a], 'which leaves its master');
$b->place('configure', -x => 1);
is_deeply([@{info($b)}{qw(-x -width -anchor)}], [1, '', 'nw'], 'configure starts it afresh');

# Messages.
my $top = $mw->Toplevel;
my $inside = $top->Frame;
my $c = slave($m, 10, 10);
my @errors = (
    [sub { $c->place }, qr/^wrong # args: should be "place option\|pathName args" at /],
    [sub { $c->place('configure', '-x') },
     qr/^wrong # args: should be "place configure pathName option value \?option value \.\.\.\?" at /],
    [sub { $c->place('forget', 1) }, qr/^wrong # args: should be "place forget pathName" at /],
    [sub { $c->place('info', 1) }, qr/^wrong # args: should be "place info pathName" at /],
    [sub { $c->place('slaves', 1) }, qr/^wrong # args: should be "place slaves pathName" at /],
    [sub { $c->place('frob') },
     qr/^unknown or ambiguous option "frob": must be configure, forget, info, or slaves at /],
    [sub { $c->place(-frob => 1) },
     qr/^unknown or ambiguous option "-frob": must be -anchor, -bordermode, -height, -in, -relheight, -relwidth, -relx, -rely, -width, -x, or -y at /],
    [sub { $c->place(-rel => 1) }, qr/^unknown or ambiguous option "-rel": /],
    [sub { $c->place(-bordermode => 'i') },
     qr/^bad border mode "i": must be ignore, inside, or outside at /],
    [sub { $c->place(-x => 1, '-y') }, qr/^extra option "-y" \(option with no value\?\) at /],
    [sub { $c->place(-in => $c) }, qr/^can't place \Q${\$c->PathName}\E relative to itself at /],
    [sub { $c->place(-in => $inside) },
     qr/^can't place \Q${\$c->PathName}\E relative to \Q${\$inside->PathName}\E at /],
    [sub { $top->place(-x => 1) },
     qr/^can't use placer on top-level window "\Q${\$top->PathName}\E"; use wm command instead at /],
    [sub { $top->place('configure', -x => 1) }, qr/^can't use placer on top-level window /],
    [sub { $c->place(-anchor => 'middle') }, qr/^bad anchor position "middle"/],
    [sub { $c->place(-width => 'wide') }, qr/^bad screen distance "wide"/],
);
for (@errors) {
    my ($call, $pattern) = @$_;
    like(error_of($call), $pattern, "$pattern");
}
for (qw(ig in o)) {
    is(error_of(sub { $c->place(-bordermode => $_) }), '', "border mode \"$_\" is taken");
}
$c->place('forget');
like(error_of(sub { $c->place(-x => 6, -anchor => 'se', -y => 'tall', -relx => 0.5) }),
     qr/^bad screen distance "tall"/, 'a bad option fails');
is_deeply([@{info($c)}{qw(-x -anchor -relx)}], [6, 'se', 0], 'options before it keep their values');
$mw->update;
is_deeply(place($c), [-4, -10, 10, 10], 'and the slave is laid out in its parent');
is_deeply([$top->place('info')], [], 'a refused top-level window gets no record');

# Nothing moves inside a command; any number of configures before the
# next idle moment cost one layout.
{
    my $s = slave($m, 10, 10);
    my $moves = 0;
    $s->bind('<Configure>', sub { $moves++ });
    $s->place(-x => 1);
    $mw->update;
    $moves = 0;
    $s->place(-x => $_, -y => $_) for 2 .. 9;
    is_deeply([$s->X, $s->Y], [1, 0], 'the slave has not moved after the configures');
    $mw->update;
    is_deeply([$s->X, $s->Y, $moves], [9, 9, 1], 'the layout moves it once, to the last place');
    $s->destroy;
}

# Handovers: the placer and the packer each hear when the other takes a
# window.
{
    $m->pack('propagate', 0);
    my $p = $m->Frame(-width => 10, -height => 10);
    $p->pack;
    $p->place(-x => 20);
    is_deeply([$m->pack('slaves')], [], 'placing a packed window takes it from the packer');
    $mw->update;
    is($p->X, 20, 'and places it');
    $p->pack;
    is_deeply([$p->place('info')], [], 'packing a placed window ends its placer record');
    ok(!grep({ $_ == $p } $m->place('slaves')), 'and it leaves the slaves of its master');
    $p->destroy;
}

# A master that is not the parent: a sibling placed in it keeps its
# place relative to it.
{
    my $holder = master(200, 100);
    my $target = $holder->Frame(-width => 50, -height => 40);
    $target->place(-x => 30, -y => 20);
    my $s = slave($holder, 10, 10);
    $s->place(-in => $target, -x => 5, -y => 5);
    $mw->update;
    is_deeply(place($s), [35, 25, 10, 10], 'a slave in a sibling sits at its position plus -x and -y');
    ok(info($s)->{-in} == $target, 'info names the master as its widget');
    $target->place(-x => 60);
    $mw->update;
    is_deeply([$s->X, $s->Y], [65, 25], 'it follows the master when the master moves');
    $target->UnmapWindow;
    ok(!$s->IsMapped, "the master's unmap hides it");
    $target->MapWindow;
    $mw->update;
    ok($s->IsMapped, 'and its map shows it again');
    $target->destroy;
    ok(!$s->IsMapped, "the master's destruction unmaps it");
    is_deeply([@{info($s)}{qw(-x -y)}], [5, 5], 'its record stays');
    ok(!exists info($s)->{-in}, 'without a master');
    $s->place(-relx => 0.5);
    $mw->update;
    is_deeply(place($s), [105, 5, 10, 10], 'its next configuration gives it its parent as master');
    $holder->destroy;
}

# The mended faults.
{
    $top->configure(-width => 300, -height => 120);
    $mw->update;
    is_deeply([$top->Width, $top->Height], [300, 120],
              'a toplevel refused by place still follows its requested size');

    my $holder = master(200, 100);
    my ($p, $q, $r) = map { $holder->Frame(-width => 10, -height => 10) } 1 .. 3;
    $p->place(-in => $q);
    like(error_of(sub { $q->place(-in => $p) }),
         qr/^can't place \Q${\$q->PathName}\E relative to \Q${\$p->PathName}\E at /,
         'B placed in A after A was placed in B is refused');
    $q->place(-in => $r);
    like(error_of(sub { $r->place(-in => $p) }),
         qr/^can't place \Q${\$r->PathName}\E relative to \Q${\$p->PathName}\E at /,
         'and so is a master two placer levels down');
    my $child = $p->Frame;
    like(error_of(sub { $p->place(-in => $child) }),
         qr/^can't place \Q${\$p->PathName}\E relative to \Q${\$child->PathName}\E at /,
         'and a master inside the slave');
    $mw->update;
    is_deeply([map { $_->X } $p, $q, $r], [0, 0, 0], 'and the layouts settle');

    my $far = slave($holder, 10, 10);
    $far->place(-relx => 1e30);
    my $nan = slave($holder, 10, 10);
    $nan->place(-relx => 'nan', -x => 0, -rely => 'inf', -relwidth => '-inf');
    $mw->update;
    cmp_ok($far->X, '>', 1_000_000, 'a slave at -relx 1e30 lands far right');
    is($nan->X, 0, 'one at -relx "nan" at x 0');
    is($nan->Width, 1, 'an infinite width held to the range gives at least 1');
    $holder->destroy;
}

done_testing;
