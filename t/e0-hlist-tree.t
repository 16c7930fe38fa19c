# The hierarchical list's entry tree from Perl: paths and generated
# names, the separator, placement among siblings and the order of the
# creation checks, deletion, hiding, the entry options with -data, and
# the "info" queries over the tree.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::HList;

my $mw = Zel::MainWindow->new;

# The message of a call that dies, without the caller's place.
sub err {
    my ($code) = @_;
    eval { $code->(); 1 } and return 'no error';
    (my $message = $@) =~ s/ at \S+ line \d+\.?\n\z//;
    return $message;
}

sub hlist {
    my $h = $mw->HList(@_);
    return $h;
}

sub children { my ($h, @path) = @_; join ' ', $h->info('children', @path) }

subtest 'generated names count every entry ever made under a parent' => sub {
    my $h = hlist();
    is_deeply([map { $h->addchild('') } 1 .. 2], ['0', '1'], 'top level from 0');
    is_deeply([map { $h->addchild('0') } 1 .. 2], ['0.0', '0.1'], 'each parent counts from 0');
    $h->add('a');
    $h->add('a.5');
    is($h->addchild('a'), 'a.1', 'an added child counts too');
    $h->delete('entry', 'a.1');
    is($h->addchild('a'), 'a.2', 'names are not reused after a deletion');

    $h->add('b');
    $h->add('b.1');
    is(err(sub { $h->addchild('b') }), 'element "b.1" already exists', 'a taken name fails');
    is(err(sub { $h->addchild('b') }), 'element "b.1" already exists',
       'and the counter does not move');
    is(err(sub { $h->addchild('nosuch') }), 'parent element "nosuch" does not exist',
       'a missing parent');
    $h->destroy;
};

subtest 'the separator' => sub {
    my $h = hlist(-separator => '/');
    is(err(sub { $h->add('x/y') }), 'parent element "x" does not exist', 'x/y needs x');
    is($h->add('x.y'), 'x.y', 'a dot is part of a name');
    $h->add('x');
    is($h->add('x/y'), 'x/y', 'once x exists');
    is($h->addchild('x'), 'x/1', 'generated paths use it');
    is($h->info('parent', 'x/y'), 'x', 'the parent of x/y');
    $h->configure(-separator => '');
    is($h->cget('-separator'), '.', 'an empty separator reads back "."');
    is(children($h, 'x'), 'x/y x/1', 'a new separator renames nothing');
    $h->destroy;

    $h = hlist();
    is($h->add('.'), '.', 'the separator alone is a top-level entry');
    is($h->info('parent', '.'), '', 'at the top level');
    is($h->add('.x'), '.x', '.x is a child of "."');
    is($h->info('parent', '.x'), '.', 'of the entry "."');
    $h->delete('entry', '.');
    is(err(sub { $h->add('.x') }), 'parent element "." does not exist', 'which it needs');
    $h->destroy;
};

subtest 'placement among siblings' => sub {
    my $h = hlist();
    $h->add($_) for qw(a b c);
    $h->add('first', -at => 0);
    $h->add('second', -at => 1);
    $h->add('past', -at => 99);
    $h->add('negative', -at => -1);
    $h->add('after', -a => 'a');
    $h->add('before', -before => 'c');
    is(children($h), 'first second a after b before c past negative',
       '-at, -a(fter) and -before');
    $h->add('a.x');
    $h->add('a.y', -at => 0);
    is(children($h, 'a'), 'a.y a.x', '-at among the children of a parent');
    $h->destroy;
};

subtest 'the creation checks, in their order, leave nothing behind' => sub {
    my $h = hlist();
    $h->add($_) for qw(a b a.k);
    my @cases = (
        [['x', '-text'], 'value for "-text" missing'],
        [['x', -after => 'nosuch', -at => 'junk'], 'Entry "nosuch" not found'],
        [['x', -at => 'junk', -after => 'a'], qr/^'junk' isn't numeric/],
        [['x', -after => 'a', -at => 1], 'No more than one of the -after, -before and -at options can be used'],
        [['x', -after => 'a', -before => 'b'], 'No more than one of the -after, -before and -at options can be used'],
        [['x', -itemtype => 'nosuch', -after => 'a'], 'unknown display type "nosuch"'],
        [['r', '', 'nosuch'], 'unknown display type "nosuch"'],
        [['y.z', -itemtype => 'nosuch'], 'unknown display type "nosuch"'],
        [['y.z'], 'parent element "y" does not exist'],
        [['a'], 'element "a" already exists'],
        [['x', -after => 'a.k'], 'cannot add entry after "a.k"'],
        [['x', -before => 'a.k'], 'cannot add entry before "a.k"'],
        [['r', '', 'text'], 'unknown option ""'],
        [['x', -bogus => 1], 'unknown option "-bogus"'],
    );
    for my $case (@cases) {
        my ($words, $want) = @$case;
        my $got = err(sub { $h->add(@$words) });
        ref $want ? like($got, $want, "add @$words") : is($got, $want, "add @$words");
    }
    is(children($h), 'a b', 'no entry was made');
    ok(!$h->info('exists', 'x') && !$h->info('exists', 'r'), 'not even for a moment');
    is($h->add('x', -text => 'shown', -state => 'disabled'), 'x', 'then a good one');
    is($h->entrycget('x', '-state'), 'disabled', 'with its entry option');
    is($h->entrycget('x', '-text'), 'shown', 'and its item option');
    is($h->entrycget('a', '-text') // '', '', 'an item without options has its defaults');
    $h->destroy;
};

subtest 'delete' => sub {
    my $h = hlist();
    my $tree = sub { $h->add($_) for qw(a a.1 a.1.x a.2 b c) };
    $tree->();
    $h->delete('offsprings', 'a');
    is(children($h, 'a'), '', 'offsprings leaves a without children');
    ok(!$h->info('exists', 'a.1.x'), 'grandchildren go too');
    $h->delete('siblings', 'b');
    is(children($h), 'b', 'siblings leaves b alone');
    $h->delete('all');
    is(children($h), '', 'all');
    $tree->();
    $h->delete('all', 'junk');
    is(children($h), '', 'all junk');
    $tree->();
    $h->delete('entry', 'a');
    is(children($h), 'b c', 'entry takes the subtree');
    $h->delete('', 'b');
    is(children($h), 'c', 'the empty word means entry');
    $h->delete('off', 'c');
    ok($h->info('exists', 'c'), 'offsprings abbreviated keep the entry');

    is(err(sub { $h->delete('entry') }),
       'wrong # of arguments, should be pathName delete entry entryPath', 'entry without a path');
    is(err(sub { $h->delete('sib') }),
       'wrong # of arguments, should be pathName delete sib entryPath', 'the word as given');
    for my $words (['foo'], ['foo', 'c']) {
        is(err(sub { $h->delete(@$words) }),
           'unknown option "foo" must be all, entry, offsprings or siblings', "delete @$words");
    }
    is(err(sub { $h->delete('entry', 'nosuch') }), 'Entry "nosuch" not found', 'a missing path');
    is(err(sub { $h->delete() }), 'wrong # args: should be ".hlist1 delete option ?entryPath?"',
       'no words') if $h->PathName eq '.hlist1';
    $h->destroy;
};

subtest 'hide and show keep lookup and selection' => sub {
    my $h = hlist();
    $h->add($_) for qw(a a.1 b);
    $h->selection('set', 'a.1');
    $h->hide('entry', 'a');
    is($h->info('hidden', 'a'), 1, 'hidden');
    is($h->info('hidden', 'a.1'), 0, 'its child is not hidden itself');
    ok($h->info('exists', 'a.1'), 'found by path');
    is(children($h), 'a b', 'a child still');
    is_deeply([$h->selection('get')], ['a.1'], 'inside a hidden subtree the selection stays');
    $h->hide('anything', 'a.1');
    is_deeply([$h->selection('get')], [], 'a hidden entry is not reported');
    $h->show('entry', 'a.1');
    is_deeply([$h->selection('get')], ['a.1'], 'shown again, it is');
    $h->show('entry', 'a');
    is($h->info('hidden', 'a'), 0, 'shown');
    is(err(sub { $h->hide('entry', 'nosuch') }), 'Entry "nosuch" not found', 'a missing entry');
    $h->destroy;
};

subtest 'entry options and -data' => sub {
    my $h = hlist();
    my $data = {list => [1, 2]};
    $h->add('a', -data => $data, -text => 'A');
    is($h->info('data', 'a'), $data, 'info data returns the very reference');
    $h->entryconfigure('a', -data => 'plain');
    is($h->info('data', 'a'), 'plain', 'replaced');
    is($h->info('data', $h->add('b')), '', 'an entry without -data gives an empty value');
    my @all = $h->entryconfigure('a');
    ok((grep { ref $_ && $_->[0] eq '-data' } @all) && (grep { ref $_ && $_->[0] eq '-text' } @all),
       'entryconfigure lists the entry options and the item options');
    my @one = $h->entryconfigure('a', '-state');
    is($one[-1], 'normal', 'one option: its description with the value last');
    is(err(sub { $h->entrycget('nosuch', '-text') }), 'Entry "nosuch" not found', 'a missing entry');
    is(err(sub { $h->entryconfigure('a', -bogus => 1) }), 'unknown option "-bogus"', 'a bad option');
    is(err(sub { $h->entrycget('a') }),
       'wrong # args: should be "' . $h->PathName . ' entrycget entryPath option"', 'word count');

    # A reference held as -data lives as long as the entry keeps it.
    local $Canary::gone = 0;
    $h->add('c', -data => bless({}, 'Canary'));
    is($Canary::gone, 0, 'the entry holds the value');
    $h->entryconfigure('c', -data => 1);
    is($Canary::gone, 1, 'and lets go when it is replaced');
    $h->add('d', -data => bless({}, 'Canary'));
    $h->delete('entry', 'd');
    is($Canary::gone, 2, 'or when the entry goes');
    $h->destroy;
};

subtest 'info over the tree' => sub {
    my $h = hlist();
    $h->add($_) for qw(a a.1 a.1.x a.2 b);
    $h->hide('entry', 'a.2');
    is(children($h, 'a'), 'a.1 a.2', 'children include hidden ones');
    is(children($h, ''), 'a b', 'an empty path is the top level');
    my @next;
    for (my $e = 'a'; $e ne ''; $e = $h->info('next', $e)) { push @next, $e }
    is("@next", 'a a.1 a.1.x a.2 b', 'next walks in display order, hidden entries too');
    my @prev;
    for (my $e = 'b'; $e ne ''; $e = $h->info('prev', $e)) { push @prev, $e }
    is("@prev", 'b a.2 a.1.x a.1 a', 'prev the other way');
    is($h->info('parent', 'a.1.x'), 'a.1', 'parent');
    is($h->info('parent', 'a'), '', 'empty for a top-level entry');
    is($h->info('exists', 'nosuch'), 0, 'exists of a missing entry');
    is($h->info('exists', 'a.1'), 1, 'exists');
    is(err(sub { $h->info('hidden', 'nosuch') }), 'Entry "nosuch" not found', 'hidden of a missing');
    is($h->info('anchor'), '', 'no anchor');
    is($h->info('a'), '', 'the option abbreviated (a is anchor)');
    my $path = $h->PathName;
    my @usage = (
        [['data'], "wrong # of arguments, should be \"$path info data entryPath\"."],
        [['children', 'a', 'b'], "wrong # of arguments, should be \"$path info children ?entryPath?\"."],
        [['item', 1], "wrong # of arguments, should be \"$path info item x y\"."],
        [['nosuch'], 'unknown option "nosuch": must be anchor, bbox, children, data, dragsite, '
             . 'dropsite, exists, hidden, item, next, parent, prev or selection'],
    );
    for my $case (@usage) {
        is(err(sub { $h->info(@{$case->[0]}) }), $case->[1], "info @{$case->[0]}");
    }
    $h->destroy;
};

done_testing;

package Canary;
our $gone;
sub DESTROY { $gone++ }

