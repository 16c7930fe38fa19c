# Grids made, filled, emptied and destroyed many times leave the
# process's memory flat; under valgrind (when it is installed) a few
# hundred of them, with text, image and window items, ranges deleted,
# moved and sorted, lose nothing of the grid, and the grid's unit tests
# touch no freed memory.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::OrbGrid;
use ZelTestSupport qw(have_valgrind under_valgrind perl_under_valgrind lost_blocks growth_kb);

# The life the loops give each grid: cells of the three kinds of items
# set, some replaced, some unset, lines deleted, moved and sorted, idle
# passes run, then the grid destroyed with what is left in it.
my $cycle = <<'PERL';
sub cycle {
    my ($mw, $n) = @_;
    for my $i (1 .. $n) {
        my $g = $mw->OrbGrid(-width => 0, -height => 0);
        $g->pack;
        my $frame = $g->Frame(-width => 10, -height => 10);
        $g->set(0, 0, -itemtype => 'window', -window => $frame);
        $g->set($_ % 4, $_, -text => "t$_") for 1 .. 8;
        $g->set(1, 1, -itemtype => 'imagetext', -text => 'again');
        $g->size('column', 2, -size => '3char');
        $g->unset(3, 3);
        $g->sort('rows', 1, 8);
        1 while Zel::DoOneEvent(Zel::DONT_WAIT());
        $g->delete('row', 2, 3);
        $g->move('column', 0, 1, $i % 2 ? 2 : -1);
        $g->anchor('set', 1, 1);
        $g->destroy;
    }
    1 while Zel::DoOneEvent(Zel::DONT_WAIT());
}
PERL
eval $cycle;
die $@ if $@;

subtest 'ten thousand grids' => sub {
    my $mw = Zel::MainWindow->new(-width => 100, -height => 100);
    my $grown = growth_kb(sub { cycle($mw, @_) }, 2000, 10_000);
    plan skip_all => 'no /proc/self/statm' unless defined $grown;
    cmp_ok($grown, '<', 512, "memory stays flat (grew by $grown KB)");
    $mw->destroy;
};

subtest 'under valgrind' => sub {
    plan skip_all => 'valgrind is not installed' unless have_valgrind();
    my ($status, $out, undef, $report) =
        perl_under_valgrind("use strict; use warnings; use Zel; use Zel::OrbGrid;\n" . $cycle . <<'PERL');
my $mw = Zel::MainWindow->new(-width => 100, -height => 100);
cycle($mw, 200);

# The widget object goes first: the window follows with its cells.
my $g = $mw->OrbGrid;
$g->set(2, 2, -text => 'left behind');
undef $g;
$mw->Widget('.orbgrid')->destroy;
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
$mw->destroy;
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
print "done\n";
PERL
    is($status, 0, 'the program ends well, without memory errors');
    is($out, "done\n", 'and runs to its end');
    is(lost_blocks($report, qr/OrbGrid|ZelKit|Orb_DItem/), '', 'nothing of the grid is lost');
    unlike($report, qr/Invalid (read|write)/, 'no freed memory is touched');
};

subtest 'the unit tests under valgrind' => sub {
    my $program = "$FindBin::Bin/../build/tests/orbgrid/orbgrid_test";
    plan skip_all => "the unit tests are not built: $program" unless -x $program;
    plan skip_all => 'valgrind is not installed' unless have_valgrind();
    my ($status, $output, $errors, $report) =
        under_valgrind(['--errors-for-leak-kinds=none'], $program);
    is($status, 0, 'they pass under valgrind') or diag $output, $errors;
    is($report, '', 'valgrind reports nothing');
};

done_testing;
