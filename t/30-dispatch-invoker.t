# The command invoker: what a command procedure's status and result
# become in Perl, seen through the widget method adapter and a probe
# command of the test module.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;

ZelTest::enter_probe_methods('Probe');
my $ip = ZelTest::interp_new();
my $w = ZelTest::make_object($ip, '.w', 'Zel::Probe');

# Results.
is_deeply([$w->args('x', 3)], ['.w', 'args', 'x', '3'],
          'a method gets the object, the method name and its words');
is_deeply([$w->empty], [], 'an empty result is no value in list context');
{
    my @got = (scalar $w->empty);
    is(scalar @got, 1, 'and one value in scalar context');
    ok(!defined $got[0], 'which is undefined');
}
is_deeply([$w->three], [qw(one two three)], 'three results are three values');
is(scalar @{$ip->{_ZEL_RESULT_}}, 0, 'the result list is empty afterwards');
is_deeply([1, $w->three, 2], [1, qw(one two three), 2],
          'the values land where the call was');
is(scalar($w->three), 'three', 'the last value in scalar context');

# Status 3 and status 1.
eval { $w->break };
is($@, "_ZEL_BREAK_\n", 'status 3 raises exactly the break text');
eval { $w->fail };
like($@, qr/^probe failed on \.w at /, 'a failing command raises its message');
is($ip->{_ErrorInfo_}[-1], 'Zel callback for .w',
   'its error information ends with the first argument');
is(scalar @{$ip->{_ZEL_RESULT_}}, 1, 'the message stays in the result');
$w->empty;
is(scalar @{$ip->{_ZEL_RESULT_}}, 0, 'the next call empties the result first');

# A callback run inside the command may grow the Perl stack and move it;
# the command's words must still be there afterwards.
my $many = sub { (7) x 200_000 };
is_deeply([$w->nested($many, 'after')], ['.w', 'nested', "$many", 'after'],
          'a nested callback that grows the stack leaves the words intact');
my @twice = map { [$w->nested(sub { (1) x 100_000 }, "n$_")] } 1 .. 2;
is_deeply([map { $_->[3] } @twice], [qw(n1 n2)], 'repeatedly');

# A croak out of the command (a callback dying inside it) still gives
# back the references the call took.
{
    my $word = 'held';
    my $before = Internals::SvREFCNT($word);
    eval { $w->nested(sub { die "inner\n" }, $word) };
    is($@, "inner\n", 'a die inside the command reaches the caller');
    is(Internals::SvREFCNT($word), $before, 'and the words are released');
    my $ip_before = Internals::SvREFCNT(%$ip);
    eval { $w->nested(sub { die "inner\n" }) };
    is(Internals::SvREFCNT(%$ip), $ip_before, 'and so is the interpreter');
}

# A method on something that is no toolkit object.
eval { Zel::Probe::args({}) };
like($@, qr/^HASH\(0x[0-9a-f]+\) is not a Zel object at /, 'a plain hash is not an object');
eval { Zel::Probe::args() };
like($@, qr/^ is not a Zel object at /, 'nor is nothing');

done_testing;
