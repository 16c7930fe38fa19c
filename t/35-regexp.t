# Regular expressions on Perl's engine, as the text widget's search uses
# them: compile with or without case folding, match from a place inside a
# subject, read the matched ranges; errors come back as messages.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;

my $ip = ZelTest::interp_new();

my @cases = (
    # pattern, fold, subject, from => status, group 0, group 1
    ['abc', 1, 'xxABCyy', 0, 1, [2, 5], [undef, undef]],
    ['abc', 0, 'xxABCyy', 0, 0, [undef, undef], [undef, undef]],
    ['(b+)c', 0, 'abbbc', 0, 1, [1, 5], [1, 4]],
    ['b', 0, 'abab', 2, 1, [3, 4], [undef, undef]],
    ['^b', 0, 'ab', 1, 0, [undef, undef], [undef, undef]],
    ['(?<=a)b', 0, 'ab', 1, 1, [1, 2], [undef, undef]],
    ['(x)?y', 0, 'y', 0, 1, [0, 1], [undef, undef]],
);
for (@cases) {
    my ($pattern, $fold, $subject, $from, $status, $g0, $g1) = @$_;
    my $name = "/$pattern/" . ($fold ? 'i' : '') . " on $subject from $from";
    my ($got, @rest) = ZelTest::regexp($ip, $pattern, $fold, $subject, $from);
    is($got, $status, "$name: status");
    is_deeply([@rest[0, 1]], $g0, "$name: whole match");
    is_deeply([@rest[2, 3]], $g1, "$name: group 1");
}

my ($null, $message) = ZelTest::regexp($ip, 'a(b', 0, 'ab', 0);
is($null, 'null', 'a pattern that does not compile gives null');
like($message, qr/^Unmatched \( in regex/, "with the engine's message in the result");
is($@, '', 'and no Perl error left behind');

($null, $message) = ZelTest::regexp($ip, '(?{ print "ran\n" })', 0, 'a', 0);
is($null, 'null', 'a pattern with code does not compile');
like($message, qr/Eval-group not allowed at runtime/, 'so no code of a pattern runs');

my ($status, @rest) = ZelTest::regexp($ip, '(?R)', 0, 'a', 0);
is($status, -1, 'a match that fails in the engine gives -1');
like($rest[-1], qr/^Infinite recursion in regex/, 'with the message in the result');

done_testing;
