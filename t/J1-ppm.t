# The PPM format of photo images from Perl: the reader's messages with the
# names of the files, and the writer: the format chosen without -format,
# packed and unpacked blocks, and the messages of formats that cannot
# write, of a path that cannot be opened and of a full device.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp ();
use Zel;
use Zel::Photo;
use ZelTestSupport qw(slurp);

my $mw = Zel::MainWindow->new;
my $dir = File::Temp->newdir;
sub message { my ($code) = @_; eval { $code->() }; return $@ =~ s/ at \S+ line \d+\.?\n\z//r }
sub file {
    my ($name, $bytes) = @_;
    open my $fh, '>:raw', "$dir/$name" or die "$name: $!";
    print $fh $bytes;
    close $fh;
    return "$dir/$name";
}

subtest 'the reader\'s messages' => sub {
    my $p = $mw->Photo('messages');
    my @cases = (
        ['plain', "P3\n1 1\n255\n1 2 3\n", 'couldn\'t recognize data in image file "%s"'],
        ['max0', "P6 1 1 0\nabc", 'PPM image file "%s" has bad maximum intensity value 0'],
        ['max256', "P6 1 1 256\nabc", 'PPM image file "%s" has bad maximum intensity value 256'],
        ['zero', "P5 0 3 255\n", 'PPM image file "%s" has dimension(s) <= 0'],
        ['short', "P6 2 2 255\nabcdefghi", 'error reading PPM image file "%s": not enough data'],
    );
    for my $case (@cases) {
        my ($name, $bytes, $expected) = @$case;
        my $path = file($name, $bytes);
        is(message(sub { $p->read($path) }), sprintf($expected, $path), $name);
    }
    $p->image('delete');
};

subtest 'the writer' => sub {
    my $p = $mw->Photo('w');
    $p->put([['#010203', '#040506', '#070809'], ['#0a0b0c', '#0d0e0f', '#101112']]);
    $p->write("$dir/all.ppm");
    is(slurp("$dir/all.ppm"), "P6\n3 2\n255\n" . join('', map { chr } 1 .. 18), 'without -format: PPM');
    $p->write("$dir/part.ppm", -from => 1, 1, 3, 2);
    is(slurp("$dir/part.ppm"), "P6\n2 1\n255\n" . join('', map { chr } 13 .. 18),
       'an area written pixel by pixel');
    $p->write("$dir/named.ppm", -format => 'ppm');
    is(slurp("$dir/named.ppm"), slurp("$dir/all.ppm"), '-format ppm');
    is(message(sub { $p->write("$dir/x.gif", -format => 'gif') }),
       'image file format "gif" has no file writing capability', '-format gif');
    is(message(sub { $p->write("$dir/x.bmp", -format => 'bmp') }), 'image file format "bmp" is unknown',
       '-format bmp');
    is(message(sub { $p->write("$dir/no/such/x.ppm") }), "$dir/no/such/x.ppm: No such file or directory",
       'a path that cannot be opened');
    SKIP: {
        skip 'no /dev/full', 1 unless -w '/dev/full';
        is(message(sub { $p->write('/dev/full') }), 'error writing "/dev/full": No space left on device',
           'a full device');
    }
    my $q = $mw->Photo(-file => "$dir/all.ppm");
    is_deeply([map { $q->get($_, 1) } 0 .. 2], ['10 11 12', '13 14 15', '16 17 18'], 'what was written reads back');
    $_->image('delete') for $p, $q;
};

$mw->destroy;
done_testing();
