# The functions of package Zel: their usage messages, one step of the
# event loop with its flags, the main loop, error information and
# background errors, callbacks of a class, methods entered from Perl,
# file handles, fonts and the functions that do nothing here.  (The port
# finds a font for every name, so "Cannot get font" is not reached.)
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(refaddr);
use Zel;
use ZelTest;
use ZelTestSupport qw(run_perl);

my $mw = Zel::MainWindow->new;
sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }
drain();

subtest 'usage messages' => sub {
    my @cases = (
        ['Xrm::import', [], 'class,...'],
        ['MainWindow::Synchronize', [], 'win,flag = True'],
        ['MainWindow::Synchronize', [1, 2, 3], 'win,flag = True'],
        ['MainWindow::Count', [], 'self'],
        ['Callback::new', [1], 'package,what'],
        ['NeedPreload', [1], ''],
        ['Preload', [], 'filename'],
        ['timeofday', [1], ''],
        ['GetFocus', [], 'win'],
        ['GetPointerCoords', [1, 2], 'win'],
        ['EnterMethods', [1], 'package,file,...'],
        ['GetFILE', [1], 'arg,w'],
        ['MainLoop', [1, 2], 'class = "Zel"'],
        ['Exit', [1, 2], 'status = 0'],
        ['AddErrorInfo', [1], 'interp,message'],
        ['BackgroundError', [], 'interp'],
        ['FontAscent', [1], 'win,name'],
        ['FontDescent', [1, 2, 3], 'win,name'],
        ['abort', [1], ''],
        ['DebugHook', [], 'arg'],
        ['ClearErrorInfo', [1, 2], 'win'],
    );
    no strict 'refs';
    for (@cases) {
        my ($name, $args, $usage) = @$_;
        eval { &{"Zel::$name"}(@$args) };
        like($@, qr/^\QUsage: Zel::$name($usage)\E at /, "Zel::$name with " . @$args . ' arguments');
    }
};

subtest 'one step of the event loop' => sub {
    my @ran;
    $mw->after(30, sub { push @ran, 'timer' });
    is(Zel->DoOneEvent(Zel::DONT_WAIT()), 0, 'a class method with DONT_WAIT returns at once');
    is($mw->DoOneEvent(2), 0, 'so does a widget method with 2');
    is(Zel::DoOneEvent('2'), 0, 'a numeric string is its number');
    is_deeply(\@ran, [], 'before the timer is due');
    for (my $steps = 0; !@ran && $steps < 50; $steps++) {
        is(Zel::DoOneEvent(), 1, 'no flags: each step waits until something is done') or last;
    }
    is_deeply(\@ran, ['timer'], 'until the timer has run');

    @ran = ();
    $mw->after(0, sub { push @ran, 'timer' });
    Zel::DoWhenIdle($mw, sub { push @ran, 'idle' });
    select(undef, undef, undef, 0.01);
    is(Zel::DoOneEvent(2, 32), 1, '2 and 32 together: idle work, without waiting');
    is_deeply(\@ran, ['idle'], 'and nothing but idle work');
    drain();
    is_deeply(\@ran, ['idle', 'timer'], 'the timer waited for a step that serves it');

    for my $word ('Zelx', 'foo') {
        eval { Zel::DoOneEvent($word) };
        is($@, "Usage [\$object->]DoOneEvent([flags]) got '$word'\n", "'$word' is refused");
    }
    is(Zel::ALL_EVENTS(), -3, 'ALL_EVENTS is every bit but DONT_WAIT');
};

subtest 'the main loop' => sub {
    my ($status, $out) = run_perl(q{use Zel; MainLoop; print "returned\n"});
    is($status, 0, 'without main windows');
    is($out, "returned\n", 'MainLoop returns at once');
    ($status, $out) = run_perl(q{use Zel;
        my $mw = Zel::MainWindow->new;
        $mw->after(20, sub { $mw->destroy });
        MainLoop;
        print Zel::MainWindow::Count('Zel'), "\n"});
    is($out, "0\n", 'and when an after callback destroys the last main window');
    ($status) = run_perl(q{use Zel; Zel::Exit(3)});
    is($status >> 8, 3, 'Zel::Exit ends the program with its status');
    ($status) = run_perl(q{use Zel; Zel::abort()});
    is($status & 127, 6, 'Zel::abort at once, with the abort signal');
};

subtest 'error information and background errors' => sub {
    my @reports;
    no warnings 'redefine';
    local *Zel::Error = sub { shift; push @reports, [@_] };
    Zel::AddErrorInfo($mw, 'while testing');
    Zel::BackgroundError($mw);
    drain();
    is(scalar @reports, 1, 'a background error is reported once idle');
    ok((grep { $_ eq 'while testing' } @{$reports[0]}), 'with the information added');

    @reports = ();
    Zel::AddErrorInfo($mw, 'stale');
    Zel::ClearErrorInfo($mw);
    Zel::BackgroundError($mw);
    drain();
    ok(!(grep { $_ eq 'stale' } @{$reports[0]}), 'cleared information is gone');

    eval { Zel::AddErrorInfo('plain', 'x') };
    like($@, qr/^plain is not a Zel object/, 'the interpreter must be a toolkit object');
};

subtest 'callbacks, methods, files, fonts' => sub {
    isa_ok(Zel::Callback->new(sub { 1 }), 'Zel::Callback');
    my $own = Zel::Callback::new('My::Callback', [sub { @_ }, 'x']);
    is(ref $own, 'My::Callback', 'a callback of a new class');
    ok(exists $My::{'Callback::'}, 'whose package exists now');
    is(Zel::Callback::DESTROY($own), undef, 'DESTROY does nothing');

    my $f = $mw->Frame(-width => 33);
    Zel::EnterMethods('My::Methods', 'methods.pl', 'cget', 'configure');
    @My::Methods::ISA = ('Zel::Frame');
    no strict 'refs';
    ok(defined &My::Methods::cget && defined &My::Methods::configure, 'two method entries');
    bless $f, 'My::Methods';
    is($f->cget('-width'), 33, 'which call the widget command');
    my $before = keys %Zel::Nothing::;
    Zel::EnterMethods('Zel::Nothing', 'x.pl');
    is(scalar(keys %Zel::Nothing::), $before, 'no names, no entries');

    is(Zel::GetFILE(\*STDIN, 0), 0, 'the input stream of STDIN');
    is(Zel::GetFILE(\*STDIN, 1), -1, 'which has no output stream');
    is(Zel::GetFILE(\*STDERR, 1), 2, 'the output stream of STDERR');

    my ($ascent, $descent) = (Zel::FontAscent($mw, '12.Helv'), Zel::FontDescent($mw, '12.Helv'));
    ok($ascent > $descent && $descent > 0, 'a font\'s ascent and descent');
};

subtest 'queries and functions without work here' => sub {
    my $w = ZelTest::window_of($mw);
    my $request = ZelTest::info($w)->{request};
    Zel::MainWindow::Synchronize($mw);
    Zel::MainWindow::Synchronize($mw, 0);
    is(ZelTest::info($w)->{request}, $request + 2, 'Synchronize only moves the request serial');
    my $count = Zel::MainWindow::Count('Zel');
    my $other = Zel::MainWindow->new;
    is(Zel::MainWindow::Count('Zel'), $count + 1, 'Count counts the main windows');
    is(refaddr(Zel::GetFocus($mw)), refaddr($mw), 'the main window got the focus when it mapped');
    is(Zel::GetFocus($other), undef, 'which no window of another application has');
    is(scalar(my @xy = Zel::GetPointerCoords($mw)), 2, 'the pointer\'s x and y');
    my $t = Zel::timeofday();
    ok(abs($t - time) < 2 && $t != int $t, 'the time of day in fractions of seconds');
    is(Zel::NeedPreload(), 0, 'nothing to preload');
    is_deeply([Zel::Preload('x')], [], 'Preload does nothing');
    is_deeply([Zel::Xrm::import('Zel')], [], 'nor does the resource import');
    is_deeply([Zel::DebugHook($mw)], [], 'the debugger hook returns nothing');
};

done_testing;
