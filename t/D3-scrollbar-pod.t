# The scrollbar's manual: its POD is well formed, and its synopsis runs
# headless, printing nothing.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Pod::Checker ();
use ZelTestSupport qw(run_perl);

my $module = "$FindBin::Bin/../lib/Zel/Scrollbar.pm";

my $checker = Pod::Checker->new(-warnings => 1, -quiet => 1);
open my $null, '>', \my $messages;
$checker->parse_from_file($module, $null);
is($checker->num_errors, 0, 'the POD has no errors') or diag $messages;
is($checker->num_warnings, 0, 'nor warnings') or diag $messages;

open my $fh, '<', $module or die "$module: $!";
my $pod = do { local $/; <$fh> };
my ($synopsis) = $pod =~ /^=head1 SYNOPSIS\n(.*?)^=head1/ms;
ok(defined $synopsis, 'there is a synopsis');
my ($status, $out, $err) = run_perl("use strict; use warnings;\n$synopsis");
is($status, 0, 'it runs to its end') or diag $err;
is($out . $err, '', 'and prints nothing');

done_testing;
