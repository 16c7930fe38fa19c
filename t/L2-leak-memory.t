# Leak::CheckSV under valgrind, when it is installed: a handle already
# consumed and numbers that were never handles are refused without
# touching the memory they name, and the reports of a check read no
# freed memory.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(have_valgrind under_valgrind perl_includes);

plan skip_all => 'valgrind is not installed' unless have_valgrind();

my $child = <<'PERL';
use strict;
use warnings;
use Zel;
my @gone = ('gone');
Leak::NoteSV(my $handle);
my @made = ('made');
@gone = ();
Leak::CheckSV($handle);
for my $bad ($handle, $handle + 8, 12345, -1, 2**62) {
    print eval { Leak::CheckSV($bad); 1 } ? "accepted\n" : "refused\n";
}
PERL

my ($status, $output, $errors, $report) =
    under_valgrind(['--errors-for-leak-kinds=none'], $^X, perl_includes(), '-e', $child);
is($status, 0, 'the program runs without a memory error') or diag $errors, $report;
is($output, "refused\n" x 5, 'every number that is no live handle is refused');
like($errors, qr/^new \(1\):\n.* made\(1\)\n/m, 'the check reported');
like($errors, qr/^old \(1\):\n 0 0x[0-9a-f]+ FREE f=000000ff \n/m, 'the free head too');
is($report, '', 'valgrind reports nothing');

done_testing;
