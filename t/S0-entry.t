# The entry from Perl: its size, the edits and how they move the cursor,
# the selection and the anchor, the text variable, the options its
# configuration derives, the disabled state, the index forms, boxes,
# the view and scanning, the selection subcommand with PRIMARY, and the
# messages of the widget command.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Entry;
use ZelTest;

my $mw = Zel::MainWindow->new;
sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

my $font = ZelTest::load_font('-Adobe-Helvetica-Medium-R-Normal--*-100-*-*-*-*-*-*');
my $info = ZelTest::font_info($font);
my $height = $info->{ascent} + $info->{descent};
sub width_of { ZelTest::text_width($font, $_[0]) }
my $zero = width_of('0');

# An entry holding $text, placed at 0, 0 in a window of this width.
sub placed {
    my ($width, $text, @options) = @_;
    my $e = $mw->Entry(@options);
    $e->insert(0, $text) if defined $text;
    $e->MoveResizeWindow(0, 0, $width, $height + 10);
    $e->MapWindow;
    drain();
    return $e;
}

# The marks an edit moves: the cursor and the selection ('' when none).
sub marks {
    my ($e) = @_;
    my $selection = $e->selection('present')
        ? join('..', $e->index('sel.first'), $e->index('sel.last')) : '';
    return [$e->get, $e->index('insert'), $selection];
}

subtest 'a new entry' => sub {
    my $e = $mw->Entry;
    is($e->Class, 'Entry', 'the class');
    is($e->get, '', 'is empty');
    is($e->cget('-width'), 20, 'is 20 characters wide');
    is($e->ReqWidth, 20 * $zero + 10, 'asks for 20 widths of "0" and an inset of 5 on each side');
    is($e->ReqHeight, $height + 10, 'and for the font height and the inset');
    $e->configure(-width => 0);
    is($e->ReqWidth, $zero + 10, '-width 0: an empty text asks for one "0"');
    $e->insert(0, 'Wide text');
    is($e->ReqWidth, width_of('Wide text') + 10, 'and a text for its width');
    is($e->InternalBorderWidth, 4, 'the internal border is the border and the ring');
};

subtest 'edits move the marks' => sub {
    my @cases = (
        # value, cursor, selection, edit, then value, cursor, selection after it
        ['hello', 2, [1, 3], [insert => 2, 'abc'], ['heabcllo', 5, '1..6']],
        ['hello', 2, [2, 4], [insert => 2, 'abc'], ['heabcllo', 5, '5..7']],
        ['hello', 0, [0, 5], [insert => 'end', '!'], ['hello!', 0, '0..5']],
        ['hello', 2, [2, 4], [delete => 1, 3], ['hlo', 1, '1..2']],
        ['hello', 2, [1, 3], [delete => 1, 3], ['hlo', 1, '']],
        ['hello', 5, [3, 5], [delete => 0, 2], ['llo', 3, '1..3']],
        ['hello', 3, [1, 2], [delete => 4], ['hell', 3, '1..2']],
        ['hello', 2, [1, 3], [insert => 2, ''], ['hello', 2, '1..3']],
    );
    for my $case (@cases) {
        my ($value, $cursor, $sel, $edit, $after) = @$case;
        my $e = $mw->Entry;
        $e->insert(0, $value);
        $e->icursor($cursor);
        $e->selection('range', @$sel);
        my ($how, @args) = @$edit;
        $e->$how(@args);
        is_deeply(marks($e), $after, "$how @args in '$value' with the cursor at $cursor, "
                                     . "@$sel selected");
        $e->destroy;
    }

    my $e = $mw->Entry;
    $e->insert(0, 'hello');
    $e->selection('from', 3);
    $e->insert(1, 'xy');
    is($e->index('anchor'), 5, 'an anchor after the index moves with the text');
    $e->delete(0, 'end');
    is($e->index('anchor'), 0, 'and to the start of a deleted range it lay in');
};

subtest 'delete' => sub {
    for (['equal indices', [2, 2], 'hello'], ['last before first', [3, 1], 'hello'],
         ['one index', [1], 'hllo'], ['from 1 to the end', [1, 'end'], 'h'],
         ['one index at the end', ['end'], 'hello'], ['past the end', [2, 99], 'he']) {
        my ($name, $args, $left) = @$_;
        my $e = $mw->Entry;
        $e->insert(0, 'hello');
        $e->delete(@$args);
        is($e->get, $left, "$name leaves '$left'");
        $e->destroy;
    }
};

subtest 'the text variable' => sub {
    my $text = 'from the variable';
    my $e = $mw->Entry;
    $e->insert(0, 'old');
    $e->configure(-textvariable => \$text);
    is($e->get, 'from the variable', 'setting it takes its text as the value');
    $e->insert('end', '!');
    is($text, 'from the variable!', 'an edit through the entry updates the variable');
    $e->delete(0, 5);
    is($text, 'the variable!', 'a delete too');
    $text = 'written by Perl';
    is($e->get, 'written by Perl', 'a write from Perl changes the value');

    my $undefined;
    $e->configure(-textvariable => \$undefined);
    is($e->get, '', 'an undefined scalar empties the entry');
    ok(!defined $undefined, 'and stays undefined until the entry is edited');

    package Counted {
        sub TIESCALAR { my $value = $_[1]; bless \$value }
        sub FETCH { ${$_[0]} }
        sub STORE { $main::stores++; ${$_[0]} = uc $_[1] }
    }
    our $stores = 0;
    tie my $counted, 'Counted', 'tied';
    $e->configure(-textvariable => \$counted);
    is($e->get, 'tied', 'a tied scalar is read');
    $counted = 'new';
    is($stores, 1, 'a write from Perl is not written back by the entry');
    $e->insert('end', 'abc');
    is($e->get, 'NEWABC', 'a variable that keeps another text than the one stored gives the value');
    is($stores, 2, 'after one store');

    my $other = 'other';
    eval { $e->configure(-textvariable => \$other, -state => 'bogus') };
    like($@, qr/^bad state value "bogus": must be normal or disabled at /, 'a configure fails');
    is($e->cget('-state'), 'normal', 'the state is normal');
    is($e->get, 'other', 'but the new variable was taken');
    $other = 'followed';
    is($e->get, 'followed', 'and is followed');
    $e->destroy;
};

subtest 'options the configuration derives' => sub {
    my $e = $mw->Entry(-insertwidth => 0);
    is($e->cget('-insertwidth'), 2, '-insertwidth 0 counts as 2');
    $e->configure(-insertwidth => 4, -insertborderwidth => 5);
    is($e->cget('-insertborderwidth'), 2, '-insertborderwidth is at most half the width');
    $e->configure(-highlightthickness => -5, -borderwidth => 2);
    is($e->cget('-highlightthickness'), 0, 'a negative -highlightthickness counts as 0');
    is($e->InternalBorderWidth, 2, 'and the internal border is the border alone');
    is($e->ReqWidth, 20 * $zero + 6, 'the inset is the border and one pixel');
    eval { $e->configure(-state => 'x') };
    like($@, qr/^bad state value "x": must be normal or disabled at /, 'a bad state');
    is($e->cget('-state'), 'normal', 'leaves normal');
    eval { $e->configure(-bogus => 1) };
    like($@, qr/^unknown option "-bogus" at /, 'an unknown option');
    is_deeply([map { $_->[0] } $e->configure],
              [qw(-background -bd -bg -borderwidth -cursor -exportselection -fg -font -foreground
                  -highlightbackground -highlightcolor -highlightthickness -insertbackground
                  -insertborderwidth -insertofftime -insertontime -insertwidth -justify -relief
                  -selectbackground -selectborderwidth -selectforeground -show -state -takefocus
                  -textvariable -width -xscrollcommand)],
              'the options in the order of the listing');
    is_deeply([map { $e->cget($_) } qw(-exportselection -insertofftime -insertontime -justify
                                        -relief -selectborderwidth -cursor)],
              [1, 300, 600, 'left', 'sunken', 1, 'xterm'], 'the defaults');
};

subtest 'a disabled entry' => sub {
    my $e = $mw->Entry;
    $e->insert(0, 'hello');
    $e->configure(-state => 'disabled');
    $e->insert(0, 'more');
    $e->delete(0, 'end');
    is($e->get, 'hello', 'ignores insert and delete');
    $e->icursor(3);
    is($e->index('insert'), 3, 'and still moves its cursor');
};

subtest 'index forms' => sub {
    my $e = placed(200, 'hello world');
    $e->icursor(4);
    $e->selection('from', 2);
    for (['e', 11], ['end', 11], ['i', 4], ['insert', 4], ['a', 2], ['anchor', 2], ['3', 3],
         ['99', 11], ['-4', 0], [' 7', 7]) {
        is($e->index($_->[0]), $_->[1], "'$_->[0]' is $_->[1]");
    }
    for my $word ('s', 'sel.first', 'selection', 'something') {
        eval { $e->index($word) };
        like($@, qr/^selection isn't in entry at /, "'$word' without a selection");
    }
    $e->selection('range', 3, 6);
    is_deeply([map { $e->index($_) } qw(sel.f sel.first sel.l sel.last)], [3, 3, 6, 6],
              'the selection ends, from five characters on');
    for my $word ('sel.', 'sel', 's', 'x', '', 'ends', '3x', '@x', '@', '2147483648') {
        eval { $e->index($word) };
        like($@, qr/^bad entry index "\Q$word\E" at /, "'$word' is a bad index");
    }
};

subtest '@ forms' => sub {
    my $e = placed(60, 'abcdefghijklmnopqrstuvwxyz');
    $e->xview(3);
    is($e->index('@0'), 3, 'left of the text area: the first visible character');
    is($e->index('@5'), 3, 'at its first pixel as well');
    my $last = $e->index('@54');
    my $past = $e->index('@500');
    is($past, $last + 1, 'right of it: the character after the last visible one');
    is($e->index('@55'), $past, 'from the last pixel of the text area on');
    my ($x) = $e->bbox(5);
    is($e->index('@' . ($x + 1)), 5, 'a point inside a character');
    my $empty = placed(60, undef);
    is_deeply([map { $empty->index($_) } '@0', '@30', '@500'], [0, 0, 0], 'an empty entry gives 0');
};

subtest 'bbox' => sub {
    my $e = placed(200, 'abc');
    my $top = int((($height + 10) - $height) / 2);
    is_deeply([$e->bbox(0)], [5, $top, width_of('a'), $height], 'the first character');
    is_deeply([$e->bbox(1)], [5 + width_of('a'), $top, width_of('b'), $height], 'the second');
    is_deeply([$e->bbox('end')], [$e->bbox(2)], "'end' gives the last character's box");
    my $empty = placed(200, undef);
    is_deeply([$empty->bbox('end')], [5, $top, 0, $height], 'an empty entry: width 0 at the text start');
    my $masked = placed(200, 'abc', -show => 'W');
    is_deeply([$masked->bbox(1)], [5 + width_of('W'), $top, width_of('W'), $height],
              'measured over the masked text');
};

subtest 'the view' => sub {
    my $e = placed(10 * $zero + 10, '0123456789' x 3);
    $e->xview('moveto', 0.5);
    is($e->index('@0'), 15, 'moveto 0.5 of 30 characters shows character 15 first');
    $e->xview('moveto', 1e30);
    my ($first, $last) = $e->xview;
    is($last, 1, 'moveto far past 1: the end is in view');
    $e->xview('moveto', 'nan');
    is(($e->xview)[0], 0, 'moveto NaN: the start');
    $e->xview(99);
    is(($e->xview)[1], 1, 'an index past the end shows the last character');
    my ($x, undef, $w) = $e->bbox('end');
    cmp_ok($x + $w, '<=', 10 * $zero + 5, 'and the text ends inside the text area');
    cmp_ok($x + $w, '>', 9 * $zero + 5, 'leaving no room for another character');
    $e->xview(0);
    $e->xview('scroll', 2, 'units');
    is($e->index('@0'), 2, 'scroll 2 units');
    $e->xview('scroll', 1, 'pages');
    is($e->index('@0'), 10, 'a page is the text area in widths of "0", less two');
    $e->xview('scroll', -2147483647, 'pages');
    is($e->index('@0'), 0, 'a huge scroll stops at the start');
    eval { $e->xview('scroll', 1, 'lines') };
    like($@, qr/^bad argument "lines": must be units or pages at /, 'a bad scroll request');

    my $ten = placed(3 * $zero + 10, '0123456789');
    $ten->xview('moveto', 0.5);
    is($ten->index('@0'), 5, 'moveto 0.5 on 10 characters makes character 5 the first visible');

    $e->xview(20);
    $e->scan('mark', 100);
    $e->scan('dragto', 100 + 3 * $zero);
    is($e->index('@0'), 0, 'dragging 3 widths of "0" right moves the view 30 characters back');
    $e->configure(-textvariable => \(my $long = 'x' x 100));
    $e->xview(60);
    $e->scan('mark', 100);
    $e->scan('dragto', 100 + 3 * $zero);
    is($e->index('@0'), 30, 'ten times the distance dragged');
    $e->scan('dragto', 100 - 1000 * $zero);
    my $end = $e->index('@0');
    $e->scan('dragto', 100 - 1001 * $zero);
    is($e->index('@0'), $end, 'past the end the view stops and takes the mark with it');
    $e->scan('dragto', 100 - 999 * $zero);
    cmp_ok($e->index('@0'), '<', $end, 'so a drag back moves it at once');
    eval { $e->scan('x', 3) };
    like($@, qr/^bad scan option "x": must be mark or dragto at /, 'a bad scan option');
    eval { $e->scan('mark', 'x') };
    like($@, qr/^'x' isn't numeric at /, 'the position is read first');
    my $empty = placed(60, undef);
    $empty->scan('mark', 0);
    $empty->scan('dragto', -100);
    is_deeply([$empty->xview], [0, 1], 'an empty entry stays at the start');
};

subtest 'the selection' => sub {
    my $e = placed(200, 'hello world');
    $e->selection('range', 2, 5);
    is($e->selection('present'), 1, 'a range makes a selection');
    is($e->SelectionGet, 'llo', 'the entry exports it as PRIMARY');
    $e->selection('clear');
    is($e->selection('present'), 0, '"present" is 0 after "clear"');

    my $other = placed(200, 'other');
    $other->selection('range', 0, 2);
    is($other->SelectionGet, 'ot', 'another entry owns PRIMARY');
    $e->selection('range', 3, 3);
    is($e->selection('present'), 0, 'range 3 3 clears the selection');
    is($other->selection('present'), 0, 'and still claims PRIMARY: the owner before loses it');

    $e->selection('range', 2, 8);
    $e->selection('adjust', 3);
    is_deeply([map { $e->index($_) } qw(anchor sel.first sel.last)], [8, 3, 8],
              'adjust near the start: the anchor goes to the far end');
    $e->selection('adjust', 10);
    is_deeply([map { $e->index($_) } qw(anchor sel.first sel.last)], [3, 3, 10],
              'adjust near the end: to the start');
    $e->selection('from', 6);
    $e->selection('to', 1);
    is_deeply([$e->index('sel.first'), $e->index('sel.last')], [1, 6], 'from 6 to 1');
    $e->selection('to', 9);
    is_deeply([$e->index('sel.first'), $e->index('sel.last')], [6, 9], 'then to 9');
    $e->selection('clear');
    $e->selection('a', 4);
    is_deeply([$e->index('sel.first'), $e->index('sel.last')], [4, 6],
              'adjust without a selection extends from the anchor');

    my $masked = placed(200, 'secret', -show => '*');
    $masked->selection('range', 1, 4);
    is($masked->SelectionGet, '***', '-show: PRIMARY gives the mask');
    is($masked->get, 'secret', 'while get gives the value');

    my $private = placed(200, 'private', -exportselection => 0);
    $private->selection('range', 0, 3);
    my $public = placed(200, 'public');
    $public->selection('range', 0, 2);
    is($private->selection('present'), 1, 'a selection not exported stays when PRIMARY goes elsewhere');
    $masked->selection('range', 0, 1);
    is($public->selection('present'), 0, 'an exported one is cleared');
    $private->configure(-exportselection => 1);
    is($private->SelectionGet, 'pri', 'switching the export on claims PRIMARY');
    is($masked->selection('present'), 0, 'from the owner before');
};

subtest 'messages' => sub {
    my $e = placed(200, 'hello');
    my $path = $e->PathName;
    eval { $e->selection('bogus') };
    like($@, qr/^bad selection option "bogus": must be adjust, clear, from, present, range, or to at /,
         'a bad selection option');
    eval { $e->selection('bogus', 'nowhere') };
    like($@, qr/^bad entry index "nowhere" at /, 'an index is read before the option word');
    my %usage = (
        'bbox' => [[], 'bbox index'],
        'cget' => [[], 'cget option'],
        'delete' => [[1, 2, 3], 'delete firstIndex ?lastIndex?'],
        'get' => [[1], 'get'],
        'icursor' => [[], 'icursor pos'],
        'index' => [[], 'index string'],
        'insert' => [[1], 'insert index text'],
        'scan' => [['mark'], 'scan mark|dragto x'],
        'selection' => [[], 'select option ?index?'],
        'selection clear' => [[1], 'selection clear'],
        'selection present' => [[1], 'selection present'],
        'selection adjust' => [[], 'selection adjust index'],
        'selection from' => [[], 'selection from index'],
        'selection range' => [[1], 'selection range start end'],
        'selection to' => [[1, 2], 'selection to index'],
    );
    for my $call (sort keys %usage) {
        my ($args, $usage) = @{$usage{$call}};
        my ($method, @words) = split ' ', $call;
        eval { $e->$method(@words, @$args) };
        like($@, qr/^wrong # args: should be "\Q$path $usage\E" at /, "$call: the usage");
    }
};

subtest 'abbreviations and the bad option list' => sub {
    my $e = placed(200, 'hello');
    ZelTest::enter_widget_methods('Entry', $_) for qw(b c cg co d g i ic ind ins sc se x bogus);
    is_deeply([$e->b(0)], [$e->bbox(0)], '"b" is bbox');
    is($e->cg('-width'), 20, '"cg" is cget');
    is($e->co('-width'), $e->configure('-width'), '"co" is configure');
    $e->d(4);
    is($e->g, 'hell', '"d" is delete, "g" get');
    $e->ic(2);
    is($e->ind('insert'), 2, '"ic" is icursor, "ind" index');
    $e->ins('end', '!');
    is($e->get, 'hell!', '"ins" is insert');
    $e->se('range', 0, 1);
    is($e->se('p'), 1, '"se" is selection, and its options take one letter');
    $e->sc('m', 0);
    is_deeply([$e->x], [0, 1], '"sc" is scan, "x" xview');
    for my $word (qw(c i bogus)) {
        eval { $e->$word };
        like($@, qr/^bad option "$word": must be bbox, cget, configure, delete, get, icursor, index, insert, scan, selection, or xview at /,
             "'$word' is a bad option");
    }
};

subtest 'creation' => sub {
    eval { Zel::entry($mw) };
    like($@, qr/^wrong # args: should be "entry pathName \?options\?" at /, 'the usage');
    my $path = $mw->_ChildPath('entry');
    eval { $mw->Entry(-width => 'wide') };
    like($@, qr/^'wide' isn't numeric at /, 'a bad option fails the creation');
    is($mw->Widget($path), undef, 'and leaves no window');
};

subtest 'characters' => sub {
    my $e = $mw->Entry;
    $e->insert(0, "caf\x{e9}");
    is($e->get, "caf\xe9", 'Latin-1 text enters as its bytes');
    is($e->index('end'), 4, 'one byte a character');
    ok(!utf8::is_utf8($e->get), 'and comes back as a byte string');
    $e->delete(0, 'end');
    $e->insert(0, "\x{263a}");
    is($e->index('end'), 3, 'a character above U+00FF enters as its UTF-8 bytes');
    my $value = "\x{e9}t\x{e9}";
    utf8::upgrade($value);
    $e->configure(-textvariable => \$value);
    is($e->get, "\xe9t\xe9", 'a variable holding upgraded Latin-1 text');
    $e->insert('end', "\x{e9}");
    is($value, "\xe9t\xe9\xe9", 'is written back as Latin-1');
};

done_testing;
