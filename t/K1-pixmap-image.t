# Pixmap images from Perl: the built-in pictures, where the lines come
# from, the XPM rules and messages, the colour a line takes, transparent
# pixels over a coloured window, and the image command.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp qw(tempdir);
use Zel;
use Zel::Pixmap;
use ZelTest;
use ZelScreenArea qw(screen_area);

sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }
sub message { my ($code) = @_; eval { $code->(); 1 } and return ''; return $@ =~ s/ at \S+ line \d+\.?\n\z//r }
sub spit { my ($file, $text) = @_; open my $fh, '>', $file or die "$file: $!"; print $fh $text; close $fh }
# XPM text of a header, colour lines and rows.
sub xpm { my ($header, @lines) = @_; return "/* XPM */\nstatic char *x[] = {\n" . join(",\n", map { qq{"$_"} } $header, @lines) . "\n};\n" }

my $dir = tempdir(CLEANUP => 1);
my $mw = Zel::MainWindow->new;
my @frames = map { $mw->Frame(-width => 60, -height => 40, -bg => '#336699') } 1 .. 2;
drain();
for my $i (0, 1) {
    $frames[$i]->MoveResizeWindow(10 + 70 * $i, 10, 60, 40);
    $frames[$i]->MapWindow;
}
drain();
my ($fx, $fy) = $frames[0]->GetRootCoords;

my %letter = ('336699' => '.', 'ff0000' => 'R', 'ffffff' => 'W', '000000' => 'K', '0000ff' => 'B',
              '00ff00' => 'G');
sub area { my ($x, $y, $w, $h) = @_; return screen_area(\%letter, $fx + $x, $fy + $y, $w, $h) }
# Draws the whole image into the first frame at (x, y) and reads it back.
sub drawn {
    my ($name, $x, $y) = @_;
    my $use = ZelTest::image_get($frames[0], $name, 'frame');
    my ($w, $h) = ZelTest::image_size($use);
    ZelTest::image_redraw($use, 0, 0, $w, $h, $x, $y);
    ZelTest::image_free($use);
    return area($x, $y, $w, $h);
}

my %PIXMAP_SIZES = (act_fold => '16x12', file => '12x12', folder => '16x12', info => '32x32',
                    minus => '9x9', minusarm => '9x9', no_entry => '32x32', openfold => '16x12',
                    plus => '9x9', plusarm => '9x9', srcfile => '12x12', textfile => '12x12',
                    warning => '32x32');
my @BITMAPS = qw(maximize act_fold balarrow cbxarrow ck_def ck_off ck_on cross decr drop file folder
                 harddisk hourglas incr minimize minus minusarm network openfile openfold plus plusarm
                 resize1 resize2 restore srcfile system textfile tick);

subtest 'the built-in pictures' => sub {
    is(message(sub { $mw->Pixmap(-id => 'plus') }), 'unknown pixmap ID "plus"', 'none before Install');
    is(message(sub { Zel::Pixmap->Install($mw) }), '', 'Install');
    is(message(sub { Zel::Pixmap->Install($mw) }), '', 'a second call raises nothing');
    is(message(sub { Zel::Pixmap::Install($mw) }), 'Usage: Zel::Pixmap::Install(class,win)', 'one argument');
    is(scalar @BITMAPS, 30, 'thirty bitmaps');
    for my $name (@BITMAPS) {
        is(message(sub { $mw->DefineBitmap($name, 1, 1, "\0") }), qq{bitmap "$name" is already defined},
           "bitmap $name is defined");
    }
    for my $name (sort keys %PIXMAP_SIZES) {
        my $p = $mw->Pixmap(-id => $name);
        is(join('x', $p->image('width'), $p->image('height')), $PIXMAP_SIZES{$name}, "pixmap $name");
        $p->image('delete');
    }
};

subtest 'plus over a coloured window' => sub {
    my $p = $mw->Pixmap('plus', -id => 'plus');
    is_deeply(drawn('plus', 2, 2),
              ['KKKKKKKKK', 'K.......K', 'K...K...K', 'K...K...K', 'K.KKKKK.K', 'K...K...K',
               'K...K...K', 'K.......K', 'KKKKKKKKK'],
              'two colours, the transparent one keeping the window\'s');
    is_deeply(drawn('plus', 2, 2), area(2, 2, 9, 9), 'drawn again the same');
    $p->image('delete');
};

subtest 'where the lines come from' => sub {
    my $file = "$dir/two.xpm";
    spit($file, xpm('2 1 1 1', 'a c red', 'aa'));
    my $data = xpm('3 1 1 1', 'a c red', 'aaa');
    my $p = $mw->Pixmap('src', -data => $data, -file => $file);
    is($p->image('width'), 2, '-data with -file: the file wins');
    $p->configure(-id => 'warning');
    is($p->image('width'), 32, 'with -id too the id wins');
    $p->configure(-id => undef, -file => undef);
    is($p->image('width'), 3, 'the data alone');
    is($p->cget('-data'), $data, 'cget -data gives the text as given');
    is(message(sub { $p->configure(-data => $p->cget('-data')) }), '', 'and configuring it again succeeds');
    is(message(sub { $p->configure(-data => undef) }), 'one of -data, -file or -id is required',
       'none of the three');
    is($p->cget('-data'), $data, 'puts the value back');
    is(message(sub { $p->configure(-file => "$dir/none.xpm") }),
       qq{couldn't read file "$dir/none.xpm": No such file or directory}, 'a file that is not there');
    is(message(sub { $p->configure(-id => 'nosuch') }), 'unknown pixmap ID "nosuch"', 'an unknown id');
    is_deeply([$p->cget('-id'), $p->cget('-file'), $p->image('width')], [undef, undef, 3],
              'a failed configure keeps the old lines and puts the options back');
    is(message(sub { $mw->Pixmap('none') }), 'one of -data, -file or -id is required', 'at creation');
    $p->image('delete');
};

subtest 'malformed XPM' => sub {
    my @cases = (
        [xpm('2 1 2 1', 'a c red', 'aa'), 'one colour line fewer than the header says'],
        [xpm('2 1 1 1', 'a c red', 'aa', 'aa'), 'one line more'],
        ['static char *x[] = { "1 1 1 1", "a c red", "a" };', 'no /* XPM at the start'],
        [xpm('4 -1 3 1', 'a c red', 'b c red', 'c c red'), 'a negative height'],
        [xpm('-2 1 1 1', 'a c red', 'aa'), 'a negative width'],
        [xpm('2 1 1 0', 'a c red', 'aa'), 'no characters per pixel'],
        [xpm('2 1 1', 'a c red', 'aa'), 'three numbers'],
        [xpm('99999 99999 1 1', 'a c red', 'a'), 'beyond the pixel limit'],
        [xpm('1 1 1 99999999999', 'a c red', 'a'), 'a number beyond an int'],
        [xpm('1 1 1 3', 'ab', 'abc'), 'a colour line shorter than the key'],
        [qq|/* XPM */ { "1 1 1 1", "a c red", "a|, 'a string cut off'],
        [qq|/* XPM */ { "1 1 1 1", "a c red", "a" /* cut|, 'a comment cut off'],
        [qq|/* XPM */ { "1 1 1 1", x "a c red", "a" }|, 'a word between strings'],
        [qq|/* XPM */ { }|, 'no lines'],
    );
    for my $case (@cases) {
        my ($text, $what) = @$case;
        is(message(sub { $mw->Pixmap(-data => $text) }), 'File format error', $what);
    }
    my $p = $mw->Pixmap('cut', -data => xpm('2 2 2 2', 'ab c red', '.. s None c None', 'ab..', 'aba'));
    is_deeply(drawn('cut', 20, 20), ['R.', 'R.'],
              'two characters per pixel with a row of odd length: the cut key sets nothing');
    $p->configure(-data => qq|/* XPM */ { /* the header: */ "1 1 1 1", /* a colour */ "a c red", "a" }|);
    is_deeply(drawn('cut', 20, 20), ['R'], 'comments anywhere between the strings');
    $p->image('delete');
};

subtest 'the colour of a line' => sub {
    my $p = $mw->Pixmap('colours', -data => xpm('8 1 8 1',
        'a s red c green', 'b m red', 'c c nosuch', 'd s None c NoNe', 'e c light blue m red',
        'f g4 red', 'g c #0000ff', 'h', 'abcdefgh'));
    my @row = split //, drawn('colours', 2, 30)->[0];
    is($row[0], 'G', 'with "s" and "c" the colour device uses "c"');
    is($row[1], 'R', 'with only "m", that is the fallback');
    is($row[2], 'K', 'a colour that cannot be had is black');
    is($row[3], '.', '"None" in any letter case is transparent');
    is(sprintf('%06x', ZelTest::screen_rgb($fx + 6, $fy + 30)), 'add8e6', 'a name of two words');
    is($row[5], 'R', 'the first colour of another context');
    is($row[6], 'B', 'an RGB value');
    is($row[7], 'K', 'a line without a colour is black');
    $p->image('delete');
};

subtest 'refcount and the command' => sub {
    my $p = $mw->Pixmap('counted', -id => 'minus');
    is($p->refcount, 0, 'unused');
    my @uses = map { ZelTest::image_get($_, 'counted', 'use') } @frames;
    is($p->refcount, 2, 'shown in two windows');
    ZelTest::image_free(pop @uses);
    push @uses, ZelTest::image_get($frames[0], 'counted', 'again');
    is($p->refcount, 2, 'shown twice in one window');
    is(ZelTest::object_command($p, 'r'), 2, '"r" is refcount');
    ZelTest::image_free($_) for @uses;
    is($p->refcount, 0, 'every use ended');
    my @cases = (
        [['x'], 'bad option "x": must be cget, configure or refcount'],
        [['c'], 'bad option "c": must be cget, configure or refcount'],
        [['cget'], 'wrong # args: should be "counted cget option"'],
        [[], 'wrong # args: should be "counted option ?arg arg ...?"'],
    );
    for my $case (@cases) {
        my ($words, $want) = @$case;
        is(message(sub { ZelTest::object_command($p, @$words) }), $want, "words (@$words)");
    }
    is(scalar(my @all = $p->configure), 3, 'configure lists the three options');
    $p->image('delete');
};

$mw->destroy;
done_testing();
