# The layout of display lines, read back through bbox, dlineinfo and "@x,y"
# on a packed text: the wrap modes, a drawing area narrower than one
# character, tab stops and their alignments, the baseline offset, the three
# spacings, justification and the margins; and what bbox, dlineinfo and
# "@x,y" answer at the edges of what is shown.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Text;
use ZelTest;

my $mw = Zel::MainWindow->new;
my $small = '-*-Courier-Medium-R-Normal--*-90-*-*-*-*-*-*';
my $font = ZelTest::load_font($small);
my $info = ZelTest::font_info($font);
ZelTest::free_font($font);
my ($ascent, $descent) = @$info{qw(ascent descent)};
my $h = $ascent + $descent;
my $cw = 7;
my $x0 = 5;    # highlight 2 + border 2 + pad 1
my $y0 = 5;

# A packed text of the small font, 8 characters by 5 lines unless told.
sub text {
    my (%options) = @_;
    my $t = $mw->Text(-font => $small, -width => 8, -height => 5, %options);
    $t->pack;
    return $t;
}

sub settle { $mw->update }

# The screen distance in pixels, as the widget converts it.
sub pixels {
    my ($distance) = @_;
    my $t = $mw->Text;
    $t->configure(-padx => $distance);
    my $pixels = $t->cget('-padx');
    $t->destroy;
    return $pixels;
}

# The first position of display line n (from 0) of the window.
sub line_start { my ($t, $n) = @_; return $t->index("\@$x0," . ($y0 + $n * $h)) }

subtest 'wrap modes' => sub {
    for my $case (['word', 'hello world', '1.6', 'word: after "hello "'],
                  ['word', 'abcdefghijk', '1.8', 'a longer word where it no longer fits'],
                  ['char', 'hello world', '1.8', 'char: after "hello wo"']) {
        my ($wrap, $chars, $second, $why) = @$case;
        my $t = text(-wrap => $wrap);
        $t->insert('end', $chars);
        settle();
        is(line_start($t, 1), $second, $why);
        $t->destroy;
    }
    my $t = text(-wrap => 'word');
    $t->insert('end', 'ab', [], 'cd efghij', ['t']);
    settle();
    is(line_start($t, 1), '1.5', 'word: a break inside a chunk that starts at a tag');
    $t->destroy;

    $t = text(-wrap => 'none');
    $t->insert('end', "hello world\nnext");
    settle();
    is(line_start($t, 1), '2.0', 'none: one display line');
    is(($t->dlineinfo('1.10'))[1], $y0, 'the end of the line is on it');
    is_deeply([$t->bbox('1.10')], [], 'out of sight to the right');
    $t->xview('scroll', 3, 'units');
    settle();
    is_deeply([$t->bbox('1.0')], [], 'scrolled: the first character is out of view');
    is(($t->bbox('1.3'))[0], $x0, 'and the fourth at the left edge');
    $t->destroy;
};

subtest 'a drawing area narrower than one character' => sub {
    my $t = $mw->Text(-font => $small, -width => 1, -height => 4);
    $t->place(-x => 0, -y => 0, -width => 2 * $x0 + 3, -height => 2 * $y0 + 4 * $h);
    $t->insert('end', 'abc');
    settle();
    is_deeply([map { line_start($t, $_) } 0 .. 2], ['1.0', '1.1', '1.2'],
              'one character on each display line');
    $t->destroy;
};

subtest 'tab stops' => sub {
    my $t = text(-width => 40, -tabs => [qw(2c left 4c numeric)]);
    $t->insert('end', "a\tb\t3.14");
    settle();
    is(($t->bbox('1.2'))[0], $x0 + pixels('2c'), 'left: "b" starts at 2c');
    is(($t->bbox('1.5'))[0], $x0 + pixels('4c'), 'numeric: the "." of 3.14 sits at 4c');
    $t->destroy;

    $t = text(-width => 60, -tabs => ['1i']);
    $t->insert('end', "\tx\ty\tz");
    settle();
    my $inch = pixels('1i');
    is_deeply([map { ($t->bbox($_))[0] - $x0 } '1.1', '1.3', '1.5'], [$inch, 2 * $inch, 3 * $inch],
              'one stop goes on every inch');
    $t->destroy;

    $t = text(-width => 40, -tabs => [qw(10 100 right 150 center)]);
    $t->insert('end', "abc\td\tef\tghij");
    settle();
    is(($t->bbox('1.4'))[0], $x0 + 3 * $cw + $cw, 'a stop already passed moves the text by a space');
    my @f = $t->bbox('1.7');
    is($f[0] + $f[2], $x0 + 100, 'right: "ef" ends at the stop');
    is(($t->bbox('1.9'))[0], $x0 + 150 - 2 * $cw, 'center: "ghij" is centred on the stop');
    $t->destroy;

    $t = text(-width => 40);
    $t->insert('end', "ab\tc");
    settle();
    is(($t->bbox('1.3'))[0], $x0 + 8 * $cw, 'without stops the font\'s own, every 8 characters');
    $t->destroy;
};

subtest 'the baseline offset' => sub {
    my $t = text();
    $t->tag('configure', 'up', -offset => 3);
    $t->insert('end', 'a', [], 'b', ['up']);
    settle();
    my @a = $t->bbox('1.0');
    my @b = $t->bbox('1.1');
    is($b[1], $a[1] - 3, 'the raised character stands 3 pixels higher');
    my @line = $t->dlineinfo('1.0');
    is($line[4], $ascent + 3, 'the baseline grows by 3');
    is($line[3], $ascent + 3 + $descent, 'and the line with it');
    $t->destroy;
};

subtest 'spacing' => sub {
    my $t = text(-wrap => 'char', -spacing1 => 4, -spacing2 => 5, -spacing3 => 6);
    $t->insert('end', "abcdefghijkl\nnext");
    settle();
    my @first = $t->dlineinfo('1.0');
    my @second = $t->dlineinfo('1.8');
    is_deeply([@first[3, 4]], [$h + 4 + 2, $ascent + 4],
              'first display line: spacing1 above, half of spacing2 below');
    is_deeply([@second[3, 4]], [$h + 3 + 6, $ascent + 3],
              'last: the rest of spacing2 above, spacing3 below');
    is($second[1], $first[1] + $first[3], 'one below the other');
    $t->destroy;
};

subtest 'justification and margins' => sub {
    my $t = text(-width => 20);
    $t->tag('configure', 'right', -justify => 'right');
    $t->tag('configure', 'center', -justify => 'center');
    $t->insert('end', "abc\n", ['right'], "abcd\n", ['center'], "ab");
    settle();
    my @right = $t->dlineinfo('1.0');
    is($right[0] + $right[2], $x0 + 20 * $cw, 'right: the line ends at the right edge');
    my @center = $t->dlineinfo('2.0');
    is($center[0], $x0 + int((20 * $cw - 4 * $cw) / 2), 'center: halfway');
    my @left = $t->dlineinfo('3.0');
    is($left[0], $x0, 'no tag: at the left edge');
    $t->destroy;

    $t = text(-wrap => 'char');
    $t->tag('configure', 'm', -lmargin1 => 10, -lmargin2 => 20);
    $t->insert('end', 'abcdefghijklmnop', ['m']);
    settle();
    is(($t->bbox('1.0'))[0], $x0 + 10, 'lmargin1 before the first display line');
    my $second = line_start($t, 1);
    is($second, '1.6', 'the first display line holds what fits after the margin');
    is(($t->bbox($second))[0], $x0 + 20, 'lmargin2 before the next ones');
    $t->destroy;
};

subtest 'bbox, dlineinfo and @x,y at the edges' => sub {
    my $t = text(-width => 10);
    $t->insert('end', join "\n", 'abc', map { "line $_" } 2 .. 30);
    settle();
    is_deeply([$t->dlineinfo('1.0')], [$x0, $y0, 3 * $cw, $h, $ascent],
              'dlineinfo of a plain line: the area\'s left edge, its y, the characters\' width, the font\'s ascent');
    is_deeply([$t->bbox('1.1')], [$x0 + $cw, $y0, $cw, $h], 'bbox of a character');
    is_deeply([$t->bbox('1.3')], [$x0 + 3 * $cw, $y0, 7 * $cw, $h],
              'the newline ending a display line has the rest of the line');
    is($t->index('@0,0'), '1.0', '@0,0 is the first position');
    is($t->index('@10000,10000'), '5.6', '@10000,10000 the last position of the last line shown');
    is($t->index('@' . ($x0 + $cw + 3) . ",$y0"), '1.1', 'a point inside a character');
    is_deeply([$t->bbox('6.0')], [], 'a line below the window has no box');
    is_deeply([$t->dlineinfo('6.0')], [], 'nor a display line');
    $t->yview(10);
    settle();
    is_deeply([$t->bbox('1.0')], [], 'a character scrolled out of view has no box');
    is_deeply([$t->dlineinfo('1.0')], [], 'nor its line');
    is(($t->dlineinfo('11.0'))[1], $y0, 'the line scrolled to is at the top');
    eval { $t->bbox('nowhere') };
    like($@, qr/^bad text index "nowhere" at /, 'a bad index fails');
    $t->destroy;
};

done_testing;
