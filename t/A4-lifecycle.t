# The life of frames and toplevels: what a widget object becomes when its
# window is destroyed, and destruction at awkward moments (before a new
# toplevel maps, while its map waits for the idle queue, with a redraw
# pending, from inside the frame's own configure) checked under valgrind
# when it is installed.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp ();
use Zel;
use ZelTestSupport qw(perl_includes);

my $mw = Zel::MainWindow->new;
sub destroy { $_[0]->destroy }
sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

subtest 'a destroyed frame' => sub {
    my $f = $mw->Frame(-width => 10);
    my $inner = $f->Frame;
    $f->{note} = 'mine';
    destroy($f);
    is($f->{note}, undef, 'what Perl code kept in it is gone');
    eval { $f->cget('-width') };
    like($@, qr/is not a Zel object/, 'its methods find no widget');
    eval { $inner->cget('-width') };
    like($@, qr/is not a Zel object/, 'nor do those of its children');
    is($mw->Widget('.frame'), undef, 'its path is free');
    is($mw->Frame->PathName, '.frame', 'for the next frame');
};

subtest 'a destroyed main window' => sub {
    my $count = Zel::MainWindow::Count('Zel');
    my $app = Zel::MainWindow->new;
    my $top = $app->Toplevel;
    destroy($app);
    is(Zel::MainWindow::Count('Zel'), $count, 'is no longer counted');
    eval { $top->cget('-width') };
    like($@, qr/is not a Zel object/, 'and took its toplevel with it');
    drain();
};

subtest 'destruction at awkward moments' => sub {
    my $script = <<'PERL';
use strict; use warnings;
use Zel;
my $mw = Zel::MainWindow->new;
sub destroy { $_[0]->destroy }
my $early = $mw->Toplevel;
destroy($early);
my $waiting = $mw->Toplevel;
Zel::DoWhenIdle($mw, sub { destroy($waiting) });
my $f = $mw->Frame(-width => 10, -height => 10);
$f->MapWindow;
$f->configure(-bg => 'red');
destroy($f);
eval { $mw->Frame(-bg => 'nosuchcolour') };
package Killer { our @ISA = ('Zel::Frame'); sub SlaveGeometryRequest { main::destroy($_[1]) } }
my $killer = bless $mw->Frame, 'Killer';
my $victim = $mw->Frame;
$victim->MapWindow;
$killer->ManageGeometry($victim);
$victim->configure(-width => 50);
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
print "done\n";
PERL
    my $file = File::Temp->new(SUFFIX => '.pl');
    print $file $script;
    close $file;
    my @perl = ($^X, perl_includes(), $file->filename);
    my $valgrind = system('valgrind --version >/dev/null 2>&1') == 0;
    my $log = File::Temp->new;
    my @command = $valgrind ? ('valgrind', '-q', '--error-exitcode=99',
                               '--errors-for-leak-kinds=none', '--log-file=' . $log->filename, @perl)
                            : @perl;
    my $out = qx{@command 2>&1};
    is($?, 0, 'the program ends well');
    is($out, "done\n", 'and runs to its end');
    SKIP: {
        skip 'valgrind is not installed', 1 unless $valgrind;
        my $report = do { local $/; open my $fh, '<', $log->filename or die; <$fh> };
        is($report, '', 'valgrind reports nothing');
    }
};

done_testing;
