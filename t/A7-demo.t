# The demo packs six coloured frames in a toplevel and saves the screen as
# a PNG picture: the picture must exist and show each frame's colour
# inside its border, at the places the packer gives them, in a toplevel
# as large as they need, and the main window's canvas with its rectangle
# and oval.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Compress::Zlib qw(uncompress);
use File::Temp qw(tempdir);
use ZelTestSupport qw(perl_includes);

# read_png($file) -> (width, height, rows of 0xRRGGBB): the 8-bit RGB
# pictures that the stand-in writes.
sub read_png {
    my ($file) = @_;
    open my $fh, '<:raw', $file or die "$file: $!";
    my $data = do { local $/; <$fh> };
    substr($data, 0, 8, '') eq "\x89PNG\r\n\x1a\n" or die "$file is no PNG\n";
    my ($width, $height, $idat);
    while (length $data) {
        my ($length, $type) = unpack 'N a4', substr($data, 0, 8, '');
        my $body = substr($data, 0, $length + 4, '');
        if ($type eq 'IHDR') {
            my ($depth, $colour, $interlace);
            ($width, $height, $depth, $colour, undef, undef, $interlace) = unpack 'N N C C C C C', $body;
            die "not 8-bit RGB\n" unless $depth == 8 && $colour == 2 && !$interlace;
        }
        $idat .= substr($body, 0, $length) if $type eq 'IDAT';
    }
    my $raw = uncompress($idat) // die "bad picture data\n";
    my $stride = 3 * $width;
    my (@rows, @prior);
    @prior = (0) x $stride;
    for my $y (0 .. $height - 1) {
        my ($filter, @line) = unpack 'C*', substr($raw, $y * ($stride + 1), $stride + 1);
        for my $i (0 .. $stride - 1) {
            my $a = $i >= 3 ? $line[$i - 3] : 0;
            my ($b, $c) = ($prior[$i], $i >= 3 ? $prior[$i - 3] : 0);
            my $p = $a + $b - $c;
            my ($pa, $pb, $pc) = (abs($p - $a), abs($p - $b), abs($p - $c));
            my $paeth = $pa <= $pb && $pa <= $pc ? $a : $pb <= $pc ? $b : $c;
            $line[$i] = ($line[$i] + (0, $a, $b, ($a + $b) >> 1, $paeth)[$filter]) & 0xff;
        }
        push @rows, [map { $line[3 * $_] << 16 | $line[3 * $_ + 1] << 8 | $line[3 * $_ + 2] }
                     0 .. $width - 1];
        @prior = @line;
    }
    return ($width, $height, \@rows);
}

# The box that the pixels of one colour fill: (left, top, width, height,
# count).
sub box_of {
    my ($rows, $rgb) = @_;
    my ($left, $top, $right, $bottom, $count) = (1e9, 1e9, -1, -1, 0);
    for my $y (0 .. $#$rows) {
        for my $x (0 .. $#{$rows->[$y]}) {
            next unless $rows->[$y][$x] == $rgb;
            $count++;
            $left = $x if $x < $left;
            $right = $x if $x > $right;
            $top = $y if $y < $top;
            $bottom = $y if $y > $bottom;
        }
    }
    return ($left, $top, $right - $left + 1, $bottom - $top + 1, $count);
}

my $dir = tempdir(CLEANUP => 1);
my $picture = "$dir/demo.png";
my $top = "$FindBin::Bin/..";
my $out = qx{$^X @{[perl_includes()]} $top/examples/demo.pl $picture 2>&1};
is($?, 0, 'the demo runs') or diag $out;
is($out, "$picture\n", 'and prints the path of its picture');
ok(-s $picture, 'which exists');

my ($width, $height, $rows) = read_png($picture);
is_deeply([$width, $height], [1024, 768], 'a picture of the whole screen');

# The main window's widgets, each found by its colour: the title label on
# orange with its black text inside, the two raised buttons on light blue,
# the selected checkbutton's square and radiobutton's diamond in their
# select colours, and the message on pale yellow with its lines inside.
sub count_in {
    my ($rows, $rgb, $left, $top, $w, $h) = @_;
    return scalar grep { $_ == $rgb } map { @{$rows->[$_]}[$left .. $left + $w - 1] } $top .. $top + $h - 1;
}
my @label = box_of($rows, 0xff8000);
cmp_ok($label[4], '<', $label[2] * $label[3], 'the label\'s background');
cmp_ok(count_in($rows, 0x000000, @label[0 .. 3]), '>', 0, 'around its text');
my @buttons = box_of($rows, 0x80c0ff);
cmp_ok($buttons[4], '>', 0, 'the buttons\' background');
cmp_ok($buttons[1], '>', $label[1] + $label[3], 'below the label');
my (undef, $squareTop, $side, $squareHeight, $square) = box_of($rows, 0xb03060);
is_deeply([$squareHeight, $square], [$side, $side * $side], 'the checkbutton\'s square, selected');
cmp_ok($squareTop, '>', $buttons[1] + $buttons[3], 'below the buttons');
my (undef, $diamondTop, $across, $down, $diamond) = box_of($rows, 0x30b060);
cmp_ok(abs($across - $down), '<=', 1, 'the radiobutton\'s diamond, selected');
cmp_ok($diamond, '>', 0.4 * $across * $down, 'filling a diamond');
cmp_ok($diamond, '<', 0.7 * $across * $down, 'not its box');
cmp_ok($diamondTop, '>', $squareTop, 'below the checkbutton');
my @message = box_of($rows, 0xffffc0);
cmp_ok(count_in($rows, 0x000000, @message[0 .. 3]), '>', 0, 'the message\'s text');
cmp_ok($message[1], '>', $diamondTop, 'at the bottom');

# Three squares of 80 pixels side by side, 10 pixels apart and from the
# edges, then three bars of 40 pixels as wide as the row, 10 pixels from
# its ends and 5 pixels above and below each: (x, y, width, height) in
# the toplevel.  Each has a raised border of 3 pixels inside its size.
my %frames = (ff0000 => [10, 10, 80, 80], '00ff00' => [110, 10, 80, 80],
              '0000ff' => [210, 10, 80, 80], ffff00 => [10, 105, 280, 40],
              ff00ff => [10, 155, 280, 40], '00ffff' => [10, 205, 280, 40]);
my ($rx, $ry) = box_of($rows, 0xff0000);
my ($ox, $oy) = ($rx - 13, $ry - 13);  # the toplevel's inside
for my $colour (sort keys %frames) {
    my ($x, $y, $w, $h) = @{$frames{$colour}};
    my ($left, $top, $bw, $bh, $count) = box_of($rows, hex $colour);
    is_deeply([$left - $ox, $top - $oy, $bw, $bh, $count],
              [$x + 3, $y + 3, $w - 6, $h - 6, ($w - 6) * ($h - 6)],
              "the $colour frame at its place, inside its border");
}
is($rows->[$ry][$rx - 10], 0xffffff, 'on the toplevel\'s white background');

# The toplevel is 300 x 250 pixels, what its frames ask for.
is_deeply([map { $rows->[$oy + $_->[1]][$ox + $_->[0]] } [0, 0], [299, 0], [0, 249], [299, 249]],
          [(0xffffff) x 4], 'the toplevel is white to its corners');
isnt($rows->[$oy][$ox + 300], 0xffffff, 'and no wider');
isnt($rows->[$oy + 250][$ox], 0xffffff, 'nor higher');

# The canvas: an orange rectangle 10..90 x 10..60 inside a black outline
# on the 10..90 lines, and a purple oval in the box 110..190 x 10..70,
# both from where the canvas's window begins.
my ($left, $rtop, $w, $h, $count) = box_of($rows, 0xffa500);
is_deeply([$w, $h, $count], [79, 49, 79 * 49], 'the rectangle\'s fill inside its outline');
is_deeply([$rows->[$rtop + 20][$left - 1], $rows->[$rtop + 20][$left + 79],
           $rows->[$rtop - 1][$left + 40], $rows->[$rtop + 49][$left + 40]], [(0x000000) x 4],
          'the outline on all four sides');
my ($oleft, $otop, $ow, $oh, $ocount) = box_of($rows, 0xa020f0);
is_deeply([$oleft - $left, $otop - $rtop, $ow, $oh], [99, -1, 81, 61],
          'the oval beside it, in its box (the port\'s arcs, like its rectangle outlines, '
          . 'cover one pixel more)');
cmp_ok($ocount, '>', 0.75 * $ow * $oh, 'filling an ellipse');
cmp_ok($ocount, '<', 0.82 * $ow * $oh, 'not the box');
is($rows->[$otop][$oleft], 0xffffff, 'the box\'s corner shows the canvas\'s background');

done_testing;
