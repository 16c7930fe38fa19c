# Display items from a module's side, held by the test module's small
# widget on real frames: the four types of the registry, their options
# over the widget's table and the item's, their sizes, window items
# taken, shown and given up to the packer, and a text item's pixels.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use ZelTest;

no warnings 'once';

my $mw = Zel::MainWindow->new;
my $t = $mw->Frame(-width => 200, -height => 100);
my $holder = ZelTest::ditem_holder(ZelTest::window_of($t));

sub item {
    my ($type, @words) = @_;
    my ($item, $message) = ZelTest::ditem_create($holder, $type);
    die "no $type item: $message" unless defined $item;
    my ($status, $result) = ZelTest::ditem_configure($holder, $item, 0, @words);
    die "configure: $result" if $status;
    return $item;
}
sub configure { ZelTest::ditem_configure($holder, shift, 1, @_) }    # the given words only
sub size { [ZelTest::ditem_size($_[0])] }
sub cget { (ZelTest::ditem_cget($holder, @_))[1] }

subtest 'the registry' => sub {
    is_deeply([ZelTest::ditem_type_chain(undef, 'window')], [qw(window imagetext image text)],
              'four types, newest first');
    my $interp = ZelTest::interp_new();
    is_deeply([ZelTest::ditem_type_chain($interp, 'texts')], [], 'whole names only');
    is(ZelTest::get_result($interp), 'unknown display type "texts"', 'with the message');
    my ($item, $message) = ZelTest::ditem_create($holder, 'nosuch');
    ok(!defined $item, 'an unknown type makes no item');
    is($message, 'unknown display type "nosuch"', 'and says why');
};

subtest 'options over the widget and the item' => sub {
    my $text = item('text');
    is_deeply([configure($text, -itemtype => '')], [1, 'unknown display type ""'],
              '-itemtype set to an empty string');
    is(cget($text, '-itemtype'), 'text', 'the type stays');
    is_deeply([configure($text, -itemtype => 'image')],
              [1, q{can't change the display type of an item from "text" to "image"}],
              'an item keeps its own type');

    my ($status, $changed, $message) =
        ZelTest::ditem_widget_configure($holder, $text, 0, -state => 'disabled');
    is_deeply([$status, $changed], [0, -1], 'widget words alone leave the size flag alone');
    is(ZelTest::ditem_holder_state($holder), 'disabled', 'and reach the widget');
    ($status, $changed) = ZelTest::ditem_widget_configure($holder, $text, 0,
                                                          -text => 'wider', -state => 'normal');
    is_deeply([$status, $changed], [0, 1], 'a new text changes the size');
    is(cget($text, '-text'), 'wider', 'the item took its words');
    ($status, $changed) = ZelTest::ditem_widget_configure($holder, $text, 1);
    is_deeply([$status, $changed], [0, 0], 'forced, without words: the same size');
    is_deeply([(ZelTest::ditem_widget_configure($holder, $text, 0, -nosuch => 1))[0, 2]],
              [1, 'unknown option "-nosuch"'], 'an option neither table has');
    is_deeply([(ZelTest::ditem_widget_configure($holder, $text, 0, '-text'))[0, 2]],
              [1, 'value for "-text" missing'], 'a word without its value');
    is(cget($text, '-state'), 'normal', 'cget reads the widget\'s table first');
    is(cget($text, '-u'), -1, 'then the item\'s');
    my (undef, $info) = ZelTest::ditem_info($holder, $text);
    is_deeply([map { $_->[0] } @$info], [qw(-state -itemtype -style -text -underline)],
              'configure info lists both tables');
};

subtest 'sizes' => sub {
    is_deeply(size(item('text')), [4, 4], 'a text item without text is its pads');
    my $text = item('text', -text => 'abc');
    my $both = item('imagetext', -text => 'abc');
    is_deeply(size($both), size($text), 'an imagetext item with only a text reserves no image');
    ZelTest::ditem_template($holder, padx => 5, pady => 1);
    is_deeply(size(item('text')), [10, 2], 'the widget\'s template sets the pads');
    is_deeply(size($text), [size($both)->[0], size($both)->[1]], 'of every default style');
    ZelTest::ditem_template($holder, padx => 2, pady => 2);
};

subtest 'window items' => sub {
    my $f = $t->Frame(-width => 30, -height => 20);
    my $g = $f->Frame;
    my $top = $t->Toplevel;
    my $win = item('window');
    is_deeply([configure($win, -window => $g->PathName)],
              [1, "can't use .frame.frame.frame in a window item of the master widget: "
                  . 'must be a child of .frame'], 'a grandchild is refused');
    is_deeply([configure($win, -window => $top->PathName)],
              [1, "can't manage toplevel window.frame.toplevel as a window item of .frame"],
              'a top-level child too');
    is_deeply([configure($win, -window => $f->PathName)], [0, ''], 'a child is taken');
    is_deeply(size($win), [34, 24], 'the size it asks for, and the template\'s pads');

    ZelTest::ditem_display($holder, $win, 10, 10, 50, 40, 0);
    ok($f->IsMapped, 'displaying maps it');
    is_deeply([$f->X, $f->Y, $f->Width, $f->Height], [12, 20, 46, 36],
              'into the box less the pads, anchored at w');
    ZelTest::ditem_show($holder, $win, 1);
    ZelTest::ditem_unmap_invisible($holder, 2);
    ok(!$f->IsMapped, 'a redraw that does not show it unmaps it');
    is_deeply([ZelTest::ditem_shown($holder)], [], 'and drops it from the list');

    @ZelTest::log = ();
    $f->pack;
    $mw->update;
    is_deeply(size($win), [4, 4], 'the packer takes it: twice the pads');
    is_deeply(\@ZelTest::log, ["size $win"], 'and the widget is told');
    is_deeply([configure($win, -window => $f->PathName)], [0, ''], 'taken again');
    $f->destroy;
    is_deeply(size($win), [4, 4], 'a destroyed window leaves the item');
};

subtest 'pixels' => sub {
    $t->configure(-width => 200, -height => 100);
    $t->pack;
    $mw->update;
    is_deeply([$t->Width, $t->Height], [200, 100], 'the widget is on the screen');
    my $text = item('text', -text => 'x');
    my (undef, $style) = ZelTest::ditem_cget($holder, $text, '-style');
    $style->configure(-background => '#00ff00', -selectbackground => '#0000ff');
    my $w = ZelTest::window_of($t);
    ZelTest::ditem_display($holder, $text, 0, 0, 40, 30, 0x11);
    is(sprintf('%06x', ZelTest::window_rgb($w, 39, 29)), '00ff00', 'the normal background');
    ZelTest::ditem_display($holder, $text, 0, 0, 40, 30, 0x44);
    is(sprintf('%06x', ZelTest::window_rgb($w, 39, 29)), '0000ff', 'the selected one');
    my $paper = ZelTest::window_rgb($w, 150, 90);
    isnt(sprintf('%06x', $paper), '0000ff', 'the frame\'s own background');
    is(ZelTest::window_rgb($w, 40, 29), $paper, 'nothing right of the box');
    is(ZelTest::window_rgb($w, 39, 30), $paper, 'nor below it');
};

done_testing;
