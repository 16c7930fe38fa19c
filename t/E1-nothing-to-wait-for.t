# A program whose loop waits on nothing (no timer, file handler or input
# source, no window to draw) is told so by an exception instead of being
# stopped: its output and END blocks survive, and inside an eval it goes
# on, still able to make and draw windows.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(run_perl);

my $NOTHING = qr/: nothing can ever happen: no timer, file handler or input source, and the display gets no input at -e line \d+\.$/m;

subtest 'a main loop on nothing ends the program with the message' => sub {
    my ($status, $out, $err) = run_perl(
        'use Zel; END { print "end\n" } my $mw = Zel::MainWindow->new; print "x"; MainLoop');
    is($status & 127, 0, 'no signal (no abort, no core)');
    isnt($status >> 8, 0, 'a non-zero exit status');
    is($out, "xend\n", 'the buffered output and the END block survive');
    like($err, qr/\AMainLoop$NOTHING\n\z/, 'the message, and nothing of the platform');
};

subtest 'inside eval the program goes on and draws' => sub {
    my ($status, $out, $err) = run_perl(<<'PERL');
use Zel;
use ZelTest;
my $mw = Zel::MainWindow->new;
for my $try (1, 2) {
    eval { MainLoop };
    print "caught $try: $@";
}
my $frame = $mw->Frame(-width => 30, -height => 30, -bg => 'red');
$frame->pack;
$mw->update;
my ($x, $y) = $frame->GetRootCoords;
printf "pixel %06x\n", ZelTest::screen_rgb($x + 10, $y + 10);
$mw->after(10, sub { $mw->destroy });
MainLoop;
print "done\n";
PERL
    is($status, 0, 'the program ends normally') or diag $err;
    like($out, qr/\Acaught 1: MainLoop$NOTHING\ncaught 2: MainLoop$NOTHING\npixel ff0000\ndone\n\z/,
        'each loop says so, and a frame made afterwards is drawn');
    is($err, '', 'nothing on the standard error');
};

# How each way of waiting answers when nothing can happen.
my @cases = (
    ['Zel::DoOneEvent()', qr/\ADoOneEvent$NOTHING/, 'DoOneEvent without flags raises'],
    ['Zel::DoOneEvent(Zel::ALL_EVENTS())', qr/\ADoOneEvent$NOTHING/, 'with ALL_EVENTS too'],
    ['Zel::DoOneEvent(Zel::WINDOW_EVENTS())', qr/\ADoOneEvent$NOTHING/, 'and window events alone'],
    ['print Zel::DoOneEvent(Zel::DONT_WAIT())', qr/\A0\z/, 'DONT_WAIT returns 0'],
    ['print Zel::DoOneEvent(Zel::IDLE_EVENTS())', qr/\A0\z/, 'idle work alone never waits: 0'],
    ['$mw->update; print "ok"', qr/\Aok\z/, 'update does not wait'],
    ['my $v = 0; $mw->zelwait("variable", \$v)',
     qr/\Acan't wait for variable "SCALAR\(0x[0-9a-f]+\)":  would wait forever at -e line/,
     'zelwait says it would wait forever'],
);
for my $case (@cases) {
    my ($code, $expected, $name) = @$case;
    my ($status, $out, $err) = run_perl(
        "use Zel; my \$mw = Zel::MainWindow->new; \$mw->update; eval { $code }; print \$@; "
        . 'eval { MainLoop }; print STDERR "still usable\n" if $@ =~ /^MainLoop/;');
    is($status, 0, "$name: no stop");
    like($out, $expected, $name);
    is($err, "still usable\n", "$name: the loop still answers");
}

done_testing;
