# The tag "sel" as the PRIMARY selection: when a text claims it, what a
# retrieval gets (the ranges joined, in pieces), what a change of the
# text between pieces does, and what losing it does to the text.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Text;
use ZelTest;

my $mw = Zel::MainWindow->new;

sub owner { Zel::selection('own', -displayof => $mw) }
sub path_of { my $w = shift; defined $w ? $w->PathName : '(none)' }

subtest 'claiming' => sub {
    my $t = $mw->Text;
    $t->insert('1.0', "first line\nsecond line\n");
    $t->tag('add', 'sel', '1.0', '1.5', '2.7', '2.11');
    is(path_of(owner()), '.text', '"tag add sel" claims PRIMARY');
    is($t->SelectionGet, 'firstline', 'which gives the selected characters, the ranges joined');

    my $quiet = $mw->Text(-exportselection => 0);
    $quiet->insert('1.0', 'not exported');
    $quiet->tag('add', 'sel', '1.0', '1.3');
    is(path_of(owner()), '.text', 'a text that does not export claims nothing');
    $quiet->configure(-exportselection => 1);
    is(path_of(owner()), '.text1', 'switching -exportselection on claims it');
    is_deeply([$t->tag('ranges', 'sel')], [], 'and the previous owner loses its selection');
    is($t->SelectionGet, 'not', 'what is retrieved is the new owner\'s');
    $quiet->configure(-exportselection => 1);
    $t->configure(-exportselection => 0);
    $t->configure(-exportselection => 1);
    is(path_of(owner()), '.text1', 'switching it on without a selection claims nothing');

    $t->tag('add', 'sel', '1.0', '1.3');
    $t->configure(-exportselection => 0);
    $quiet->tag('add', 'sel', '1.0', '1.2');
    is_deeply([$t->tag('ranges', 'sel')], ['1.0', '1.3'],
              'a text that stopped exporting keeps its selection when it loses PRIMARY');
    $t->tag('remove', 'sel', '1.0', 'end');
    $t->configure(-exportselection => 1);
    $t->tag('add', 'sel', '1.0', '1.3');
    is(path_of(owner()), '.text', 'and claims PRIMARY again with its next selection');
    $_->destroy for $t, $quiet;
};

subtest 'pieces' => sub {
    my $t = $mw->Text;
    my $line = ('x' x 99) . "\n";
    $t->insert('end', $line x 100);
    $t->tag('add', 'sel', '1.0', '31.0', '50.0', '60.0');
    my @pieces = ZelTest::selection_pieces($t);
    is_deeply([map { length } @pieces], [4000, 0], 'exactly 4000 bytes come as one full piece');
    $t->tag('add', 'sel', '70.0', '70.10');
    @pieces = ZelTest::selection_pieces($t);
    is_deeply([map { length } @pieces], [4000, 10], 'more come in consecutive pieces');
    ok(join('', @pieces) eq $line x 40 . 'x' x 10, 'which joined are the whole selection');

    for my $change (sub { $t->insert('1.0', 'z') }, sub { $t->delete('80.0') },
                    sub { $t->tag('add', 'sel', '90.0') }) {
        @pieces = ZelTest::selection_pieces($t, $change);
        is_deeply([map { length } @pieces], [4000, 0], 'a change between two pieces empties the next');
    }
    is(length($t->SelectionGet), 4011, 'a new retrieval starts again');
    $t->destroy;
};

subtest 'nothing to give' => sub {
    my $t = $mw->Text;
    $t->insert('1.0', 'abc');
    $t->tag('add', 'sel', '1.0', '1.2');
    $t->tag('remove', 'sel', '1.0', 'end');
    eval { $t->SelectionGet };
    like($@, qr/PRIMARY selection doesn't exist/, 'an owner without selected characters gives none');
    $t->tag('add', 'sel', '1.0', '1.2');
    $t->configure(-exportselection => 0);
    is(path_of(owner()), '.text', 'a text that stops exporting stays the owner');
    eval { $t->SelectionGet };
    like($@, qr/PRIMARY selection doesn't exist/, 'but gives nothing');
    $t->destroy;
};

done_testing;
