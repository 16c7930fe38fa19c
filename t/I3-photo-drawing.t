# Photo images on the screen of the platform stand-in (24 bits): a frame
# uses the image as a widget would, draws it into its window, and the
# pixels are read back from the screen.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Photo;
use ZelTest;

sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }
sub screen_row {
    my ($x, $y, $count) = @_;
    return [map { sprintf '%06x', ZelTest::screen_rgb($x + $_, $y) } 0 .. $count - 1];
}

my $mw = Zel::MainWindow->new;
my $frame = $mw->Frame(-width => 100, -height => 60, -bg => '#336699');
drain();
$frame->MoveResizeWindow(10, 10, 100, 60);
$frame->MapWindow;
drain();
my ($fx, $fy) = $frame->GetRootCoords;

subtest 'colours are drawn as they are' => sub {
    my $p = $mw->Photo('colours');
    $p->put([['red', 'green', 'blue', 'white', '#123456']]);
    my $use = ZelTest::image_get($frame, 'colours', 'frame');
    ZelTest::image_redraw($use, 0, 0, 5, 1, 0, 0);
    is_deeply(screen_row($fx, $fy, 5), [qw(ff0000 00ff00 0000ff ffffff 123456)],
              'the default palette 256/256/256 is not dithered');
    ZelTest::image_redraw($use, 1, 0, 2, 1, 20, 3);
    is_deeply(screen_row($fx + 19, $fy + 3, 4), [qw(336699 00ff00 0000ff 336699)],
              'a part of the image lands where it is asked to');
    $p->put([['#fedcba']], -to => 4, 0);
    ZelTest::image_redraw($use, 0, 0, 5, 1, 0, 0);
    is_deeply(screen_row($fx + 3, $fy, 2), [qw(ffffff fedcba)], 'a store is dithered into the instance');
    ZelTest::image_free($use);
    $p->image('delete');
};

subtest 'a two-level palette' => sub {
    my $p = $mw->Photo('bw', -palette => 2);
    $p->put([[('white') x 8, ('black') x 32]]);
    my $use = ZelTest::image_get($frame, 'bw', 'frame');
    ZelTest::image_redraw($use, 0, 0, 40, 1, 0, 10);
    is(join('', map { $_ eq 'ffffff' ? 'W' : $_ eq '000000' ? 'B' : '?' } @{screen_row($fx, $fy + 10, 40)}),
       'W' x 8 . 'B' x 32, 'white exactly in the first 8 columns, black in the others');
    $p->configure(-palette => '');
    ZelTest::image_redraw($use, 0, 0, 40, 1, 0, 10);
    is_deeply(screen_row($fx + 7, $fy + 10, 2), [qw(ffffff 000000)], 'back to full colour');
    ZelTest::image_free($use);
    $p->image('delete');
};

subtest 'blank' => sub {
    my $p = $mw->Photo('blanked');
    $p->put([['red', 'green'], ['blue', 'white']]);
    my $use = ZelTest::image_get($frame, 'blanked', 'frame');
    ZelTest::image_redraw($use, 0, 0, 2, 2, 50, 20);
    is_deeply(screen_row($fx + 50, $fy + 21, 2), [qw(0000ff ffffff)], 'drawn before');
    $p->blank;
    ZelTest::image_redraw($use, 0, 0, 2, 2, 50, 20);
    is_deeply([screen_row($fx + 50, $fy + 20, 2), screen_row($fx + 50, $fy + 21, 2)],
              [[qw(000000 000000)], [qw(000000 000000)]], 'after blank none of the old pixels');
    is_deeply([$p->image('width'), $p->image('height')], [2, 2], 'the size stays');
    ZelTest::image_free($use);
    $p->image('delete');
};

$mw->destroy;
done_testing();
