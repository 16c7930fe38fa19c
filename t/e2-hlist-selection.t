# The hierarchical list's selection from Perl: single entries and ranges
# in display order (before any layout, with hidden entries), clearing
# inside hidden subtrees, the anchor, drag and drop sites, the messages,
# and the PRIMARY selection with -exportselection.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::HList;

my $mw = Zel::MainWindow->new;
sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

sub err {
    my ($code) = @_;
    eval { $code->(); 1 } and return 'no error';
    (my $message = $@) =~ s/ at \S+ line \d+\.?\n\z//;
    return $message;
}

sub list_of {
    my $h = $mw->HList(@_);
    $h->add($_) for qw(a b c c.1 c.2 d);
    return $h;
}

sub selected { my $h = shift; join ' ', $h->selection('get') }

subtest 'ranges in display order' => sub {
    my $h = list_of();
    $h->selection('set', 'a', 'c');
    is(selected($h), 'a b c', 'set a c before any layout');
    $h->selection('clear');
    $h->selection('set', 'c', 'a');
    is(selected($h), 'a b c', 'set c a as well');
    $h->selection('clear');
    $h->selection('set', 'd', 'c.1');
    is(selected($h), 'c.1 c.2 d', 'from a child to a later sibling of its parent');
    $h->selection('clear');
    $h->selection('set', 'c.2', 'c');
    is(selected($h), 'c c.1 c.2', 'a parent comes before its children');

    $h->pack;
    drain();
    $h->selection('clear');
    $h->selection('set', 'c', 'a');
    is(selected($h), 'a b c', 'the same once laid out');

    $h->selection('clear');
    $h->hide('entry', 'b');
    $h->selection('set', 'a', 'c');
    is(selected($h), 'a c', 'a hidden b is skipped');
    $h->selection('clear');
    $h->selection('set', 'b');
    is(selected($h), '', 'a hidden entry alone is not selected');
    is($h->selection('includes', 'b'), 0, 'includes says so');
    $h->show('entry', 'b');

    $h->selection('set', 'a', 'd');
    $h->selection('clear', 'b', 'c.1');
    is(selected($h), 'a c.2 d', 'clear a range');
    $h->selection('clear', 'a');
    is(selected($h), 'c.2 d', 'clear one entry');
    is($h->selection('includes', 'd'), 1, 'includes');
    is_deeply([$h->info('selection')], ['c.2', 'd'], 'info selection is selection get');
    $h->destroy;
};

subtest 'clearing reaches hidden subtrees' => sub {
    my $h = list_of();
    $h->selection('set', 'c.1');
    $h->selection('set', 'a');
    $h->hide('entry', 'c');
    $h->selection('clear');
    $h->show('entry', 'c');
    is(selected($h), '', 'nothing stays selected');
    $h->selection('set', 'c.2');
    is(selected($h), 'c.2', 'and the counts are sound again');
    $h->destroy;
};

subtest 'marks' => sub {
    my $h = list_of();
    for my $mark (qw(anchor dragsite dropsite)) {
        is($h->info($mark), '', "no $mark");
        $h->$mark('set', 'b');
        is($h->info($mark), 'b', "$mark set");
        $h->$mark('clear');
        is($h->info($mark), '', "$mark clear");
        $h->$mark('clear');
        is($h->info($mark), '', 'clear without one does nothing');
    }
    $h->anchor('s', 'c');
    is($h->info('anchor'), 'c', 'anchor s means set');
    $h->dragsite('set', 'c.1');
    $h->dropsite('set', 'c.2');
    $h->delete('offsprings', 'c');
    is($h->info('dragsite') . $h->info('dropsite'), '', 'deleting an entry clears its marks');
    is($h->info('anchor'), 'c', 'and only those');

    my $path = $h->PathName;
    is(err(sub { $h->anchor('set') }), "wrong # of arguments, must be: $path anchor set entryPath",
       'set without a path');
    is(err(sub { $h->dropsite('set', 'a', 'b') }),
       qq{wrong # args: should be "$path dropsite option ?entryPath?"}, 'with two');
    is(err(sub { $h->dragsite('x') }), 'wrong option "x", must be clear or set', 'a wrong option');
    is(err(sub { $h->anchor('set', 'nosuch') }), 'Entry "nosuch" not found', 'a missing entry');
    is($h->info('anchor'), 'c', 'changes nothing');
    $h->destroy;
};

subtest 'selection messages' => sub {
    my $h = list_of();
    my $path = $h->PathName;
    my @cases = (
        [['includes'], qq{wrong # of arguments, should be "$path selection includes entryPath".}],
        [['includes', 'nosuch'], 'Entry "nosuch" not found'],
        [['get', 'a'], qq{wrong # of arguments, should be "$path selection get ".}],
        [['set'], qq{wrong # of arguments, should be "$path selection set from ?to?".}],
        [['set', 'a', 'nosuch'], 'Entry "nosuch" not found'],
        [['clear', 'nosuch'], 'Entry "nosuch" not found'],
        [['nosuch'], 'unknown option "nosuch": must be anchor, clear, get, includes or set'],
        [[], qq{wrong # args: should be "$path selection option arg ?arg ...?"}],
    );
    for my $case (@cases) {
        is(err(sub { $h->selection(@{$case->[0]}) }), $case->[1], "selection @{$case->[0]}");
    }
    is(selected($h), '', 'nothing was selected by them');
    $h->destroy;
};

subtest 'PRIMARY' => sub {
    my $other = $mw->Frame;
    my $owner = sub { my $w = Zel::selection('own', -displayof => $mw); defined $w ? $w->PathName : '' };

    my $h = list_of(-exportselection => 1);
    Zel::selection('own', $other);
    $h->selection('set', 'a');
    is($owner->(), $h->PathName, 'the first selected entry claims PRIMARY');
    $h->selection('set', 'b');
    Zel::selection('own', $other);
    is(selected($h), '', 'losing it empties the selection');

    Zel::selection('own', $other);
    $h->configure(-exportselection => 0);
    $h->selection('set', 'a');
    is($owner->(), $other->PathName, 'without -exportselection nothing is claimed');
    $h->configure(-exportselection => 1);
    is($owner->(), $h->PathName, 'switching it on with entries selected claims it');
    $h->selection('clear');
    Zel::selection('own', $other);
    $h->configure(-exportselection => 0);
    $h->configure(-exportselection => 1);
    is($owner->(), $other->PathName, 'with nothing selected it does not');

    $h->configure(-exportselection => 0);
    $h->selection('set', 'a');
    Zel::selection('own', $h);
    Zel::selection('own', $other);
    is(selected($h), 'a', 'without -exportselection a loss keeps the selection');
    $h->destroy;
};

done_testing;
