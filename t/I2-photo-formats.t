# File formats of photo images, with the formats of the test module
# registered through the photo table: the choice of the format that reads
# a file or data and of the one that writes, their messages, and read and
# write with their options.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp ();
use Zel;
use Zel::Photo;
use ZelTest;

no warnings 'once';
our @log;
*log = \@ZelTest::log;

my $mw = Zel::MainWindow->new;
my $dir = File::Temp->newdir;
sub message { my ($code) = @_; eval { $code->() }; return $@ =~ s/ at \S+ line \d+\.?\n\z//r }
sub size { my ($p) = @_; return [$p->image('width'), $p->image('height')] }
sub row {
    my ($p, $y, $from, $to) = @_;
    return [map { sprintf '%02x%02x%02x', split ' ', $p->get($_, $y) } $from .. $to];
}
# A test-format file of width x height whose pixel (x, y) is (x, y, 7).
sub zt_file {
    my ($name, $width, $height) = @_;
    my $path = "$dir/$name";
    open my $fh, '>:raw', $path or die "$path: $!";
    print $fh "ZT $width $height\n", map { my $y = $_; map { chr($_) . chr($y) . "\x07" } 0 .. $width - 1 } 0 .. $height - 1;
    close $fh;
    return $path;
}

my $p = $mw->Photo('p');
$p->put([['#010203', '#040506'], ['#070809', '#0a0b0c']]);

subtest 'writing with the module\'s formats alone' => sub {
    $p->write("$dir/out");
    open my $fh, '<:raw', "$dir/out" or die;
    my $bytes = do { local $/; <$fh> };
    close $fh;
    is($bytes, "P6\n2 2\n255\n" . join('', map { chr } 1 .. 12), 'without -format the PPM writer');
    is(message(sub { $p->write("$dir/out", -format => 'gif') }),
       'image file format "gif" has no file writing capability', 'a named format without a writer');
    is(message(sub { $p->write("$dir/out", -format => 'nosuch') }), 'image file format "nosuch" is unknown',
       'a name no format has');
};

my $zt = ZelTest::photo_format_register('ZT', 'rw');
my $readOnly = ZelTest::photo_format_register('ZTW', 'r');

subtest 'the writer' => sub {
    @log = ();
    $p->write("$dir/all");
    is_deeply(\@log, ["write $zt $dir/all - 2 2"], 'without -format the first format with a writer');
    @log = ();
    $p->write("$dir/part", -format => 'ztw', -from => 1, 0);
    is_deeply(\@log, ["write $zt $dir/part ztw 1 2"],
              'a format named by the value that has no writer is passed over; -from narrows the block');
    is(message(sub { $p->write("$dir/out", -from => 3, 0) }), 'coordinates for -from option extend outside image',
       '-from beyond the image');
    my $q = $mw->Photo('q', -file => "$dir/all");
    is_deeply([row($q, 0, 0, 1), row($q, 1, 0, 1)], [row($p, 0, 0, 1), row($p, 1, 0, 1)],
              'what it wrote reads back');
    $q->image('delete');
};

subtest 'reading a file' => sub {
    my $file = zt_file('pattern', 6, 4);
    @log = ();
    my $q = $mw->Photo('r', -file => $file);
    is_deeply(size($q), [6, 4], 'the size is the file\'s');
    is_deeply(\@log, ["match $readOnly -", "read $readOnly 0 0 6 4 0 0"],
              'the newest format that reads files is asked first');
    is_deeply(row($q, 3, 0, 1), ['000307', '010307'], 'its pixels');
    @log = ();
    $q->configure(-file => $file);
    is_deeply(\@log, ["match $readOnly -", "read $readOnly 0 0 6 4 0 0"],
              'configuring -file with the same name reads it again');
    @log = ();
    $q->configure(-gamma => 2);
    is_deeply(\@log, [], 'other options do not');
    $q->image('delete');

    my $r = $mw->Photo('r2');
    @log = ();
    $r->read($file, -from => 1, 1, 3, 4, -to => 2, 5);
    is_deeply(\@log, ["match $readOnly -", "read $readOnly 2 5 2 3 1 1"], 'read with -from and -to');
    is_deeply(size($r), [4, 8], 'the image grows to hold it');
    is_deeply(row($r, 5, 2, 3), ['010107', '020107'], 'the -from area lands at -to');
    $r->read($file, -from => 4, 2, -shrink);
    is_deeply(size($r), [2, 2], '-shrink: the image ends where the read does');
    is(message(sub { $r->read($file, -from => 7, 0) }),
       'coordinates for -from option extend outside source image', '-from beyond the file');
    is(message(sub { $r->read("$dir/none") }),
       qq{couldn't read image file "$dir/none": No such file or directory}, 'a file that is not there');
    is(message(sub { $r->read($file, -format => 'bmp') }), 'image file format "bmp" is not supported',
       'a format no registration names');
    $r->image('delete');
};

subtest 'choosing by -format' => sub {
    my $file = zt_file('gifish', 2, 1);
    my $gif = ZelTest::photo_format_register('GIF', 'r');
    @log = ();
    my $q = $mw->Photo('g', -file => $file, -format => 'gif89');
    is_deeply(\@log, ["match $gif gif89", "read $gif 0 0 2 1 0 0"],
              '"gif89" selects the format named GIF (the newer registration goes in front)');
    is(message(sub { $q->read($file, -format => 'g') }), 'image file format "g" is not supported',
       '"g" selects nothing');
    open my $fh, '>', "$dir/other" or die;
    print $fh "P6\n1 1\n255\nabc";
    close $fh;
    is(message(sub { $q->read("$dir/other", -format => 'GIF') }),
       qq{couldn't recognize data in image file "$dir/other"},
       'neither the registered GIF nor the module\'s own recognises a PPM file');
    my $second = ZelTest::photo_format_register('ZT', 'r');
    is(message(sub { $q->read("$dir/other", -format => 'zt') }),
       qq{couldn't recognize data in image file "$dir/other"}, 'named formats that do not recognise the file');
    @log = ();
    $q->read($file, -format => 'zt');
    is_deeply(\@log, ["match $second zt", "read $second 0 0 2 1 0 0"],
              'a second registration of a name is asked first');
    $q->image('delete');
};

subtest '-data with a format that reads data' => sub {
    my $data = ZelTest::photo_format_register('ZTD', 'd');
    @log = ();
    my $q = $mw->Photo('d', -data => 'ZT 3 2 ff8000');
    is_deeply(\@log, ["match-data $data -", "read-data $data 3 2"], 'the data format reads it');
    is_deeply([size($q), row($q, 1, 0, 2)], [[3, 2], [('ff8000') x 3]], 'the picture');
    is(message(sub { $q->configure(-data => 'ZT 1 1 000000', -format => 'zt') }),
       '-data option isn\'t supported for zt images', 'a named format without a data reader');
    $q->image('delete');
};

$p->image('delete');
$mw->destroy;
done_testing();
