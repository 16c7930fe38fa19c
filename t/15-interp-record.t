# The interpreter record: creation, references, the main window it
# serves, and destruction with its deletion callbacks and assoc data.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(run_perl);

sub refcount { Internals::SvREFCNT(%{ $_[0] }) }
sub address { 0 + $_[0] }

# A new record is an empty hash blessed "Zel::Interp" with one reference.
{
    my $interp = ZelTest::interp_new();
    isa_ok($interp, 'Zel::Interp');
    is(ref($interp), 'Zel::Interp', 'blessed into Zel::Interp');
    is_deeply([keys %$interp], [], 'with no entries');
    is(refcount($interp), 1, 'and one reference');
    is(ZelTest::main_window($interp), 0, 'and no main window');
    is(ZelTest::interp_hash($interp, 1), address($interp), 'InterpHash takes the hash itself');
}

# Mox_DeleteInterp drops one reference; a value that is no hash is refused.
{
    my $interp = ZelTest::interp_new();
    Internals::SvREFCNT(%$interp, 2);
    ZelTest::interp_delete($interp);
    is(refcount($interp), 1, 'Mox_DeleteInterp drops one reference');

    my $text = 'abc';
    eval { ZelTest::interp_delete(\$text) };
    like($@, qr/^[0-9a-f]+ \(abc\) is not a hash at /, 'a non-hash is "%p (%s) is not a hash"');
    is(ZelTest::interp_hash(\$text, 0), 0, 'InterpHash without fatal gives none');
    is(ZelTest::main_window(\$text), 0, 'Zel_MainWindow of a non-hash gives none');
}

# MakeReference takes over the reference it is given.
{
    my @array = (1, 2);
    my $ref = ZelTest::make_reference(\@array);
    is($ref, \@array, 'MakeReference refers to the value');
    is(Internals::SvREFCNT(@array), 2, 'holding the reference it was given');
}

# Deletion callbacks run last registered first, then the assoc data delete
# procedures; each gets the interpreter.  Afterwards every entry is gone.
{
    my $interp = ZelTest::interp_new();
    my $at = address($interp);
    ZelTest::call_when_deleted($interp, 1);
    ZelTest::call_when_deleted($interp, 2);
    $interp->{_AssocData_} = { a => ZelTest::assoc_record(7), b => ZelTest::assoc_record(8) };
    $interp->{'.'} = {};
    ZelTest::append_element($interp, 'text');

    @ZelTest::log = ();
    Zel::Interp::DESTROY($interp);
    is_deeply([@ZelTest::log[0, 1]], ["deleted 2 $at", "deleted 1 $at"],
        'deletion callbacks run last registered first, with the interpreter');
    is_deeply([sort @ZelTest::log[2, 3]], ["assoc 7 $at", "assoc 8 $at"],
        'then every assoc data delete procedure');
    is(scalar @ZelTest::log, 4, 'each once');
    is_deeply([keys %$interp], [], 'and no entry of the record is left');

    @ZelTest::log = ();
    undef $interp;
    is_deeply(\@ZelTest::log, [], 'a second destruction finds nothing left to run');
}

# Dropping the last reference destroys the record.
{
    my $interp = ZelTest::interp_new();
    my $at = address($interp);
    ZelTest::call_when_deleted($interp, 3);
    @ZelTest::log = ();
    undef $interp;
    is_deeply(\@ZelTest::log, ["deleted 3 $at"], 'the last reference runs the destructor');
}

# An assoc data record of the wrong size is corruption; destruction stops.
{
    my $interp = ZelTest::interp_new();
    $interp->{_AssocData_} = { bad => 'short' };
    $interp->{keep} = 1;
    eval { Zel::Interp::DESTROY($interp) };
    like($@, qr/^_AssocData_ corrupted at /, 'a short record is "%s corrupted"');
    ok(exists $interp->{keep}, 'and the record is not emptied');

    my @warnings;
    local $SIG{__WARN__} = sub { push @warnings, @_ };
    undef $interp;
    like($warnings[0] // '', qr/_AssocData_ corrupted/, 'implicit destruction warns with it');
}

# Entries of the wrong kind are panics, the message on the standard error.
for my $case (
    ['_When_Deleted_', q{$i->{_When_Deleted_} = 'x'}, "_When_Deleted_ not an array reference x\n"],
    ['_AssocData_', q{$i->{_AssocData_} = [1]}, qr/^_AssocData_ not an hash reference ARRAY\(0x[0-9a-f]+\)\n/],
) {
    my ($name, $setup, $message) = @$case;
    my ($status, $out, $err) = run_perl(
        qq{use ZelTest; my \$i = ZelTest::interp_new(); $setup;
           eval { Zel::Interp::DESTROY(\$i) }; print \$@; \%\$i = ();});
    is($status, 0, "$name of the wrong kind: the process goes on");
    like($out, qr/^Mox_Panic at /, "$name of the wrong kind raises Mox_Panic");
    if (ref $message) {
        like($err, $message, "$name of the wrong kind: the message");
    } else {
        is($err, $message, "$name of the wrong kind: the message");
    }
}

done_testing;
