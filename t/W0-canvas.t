# The canvas widget from Perl: its creation and options, the words of its
# widget command (abbreviations, the bad-option list, usage texts), item
# bindings, canvasx and canvasy, and the commands that change items,
# down to values far outside the int range.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Canvas;
use ZelTest;

sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

# The message a call died with, without the caller's place.
sub error_of {
    my ($code) = @_;
    return eval { $code->(); 1 } ? '' : $@ =~ s/ at \S+ line \d+\.?\n\z//r;
}

my $mw = Zel::MainWindow->new(-width => 300, -height => 200);
drain();

subtest 'creation' => sub {
    my $c = $mw->Canvas;
    isa_ok($c, 'Zel::Canvas');
    isa_ok($c, 'Zel::Widget');
    is($c->winfo('class'), 'Canvas', 'the class');
    is_deeply([$c->ReqWidth, $c->ReqHeight],
              [$mw->winfo('pixels', '10c') + 4, $mw->winfo('pixels', '7c') + 4],
              '10c by 7c inside a ring of 2 pixels');
    ok(ZelTest::idle_pending(), 'its redraw is scheduled');
    $c->destroy;
    ok(!ZelTest::idle_pending(), 'and destroying it before idle time leaves none');

    my $thin = $mw->Canvas(-highlightthickness => -5, -width => 100, -height => 50);
    is_deeply([$thin->ReqWidth, $thin->ReqHeight], [100, 50], 'a negative ring acts as none');
    is($thin->cget('-highlightthickness'), 0, 'and reads back as 0');
    $thin->destroy;

    is(error_of(sub { Zel::canvas($mw) }), 'wrong # args: should be "canvas pathName ?options?"',
       'canvas without a path');
    like(error_of(sub { $mw->Canvas(-width => 'wide') }), qr/^bad screen distance "wide"/,
         'a bad option value fails');
    ok(!defined $mw->Widget('.canvas'), 'and destroys the new window');
    is(error_of(sub { $mw->Canvas(-bogus => 1) }), 'unknown option "-bogus"');
    drain();
};

subtest 'the scroll region' => sub {
    my $c = $mw->Canvas;
    for my $region ('0 0 10', [0, 0, 10], [0, 0, 10, 10, 10]) {
        my $text = ref $region ? "@$region" : $region;
        is(error_of(sub { $c->configure(-scrollregion => $region) }),
           "bad scrollRegion \"$text\"", "\"$text\" is refused");
        ok(!defined $c->cget('-scrollregion'), 'and the option cleared');
        is_deeply([$c->xview], [0, 1], 'no region is left');
    }
    like(error_of(sub { $c->configure(-scrollregion => [0, 0, 'far', 10]) }),
         qr/^bad screen distance "far"/, 'a bad distance');
    is_deeply([$c->xview], [0, 1], 'leaves no region either');
    $c->configure(-scrollregion => [100, 0, 0, 100]);
    is_deeply([$c->cget('-scrollregion')], [[100, 0, 0, 100]], 'a reversed region is kept as given');
    $c->destroy;
};

subtest 'a configure that fails part-way goes on for what it applied' => sub {
    my $c = $mw->Canvas(-highlightthickness => 2);
    is(error_of(sub { $c->configure(-width => 50, -bogus => 1) }), 'unknown option "-bogus"');
    is($c->ReqWidth, 54, 'the new width is asked for');
    is(error_of(sub { $c->configure(-height => 30, -scrollregion => [1, 2, 3]) }),
       'bad scrollRegion "1 2 3"');
    is($c->ReqHeight, 34, 'after a bad region too');
    $c->destroy;
};

my $c = $mw->Canvas(-highlightthickness => 0, -borderwidth => 0);
$c->create('rectangle', 10, 10, 20, 20, -tags => 'first');

subtest 'abbreviations' => sub {
    ZelTest::enter_widget_methods('Canvas', @$_)
        for ['bb', 'b'], ['co', 'con'], ['coo', 'canvas'], ['itemc', 'itemcg'], ['sc', 'sca'],
            ['a', 'g'], ['l', 'm'], ['p', 'r'], ['t', 'x'], ['y'];
    my $bad = qr/^bad option "(\w+)": must be addtag, /;
    like(error_of(sub { $c->$_(1) }), $bad, "$_ is a bad option") for qw(b co canvas itemc sc);
    is_deeply([$c->bb(1)], [9, 9, 21, 21], 'bb is bbox');
    is(($c->con('-confine'))[4], 1, 'con is configure');
    is_deeply([$c->coo(1)], [10, 10, 20, 20], 'coo is coords');
    is($c->itemcg(1, '-outline'), 'black', 'itemcg is itemcget');
    $c->sca(1, 0, 0, 1, 1);
    pass('sca is scale');
    $c->a('second', 'withtag', 1);
    is_deeply([$c->g(1)], ['first', 'second'], 'a is addtag, g gettags');
    $c->create('rectangle', 30, 30, 40, 40);
    $c->l(2);
    is_deeply([$c->find('all')], [2, 1], 'l is lower');
    $c->r(2);
    is_deeply([$c->find('all')], [1, 2], 'r is raise');
    $c->m(2, 5, 5);
    is_deeply([$c->coords(2)], [35, 35, 45, 45], 'm is move');
    $c->delete(2);
    like(error_of(sub { $c->p }), qr/postscript/, 'p is postscript');
    is($c->t(1), 'rectangle', 't is type');
    is_deeply([$c->x], [0, 1], 'x is xview');
    is_deeply([$c->y], [0, 1], 'y is yview');
};

subtest 'the bad-option message and the usage texts' => sub {
    my $path = $c->PathName;
    is(error_of(sub { ZelTest::enter_widget_methods('Canvas', 'zap'); $c->zap }),
       'bad option "zap": must be addtag, bbox, bind, canvasx, canvasy, cget, configure, '
       . 'coords, create, dchars, delete, dtag, find, focus, gettags, icursor, index, insert, '
       . 'itemcget, itemconfigure, lower, move, postscript, raise, scale, scan, select, type, '
       . 'xview, or yview', 'every subcommand, in order');
    my @usages = (
        [addtag => [] => 'addtags tag searchCommand ?arg arg ...?'],
        [bbox => [] => 'bbox tagOrId ?tagOrId ...?'],
        [bind => [1, 2, 3, 4] => 'bind tagOrId ?sequence? ?command?'],
        [canvasx => [] => 'canvasx screenx ?gridspacing?'],
        [canvasy => [1, 2, 3] => 'canvasy screeny ?gridspacing?'],
        [coords => [] => 'coords tagOrId ?x y x y ...?'],
        [create => [] => 'create type ?arg arg ...?'],
        [dchars => [1] => 'dchars tagOrId first ?last?'],
        [dtag => [1, 2, 3] => 'dtag tagOrId ?tagToDelete?'],
        [find => [] => 'find searchCommand ?arg arg ...?'],
        [focus => [1, 2] => 'focus ?tagOrId?'],
        [gettags => [] => 'gettags tagOrId'],
        [icursor => [1] => 'icursor tagOrId index'],
        [index => [1] => 'index tagOrId string'],
        [insert => [1, 2] => 'insert tagOrId beforeThis string'],
        [itemcget => [1] => 'itemcget tagOrId option'],
        [itemconfigure => [] => 'itemconfigure tagOrId ?option value ...?'],
        [lower => [1, 2, 3] => 'lower tagOrId ?belowThis?'],
        [move => [1, 2] => 'move tagOrId xAmount yAmount'],
        [raise => [] => 'raise tagOrId ?aboveThis?'],
        [scale => [1, 2, 3, 4] => 'scale tagOrId xOrigin yOrigin xScale yScale'],
        [scan => ['mark'] => 'scan mark|dragto x y'],
        [select => [] => 'select option ?tagOrId? ?arg?'],
        [type => [1, 2] => 'type tag'],
    );
    for my $row (@usages) {
        my ($method, $args, $usage) = @$row;
        is(error_of(sub { $c->$method(@$args) }), "wrong # args: should be \"$path $usage\"",
           $method);
    }
    is(error_of(sub { $c->find('above') }), "wrong # args: should be \"$path find above tagOrId",
       'a search command\'s usage has no closing quote');
    is(error_of(sub { $c->addtag('t', 'all', 1) }), "wrong # args: should be \"$path addtag tag all",
       'nor has addtag\'s');
    is(error_of(sub { $c->select('adjust', 1) }),
       'can\'t find an indexable and selectable item "1"', 'select looks for its item first');
    is(error_of(sub { $c->select('bogus') }),
       'bad select option "bogus": must be adjust, clear, from, item, or to');
    is(error_of(sub { $c->scan('mark', 'x', 1) }), "'x' isn't numeric");
    is(error_of(sub { $c->scan('zoom', 1, 1) }), 'bad scan option "zoom": must be mark or dragto');
};

subtest 'bind' => sub {
    is(error_of(sub { $c->bind(5, '<1>', sub { }) }), 'item "5" doesn\'t exist',
       '5 names an item, and there is none');
    $c->bind('5x', '<1>', sub { });
    is_deeply([$c->bind('5x')], ['<Button-1>'], '5x is a tag');
    is(ref(($c->bind('5x', '<1>'))[0]), 'Zel::Callback', 'the command bound comes back');
    is_deeply([$c->bind('5x', '<2>')], [], 'an unbound sequence gives nothing');
    like(error_of(sub { $c->bind('5x', '<Bogus>') }), qr/^bad event type or keysym "Bogus"/);
    is(error_of(sub { $c->bind('all', '<Map>', sub { }) }),
       'requested illegal events; only key, button, motion, and enter/leave events may be used');
    is_deeply([$c->bind('all')], [], 'and leaves no binding');
    $c->bind('5x', '<1>', '');
    is_deeply([$c->bind('5x')], [], 'an empty command deletes');
    $c->bind('5x', '<1>', '+first');
    is_deeply([$c->bind('5x')], ['<Button-1>'], '"+" on an unbound sequence binds');
    is(error_of(sub { $c->bind('5x', '<1>', '+second') }), 'Append bindings not implemeted',
       '"+" on a bound one is refused');
    $c->bind(1, '<Enter>', sub { });
    is_deeply([$c->bind(1)], ['<Enter>'], 'an item by its id');
    $c->create('rectangle', 0, 0, 1, 1, -tags => 'gone');
    $c->bind('gone', '<2>', sub { });
    $c->delete(2);
    is_deeply([$c->bind('gone')], ['<Button-2>'], 'a tag\'s bindings outlive its items');
};

subtest 'canvasx and canvasy' => sub {
    is($c->canvasx(13, 10), 10, '13 on a grid of 10');
    is($c->canvasx(15, 10), 20, 'halves away from zero');
    is($c->canvasy(-15, 10), -20, 'on both sides');
    is($c->canvasx(13, 0), 13, 'no grid');
    is($c->canvasx('1c'), $c->winfo('pixels', '1c'), 'a screen distance in whole pixels');
    like(error_of(sub { $c->canvasx('far') }), qr/^bad screen distance "far"/);
};

subtest 'changing items' => sub {
    my $d = $mw->Canvas;
    my @ids = map { $d->create('rectangle', $_, $_, $_ + 5, $_ + 5) } 10, 20, 30;
    is(error_of(sub { $d->scale('all', 0, 0, 0, 1) }), 'scale factor cannot be zero');
    $d->itemconfigure('all', -fill => 'red');
    is_deeply([map { $d->itemcget($_, '-fill') } @ids], [('red') x 3],
              'a value given to all changes every item');
    my @info = $d->itemconfigure('all', '-fill');
    is_deeply(\@info, ['-fill', undef, undef, undef, 'red'],
              'one option alone describes the first item\'s');
    is(scalar(my @all = $d->itemconfigure(1)), 5, 'every option of it');
    is(error_of(sub { $d->itemconfigure('all', -fill => 'blue', -bogus => 1) }),
       'unknown option "-bogus"');
    is_deeply([map { $d->itemcget($_, '-fill') } @ids], ['blue', 'red', 'red'],
              'the walk stops at the first failure');
    is(error_of(sub { $d->itemcget(1) }),
       'wrong # args: should be "' . $d->PathName . ' itemcget tagOrId option"');
    is($d->itemcget(99, '-fill'), undef, 'no item: nothing');
    is(error_of(sub { $d->create('rectangle', 40, 40, 41, 'x') }), 'bad screen distance "x"');
    is(error_of(sub { $d->create('rectangle', 40, 40, 41, 41, -fill => 'nocolour') }),
       'unknown color name "nocolour"');
    is($d->create('oval', 40, 40, 41, 41), 6, 'failed creations still use up their ids');
    is(error_of(sub { $d->create('oval', 40, 40, 41, 41, -outline => '') }),
       'unknown color name ""', 'an empty colour is a value, undef is none');

    $d->scale('all', 0, 0, 1e300, 1e300);
    my @box = $d->bbox('all');
    is(scalar(@box), 4, 'scaled by 1e300, the items still have a box');
    ok(!grep({ $_ < 0 } @box), 'without a negative or wrapped value') or diag "@box";
    $d->configure(-scrollregion => [0, 0, 1000, 1000], -confine => 0);
    $d->xview('moveto', 1e12);
    cmp_ok($d->canvasx(0), '>', 2e9, 'a view moved far right stays far right');
    $d->xview('scroll', 1000000, 'pages');
    cmp_ok($d->canvasx(0), '>', 2e9, 'and scrolling on from there');
    drain();
    $d->destroy;
};

done_testing;
