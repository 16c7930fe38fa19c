# The form method on frames: the layouts it makes inside masters placed
# by hand at 300 x 100, so that only the form decides where the clients
# go, read back through the widget readers after update; cycles, and
# what happens to clients when other windows go or another manager takes
# them.
use strict;
use warnings;
use Test::More;
use Zel;

my $mw = Zel::MainWindow->new;

sub place { my ($w) = @_; [$w->X, $w->Y, $w->Width, $w->Height] }
sub xs { [map { $_->X } @_] }
sub error_of { my ($code) = @_; eval { $code->(); 1 } ? '' : $@ }

# A master at 300 x 100 and clients of the sizes given.
sub master {
    my (@sizes) = @_;
    my $m = $mw->Frame;
    $m->MoveResizeWindow(0, 0, 300, 100);
    $m->MapWindow;
    return ($m, map { $m->Frame(-width => $_->[0], -height => $_->[1]) } @sizes);
}

my ($m, $b) = master([30, 20]);
$b->form;
$mw->update;
is_deeply(place($b), [0, 0, 30, 20], 'a window alone goes to the top left at its requested size');
ok($b->IsMapped, 'and is shown');

my ($m2, $A, $B) = master([50, 20], [20, 20]);
$A->form(-left => 0);
$B->form(-left => $A, -right => '-0', -padleft => 5);
$mw->update;
is_deeply(place($B), [55, 0, 245, 20], "B attached to A's right side and to the end takes the rest");
is_deeply(place($m2), [0, 0, 300, 100], 'the master keeps the size it was given');

$A->form(-left => '%50');
$mw->update;
is($A->X, 150, '-left %50 puts the left side in the middle');
$A->form(-left => ['%50', 10]);
$mw->update;
is($A->X, 160, 'and ["%50", 10] ten pixels right of it');
$A->form(-left => '-0');
is($A->form('info', '-left'), '{%100 0} ', '-left "-0" is the last grid line');
$A->form(-left => 0);
is($A->form('info', '-left'), '{%0 0} ', 'and 0 the first');
$A->form(-left => -40);
is($A->form('info', '-left'), '{%100 -40} ', 'a negative distance counts from the last');
$mw->update;
is($A->X, 260, 'from the far edge');

# The chain of three 20-pixel windows with springs 1 on every side: the
# 240 pixels left over become four gaps, the inner two a pixel wider.
my ($m3, @chain) = master([20, 20], [20, 20], [20, 20]);
$chain[0]->form(-left => 0);
$chain[1]->form(-left => $chain[0]);
$chain[2]->form(-left => $chain[1], -right => '-0');
$_->form(-leftspring => 1, -rightspring => 1) for @chain;
$mw->update;
is_deeply(xs(@chain), [60, 141, 222], 'a spring chain spreads the free space into quarters');
is_deeply([map { $_->Width } @chain], [20, 20, 20], 'without fill each keeps its width');

# Width 0: hidden until it widens.
my ($m4, $narrow) = master([20, 20]);
$narrow->form(-left => '%50', -right => '%50');
$mw->update;
ok(!$narrow->IsMapped, 'a client whose width comes out 0 is unmapped');
$narrow->form(-right => '%60');
$mw->update;
ok($narrow->IsMapped, 'and mapped again when it widens');
is_deeply(place($narrow), [150, 0, 30, 20], 'between its grid lines');

# A master 0 wide leaves its clients where they are.
my ($m5, $still) = master([20, 20]);
$still->form(-left => 10);
$mw->update;
$m5->MoveResizeWindow(0, 0, 0, 100);
$still->form(-left => 50);
$mw->update;
is($still->X, 10, 'a master 0 wide moves nothing');

# Cycles.
my ($m6, $P, $Q) = master([20, 20], [20, 20]);
$P->form(-left => 10);
$Q->form(-left => 40);
$mw->update;
$P->form(-left => $Q);
$Q->form(-left => $P);
is($m6->form('check'), 1, 'A attached to B and B to A: check answers 1');
$mw->update;
is_deeply(xs($P, $Q), [10, 40], 'and nothing moves');
$Q->form(-left => 0);
$P->form(-left => '&' . $P->PathName);
is($m6->form('check'), 1, 'a side attached to itself is a cycle too');
$P->form(-left => $P);
is($m6->form('check'), 1, 'and so is one attached to its own other side');
$mw->update;
is($Q->X, 40, 'the arrangement stops there');

# Spring links outlive the attachments that made them; a loop of them
# still lays out.
my ($m7, $S, $T) = master([20, 20], [20, 20]);
$S->form(-left => 0);
$T->form(-left => $S, -leftspring => 1);
$S->form(-left => $T, -leftspring => 1);
$T->form(-left => 'none');
$mw->update;
is_deeply(xs($T, $S), [0, 20], 'a stale spring loop lays out and returns');

# A destroyed client leaves grid attachments at its last positions.
my ($m8, $first, $second) = master([50, 20], [20, 20]);
$first->form(-left => 0);
$second->form(-left => $first);
$mw->update;
is($second->X, 50, 'C follows A');
$first->destroy;
$mw->update;
is($second->X, 50, 'and stays when A is destroyed');
is($second->form('info', '-left'), '{%0 50} ', 'attached to the grid where A ended');

# Destroying the master forgets its clients, also one from elsewhere.
my ($m9, $inner) = master([20, 20]);
my $outside = $mw->Frame(-width => 20, -height => 20);
$inner->form;
$outside->form(-in => $m9, -left => 30);
$mw->update;
is_deeply(place($outside), [30, 0, 20, 20], 'a client of a master that is not its parent');
$m9->destroy;
$mw->update;
ok(!$outside->IsMapped, 'destroying the master hides its clients');
like(error_of(sub { $outside->form('info') }), qr/is not managed by the orbForm manager/,
     'and forgets them');

# Another manager takes a client away.
my ($m10, $moved, $left) = master([20, 20], [20, 20]);
$moved->form(-left => 10);
$left->form(-left => $moved);
$mw->update;
$moved->pack;
ok(!$moved->IsMapped, 'packing a client unmaps it at once');
like(error_of(sub { $moved->form('info') }),
     qr/^Window "\Q${\$moved->PathName}\E" is not managed by the orbForm manager at /,
     'info says it is not managed');
$mw->update;
ok($moved->IsMapped, 'then the packer places it');
is($left->form('info', '-left'), '{%0 30} ', 'its neighbour keeps its place');

# Forget.
my ($m11, $gone, $kept) = master([20, 20], [30, 20]);
$gone->form;
$kept->form(-left => 5);
$mw->update;
is_deeply([$m11->form('slaves')], [$gone->PathName, $kept->PathName],
          'slaves lists the paths in attachment order');
$gone->form('forget');
ok(!$gone->IsMapped, 'forget unmaps the window');
is_deeply([$m11->form('slaves')], [$kept->PathName], 'and the master no longer has it');

done_testing;
