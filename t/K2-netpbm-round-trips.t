# Round trips with netpbm: XPM files made by ppmtoxpm (one and two
# characters per pixel, and with an alpha mask, which gives "None") are
# drawn as xpmtoppm reads the same files, on their opaque pixels, the
# others keeping the window's colour; XBM files made by pbmtoxbm are
# drawn as xbmtopbm reads them, and an X10 file is refused.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp qw(tempdir);
use Zel;
use Zel::Bitmap;
use Zel::Pixmap;
use ZelTest;

for my $tool (qw(ppmtoxpm xpmtoppm pbmtoxbm xbmtopbm pamtopnm)) {
    plan skip_all => "$tool (netpbm) is not installed" unless grep { -x "$_/$tool" } split /:/, $ENV{PATH};
}

my $dir = tempdir(CLEANUP => 1);
my $BACKDROP = 0x336699;

sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }
sub spit { my ($file, $text) = @_; open my $fh, '>', $file or die "$file: $!"; print $fh $text; close $fh }
sub run { my ($command) = @_; my $out = `$command 2>/dev/null`; die "$command failed" if $?; return $out }
# The pixels of a netpbm file, rows of 0xRRGGBB (or bits for a bitmap).
sub pixels {
    my ($file) = @_;
    my ($magic, $width, $height, @values) = split ' ', run("pamtopnm -plain $file") =~ s/#.*$//mgr;
    @values = map { split // } @values if $magic eq 'P1';    # plain bits need no spaces
    shift @values unless $magic eq 'P1';                       # the maximum
    my @rows;
    for my $y (0 .. $height - 1) {
        push @rows, [map {
            my $i = $y * $width + $_;
            $magic eq 'P1' ? $values[$i] : ($magic eq 'P2' ? $values[$i] * 0x010101
                : ($values[3 * $i] << 16) | ($values[3 * $i + 1] << 8) | $values[3 * $i + 2]);
        } 0 .. $width - 1];
    }
    return \@rows;
}

my $mw = Zel::MainWindow->new;
my $frame = $mw->Frame(-width => 60, -height => 40, -bg => sprintf('#%06x', $BACKDROP));
drain();
$frame->MoveResizeWindow(10, 10, 60, 40);
$frame->MapWindow;
drain();
my ($fx, $fy) = $frame->GetRootCoords;

sub screen {
    my ($name) = @_;
    my $use = ZelTest::image_get($frame, $name, 'frame');
    my ($w, $h) = ZelTest::image_size($use);
    ZelTest::image_redraw($use, 0, 0, $w, $h, 0, 0);
    ZelTest::image_free($use);
    return [map { my $y = $_; [map { ZelTest::screen_rgb($fx + $_, $fy + $y) } 0 .. $w - 1] } 0 .. $h - 1];
}

# A plain PPM of width x height whose pixel (x, y) is colour($x, $y).
sub ppm {
    my ($file, $width, $height, $colour) = @_;
    my $text = "P3\n$width $height\n255\n";
    for my $y (0 .. $height - 1) {
        $text .= join(' ', map { my $c = $colour->($_, $y); ($c >> 16, ($c >> 8) & 255, $c & 255) } 0 .. $width - 1) . "\n";
    }
    spit($file, $text);
}

my @cases = (
    ['few colours', 6, 4, sub { (0xff0000, 0x00ff00, 0x0000ff, 0xffffff, 0x000000, 0x123456)[($_[0] + $_[1]) % 6] }, 1],
    ['many colours', 12, 10, sub { ($_[0] * 20) << 16 | ($_[1] * 25) << 8 | 0x40 }, 2],
);
for my $case (@cases) {
    my ($what, $width, $height, $colour, $cpp) = @$case;
    subtest "ppmtoxpm, $what" => sub {
        ppm("$dir/in.ppm", $width, $height, $colour);
        for my $masked (0, 1) {
            my $options = '';
            if ($masked) {
                spit("$dir/mask.pbm", "P1\n$width $height\n"
                     . join("\n", map { my $y = $_; join ' ', map { ($_ + 2 * $y) % 3 == 0 ? 1 : 0 } 0 .. $width - 1 } 0 .. $height - 1) . "\n");
                $options = "-alphamask=$dir/mask.pbm";
            }
            spit("$dir/x.xpm", run("ppmtoxpm $options $dir/in.ppm"));
            my ($header) = do { local $/; open my $fh, '<', "$dir/x.xpm" or die; <$fh> } =~ /"(\d+ \d+ \d+ \d+)"/;
            is((split ' ', $header)[3], $cpp, "$cpp character(s) per pixel") unless $masked;
            run("xpmtoppm --alphaout=$dir/alpha.pbm $dir/x.xpm > $dir/out.ppm");
            my ($want, $alpha) = (pixels("$dir/out.ppm"), pixels("$dir/alpha.pbm"));
            for my $y (0 .. $height - 1) {
                for my $x (0 .. $width - 1) {
                    $want->[$y][$x] = $BACKDROP if $masked && $alpha->[$y][$x];
                }
            }
            $mw->Pixmap('round', -file => "$dir/x.xpm");
            is_deeply(screen('round'), $want, $masked ? 'with an alpha mask: None keeps the window' : 'drawn as xpmtoppm reads it');
            $frame->UnmapWindow; drain(); $frame->MapWindow; drain();
        }
    };
}

subtest 'pbmtoxbm' => sub {
    my ($width, $height) = (11, 5);
    spit("$dir/in.pbm", "P1\n$width $height\n"
         . join("\n", map { my $y = $_; join ' ', map { ($_ * $y + $_) % 3 == 0 ? 1 : 0 } 0 .. $width - 1 } 0 .. $height - 1) . "\n");
    spit("$dir/x.xbm", run("pbmtoxbm $dir/in.pbm"));
    run("xbmtopbm $dir/x.xbm > $dir/out.pbm");
    my $want = [map { [map { $_ ? 0x000000 : 0xffffff } @$_] } @{pixels("$dir/out.pbm")}];
    $mw->Bitmap('round', -file => "$dir/x.xbm", -foreground => 'black', -background => 'white');
    is_deeply(screen('round'), $want, 'drawn as xbmtopbm reads it');
    spit("$dir/x10.xbm", run("pbmtoxbm -x10 $dir/in.pbm"));
    eval { $mw->Bitmap('x10', -file => "$dir/x10.xbm") };
    like($@, qr/^format error in bitmap data; looks like it's an obsolete X10 bitmap file at /,
         'pbmtoxbm -x10 gives the X10 message');
};

$mw->destroy;
done_testing();
