# The Orb widgets read their uids through OrbintVtab's data slots: each
# slot holds the address of a uid variable that the boot filled in.
use strict;
use warnings;
use Test::More;
use Config;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;

my $word = $Config{ptrsize};

# The pointer stored at an address, and the text a pointer leads to, read
# as a module would read them.
sub pointer_at { my ($address) = @_; return unpack 'J', unpack "P$word", pack 'J', $address }
sub text_at { my ($address) = @_; return unpack 'p', pack 'J', $address }

ok($Zel::OrbintVtab, 'the table is published');
my %slots = (3 => 'normal', 2 => 'disabled', 4 => 'row', 1 => 'column');
for my $slot (sort keys %slots) {
    my $variable = pointer_at($Zel::OrbintVtab + $slot * $word);
    ok($variable, "slot $slot holds a variable's address");
    is(text_at(pointer_at($variable)), $slots{$slot}, "whose uid is \"$slots{$slot}\"");
}

# And the uids are the ones Zel_GetUid hands out, so that states and
# selection units compare by address.
my ($normal, $disabled, $row, $column) = ZelTest::orb_uids();
ok($normal && $disabled && $row && $column, 'all four are the registry\'s uids');

done_testing;
