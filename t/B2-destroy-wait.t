# destroy, zelwait, update, bell, raise and lower from Perl, on the
# platform: what each does to windows and to the event loop.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(refaddr);
use Zel;
use ZelTest;

my $mw = Zel::MainWindow->new;
$mw->ResizeWindow(300, 200);
$mw->update;

sub frame {
    my $w = $mw->Frame(-width => 20, -height => 20);
    $w->MakeWindowExist;
    return $w;
}
sub message { (my $m = $@) =~ s/ at \S+ line \d+\.\n\z//; return $m }
sub stacking { return map { $_->PathName } $mw->winfo('children') }

subtest 'destroy stops at the first bad name' => sub {
    my ($a, $c) = (frame(), frame());
    my ($pathA, $pathC) = ($a->PathName, $c->PathName);
    ok(!eval { Zel::destroy($a, '.bad', $c); 1 }, 'destroy a .bad c fails');
    is(message(), 'bad window path name ".bad"', 'at the bad name');
    ok(!defined $mw->Widget($pathA), 'the first is destroyed');
    ok(defined $mw->Widget($pathC), 'the last is left');
    $c->destroy;
    ok(!defined $mw->Widget($pathC), 'the method destroys its widget');
};

subtest 'destroying the main window ends the command' => sub {
    my $other = Zel::MainWindow->new;
    my $x = $other->Frame;
    is(ZelTest::num_main_windows(), 2, 'two applications');
    ok(eval { Zel::destroy($other, $x); 1 }, 'destroy . .frame: the names after the main window')
        or diag $@;
    is(ZelTest::num_main_windows(), 1, 'go with it, and are not looked up');
};

subtest 'zelwait variable' => sub {
    my $flag = 0;
    $mw->after(20, sub { $flag = 7 });
    is_deeply([$mw->zelwait('variable', \$flag)], [], 'returns nothing');
    is($flag, 7, 'once the variable is written');
};

subtest 'zelwait window' => sub {
    my $w = frame();
    my $path = $w->PathName;
    $mw->after(20, sub { $w->destroy });
    is_deeply([$mw->zelwait('window', $w)], [], 'returns');
    ok(!defined $mw->Widget($path), 'once the window is destroyed');
};

subtest 'zelwait visibility' => sub {
    my $w = frame();
    $mw->after(20, sub { $w->MapWindow });
    ok(eval { $mw->zelwait('visibility', $w); 1 }, 'returns once the window shows') or diag $@;

    my $gone = frame();
    my $path = $gone->PathName;
    $mw->after(20, sub { $gone->destroy });
    ok(!eval { $mw->zelwait('visibility', $gone); 1 }, 'a window destroyed first');
    is(message(), "window \"$path\" was deleted before its visibility changed",
       'fails with its message');
};

subtest 'update' => sub {
    my @ran;
    $mw->after(0, sub { push @ran, 'timer' });
    Zel::DoWhenIdle($mw, sub { push @ran, 'idle' });
    $mw->update('idletasks');
    is_deeply(\@ran, ['idle'], 'update idletasks runs idle callbacks only');
    $mw->update;
    is_deeply(\@ran, ['idle', 'timer'], 'update runs the rest');
    Zel::DoWhenIdle($mw, sub { push @ran, 'again' });
    $mw->update('');
    is($ran[-1], 'again', 'an empty word is idletasks');
    ok(!eval { $mw->update('now'); 1 }, 'another word');
    is(message(), 'bad option "now": must be idletasks', 'is refused');
};

subtest 'bell' => sub {
    is_deeply([$mw->bell], [], 'rings the display of the widget');
    my $b = frame();
    ok(!eval { Zel::bell($mw, $b); 1 }, 'a window more');
    is(message(), 'wrong # args: should be "bell ?-displayof window?"', 'is a usage error');
};

subtest 'raise and lower' => sub {
    my ($p, $q) = (frame(), frame());
    $q->lower;
    is((stacking())[0], $q->PathName, 'lower puts it first in the stacking order');
    $q->raise;
    is((stacking())[-1], $q->PathName, 'raise puts it last');
    Zel::lower($q, $p);
    my @order = stacking();
    my %at = map { $order[$_] => $_ } 0 .. $#order;
    is($at{$q->PathName} + 1, $at{$p->PathName}, 'lower q p puts q right below p');
};

done_testing();
