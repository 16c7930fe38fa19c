# Bitmap images from Perl: the XBM rules and messages of the reader as
# the image type reaches them, the options and the image command, and
# the pixels a bitmap draws into a frame on the stand-in's screen.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp qw(tempdir);
use Zel;
use Zel::Bitmap;
use ZelTest;
use ZelScreenArea qw(screen_area);

my @errors;
{ no warnings 'redefine'; sub Zel::Error { my ($w, $message, @info) = @_; push @errors, join('', $message, @info) } }

sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }
sub message { my ($code) = @_; eval { $code->(); 1 } and return ''; return $@ =~ s/ at \S+ line \d+\.?\n\z//r }
sub xbm {
    my ($width, $height, @bytes) = @_;
    return "#define x_width $width\n#define x_height $height\n"
         . 'static char x_bits[] = { ' . join(', ', map { sprintf '0x%02x', $_ } @bytes) . " };\n";
}
sub spit { my ($file, $text) = @_; open my $fh, '>', $file or die "$file: $!"; print $fh $text; close $fh }

my $dir = tempdir(CLEANUP => 1);
my $mw = Zel::MainWindow->new;
my $frame = $mw->Frame(-width => 60, -height => 30, -bg => '#336699');
drain();
$frame->MoveResizeWindow(10, 10, 60, 30);
$frame->MapWindow;
drain();
my ($fx, $fy) = $frame->GetRootCoords;

# The pixels of a w x h area of the frame at (x, y): '.' for the frame's
# own colour, else the first letter the colours table gives.
my %letter = ('336699' => '.', 'ff0000' => 'R', 'ffffff' => 'W', '000000' => 'K', '00ff00' => 'G');
sub area { my ($x, $y, $w, $h) = @_; return screen_area(\%letter, $fx + $x, $fy + $y, $w, $h) }
# Draws the image into the frame at (x, y) and reads the area back.
sub drawn {
    my ($name, $x, $y, $w, $h) = @_;
    my $use = ZelTest::image_get($frame, $name, 'frame');
    ZelTest::image_redraw($use, 0, 0, $w, $h, $x, $y);
    my $area = area($x, $y, $w + 1, $h);
    ZelTest::image_free($use);
    return $area;
}

my $PART_DATA = join ' ', '#define', 'x_width', '8', '#define', 'x_height', '2', 'static', 'char',
                'x_bits[]', '=', '{', '0x01', '0x80', '};';

subtest 'the 8 x 2 data' => sub {
    my $b = $mw->Bitmap('b', -data => $PART_DATA, -foreground => 'red');
    isa_ok($b, 'Zel::Bitmap');
    is_deeply([$b->image('width'), $b->image('height')], [8, 2], 'its size');
    is_deeply(drawn('b', 2, 2, 8, 2), ['R........', '.......R.'],
              'the leftmost pixel of the first row, the rightmost of the second; the rest untouched');
    $b->configure(-background => 'white');
    is_deeply(drawn('b', 2, 6, 8, 2), ['RWWWWWWW.', 'WWWWWWWR.'], 'with a background the whole rectangle');
    $b->configure(-maskdata => xbm(8, 2, 0x0f, 0xf0));
    is_deeply(drawn('b', 2, 10, 8, 2), ['RWWW.....', '....WWWR.'], 'within the mask when there is one');
    $b->configure(-background => '');
    is_deeply(drawn('b', 2, 14, 8, 2), ['R........', '.......R.'], 'without a background only the foreground');
    $b->image('delete');
};

subtest 'a part of the image lands where it is asked to' => sub {
    $mw->Bitmap('part', -data => xbm(4, 1, 0x0f), -background => 'white', -foreground => 'red');
    my $use = ZelTest::image_get($frame, 'part', 'frame');
    ZelTest::image_redraw($use, 1, 0, 2, 1, 30, 20);
    is_deeply(area(29, 20, 4, 1), ['.RR.'], 'two pixels from column 1');
    ZelTest::image_free($use);
    $mw->Bitmap('part', -data => xbm(4, 1, 0x05));
    $use = ZelTest::image_get($frame, 'part', 'frame');
    ZelTest::image_redraw($use, 1, 0, 3, 1, 40, 20);
    is_deeply(area(40, 20, 3, 1), ['.K.'], 'a transparent part keeps its mask under the image');
    ZelTest::image_free($use);
};

subtest 'reader rules and messages' => sub {
    my $word100 = 'w' x 100;
    my @cases = (
        [[-data => $PART_DATA], '', 'the words of the data'],
        [[-data => "#define x_width 8\n#define x_height 1\nstatic short x_bits[] = { 0x0001 };"],
         q{format error in bitmap data; looks like it's an obsolete X10 bitmap file}, 'an array of short'],
        [[-data => "$word100 " . $PART_DATA], '', 'a word of 100 characters is skipped'],
        [[-data => "${word100}w " . $PART_DATA], 'format error in bitmap data', 'one of 101 is a format error'],
        [[-data => "#define x_width 8\nstatic char x_bits[] = { 1 };"], 'format error in bitmap data',
         'no height'],
        [[-data => xbm(8, 2, 1)], 'format error in bitmap data', 'the data ends early'],
        [[-data => "#define x_width 0x10\n#define x_height 010\nstatic char b[] = { " . join(',', (0) x 16) . ' }'],
         '', 'sizes in hexadecimal and octal'],
        [[-data => "#define x_width 8z\n#define x_height 1\nstatic char b[] = { 1 }"],
         'format error in bitmap data', 'a size that is not all number'],
        [[-data => xbm(8, 1, 0xff), -maskdata => xbm(8, 2, 1, 2)], 'bitmap and mask have different sizes',
         'a mask of another size'],
        [[-maskdata => xbm(8, 1, 0xff)], q{can't have mask without bitmap}, 'a mask alone'],
        [[-file => "$dir/none.xbm"], qq{couldn't read bitmap file "$dir/none.xbm": No such file or directory},
         'a file that is not there'],
    );
    for my $case (@cases) {
        my ($options, $want, $what) = @$case;
        is(message(sub { $mw->Bitmap('rules', @$options) }), $want, $what);
    }
};

subtest 'data and files' => sub {
    my $file = "$dir/b.xbm";
    spit($file, xbm(8, 1, 0xff));
    my $b = $mw->Bitmap('f', -file => $file, -data => xbm(3, 1, 5));
    is($b->image('width'), 3, '-data with -file uses the data');
    $b->configure(-data => undef);
    is($b->image('width'), 8, 'the file without data');
    spit($file, xbm(5, 2, 1, 2));
    $b->configure(-foreground => 'red');
    is_deeply([$b->image('width'), $b->image('height')], [5, 2], 'a changed file shows after any configure');
    unlink $file;
    is(message(sub { $b->configure(-foreground => 'black') }),
       qq{couldn't read bitmap file "$file": No such file or directory}, 'and is read again each time');
    spit($file, xbm(2, 2, 1, 2));
    is(message(sub { $b->configure(-foreground => 'black') }), '', 'until it is there again');
    is($b->image('width'), 2, 'with its new size');
    $b->image('delete');
};

subtest 'the command' => sub {
    my $b = $mw->Bitmap('b', -data => $PART_DATA);
    my @cases = (
        [['x'], 'bad option "x": must be cget or configure'],
        [['c'], 'bad option "c": must be cget or configure'],
        [['cget'], 'wrong # args: should be "b cget option"'],
        [['cg', '-foreground', 'extra'], 'wrong # args: should be "b cget option"'],
        [[], 'wrong # args: should be "b option ?arg arg ...?"'],
    );
    for my $case (@cases) {
        my ($words, $want) = @$case;
        is(message(sub { ZelTest::object_command($b, @$words) }), $want, "words (@$words)");
    }
    is(ZelTest::object_command($b, 'cg', '-foreground'), '#000000', 'cg is cget; the default foreground');
    is((ZelTest::object_command($b, 'co', '-background'))[4], '', 'co is configure, of one option');
    is(scalar(my @all = $b->configure), 6, 'configure lists the six options');
    $b->image('delete');
};

subtest 'a foreground that names no colour' => sub {
    my $b = $mw->Bitmap('nocolour', -data => xbm(2, 1, 3), -foreground => 'nosuch');
    is($b->cget('-foreground'), 'nosuch', 'is accepted by configure');
    @errors = ();
    my $before = area(50, 25, 2, 1);
    my $use = ZelTest::image_get($frame, 'nocolour', 'frame');
    ZelTest::image_redraw($use, 0, 0, 2, 1, 50, 25);
    is_deeply(area(50, 25, 2, 1), $before, 'the image draws nothing in that window');
    drain();
    is(scalar @errors, 1, 'one background error');
    like($errors[0] // '', qr/^unknown color name "nosuch".*\(while configuring image "nocolour"\)/s,
         'naming the colour and the image');
    ZelTest::image_free($use);
    $b->image('delete');
};

$mw->destroy;
done_testing();
