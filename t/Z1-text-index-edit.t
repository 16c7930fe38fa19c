# Index strings and the editing subcommands of the text widget: every
# form of the grammar over one 10-line text, then insert, delete, get,
# index and compare with their effects on tags and their messages.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Text;

my $mw = Zel::MainWindow->new;
my $t = $mw->Text;

sub text_of { $t->get('1.0', 'end') }
sub ranges { [$t->tag('ranges', $_[0])] }

subtest 'the index grammar' => sub {
    $t->insert('end', join("\n", map { "line $_ of ten" } 1 .. 10));
    $t->mark('set', 'insert', '3.4');
    $t->mark('set', 'a+1c', '2.2');
    $t->mark('set', '.notawindow', '4.1');
    $t->tag('add', 't', '5.2', '5.4', '6.0', '6.3');
    is($t->index('end'), '11.0', 'a 10-line text ends at 11.0');
    my @cases = (
        ['0.0', '1.0'], ['-5.3', '1.0'], ['1.-7', '1.0'], ['500.0', '11.0'],
        ['end', '11.0'], ['en', '11.0'], ['e', '11.0'], ['3.end', '3.13'], ['3.99', '3.13'],
        ['010.0', '8.0'], ['0x2.3', '2.3'], ['2.0x3', '2.3'], ['9999999999999.0', '11.0'],
        ['insert', '3.4'], ['insert +-5 lines', '1.0'], ['insert -5 lines', '1.4'],
        ['insert +2 chars', '3.6'], ['insert+2c', '3.6'], ['insert - 1 lines', '2.4'],
        ['insert lineend', '3.13'], ['insert linestart', '3.0'], ['insert  +  2  c', '3.6'],
        ['insert +3l -1c', '6.3'], ['insert + -2 chars', '3.2'], ['insert +500 lines', '11.0'],
        ['end - 1 chars', '10.14'], ['end +1c', '11.0'], ['1.0 -1c', '1.0'],
        ['3.2 +15c', '4.3'], ['4.1 -3c', '3.12'],
        ['3.0 wordend', '3.4'], ['3.4 wordend', '3.5'], ['3.4 wordstart', '3.4'],
        ['3.5 wordstart', '3.5'], ['3.8 wordstart', '3.7'], ['3.2 wordstart wordend', '3.4'], ['3.13 wordend', '4.0'],
        ['insert linee', '3.13'], ['insert lines', '3.0'],
        ['a+1c', '2.2'], ['.notawindow', '4.1'],
        ['t.first', '5.2'], ['t.last', '6.3'], ['t.first+1c', '5.3'], ['t.last lineend', '6.13'],
        ['@0,0', '1.0'], ['@3,4 +1c', '1.1'],
    );
    for my $case (@cases) {
        my ($index, $want) = @$case;
        is(eval { $t->index($index) } // "failed: $@", $want, "'$index' is $want");
    }
    for my $bad ('insert +2', 'insert line', 'insert wordx', 'insert lineendx', '@0', '@,3',
                 '@1,x', '3', '3.', '3.e', 'x.0', 'nosuch', '', 'insert +2 bogus', 'insert ,',
                 'a+1c +1c', 'nosuch.first') {
        eval { $t->index($bad) };
        like($@, qr/^bad text index "\Q$bad\E" at /, "'$bad' is refused");
    }
    eval { $t->index('sel.first') };
    like($@, qr/^text doesn't contain any characters tagged with "sel" at /,
         'a tag on no character has neither first nor last');
    $t->tag('add', 'sel', '1.0', '2.0');
    is($t->index('sel.first'), '1.0', 'a tag on the first character starts there');
    is($t->index('sel.last'), '2.0', 'and ends where its last range does');
};

subtest 'insert' => sub {
    $t->delete('1.0', 'end');
    $t->insert('end', 'abc');
    is(text_of(), "abc\n", '"abc" at "end" goes before the last newline');
    $t->insert('end', "\nline two");
    is($t->index('end'), '3.0', 'new lines follow');
    $t->insert('2.4', ' or', ['b', 'c'], ' more', 'd', ' words', []);
    is($t->get('2.0', '2.end'), 'line or more words two', 'several pairs follow one another');
    is_deeply([ranges('b'), ranges('c'), ranges('d')], [['2.4', '2.7'], ['2.4', '2.7'], ['2.7', '2.12']],
              'each with the tags of its list');
    is_deeply(ranges('sel'), [], 'an empty list gives no tag');
    $t->tag('add', 'x', '1.0', '2.end');
    $t->insert('1.1', 'Hello', 'sel');
    is_deeply(ranges('sel'), ['1.1', '1.6'], '"sel" covers exactly Hello');
    is_deeply(ranges('x'), ['1.0', '1.1', '1.6', '2.22'], 'which lost the tag it was inserted in');
    $t->insert('1.1', 'y');
    is_deeply(ranges('sel'), ['1.2', '1.7'], 'text inserted at the start of a range stays outside it');
    $t->insert('1.7', 'z');
    is_deeply(ranges('sel'), ['1.2', '1.7'], 'and at its end');
    $t->insert('2.5', 'M');
    is_deeply(ranges('x'), ['1.0', '1.1', '1.8', '2.23'], 'text inserted inside a range takes its tag');
    eval { $t->insert('1.0') };
    like($@, qr/^wrong # args: should be "\.text insert index chars \?tagList chars tagList \.\.\.\?" at /,
         'an index alone is not enough');
    eval { $t->insert('bogus', 'x') };
    like($@, qr/^bad text index "bogus" at /, 'a bad index inserts nothing');
};

subtest 'delete and get' => sub {
    $t->delete('1.0', 'end');
    $t->insert('1.0', "one\ntwo\nthree");
    $t->tag('add', 'q', '1.0', 'end');
    is($t->get('1.0'), 'o', 'get with one index gives one character');
    is($t->get('2.0', '1.0'), '', 'a reversed range gives nothing');
    is($t->get('1.2', '2.2'), "e\ntw", 'a range across lines');
    is($t->get('3.0', 'end'), "three\n", 'up to the end gives the final newline');
    $t->delete('2.1');
    is(text_of(), "one\nto\nthree\n", 'delete with one index takes one character');
    $t->delete('2.0', '1.0');
    is(text_of(), "one\nto\nthree\n", 'a reversed range deletes nothing');
    $t->delete('2.0', 'end');
    is(text_of(), "one\n", 'a deletion that reaches the end takes whole lines');
    $t->delete('1.0', 'end');
    is(text_of(), "\n", '"delete 1.0 end" leaves the final newline');
    is_deeply(ranges('q'), [], 'without its tags');
    eval { $t->delete };
    like($@, qr/^wrong # args: should be "\.text delete index1 \?index2\?" at /, 'the usage');
    eval { $t->get('1.0', 'x') };
    like($@, qr/^bad text index "x" at /, 'a bad second index');
};

subtest 'a disabled text' => sub {
    $t->insert('1.0', 'kept');
    $t->configure(-state => 'disabled');
    $t->insert('1.0', 'more');
    $t->delete('1.0', 'end');
    is(text_of(), "kept\n", 'neither insert nor delete changes it, and both succeed');
    $t->configure(-state => 'normal');
    $t->delete('1.0', 'end');
};

subtest 'compare and index' => sub {
    $t->insert('1.0', "a\nb\n");
    my @cases = (['1.0', '<', '2.0', 1], ['1.0', '<=', '1.0', 1], ['1.1', '==', '1.1', 1],
                 ['2.0', '>=', '1.9', 1], ['2.0', '>', '2.0', 0], ['1.0', '!=', '1.0', 0],
                 ['end', '>', '2.1', 1], ['1.1', '<', '1.0', 0]);
    for my $case (@cases) {
        my ($i1, $op, $i2, $want) = @$case;
        is($t->compare($i1, $op, $i2), $want, "$i1 $op $i2 is $want");
    }
    eval { $t->compare('1.0', '<>', '2.0') };
    like($@, qr/^bad comparison operator "<>": must be <, <=, ==, >=, >, or != at /, 'another operator');
    eval { $t->compare('1.0', '<') };
    like($@, qr/^wrong # args: should be "\.text compare index1 op index2" at /, 'the usage');
    eval { $t->index };
    like($@, qr/^wrong # args: should be "\.text index index" at /, 'index needs its index');
};

done_testing;
