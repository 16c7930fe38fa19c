# The send command in a Perl without taint checks: its arguments and
# errors, names the process does not have, and the refusal of every
# script sent to an application here.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(capture_stderr);

my ($main, $error, $stderr) = capture_stderr(sub { ZelTest::new_app('sender') });
if (!$main) {
    plan skip_all => "a main window needs $stderr" if $stderr =~ /is not implemented yet/;
    BAIL_OUT("no main window: $error$stderr");
}

my $received = 0;
sub Receiver::Receive { $received++; return 'ran' }

my $sender = ZelTest::widget($main);
my $target = ZelTest::widget(ZelTest::new_app('target'));
my $dashed = ZelTest::widget(ZelTest::new_app('-dashed'));
bless $_, 'Receiver' for $target, $dashed;

# send(args...) -> the exception's first line, or '' when none.
sub send_error {
    my @warnings;
    local $SIG{__WARN__} = sub { push @warnings, @_ };
    my $ok = eval { Zel::send($sender, @_); 1 };
    return ($ok ? '' : $@ =~ s/\n.*//sr =~ s/ at \S+ line \d+\.$//r, \@warnings);
}

my $refused = 'send to non-secure perl/Zel application rejected';
my @cases = (
    [[qw(nowhere script)], 'no application named "nowhere"', 'a name the process does not have'],
    [[qw(-async nowhere script)], 'no application named "nowhere"', 'the same with -async'],
    [[qw(-a -- nowhere script)], 'no application named "nowhere"', '-async abbreviated, then --'],
    [[qw(-bogus target script)], 'bad option "-bogus": must be -async, -displayof, or --',
        'an unknown option'],
    [[qw(-dashed script)], 'bad option "-dashed": must be -async, -displayof, or --',
        'a name beginning with "-" is an option without --'],
    [[qw(target)], 'wrong # args: should be "send ?options? interpName arg ?arg ...?"',
        'a name without a script'],
    [[qw(-async target)], 'wrong # args: should be "send ?options? interpName arg ?arg ...?"',
        'options leave too few words'],
    [[qw(-displayof .nowhere target script)], 'bad window path name ".nowhere"',
        '-displayof needs a window of the sender'],
    [[qw(target script)], $refused, 'an application of the process refuses without taint checks'],
    [[qw(-displayof . target script)], $refused, 'the same through -displayof'],
    [[qw(-- -dashed script)], $refused, '-- lets a name begin with "-"'],
);
for my $case (@cases) {
    my ($args, $expected, $name) = @$case;
    my ($got) = send_error(@$args);
    is($got, $expected, "$name: @$args");
}
is($received, 0, 'no Receive ran');

subtest 'a refused send warns why' => sub {
    my ($got, $warnings) = send_error(qw(target hello));
    is($got, $refused, 'the refusal');
    is($warnings->[0], "Receive from Zel's 'send' ignored (no taint checking)\n",
        'first the warning of the receiving side');
};

done_testing;
