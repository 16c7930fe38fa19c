# Bitmap files through XlibVtab: good files with their size and hot
# spot, and files that are missing, malformed or made to be too large,
# which give status 2 and never bring the process down.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(run_perl);
use File::Temp qw(tempfile);

sub xbm_file {
    my ($text) = @_;
    my ($fh, $name) = tempfile(UNLINK => 1);
    print $fh $text;
    close $fh;
    return $name;
}

my $good = xbm_file(<<'XBM');
#define arrow_width 10
#define arrow_height 3
#define arrow_x_hot 2
#define arrow_y_hot 1
static unsigned char arrow_bits[] = {
   0x01, 0x02, 0xff, 0x03, 0x00, 0x00};
XBM
is_deeply([ZelTest::read_bitmap_file($good)], [0, 10, 3, 2, 1],
          'status 0, size and hot spot');

my $plain = xbm_file("#define p_width 8\n#define p_height 1\nstatic char p_bits[] = { 0x80 };\n");
is_deeply([ZelTest::read_bitmap_file($plain)], [0, 8, 1, -1, -1], 'no hot spot: -1, -1');

my @bad = (
    ['missing', '/nonexistent/file.xbm'],
    ['empty', xbm_file('')],
    ['short data', xbm_file("#define a_width 16\n#define a_height 4\nstatic char a_bits[] = { 1, 2 };\n")],
    ['X10 format', xbm_file("#define a_width 16\n#define a_height 1\nstatic short a_bits[] = { 0x0001 };\n")],
    ['huge', xbm_file("#define a_width 30000\n#define a_height 30000\nstatic char a_bits[] = { 0 };\n")],
    ['overflowing', xbm_file("#define a_width 4294967297\n#define a_height 1\nstatic char a_bits[] = { 0 };\n")],
    ['negative', xbm_file("#define a_width -1\n#define a_height -1\nstatic char a_bits[] = { 0 };\n")],
    ['endless word', xbm_file("#define a_width 8\n#define a_height 1\n" . ('x' x 100000) . " char a[] = { 0 };\n")],
    ['binary', xbm_file(join '', map { chr(($_ * 37) % 256) } 1 .. 4096)],
);
for my $case (@bad) {
    my ($what, $file) = @$case;
    is_deeply([ZelTest::read_bitmap_file($file)], [2], "$what: status 2");
}

# Random bytes after a valid head, in a process of its own, so that a
# crash would show as a signal.
my ($status, $out) = run_perl(<<'CODE');
    use ZelTest;
    srand(7);
    my $failed = 0;
    for my $n (1 .. 200) {
        my $text = "#define r_width " . int(rand(64)) . "\n#define r_height "
                 . int(rand(64)) . "\nstatic char r_bits[] = {"
                 . join('', map { chr(int(rand(256))) } 1 .. int(rand(400))) . "\n";
        open my $fh, '>', "/tmp/zel-fuzz-$$.xbm" or die;
        print $fh $text;
        close $fh;
        my ($s) = ZelTest::read_bitmap_file("/tmp/zel-fuzz-$$.xbm");
        $failed++ if $s != 0 && $s != 2;
    }
    unlink "/tmp/zel-fuzz-$$.xbm";
    print "failed $failed\n";
CODE
is($status, 0, 'random files do not bring the process down');
is($out, "failed 0\n", 'every one gives status 0 or 2');

is_deeply([ZelTest::image_row_length(8, 10)], [32, 24],
          'a TrueColor image of depth 8 has rows of 24-bit pels');
is_deeply([ZelTest::image_row_length(1, 33)], [8, 1], 'depth 1 is honoured: 1 bit a pel');

done_testing();
