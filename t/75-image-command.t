# The image command reached from Perl: images are created by their type
# under a given or generated name, and the type's objects are blessed by
# the Perl side; their methods reach the command with the object standing
# for its name.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use Scalar::Util qw(refaddr);

no warnings 'once';

# The methods of widgets and images that these tests call.
*ZelTest::Widget::image = \&Zel::image;
*ProbeImage::image = \&Zel::image;

our @log;
*log = \@ZelTest::log;

ZelTest::image_type_register('probe');
my $main = ZelTest::widget_object(ZelTest::new_app('images'));

sub create {
    my $image = $main->image('create', @_);
    return bless $image, 'ProbeImage';
}
sub name_of { ZelTest::image_object_name($_[0]) }
sub names { [sort map { name_of($_) } $main->image('names')] }
sub listed { my ($name) = @_; (grep { name_of($_) eq $name } $main->image('names'))[0] }

subtest 'generated names count from image1' => sub {
    my $first = create('probe');
    my $second = create('probe');
    is(name_of($first), 'image1', 'first nameless image');
    is(name_of($second), 'image2', 'second nameless image');
    is(Zel::cget($second, '-name'), 'image2', 'the type was given the same name');
    is_deeply(names(), ['image1', 'image2'], 'both listed');
    $_->image('delete') for $first, $second;
    is_deeply(names(), [], 'and gone when deleted');
};

subtest 'a nameless create leaves a user image named like a generated one alone' => sub {
    my $users = create('probe', 'image3', -width => 33);
    @log = ();
    my $next = create('probe');
    is(name_of($next), 'image4', 'the taken name is skipped');
    is_deeply(\@log, ['create probe image4'], 'nothing but the new image is made');
    is($users->image('width'), 33, 'the user image keeps its size');
    is(refaddr(listed('image3')), refaddr($users), 'and its object');
    my $with_options = create('probe', -height => 5);
    is(name_of($with_options), 'image5', 'options first also mean no name');
    is($with_options->image('height'), 5, 'and are the options');
    $_->image('delete') for $users, $next, $with_options;
};

subtest 'image objects are blessed and their methods reach the command' => sub {
    my $pic = create('probe', 'pic', -width => 12, -height => 7);
    isa_ok($pic, 'ProbeImage');
    is($pic->image('width'), 12, 'width');
    is($pic->image('height'), 7, 'height');
    is($pic->image('type'), 'probe', 'type');
    Zel::configure($pic, -width => 30);
    is($pic->image('width'), 30, "the object's own command changes the size the manager keeps");
    is(refaddr(listed('pic')), refaddr($pic), 'names gives the objects themselves');
    eval { $pic->image('width', 'extra') };
    is($@ =~ s/ at .*//sr, 'wrong # args: should be "image width name"', 'the object fills the name place');
    $pic->image('delete');
    eval { $pic->image('width') };
    like($@, qr/^image "pic" doesn't exist/, 'deleted');
};

subtest 'creating a taken name makes the image again with a new object' => sub {
    my $old = create('probe', 'again', -width => 4);
    @log = ();
    my $new = create('probe', 'again', -width => 6);
    is_deeply(\@log, ['delete again', 'create probe again -width 6'],
              "the old type's data goes before the new is made");
    isnt(refaddr($new), refaddr($old), 'a new object');
    is($new->image('width'), 6, 'with the new size');
    is_deeply(names(), ['again'], 'one image of the name');
    $new->image('delete');
};

subtest 'types, newest first, each copied at registration' => sub {
    ZelTest::image_type_register('other');
    is_deeply([$main->image('types')], ['other', 'probe'], 'newest first');
    my $o = create('other', 'o');
    is($o->image('type'), 'other', "an image of the new type, made through its copied procedures");
    $o->image('delete');
};

subtest 'delete stops at the first missing name' => sub {
    my ($a, $b) = (create('probe', 'a'), create('probe', 'b'));
    eval { Zel::image($a, 'delete', 'nosuch', 'b') };
    like($@, qr/^image "nosuch" doesn't exist/, 'the missing name fails');
    is_deeply(names(), ['b'], 'the image before it is deleted, the one after it is not');
    $b->image('delete');
};

subtest 'a failed create' => sub {
    eval { create('probe', 'bad', -fail => 'no good') };
    like($@, qr/^no good/, "the type's message");
    is_deeply(names(), [], 'a new name leaves no entry');

    my $kept = create('probe', 'kept');
    @log = ();
    eval { create('probe', 'kept', -fail => 'not again') };
    like($@, qr/^not again/, "the type's message");
    is_deeply(\@log, ['delete kept', 'create probe kept -fail not again'],
              'the existing image is emptied first');
    is_deeply(names(), [], 'and gone with nothing using it');
};

subtest 'the command needs an application' => sub {
    my $win = ZelTest::new_app('short-lived');
    my $app = ZelTest::widget_object($win);
    my $interp = ZelTest::interp_ref($app);    # a program's hold on the interpreter
    my $orphan = bless $app->image('create', 'probe', 'orphan'), 'ProbeImage';
    ZelTest::op('destroy', $win);
    eval { $orphan->image('width') };
    like($@, qr/^application has been destroyed/, 'an image object outliving its main window');
};

subtest 'an image object outliving its interpreter' => sub {
    my $win = ZelTest::new_app('gone');
    my $orphan = bless ZelTest::widget_object($win)->image('create', 'probe', 'lost'), 'ProbeImage';
    ZelTest::op('destroy', $win);
    eval { $orphan->image('width') };
    like($@, qr/^Usage \$widget->image\(\.\.\.\)/,
         'its methods fail cleanly once nothing holds the interpreter');
    my $other = bless $main->image('create', 'probe', 'lost'), 'ProbeImage';
    is(name_of($other), 'lost', 'another application may reuse the name');
};

done_testing();
