# The widget's side of images: instances got by name, sized, drawn with
# their region clipped to the image, told of changes, and freed; deleted
# images that are still shown, their revival, and the end of an
# application.  "Widgets" here are the test module's entries, each use
# logging the changes it is told of.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;

no warnings 'once';
*ZelTest::Widget::image = \&Zel::image;
*ProbeImage::image = \&Zel::image;
our @log;
*log = \@ZelTest::log;

ZelTest::image_type_register('probe');
my $main = ZelTest::widget_object(ZelTest::new_app('instances'));

sub create { bless $main->image('create', @_), 'ProbeImage' }
sub names { [sort map { ZelTest::image_object_name($_) } $main->image('names')] }

# A new use of the image with its instance's number in the probe's log.
sub use_image {
    my ($name, $tag, $app) = @_;
    @log = ();
    my $use = ZelTest::image_get($app // $main, $name, $tag);
    my ($number) = ($log[-1] // '') =~ /^get \Q$name\E (\d+)$/ or die "no get in @log";
    @log = ();
    return ($use, $number);
}

subtest 'only existing images can be used' => sub {
    eval { ZelTest::image_get($main, 'nosuch', 'w') };
    like($@, qr/^image "nosuch" doesn't exist/, 'no such image');
};

subtest 'instances are sized, told of changes newest first, and freed' => sub {
    my $pic = create('probe', 'pic');
    my ($one, $n1) = use_image('pic', 'one');
    my ($two, $n2) = use_image('pic', 'two');
    is_deeply([ZelTest::image_size($one)], [10, 10], 'the size the type told');
    Zel::configure($pic, -width => 20);
    is_deeply(\@log, ['changed two 0 0 20 10 20 10', 'changed one 0 0 20 10 20 10'],
              'every user hears of a change, newest first');
    is_deeply([ZelTest::image_size($one)], [20, 10], 'the new size');
    @log = ();
    ZelTest::image_free($two);
    is_deeply(\@log, ["free $n2"], "the type's data of that use is released");
    Zel::configure($pic, -height => 4);
    is_deeply(\@log, ["free $n2", 'changed one 0 0 20 4 20 4'], 'a freed use is told nothing');
    ZelTest::image_free($one);
    $pic->image('delete');
};

subtest 'a redrawn region is clipped to the image' => sub {
    my $pic = create('probe', 'clip');
    my ($use, $n) = use_image('clip', 'w');
    my @cases = (
        # region x y w h, drawable x y => what the type is asked to draw
        [[-3, 0, 20, 5, 100, 50], '0 0 10 5 at 103 50', 'the example: left edge and width'],
        [[2, 3, 4, 4, 0, 0], '2 3 4 4 at 0 0', 'inside: unchanged'],
        [[0, -4, 10, 10, 5, 5], '0 0 10 6 at 5 9', 'above the top'],
        [[8, 8, 5, 5, 0, 0], '8 8 2 2 at 0 0', 'past the right and bottom'],
        [[12, 0, 5, 5, 0, 0], '12 0 -2 5 at 0 0', 'wholly outside: nothing left to draw'],
    );
    for my $case (@cases) {
        my ($region, $drawn, $what) = @$case;
        @log = ();
        ZelTest::image_redraw($use, @$region);
        is_deeply(\@log, ["display $n $drawn"], $what);
    }
    ZelTest::image_free($use);
    $pic->image('delete');
};

subtest 'a deleted image that is still shown' => sub {
    my $shown = create('probe', 'shown', -width => 14, -height => 9);
    my ($button, $n) = use_image('shown', 'button');
    $shown->image('delete');
    is_deeply(\@log, ["free $n", 'changed button 0 0 14 9 14 9', 'delete shown'],
              "the use loses its data and hears that all of the image changed");
    is_deeply(names(), ['shown'], 'still listed');
    is_deeply([$shown->image('type')], [], 'with an empty type');
    is($shown->image('width'), 14, 'and its last width');
    is_deeply([ZelTest::image_size($button)], [14, 9], 'the user keeps its space');
    eval { ZelTest::image_get($main, 'shown', 'other') };
    like($@, qr/^image "shown" doesn't exist/, 'no new uses');
    @log = ();
    ZelTest::image_redraw($button, 0, 0, 14, 9, 0, 0);
    is_deeply(\@log, [], 'nothing drawn');

    my $revived = create('probe', 'shown', -width => 8);
    my ($get) = grep { /^get shown/ } @log;
    is_deeply(\@log, ['create probe shown -width 8', 'changed button 0 0 8 10 8 10', $get],
              'creating it again gives the waiting use new data');
    my ($m) = $get =~ /(\d+)$/;
    @log = ();
    ZelTest::image_redraw($button, 0, 0, 8, 10, 1, 2);
    is_deeply(\@log, ["display $m 0 0 8 10 at 1 2"], 'which draws again');
    is($revived->image('type'), 'probe', 'the image has its type back');
    ZelTest::image_free($button);
    $revived->image('delete');
};

subtest 'the last use of a deleted image takes it along' => sub {
    my $last = create('probe', 'last');
    my ($use) = use_image('last', 'w');
    $last->image('delete');
    @log = ();
    ZelTest::image_free($use);
    is_deeply(\@log, [], 'no type left to release anything');
    is_deeply(names(), [], 'the name is free again');
};

subtest 'making a shown image again tells every user before its new data exists' => sub {
    my $live = create('probe', 'live');
    my ($one, $n1) = use_image('live', 'one');
    my ($two, $n2) = use_image('live', 'two');
    my $again = create('probe', 'live', -width => 3);
    my @gets = grep { /^get live/ } @log;
    is_deeply(\@log, ["free $n2", 'changed two 0 0 10 10 10 10',
                      "free $n1", 'changed one 0 0 10 10 10 10',
                      'delete live', 'create probe live -width 3',
                      'changed two 0 0 3 10 3 10', 'changed one 0 0 3 10 3 10', @gets],
              'the old size first, then the new');
    is(scalar @gets, 2, 'each use gets new data');
    ZelTest::image_free($_) for $one, $two;
    $again->image('delete');
};

subtest 'deleting by name from a module' => sub {
    create('probe', 'byname');
    @log = ();
    ZelTest::image_delete($main, 'byname');
    is_deeply(\@log, ['delete byname'], "the type's data is released");
    is_deeply(names(), [], 'the image is gone');
    ZelTest::image_delete($main, 'nosuch');
    is_deeply(\@log, ['delete byname'], 'a missing name does nothing');
};

subtest 'the end of an application' => sub {
    my $win = ZelTest::new_app('ending');
    my $app = ZelTest::widget_object($win);
    $app->image('create', 'probe', 'unused');
    $app->image('create', 'probe', 'used');
    my ($use, $n) = use_image('used', 'w', $app);
    ZelTest::op('destroy', $win);
    is_deeply([sort @log], [sort 'delete unused', "free $n", 'changed w 0 0 10 10 10 10', 'delete used'],
              'destroying its main window deletes every image');
    is_deeply([ZelTest::image_size($use)], [10, 10], 'an image still used outlives the table');
    @log = ();
    ZelTest::image_free($use);
    is_deeply(\@log, [], 'and goes with its last use');
};

done_testing();
