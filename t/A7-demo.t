# The demo draws six coloured frames in a toplevel and saves the screen as
# a PNG picture: the picture must exist and show each frame's colour
# inside its border, at the places the demo gives them.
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

# Each frame is 80 pixels square at (x, y) in the toplevel, with a raised
# border of 3 pixels: 74 x 74 pixels of its colour.
my %frames = (ff0000 => [10, 10], '00ff00' => [110, 10], '0000ff' => [210, 10],
              ffff00 => [10, 110], ff00ff => [110, 110], '00ffff' => [210, 110]);
my ($rx, $ry) = box_of($rows, 0xff0000);
for my $colour (sort keys %frames) {
    my ($x, $y) = @{$frames{$colour}};
    my ($left, $top, $w, $h, $count) = box_of($rows, hex $colour);
    is_deeply([$left - $rx, $top - $ry, $w, $h, $count],
              [$x - 10, $y - 10, 74, 74, 74 * 74], "the $colour frame at its place, inside its border");
}
is($rows->[$ry][$rx - 10], 0xffffff, 'on the toplevel\'s white background');

done_testing;
