# Hierarchical lists made and destroyed many times leave the process's
# memory flat; under valgrind (when it is installed) a few hundred of
# them, with entries, -data references, headers and window items, and
# the unit tests, read no freed memory and leak nothing of the list.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp ();
use Zel;
use Zel::HList;
use ZelTestSupport qw(perl_includes have_valgrind under_valgrind lost_blocks resident_kb);

# The life the loops give each list: entries in a tree with data and a
# window item, headers, a selection, deletions, the end; under valgrind
# also a refused entry and a failed creation (every failing command grows
# the interpreter's memory a little, whatever the widget, so the loop
# that measures it leaves them out).
my $cycle = <<'PERL';
sub cycle {
    my ($mw, $n, $failures) = @_;
    for my $i (1 .. $n) {
        my $h = $mw->HList(-columns => 2, -header => $i % 2, -exportselection => 1);
        my $f = $h->Frame;
        $h->add('a', -text => "entry $i", -data => [$i]);
        $h->addchild('a', -itemtype => 'imagetext', -text => 'child') for 1 .. 3;
        $h->add('w', -itemtype => 'window', -window => $f);
        $h->header('create', $_, -text => "column $_") for 0, 1;
        $h->selection('set', 'a', 'w');
        $h->anchor('set', 'a.1');
        if ($failures) {
            eval { $h->add('bad', -bogus => 1) };
            eval { $mw->HList(-columns => 'x') };
        }
        $h->pack;
        1 while Zel::DoOneEvent(Zel::DONT_WAIT());
        $h->delete('offsprings', 'a') if $i % 3 == 0;
        $h->destroy;
    }
    1 while Zel::DoOneEvent(Zel::DONT_WAIT());
}
PERL
eval $cycle;
die $@ if $@;

subtest 'two thousand lists' => sub {
    plan skip_all => 'no /proc/self/statm' unless defined resident_kb();
    my $mw = Zel::MainWindow->new(-width => 100, -height => 100);
    cycle($mw, 500);
    my $before = resident_kb();
    cycle($mw, 2000);
    my $grown = resident_kb() - $before;
    cmp_ok($grown, '<', 512, "memory stays flat (grew by $grown KB)");
    $mw->destroy;
};

subtest 'under valgrind' => sub {
    plan skip_all => 'valgrind is not installed' unless have_valgrind();
    my $script = File::Temp->new(SUFFIX => '.pl');
    print $script "use strict; use warnings; use Zel; use Zel::HList;\n", $cycle, <<'PERL';
my $mw = Zel::MainWindow->new(-width => 100, -height => 100);
cycle($mw, 100, 1);
$mw->destroy;
PERL
    close $script;
    my ($status, $out, $err, $report) =
        under_valgrind(['--leak-check=full', '--show-leak-kinds=definite',
                        '--errors-for-leak-kinds=none'],
                       $^X, perl_includes(), $script->filename);
    is($status, 0, 'runs cleanly') or diag $err;
    is(lost_blocks($report, qr/HList/), '', 'nothing of the list is lost');
    unlike($report, qr/Invalid (read|write)/, 'no freed memory is touched');

    my $program = "$FindBin::Bin/../build/tests/hlist/hlist_test";
    SKIP: {
        skip "the unit tests are not built: $program", 2 unless -x $program;
        my ($status, $output, $errors, $report) =
            under_valgrind(['--errors-for-leak-kinds=none'], $program);
        is($status, 0, 'the unit tests pass under valgrind') or diag $output, $errors;
        is($report, '', 'valgrind reports nothing');
    }
};

done_testing;
