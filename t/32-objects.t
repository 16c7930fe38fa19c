# Widget and image objects: live, deleted, and what their command records
# keep alive.  (Detaching a widget, which the core's window destruction
# does, is tested in tests/dispatch.)
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(weaken refaddr);
use ZelTest;

our @log;
*log = \@ZelTest::log;

ZelTest::enter_probe_methods('Probe');
{
    package Zel::Probe;
    sub _Destroyed { push @ZelTest::log, '_Destroyed' }
}

my $ip = ZelTest::interp_new();

# Live.
my $w = ZelTest::make_widget($ip, '.f.b', 'Zel::Probe');
is(refaddr($ip->{'.f.b'}), refaddr($w), 'the object is kept under its path');
is_deeply([ZelTest::command_record($w, 3)], [1, '.f.b'], 'its record has a procedure and the window');
is_deeply([$w->three], [qw(one two three)], 'its methods run the command');

# Deleted: the Perl side hears of it first, then the delete procedure runs.
@log = ();
ZelTest::delete_probe($w);
is_deeply(\@log, ['_Destroyed', 'deleted .f.b'], '"_Destroyed" runs before the delete procedure');
is_deeply([ZelTest::command_record($w, 3)], [0, '.f.b'], 'the record has no procedure left');
eval { $w->three };
like($@, qr/^\.f\.b has been deleted at /, 'a method on a deleted widget');
is(scalar @{$ip->{_ZEL_RESULT_} || []}, 0, 'leaves no result behind');

# A failing creation: its message must reach the caller, whatever
# "_Destroyed" does on the way.
@log = ();
eval { ZelTest::create_failing($ip, '.bad') };
like($@, qr/^unknown option "-bogus" at /, 'an unblessed object is passed over');
is_deeply(\@log, ['deleted .bad'], 'and its delete procedure still runs');
{
    package Zel::Noisy;
    our @ISA = ('Zel::Probe');
    sub _Destroyed { my $self = shift; $self->empty; die "noisy\n" }
}
eval { ZelTest::create_failing($ip, '.noisy', 'Zel::Noisy') };
like($@, qr/^unknown option "-bogus" at /,
     'a "_Destroyed" that runs a command and dies leaves the message alone');

# Named objects.
my $img = ZelTest::make_object($ip, 'img1', 'Zel::Probe');
is_deeply([ZelTest::command_record($img, 5)], [1, 'img1'], 'an image has its name');
eval { ZelTest::command_record($img, 2) };
like($@, qr/^img1 is not a Zel Window at /, 'and no window');
eval { ZelTest::command_record($w, 4) };
like($@, qr/ is not a Zel Image at /, 'a widget is no image');
is_deeply([ZelTest::command_record({}, 0)], [], 'a plain hash has no record');
eval { ZelTest::command_record({}, 1) };
like($@, qr/^HASH\(0x[0-9a-f]+\) is not a Zel object at /, 'which any need refuses');
eval { ZelTest::command_record($ip, 0) };
is($@, '', "the interpreter record's own magic is no command record");

my $again = ZelTest::make_object($ip, 'img1', 'Zel::Probe');
is(refaddr($ip->{img1}), refaddr($again), 'a second object of a name replaces the entry');
is_deeply([ZelTest::command_record($img, 5)], [1, 'img1'], 'the first keeps its record');

# The interpreter record lives while an object of it does.
{
    my $record = ZelTest::interp_new();
    my $weak = $record;
    weaken($weak);
    my $widget = ZelTest::make_widget($record, '.alive', 'Zel::Probe');
    undef $record;
    ok(defined $weak, 'a live widget keeps its interpreter');
    is(scalar($widget->three), 'three', 'which its methods still use');
}
{
    my $record = ZelTest::interp_new();
    my $weak = $record;
    weaken($weak);
    my $object = ZelTest::make_object($record, 'obj', 'Zel::Probe');
    undef $record;
    ok(defined $weak, 'so does a live named object');
    ZelTest::delete_probe($object);
    ok(!defined $weak, 'deleting it lets the interpreter go');
    is(refaddr(scalar $object->three), refaddr($object),
       'a method on it hands the object back, with its interpreter gone');
}

done_testing;
