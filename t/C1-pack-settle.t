# Layouts that settle: packing, moving and unpacking slaves in a loop,
# with masters and slaves destroyed on the way, leaves no idle work
# behind, and under valgrind (when it is installed) no memory error and
# no lost block allocated by the packer, in a Perl program and in the
# packer's unit tests, whose handlers change masters in the middle of
# their layouts.  Blocks that other parts of the process lose are not
# this test's to judge.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp ();
use ZelTestSupport qw(perl_includes);

my $top = "$FindBin::Bin/..";
my $valgrind = system('valgrind --version >/dev/null 2>&1') == 0;

# The blocks of a valgrind report that are lost and were allocated, or
# last held, by the packer or the place it keeps for slaves of other
# masters.
sub packer_losses {
    my ($log) = @_;
    return join '', grep { /lost/ && /ZelGetPackRecord|ZelPack\w+|Pack\w*Proc|Zel_MaintainGeometry/ }
                    split /^==\d+== \n/m, $log;
}

my $loop = <<'PERL';
use strict;
use warnings;
use ZelTest;

my $main = ZelTest::new_app('settle');
ZelTest::widget($main);
sub window { my $win = ZelTest::create($main, $_[0]); ($win, ZelTest::widget($win)) }

my ($m, $mw) = window('.m');
my ($f, $fw) = window('.m.f');
ZelTest::op(resize => $m, 200, 100);
ZelTest::op(map => $_) for $main, $m;
Zel::pack($fw, -side => 'right', -expand => 1, -fill => 'both');
my @sides = qw(top bottom left right);
my $steps = 0;
for my $round (1 .. 60) {
    my ($a, $aw) = window(".m.a$round");
    my ($b, $bw) = window(".m.b$round");
    my ($c, $cw) = window(".m.f.c$round");
    ZelTest::geometry_request($_, 5 + $round % 7, 3 + $round % 5) for $a, $b, $c;
    Zel::pack($aw, $bw, -side => $sides[$round % 4], -padx => $round % 3, -expand => $round % 2);
    Zel::pack($cw, -fill => 'x');
    Zel::pack($bw, -in => $fw, -before => $cw) if $round % 3 == 0;
    Zel::pack($fw, 'append', $bw, [qw(left padx 2 fillx)]) if $round % 3 == 1;
    $steps += ZelTest::do_events() if $round % 4 == 0;
    Zel::pack($aw, 'forget');
    Zel::pack($bw, 'unpack') if $round % 5 == 0;
    ZelTest::op(destroy => $a) if $round % 2;
    ZelTest::op(destroy => $c) if $round % 6 == 0;
    Zel::pack($mw, 'propagate', $round % 2);
}
ZelTest::do_events();
printf "slaves of .m: %d; idle work left: %d; steps after: %d\n",
    scalar(() = Zel::pack($mw, 'slaves')), ZelTest::idle_pending(), ZelTest::do_events();
ZelTest::op(destroy => $f);
ZelTest::do_events();
printf "after .m.f went: %d slaves\n", scalar(() = Zel::pack($mw, 'slaves'));
ZelTest::op(destroy => $main);
PERL

# run(@command) -> ($wait status, standard output, standard error)
sub run {
    my @command = @_;
    my ($out, $err) = (File::Temp->new, File::Temp->new);
    my $pid = fork // die "fork: $!";
    if ($pid == 0) {
        open STDOUT, '>', $out->filename or die;
        open STDERR, '>', $err->filename or die;
        exec @command or die "exec: $!";
    }
    waitpid $pid, 0;
    my $status = $?;
    return ($status, map { local $/; open my $fh, '<', $_->filename or die; scalar <$fh> }
                     $out, $err);
}

# .m keeps .m.f and the .m.b of each round that stays where it was
# packed (round % 3 == 2) and is not unpacked (round % 5 != 0): 16 of
# them; those packed into .m.f are let go with it.
my $expected = "slaves of .m: 17; idle work left: 0; steps after: 0\n"
             . "after .m.f went: 16 slaves\n";
my ($status, $out, $err) = run($^X, perl_includes(), '-e', $loop);
is($status, 0, 'the loop runs') or diag $err;
is($out, $expected, 'and leaves the slaves packed last, and nothing to do');

SKIP: {
    skip 'valgrind is not installed', 4 unless $valgrind;
    my @valgrind = ('valgrind', '-q', '--error-exitcode=99', '--leak-check=full',
                    '--show-leak-kinds=definite', '--errors-for-leak-kinds=none');
    local $ENV{PERL_DESTRUCT_LEVEL} = 2;
    my $report = File::Temp->new;
    ($status, $out, $err) = run(@valgrind, '--log-file=' . $report->filename,
                                $^X, perl_includes(), '-e', $loop);
    is($status, 0, 'the loop passes under valgrind, without a memory error') or diag $err;
    my $log = do { local $/; open my $fh, '<', $report->filename or die; <$fh> };
    is(packer_losses($log), '', 'valgrind finds no block of the packer lost');

    my $unit = "$top/build/tests/pack/pack_test";
    skip "the packer's unit tests are not built", 2 unless -x $unit;
    $report = File::Temp->new;
    ($status, $out, $err) = run(@valgrind, '--log-file=' . $report->filename, $unit);
    is($status, 0, "the packer's unit tests pass under valgrind, without one") or diag $out;
    $log = do { local $/; open my $fh, '<', $report->filename or die; <$fh> };
    is(packer_losses($log), '', 'and none lost by them');
}

done_testing;
