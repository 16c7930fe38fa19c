# Assoc data, callback comparison, command creation, the exit and the
# hooks that do nothing.
use strict;
use warnings;
no warnings 'once';
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp qw(tempfile);
use ZelTest;
use ZelTestSupport qw(run_perl);

our @log;
*log = \@ZelTest::log;

# Assoc data.
{
    my $ip = ZelTest::interp_new();
    is_deeply([ZelTest::get_assoc($ip, 'never')], [undef, 0],
              'a name never set gives nothing and leaves the procedure out-parameter alone');
    ZelTest::set_assoc($ip, 'grid', 'first');
    is_deeply([ZelTest::get_assoc($ip, 'grid')], ['first', 1], 'set, then get');
    ZelTest::set_assoc($ip, 'grid', 'second');
    is_deeply([ZelTest::get_assoc($ip, 'grid')], ['second', 1], 'a second set replaces the first');
    is(length $ip->{_AssocData_}{grid}, 2 * length(pack 'j', 0), 'the record is two words');
    ZelTest::set_assoc($ip, 'other', 'third');
    @log = ();
    undef $ip;
    is_deeply([sort @log], ['assoc second', 'assoc third'],
              'the delete procedures run when the interpreter goes');

    my $damaged = ZelTest::interp_new();
    ZelTest::set_assoc($damaged, 'x', 'tag');
    delete $damaged->{_AssocData_}{x};
    $damaged->{_AssocData_}{x} = 'short';
    eval { ZelTest::get_assoc($damaged, 'x') };
    like($@, qr/^_AssocData_ corrupted at /, 'a damaged record is refused');
    delete $damaged->{_AssocData_};
}

# Deep comparison of callback values.
sub f { 1 }
my @same = (
    [\&f, \&f], [[1, 'a'], [1, 'a']], [[[1]], [[1]]], ['abc', 'abc'],
    [bless([2], 'X'), bless([2], 'X')],
);
my @different = (
    [[1], [1, 2]], ['abc', \&f], ['abc', 'abd'], [1, '1'], [{}, {}],
    [[1, 'a'], [1, 'b']], [\&f, sub { 1 }],
);
my $shown = sub { join ' vs ', map { ref $_ ? ref $_ : $_ // 'undef' } @{ $_[0] } };
is(ZelTest::cmp_callback(@$_), 1, 'equal: ' . $shown->($_)) for @same;
is(ZelTest::cmp_callback(@$_), 0, 'different: ' . $shown->($_)) for @different;
{
    my @array = (1, 2);
    is(ZelTest::cmp_callback(\@array, \@array), 1, 'the same array');
}
{
    # Values that contain themselves.
    my @loops = map { my $l = [$_]; push @$l, $l; $l } 1, 1, 2;
    my ($r, $s);
    $r = \$r;
    $s = \$s;
    is(ZelTest::cmp_callback(@loops[0, 1]), 1, 'equal arrays that contain themselves');
    is(ZelTest::cmp_callback(@loops[0, 2]), 0, 'such arrays that differ');
    is(ZelTest::cmp_callback($r, $s), 1, 'references that refer to themselves');
    is(ZelTest::cmp_callback($loops[0], $r), 0, 'and one of each');
    $_->[1] = undef for @loops;
    undef $r;
    undef $s;
}

# Commands are Perl functions; creating one only checks it exists.
{
    my $ip = ZelTest::interp_new();
    is(ZelTest::create_command($ip, 'pack', 'packdel'), 0, 'an existing command');
    @log = ();
    undef $ip;
    is_deeply(\@log, ['command packdel'], 'its delete procedure runs when the interpreter goes');

    my $other = ZelTest::interp_new();
    my (undef, $file) = tempfile(UNLINK => 1);
    open my $saved, '>&', \*STDERR or die;
    open STDERR, '>', $file or die;
    eval { ZelTest::create_command($other, 'no_such_command', undef) };
    open STDERR, '>&', $saved or die;
    like($@, qr/^Mox_Panic at /, 'a command with no Perl function fails');
    open my $fh, '<', $file or die;
    is(scalar <$fh>,
       "Mox_CreateCommand: command \"no_such_command\" has no Perl function Zel::no_such_command\n",
       'saying why');
}

# Hooks.
{
    my @warnings;
    local $SIG{__WARN__} = sub { push @warnings, @_ };
    my $ip = ZelTest::interp_new();
    is_deeply([ZelTest::hooks($ip)], [0, '', ''], 'the hooks answer 0 and empty texts');
    like($warnings[0], qr/^Lang_GetErrorCode not implemented at /, 'Lang_GetErrorCode warns');
    like($warnings[1], qr/^Lang_GetErrorInfo not implemented at /, 'Lang_GetErrorInfo warns');
    ZelTest::bad_file(7);
    like($warnings[2], qr/^File \(7\) closed without deleting handler at /, 'LangBadFile warns');
}

# The interpreter that the core commands make for themselves goes at the
# exit, with both its references.
{
    my ($status, $out, $err) = run_perl(<<'CODE');
use ZelTest;
eval { Zel::winfo() };
ZelTest::call_when_deleted($Zel::_Interp, 5);
END { print "end: ", join(',', map { /^(deleted \d+)/ } @ZelTest::log), "\n" }
ZelTest::lang_exit(3);
print "not reached\n";
CODE
    is($status >> 8, 3, 'LangExit exits with its status');
    is($out, "end: deleted 5\n", 'after the interpreter went and before END blocks ran');
    is($err, '', 'quietly');
}

done_testing;
