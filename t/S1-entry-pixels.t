# The entry on the screen of the platform stand-in, and what its scroll
# command hears: where justified and scrolled text lies, the visible
# fractions, the selection with its bevel and colours, the insertion
# cursor (centred on its boundary, clipped at the right edge, blinking
# 600 ms on and 300 ms off, erased inside a selection of its own colour),
# the border and the focus ring, and the notifications of -xscrollcommand.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Time::HiRes qw(time sleep);
use Zel;
use Zel::Entry;
use Zel::Scrollbar;
use ZelTest;
use ZelScreenArea qw(screen_area);

my $mw = Zel::MainWindow->new(-width => 300, -height => 200, -background => 'black');
sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }
sub hex_of {
    my $c = ZelTest::parse_color($_[0]);
    return sprintf '%06x', ($c->{red} >> 8) << 16 | ($c->{green} >> 8) << 8 | $c->{blue} >> 8;
}

# Every colour of the entry has a letter; its bevels show as '?'.
my %colours = (-background => 'white', -foreground => 'black', -selectbackground => 'yellow',
               -selectforeground => 'blue', -insertbackground => 'red',
               -highlightcolor => 'magenta', -highlightbackground => 'cyan');
my %letters = ('white' => '.', 'black' => '#', 'yellow' => 'y', 'blue' => 'b', 'red' => 'r',
               'magenta' => 'm', 'cyan' => 'c');
my %letter = map { hex_of($_) => $letters{$_} } keys %letters;

my $font = ZelTest::load_font('-Adobe-Helvetica-Medium-R-Normal--*-100-*-*-*-*-*-*');
my $info = ZelTest::font_info($font);
my $textHeight = $info->{ascent} + $info->{descent};
my $height = $textHeight + 10;
sub width_of { ZelTest::text_width($font, $_[0]) }

# An entry of this width at 10, 10 holding $text, drawn.
sub entry {
    my ($width, $text, @options) = @_;
    my $e = $mw->Entry(%colours, @options);
    $e->insert(0, $text) if defined $text;
    $e->MoveResizeWindow(10, 10, $width, $height);
    $e->MapWindow;
    drain();
    return $e;
}

# The entry's pixels as rows of letters.
sub rows {
    my ($e) = @_;
    my ($x, $y) = $e->GetRootCoords;
    return screen_area(\%letter, $x, $y, $e->Width, $e->Height);
}

# The row of pixels through the middle of the text.
sub middle { rows($_[0])->[int($height / 2)] }

# The first and last column of a letter in a row, or ().
sub span {
    my ($row, $char) = @_;
    my $first = index($row, $char);
    return $first < 0 ? () : ($first, rindex($row, $char));
}

# The columns the selection's background covers in the top row of the
# text, with -show ' ' (blanks draw nothing) and no bevel: exactly
# where the text lies.
sub text_span {
    my ($e) = @_;
    $e->configure(-show => ' ', -selectborderwidth => 0);
    $e->selection('range', 0, 'end');
    drain();
    my $top = int(($height - $textHeight) / 2);
    return [span(rows($e)->[$top], 'y')];
}

subtest 'justification' => sub {
    my $text = 'abc def';
    my $total = width_of(' ' x length $text);
    my $left = entry(150, $text);
    is_deeply(text_span($left), [5, 5 + $total - 1], 'left: from the text inset');
    my $right = entry(150, $text, -justify => 'right');
    is_deeply(text_span($right), [150 - 5 - $total, 150 - 5 - 1],
              'right: ending the text inset from the right edge');
    my $centre = entry(150, $text, -justify => 'center');
    my $start = int((150 - $total) / 2);
    is_deeply(text_span($centre), [$start, $start + $total - 1], 'centred on the whole window');
    $_->destroy for $left, $right, $centre;
};

subtest 'a text longer than the window' => sub {
    my $e = entry(80, 'x' x 50, -justify => 'right');
    $e->xview('end');
    my $span = text_span($e);
    is($span->[0], 5, 'starts at the text inset, whatever the justification');
    cmp_ok(80 - 5 - 1 - $span->[1], '<', width_of(' '),
           'scrolled to its end, it leaves less than a character of space on the right');
    is(($e->xview)[1], 1, 'and the last fraction is 1');
    $e->destroy;
};

subtest 'fractions' => sub {
    my $empty = entry(80, undef);
    is_deeply([$empty->xview], [0, 1], 'an empty entry: 0 and 1');
    my $fits = entry(80, 'abc');
    is_deeply([$fits->xview], [0, 1], 'one whose text fits: 0 and 1');
    my $narrow = entry(80, '.' x 40, -show => 'W');
    my $wide = entry(80, '.' x 40, -show => '.');
    my $shown = int((80 - 10) / width_of('W'));
    is_deeply([$narrow->xview], [0, $shown / 40], 'the masked text is what is measured');
    cmp_ok(($wide->xview)[1], '>', ($narrow->xview)[1], 'narrower mask characters show more');
    $_->destroy for $empty, $fits, $narrow, $wide;
};

subtest 'the selection' => sub {
    my $e = entry(150, 'Hello World');
    $e->selection('range', 2, 5);
    drain();
    my ($x2) = $e->bbox(2);
    my ($x5) = $e->bbox(5);
    my $rows = rows($e);
    my $top = int(($height - $textHeight) / 2);
    is_deeply([span($rows->[$top], 'y')], [$x2, $x5 - 1], 'the background covers the characters');
    my @bevel = map { substr($rows->[$_], $x2 + 3, 1) } $top - 1, $top + $textHeight;
    is_deeply(\@bevel, ['?', '?'], 'inside a bevel of -selectborderwidth (1) above and below');
    isnt(ZelTest::screen_rgb(_root($e, $x2 + 3, $top - 1)),
         ZelTest::screen_rgb(_root($e, $x2 + 3, $top + $textHeight)), 'raised: light above, dark below');
    my $inside = join '', map { substr($_, $x2, $x5 - $x2) } @$rows;
    my $outside = join '', map { substr($_, 0, $x2 - 2) . substr($_, $x5 + 2) } @$rows;
    like($inside, qr/b/, 'selected text in -selectforeground');
    unlike($inside, qr/#/, 'not in -foreground');
    like($outside, qr/#/, 'the rest in -foreground');
    unlike($outside, qr/[by]/, 'with nothing of the selection');
    $e->destroy;
};

sub _root {
    my ($e, $x, $y) = @_;
    my ($rx, $ry) = $e->GetRootCoords;
    return ($rx + $x, $ry + $y);
}

subtest 'the insertion cursor' => sub {
    my $e = entry(150, 'Hello World', -insertofftime => 0, -insertwidth => 4);
    $e->icursor(3);
    drain();
    unlike(join('', @{rows($e)}), qr/r/, 'no cursor without the focus');
    Zel::focus($e, '-force');
    drain();
    my ($x3) = $e->bbox(3);
    my $top = int(($height - $textHeight) / 2);
    is_deeply([span(rows($e)->[$top], 'r')], [$x3 - 2, $x3 + 1],
              'centred on the boundary: half its width to the left');
    is(scalar(grep { /r/ } @{rows($e)}), $textHeight, 'as high as the text');
    $e->configure(-state => 'disabled');
    drain();
    unlike(join('', @{rows($e)}), qr/r/, 'a disabled entry shows none');
    $e->configure(-state => 'normal');

    my $long = entry(60, 'W' x 30, -insertofftime => 0);
    Zel::focus($long, '-force');
    $long->icursor(2);
    drain();
    like(join('', @{rows($long)}), qr/r/, 'a cursor inside the text area is drawn');
    $long->icursor('end');
    drain();
    unlike(join('', @{rows($long)}), qr/r/, 'one past the right edge of the text area is not');
    my @drawn = map {
        $long->icursor($_);
        drain();
        join('', @{rows($long)}) =~ /r/ ? 1 : 0;
    } 0 .. 8;
    my @left = map { ($long->bbox($_))[0] - 1 < 60 - 5 ? 1 : 0 } 0 .. 8;
    is_deeply(\@drawn, \@left, 'near the edge, drawn only while its x is left of the end of the text area');
    ok((grep { !$_ } @drawn) && (grep { $_ } @drawn), 'and the case is among them');
    $_->destroy for $e, $long;
};

subtest 'the hidden cursor inside a selection' => sub {
    for my $case (['yellow', '.', 'of the selection colour: the gap shows the background'],
                  ['red', 'y', 'of another colour: the selection stays']) {
        my ($colour, $expected, $name) = @$case;
        my $e = entry(150, 'Hello World', -insertbackground => $colour, -insertontime => 0,
                      -insertofftime => 100000, -insertwidth => 4);
        $e->selection('range', 1, 8);
        $e->icursor(4);
        Zel::focus($e, '-force');
        drain();
        my ($x4) = $e->bbox(4);
        my $top = int(($height - $textHeight) / 2);
        is(substr(rows($e)->[$top], $x4 - 2, 4), $expected x 4, "hidden, $name");
        $e->destroy;
    }
};

subtest 'the border and the focus ring' => sub {
    my $e = entry(100, 'abc');
    my $rows = rows($e);
    is(substr($rows->[0], 0, 100) =~ tr/c//, 100, 'the ring in -highlightbackground');
    my ($light, $dark) = map { ZelTest::screen_rgb(_root($e, @$_)) } [2, 2], [97, $height - 3];
    isnt($light, $dark, 'a sunken border: its two sides differ');
    isnt(substr($rows->[2], 2, 1), '.', 'and are not the background');
    Zel::focus($e, '-force');
    drain();
    is(substr(rows($e)->[$height - 1], 0, 100) =~ tr/m//, 100, 'with the focus in -highlightcolor');
    Zel::focus($mw, '-force');
    drain();
    is(substr(rows($e)->[1], 50, 1), 'c', 'and back without it');
    $e->configure(-relief => 'flat');
    drain();
    is(substr(rows($e)->[2], 2, 1), '.', 'a flat border is the background');
    $e->destroy;
};

subtest 'blinking' => sub {
    my $e = entry(150, 'Hello', -insertwidth => 4);
    $e->icursor(1);
    Zel::focus($e, '-force');
    my ($x1) = $e->bbox(1);
    my @point = _root($e, $x1, int($height / 2));
    my $red = hex_of('red');
    my $start = time;
    my @changes;    # [time, shown]
    while (time - $start < 2.2) {
        drain();
        my $shown = sprintf('%06x', ZelTest::screen_rgb(@point)) eq $red ? 1 : 0;
        push @changes, [time - $start, $shown] if !@changes || $changes[-1][1] != $shown;
        sleep 0.005;
    }
    my @phases = map { [$changes[$_][1], $changes[$_ + 1][0] - $changes[$_][0]] } 0 .. $#changes - 1;
    ok(@phases >= 3, 'the cursor blinks') or diag explain \@changes;
    is($changes[0][1], 1, 'it starts shown');
    for my $phase (@phases[1 .. $#phases]) {
        my ($shown, $length) = @$phase;
        my ($least, $most) = $shown ? (0.5, 0.8) : (0.2, 0.5);
        ok($length > $least && $length < $most,
           sprintf('%s for %.0f ms', $shown ? 'shown' : 'hidden', 1000 * $length));
    }

    $e->configure(-insertofftime => 0);
    drain();
    my $steady = 1;
    for (1 .. 40) {
        sleep 0.02;
        drain();
        $steady &&= sprintf('%06x', ZelTest::screen_rgb(@point)) eq $red;
    }
    ok($steady, '-insertofftime 0 keeps it shown');
    $e->destroy;
};

subtest 'the scroll command' => sub {
    my @heard;
    my $e = entry(60, undef, -xscrollcommand => sub { push @heard, [@_] });
    @heard = ();
    $e->insert('end', 'x') for 1 .. 3;
    $e->insert('end', 'W' x 30);
    drain();
    is(scalar(@heard), 1, 'a burst of edits is told once');
    is_deeply($heard[0], [$e->xview], 'with the two fractions of the view');
    @heard = ();
    $e->UnmapWindow;
    $e->delete(0, 10);
    drain();
    is(scalar(@heard), 0, 'nothing while the entry is not mapped');
    $e->MapWindow;
    drain();
    is_deeply(\@heard, [[$e->xview]], 'the news once it is');

    my $bar = $mw->Scrollbar(-orient => 'horizontal');
    $e->configure(-xscrollcommand => [$bar, 'set']);
    $e->xview(5);
    drain();
    is_deeply([$bar->get], [$e->xview], 'a scrollbar is handed the fractions');

    my @errors;
    no warnings 'redefine';
    local *Zel::Error = sub { shift; push @errors, [@_] };
    $e->configure(-xscrollcommand => sub { die "no scrolling\n" });
    $e->delete(0, 'end');
    $e->insert(0, 'abc');
    drain();
    is(scalar(@errors), 1, 'a failing command is a background error');
    like($errors[0][0], qr/^no scrolling/, 'with its message');
    ok((grep { /\(horizontal scrolling command executed by entry\)/ } @{$errors[0]}),
       'and the line that names the entry');
    like(join('', @{rows($e)}), qr/#/, 'the text is drawn all the same');
    $e->destroy;
    $bar->destroy;
};

done_testing;
