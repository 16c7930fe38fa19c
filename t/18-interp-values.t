# Argument values: their text, merged renderings, stores into value
# slots, and values split as lists.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(run_perl);

package Counter {
    sub TIESCALAR { my $n = 0; bless \$n }
    sub FETCH { my $self = shift; ++$$self }
}

package Recorder {
    sub TIESCALAR { bless [] }
    sub FETCH { 'fetched' }
    sub STORE { my ($self, $v) = @_; push @$self, $v }
}

package Fixed {
    sub TIESCALAR { my ($class, $value) = @_; bless \$value }
    sub FETCH { ${ $_[0] } }
}

sub named_sub { }

# The text of a value.
{
    my $code = sub { };
    my $array = [1];
    my $word = 'name';
    my $object = bless \$word, 'Some::Class';
    my $plain = bless {}, 'Plain::Hash';
    for my $case (
        ['a string', 'abc', 'abc'],
        ['a number', 42, '42'],
        ['undef', undef, ''],
        ['a null value', 'x', '', 'null'],
        ['a code reference', $code, "$code"],
        ['an array reference', $array, "$array"],
        ['an object holding a string', $object, 'name'],
        ['a hash object without a record', $plain, "$plain"],
    ) {
        my ($name, $value, $text, $how) = @$case;
        is(ZelTest::lang_string($value, $how // 'value'), $text, "LangString of $name");
    }
    tie my $tied, 'Counter';
    my $first = ZelTest::lang_string($tied);
    is(ZelTest::lang_string($tied), $first + 1, 'LangString reads a tied variable afresh');
}

# Renderings joined into one text, as merged results show them.
{
    my @cases = (
        [[1, undef, [2, 3]], '1 undef [2,3]'],
        [[[1, [2, undef]]], '[1,[2,undef]]'],
        [[{ a => 1 }, bless({}, 'W')], '{} {}'],
        [[\'x', \\'y'], '\\x \\\\y'],
        [[\&named_sub], '\\&main::named_sub'],
        [[*STDOUT], '*main::STDOUT'],
        [[], ''],
    );
    for (@cases) {
        my ($values, $text) = @$_;
        is(ZelTest::merge_string(@$values), $text, "LangMergeString gives '$text'");
    }
}

# Concatenation and merging into an array.
{
    is(ZelTest::concat("a\0b", 'c', undef, 7), "a\0bc7", 'Mox_Concat joins the texts byte for byte');
    tie my $tied, 'Fixed', "x\0y";
    is(ZelTest::concat($tied, 'z'), "x\0yz", 'a tied string keeps its zero bytes');
    tie my $counter, 'Counter';
    is(ZelTest::concat($counter, '|'), '1|', 'and is read once');
    my $value = 'held';
    my $merged = ZelTest::merge(1, $value, [2]);
    is_deeply($merged, [1, 'held', [2]], 'Mox_Merge keeps the values in order');
    $value = 'changed';
    is($merged->[1], 'changed', 'holding the values themselves');
}

# Null and undefined values.
for my $case (['a null value', 'x', 1, 'null'], ['undef', undef, 1], ['""', '', 0],
              ['0', 0, 0], ['an array', [1], 0, 'array'], ['an empty array', [], 0, 'array']) {
    my ($name, $value, $null, $how) = @$case;
    is(ZelTest::lang_null($value, $how // 'value'), $null, "LangNull of $name");
}

# Stores into a value slot: written in place when the slot's value can
# take it, so tied variables see the store; replaced otherwise.
{
    my @cases = (
        # function, slot value, stored, in place, slot afterwards
        ['string', 'old', 'new', 1, 'new'],
        ['string', 'old', undef, 0, undef],
        ['default', 'old', 'new', 1, 'new'],
        ['default', 'old', '', 0, undef],
        ['int', 'old', 12, 1, 12],
        ['double', 'old', 2.5, 1, 2.5],
        ['arg', 'old', 'new', 0, 'new'],
        ['arg', 'old', undef, 0, undef],
    );
    for (@cases) {
        my ($function, $old, $stored, $in_place, $after) = @$_;
        my $slot = $old;
        my ($same, $now) = ZelTest::store_into_slot($function, $slot, $stored);
        my $shown = $stored // 'null';
        is($same, $in_place, "LangSet\u$function of $shown: " . ($in_place ? 'in place' : 'replaced'));
        is($now, $after, "LangSet\u$function of $shown: the slot's value");
    }

    tie my $tied, 'Recorder';
    ZelTest::store_into_slot('string', $tied, 'through');
    is_deeply([@{ tied $tied }], ['through'], 'LangSetString writes through to a tied variable');
    tie my $other, 'Recorder';
    ZelTest::store_into_slot('arg', $other, 'value');
    is_deeply([@{ tied $other }], ['value'], 'LangSetArg copies into a magical value');

    for my $function (qw(int string double)) {
        my ($same, $now) = ZelTest::store_into_slot($function, undef, 3, 1);
        is($same, 0, "LangSet\u$function on the shared undefined value gives the slot a new value");
        is($now, 3, "LangSet\u$function on the shared undefined value: the new value");
    }
}

# Values as lists.
{
    my @empty;
    is_deeply([(ZelTest::split_list(\@empty))[0 .. 2]], [0, 0, 0], 'an empty array reference gives no elements');
    is_deeply([(ZelTest::split_list([4, 5]))[0 .. 2, 5, 6]], [0, 2, 0, 4, 5],
        'an array reference lends its elements, with no free procedure');
    my $word = 'word';
    my $before = Internals::SvREFCNT($word);
    my ($status, $count, $has_free, $refs, undef, $element) = ZelTest::split_list($word);
    is_deeply([$status, $count, $has_free, $element], [0, 1, 1, 'word'],
        'any other value gives a vector of one, with a free procedure');
    is($refs, $before + 1, 'which holds the value');
    is(Internals::SvREFCNT($word), $before, 'until it is freed');
    is_deeply([ZelTest::split_list('x', 'null')], [0, 0, 0, 0, ''], 'a null value gives no elements');

    my ($exit, $out, $err) = run_perl(q{use ZelTest; my $u; print join '|', ZelTest::split_list($u)});
    is($out, "1|0|0|1|Don't understand undef", 'an undefined value is no list');
    like($err, qr/^Odd list \(1\):\n 0 0x[0-9a-f]+ +\w+ f=[0-9a-f]{8} undef\(\d+\)\n\z/,
        'and is dumped to the standard error');
}

# Strings split by the Perl side.
{
    no warnings 'once';
    local *Zel::SplitString;
    my ($status, $stack_kept, @words) = ZelTest::split_string('a b c');
    is_deeply([$status, $stack_kept, @words], [0, 1], 'without Zel::SplitString no words, status 0');
    local *Zel::SplitString = sub { split ' ', $_[0] };
    ($status, $stack_kept, @words) = ZelTest::split_string('a  b c');
    is_deeply(\@words, [qw(a b c)], 'Lang_SplitString gives the words of Zel::SplitString');
    is($status, 0, 'with status 0');
    ok($stack_kept, 'and its free procedure leaves the Perl stack as it was');
}

# An object of a kind the toolkit does not know is dumped and shown as Perl
# shows it.
{
    my ($exit, $out, $err) = run_perl(q{
        use ZelTest; my $n = 42; my $o = bless \$n, 'Odd'; $n = 42;
        print ZelTest::lang_string($o) eq "$o" ? 'perl text' : 'other'});
    is($out, 'perl text', 'LangString of an object holding a number gives Perl\'s text');
    like($err, qr/^Odd object type \(1\):\n 0 0x[0-9a-f]+ +\w+ f=[0-9a-f]{8} f=[0-9A-F]{8} 42\(\d+\)\n\z/,
        'after the dump "Odd object type"');
}

done_testing;
