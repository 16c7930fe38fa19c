# The GIF format of photo images from Perl: which files it recognises, its
# messages with the names of the files, the transparent index and
# $Zel::TRANSPARENT_GIF_COLOR, and a read of an area.  The files are those
# of the fuzz corpus (tests/photo_formats/corpus/gif.txt says what each
# holds).
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Photo;

my $mw = Zel::MainWindow->new;
my $corpus = "$FindBin::Bin/../tests/photo_formats/corpus/gif";
sub message { my ($code) = @_; eval { $code->() }; return $@ =~ s/ at \S+ line \d+\.?\n\z//r }
sub size { my ($p) = @_; return [$p->image('width'), $p->image('height')] }

subtest 'signatures' => sub {
    for my $file (qw(pamtogif-plain.gif gifbuild-two-images.gif)) {
        open my $fh, '<:raw', "$corpus/$file" or die "$file: $!";
        read $fh, my $signature, 6;
        close $fh;
        my $p = $mw->Photo(-file => "$corpus/$file");
        ok($p->image('width') > 1, "$signature is read ($file)");
        $p->image('delete');
    }
    is(message(sub { $mw->Photo(-file => "$corpus/sig-gif88a.gif") }),
       qq{couldn't recognize data in image file "$corpus/sig-gif88a.gif"}, 'GIF88a is not');
};

subtest 'messages' => sub {
    my $p = $mw->Photo('messages');
    my @cases = (
        ['zero-width.gif', qq{GIF image file "$corpus/zero-width.gif" has dimension(s) <= 0}],
        ['cut-in-extension-label.gif', 'error reading extension function code in GIF image'],
        ['cut-in-extension.gif', 'error reading extension in GIF image'],
        ['cut-in-descriptor.gif', "couldn't read left/top/width/height in GIF image"],
        ['short-global-palette.gif', 'error reading color map'],
        ['short-local-palette.gif', 'error reading color map'],
        ['cut-before-code-size.gif', 'error reading GIF image: not enough data'],
        ['code-size-9.gif', 'format error in GIF image'],
    );
    for my $case (@cases) {
        my ($file, $expected) = @$case;
        is(message(sub { $p->read("$corpus/$file") }), $expected, $file);
    }
    is(message(sub { $p->read("$corpus/screen-65535.gif", -from => 0, 0, 2, 2) }),
       'image size 65535x65535 is too large', 'a screen beyond the pixel limit, even for a small area');
    $p->image('delete');
};

subtest 'a file that ends inside the image data' => sub {
    my $p = $mw->Photo(-file => "$corpus/data-without-terminator.gif");
    is_deeply(size($p), [4, 2], 'succeeds with the screen\'s size');
    is_deeply([map { $p->get($_, 0) } 0, 3], ['0 255 0', '120 135 21'], 'with the pixels decoded');
    is($p->get(0, 1), '0 0 0', 'and the rest of the screen zero');
    $p->image('delete');
};

subtest 'the transparent colour' => sub {
    my $file = "$corpus/transparent-no-colour.gif";
    my $p = $mw->Photo('transparent');
    local $Zel::TRANSPARENT_GIF_COLOR;
    is_deeply([$p->read($file)], [], 'unset: the read succeeds');
    is($p->get(0, 1), '80 175 14', 'and index 2 keeps its colour');
    $Zel::TRANSPARENT_GIF_COLOR = 'blue';
    $p->read($file);
    is($p->get(0, 1), '0 0 255', 'set to blue');
    is($p->get(1, 1), '120 135 21', 'other indices keep theirs');
    $Zel::TRANSPARENT_GIF_COLOR = 'no such colour';
    is_deeply([$p->read($file)], [], 'a name of no colour: the read succeeds with an empty result');
    is($p->get(0, 1), '80 175 14', 'and the table\'s colour');
    $p->image('delete');
};

subtest 'an area of the picture' => sub {
    my $whole = $mw->Photo(-file => "$corpus/pamtogif-plain.gif");
    my $part = $mw->Photo;
    $part->read("$corpus/pamtogif-plain.gif", -from => 10, 10, 15, 15, -to => 1, 2);
    is_deeply(size($part), [6, 7], 'the image grows to hold the area at -to');
    is_deeply([map { $part->get(1 + $_, 2 + $_) } 0 .. 4], [map { $whole->get(10 + $_, 10 + $_) } 0 .. 4],
              'pixels 10 to 14 of both axes');
    $_->image('delete') for $whole, $part;
};

$mw->destroy;
done_testing();
