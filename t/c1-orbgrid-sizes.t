# Row and column sizes of the spreadsheet grid: the size subcommand and
# the size specs it prints and parses, character counts, the
# defaults, and the size the grid asks for from its lines, its -width
# and -height, its frame and its font.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::OrbGrid;

my $mw = Zel::MainWindow->new;
sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

sub error_of {
    my ($code) = @_;
    return 'no error' if eval { $code->(); 1 };
    (my $message = $@) =~ s/ at \S+ line \d+\.\n\z//;
    return $message;
}

subtest 'size specs read and written' => sub {
    my $g = $mw->OrbGrid(-leftmargin => 0);
    is($g->size('column', 2), '-size default -pad0 2 -pad1 2', 'a new line takes the default');
    is($g->index('max', 0), '2 0', 'and asking made it');
    is_deeply([$g->size('column', 2, -size => 40, -pad0 => 0)], [], 'setting answers nothing');
    is($g->size('column', 2), '-size 40 -pad0 0 -pad1 2', 'pixels and a pad');
    $g->size('column', 2, -size => '3char');
    is($g->size('column', 2), '-size 3.000000char -pad0 0 -pad1 2', 'characters');
    my @cases = (
        ['2.5 char', '-size 2.500000char'],
        ['0char', '-size 0.000000char'],
        [' 1e1 char ', '-size 10.000000char'],
        ['auto', '-size auto'],
        ['1c', '-size ' . $g->winfo('pixels', '1c')],
        ['default', '-size default'],
    );
    for my $case (@cases) {
        my ($value, $printed) = @$case;
        $g->size('row', 1, -s => $value);
        is($g->size('row', 1), "$printed -pad0 2 -pad1 2", "-size '$value'");
    }
    $g->size('r', 1, -pad1 => 7, -pad0 => '1');
    is($g->size('ro', 1), '-size default -pad0 1 -pad1 7', 'both pads, abbreviated words');
    $g->destroy;
};

subtest 'refused size specs change nothing' => sub {
    my $g = $mw->OrbGrid;
    $g->size('row', 1, -size => 30);
    my @cases = (
        [[-size => 'char'], 'bad screen distance "char"'],
        [[-size => '3 chars'], 'bad screen distance "3 chars"'],
        [[-size => '-1char'], 'bad screen distance "-1char"'],
        [[-size => 'Auto'], 'bad screen distance "Auto"'],
        [[-pad0 => 'wide'], 'bad screen distance "wide"'],
        [['-pad0'], 'value missing for option "-pad0"'],
        [[-foo => 1], 'Unknown option "-foo"; must be -pad0, -pad1 or -size'],
        [[-pad => 1], 'Unknown option "-pad"; must be -pad0, -pad1 or -size'],
        [[-pad0 => 5, -size => 'char'], 'bad screen distance "char"'],
    );
    for my $case (@cases) {
        my ($words, $message) = @$case;
        is(error_of(sub { $g->size('row', 1, @$words) }), $message, "@$words");
    }
    is($g->size('row', 1), '-size 30 -pad0 2 -pad1 2', 'the line is as it was');
    is(error_of(sub { $g->size('row', 'x') }),
       'unknown option "x"; must be an integer or "default"', 'a bad index');
    is(error_of(sub { $g->size('row', 'max') }),
       'unknown option "max"; must be an integer or "default"', 'index words are not taken');
    is(error_of(sub { $g->size('diagonal', 1) }),
       'unknown option "diagonal". Must be row or column.', 'a bad dimension');
    is(error_of(sub { $g->size('row') }),
       'wrong # args: should be "size row index ?option value ...?"', 'no index');
    $g->destroy;
};

subtest 'the defaults' => sub {
    my $g = $mw->OrbGrid;
    is($g->size('column', 'default'), '-size 10.000000char -pad0 2 -pad1 2', 'columns');
    is($g->size('row', 'd'), '-size 1.200000char -pad0 2 -pad1 2', 'rows');
    $g->size('row', 'default', -size => 'default');
    is($g->size('row', 'default'), '-size 1.100000char -pad0 2 -pad1 2',
       'a default of default is 1.1 characters for rows');
    $g->size('column', 'default', -size => 'default', -pad1 => 0);
    is($g->size('column', 'default'), '-size 10.000000char -pad0 2 -pad1 0',
       'and 10 for columns');
    $g->destroy;
};

# The width a grid asks for: columns of the given totals inside a frame.
sub width_of { my ($frame, @totals) = @_; my $w = 2 * $frame; $w += $_ for @totals; $w }

subtest 'the size asked for' => sub {
    my $g = $mw->OrbGrid;
    $g->size('column', 'default', -size => 50);
    $g->size('row', 'default', -size => 20);
    drain();
    is($g->ReqWidth, width_of(4, (54) x 4), 'four columns of 50 with pads 2 and 2, a frame of 4');
    is($g->ReqHeight, width_of(4, (24) x 10), 'ten rows');
    $g->size('column', 1, -size => 20, -pad0 => 0, -pad1 => 0);
    drain();
    is($g->ReqWidth, width_of(4, 54, 20, 54, 54), 'each column at its own size');

    $g->configure(-width => 0, -highlightthickness => 0, -borderwidth => 1);
    $g->set(4, 0, -text => 'x');
    drain();
    is($g->ReqWidth, width_of(1, 54, 20, 54, 54, 54, 54), '-width 0 on 5 columns: 6 of them');
    $g->configure(-width => 2, -height => 1);
    drain();
    is($g->ReqWidth . 'x' . $g->ReqHeight, width_of(1, 54, 20) . 'x' . width_of(1, 24),
       '-width and -height count lines');

    $g->size('column', 0, -size => 'auto');
    $g->set(0, 0, -text => 'short');
    drain();
    my $short = $g->ReqWidth;
    $g->set(0, 1, -text => 'a much longer text');
    drain();
    cmp_ok($g->ReqWidth, '>', $short, 'an auto column takes its widest item');
    $g->unset(0, 1);
    drain();
    is($g->ReqWidth, $short, 'and gives the room back');
    $g->destroy;
};

subtest 'the font sets the default sizes' => sub {
    my $g = $mw->OrbGrid(-highlightthickness => 0, -borderwidth => 0);
    drain();
    my $small = $g->ReqWidth;
    is(($small / 4 - 4) % 10, 0, 'four columns of ten characters and 4 pixels of pads');
    $g->configure(-font => '-*-Courier-Medium-R-Normal--*-240-*');
    drain();
    my $large = $g->ReqWidth;
    cmp_ok($large, '>', $small, 'a larger font asks for more');
    is(($large / 4 - 4) % 10, 0, 'ten of its characters');
    $g->size('column', 'default', -size => 'auto');
    $g->configure(-font => '-Adobe-Helvetica-Bold-R-Normal--*-120-*');
    drain();
    is($g->ReqWidth, $small, 'an auto default takes ten characters of the font');
    $g->destroy;
};

done_testing;
