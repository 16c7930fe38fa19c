# The synopses of Zel::IO and Zel::Xlib run as they stand, each in a
# fresh perl, and the modules print nothing while they do.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(run_perl);

for my $module (qw(IO Xlib)) {
    my $file = "$FindBin::Bin/../lib/Zel/$module.pm";
    open my $fh, '<', $file or die "$file: $!";
    my ($synopsis) = do { local $/; <$fh> } =~ /^=head1 SYNOPSIS\n(.*?)^=head1/ms;
    ok($synopsis, "Zel::$module has a synopsis") or next;
    my ($status, $stdout, $stderr) = run_perl("use strict; use warnings;\n$synopsis");
    is($status, 0, "Zel::$module\'s synopsis runs") or diag $stderr;
    is($stdout . $stderr, '', 'and prints nothing');
}

done_testing;
