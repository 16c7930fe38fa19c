# Placed windows that go away at awkward moments: bindings on a slave's
# <Configure>, <Map> and <Unmap> that destroy the master, another slave
# or the slave itself while the placer moves, shows or hides it; slaves
# and masters destroyed between layouts, also masters that are not the
# slaves' parent; a layout queued for a master that is destroyed first.
# The program runs in a child perl, and again under valgrind when it is
# installed: no memory error, and no block of the placer lost; so do
# the placer's unit tests, whose handlers act in the middle of layouts.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(run_perl);
use ZelManagedWindows qw(check_under_valgrind);

my $program = <<'PERL';
use strict;
use warnings;
use Zel;
use ZelTest;
use ZelManagedWindows;

my $mw = Zel::MainWindow->new;
$mw->configure(-width => 300, -height => 200);
$mw->update;

my @lines;
for my $event (qw(Configure Map)) {
    # The master, the slaves' parent, goes while the layout moves them.
    my $m = corner_master($mw);
    my @s = made_slaves($m, 3);
    $s[1]->bind("<$event>", sub { ruin($m) });
    $s[$_]->place(-x => 10 * $_, -y => 5) for 0 .. 2;
    $mw->update;
    push @lines, "$event destroys the parent master: " . alive($m, @s);

    # Another slave goes, one the layout has yet to reach and one it
    # has done with.
    $m = corner_master($mw);
    @s = made_slaves($m, 3);
    $s[1]->bind("<$event>", sub { ruin(@s[0, 2]) });
    $s[$_]->place(-x => 10 * $_) for 0 .. 2;
    $mw->update;
    push @lines, "$event destroys the other slaves: " . alive(@s) . ' ' . $s[1]->X;
    $m->destroy;

    # A master that is not the slaves' parent goes.
    my $holder = corner_master($mw);
    my ($target, @t) = made_slaves($holder, 4);
    $target->place(-x => 20, -y => 20);
    $t[1]->bind("<$event>", sub { ruin($target) });
    $t[$_]->place(-in => $target, -x => $_) for 0 .. 2;
    $mw->update;
    push @lines, "$event destroys the sibling master: " . alive($target) . ' '
        . join(',', map { $_->IsMapped } @t) . ' ' . scalar(() = $t[0]->place('info'));
    $t[0]->place(-x => 1);
    $mw->update;
    push @lines, "and its slave goes back to its parent: " . $t[0]->X;
    $holder->destroy;
}

# Slaves and masters destroyed between layouts, and a master destroyed
# with its layout queued.
{
    my $m = corner_master($mw);
    my @s = made_slaves($m, 3);
    $_->place(-relx => 0.5) for @s;
    $mw->update;
    $s[1]->destroy;
    $mw->update;
    push @lines, 'a destroyed slave leaves its master: ' . scalar(() = $m->place('slaves'));

    my $holder = corner_master($mw);
    my ($target, @t) = made_slaves($holder, 4);
    $_->place(-in => $target, -relx => 0.5) for @t;
    $mw->update;
    $target->destroy;
    $mw->update;
    push @lines, 'a destroyed master lets go of slaves that are not its children: '
        . join(',', map { $_->IsMapped } @t);

    my $queued = corner_master($mw);
    $_->place(-x => 3) for made_slaves($queued, 2);
    $queued->destroy;
    $mw->update;
    push @lines, 'a layout queued for a destroyed master: ' . ZelTest::idle_pending();
    $m->destroy;
    $holder->destroy;
}

# Unmaps the placer makes: the slave's handlers destroy it when it
# leaves a master that is not its parent, when it is forgotten there, and
# another slave when their master is unmapped.
{
    my $holder = corner_master($mw);
    my ($target, $other, @s) = made_slaves($holder, 7);
    $target->place(-x => 0);
    $other->place(-x => 50);
    $_->place(-in => $target) for @s;
    $mw->update;
    $s[0]->bind('<Unmap>', sub { ruin($s[0]) });
    $s[0]->place(-in => $other, -x => 4);
    $s[1]->bind('<Unmap>', sub { ruin($s[1]) });
    $s[1]->place('forget');
    $s[2]->bind('<Unmap>', sub { ruin(@s[2 .. 4]) });
    $target->UnmapWindow;
    $mw->update;
    push @lines, 'unmaps whose handlers destroy slaves: ' . alive(@s)
        . ' ' . scalar(() = $target->place('slaves')) . ' ' . scalar(() = $other->place('slaves'));
    $holder->destroy;
}

$mw->update;
push @lines, 'idle work left: ' . ZelTest::idle_pending();
print "$_\n" for @lines;
$mw->destroy;
PERL

my $expected = <<'OUT';
Configure destroys the parent master: 0
Configure destroys the other slaves: 1 10
Configure destroys the sibling master: 0 0,0,0 18
and its slave goes back to its parent: 1
Map destroys the parent master: 0
Map destroys the other slaves: 1 10
Map destroys the sibling master: 0 0,0,0 18
and its slave goes back to its parent: 1
a destroyed slave leaves its master: 2
a destroyed master lets go of slaves that are not its children: 0,0,0
a layout queued for a destroyed master: 0
unmaps whose handlers destroy slaves: 0 0 0
idle work left: 0
OUT

my ($status, $out, $err) = run_perl($program);
is($status, 0, 'the program runs') or diag $err;
is($out, $expected, 'and the placer follows every window that went');

check_under_valgrind($program, "$FindBin::Bin/../build/tests/place/place_test",
                     qr/ZelPlace\w+|Place\w*Proc/, 'placer');

done_testing;
