# Arguments as booleans, integers and doubles; option and value
# comparisons.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;

package Sequence {
    sub TIESCALAR { my ($class, @values) = @_; bless [@values] }
    sub FETCH { shift @{ $_[0] } }
}

# Booleans: the words whole and in any case, then Perl's truth.
for my $case (
    [YES => 1], [On => 1], [y => 1], [true => 1], [Off => 0], [N => 0], [no => 0], [FALSE => 0],
    [maybe => 1], [tr => 1], [of => 1], ['00' => 1], ['0.0' => 1], [' ' => 1],
    ['0' => 0], ['' => 0], [0.0 => 0], [7 => 1], [undef, 0],
) {
    my ($value, $expected) = @$case;
    my $shown = defined $value ? "'$value'" : 'undef';
    is_deeply([ZelTest::get_boolean($value)], [0, $expected], "Mox_GetBoolean of $shown gives $expected");
}
is_deeply([ZelTest::get_boolean('x', 'null')], [0, 0], 'Mox_GetBoolean of no value is false');
{
    tie my $flag, 'Sequence', 'off', 'on';
    is((ZelTest::get_boolean($flag))[1], 0, 'a tied value is read when converted');
    is((ZelTest::get_boolean($flag))[1], 1, 'and read afresh each time');
}

# Integers.
{
    my $interp = ZelTest::interp_new();
    for my $case (['12', 12], [3.9, 3], [-3.9, -3], ['-3.9', -3], [' 42', 42], ['1e3', 1000]) {
        my ($value, $expected) = @$case;
        is_deeply([(ZelTest::get_int($interp, $value))[0, 1]], [0, $expected],
            "Mox_GetInt of '$value' gives $expected");
    }
    for my $value ('12abc', 'abc', '', undef) {
        my $shown = $value // '';
        ZelTest::reset_result($interp);
        is_deeply([ZelTest::get_int($interp, $value)], [1, 0, "'$shown' isn't numeric"],
            "Mox_GetInt of '$shown' fails with its message");
    }
}

# Doubles: Perl's conversion, never a failure.
{
    no warnings qw(numeric uninitialized);
    is_deeply([ZelTest::get_double('2.5')], [0, 2.5], 'Mox_GetDouble of a numeric string');
    is_deeply([ZelTest::get_double('abc')], [0, 0], 'Mox_GetDouble of abc gives 0, status 0');
    is_deeply([ZelTest::get_double(undef)], [0, 0], 'Mox_GetDouble of undef gives 0');
}

# Option names: abbreviations match, with or without the dash.
for my $case (
    ['-relief', '-rel', 0, 0], ['-relief', 'rel', 0, 0], ['-relief', '-relief', 0, 0],
    ['relief', '-relief', 0, 0], ['-relief', '-', 0, 0], ['-relief', '-relx', 0, 'i' cmp 'x'],
    ['-relief', '-reliefs', 0, -1], ['-relief', '-rex', 3, 0], ['-relief', '-rex', 4, -1],
    ['-bg', '-bd', 0, 1],
) {
    my ($option, $arg, $len, $expected) = @$case;
    my $got = ZelTest::cmp_opt($option, $arg, $len);
    my $sign = $got <=> 0;
    is($sign, $expected <=> 0, "LangCmpOpt('$option', '$arg', $len) has sign " . ($expected <=> 0));
}
is(ZelTest::cmp_opt('-relief', '-relx', 0), ord('i') - ord('x'), 'LangCmpOpt gives the difference of the first unequal characters');

# Value comparisons.
{
    my @cases = (
        [undef, '', 0], ['', undef, 0], ['a', 'b', -1], ['b', 'a', 1], [10, 9, -1], ['x', 'x', 0],
    );
    for (@cases) {
        my ($a, $b, $sign) = @$_;
        my $shown = join ' and ', map { defined ? "'$_'" : 'undef' } $a, $b;
        is(ZelTest::cmp_arg($a, $b) <=> 0, $sign, "LangCmpArg of $shown");
    }
    is(ZelTest::cmp_arg('x', '', 'null'), 0, 'LangCmpArg of no value and ""');
    is(ZelTest::string_match('abc', 'abc'), 1, 'LangStringMatch of equal texts');
    is(ZelTest::string_match('abc', 'abcd'), 0, 'LangStringMatch wants the whole text');
    is(ZelTest::string_match('ab', "ab\0c"), 0, 'and a text with a zero byte inside is not cut there');
    is(ZelTest::string_match('12', 12), 1, 'LangStringMatch converts a number');
}

done_testing;
