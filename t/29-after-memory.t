# The "after" command under valgrind, when it is installed: requests that
# run, that are cancelled, and values refused as callbacks (the refusal
# is a Perl exception) must lose none of the command's records.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(have_valgrind under_valgrind lost_blocks perl_includes);

plan skip_all => 'valgrind is not installed' unless have_valgrind();

my $child = <<'PERL';
use strict;
use warnings;
use Zel;
use ZelTest;
my $ran = 0;
Zel::after(0, sub { $ran++ });
Zel::after('idle', sub { $ran++ });
Zel::after('cancel', Zel::after(1000, sub { $ran++ }));
for my $words ([0, []], ['idle', []], [5, []]) {
    eval { Zel::after(@$words); 1 } and print "accepted @$words\n";
    print "refused: $@" if $@;
}
1 while ZelTest::do_one_event(Zel::DONT_WAIT());
print "ran $ran, pending ", scalar(() = Zel::after('info')), "\n";
PERL

my @leak_check = ('--leak-check=full', '--show-leak-kinds=definite',
                  '--errors-for-leak-kinds=none');
local $ENV{PERL_DESTRUCT_LEVEL} = 2;
my ($status, $output, $errors, $report) =
    under_valgrind(\@leak_check, $^X, perl_includes(), '-e', $child);
is($status, 0, 'the program runs without a memory error') or diag $errors, $report;
(my $messages = $output) =~ s/ at -e line \d+\.$//mg;
is($messages, "refused: Empty list is not a valid callback\n" x 3 . "ran 2, pending 0\n",
   'empty lists are refused, the others run');
is(lost_blocks($report, qr/after\.cpp|Mox_AfterCmd/), '', 'and no request is lost');

done_testing;
