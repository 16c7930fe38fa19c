# The message widget from Perl: the size it asks for (lines at newlines,
# an empty text, a line length given, the aspect ratio chosen, the pads
# from the font), its text variable, a configuration that fails part-way
# and still follows its variable at its new size; and on the screen of
# the platform stand-in its background, the block placed by its anchor,
# lines justified, and a relief inside the highlight ring.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use ZelTest;
use ZelScreenArea qw(screen_area letter_box placed);

sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

my $mw = Zel::MainWindow->new(-width => 400, -height => 300, -background => 'black');
drain();
my $fontName = '-Adobe-Helvetica-Bold-R-Normal--*-100-*-*-*-*-*-*';
my $font = ZelTest::load_font($fontName);
my $info = ZelTest::font_info($font);
my $line = $info->{ascent} + $info->{descent};
my ($padX, $padY) = (int($info->{ascent} / 2), int($info->{ascent} / 4));
my $inset = 2;
sub width_of { ZelTest::text_width($font, $_[0]) }
sub size { [$_[0]->ReqWidth, $_[0]->ReqHeight] }
# The size of a block of lines of this width.
sub block { [$_[0] + 2 * ($inset + $padX), $_[1] * $line + 2 * ($inset + $padY)] }

subtest 'lines' => sub {
    my $message = $mw->Message(-text => '');
    is_deeply([map { $message->cget($_) } qw(-padx -pady)], [$padX, $padY],
              'the pads are half and a quarter of the ascent');
    is_deeply(size($message), block(0, 1), 'an empty text is one empty line');
    $message->configure(-text => "x\n");
    is_deeply(size($message), block(width_of('x'), 2), 'a final newline adds an empty line');
    $message->configure(-text => "a\n\na");
    is_deeply(size($message), block(width_of('a'), 3), 'two newlines make an empty line between');
    $message->configure(-text => 'one two three', -width => 1000);
    is_deeply(size($message), block(width_of('one two three'), 1),
              'with -width the widest line is asked for, not the width');
    $message->configure(-width => width_of('one two'));
    is_deeply(size($message), block(width_of('one two'), 2), 'lines break between words');
    $message->configure(-width => width_of('one two') - 1);
    is_deeply(size($message), block(width_of('three'), 3), 'the spaces at a break are not shown');
    $message->destroy;
};

subtest 'the aspect ratio' => sub {
    my $text = join ' ', ('ab') x 200;
    for my $aspect (150, 40, 400) {
        my $message = $mw->Message(-text => $text, -aspect => $aspect);
        my $tolerance = $aspect / 10 > 4 ? int($aspect / 10) : 5;
        my $ratio = int(100 * $message->ReqWidth / $message->ReqHeight);
        cmp_ok(abs($ratio - $aspect), '<=', $tolerance, "aspect $aspect: the block is $ratio");
        $message->destroy;
    }
};

subtest 'the pads' => sub {
    my $message = $mw->Message(-text => 'x');
    my $big = ZelTest::font_info(ZelTest::load_font('-*-*-*-*-*--*-240-*-*-*-*-*-*'));
    cmp_ok($big->{ascent}, '>', $info->{ascent}, 'a larger font');
    $message->configure(-font => '-*-*-*-*-*--*-240-*-*-*-*-*-*');
    is_deeply([map { $message->cget($_) } qw(-padx -pady)], [$padX, $padY],
              'the pads stay when only the font changes');
    $message->configure(-padx => -1);
    is($message->cget('-padx'), int($big->{ascent} / 2), '-padx -1 takes them from the new font');
    is($message->cget('-pady'), $padY, 'and leaves -pady');
    $message->destroy;
};

subtest 'the text variable' => sub {
    my $text = 'one';
    my $message = $mw->Message(-textvariable => \$text);
    is($message->cget('-text'), 'one', 'the text is the variable\'s');
    $text = "one\ntwo";
    is($message->cget('-text'), "one\ntwo", 'an assignment changes the text');
    is($message->ReqHeight, block(0, 2)->[1], 'and the size asked for');
    undef $text;
    is($message->cget('-text'), '', 'an undefined value is an empty text');
    is_deeply(size($message), block(0, 1), 'of one empty line');

    eval { $message->configure(-font => '-*-*-*-*-*--*-240-*-*-*-*-*-*', -bogus => 1) };
    like($@, qr/^unknown option "-bogus"/, 'a configuration that fails behind a new font');
    cmp_ok($message->ReqHeight, '>', block(0, 1)->[1], 'still asks for the new font\'s size');
    $text = 'followed';
    is($message->cget('-text'), 'followed', 'and still follows its variable');
    $message->destroy;
    $text = 'after the end';
    is($text, 'after the end', 'assigning to it afterwards is harmless');
};

subtest 'messages' => sub {
    eval { $mw->Message(-bogus => 1) };
    like($@, qr/^unknown option "-bogus" at /, 'an unknown option at creation');
    ok(!defined $mw->Widget('.message'), 'leaves no window');
    my $message = $mw->Message;
    eval { $message->configure(-aspect => 'wide') };
    like($@, qr/^'wide' isn't numeric at /, 'a bad aspect');
    eval { $message->cget };
    like($@, qr/^wrong # args: should be "\.message cget option" at /, 'cget takes an option');
    $message->destroy;
};

# On the screen.

# The window as rows of letters: black k, white w, anything else '?'.
sub picture {
    my ($widget, $width, $height) = @_;
    return screen_area({'000000' => 'k', ffffff => 'w'}, $widget->GetRootCoords, $width, $height);
}

# The box (left, top, right, bottom) of the black pixels in rows
# from..to.
sub ink {
    my ($rows, $from, $to) = @_;
    $from //= 0;
    my ($left, $top, $width, $height) = @{letter_box([@$rows[$from .. $to // $#$rows]], 'k')};
    return [$left, $from + $top, $left + $width - 1, $from + $top + $height - 1];
}

my @look = (-background => 'white', -foreground => 'black');

subtest 'the background and the anchor' => sub {
    my $message = placed($mw->Message(@look, -text => "block\nof text", -anchor => 'nw'),
                         10, 10, 150, 80);
    my ($width, $height) = ($message->ReqWidth - 2 * ($inset + $padX),
                            $message->ReqHeight - 2 * ($inset + $padY));
    my $rows = picture($message, 150, 80);
    is(substr($rows->[75], 145, 1), 'w', 'the background fills the window');
    my $nw = ink($rows);
    cmp_ok($nw->[0], '>=', $inset + $padX, 'nw: inside the inset and pads');
    my %shift = (center => [int((150 - $width) / 2) - ($inset + $padX),
                            int((80 - $height) / 2) - ($inset + $padY)],
                 se => [150 - $width - 2 * ($inset + $padX), 80 - $height - 2 * ($inset + $padY)]);
    for my $anchor (sort keys %shift) {
        $message->configure(-anchor => $anchor);
        drain();
        my $box = ink(picture($message, 150, 80));
        is_deeply([map { $box->[$_] - $nw->[$_] } 0 .. 3], [(@{$shift{$anchor}}) x 2],
                  "$anchor: the block moves where the anchor puts it");
    }
    $message->destroy;
};

subtest 'justify' => sub {
    my $message = placed($mw->Message(@look, -text => "ab\nabababab", -anchor => 'nw'),
                         10, 10, 150, 80);
    my $top = $inset + $padY;
    for my $justify (qw(left right center)) {
        $message->configure(-justify => $justify);
        drain();
        my $rows = picture($message, 150, 80);
        my $first = ink($rows, $top, $top + $line - 1);
        my $second = ink($rows, $top + $line, $top + 2 * $line - 1);
        if ($justify eq 'left') {
            is($first->[0], $second->[0], 'left: the lines begin together');
        } elsif ($justify eq 'right') {
            is($first->[2], $second->[2], 'right: the lines end together');
        } else {
            cmp_ok(abs(($first->[0] + $first->[2]) - ($second->[0] + $second->[2])), '<=', 2,
                   'center: the lines share their middle');
        }
        cmp_ok($first->[2] - $first->[0], '<', $second->[2] - $second->[0], "$justify: of two lengths");
    }
    $message->destroy;
};

subtest 'a relief inside the ring' => sub {
    my $message = placed($mw->Message(@look, -text => 'x', -relief => 'raised',
                                      -highlightthickness => 3, -highlightbackground => 'red'),
                         10, 10, 100, 50);
    my $frame = placed($mw->Frame(-background => 'white', -relief => 'raised', -borderwidth => 2,
                                  -highlightthickness => 3, -highlightbackground => 'red'),
                       10, 70, 100, 50);
    my @points = ([1, 25], [3, 25], [96, 25], [50, 3], [50, 46]);
    my $colours = sub { my ($rx, $ry) = $_[0]->GetRootCoords;
                        [map { ZelTest::screen_rgb($rx + $_->[0], $ry + $_->[1]) } @points] };
    is_deeply($colours->($message), $colours->($frame), 'the ring, then the bevels, as a frame has them');
    $_->destroy for $message, $frame;
};

done_testing;
