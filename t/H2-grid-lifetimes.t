# Gridded windows at the edges of the grid and of their lives: a layout
# in column and row 9999; a master forgotten and then destroyed with its
# layout queued; bindings on a slave's <Configure> and <Map> that
# destroy another slave or the master during the layout, or the master
# while "location" runs its queued layout; bindings on <Unmap> that
# destroy slaves while the grid manager hides them.  The program runs in
# a child perl, and again under valgrind when it is installed: no memory
# error (no slot read past its array), and no block of the grid manager
# lost; so do the grid manager's unit tests.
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

sub grid { Zel::grid(@_) }

# A master that keeps its size.
sub master {
    my $m = corner_master($mw);
    grid('propagate', $m, 0);
    return $m;
}

my @lines;
{
    my $m = master();
    my ($a, $b) = made_slaves($m, 2);
    grid($a, -column => 9999, -row => 9999, -columnspan => 1, -sticky => 'nsew');
    grid($b, -column => 9998, -row => 0, -rowspan => 2);
    grid('columnconfigure', $m, 9999, -weight => 1);
    grid('rowconfigure', $m, 9999, -weight => 1);
    $mw->update;
    push @lines, 'a cell in column and row 9999: ' . join(' ', grid('size', $m), grid('bbox', $m, 9999, 9999),
        grid('location', $m, 99, 99));
    $m->destroy;
}
{
    my $m = master();
    my ($f) = made_slaves($m, 1);
    grid($f);
    grid($_) for made_slaves($f, 2);
    grid('forget', $f);
    $f->destroy;
    $mw->update;
    push @lines, 'a forgotten master destroyed with its layout queued: ' . ZelTest::idle_pending();
    $m->destroy;
}
for my $event (qw(Configure Map)) {
    my $m = master();
    my @s = made_slaves($m, 3);
    $s[1]->bind("<$event>", sub { ruin(@s[0, 2]) });
    grid(@s);
    $mw->update;
    push @lines, "$event destroys the other slaves: " . alive(@s) . ' ' . scalar(() = grid('slaves', $m));
    $m->destroy;

    $m = master();
    @s = made_slaves($m, 3);
    $s[1]->bind("<$event>", sub { ruin($m) });
    grid(@s);
    $mw->update;
    push @lines, "$event destroys the master: " . alive($m, @s);

    my $holder = master();
    my ($target, @t) = made_slaves($holder, 4);
    $target->place(-x => 20, -y => 20);
    $t[1]->bind("<$event>", sub { ruin($target) });
    grid(@t, -in => $target);
    $mw->update;
    push @lines, "$event destroys a sibling master: " . alive($target) . ' '
        . join(',', map { $_->IsMapped } @t) . ' ' . scalar(() = grid('info', $t[0]));
    $holder->destroy;
}
{
    my $m = master();
    my @s = made_slaves($m, 3);
    grid(@s);
    $mw->update;
    $s[2]->configure(-width => 30);
    $s[1]->bind('<Configure>', sub { ruin($m) });
    push @lines, 'the master destroyed while location lays it out: '
        . join(' ', grid('location', $m, 50, 50)) . ' ' . alive($m);
}
{
    my $holder = master();
    my ($target, $other, @s) = made_slaves($holder, 6);
    $target->place(-x => 0);
    $other->place(-x => 50);
    grid(@s, -in => $target);
    $mw->update;
    $s[0]->bind('<Unmap>', sub { ruin($s[0]) });
    grid($s[0], -in => $other);
    $s[1]->bind('<Unmap>', sub { ruin($s[1]) });
    grid('forget', $s[1]);
    $s[2]->bind('<Unmap>', sub { ruin(@s[2, 3]) });
    $target->UnmapWindow;
    $mw->update;
    push @lines, 'unmaps whose handlers destroy slaves: ' . alive(@s) . ' '
        . scalar(() = grid('slaves', $target)) . ' ' . scalar(() = grid('slaves', $other));
    $holder->destroy;
}

$mw->update;
push @lines, 'idle work left: ' . ZelTest::idle_pending();
print "$_\n" for @lines;
$mw->destroy;
PERL

my $expected = <<'OUT';
a cell in column and row 9999: 10000 10000 10 10 90 90 9999 9999
a forgotten master destroyed with its layout queued: 0
Configure destroys the other slaves: 1 1
Configure destroys the master: 0
Configure destroys a sibling master: 0 0,0,0 0
Map destroys the other slaves: 1 1
Map destroys the master: 0
Map destroys a sibling master: 0 0,0,0 0
the master destroyed while location lays it out: -1 -1 0
unmaps whose handlers destroy slaves: 0 0 0
idle work left: 0
OUT

my ($status, $out, $err) = run_perl($program);
is($status, 0, 'the program runs') or diag $err;
is($out, $expected, 'and the grid manager follows every window that went');

check_under_valgrind($program, "$FindBin::Bin/../build/tests/grid/grid_test",
                     qr/ZelGrid\w+|Grid\w*Proc|ZelGetGridRecord/, 'grid manager');

done_testing;
