# Round trips of the GIF and PPM formats with netpbm and giflib-tools
# (tools/install-deps installs both): files that they make are read and
# written back, and the result must equal, byte for byte, what netpbm
# makes of the same files (ppmtoppm, giftopnm), or what its pamcut,
# pamflip and pamenlarge make for -from, a mirroring -subsample and
# -zoom.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp ();
use Zel;
use Zel::Photo;
use ZelTestSupport qw(slurp);

no warnings 'once';

my @tools = qw(ppmmake pgmramp ppmpat ppmtoppm pamdepth pamcut pamflip pamenlarge pnmquant pamtogif
               giftopnm gifbuild);
my @missing = grep { system("command -v $_ >/dev/null 2>&1") != 0 } @tools;
plan skip_all => "not installed: @missing (tools/install-deps installs netpbm and giflib-tools)" if @missing;

my $mw = Zel::MainWindow->new;
my $dir = File::Temp->newdir;
sub message { my ($code) = @_; eval { $code->() }; return $@ =~ s/ at \S+ line \d+\.?\n\z//r }
sub make {
    my ($name, $command) = @_;
    system("$command > '$dir/$name' 2>/dev/null") == 0 or die "$command failed";
    return "$dir/$name";
}
# What netpbm makes of the file, as a raw PPM.
sub oracle { my ($command) = @_; return scalar qx{$command | ppmtoppm 2>/dev/null} }
# The photo written back as it is.
sub written {
    my ($photo) = @_;
    my $path = "$dir/written.ppm";
    $photo->write($path);
    return slurp($path);
}
sub same_bytes {
    my ($got, $expected, $name) = @_;
    ok(defined $got && $got eq $expected, $name)
        or diag sprintf('%d bytes written, %d expected', length($got // ''), length $expected);
}

my %ppm = (
    ppmmake => make('ppmmake.ppm', 'ppmmake rgb:20/c0/f7 13 7'),
    pgmramp => make('pgmramp.pgm', 'pgmramp -diagonal 17 9'),
    ppmpat => make('ppmpat.ppm', 'ppmpat -madras -randomseed=7 61 47'),
);

subtest 'PPM and PGM files read and written back' => sub {
    for my $name (sort keys %ppm) {
        my $p = $mw->Photo(-file => $ppm{$name});
        same_bytes(written($p), oracle("cat '$ppm{$name}'"), "$name equals ppmtoppm");
        $p->image('delete');
    }
};

subtest 'maxima other than 255' => sub {
    my $hundred = make('depth100.ppm', "pgmramp -lr 256 2 | ppmtoppm | pamdepth 100");
    my $bytes = slurp($hundred);
    $bytes =~ s/\AP6\s+256\s+2\s+100\s//s or die 'pamdepth wrote another header';
    my $p = $mw->Photo(-file => $hundred);
    my @got = map { my $y = $_; map { split ' ', $p->get($_, $y) } 0 .. 255 } 0 .. 1;
    my @values = unpack 'C*', $bytes;
    is_deeply(\@got, [map { int($_ * 255 / 100) } @values],
              'pamdepth 100: each value v becomes int(v * 255 / 100)');
    my ($one) = grep { $values[$_] == 1 } 0 .. $#values;
    is($got[$one // 0], 2, 'the value 1 gives 2');
    my $wide = make('depth65535.ppm', "pamdepth 65535 '$ppm{ppmmake}'");
    is(message(sub { $p->read($wide) }), qq{PPM image file "$wide" has bad maximum intensity value 65535},
       'pamdepth 65535 is refused');
    $p->image('delete');
};

subtest 'netpbm as the oracle of -from, -subsample and -zoom' => sub {
    my $src = $mw->Photo(-file => $ppm{ppmpat});
    my $cut = $mw->Photo;
    $cut->read($ppm{ppmpat}, -from => 7, 5, 30, 21);
    same_bytes(written($cut), oracle("pamcut -left 7 -top 5 -width 23 -height 16 '$ppm{ppmpat}'"),
               'read -from 7 5 30 21 equals pamcut');
    my $mirror = $mw->Photo;
    $mirror->copy($src, -subsample => -1, 1);
    same_bytes(written($mirror), oracle("pamflip -lr '$ppm{ppmpat}'"), 'copy -subsample -1 1 equals pamflip -lr');
    my $zoomed = $mw->Photo;
    $zoomed->copy($src, -zoom => 2);
    same_bytes(written($zoomed), oracle("pamenlarge 2 '$ppm{ppmpat}'"), 'copy -zoom 2 equals pamenlarge 2');
    $_->image('delete') for $src, $cut, $mirror, $zoomed;
};

my $colours = make('colours.ppm', "pnmquant 200 '$ppm{ppmpat}'");
my %gif = (
    'pamtogif' => make('plain.gif', "pamtogif '$colours'"),
    'pamtogif -interlace' => make('interlaced.gif', "pamtogif -interlace '$colours'"),
    'pamtogif -transparent' => make('transparent.gif', "ppmmake red 5 3 | pamtogif -transparent=red"),
);
$gif{'gifbuild: local table, extensions, two images'} =
    make('built.gif', "gifbuild '$FindBin::Bin/../tests/photo_formats/two-images.gifbuild'");

subtest 'GIF files read and written back' => sub {
    for my $name (sort keys %gif) {
        my $p = $mw->Photo(-file => $gif{$name});
        same_bytes(written($p), oracle("giftopnm '$gif{$name}'"), "$name equals giftopnm");
        $p->image('delete');
    }
    local $Zel::TRANSPARENT_GIF_COLOR = 'blue';
    my $p = $mw->Photo(-file => $gif{'pamtogif -transparent'});
    is($p->get(4, 2), '0 0 255', 'with $Zel::TRANSPARENT_GIF_COLOR set the transparent pixels differ');
    $p->image('delete');
};

$mw->destroy;
done_testing();
