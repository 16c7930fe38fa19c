# The main module's boot: the version check with its exact messages, the
# published tables, and no warnings on the way.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(run_perl);

my @tables = (
    [ZelVtab => 150], [ZelintVtab => 71], [LangVtab => 142],
    [ZelglueVtab => 12], [XlibVtab => 106], [ZeloptionVtab => 5],
    [OrbVtab => 29], [OrbintVtab => 42], [OrbimgxpmVtab => 7],
);

my @boot_warnings;
BEGIN { $SIG{__WARN__} = sub { push @boot_warnings, @_ } }
use ZelTest;
BEGIN { delete $SIG{__WARN__} }

is($Zel::VERSION, '402.001', '$Zel::VERSION');
is_deeply(\@boot_warnings, [], 'no warning while booting');

for (@tables) {
    my ($name, $slots) = @$_;
    no strict 'refs';
    my $address = ${"Zel::$name"};
    ok($address && $address =~ /^\d+$/, "\$Zel::$name is a non-zero integer");
    is(ZelTest::table_address($name), $address, "a module binds $name from the scalar");
    is(ZelTest::slot_count($name), $slots, "$name has $slots slots");
    is_deeply([ZelTest::null_slots($name)], [], "no slot of $name is null");
}

# A raw boot in a fresh process: DynaLoader without Zel.pm, so the test
# decides which version variables exist.
sub boot_code {
    my ($setup, @bootargs) = @_;
    my $args = join ', ', map { "'$_'" } 'Zel', @bootargs;
    return <<"CODE";
require DynaLoader;
my (\$so) = grep { -f } map { "\$_/auto/Zel/Zel.so" } \@INC;
my \$lib = DynaLoader::dl_load_file(\$so, 0) or die DynaLoader::dl_error();
my \$sym = DynaLoader::dl_find_symbol(\$lib, 'boot_Zel') or die;
my \$boot = DynaLoader::dl_install_xsub('Zel::bootstrap', \$sym, \$so);
$setup
\$boot->($args);
# The version is read by name at run time: mentioning \$Zel::VERSION in
# the source would create it before the boot looks for it.
print "booted ", \${"Zel::VERSION"}, "\\n";
CODE
}

my @cases = (
    ['XS_VERSION equal', q{$Zel::XS_VERSION = '402.001';}, [], 'booted 402.001', ''],
    ['XS_VERSION one character more', q{$Zel::XS_VERSION = '402.0011';}, [], '',
     'Zel object version 402.001 does not match $Zel::XS_VERSION 402.0011'],
    ['XS_VERSION one character less', q{$Zel::XS_VERSION = '402.00';}, [], '',
     'Zel object version 402.001 does not match $Zel::XS_VERSION 402.00'],
    ['XS_VERSION wins over VERSION', q{$Zel::XS_VERSION = '402.001'; $Zel::VERSION = '1';},
     [], 'booted 402.001', ''],
    ['undefined XS_VERSION falls back to VERSION',
     q{$Zel::XS_VERSION = undef; $Zel::VERSION = '402.001';}, [], 'booted 402.001', ''],
    ['VERSION wrong', q{$Zel::VERSION = '402';}, [], '',
     'Zel object version 402.001 does not match $Zel::VERSION 402'],
    ['both undefined names VERSION', q{$Zel::XS_VERSION = undef; $Zel::VERSION = undef;},
     [], '', 'Zel object version 402.001 does not match $Zel::VERSION '],
    ['no variable: no check', '', [], 'booted 402.001', ''],
    ['version as second argument', '', ['1.5'], '',
     'Zel object version 402.001 does not match $ 1.5'],
    ['second argument matching', q{$Zel::XS_VERSION = 'x';}, ['402.001'], 'booted 402.001', ''],
);
for (@cases) {
    my ($what, $setup, $bootargs, $out, $err) = @$_;
    my ($status, $stdout, $stderr) = run_perl(boot_code($setup, @$bootargs));
    is($status & 127, 0, "$what: no crash");
    if ($err eq '') {
        is($status, 0, "$what: boots");
        like($stdout, qr/^\Q$out\E$/m, "$what: output");
    } else {
        isnt($status, 0, "$what: refused");
        like($stderr, qr/^\Q$err\E at /m, "$what: message");
        unlike($stdout, qr/booted/, "$what: nothing after the refusal");
    }
}

# Through Zel.pm, as a program loads it.
my ($status, undef, $stderr) =
    run_perl(q{BEGIN { $Zel::XS_VERSION = '402.0011' } use Zel;});
isnt($status, 0, 'use Zel with a wrong XS_VERSION fails');
like($stderr, qr/Zel object version 402\.001 does not match \$Zel::XS_VERSION 402\.0011/,
     'use Zel reports the mismatch');

done_testing;
