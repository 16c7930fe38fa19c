# Leak::check_arenas: a sound interpreter passes quietly; a reference
# value whose body pointer is odd (made so through the test module, in a
# child process) is named with its arena and index, and the process ends
# by abort.
use strict;
use warnings;
no warnings 'portable';    # hex() of 64-bit addresses
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(run_program perl_includes capture_stderr);
use Zel;

my ($count, $error, $text) = capture_stderr(sub { my @result = Leak::check_arenas(); scalar @result });
is($error, '', 'a sound interpreter passes');
is($count, 0, 'with the empty list');
is($text, '', 'and prints nothing');

# No core file for the abort.
my ($status, $stdout, $stderr) = run_program('sh', '-c', 'ulimit -c 0; exec "$@"', 'sh',
    $^X, perl_includes(), '-e', <<'CHILD');
use Zel;
use ZelTest;
$| = 1;
my $damaged = \'a value';
my ($head, $size) = ZelTest::leak_make_odd($damaged);
print "$head $size\n";
Leak::check_arenas();
print "returned\n";
CHILD
is($status & 127, 6, 'the process ends by abort');
my ($head, $size) = split ' ', $stdout;
like($stdout, qr/^\d+ \d+\n\z/, 'and never returns');
like($stderr, qr/^Odd SvANY for [0-9a-f]+ @ [0-9a-f]+\[\d+\] at -e line 7\.\n\z/,
     'the warning names the caller\'s line');
my ($named, $arena, $index) = $stderr =~ /for ([0-9a-f]+) @ ([0-9a-f]+)\[(\d+)\]/;
is(hex($named // 0), $head, 'the warning names the damaged head');
ok($index && hex($arena) + $index * $size == $head, 'in its arena at its index');

done_testing;
