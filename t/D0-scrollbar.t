# The scrollbar from Perl: its size from its options and its window, the
# view in both forms of "set", which element lies where, the fractions
# of points and moves, the active element, and the messages of the
# widget command and of creation.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Scrollbar;
use ZelTest;

my $mw = Zel::MainWindow->new;
sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

# A scrollbar placed at 0, 0 in a window of this size.
sub placed {
    my ($width, $height, @options) = @_;
    my $bar = $mw->Scrollbar(@options);
    $bar->MoveResizeWindow(0, 0, $width, $height);
    $bar->MapWindow;
    drain();
    return $bar;
}

# The elements at these points along a vertical bar, at x 10.
sub along { my $bar = shift; [map { $bar->identify(10, $_) } @_] }

subtest 'size' => sub {
    my $bar = $mw->Scrollbar;
    is($bar->Class, 'Scrollbar', 'the class');
    is_deeply([map { $bar->cget($_) } qw(-width -borderwidth -highlightthickness)], [15, 2, 2],
              'width 15, border 2, highlight 2');
    is($bar->ReqWidth, 23, 'a vertical bar asks for 15 + 2 x inset 4');
    $bar->destroy;

    $bar = placed(23, 140);
    is($bar->ReqHeight, 44, 'in a 23 x 140 window: arrows of 16, so 2 x (16 + 2 + 4) high');
    $bar->configure(-width => 16);
    is($bar->cget('-width'), 17, 'a width is always odd');
    is($bar->ReqWidth, 25, 'and asked for');

    my $across = placed(140, 23, -orient => 'horizontal');
    is($across->ReqHeight, 23, 'a horizontal bar asks for its height');
    is($across->ReqWidth, 44, 'and its length');
};

subtest 'orientation' => sub {
    my $bar = placed(23, 140);
    for (['h', 0], ['', 1], ['vert', 1], ['horizontal', 0]) {
        my ($orient, $vertical) = @$_;
        $bar->configure(-orient => $orient);
        my $across = $vertical ? $bar->ReqWidth : $bar->ReqHeight;
        is($across, 23, "'$orient' is " . ($vertical ? 'vertical' : 'horizontal'));
    }
    $bar->configure(-orient => 'vertical');
    eval { $bar->configure(-orient => 'diagonal') };
    like($@, qr/^bad orientation "diagonal": must be vertical or horizontal at /,
         'another word is refused');
    is($bar->ReqWidth, 23, 'and the bar stays as it was');
    $bar->set(0, 1);
    is($bar->identify(10, 20), 'slider', 'still working');
};

subtest 'the view' => sub {
    my $bar = placed(23, 140);
    is_deeply([$bar->get], [0, 0, 0, 0], 'a new scrollbar answers four zeros');
    $bar->set(0.7, 0.2);
    is_deeply([$bar->get], [0.7, 0.7], 'a last fraction before the first becomes the first');
    $bar->set(-3, 7);
    is_deeply([$bar->get], [0, 1], 'fractions are held to 0 .. 1');
    $bar->set('nan', 0.5);
    is_deeply([$bar->get], [0, 0.5], 'NaN counts as 0');

    $bar->set(100, 10, 20, 29);
    is_deeply([$bar->get], [100, 10, 20, 29], 'the old form gives back its four integers');
    is_deeply(along($bar, 39, 40, 49, 50), [qw(trough1 slider slider trough2)],
              'and puts the slider at 0.2 to 0.3 of the 100-pixel field');
    $bar->set(0, 0, 0, 0);
    is_deeply([$bar->get], [0, 0, 0, 0], 'nothing at all');
    is_deeply(along($bar, 20, 119), [qw(slider slider)], 'is all in view');
    $bar->set(-5, -1, 7, 2);
    is_deeply([$bar->get], [0, 0, 0, 0], 'negative sizes count as 0');
    $bar->set(10, 3, 6, 2);
    is_deeply([$bar->get], [10, 3, 6, 6], 'a last unit before the first becomes the first');
};

subtest 'elements' => sub {
    my $bar = placed(23, 140);
    $bar->set(0, 1);
    is_deeply(along($bar, 19, 20, 119, 120), [qw(arrow1 slider slider arrow2)],
              'all of it in view: the slider covers the field');
    $bar->set(0.5, 0.5);
    is_deeply(along($bar, 19, 69, 70, 74, 75, 120),
              [qw(arrow1 trough1 slider slider trough2 arrow2)],
              'none of it: a 5-pixel slider from the middle');
    is_deeply([map { $bar->identify(@$_) } [0, 70], [1, 70], [3, 70], [19, 70], [10, 3],
                                           [10, 136], [4, 60], [18, 60]],
              ['', '', '', '', '', '', 'trough1', 'trough1'],
              'the highlight ring and border are no element');

    my $across = placed(140, 23, -orient => 'horizontal');
    $across->set(0.5, 0.5);
    is_deeply([map { $across->identify($_, 10) } 19, 69, 70, 74, 75, 120],
              [qw(arrow1 trough1 slider slider trough2 arrow2)], 'a horizontal bar runs along x');
};

subtest 'fractions of points and moves' => sub {
    my $bar = placed(23, 140);
    is($bar->fraction(10, 20), 0, 'the start of the field');
    is($bar->fraction(10, 119), 1, 'its end, 99 pixels on');
    is($bar->fraction(10, 70), 50 / 99, 'in between');
    is($bar->fraction(10, 5), 0, 'before the field');
    is($bar->fraction(10, 139), 1, 'after it');
    is($bar->delta(0, 33), 33 / 99, 'a move along the bar');
    is($bar->delta(50, 0), 0, 'a move across it');

    my $across = placed(140, 23, -orient => 'horizontal');
    is($across->delta(33, 5), 33 / 99, 'a horizontal bar moves along x');
    is($across->fraction(70, 0), 50 / 99, 'and measures along x');

    my $short = placed(23, 41);
    is($short->fraction(10, 30), 0, 'with nothing to divide by, 0');
    is($short->delta(0, 10), 0, 'for moves too');
};

subtest 'the active element' => sub {
    my $bar = placed(23, 140);
    is($bar->activate, '', 'none at first');
    my @cases = (['arrow1', 'arrow1'], ['arrow2', 'arrow2'], ['s', 'slider'], ['slider', 'slider'],
                 ['arrow', ''], ['arrow1x', ''], ['sliders', ''], ['', ''], ['trough1', '']);
    for (@cases) {
        my ($element, $active) = @$_;
        $bar->activate('arrow1');
        $bar->activate($element);
        is($bar->activate, $active, "'$element' makes " . ($active || 'nothing') . ' active');
    }
};

subtest 'messages' => sub {
    my $bar = placed(23, 140);
    my $path = $bar->PathName;
    ZelTest::enter_widget_methods('Scrollbar', 'c', 'co');
    ZelTest::enter_widget_methods('Scrollbar', 'cg', 'a');
    ZelTest::enter_widget_methods('Scrollbar', 'd', 'f');
    ZelTest::enter_widget_methods('Scrollbar', 'g', 'i');
    ZelTest::enter_widget_methods('Scrollbar', 's', 'bogus');
    eval { $bar->c };
    like($@, qr/^bad option "c": must be activate, cget, configure, delta, fraction, get, identify, or set at /,
         '"c" is a bad option');
    eval { $bar->bogus };
    like($@, qr/^bad option "bogus": must be activate, /, 'so is an unknown word');
    is($bar->co('-width'), $bar->configure('-width'), '"co" is configure');
    is($bar->cg('-width'), 15, '"cg" is cget');
    $bar->s(0, 1);
    is($bar->i(10, 20), 'slider', '"s" is set, "i" identify');
    is($bar->f(10, 20), 0, '"f" is fraction');
    is($bar->d(0, 99), 1, '"d" is delta');
    is_deeply([$bar->g], [0, 1], '"g" is get');
    is($bar->a, '', '"a" is activate');

    my @usage = ([[qw(activate a b)], 'activate element'], [['cget'], 'cget option'],
                 [[qw(delta 1)], 'delta xDelta yDelta'], [[qw(fraction 1 2 3)], 'fraction x y'],
                 [[qw(get 1)], 'get'], [[qw(identify 1)], 'identify x y']);
    for (@usage) {
        my ($words, $form) = @$_;
        my ($method, @args) = @$words;
        eval { $bar->$method(@args) };
        like($@, qr/^wrong # args: should be "\Q$path $form\E" at /, "the usage of $method");
    }
    eval { $bar->set(1, 2, 3) };
    like($@, qr/^wrong # args: should be "\Q$path\E set firstFraction lastFraction" or "\Q$path\E set totalUnits windowUnits firstUnit lastUnit" at /,
         'set names both its forms');
    eval { $bar->set(1, 2, 'x', 4) };
    like($@, qr/^'x' isn't numeric at /, 'units are integers');
    eval { $bar->identify(1, 'y') };
    like($@, qr/^'y' isn't numeric at /, 'so are points');
    is_deeply([$bar->g], [0, 1], 'a refused set changes nothing');
};

subtest 'creation' => sub {
    eval { Zel::scrollbar($mw) };
    like($@, qr/^wrong # args: should be "scrollbar pathName \?options\?" at /, 'the usage');
    my $path = $mw->_ChildPath('scrollbar');
    eval { $mw->Scrollbar(-width => 20, -bogus => 1) };
    like($@, qr/^unknown option "-bogus" at /, 'a bad option fails the creation');
    is($mw->Widget($path), undef, 'and leaves no window');
    my $next = $mw->Scrollbar;
    is($next->PathName, $path, 'the path is free for the next one');
    is(scalar(() = $next->configure), 20, 'every option is listed, a colour once');
};

done_testing;
