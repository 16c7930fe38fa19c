# The synopsis of Zel::Photo's documentation runs as it stands, and the
# documentation has no errors.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Pod::Checker ();
use ZelTestSupport qw(run_perl);

my $file = "$FindBin::Bin/../lib/Zel/Photo.pm";
my $text = do { local $/; open my $fh, '<', $file or die "$file: $!"; <$fh> };
my ($synopsis) = $text =~ /^=head1 SYNOPSIS\n(.*?)^=head1/ms;
ok($synopsis, 'there is a synopsis');
$synopsis =~ s/^    //mg;

my ($status, $stdout, $stderr) = run_perl($synopsis);
is($status, 0, 'it runs') or diag $stderr;
is($stdout, "1.5 4\n", 'and prints what it says');
is($stderr, '', 'without a word on the standard error');

my $checker = Pod::Checker->new(-warnings => 2);
open my $null, '>', '/dev/null' or die;
$checker->parse_from_file($file, $null);
is($checker->num_errors, 0, 'the documentation has no errors');
is($checker->num_warnings, 0, 'nor warnings');

done_testing;
