# The button family on the screen of the platform stand-in, read back
# after the idle redraw: the background, the bevels of the reliefs (the
# same as a frame's), the indicators in the select colour or not, the
# active and disabled looks, the focus ring, where a bitmap sits by its
# anchor, a photo in a label, and a text that follows its variable.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp ();
use Zel;
use Zel::Photo;
use ZelTest;
use ZelScreenArea qw(screen_area letter_box placed);

sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }
sub hex_of {
    my $c = ZelTest::parse_color($_[0]);
    return sprintf '%06x', ($c->{red} >> 8) << 16 | ($c->{green} >> 8) << 8 | $c->{blue} >> 8;
}

my $mw = Zel::MainWindow->new(-width => 400, -height => 300, -background => 'black');
drain();
my $font = ZelTest::load_font('-Adobe-Helvetica-Bold-R-Normal--*-100-*-*-*-*-*-*');
my $info = ZelTest::font_info($font);
my $line = $info->{ascent} + $info->{descent};

# Colours at points of a widget, as hex texts.
sub pixels {
    my ($widget, @points) = @_;
    my ($rx, $ry) = $widget->GetRootCoords;
    return [map { sprintf '%06x', ZelTest::screen_rgb($rx + $_->[0], $ry + $_->[1]) } @points];
}
sub pixel { pixels($_[0], [$_[1], $_[2]])->[0] }

# Every pixel of a widget of this size, as rows of letters: black k,
# white w, red r, the disabled colour d, anything else '?'.
my %letters = ('000000' => 'k', ffffff => 'w', ff0000 => 'r', hex_of('SystemDisabledText') => 'd');
sub picture {
    my ($widget, $width, $height) = @_;
    return screen_area(\%letters, $widget->GetRootCoords, $width, $height);
}
sub count_of { my ($rows, $letter) = @_; return scalar(() = join('', @$rows) =~ /$letter/g) }
# Pixels with a neighbour of the same letter to their right.
sub pairs_of { my ($rows, $letter) = @_; return scalar(() = join("\n", @$rows) =~ /(?=$letter$letter)/g) }

my $blue = '336699';
my %bevel = (left => [1, 15], right => [58, 15], top => [30, 1], bottom => [30, 28]);
my @sides = sort keys %bevel;

subtest 'background and reliefs' => sub {
    for my $relief (qw(raised sunken)) {
        my @look = (-background => "#$blue", -relief => $relief, -borderwidth => 3);
        my $label = placed($mw->Label(@look), 10, 10, 60, 30);
        my $frame = placed($mw->Frame(@look), 10, 50, 60, 30);
        is(pixel($label, 30, 15), $blue, "$relief: the background fills the inside");
        is_deeply(pixels($label, map { $bevel{$_} } @sides), pixels($frame, map { $bevel{$_} } @sides),
                  "$relief: the bevels in the border's light and dark colours");
        my %at = map { $_ => pixel($label, @{$bevel{$_}}) } @sides;
        isnt($at{left}, $at{right}, "$relief: light and dark differ");
        isnt($at{left}, $blue, "$relief: neither is the background");
        $_->destroy for $label, $frame;
    }
};

# The middle of the indicator of a check or radio button anchored west
# in a window 30 high: right of the inset (4) and pad (1).
sub indicator_middle {
    my ($diameter) = @_;
    my $y = int((30 - $line) / 2) + int($line / 2);
    return [5 + int($diameter / 2), $y];
}

subtest 'indicators' => sub {
    my $selected = 0;
    my @look = (-background => "#$blue", -text => 'x', -anchor => 'w', -variable => \$selected);
    my $check = placed($mw->Checkbutton(@look), 10, 10, 80, 30);
    my $radio = placed($mw->Radiobutton(@look, -value => 1), 10, 50, 80, 30);
    my $square = indicator_middle(int(80 * $line / 100));
    my $diamond = indicator_middle($line);
    is(pixel($check, @$square), $blue, 'a deselected square shows the background');
    is(pixel($radio, @$diamond), $blue, 'so does a deselected diamond');
    $selected = 1;
    drain();
    is(pixel($check, @$square), 'b03060', 'a selected square the select colour');
    is(pixel($radio, @$diamond), 'b03060', 'so does a selected diamond');
    $check->configure(-selectcolor => 'yellow');
    drain();
    is(pixel($check, @$square), 'ffff00', 'in -selectcolor');
    $_->destroy for $check, $radio;

    # Beside an image 20 high, centred in a window 60 wide, the indicator's
    # room of 20 begins at 15: a square of 13 (65 per cent), a diamond of
    # 15 (75 per cent; the platform's polygons leave out a pixel or two of
    # their right and lower edges).
    my $photo = $mw->Photo(-width => 10, -height => 20);
    my %value = (Checkbutton => [-onvalue => 1], Radiobutton => [-value => 1]);
    for (['Checkbutton', 13, 13], ['Radiobutton', 13, 15]) {
        my ($kind, $least, $most) = @$_;
        my $button = placed($mw->$kind(-image => $photo, -background => "#$blue",
                                       -variable => \$selected, @{$value{$kind}}),
                            10, 10, 60, 40);
        my $rows = screen_area({$blue => 'b', b03060 => 's'}, $button->GetRootCoords, 35, 36);
        my ($left, $top, $width, $height) = @{letter_box([map { substr $_, 4 } @$rows[4 .. 35]],
                                                        '?')};
        is($left + 4, 15, "$kind: the indicator left of the image");
        ok($width >= $least && $width <= $most && $height >= $least && $height <= $most,
           "$kind: $width x $height");
        $button->destroy;
    }
    $photo->image('delete');

    my $plain = placed($mw->Checkbutton(-text => 'x', -indicatoron => 0, -variable => \$selected,
                                        -background => "#$blue"), 10, 10, 60, 30);
    my $sunken = placed($mw->Frame(-background => '#b03060', -relief => 'sunken', -borderwidth => 2,
                                   -highlightthickness => 2), 10, 50, 60, 30);
    my @ring = map { [$_->[0] + ($_->[0] < 30 ? 1 : -1), $_->[1] + ($_->[1] < 15 ? 1 : -1)] }
               map { $bevel{$_} } @sides;
    is(pixel($plain, 5, 5), 'b03060', 'without an indicator a selected checkbutton is in the select colour');
    is_deeply(pixels($plain, @ring), pixels($sunken, @ring), 'and sunken');
    $selected = 0;
    drain();
    is(pixel($plain, 5, 5), $blue, 'deselected, in the background');
    my $raised = placed($mw->Frame(-background => "#$blue", -relief => 'raised', -borderwidth => 2,
                                   -highlightthickness => 2), 10, 90, 60, 30);
    is_deeply(pixels($plain, @ring), pixels($raised, @ring), 'and raised');
    $_->destroy for $plain, $sunken, $raised;
};

subtest 'active and disabled' => sub {
    my $button = placed($mw->Button(-text => 'OK', -background => "#$blue",
                                    -activebackground => '#00ff00'), 10, 10, 80, 30);
    is(pixel($button, 5, 5), $blue, 'a normal button in -background');
    $button->configure(-state => 'active');
    drain();
    is(pixel($button, 5, 5), '00ff00', 'an active one in -activebackground');
    $button->destroy;

    my $text = 'MMMM';
    my @look = (-text => $text, -background => 'white', -foreground => 'black',
                -borderwidth => 0, -highlightthickness => 0);
    my $normal = placed($mw->Button(@look), 10, 10, 80, 30);
    my $picture = picture($normal, 80, 30);
    cmp_ok(pairs_of($picture, 'k'), '>', 0, 'a bold text has pixels side by side');
    my $grey = placed($mw->Button(@look, -state => 'disabled', -disabledforeground => undef),
                      10, 50, 80, 30);
    my $greyed = picture($grey, 80, 30);
    cmp_ok(count_of($greyed, 'k'), '>', 0, 'without a disabled colour the text is drawn');
    is(pairs_of($greyed, 'k'), 0, 'under a checkerboard of the background');
    my $dim = placed($mw->Button(@look, -state => 'disabled'), 10, 90, 80, 30);
    my $dimmed = picture($dim, 80, 30);
    cmp_ok(count_of($dimmed, 'd'), '>', 0, 'by default the text is in the disabled colour');
    is(count_of($dimmed, 'k'), 0, 'and not in the foreground');
    $_->destroy for $normal, $grey, $dim;

    my $photo = $mw->Photo(-width => 20, -height => 20);
    $photo->put([[('red') x 20]], -to => 0, 0, 20, 20);
    my $pictured = placed($mw->Button(-image => $photo, -state => 'disabled', -background => 'white',
                                      -borderwidth => 0, -highlightthickness => 0), 10, 10, 40, 40);
    my $rows = picture($pictured, 40, 40);
    my ($row, $next) = map { substr($rows->[$_], 15, 10) } 20, 21;
    like($row, qr/^(?:rw){5}$|^(?:wr){5}$/,
         'an image is greyed by the checkerboard, even with a disabled colour');
    isnt(substr($row, 0, 1), substr($next, 0, 1), 'shifted by one on the next row');
    $pictured->destroy;
    $photo->image('delete');
};

subtest 'the focus ring' => sub {
    my $button = placed($mw->Button(-text => 'x', -highlightbackground => 'cyan',
                                    -highlightcolor => 'magenta'), 10, 10, 60, 30);
    is(pixel($button, 0, 15), '00ffff', 'in -highlightbackground without the focus');
    Zel::focus($button, '-force');
    drain();
    is(pixel($button, 0, 15), 'ff00ff', 'in -highlightcolor with it');
    Zel::focus($mw, '-force');
    drain();
    is(pixel($button, 0, 15), '00ffff', 'and back once it goes');
    $button->destroy;
};

subtest 'a bitmap by its anchor' => sub {
    my $xbm = File::Temp->new(SUFFIX => '.xbm');
    print $xbm "#define b_width 8\n#define b_height 8\n",
               "static char b_bits[] = { ", join(", ", ("0xff") x 8), " };\n";
    close $xbm;
    my $bitmap = '@' . $xbm->filename;
    my @look = (-bitmap => $bitmap, -background => 'white', -foreground => 'black');
    my %places = (nw => [2, 2], center => [26, 16], se => [50, 30]);
    for my $anchor (sort keys %places) {
        my $label = placed($mw->Label(@look, -anchor => $anchor), 10, 10, 60, 40);
        is_deeply(letter_box(picture($label, 60, 40), 'k'), [@{$places{$anchor}}, 8, 8],
                  "a label's bitmap at $anchor");
        $label->destroy;
    }
    my %buttons = (raised => [4, 4], sunken => [6, 6]);
    for my $relief (sort keys %buttons) {
        my $button = placed($mw->Button(@look, -anchor => 'nw', -relief => $relief), 10, 10, 60, 40);
        is_deeply(letter_box(picture($button, 60, 40), 'k'), [@{$buttons{$relief}}, 8, 8],
                  "a $relief button's contents move with its relief");
        $button->destroy;
    }
};

subtest 'a photo in a label' => sub {
    my $photo = $mw->Photo;
    $photo->put([['red', 'green', 'blue'], ['white', '#123456', 'yellow']]);
    my $label = placed($mw->Label(-image => $photo, -borderwidth => 0, -anchor => 'nw',
                                  -background => 'black'), 10, 10, 20, 10);
    is_deeply(pixels($label, map { my $y = $_; map { [$_, $y] } 0 .. 2 } 0, 1),
              [qw(ff0000 00ff00 0000ff ffffff 123456 ffff00)], 'the photo at the anchor');
    is(pixel($label, 3, 0), '000000', 'the background beside it');
    $photo->put([['cyan']], -to => 1, 0);
    drain();
    is(pixel($label, 1, 0), '00ffff', 'a change of the photo is shown');
    $label->destroy;
    $photo->image('delete');
};

subtest 'a text variable redraws' => sub {
    my $text = '';
    my $label = placed($mw->Label(-textvariable => \$text, -background => 'white',
                                  -foreground => 'black'), 10, 10, 80, 30);
    is(count_of(picture($label, 80, 30), 'k'), 0, 'an empty text');
    $text = 'WWW';
    drain();
    cmp_ok(count_of(picture($label, 80, 30), 'k'), '>', 0, 'the new text is drawn');
    $label->destroy;
};

done_testing;
