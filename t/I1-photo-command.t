# The command of a photo image from Perl: the choice of subcommand, the
# options of the subcommands and their messages, put, get and copy with
# their edge cases, and the size guard.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Photo;
use ZelTest;

my $mw = Zel::MainWindow->new;
sub message { my ($code) = @_; eval { $code->() }; return $@ =~ s/ at \S+ line \d+\.?\n\z//r }
sub size { my ($p) = @_; return [$p->image('width'), $p->image('height')] }
sub command { my ($p, @words) = @_; return message(sub { ZelTest::object_command($p, @words) }) }
# The pixels of a row as hex texts.
sub row {
    my ($p, $y, $from, $to) = @_;
    return [map { sprintf '%02x%02x%02x', split ' ', $p->get($_, $y) } $from .. $to];
}
# A photo whose pixel (x, y) is #xxyy00, for x and y below 16.
sub pattern {
    my ($name, $width, $height) = @_;
    my $p = $mw->Photo($name);
    $p->put([map { my $y = $_; [map { sprintf '#%02x%02x00', $_, $y } 0 .. $width - 1] }
             0 .. $height - 1]);
    return $p;
}
sub source_pixel { sprintf '%02x%02x00', @_ }

my $p = $mw->Photo('p');
my $bad = 'bad option "%s": must be blank, cget, configure, copy, get, put, read, redither, or write';

subtest 'subcommands by their shortest prefixes' => sub {
    for my $word (qw(c co re ce b- x)) {
        is(command($p, $word), sprintf($bad, $word), "\"$word\" is a bad option");
    }
    my @cases = (
        ['cg', 'wrong # args: should be "p cget option"'],
        ['cop', 'wrong # args: should be "p copy source-image ?-from x1 y1 x2 y2? ?-to x1 y1 x2 y2? ?-zoom x y? ?-subsample x y?"'],
        ['rea', 'wrong # args: should be "p read fileName ?-format format-name? ?-from x1 y1 x2 y2? ?-to x y? ?-shrink?"'],
        ['w', 'wrong # args: should be "p write fileName ?-format format-name??-from x1 y1 x2 y2?"'],
        ['p', 'wrong # args: should be "p put {{colors...}...} ?-to x1 y1 x2 y2?"'],
        ['g', 'wrong # args: should be "p get x y"'],
    );
    for my $case (@cases) {
        my ($word, $usage) = @$case;
        is(command($p, $word), $usage, "\"$word\" selects its subcommand");
    }
    is(command($p, 'con'), '', '"con" is configure');
    is(command($p, 'red'), '', '"red" is redither');
    is(command($p), 'wrong # args: should be "p option ?arg arg ...?"', 'no subcommand');
};

subtest 'the usage texts' => sub {
    is(message(sub { ZelTest::object_command($p, 'blank', 'x') }), 'wrong # args: should be "p blank"', 'blank');
    is(message(sub { $p->cget }), 'wrong # args: should be "p cget option"', 'cget');
    is(message(sub { $p->get(1) }), 'wrong # args: should be "p get x y"', 'get');
    is(message(sub { $p->redither(1) }), 'wrong # args: should be "p redither"', 'redither');
    is(message(sub { $p->put([['red']], 'extra') }), 'wrong # args: should be "p put {{colors...}...} ?-to x1 y1 x2 y2?"',
       'a second plain word');
    is(message(sub { $p->copy }), 'wrong # args: should be "p copy source-image ?-from x1 y1 x2 y2? ?-to x1 y1 x2 y2? ?-zoom x y? ?-subsample x y?"',
       'copy without a source');
};

subtest 'the options and their messages' => sub {
    my @cases = (
        [[write => 'f', '-f', 'x'], 'unrecognized option "-f": must be -format, or -from'],
        [[copy => 'p', '-f', 1], 'unrecognized option "-f": must be -from, -shrink, -subsample, -to, or -zoom'],
        [[put => [['red']], '-from', 1], 'unrecognized option "-from": must be -to'],
        [[copy => 'p', '-zo'], 'the "-zo" option requires one or two integer values'],
        [[copy => 'p', '-from', 'x'], 'the "-from" option requires one to four integer values'],
        [[write => 'f', '-format'], 'the "-format" option requires a value'],
        [[copy => 'p', '-from', -1], 'value(s) for the -from option must be non-negative'],
        [[copy => 'p', '-to', 1, -2], 'value(s) for the -to option must be non-negative'],
        [[copy => 'p', '-zoom', 0], 'value(s) for the -zoom option must be positive'],
        [[copy => 'p', '-zoom', 2, -1], 'value(s) for the -zoom option must be positive'],
        [[write => 'f', '-fo', 'nosuch'], 'image file format "nosuch" is unknown'],
        [[write => 'f', '-fr', 9, 9], 'coordinates for -from option extend outside image'],
    );
    for my $case (@cases) {
        my ($words, $want) = @$case;
        is(command($p, @$words), $want, join(' ', map { ref $_ ? 'data' : $_ } @$words));
    }
};

subtest 'put' => sub {
    my $q = $mw->Photo('put');
    $q->put([['red', 'green', 'blue']], -to => 0, 0, 6, 2);
    is_deeply(size($q), [6, 2], 'one row of three colours with -to 0 0 6 2 paints 6 x 2');
    is_deeply([row($q, 0, 0, 5), row($q, 1, 0, 5)],
              [[qw(ff0000 00ff00 0000ff ff0000 00ff00 0000ff)], [qw(ff0000 00ff00 0000ff ff0000 00ff00 0000ff)]],
              'the colours twice per row, on both rows');
    $q->put([['#010203', '#040506'], ['#070809', 'white']], -to => 1, 1, 2, 2);
    is_deeply(row($q, 1, 0, 3), [qw(ff0000 010203 0000ff ff0000)], 'a smaller area takes the top-left part');
    $q->put([['#0a0b0c']], -to => 7, 3);
    is_deeply(size($q), [8, 4], 'a corner alone: the data\'s size from there');
    is($q->get(0, 3), '0 0 0', 'a pixel never written is 0 0 0');
    is($q->get(7, 3), '10 11 12', 'get gives red, green and blue');
    is(message(sub { $q->put([['red', 'green'], ['blue']]) }),
       'all elements of color list must have the same number of elements', 'rows of unequal length');
    is(message(sub { $q->put([['red', 'nosuch']]) }), 'can\'t parse color "nosuch"', 'a bad colour');
    is(message(sub { $q->put([['#12345']]) }), 'can\'t parse color "#12345"', 'a bad hex colour');
    $q->put([]);
    $q->put([[]]);
    is_deeply(size($q), [8, 4], 'data without rows or with an empty row stores nothing');
    is(message(sub { $q->get(8, 0) }), 'put get: coordinates out of range', 'get outside the image');
    is(message(sub { $q->get(-1, 0) }), 'put get: coordinates out of range', 'and before it');
    is(message(sub { $q->get('x', 0) }), "'x' isn't numeric", 'a coordinate that is no number');
    $q->image('delete');
};

subtest 'copy' => sub {
    my $src = pattern('src', 10, 10);
    my @from = (
        [[5], [5, 5], '-from 5 is the corner (5, 5)'],
        [[1, 2, 3], [2, 1], '-from 1 2 3 is columns 1 and 2 of row 2'],
        [[10, 10, 2, 2], [8, 8], '-from 10 10 2 2 is ordered to (2, 2) and (10, 10)'],
    );
    for my $case (@from) {
        my ($values, $size, $what) = @$case;
        my $dst = $mw->Photo('dst');
        $dst->copy($src, -from => @$values);
        is_deeply(size($dst), $size, $what);
        my ($x0, $y0) = @$values == 1 ? (5, 5) : @$values == 3 ? (1, 2) : (2, 2);
        is_deeply(row($dst, 0, 0, $size->[0] - 1), [map { source_pixel($x0 + $_, $y0) } 0 .. $size->[0] - 1],
                  "$what: the pixels");
        $dst->image('delete');
    }

    my $zoomed = $mw->Photo('zoomed');
    $zoomed->copy($src, -from => 0, 0, 3, 2, -zoom => 2);
    is_deeply(size($zoomed), [6, 4], '-zoom 2 doubles both ways');
    is_deeply([row($zoomed, 0, 0, 5), row($zoomed, 3, 0, 1)],
              [[map { source_pixel(int($_ / 2), 0) } 0 .. 5], [map { source_pixel(0, 1) } 0 .. 1]],
              'each pixel twice across and down');

    my $mirror = $mw->Photo('mirror');
    $mirror->copy($src, -from => 0, 0, 4, 1, -subsample => -1, 1);
    is_deeply(row($mirror, 0, 0, 3), [map { source_pixel(3 - $_, 0) } 0 .. 3], '-subsample -1 1 mirrors');

    my $sub = $mw->Photo('sub');
    $sub->copy($src, -from => 0, 0, 5, 1, -subsample => 2, 1, -zoom => 3, 1);
    is_deeply(row($sub, 0, 0, 8), [map { source_pixel(2 * int($_ / 3), 0) } 0 .. 8],
              'zoom 3 1 with subsample 2 1 of 5 pixels: 0, 2, 4 three times each');

    my $shrunk = $mw->Photo('shrunk');
    $shrunk->put([['white']], -to => 0, 0, 20, 20);
    $shrunk->copy($src, -from => 0, 0, 2, 2, -to => 1, 1, -shrink);
    is_deeply(size($shrunk), [3, 3], '-shrink ends the image at the far corner');

    my $small = pattern('small', 4, 4);
    is(message(sub { $zoomed->copy($small, -from => 50, 50) }),
       'coordinates for -from option extend outside source image', '-from beyond the source');
    is(message(sub { $zoomed->copy($small, -from => 0, 0, 5, 4) }),
       'coordinates for -from option extend outside source image', 'a far corner beyond it');

    my $self = pattern('self', 4, 2);
    my @before = (row($self, 0, 0, 3), row($self, 1, 0, 3));
    $self->copy($self, -to => 3, 1);
    is_deeply(size($self), [7, 3], 'a copy of an image into itself that grows it');
    is_deeply([row($self, 1, 3, 6), row($self, 2, 3, 6)], \@before, 'copies the pixels it had');
    is_deeply(row($self, 0, 0, 3), $before[0], 'and keeps them');
    $_->image('delete') for $src, $zoomed, $mirror, $sub, $shrunk, $small, $self;
};

subtest 'sizes beyond the limit change nothing' => sub {
    my $q = pattern('guard', 3, 2);
    my @pixels = (row($q, 0, 0, 2), row($q, 1, 0, 2));
    my @cases = (
        [sub { $q->put([['red']], -to => 0, 0, 2000000000, 2000000000) }, '2000000000x2000000000', 'put -to'],
        [sub { $q->configure(-width => 2000000000) }, '2000000000x2', '-width'],
        [sub { $q->configure(-height => 2000000000, -gamma => 3) }, '3x2000000000', '-height'],
        [sub { $q->copy($q, -zoom => 100000, 100000) }, '300000x200000', 'copy -zoom'],
        [sub { $q->copy($q, -zoom => 2000000000, 1) }, '6000000000x2', 'copy -zoom past an int'],
        [sub { $q->copy($q, -to => 2147483647, 0) }, '2147483650x2', 'copy -to near the end of an int'],
    );
    for my $case (@cases) {
        my ($code, $size, $what) = @$case;
        is(message($code), "image size $size is too large", "$what: the message");
        is_deeply(size($q), [3, 2], "$what: the size stays");
        is_deeply([row($q, 0, 0, 2), row($q, 1, 0, 2)], \@pixels, "$what: the pixels stay");
    }
    is_deeply([map { $q->cget($_) } qw(-width -height -gamma)], [0, 0, 1], 'the options stay as they were');
    $q->configure(-width => 10, -height => 10);
    $q->put([['red']], -to => 0, 0, 2000000000, 2000000000);
    is_deeply(size($q), [10, 10], 'a store cut to a fixed size fits');
    $q->image('delete');
};

$p->image('delete');
$mw->destroy;
done_testing();
