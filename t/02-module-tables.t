# A module reaches zelmain by slot number only.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp qw(tempfile);
use ZelTest;

# LangVtab slot 112 is Mox_Panic: the message goes to the standard error
# before the exception "Mox_Panic" is raised.
{
    my (undef, $file) = tempfile(UNLINK => 1);
    open my $saved, '>&', \*STDERR or die;
    open STDERR, '>', $file or die;
    eval { ZelTest::panic_through_slot_112('slot 112 reached') };
    my $error = $@;
    open STDERR, '>&', $saved or die;
    like($error, qr/^Mox_Panic at /, 'slot 112 raises Mox_Panic');
    open my $fh, '<', $file or die;
    is(scalar <$fh>, "slot 112 reached\n", 'the panic message reaches the standard error');
}

# ZelglueVtab slot 4 is MakeCommandXSUB.
my $code = ZelTest::command_through_slot_4('zeltest_cmd');
ok(defined &Zel::zeltest_cmd, 'slot 4 defines Zel::<name>');
is($code, \&Zel::zeltest_cmd, 'and returns it');
ok(ZelTest::command_proc_is_test(\&Zel::zeltest_cmd), 'with the procedure as client word');

# The Orb boot set the uids behind OrbintVtab data slots 3, 2, 4 and 1.
my ($normal, $disabled, $row, $column, $stable) = ZelTest::orb_uids();
ok($normal, 'OrbintVtab slot 3 holds the uid of "normal"');
ok($disabled, 'OrbintVtab slot 2 holds the uid of "disabled"');
ok($row, 'OrbintVtab slot 4 holds the uid of "row"');
ok($column, 'OrbintVtab slot 1 holds the uid of "column"');
ok($stable, 'uids compare by address');

done_testing;
