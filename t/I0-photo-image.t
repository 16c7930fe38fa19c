# Photo images from Perl: the module's boot, the objects and their class,
# the size that follows the data or a fixed -width, the options that read
# back changed, a failing -file or -data, and an image that is gone.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp ();
use Zel;
use Zel::Photo;
use ZelTest;

my $mw = Zel::MainWindow->new;
sub message { my ($code) = @_; eval { $code->() }; return $@ =~ s/ at \S+ line \d+\.?\n\z//r }
sub size { my ($p) = @_; return [$p->image('width'), $p->image('height')] }
sub names { [sort map { ZelTest::image_object_name($_) } $mw->image('names')] }

subtest 'the boot' => sub {
    ok($Zel::ZelimgphotoVtab, '$Zel::ZelimgphotoVtab is set');
    is_deeply([ZelTest::photo_builtin_formats()], ['GIF', 'PPM'], 'slots 0 and 1 hold the two formats');
    is_deeply([grep { $_ eq 'photo' } $mw->image('types')], ['photo'], 'the type is registered');
};

subtest 'objects and their class' => sub {
    my $p = $mw->Photo('p');
    isa_ok($p, 'Zel::Photo');
    isa_ok($p, 'Zel');
    is(ZelTest::image_object_name($p), 'p', 'named as asked');
    is(ZelTest::image_object_name($mw->image('names')), 'p', 'the object the image manager lists');
    my $q = $mw->image('create', 'photo');
    isa_ok($q, 'Zel::Photo', 'an image made by "image create photo"');
    like(ZelTest::image_object_name($q), qr/^image\d+$/, 'with a generated name');
    my $r = $mw->Photo(-width => 3);
    like(ZelTest::image_object_name($r), qr/^image\d+$/, 'the constructor without a name');
    is_deeply(size($r), [3, 0], 'takes the options');
    $_->image('delete') for $p, $q, $r;
};

subtest 'the size follows the data' => sub {
    my $p = $mw->Photo('sized');
    is_deeply(size($p), [0, 0], 'a photo without options is 0 x 0');
    $p->put([['#102030']], -to => 0, 0, 100, 80);
    is_deeply(size($p), [100, 80], 'a store makes it grow');
    $p->configure(-width => 50);
    is_deeply(size($p), [50, 80], '-width 50 cuts it');
    is($p->get(49, 79), '16 32 48', 'the kept pixels stay');
    $p->configure(-width => 0);
    is_deeply(size($p), [50, 80], 'back at 0 the width follows the data again');
    $p->put([['white']], -to => 99, 0);
    is_deeply(size($p), [100, 80], 'a store at column 99 regrows it');
    is_deeply([map { $p->get($_, 0) } 49, 50, 98, 99], ['16 32 48', '0 0 0', '0 0 0', '255 255 255'],
              'the cut columns 50 to 98 are gone');
    $p->configure(-height => 10);
    $p->put([['white']], -to => 0, 20);
    is_deeply(size($p), [100, 10], 'a store below a fixed height is cut off');
    $p->image('delete');
};

subtest 'options read back' => sub {
    my $p = $mw->Photo('opts', -gamma => 0);
    is($p->cget('-gamma'), 1, '-gamma 0 reads back as 1');
    $p->configure(-gamma => -2);
    is($p->cget('-gamma'), 1, 'and so does a negative one');
    $p->configure(-gamma => 2.5, -palette => '5/5/4');
    is($p->cget('-gamma'), 2.5, 'a gamma above 0 stays');
    is($p->cget('-palette'), '5/5/4', 'the palette as given');
    my @info = $p->configure('-width');
    is_deeply([@info[0, 3, 4]], ['-width', 0, 0], 'configure of one option describes it');
    is(scalar(() = $p->configure), 7, 'configure alone describes the seven options');
    like(message(sub { $p->configure(-bogus => 1) }), qr/^unknown option "-bogus"/, 'an unknown option');
    $p->image('delete');
};

subtest 'a -file that cannot be read leaves no image' => sub {
    my $dir = File::Temp->newdir;
    my $missing = "$dir/missing.gif";
    is(message(sub { $mw->Photo('broken', -file => $missing) }),
       qq{couldn't read image file "$missing": No such file or directory}, 'the message');
    is_deeply([grep { $_ eq 'broken' } @{names()}], [], 'no image of that name');
    open my $fh, '>', "$dir/junk" or die;
    print $fh "no picture here";
    close $fh;
    is(message(sub { $mw->Photo('junk', -file => "$dir/junk") }),
       qq{couldn't recognize data in image file "$dir/junk"}, 'a file no format reads');
    is(message(sub { $mw->Photo('junk', -file => "$dir/junk", -format => 'gif89') }),
       qq{couldn't recognize data in image file "$dir/junk"}, 'a named format that does not recognise it');
};

subtest '-data' => sub {
    is(message(sub { $mw->Photo('d', -data => 'abc') }), "couldn't recognize image data",
       'without -format');
    is(message(sub { $mw->Photo('d', -data => 'abc', -format => 'gif') }),
       "-data option isn't supported for gif images", 'with -format gif');
    is(message(sub { $mw->Photo('d', -data => 'abc', -format => 'bmp') }),
       'image format "bmp" is not supported', 'with -format bmp');
    my $p = $mw->Photo('d', -data => '');
    is_deeply(size($p), [0, 0], 'an empty -data reads nothing');
    $p->image('delete');
};

subtest 'an image that is gone' => sub {
    my $p = $mw->Photo('gone');
    my $q = $mw->Photo('other');
    $p->image('delete');
    is(message(sub { $q->copy('gone') }), 'image "gone" doesn\'t exist or is not a photo image',
       'copying from its name after a delete');
    is(message(sub { $q->copy('nosuch') }), 'image "nosuch" doesn\'t exist or is not a photo image',
       'a name that never was');
    my $replaced = $mw->Photo('again');
    $replaced->put([['red']]);
    my $new = $mw->Photo('again');
    is_deeply(size($new), [0, 0], 'a photo made again under a name starts empty');
    $q->copy('again');
    is_deeply(size($q), [0, 0], 'and copies as the new image');
    $_->image('delete') for $q, $new;
};

$mw->destroy;
done_testing();
