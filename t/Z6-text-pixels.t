# What a text shows on the screen of the platform stand-in: the colours of
# tags by priority, a relief drawn with the widget's own background, one
# joined frame over several lines, the frame, padding and focus ring, the
# background below the text, and the insertion cursor under the characters
# and blinking while the text has the focus.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Time::HiRes qw(sleep);
use Zel;
use Zel::Text;
use ZelTest;

my $mw = Zel::MainWindow->new;
$mw->GeometryRequest(400, 300);
my $small = '-*-Courier-Medium-R-Normal--*-90-*-*-*-*-*-*';
my $x0 = 5;
my $y0 = 5;

sub settle { $mw->update }

sub rgb_of {
    my $c = ZelTest::parse_color($_[0]);
    return sprintf '%06x', ($c->{red} >> 8) << 16 | ($c->{green} >> 8) << 8 | $c->{blue} >> 8;
}

# The colour of a pixel of the widget's window.
sub pixel {
    my ($w, $x, $y) = @_;
    my ($rx, $ry) = $w->GetRootCoords;
    return sprintf '%06x', ZelTest::screen_rgb($rx + $x, $ry + $y);
}

# How many pixels of each colour a rectangle of the window holds.
sub colours {
    my ($w, $x, $y, $width, $height) = @_;
    my %count;
    for my $i (0 .. $width - 1) {
        $count{pixel($w, $x + $i, $y + $_)}++ for 0 .. $height - 1;
    }
    return \%count;
}

sub text {
    my $t = $mw->Text(-font => $small, -width => 20, -height => 6, @_);
    $t->place(-x => 0, -y => 0);
    settle();
    return $t;
}

my ($red, $blue, $white, $black) = map { rgb_of($_) } qw(red blue white black);

subtest 'the tag of higher priority gives the colour' => sub {
    my $t = text(-background => 'white');
    $t->tag('configure', 'a', -foreground => 'red');
    $t->tag('configure', 'b', -foreground => 'blue');
    $t->insert('end', 'MMMM', ['a', 'b']);
    settle();
    my $box = colours($t, $t->bbox('1.0'));
    ok($box->{$blue} && !$box->{$red}, 'b, made later, wins');
    $t->tag('raise', 'a');
    settle();
    $box = colours($t, $t->bbox('1.0'));
    ok($box->{$red} && !$box->{$blue}, 'raising a makes it red');
    $t->destroy;
};

subtest 'a relief without a background uses the widget\'s' => sub {
    my $frame = $mw->Frame(-background => 'gray60', -relief => 'raised', -borderwidth => 2);
    $frame->place(-x => 200, -y => 0, -width => 40, -height => 40);
    my $t = text(-background => 'gray60');
    $t->tag('configure', 'r', -relief => 'raised', -borderwidth => 2);
    $t->insert('end', "abcdef\n", ['r'], 'plain');
    settle();
    my ($light, $dark) = (pixel($frame, 0, 20), pixel($frame, 39, 20));
    isnt($light, $dark, 'the bevels of gray60 differ');
    is(pixel($t, $x0, $y0 + 6), $light, 'the raised tag\'s left edge is the light shade');
    my @line = $t->dlineinfo('1.0');
    is(pixel($t, $x0 + 20, $y0 + $line[3] - 1), $dark, 'its bottom edge the dark one');
    is(pixel($t, $x0 + 60, $y0 + $line[3] + 5), rgb_of('gray60'), 'the plain line has none');
    $frame->destroy;
    $t->destroy;
};

subtest 'a raised tag over several lines is one frame' => sub {
    my $t = text(-background => 'white');
    $t->tag('configure', 'box', -background => 'gray60', -relief => 'raised', -borderwidth => 2);
    $t->insert('end', "first\nsecond\nthird\n", ['box'], "after");
    settle();
    my $h = ($t->dlineinfo('1.0'))[3];
    my $top = pixel($t, $x0 + 40, $y0);
    isnt($top, rgb_of('gray60'), 'the top edge of the first line is a bevel');
    is(pixel($t, $x0 + 40, $y0 + $h), rgb_of('gray60'),
       'none at the top of the second line, under the same background');
    is(pixel($t, $x0 + 40, $y0 + 2 * $h - 1), rgb_of('gray60'), 'none at its bottom either');
    is(pixel($t, $x0, $y0 + $h + 5), $top, 'its left edge is the light bevel all the way down');
    isnt(pixel($t, $x0 + 40, $y0 + 3 * $h - 1), rgb_of('gray60'), 'the last line has its bottom edge');
    $t->destroy;
};

subtest 'frame, padding and focus ring' => sub {
    my $t = text(-background => 'white', -highlightthickness => 3, -highlightcolor => 'red',
                 -highlightbackground => 'blue', -borderwidth => 2, -padx => 4, -pady => 4,
                 -relief => 'flat');
    my ($w, $h) = ($t->Width, $t->Height);
    is(pixel($t, 0, 0), $blue, 'the ring in the highlight background without the focus');
    is(pixel($t, $w - 1, $h - 1), $blue, 'all around');
    is(pixel($t, 3, 3), $white, 'a flat border in the background');
    is(pixel($t, 6, 20), $white, 'the padding strip too');
    $t->focus;
    settle();
    is(pixel($t, 0, 0), $red, 'with the focus, the highlight colour');
    $mw->focus;
    settle();
    is(pixel($t, 0, 0), $blue, 'and back');
    $t->configure(-relief => 'sunken');
    settle();
    isnt(pixel($t, 3, 3), $white, 'a sunken border is drawn in its shades');
    $t->destroy;
};

subtest 'below the text' => sub {
    my $t = text(-background => 'white', -foreground => 'black');
    $t->insert('end', join "\n", ('MMMMMMMMMM') x 6);
    settle();
    my $h = ($t->dlineinfo('1.0'))[3];
    ok(colours($t, $x0, $y0 + 4 * $h, 70, $h)->{$black}, 'the fifth line shows');
    $t->delete('2.0', 'end');
    settle();
    my $below = colours($t, $x0, $y0 + $h, 20 * 7, 5 * $h);
    is_deeply([keys %$below], [$white], 'what the text left is painted with the background');
    $t->destroy;
};

subtest 'the insertion cursor' => sub {
    my $t = text(-background => 'white', -foreground => 'black', -insertbackground => 'red',
                 -insertwidth => 6, -insertofftime => 0);
    $t->insert('end', 'MMMM');
    $t->mark('set', 'insert', '1.2');
    settle();
    my ($x, $y, undef, $height) = $t->bbox('1.2');
    ok(!colours($t, $x - 3, $y, 6, $height)->{$red}, 'no cursor without the focus');
    $t->focus;
    settle();
    my $under = colours($t, $x - 3, $y, 6, $height);
    ok($under->{$red}, 'with the focus it shows in -insertbackground');
    ok($under->{$black}, 'under the characters, which are drawn over it');
    is(pixel($t, $x - 4, $y + $height - 1), $white, '-insertwidth wide: not left of it');
    is(pixel($t, $x + 3, $y + $height - 1), $white, 'nor right of it');
    is(pixel($t, $x - 3, $y + $height - 1), $red, 'from x - 3');
    is(pixel($t, $x + 2, $y + $height - 1), $red, 'to x + 2');

    my $shown = 0;
    for (1 .. 6) {
        sleep 0.05;
        settle();
        $shown++ if pixel($t, $x, $y + $height - 1) eq $red;
    }
    is($shown, 6, 'with -insertofftime 0 it stays on');

    $t->configure(-insertontime => 60, -insertofftime => 60);
    $mw->focus;
    $t->focus;
    settle();
    my %seen;
    for (1 .. 30) {
        sleep 0.02;
        settle();
        $seen{pixel($t, $x, $y + $height - 1)}++;
    }
    ok($seen{$red} && $seen{$white}, 'it blinks with -insertontime and -insertofftime');
    $mw->focus;
    settle();
    is(pixel($t, $x, $y + $height - 1), $white, 'and goes with the focus');
    $t->destroy;
};

done_testing;
