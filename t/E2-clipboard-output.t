# The clipboard's traces of the system calls it makes: never on the
# program's standard output; on the standard error only when
# ZEL_DEBUG_CLIPBOARD is set.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(run_perl);

my $program = <<'PERL';
use Zel;
my $mw = Zel::MainWindow->new;
$mw->clipboard('clear');
$mw->clipboard('append', 'some text');
print "read: ", $mw->SelectionGet(-selection => 'CLIPBOARD'), "\n";
PERL

{
    local $ENV{ZEL_DEBUG_CLIPBOARD};
    delete $ENV{ZEL_DEBUG_CLIPBOARD};
    my ($status, $out, $err) = run_perl($program);
    is($status, 0, 'the program runs');
    is($out, "read: some text\n", 'the standard output is the program\'s alone');
    is($err, '', 'and nothing is traced');
}
{
    local $ENV{ZEL_DEBUG_CLIPBOARD} = 1;
    my ($status, $out, $err) = run_perl($program);
    is($out, "read: some text\n", 'with ZEL_DEBUG_CLIPBOARD the output stays clean');
    like($err, qr/\AWinOpenClipbrd OK\nWinEmptyClipbrd OK\nWinSetClipbrdData OK\nWinCloseClipbrd OK\n/,
        'and the claim\'s calls are traced on the standard error');
}

done_testing;
