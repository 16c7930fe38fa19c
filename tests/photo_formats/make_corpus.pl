#!/usr/bin/perl
# make_corpus.pl -- writes the corpus of the GIF and PPM fuzz targets into
# corpus/gif and corpus/ppm beside this script: one small file per
# malformed case, built byte by byte here, and files that netpbm and
# giflib-tools make.  corpus/gif.txt and corpus/ppm.txt say what each
# file exercises and the outcome the replay expects of it; a new file
# needs its line there.
#
#     perl tests/photo_formats/make_corpus.pl
use strict;
use warnings;
use FindBin;

my $corpus = "$FindBin::Bin/corpus";

sub put {
    my ($path, $bytes) = @_;
    open my $fh, '>:raw', "$corpus/$path" or die "$path: $!";
    print $fh $bytes;
    close $fh or die "$path: $!";
}

sub run {
    my ($command, $path) = @_;
    system("$command > '$corpus/$path' 2>/dev/null") == 0 or die "$command failed\n";
}

# --- GIF pieces --------------------------------------------------------

sub screen {
    my ($w, $h, $entries, $sig) = @_;
    my $flags = 0;
    my $table = '';
    if ($entries) {
        my $s = 0;
        $s++ while (2 << $s) < $entries;
        $flags = 0x80 | $s;
        $table = join '', map { pack "C3", ($_ * 40) % 256, (255 - $_ * 40) % 256, ($_ * 7) % 256 } 0 .. (2 << $s) - 1;
    }
    return ($sig // 'GIF89a') . pack('vvCCC', $w, $h, $flags, 0, 0) . $table;
}

sub descriptor {
    my ($w, $h, $flags) = @_;
    return ',' . pack('vvvvC', 0, 0, $w, $h, $flags // 0);
}

sub sub_blocks {
    my ($bytes, $unended) = @_;
    my $out = '';
    $out .= pack('C', length $1) . $1 while $bytes =~ /\G(.{1,255})/gs;
    return $unended ? $out : $out . "\0";
}

# Codes packed least significant bit first, each as wide as the decoder
# expects it: code size + 1 bits after a start or a clear, one more each
# time the next free code reaches the limit.
sub lzw {
    my ($size, @codes) = @_;
    my $clear = 1 << $size;
    my ($width, $next, $first, $bits) = ($size + 1, $clear + 2, 1, '');
    for my $code (@codes) {
        $bits .= substr(unpack('b32', pack('V', $code)), 0, $width);
        if ($code == $clear) {
            ($width, $next, $first) = ($size + 1, $clear + 2, 1);
        } elsif ($first) {
            $first = 0;
        } elsif ($next < 4096) {
            $next++;
            $width++ if $next >= (1 << $width) && $width < 12;
        }
    }
    $bits .= '0' x ((8 - length($bits) % 8) % 8);
    return pack 'b*', $bits;
}

sub image_data {
    my ($size, $unended, @codes) = @_;
    return pack('C', $size) . sub_blocks(lzw($size, @codes), $unended);
}

# A 4 x 2 picture: a clear code, eight literal indices, the end code.
my $small = screen(4, 2, 4) . descriptor(4, 2) . image_data(2, 0, 4, 0, 1, 2, 3, 3, 2, 1, 0, 5) . ';';

my %gif = (
    'sig-gif88a.gif' => screen(4, 2, 4, 'GIF88a') . substr($small, 13),
    'cut-in-screen.gif' => 'GIF89a' . pack('v', 4),
    'zero-width.gif' => screen(0, 2, 4) . ';',
    'no-flags.gif' => 'GIF87a' . pack('vv', 3, 3),
    'short-global-palette.gif' => substr(screen(4, 2, 256), 0, 13 + 100),
    'no-image.gif' => screen(4, 3, 2) . ';',
    'only-unknown-bytes.gif' => screen(2, 2, 2) . "xyz\x01\x02",
    'cut-in-extension-label.gif' => screen(4, 2, 4) . '!',
    'cut-in-extension.gif' => screen(4, 2, 4) . "!\xFE" . "\x0Acomm",
    'cut-in-descriptor.gif' => screen(4, 2, 4) . substr(descriptor(4, 2), 0, 6),
    'short-local-palette.gif' => screen(4, 2, 4) . descriptor(4, 2, 0x87) . "\1\2\3",
    'cut-before-code-size.gif' => screen(4, 2, 4) . descriptor(4, 2),
    'cut-in-image-data.gif' => substr($small, 0, length($small) - 4),
    'data-without-terminator.gif' => screen(4, 2, 4) . descriptor(4, 2)
        . image_data(2, 1, 4, 0, 1, 2, 3),
    'code-size-0.gif' => screen(3, 3, 2) . descriptor(3, 3) . image_data(0, 0, 0, 0, 0, 1, 0, 3, 4, 2),
    'code-size-1.gif' => screen(3, 3, 2) . descriptor(3, 3) . image_data(1, 0, 2, 1, 0, 4, 5, 3),
    'code-size-9.gif' => screen(4, 2, 4) . descriptor(4, 2) . image_data(9, 0, 512, 0, 513),
    'code-size-12.gif' => screen(4, 2, 4) . descriptor(4, 2) . "\x0C" . sub_blocks("\xFF" x 40),
    'first-code-above-clear.gif' => screen(4, 4, 4) . descriptor(4, 4) . image_data(2, 0, 4, 6, 0, 1, 5),
    'first-code-is-end.gif' => screen(4, 4, 4) . descriptor(4, 4) . image_data(2, 0, 5, 0, 1),
    'code-300-at-size-8.gif' => screen(4, 4, 256) . descriptor(4, 4) . image_data(8, 0, 256, 7, 300, 7, 257),
    'prefix-cycle.gif' => screen(8, 8, 4) . descriptor(8, 8)
        . image_data(2, 0, 4, 1, 8, 6, 9, 7, 8, 9, 10, 11, 6, 7, 5),
    'chain-kwkwk.gif' => screen(16, 16, 4) . descriptor(16, 16)
        . image_data(2, 0, 4, 1, 6 .. 40, 5),
    'clear-codes-only.gif' => screen(4, 2, 4) . descriptor(4, 2) . image_data(2, 0, (4) x 30),
    'clear-in-middle.gif' => screen(4, 2, 4) . descriptor(4, 2)
        . image_data(2, 0, 4, 1, 2, 6, 4, 4, 3, 0, 7, 5),
    'table-full.gif' => screen(64, 64, 256) . descriptor(64, 64)
        . image_data(8, 0, 256, map({ $_ % 256 } 0 .. 4200), 257),
    'screen-65535.gif' => screen(65535, 65535, 2) . descriptor(2, 2) . image_data(1, 0, 2, 0, 1, 1, 0, 3) . ';',
    'frame-larger-than-screen.gif' => screen(2, 2, 2) . descriptor(300, 300)
        . image_data(1, 0, 2, (0, 1) x 40, 3) . ';',
    'interlaced-one-row.gif' => screen(5, 1, 2) . descriptor(5, 1, 0x40) . image_data(1, 0, 2, 1, 0, 1, 0, 1, 3),
    'transparent-no-colour.gif' => screen(2, 2, 4) . "!\xF9" . sub_blocks("\x01\0\0\x02") . descriptor(2, 2)
        . image_data(2, 0, 4, 0, 1, 2, 3, 5) . ';',
    'transparent-short-block.gif' => screen(2, 2, 4) . "!\xF9" . sub_blocks("\x01\0") . descriptor(2, 2)
        . image_data(2, 0, 4, 0, 1, 2, 3, 5) . ';',
    'control-ends-file.gif' => screen(2, 2, 4) . "!\xF9",
    'empty-control-block.gif' => screen(2, 2, 4) . "!\xF9\0" . descriptor(2, 2)
        . image_data(2, 0, 4, 3, 2, 1, 0, 5) . ';',
    'small.gif' => $small,
);
put("gif/$_", $gif{$_}) for keys %gif;

my $tmp = "$corpus/.ppm-source";
run('ppmpat -madras -randomseed=1 23 17', '.ppm-source');
run("pamtogif '$tmp'", 'gif/pamtogif-plain.gif');
run("pamtogif -interlace '$tmp'", 'gif/pamtogif-interlaced.gif');
run("ppmmake red 6 5 | pamtogif -transparent=red", 'gif/pamtogif-transparent.gif');
run("gifbuild '$FindBin::Bin/two-images.gifbuild'", 'gif/gifbuild-two-images.gif');

# --- PPM pieces --------------------------------------------------------

my %ppm = (
    'comment-2x2.ppm' => "P6\n# a comment\n2 2 255\n" . join('', map { chr } 1 .. 12),
    'p3-plain.ppm' => "P3\n2 1\n255\n1 2 3 4 5 6\n",
    'max-15.ppm' => "P6 2 1 15\n" . pack('C6', 15, 7, 0, 200, 15, 1),
    'max-0.ppm' => "P6 1 1 0\nabc",
    'max-256.ppm' => "P6 1 1 256\nabc",
    'max-65535.ppm' => "P6 1 1 65535\n" . "\0" x 6,
    'zero-width.ppm' => "P6 0 4 255\n",
    'negative-height.ppm' => "P5 4 -2 255\n",
    'width-1431655766.ppm' => "P6 1431655766 1 255\n" . "\0" x 30,
    'width-2-31.ppm' => "P6 2147483648 1 255\n" . "\0" x 30,
    'height-overflow.ppm' => "P5 3 2147483647 255\n" . "\0" x 30,
    'digits-12.ppm' => "P6 123456789012 2 255\n" . "\0" x 30,
    'long-token.ppm' => "P6 " . ('9' x 1200) . " 2 255\n",
    'short-data.ppm' => "P6 100 100 255\n" . ("\x80" x (300 * 50)),
    'header-only.ppm' => "P6 4 4 255\n",
    'header-cut.ppm' => "P6 4 4",
    'gray-3x2.pgm' => "P5 3 2 255\n" . pack('C6', 0, 50, 100, 150, 200, 250),
    'comment-at-end.ppm' => "P6 2 2 # no maximum",
    'crlf-header.ppm' => "P6\r\n1 1\r\n255\r\nabc",
);
put("ppm/$_", $ppm{$_}) for keys %ppm;

run('ppmmake rgb:10/80/f0 7 3', 'ppm/ppmmake.ppm');
run('pgmramp -lr 9 4', 'ppm/pgmramp.pgm');
run('ppmpat -g2 -randomseed=1 12 5', 'ppm/ppmpat.ppm');
run("pamdepth 100 '$tmp'", 'ppm/pamdepth-100.ppm');
run("pamdepth 65535 '$tmp'", 'ppm/pamdepth-65535.ppm');
unlink $tmp;
