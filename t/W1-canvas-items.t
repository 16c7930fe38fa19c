# Canvas items from Perl: item types by name, coordinates in screen
# distances, the "-tags" option, the walks and searches a tagOrId and
# find make, restacking, and the geometry of rectangles and ovals (boxes,
# coordinates, point and area tests).
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Canvas;

sub error_of {
    my ($code) = @_;
    return eval { $code->(); 1 } ? '' : $@ =~ s/ at \S+ line \d+\.?\n\z//r;
}

my $mw = Zel::MainWindow->new;

# A fresh canvas for each subtest.
sub canvas {
    my $c = $mw->Canvas(-highlightthickness => 0, -borderwidth => 0);
    return $c;
}

subtest 'item types by name' => sub {
    my $c = canvas();
    is($c->type($c->create('rect', 0, 0, 1, 1)), 'rectangle', 'rect');
    is($c->type($c->create('o', 0, 0, 1, 1)), 'oval', 'o');
    for my $name ('rectangles', '', 'x') {
        is(error_of(sub { $c->create($name, 0, 0, 1, 1) }),
           "unknown or ambiguous item type \"$name\"", "\"$name\"");
    }
    is($c->type('nothing'), undef, 'the type of no item is nothing');
    $c->destroy;
};

subtest 'coordinates are screen distances' => sub {
    my $c = canvas();
    my $id = $c->create('rectangle', '1c', '5m', '1i', 72 * 2 . 'p');
    my @coords = $c->coords($id);
    is($coords[0], $c->winfo('fpixels', '1c'), '1c is as many pixels as winfo says');
    is($coords[2], $c->winfo('fpixels', '1i'), 'and 1i');
    cmp_ok(abs($coords[3] - 2 * $coords[2]), '<', 1e-9, '144p are two inches');
    $c->coords($id, 1.5, 2.5, 10, 20);
    is_deeply([$c->coords($id)], [1.5, 2.5, 10, 20], 'fractions are kept');
    $c->destroy;
};

subtest 'the -tags option' => sub {
    my $c = canvas();
    my $id = $c->create('oval', 0, 0, 10, 10, -tags => [qw(a b c d e)]);
    is_deeply([$c->gettags($id)], [qw(a b c d e)], 'five tags, in order');
    is_deeply([$c->itemcget($id, '-tags')], [qw(a b c d e)], 'read back as a list');
    $c->itemconfigure($id, -tags => []);
    is_deeply([$c->gettags($id)], [], 'an empty list leaves none');
    is($c->itemcget($id, '-tags'), undef, 'and reads back empty');
    $c->itemconfigure($id, -tags => 'one');
    is_deeply([$c->itemcget($id, '-tags')], ['one'], 'one tag is that tag');
    $c->itemconfigure($id, -tags => ['one', 'two']);
    is_deeply([$c->itemcget($id, '-tags')], ['one', 'two'], 'two are a list of two');
    $c->itemconfigure($id, -tags => undef);
    is_deeply([$c->gettags($id)], [], 'undef is none');
    $c->itemconfigure($id, -tags => [qw(x y x)]);
    is_deeply([$c->gettags($id)], [qw(x y x)], 'duplicates given stay');
    $c->dtag($id, 'x');
    is_deeply([$c->gettags($id)], ['y'], 'dtag removes every occurrence');
    $c->addtag('y', 'withtag', $id);
    is_deeply([$c->gettags($id)], ['y'], 'addtag of a tag it has changes nothing');
    $c->dtag($id);
    is_deeply([$c->gettags($id)], ['y'], 'dtag of the id as a tag removes nothing');
    $c->destroy;
};

# Five squares side by side, tagged: 1 a, 2 a b, 3 b, 4 a, 5 none.
sub row {
    my $c = canvas();
    my @tags = (['a'], ['a', 'b'], ['b'], ['a'], []);
    $c->create('rectangle', 10 * $_, 0, 10 * $_ + 8, 8, -fill => 'red', -tags => $tags[$_])
        for 0 .. 4;
    return $c;
}

subtest 'tagOrId walks' => sub {
    my $c = row();
    is_deeply([$c->find('withtag', 'a')], [1, 2, 4], 'a tag');
    is_deeply([$c->find('withtag', 'all')], [1 .. 5], 'all');
    is_deeply([$c->find('withtag', 3)], [3], 'an id');
    is_deeply([$c->find('withtag', '0x3')], [3], 'an id in hexadecimal');
    $c->addtag('3a', 'withtag', 1);
    is_deeply([$c->find('withtag', '3a')], [1], '3a is a tag');
    $c->delete(3);
    is_deeply([$c->find('withtag', 3)], [], 'a deleted id finds nothing');
    $c->delete('a');
    is_deeply([$c->find('all')], [5], 'deleting a tag deletes every item tagged and no other');
    $c->delete();
    is_deeply([$c->find('all')], [5], 'delete without words deletes nothing');
    $c->delete('b', 5);
    is_deeply([$c->find('all')], [], 'several words');
    my $id = $c->create('oval', 0, 0, 1, 1);
    is($id, 6, 'ids are never reused');
    for (1 .. 30) { $c->create('oval', 0, 0, 1, 1) }
    is_deeply([$c->find('withtag', '0x1f')], [31], '0x1f is the id 31');
    is_deeply([$c->find('withtag', '017')], [15], '017 is octal');
    $c->destroy;
};

subtest 'search commands' => sub {
    my $c = row();
    is_deeply([$c->find('above', 'a')], [5], 'above the last item of a');
    is_deeply([$c->find('below', 'b')], [1], 'below the first item of b');
    is_deeply([$c->find('above', 5)], [], 'nothing above the top item');
    is_deeply([$c->find('below', 1)], [], 'nothing below the bottom one');
    is_deeply([$c->find('al')], [1 .. 5], 'al is all');
    like(error_of(sub { $c->find('a') }), qr/^bad search command "a": must be above, all, below/,
         'a alone is neither');
    is_deeply([$c->find('enclosed', 9, -1, 29, 9)], [2, 3], 'enclosed');
    is_deeply([$c->find('enclosed', 29, 9, 9, -1)], [2, 3], 'with the corners reversed');
    is_deeply([$c->find('overlapping', 15, 2, 25, 4)], [2, 3], 'overlapping');
    is_deeply([$c->find('overlapping', 100, 100, 200, 200)], [], 'nothing there');
    is_deeply([$c->find('closest', 24, 4)], [3], 'closest, inside an item');
    is_deeply([$c->find('closest', 28.8, 4)], [3], 'closest, between two');
    is_deeply([$c->find('closest', 29, 4)], [4], 'halfway, the upper one');
    is_deeply([$c->find('closest', 28.8, 4, 5)], [4], 'within the halo the upper one wins');
    is(error_of(sub { $c->find('closest', 1, 1, -1) }), 'can\'t have negative halo value "-1"');
    like(error_of(sub { $c->find('closest', 'x', 1) }), qr/^bad screen distance "x"/);
    $c->addtag('found', 'overlapping', 0, 0, 12, 8);
    is_deeply([$c->find('withtag', 'found')], [1, 2], 'addtag with a search');

    my $pile = canvas();
    $pile->create('rectangle', 0, 0, 20, 20, -fill => 'red') for 1 .. 3;
    is_deeply([$pile->find('closest', 10, 10)], [3], 'the upper of overlapping items');
    is_deeply([$pile->find('closest', 10, 10, 0, 3)], [2], 'from it, the one below');
    is_deeply([$pile->find('closest', 10, 10, 0, 1)], [3], 'from the bottom, round to the top');
    is_deeply([canvas()->find('closest', 0, 0)], [], 'an empty canvas');
    $_->destroy for $c, $pile;
};

subtest 'raise and lower' => sub {
    my $c = row();
    $c->raise('a', 'a');
    is_deeply([$c->find('all')], [3, 1, 2, 4, 5], 'a above a: together below the next one up');
    $c->raise(3);
    is_deeply([$c->find('all')], [1, 2, 4, 5, 3], 'to the top');
    $c->lower(5);
    is_deeply([$c->find('all')], [5, 1, 2, 4, 3], 'to the bottom');
    $c->lower('a', 3);
    is_deeply([$c->find('all')], [5, 1, 2, 4, 3], 'below the first of the other');
    $c->raise(5, 2);
    is_deeply([$c->find('all')], [1, 2, 5, 4, 3], 'above the last of the other');
    $c->raise('nothing');
    is_deeply([$c->find('all')], [1, 2, 5, 4, 3], 'raising nothing changes nothing');
    is(error_of(sub { $c->lower(1, 'x') }), 'tag "x" doesn\'t match any items');
    is(error_of(sub { $c->raise(1, 'x') }), 'tagOrId "x" doesn\'t match any items');
    $c->destroy;
};

subtest 'rectangles and ovals' => sub {
    my $c = canvas();
    my $dot = $c->create('rectangle', 10, 10, 10, 10);
    is_deeply([$c->bbox($dot)], [9, 9, 12, 12], 'a point is a box of one unit, bloated');
    my $wide = $c->create('rectangle', 10, 10, 20, 20, -width => 5);
    is_deeply([$c->bbox($wide)], [7, 7, 23, 23], 'the outline bloats the box');
    is($c->itemcget($wide, '-width'), 5);
    $c->itemconfigure($wide, -width => 0);
    is($c->itemcget($wide, '-width'), 1, 'a width below 1 is 1');
    my $bare = $c->create('oval', 10, 10, 20, 20, -outline => undef, -fill => 'blue');
    is_deeply([$c->bbox($bare)], [10, 10, 20, 20], 'without an outline no bloat');
    my $swapped = $c->create('oval', 30, 40, 10, 20);
    is_deeply([$c->coords($swapped)], [10, 20, 30, 40], 'swapped coordinates come back ordered');
    is(error_of(sub { $c->coords($swapped, 1, 2, 3) }),
       'wrong # coordinates: expected 0 or 4, got 3');
    like(error_of(sub { $c->coords($swapped, 1, 2, 3, 'x') }), qr/^bad screen distance "x"/);
    is_deeply([$c->coords($swapped)], [1, 2, 3, 40], 'a bad fourth value keeps the first three');
    is(error_of(sub { $c->create('oval', 1, 2, 3) }),
       'wrong # args: should be "' . $c->PathName . ' create oval x1 y1 x2 y2 ?options?"');
    is_deeply([$c->coords('nothing')], [], 'the coordinates of no item');
    $c->move($swapped, 10, '1c');
    my $cm = $c->winfo('fpixels', '1c');
    is_deeply([$c->coords($swapped)], [11, 2 + $cm, 13, 40 + $cm], 'move by screen distances');
    $c->scale($swapped, 11, 0, 2, 0.5);
    is_deeply([$c->coords($swapped)], [11, (2 + $cm) / 2, 15, (40 + $cm) / 2], 'scale');
    $c->destroy;
};

subtest 'point and area tests' => sub {
    my $c = canvas();
    # Outline none and no fill: solid all the same.
    my $ghost = $c->create('rectangle', 10, 10, 50, 50, -outline => undef);
    is_deeply([$c->find('closest', 30, 30)], [$ghost], 'the point test finds it inside');
    is_deeply([$c->find('overlapping', 20, 20, 40, 40)], [$ghost], 'the area test too');
    $c->delete($ghost);

    for my $type ('rectangle', 'oval') {
        my $hollow = $c->create($type, 10, 10, 50, 50);
        is_deeply([$c->find('overlapping', 25, 25, 35, 35)], [],
                  "an area inside an unfilled $type does not touch it");
        is_deeply([$c->find('overlapping', 5, 25, 15, 35)], [$hollow], 'one across its outline does');
        is_deeply([$c->find('enclosed', 0, 0, 60, 60)], [$hollow], 'enclosed');
        is_deeply([$c->find('enclosed', 0, 0, 50, 50)], [], 'not with the outline sticking out');
        $c->itemconfigure($hollow, -fill => 'green');
        is_deeply([$c->find('overlapping', 25, 25, 35, 35)], [$hollow], 'filled, it does');
        $c->delete($hollow);
    }
    my $speck = $c->create('rectangle', 50, 5, 51, 6, -fill => 'red', -outline => undef);
    my $ring = $c->create('oval', 0, 0, 100, 100, -width => 2);
    is_deeply([$c->find('overlapping', 2, 2, 4, 4)], [], 'the corner of an oval\'s box is not on it');
    is_deeply([$c->find('closest', 50, 50)], [$speck], 'from the hollow centre 49 away, the speck 44');
    $c->itemconfigure($ring, -fill => 'red');
    is_deeply([$c->find('closest', 50, 50)], [$ring], 'filled, the oval holds its centre');
    $c->destroy;
};

done_testing;
