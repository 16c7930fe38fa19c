# Canvases and their items made and destroyed many times, with redraws,
# bindings and scroll commands in between, leave the process's memory
# flat; under valgrind (when it is installed) a few hundred of them leak
# nothing of the canvas, and destruction at awkward moments (a redraw
# queued, a geometry manager that destroys the canvas inside its
# configure, a scroll command that destroys it) reads no freed memory.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp ();
use Zel;
use Zel::Canvas;
use ZelTestSupport qw(perl_includes have_valgrind under_valgrind lost_blocks resident_kb);

# The life the loops give each canvas: items of both types with tags,
# a binding, a scroll command, a redraw, changes, and the end.
my $cycle = <<'PERL';
sub cycle {
    my ($mw, $n) = @_;
    for my $i (1 .. $n) {
        my $c = $mw->Canvas(-width => 50, -height => 50, -scrollregion => [0, 0, 200, 200],
                            -xscrollcommand => sub { $i });
        $c->pack;
        my $r = $c->create('rectangle', 5, 5, 20, 20, -fill => 'red', -stipple => 'gray50',
                           -tags => [qw(a b c d e)]);
        $c->create('oval', 10, 10, 40, 30, -outline => 'blue', -tags => 'o');
        $c->bind('o', '<1>', sub { $i });
        $c->bind($r, '<Enter>', sub { $i });
        1 while Zel::DoOneEvent(Zel::DONT_WAIT());
        $c->addtag('f', 'overlapping', 0, 0, 30, 30);
        $c->itemconfigure('all', -fill => 'green');
        $c->xview('moveto', 0.5);
        $c->delete($r);
        1 while Zel::DoOneEvent(Zel::DONT_WAIT());
        $c->destroy;
    }
    1 while Zel::DoOneEvent(Zel::DONT_WAIT());
}
PERL
eval $cycle;
die $@ if $@;

subtest 'ten thousand canvases' => sub {
    plan skip_all => 'no /proc/self/statm' unless defined resident_kb();
    my $mw = Zel::MainWindow->new(-width => 100, -height => 100);
    cycle($mw, 2000);
    my $before = resident_kb();
    cycle($mw, 10_000);
    my $grown = resident_kb() - $before;
    cmp_ok($grown, '<', 512, "memory stays flat (grew by $grown KB)");
    $mw->destroy;
};

subtest 'under valgrind' => sub {
    plan skip_all => 'valgrind is not installed' unless have_valgrind();
    my $script = File::Temp->new(SUFFIX => '.pl');
    print $script "use strict; use warnings; use Zel; use Zel::Canvas;\n", $cycle, <<'PERL';
my $mw = Zel::MainWindow->new(-width => 100, -height => 100);
cycle($mw, 200);

# A redraw queued, then the canvas destroyed before idle time.
my $queued = $mw->Canvas;
$queued->create('oval', 0, 0, 10, 10);
$queued->destroy;
1 while Zel::DoOneEvent(Zel::DONT_WAIT());

# A geometry manager written in Perl that destroys the canvas when it asks
# for a new size, from inside the widget command's configure.
package Killer { our @ISA = ('Zel::Frame'); sub SlaveGeometryRequest { $_[1]->destroy } }
my $killer = bless $mw->Frame, 'Killer';
my $victim = $mw->Canvas;
$victim->create('rectangle', 0, 0, 10, 10);
$victim->MapWindow;
$killer->ManageGeometry($victim);
$victim->configure(-width => 31);
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
print eval { $victim->cget('-width'); 1 } ? "spared\n" : "killed\n";

# A scroll command that destroys its canvas, with the other one still to
# be called.
my ($doomed, $armed);
$doomed = $mw->Canvas(-yscrollcommand => sub { print "y heard\n" if $armed });
$doomed->pack;
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
$armed = 1;
$doomed->configure(-xscrollcommand => sub { $doomed->destroy; undef $doomed });
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
print defined $doomed ? "strange\n" : "destroyed\n";
$mw->destroy;
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
print "done\n";
PERL
    close $script;
    my ($status, $out, undef, $report) =
        under_valgrind(['--leak-check=full', '--show-leak-kinds=definite',
                         '--errors-for-leak-kinds=none'],
                       $^X, perl_includes(), $script->filename);
    is($status, 0, 'the program ends well, without memory errors');
    is($out, "killed\ny heard\ndestroyed\ndone\n",
       'the geometry manager and the scroll command got their victims');
    is(lost_blocks($report, qr/Canvas|ZelKit/), '', 'nothing of the canvas is lost');
    unlike($report, qr/Invalid (read|write)/, 'no freed memory is touched');
};

done_testing;
