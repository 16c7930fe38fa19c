# Zel::Mwm: a module whose boot only checks its version and binds.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(run_perl);

use Zel::Mwm;
ok(1, 'Zel::Mwm loads after Zel');
{
    no strict 'refs';
    # The loader installs Zel::Mwm::bootstrap itself.
    my @functions = grep { $_ ne 'bootstrap' && defined &{"Zel::Mwm::$_"} } keys %Zel::Mwm::;
    is_deeply(\@functions, [], 'Zel::Mwm defines no Perl function');
}

my ($status, $stdout, $stderr) =
    run_perl(q{require XSLoader; XSLoader::load('Zel::Mwm'); print "loaded\n"});
is($status & 127, 0, 'loading Zel::Mwm without Zel does not crash');
isnt($status, 0, 'loading Zel::Mwm without Zel fails');
like($stderr, qr/Zel::Mwm: \$Zel::ZeloptionVtab is not set: load Zel before Zel::Mwm/,
     'with a message naming the table');
is($stdout, '', 'and nothing after it');

($status, undef, $stderr) =
    run_perl(q{BEGIN { $Zel::Mwm::XS_VERSION = '402.002' } use Zel::Mwm;});
isnt($status, 0, 'a wrong module version fails');
like($stderr, qr/Zel::Mwm object version 402\.001 does not match \$Zel::Mwm::XS_VERSION 402\.002/,
     'with the version message');

done_testing;
