# Scripts received from another application: refused unless Perl checks
# taint, and then handed, tainted, to the main window's method Receive.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp ();
use ZelTest;
use ZelTestSupport qw(perl_includes);

my $received = 0;
sub Main::Receive { $received++; return 'ran' }

{
    my $interp = ZelTest::interp_new();
    $interp->{'.'} = bless {}, 'Main';
    my @warnings;
    local $SIG{__WARN__} = sub { push @warnings, @_ };
    is(ZelTest::lang_eval($interp, 'print "hello"'), 1, 'without taint checks a script is refused');
    is(ZelTest::get_result($interp), "send to non-secure perl/Zel application rejected\n",
        'with the message as the result');
    is_deeply(\@warnings, ["Receive from Zel's 'send' ignored (no taint checking)\n"],
        'and a warning');
    is($received, 0, 'no Perl code runs');
}

# Under perl -T.
my $child = <<'EOF';
use Zel; use ZelTest; use Scalar::Util ();
package Main {
    sub Receive {
        my ($w, $script) = @_;
        die "refused\n" if $script eq 'bad';
        print "receive ", ref $w, " '$script' tainted ", (Scalar::Util::tainted($script) ? 1 : 0),
            " widget ", ($Zel::widget == $w ? 'set' : 'unset'), "\n";
        return ('r1', 'r2');
    }
}
my $interp = ZelTest::interp_new();
$interp->{'.'} = bless {}, 'Main';
print "status ", ZelTest::lang_eval($interp, 'do this'), ": @{$interp->{_ZEL_RESULT_}}\n";
print "status ", ZelTest::lang_eval($interp, 'bad'), ": ", ZelTest::get_result($interp);
EOF

my $out = File::Temp->new;
my $pid = fork // die "fork: $!";
if ($pid == 0) {
    open STDOUT, '>', $out->filename or die;
    exec $^X, '-T', perl_includes(), '-e', $child or die "exec: $!";
}
waitpid $pid, 0;
is($?, 0, 'a tainted perl runs the child');
my @lines = do { open my $fh, '<', $out->filename or die; <$fh> };
is_deeply(\@lines, [
        "receive Main 'do this' tainted 1 widget set\n",
        "status 0: r1 r2\n",
        "status 1: refused\n",
    ], 'Receive gets the main window and the tainted script, and its values are the result');

done_testing;
