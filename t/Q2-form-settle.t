# Layouts that settle: clients put in forms, attached to each other with
# springs, moved between masters, forgotten, taken by the packer and
# destroyed in a loop, with masters destroyed on the way, leave no idle
# work behind; and under valgrind (when it is installed) no memory error
# and no lost block allocated by the form manager, in a Perl program and
# in the manager's unit tests, whose handlers destroy clients and
# masters while they are placed.  Blocks that other parts of the process
# lose are not this test's to judge.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(run_perl perl_includes have_valgrind under_valgrind lost_blocks);

my $top = "$FindBin::Bin/..";
my $formFrames = qr/OrbForm\w+|Form\w*Proc|\w+Client\b|MakeMaster|Zel_MaintainGeometry/;

my $loop = <<'PERL';
use strict;
use warnings;
use Zel;
use ZelTest;

my $mw = Zel::MainWindow->new;
my $m = $mw->Frame;
$m->MoveResizeWindow(0, 0, 300, 100);
$m->MapWindow;
my $f = $m->Frame;
$f->form(-left => '%50', -right => '-0', -top => 0, -bottom => '-0');
my $steps = 0;
for my $round (1 .. 40) {
    my ($a, $b, $c) = map { $m->Frame(-width => 5 + $round % 7, -height => 3 + $round % 5) } 1 .. 3;
    my $d = $f->Frame(-width => 4, -height => 4);
    $a->form(-left => 0, -top => ['%' . $round % 50, $round % 3]);
    $b->form(-left => $a, -leftspring => 1, -rightspring => $round % 2);
    $c->form(-left => $b, -right => '-0', -ls => 1, -fill => 'x');
    $d->form(-left => ["&" . $c->PathName, 2]) if $round % 4 == 0;
    $d->form(-top => 5);
    $b->form(-in => $f) if $round % 3 == 0;
    $m->form('grid', 10 + $round % 5, 20);
    $steps += ZelTest::do_events() if $round % 2;
    $a->form('forget') if $round % 5 == 0;
    $c->pack if $round % 6 == 0;
    $a->destroy if $round % 2;
    $b->destroy if $round % 4 == 1;
    $d->destroy if $round % 3;
}
ZelTest::do_events();
printf "clients of .m: %d; idle work left: %d; steps after: %d\n",
    scalar(() = $m->form('slaves')), ZelTest::idle_pending(), ZelTest::do_events();
$f->destroy;
ZelTest::do_events();
printf "after the inner master went: %d clients\n", scalar(() = $m->form('slaves'));
$mw->destroy;
PERL

# Clients left in .m: the inner master .m.f; each round's a of the even
# rounds that do not forget it (16); b where it neither moved into .m.f
# (round % 3 == 0) nor was destroyed (round % 4 == 1): 20; c where d did
# not pull it into .m.f (round % 4 == 0) and the packer did not take it
# (round % 6 == 0): 27.  When .m.f goes, so does its place in .m, and
# the windows it held are let go.
my $expected = "clients of .m: 64; idle work left: 0; steps after: 0\n"
             . "after the inner master went: 63 clients\n";
my ($status, $out, $err) = run_perl($loop);
is($status, 0, 'the loop runs') or diag $err;
is($out, $expected, 'and leaves the clients put in forms last, and nothing to do');

SKIP: {
    skip 'valgrind is not installed', 4 unless have_valgrind();
    my @options = ('--leak-check=full', '--show-leak-kinds=definite',
                   '--errors-for-leak-kinds=none');
    local $ENV{PERL_DESTRUCT_LEVEL} = 2;
    my $report;
    ($status, $out, $err, $report) = under_valgrind(\@options, $^X, perl_includes(), '-e', $loop);
    is($status, 0, 'the loop passes under valgrind, without a memory error') or diag $err, $report;
    is(lost_blocks($report, $formFrames), '', 'valgrind finds no block of the form manager lost');

    my $unit = "$top/build/tests/form/form_test";
    skip "the form manager's unit tests are not built", 2 unless -x $unit;
    ($status, $out, $err, $report) = under_valgrind(\@options, $unit);
    is($status, 0, "the form manager's unit tests pass under valgrind, without one")
        or diag $out, $report;
    is(lost_blocks($report, $formFrames), '', 'and none lost by them');
}

done_testing;
