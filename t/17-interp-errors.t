# Error information and background errors: queued where they happen,
# reported at idle time through Zel::Error.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(run_perl);

sub refcount { Internals::SvREFCNT(%{ $_[0] }) }

# One round of idle work, as the event loop runs it.
sub run_idle {
    open my $saved, '>&', \*STDERR or die;
    open STDERR, '>', '/dev/null' or die;
    my $ran = eval { ZelTest::do_one_event(2 | 32); 1 };
    open STDERR, '>&', $saved or die;
    return $ran;
}

my @calls;
my $error_action = sub { };
# The tests catch background errors in place of the default report.
{ no warnings "redefine"; sub Zel::Error { push @calls, [@_]; $error_action->(@_) } }

# Error information: leading white space goes, blank lines add nothing.
{
    my $interp = ZelTest::interp_new();
    ZelTest::add_error_info($interp, "   \t ");
    ok(!exists $interp->{_ErrorInfo_}, 'a text of blanks adds nothing');
    ZelTest::add_error_info($interp, "  first line");
    ZelTest::add_error_info($interp, "second");
    is_deeply($interp->{_ErrorInfo_}, ['first line', 'second'], 'lines are kept oldest first, unindented');
    ZelTest::reset_result($interp);
    ok(exists $interp->{_ErrorInfo_}, 'resetting the result leaves them');
    my $text = 'no record';
    ok(eval { ZelTest::add_error_info(\$text, 'line'); 1 }, 'a value that is no record is ignored');
}

# Two errors before the loop runs: both queued, one idle registration.
{
    my $interp = ZelTest::interp_new();
    my $held = refcount($interp);
    ZelTest::set_result($interp, 'first failure', 'volatile');
    ZelTest::add_error_info($interp, 'while doing one');
    ZelTest::background_error($interp);
    is(ZelTest::get_result($interp), '', 'queueing empties the result');
    ok(!exists $interp->{_ErrorInfo_}, 'and takes the error information');

    ZelTest::set_result($interp, 'second failure', 'volatile');
    ZelTest::add_error_info($interp, 'while doing two');
    ZelTest::add_error_info($interp, 'called from here');
    ZelTest::background_error($interp);

    my $pending = $interp->{_PendingErrors_};
    is(scalar @$pending, 2, 'two errors wait');
    isa_ok($pending->[0], 'Zel::Callback', 'a pending error');
    is_deeply([@{ $pending->[0] }], ['Zel::Error', 'Zel', 'first failure', 'while doing one'],
        'the first calls Zel::Error on "Zel" with its message and lines');
    is_deeply([@{ $pending->[1] }],
        ['Zel::Error', 'Zel', 'second failure', 'while doing two', 'called from here'],
        'the second with its own');
    is(refcount($interp), $held + 1, 'one idle registration holds the record');

    @calls = ();
    ok(run_idle(), 'the idle round runs');
    is_deeply(\@calls,
        [['Zel', 'first failure', 'while doing one'],
         ['Zel', 'second failure', 'while doing two', 'called from here']],
        'Zel::Error is called for each, in order');
    is_deeply($interp->{_PendingErrors_}, [], 'nothing is left pending');
    is(refcount($interp), $held, 'and the registration let go of the record');
}

# With a main window the errors go to its widget object.
{
    my $interp = ZelTest::interp_new();
    my $main = bless {}, 'Zel::MainWindow';
    $interp->{'.'} = $main;
    ZelTest::set_result($interp, 'failure', 'volatile');
    ZelTest::background_error($interp);
    is($interp->{_PendingErrors_}[0][1], $main, 'the main window is the object');
    is_deeply([@{ $interp->{_PendingErrors_}[0] }[0, 2]], ['Zel::Error', 'failure'],
        'with the method and the message');
    run_idle();    # reported here, not in the next block's idle round
}

# A failing report is a warning and the next still runs; a break drops the
# rest.
{
    my $interp = ZelTest::interp_new();
    for my $n (1 .. 3) {
        ZelTest::set_result($interp, "error $n", 'volatile');
        ZelTest::background_error($interp);
    }
    @calls = ();
    my @warnings;
    local $SIG{__WARN__} = sub { push @warnings, @_ };
    $error_action = sub { die "cannot report $_[1]\n" if $_[1] eq 'error 1';
                          die "_ZEL_BREAK_\n" if $_[1] eq 'error 2' };
    run_idle();
    is_deeply(\@warnings, ["Background Error: cannot report error 1\n"],
        'a dying Zel::Error gives the warning "Background Error: %s"');
    is_deeply([map { $_->[1] } @calls], ['error 1', 'error 2'],
        'the next error still runs, and a break drops the rest');
    is_deeply($interp->{_PendingErrors_}, [], 'nothing is left pending');
    $error_action = sub { };
}

# An application destroyed before idle time: the queued report still has
# its record, which goes only afterwards.
{
    my $interp = ZelTest::interp_new();
    ZelTest::call_when_deleted($interp, 5);
    ZelTest::set_result($interp, 'late', 'volatile');
    ZelTest::background_error($interp);
    undef $interp;
    @calls = ();
    @ZelTest::log = ();
    run_idle();
    is_deeply(\@calls, [['Zel', 'late']], 'the error is reported');
    is(scalar @ZelTest::log, 1, 'and then the record is destroyed');
}

# The panic message reaches the standard error even under an eval.
{
    my ($status, $out, $err) = run_perl(q{
        use ZelTest; my $i = ZelTest::interp_new();
        eval { ZelTest::number_results($i, "int", 0) }; print "caught: $@"; });
    is($status, 0, 'a caught panic leaves the process running');
    like($out, qr/^caught: Mox_Panic at /, 'the exception is "Mox_Panic"');
    is($err, "No results\n", 'the message and a newline went to the standard error');
}

done_testing;
