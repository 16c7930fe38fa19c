# Marks and tags of the text widget: gravity, the walk to the next and
# previous mark, priorities, ranges and the range queries, tag options,
# and the messages of both subcommands.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Text;

my $mw = Zel::MainWindow->new;

sub set_of { [sort @_] }

subtest 'a fresh text' => sub {
    my $t = $mw->Text;
    is_deeply(set_of($t->mark('names')), ['current', 'insert'], 'has the marks insert and current');
    is($t->mark('next', '1.0'), 'insert', 'insert first');
    is($t->mark('next', 'insert'), 'current', 'then current, at the same place');
    is($t->mark('next', 'current'), undef, 'then none');
    is($t->mark('previous', '1.0'), undef, 'none before 1.0');
    is($t->mark('previous', 'current'), 'insert', 'but insert before current');
    is_deeply([$t->tag('names')], ['sel'], 'and the one tag sel');
    is($t->tag('cget', 'sel', '-relief'), 'raised', 'which is raised');
    $t->destroy;
};

subtest 'marks' => sub {
    my $t = $mw->Text;
    $t->insert('1.0', "abcdefgh\nsecond line\n");
    $t->mark('set', 'm', '1.3');
    $t->insert('1.3', 'xy');
    is($t->index('m'), '1.5', 'right gravity: after text inserted at the mark');
    $t->mark('gravity', 'm', 'l');
    is($t->mark('gravity', 'm'), 'left', '"l" is left');
    $t->insert('1.5', 'zz');
    is($t->index('m'), '1.5', 'left gravity: before it');
    $t->mark('gravity', 'm', 'right');
    is($t->mark('gravity', 'm'), 'right', 'and back');
    $t->delete('1.1', '2.3');
    is($t->index('m'), '1.1', 'a deletion around a mark leaves it at its start');

    $t->mark('set', 'insert', 'end');
    is($t->index('insert'), '2.0', 'the cursor never goes after the final newline');
    $t->mark('unset', 'insert', 'current', 'nosuch');
    is_deeply(set_of($t->mark('names')), ['current', 'insert', 'm'],
              'insert and current cannot be unset, unknown names pass');
    $t->mark('unset', 'm');
    is_deeply(set_of($t->mark('n')), ['current', 'insert'], '"n" is names, and m is gone');

    $t->delete('1.0', 'end');
    $t->insert('1.0', "one two three\n");
    $t->mark('set', 'p', '1.4');
    $t->mark('set', 'q', '1.4');
    $t->mark('set', 'r', '1.8');
    is($t->mark('next', '1.4'), 'q', 'from an index, marks there count: the newest first');
    is($t->mark('ne', 'q'), 'p', '"ne" is next: the mark after q, at the same place');
    is($t->mark('next', 'p'), 'r', 'then the walk goes on');
    is($t->mark('next', '1.5'), 'r', 'from inside the characters before a mark');
    is($t->mark('next', 'r'), 'insert', 'and through the following lines');
    is($t->mark('previous', '1.8'), 'p', 'before an index, marks there do not count');
    is($t->mark('previous', 'p'), 'q', 'before a mark, one at the same place counts');
    is($t->mark('previous', 'q'), undef, 'none before the first');
    is($t->mark('previous', 'insert'), 'r', 'and back through the preceding lines');
    $t->destroy;
};

subtest 'mark messages' => sub {
    my $t = $mw->Text;
    my @cases = (
        [['gravity', 'nosuch'], 'there is no mark named "nosuch"'],
        [['gravity', 'insert', 'up'], 'bad mark gravity "up": must be left or right'],
        [['gravity'], 'wrong # args: should be ".text mark gravity markName ?gravity?'],
        [['gravity', 'insert', 'left', 'x'], 'wrong # args: should be ".text mark gravity markName ?gravity?'],
        [['names', 'x'], 'wrong # args: should be ".text mark names"'],
        [['next'], 'wrong # args: should be ".text mark next index"'],
        [['previous'], 'wrong # args: should be ".text mark previous index"'],
        [['set', 'm'], 'wrong # args: should be ".text mark set markName index"'],
        [['set', 'm', 'nowhere'], 'bad text index "nowhere"'],
        [['bogus'], 'bad mark option "bogus": must be gravity, names, next, previous, set, or unset'],
        [[], 'wrong # args: should be ".text mark option ?arg arg ...?"'],
    );
    for my $case (@cases) {
        my ($words, $message) = @$case;
        eval { $t->mark(@$words) };
        like($@, qr/^\Q$message\E at /, "mark @$words: $message");
    }
    $t->destroy;
};

subtest 'priorities' => sub {
    my $t = $mw->Text;
    $t->tag('configure', $_) for qw(a b c);
    is_deeply([$t->tag('names')], [qw(sel a b c)], 'new tags come on top');
    $t->tag('raise', 'sel');
    is_deeply([$t->tag('names')], [qw(a b c sel)], 'raise alone puts it on top');
    $t->tag('lower', 'c');
    is_deeply([$t->tag('names')], [qw(c a b sel)], 'lower alone at the bottom');
    $t->tag('raise', 'c', 'a');
    is_deeply([$t->tag('names')], [qw(a c b sel)], 'raise above another');
    $t->tag('raise', 'sel', 'a');
    is_deeply([$t->tag('names')], [qw(a sel c b)], 'also from above it');
    $t->tag('lower', 'a', 'b');
    is_deeply([$t->tag('names')], [qw(sel c a b)], 'lower below another');
    $t->tag('lower', 'b', 'c');
    is_deeply([$t->tag('names')], [qw(sel b c a)], 'also from above it');
    $t->tag('delete', 'c', 'sel', 'nosuch');
    is_deeply([$t->tag('names')], [qw(sel b a)], 'delete takes c only; sel stays');
    $t->tag('raise', 'sel');
    is_deeply([$t->tag('names')], [qw(b a sel)], 'the priorities stay dense: sel reaches the top');
    $t->insert('1.0', 'xyz');
    $t->tag('add', $_, '1.1') for qw(sel b);
    is_deeply([$t->tag('names', '1.1')], [qw(b sel)], 'the tags of a character by priority');
    is_deeply([$t->tag('names', '1.0')], [], 'none on another');
    $t->destroy;
};

subtest 'ranges' => sub {
    my $t = $mw->Text;
    $t->insert('1.0', "0123456789abcdef\nline two\n");
    $t->tag('add', 't', '1.0', '1.0', '1.2', '1.3');
    is_deeply([$t->tag('ranges', 't')], [], 'an empty pair ends "tag add" there');
    $t->tag('add', 't', '1.5');
    is_deeply([$t->tag('ranges', 't')], ['1.5', '1.6'], 'one index tags one character');
    $t->tag('remove', 't', '1.0', 'end');
    $t->tag('add', 't', '1.0', '1.5', '1.8', '1.10', '2.2', 'end');
    is_deeply([$t->tag('ranges', 't')], ['1.0', '1.5', '1.8', '1.10', '2.2', '4.0'],
              'ranges in text order, the first at 1.0');
    $t->tag('remove', 't', '2.4', '2.6');
    is_deeply([($t->tag('ranges', 't'))[4 .. 7]], ['2.2', '2.4', '2.6', '4.0'], 'remove cuts a range');
    $t->tag('remove', 't', '2.0', 'end');

    my @next = (
        [['1.3'], ['1.8', '1.10'], 'from inside a range, the next one'],
        [['1.0'], ['1.0', '1.5'], 'at a range start, that range'],
        [['1.5'], ['1.8', '1.10'], 'at a range end, the next'],
        [['1.6'], ['1.8', '1.10'], 'between ranges, the next'],
        [['1.9'], [], 'inside the last range, none'],
        [['1.0', '1.0'], [], 'none starting before index2'],
        [['1.6', '1.8'], [], 'index2 at the start is too early'],
        [['1.6', '1.9'], ['1.8', '1.10'], 'one past it is not'],
    );
    for my $case (@next) {
        my ($args, $want, $name) = @$case;
        is_deeply([$t->tag('nextrange', 't', @$args)], $want, "nextrange @$args: $name");
    }
    my @prev = (
        [['1.3'], ['1.0', '1.5'], 'from inside a range, that range'],
        [['1.0'], [], 'at the first range start, none'],
        [['1.5'], ['1.0', '1.5'], 'at a range end, that range'],
        [['1.7'], ['1.0', '1.5'], 'between ranges, the one before'],
        [['1.8'], ['1.0', '1.5'], 'at a range start, the one before'],
        [['1.9'], ['1.8', '1.10'], 'inside the second, it'],
        [['end'], ['1.8', '1.10'], 'from the end, the last'],
        [['end', '1.9'], [], 'none starting at or after index2'],
        [['1.12', '1.8'], ['1.8', '1.10'], 'one starting at index2 counts'],
    );
    for my $case (@prev) {
        my ($args, $want, $name) = @$case;
        is_deeply([$t->tag('prevrange', 't', @$args)], $want, "prevrange @$args: $name");
    }
    $t->destroy;
};

subtest 'tag options' => sub {
    my $t = $mw->Text;
    $t->tag('configure', 't', -foreground => 'red', -spacing1 => -5, -underline => 1,
            -data => {any => 'value'});
    is($t->tag('cget', 't', '-foreground'), 'red', 'a colour');
    is($t->tag('cget', 't', '-spacing1'), '-5', 'a distance as given');
    is_deeply($t->tag('cget', 't', '-data'), {any => 'value'}, '-data keeps any value');
    is(scalar(() = $t->tag('configure', 't')), 20, 'every option is listed');
    is_deeply([$t->tag('configure', 't', '-underline')], ['-underline', undef, undef, undef, 1],
              'one option as its description');
    eval { $t->tag('configure', 't', -wrap => 'bogus') };
    like($@, qr/^bad wrap mode "bogus": must be char, none, or word at /, 'a bad wrap mode fails');
    is($t->tag('cget', 't', '-wrap'), undef, 'and leaves -wrap unset');
    $t->tag('configure', 't', -wrap => 'word');
    is($t->tag('cget', 't', '-wrap'), 'word', 'a good one is kept');
    for my $case ([-relief => 'wavy', qr/^bad relief type "wavy"/],
                  [-justify => 'middle', qr/^bad justification "middle"/],
                  [-lmargin1 => 'far', qr/^bad screen distance "far"/],
                  [-tabs => ['1c', 'sideways'], qr/^bad tab alignment "sideways"/],
                  [-bogus => 1, qr/^unknown option "-bogus"/]) {
        my ($option, $value, $message) = @$case;
        eval { $t->tag('configure', 't', $option, $value) };
        like($@, $message, "$option fails with its message");
        next if $option eq '-bogus';
        is_deeply($t->tag('cget', 't', $option), $value, 'and keeps the value as given');
        eval { $t->tag('configure', 't', -offset => 2) };
        like($@, $message, 'which fails every configuration until it is mended');
        $t->tag('configure', 't', $option, undef);
    }
    $t->tag('configure', 't', -offset => 2);
    is($t->tag('cget', 't', '-offset'), 2, 'an undefined value unsets an option');
    $t->tag('configure', 'new', -offset => 3);
    ok(grep({ $_ eq 'new' } $t->tag('names')), 'configure makes the tag');
    $t->destroy;
};

subtest 'tag messages' => sub {
    my $t = $mw->Text;
    $t->tag('configure', 'other');
    my @cases = (
        [['cget', 'nosuch', '-font'], 'tag "nosuch" isn\'t defined in text widget'],
        [['ranges', 'nosuch'], 'tag "nosuch" isn\'t defined in text widget'],
        [['nextrange', 'nosuch', '1.0'], 'tag "nosuch" isn\'t defined in text widget'],
        [['prevrange', 'nosuch', '1.0'], 'tag "nosuch" isn\'t defined in text widget'],
        [['raise', 'nosuch'], 'tag "nosuch" isn\'t defined in text widget'],
        [['lower', 'other', 'nosuch'], 'tag "nosuch" isn\'t defined in text widget'],
        [['ra', 'sel'], 'bad tag option "ra": must be add, bind, cget, configure, delete, lower, names, nextrange, raise, ranges, or remove'],
        [['r', 'sel'], 'bad tag option "r": must be add, bind, cget, configure, delete, lower, names, nextrange, raise, ranges, or remove'],
        [['add', 'sel'], 'wrong # args: should be ".text tag add tagName index1 ?index2 index1 index2 ...?"'],
        [['remove', 'sel'], 'wrong # args: should be ".text tag remove tagName index1 ?index2 index1 index2 ...?"'],
        [['cget', 'sel'], 'wrong # args: should be ".text tag cget tagName option"'],
        [['configure'], 'wrong # args: should be ".text tag configure tagName ?option? ?value? ?option value ...?"'],
        [['delete'], 'wrong # args: should be ".text tag delete tagName tagName ..."'],
        [['lower'], 'wrong # args: should be ".text tag lower tagName ?belowThis?"'],
        [['names', '1.0', '2.0'], 'wrong # args: should be ".text tag names ?index?"'],
        [['nextrange', 'sel'], 'wrong # args: should be ".text tag nextrange tagName index1 ?index2?"'],
        [['prevrange', 'sel'], 'wrong # args: should be ".text tag prevrange tagName index1 ?index2?"'],
        [['raise'], 'wrong # args: should be ".text tag raise tagName ?aboveThis?"'],
        [['ranges'], 'wrong # args: should be ".text tag ranges tagName"'],
        [['bind'], 'wrong # args: should be ".text tag bind tagName ?sequence? ?command?"'],
        [['add', 'sel', 'nowhere'], 'bad text index "nowhere"'],
        [[], 'wrong # args: should be ".text tag option ?arg arg ...?"'],
    );
    for my $case (@cases) {
        my ($words, $message) = @$case;
        eval { $t->tag(@$words) };
        like($@, qr/^\Q$message\E at /, "tag @$words");
    }
    is($t->tag('pr', 'sel', '1.0'), undef, '"pr" is prevrange, accepted though not listed');
    $t->destroy;
};

done_testing;
