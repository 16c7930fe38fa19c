# Scrollbars made and destroyed many times, with idle passes and callbacks
# in between, leave the process's memory flat; under valgrind (when it is
# installed) a few hundred of them leak nothing of the kit or the
# scrollbar, and destruction at awkward moments (a redraw queued, a
# DestroyNotify made up by "event generate", a geometry manager that
# destroys the bar inside its configure) reads no freed memory.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp ();
use Zel;
use Zel::Scrollbar;
use ZelTestSupport qw(perl_includes have_valgrind under_valgrind lost_blocks);

# The life the loops give each scrollbar: made with a callback, packed,
# drawn, its view changed, drawn again and destroyed.
my $cycle = <<'PERL';
sub cycle {
    my ($mw, $n) = @_;
    for my $i (1 .. $n) {
        my $bar = $mw->Scrollbar(-command => sub { $i }, -orient => $i % 2 ? 'vertical' : 'h');
        $bar->pack(-side => 'left', -fill => 'y');
        1 while Zel::DoOneEvent(Zel::DONT_WAIT());
        $bar->set($i % 7 / 10, 0.9);
        $bar->activate('slider');
        1 while Zel::DoOneEvent(Zel::DONT_WAIT());
        $bar->destroy;
    }
    1 while Zel::DoOneEvent(Zel::DONT_WAIT());
}
PERL
eval $cycle;
die $@ if $@;

sub resident_kb {
    open my $fh, '<', '/proc/self/statm' or return;
    my (undef, $pages) = split ' ', <$fh>;
    return $pages * 4;
}

subtest 'ten thousand scrollbars' => sub {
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
    print $script "use strict; use warnings; use Zel; use Zel::Scrollbar;\n", $cycle, <<'PERL';
my $mw = Zel::MainWindow->new(-width => 100, -height => 100);
cycle($mw, 200);

# A redraw queued, then the bar destroyed before idle time.
my $queued = $mw->Scrollbar;
$queued->pack;
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
$queued->set(0.2, 0.4);
$queued->destroy;
1 while Zel::DoOneEvent(Zel::DONT_WAIT());

# A made-up DestroyNotify, then events for the bar that lives on.  It is
# placed by hand: the packer would take the made-up event as the end.
my $living = $mw->Scrollbar;
$living->MoveResizeWindow(0, 0, 23, 100);
$living->MapWindow;
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
$living->event('generate', $living, '<Destroy>');
$living->event('generate', $living, '<Expose>');
$living->set(0.5, 0.6);
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
print $living->identify(10, 10) eq 'arrow1' ? "alive\n" : "strange\n";
$living->destroy;

# A geometry manager written in Perl that destroys the bar when it asks
# for a new size, from inside its configure.
package Killer { our @ISA = ('Zel::Frame'); sub SlaveGeometryRequest { $_[1]->destroy } }
my $killer = bless $mw->Frame, 'Killer';
my $victim = $mw->Scrollbar;
$victim->MapWindow;
$killer->ManageGeometry($victim);
$victim->configure(-width => 31);
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
print eval { $victim->cget('-width'); 1 } ? "spared\n" : "killed\n";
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
    is($out, "alive\nkilled\ndone\n",
       'the bar lived through the made-up DestroyNotify, and the geometry manager got its victim');
    is(lost_blocks($report, qr/ZelKit|Scrollbar/), '', 'nothing of the kit or the scrollbar is lost');
    unlike($report, qr/Invalid (read|write)/, 'no freed memory is touched');
};

done_testing;
