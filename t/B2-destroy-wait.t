# destroy, zelwait, update, bell and raise from Perl, on the platform:
# what each does to windows and to the event loop.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(capture_stderr);

push @ZelTest::Widget::ISA, 'Zel';

my ($main, $error, $stderr) = capture_stderr(sub { ZelTest::new_app('waits') });
BAIL_OUT("no main window: $error$stderr") if !$main;
my $mw = ZelTest::widget($main);
ZelTest::op('resize', $main, 300, 200);
ZelTest::op('make_exist', $main);
ZelTest::port_xmap($main);

sub widget {
    my ($path) = @_;
    my $win = ZelTest::create($main, $path);
    ZelTest::op('resize', $win, 20, 20);
    ZelTest::op('make_exist', $win);
    return ($win, ZelTest::widget($win));
}
sub exists_path { my ($win) = ZelTest::lookup($main, $_[0]); return defined $win }
sub message { (my $m = $@) =~ s/ at \S+ line \d+\.\n\z//; return $m }

subtest 'destroy stops at the first bad name' => sub {
    my (undef, $a) = widget('.a');
    my (undef, $c) = widget('.c');
    ok(!eval { Zel::destroy($a, '.bad', $c); 1 }, 'destroy .a .bad .c fails');
    is(message(), 'bad window path name ".bad"', 'at the bad name');
    ok(!exists_path('.a'), '.a is destroyed');
    ok(exists_path('.c'), '.c is left');
    $c->destroy;
    ok(!exists_path('.c'), 'the method destroys its widget');
};

subtest 'destroying the main window ends the command' => sub {
    my ($other) = ZelTest::new_app('other');
    my $ow = ZelTest::widget($other);
    ZelTest::create($other, '.x');
    is(ZelTest::num_main_windows(), 2, 'two applications');
    ok(eval { Zel::destroy($ow, '.x'); 1 }, 'destroy . .x: the names after the main window')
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
    my ($win, $w) = widget('.doomed');
    ZelTest::op('destroy_after', $win, 20);
    is_deeply([$mw->zelwait('window', $w)], [], 'returns');
    ok(!exists_path('.doomed'), 'once the window is destroyed');
};

subtest 'zelwait visibility' => sub {
    my ($win, $w) = widget('.shown');
    $mw->after(20, sub { ZelTest::op('map', $win) });
    ok(eval { $mw->zelwait('visibility', $w); 1 }, 'returns once the window shows') or diag $@;

    my ($gone, $gw) = widget('.hidden');
    ZelTest::op('destroy_after', $gone, 20);
    ok(!eval { $mw->zelwait('visibility', $gw); 1 }, 'a window destroyed first');
    is(message(), 'window ".hidden" was deleted before its visibility changed',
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
    my (undef, $b) = widget('.b');
    ok(!eval { Zel::bell($mw, $b); 1 }, 'a window more');
    is(message(), 'wrong # args: should be "bell ?-displayof window?"', 'is a usage error');
};

subtest 'raise and lower' => sub {
    my ($p) = widget('.p');
    my ($q, $qw) = widget('.q');
    my @before = ZelTest::children($main);
    $qw->lower;
    is((ZelTest::children($main))[0], '.q', 'lower puts it first in the stacking order');
    $qw->raise;
    is((ZelTest::children($main))[-1], '.q', 'raise puts it last');
    my $pw = ZelTest::widget($p);
    Zel::lower($qw, $pw);
    my @order = ZelTest::children($main);
    my %at = map { $order[$_] => $_ } 0 .. $#order;
    is($at{'.q'} + 1, $at{'.p'}, 'lower .q .p puts .q right below .p');
};

done_testing();
