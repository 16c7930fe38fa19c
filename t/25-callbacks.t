# Callbacks: made from Perl values, run inside an eval with printf-style
# arguments, their outcome as a status and the interpreter result; method
# calls; Zel::Callback::Call from Perl.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp ();
use Scalar::Util qw(refaddr reftype);
use ZelTest;

our @log;
sub named { push @log, ['named', @_]; return 'named-result' }

package Probe {
    sub new { my ($class, $name) = @_; return bless { name => $name }, $class }
    sub m { my $self = shift; push @main::log, [$self->{name}, @_]; return 'm-result' }
}

# What fn returns, and what reached the standard error meanwhile.
sub with_stderr {
    my ($fn) = @_;
    my $file = File::Temp->new;
    open my $saved, '>&', \*STDERR or die;
    open STDERR, '>&', $file or die;
    my $value = $fn->();
    open STDERR, '>&', $saved or die;
    return ($value, do { local $/; open my $fh, '<', $file->filename or die; <$fh> });
}

sub result_list { my ($interp) = @_; return [@{ $interp->{_ZEL_RESULT_} // [] }] }

my $probe = Probe->new('probe');
my $code = sub { push @log, ['code', @_]; return 'code-result' };

# Every form of value becomes a Zel::Callback.
{
    my @forms = (
        ['a code reference', $code, 'CODE'],
        ['a method name', 'm', 'SCALAR'],
        ['code with arguments', [$code, 1], 'ARRAY'],
        ['an object, a method and arguments', [$probe, 'm', 1], 'ARRAY'],
    );
    for my $form (@forms) {
        my ($name, $value, $type) = @$form;
        my $cb = ZelTest::make_callback($value);
        is(ref $cb, 'Zel::Callback', "$name becomes a Zel::Callback");
        is(reftype $cb, $type, "referring to the $type");
    }
    my $list = [$code, 2];
    is(refaddr(ZelTest::make_callback($list)), refaddr($list), 'a list is referred to, not copied');
    my @array = ($code, 3);
    my $cb = ZelTest::make_callback(\@array, 'array');
    is(refaddr($cb), refaddr(\@array), 'an array itself becomes the callback object');
    my $again = ZelTest::make_callback($cb);
    is(ref $again, 'Zel::Callback', 'a callback of a callback is one too');
    is(refaddr($again), refaddr($cb), 'of the same value');

    ok(!eval { ZelTest::make_callback([]); 1 }, 'an empty list is refused');
    like($@, qr/^Empty list is not a valid callback at /, 'with "Empty list is not a valid callback"');
}

# A value of no callback form is shown on the standard error and taken.
{
    my $number = 42;
    my ($cb, $err) = with_stderr(sub { ZelTest::make_callback($number) });
    is(ref $cb, 'Zel::Callback', 'a plain number becomes a callback');
    is($$cb, 42, 'of that number');
    like($err, qr/^LangMakeCallback \(1\):\n 0 0x[0-9a-f]+ +IV .* 42/, 'shown as "LangMakeCallback"');
}

# Running: what is called, with what.
{
    my $interp = ZelTest::interp_new();
    my @cases = (
        ['code gets its arguments', $code, ['a', 'b'], ['code', 'a', 'b']],
        ['a method name alone is a sub by name', 'main::named', ['a'], ['named', 'a']],
        ['code with arguments gets them first', [$code, 1, 2], ['a'], ['code', 1, 2, 'a']],
        ['an object, a method and arguments', [$probe, 'm', 1, 2], ['a'], ['probe', 1, 2, 'a']],
        ['a method name with an object first', ['m', $probe, 1], [], ['probe', 1]],
        ['a missing argument is undef', [$code, undef, 1], [undef], ['code', undef, 1, undef]],
    );
    for my $case (@cases) {
        my ($name, $value, $strings, $expected) = @$case;
        @log = ();
        my $status = ZelTest::do_callback($interp, ZelTest::make_callback($value), 0, @$strings);
        is($status, 0, "$name: status 0");
        is_deeply(\@log, [$expected], "$name: called as expected");
    }
}

# Results: none, one (scalar context) or all of them, in order.
{
    my $interp = ZelTest::interp_new();
    my $cb = ZelTest::make_callback(sub { return wantarray ? (1, 2, 3) : 'one' });
    for my $case ([0, []], [1, ['one']], [2, [1, 2, 3]]) {
        my ($result, $expected) = @$case;
        ZelTest::set_result($interp, 'before', 'volatile');
        is(ZelTest::do_callback($interp, $cb, $result), 0, "result $result: status 0");
        is_deeply(result_list($interp), $expected, "result $result: the result holds @$expected");
    }
}

# Failures: a Perl error is status 1 with its text, the break text 3.
{
    my $interp = ZelTest::interp_new();
    my $dies = sub { die "boom\n" };
    is(ZelTest::do_callback($interp, ZelTest::make_callback($dies), 0), 1, 'a die is status 1');
    is(ZelTest::get_result($interp), "boom\n", 'with the message as the result');
    is(scalar @{ $interp->{_ErrorInfo_} }, 1, 'and one line of error information');
    like($interp->{_ErrorInfo_}[0], qr/^\\&main::__ANON__/, 'showing the callback');
    is($@, '', 'the error variable is emptied');

    my $break = ZelTest::make_callback(sub { die "_ZEL_BREAK_\n" });
    is(ZelTest::do_callback($interp, $break, 0), 3, 'the break text is status 3');
    is(ZelTest::get_result($interp), '', 'with no message');
    is($@, '', 'and the error variable empty');

    is(ZelTest::do_callback($interp, 'main::named', 0), 1, 'a value that is no callback is refused');
    is(ZelTest::get_result($interp), "Not a Callback 'main::named'", 'with "Not a Callback \'%s\'"');
    my $empty = bless [], 'Zel::Callback';
    is(ZelTest::do_callback($interp, $empty, 0), 1, 'an empty list is refused when run');
    like(ZelTest::get_result($interp), qr/^No 0th element of Zel::Callback=ARRAY\(0x[0-9a-f]+\)$/,
        'with "No 0th element of %s"');
}

# Without an interpreter nothing is checked and a Perl error goes on.
{
    @log = ();
    is(ZelTest::do_callback(undef, 'main::named', 0, 'x'), 0, 'a plain sub name runs');
    is_deeply(\@log, [['named', 'x']], 'with its arguments');
    ok(!eval { ZelTest::do_callback(undef, ZelTest::make_callback(sub { die "out\n" }), 0); 1 },
        'a die is raised again');
    is($@, "out\n", 'with its text');
    is(ZelTest::do_callback(undef, ZelTest::make_callback(sub { die "_ZEL_BREAK_\n" }), 0), 3,
        'the break is still status 3');
}

# Zel::__DIE__, when it exists, is the die handler while a callback runs.
{
    my (@handled, $inside);
    no warnings 'once';
    local *Zel::__DIE__ = sub { push @handled, $_[0] };
    my $interp = ZelTest::interp_new();
    my $cb = ZelTest::make_callback(sub { $inside = $SIG{__DIE__}; die "seen\n" });
    ZelTest::do_callback($interp, $cb, 0);
    is($inside, \&Zel::__DIE__, 'the handler is set inside');
    is_deeply(\@handled, ["seen\n"], 'and sees the error');
    ok(!defined $SIG{__DIE__}, 'and is gone afterwards');
}

# Method calls: the result is added to, the error information left alone.
{
    my $interp = ZelTest::interp_new();
    ZelTest::set_result($interp, 'kept', 'volatile');
    ZelTest::add_error_info($interp, 'earlier');
    @log = ();
    is(ZelTest::method_call($interp, $probe, 'm', 1, 'x'), 0, 'a method of an object runs');
    is_deeply(\@log, [['probe', 'x']], 'with its arguments');
    is_deeply(result_list($interp), ['kept', 'm-result'], 'its value joins the result');
    is_deeply($interp->{_ErrorInfo_}, ['earlier'], 'the error information stays');

    @log = ();
    is(ZelTest::method_call($interp, 'first', 'main::named', 0), 0, 'on a plain value');
    is_deeply(\@log, [['named', 'first']], 'the sub of that name runs with it first');

    is(ZelTest::method_call($interp, $probe, 'nonesuch', 0), 1, 'a missing method is status 1');
    like(ZelTest::get_result($interp), qr/^Can't locate object method "nonesuch" via package "Probe"/,
        'with Perl\'s message');
}

# Zel::Callback::Call: the callback's arguments, then the caller's, in the
# caller's context.
{
    my $cb = ZelTest::make_callback([sub { return (@_, 'last') }, 'own']);
    is_deeply([Zel::Callback::Call($cb, 'extra')], ['own', 'extra', 'last'], 'a list in list context');
    is(scalar Zel::Callback::Call($cb, 'extra'), 'last', 'the last value in scalar context');
    my $nothing = ZelTest::make_callback(sub { return });
    is_deeply([scalar Zel::Callback::Call($nothing)], [undef], 'no value is undef outside list context');
    is_deeply([Zel::Callback::Call($nothing)], [], 'and nothing in list context');

    my $ev = bless \(my $letter = 'x'), 'Zel::Ev';
    my @got;
    Zel::Callback::Call(ZelTest::make_callback([sub { @got = @_ }, $ev]));
    is($got[0], $ev, 'a Zel::Ev argument is passed as it is');

    ok(!eval { Zel::Callback::Call(ZelTest::make_callback(sub { die "inner\n" })); 1 },
        'a die is raised again');
    is($@, "inner\n", 'with its text');
    ok(!eval { Zel::Callback::Call(ZelTest::make_callback(sub { die "_ZEL_BREAK_\n" })); 1 },
        'so is the break');
    is($@, "_ZEL_BREAK_\n", 'with the break text');
}

# A callback that drops the last reference to its interpreter: the record
# lasts until the call has been reported.
{
    my $interp = ZelTest::interp_new();
    ZelTest::call_when_deleted($interp, 9);
    @ZelTest::log = ();
    my $cb = ZelTest::make_callback(sub { undef $interp; is(scalar @ZelTest::log, 0, 'not yet'); die "late\n" });
    is(ZelTest::do_callback($interp, $cb, 0), 1, 'its failure is still reported');
    is(scalar @ZelTest::log, 1, 'then the record goes');
}

done_testing;
