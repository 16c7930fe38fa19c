# The grid manager's layouts, read back through the widget readers after
# the idle layout: extra space shared by weights, centring and cutting
# without weights, shrinking to the minimum sizes, spanning slaves,
# sticky sides and pads, and propagation.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;

my $mw = Zel::MainWindow->new;
$mw->configure(-width => 400, -height => 300);

sub place { my ($w) = @_; [$w->X, $w->Y, $w->Width, $w->Height] }
sub grid { Zel::grid(@_) }

# A master width x height that keeps its size, placed at the main
# window's corner, and slaves in it asking for width x height each.
sub master {
    my ($width, $height, @options) = @_;
    my $m = $mw->Frame(-width => $width, -height => $height, @options);
    $m->place(-x => 0, -y => 0);
    grid('propagate', $m, 0);
    return $m;
}
sub slaves { my ($m, $w, $h, $n) = @_; map { $m->Frame(-width => $w, -height => $h) } 1 .. $n }

# Two 20-pixel columns, their weights and the master's width: the
# widths and places of the slaves sticking to both sides.
my @shares = (
    ['weights 1 and 2 share 30 spare pixels as 10 and 20', [1, 2], 70, [[0, 30], [30, 40]]],
    ['equal weights give the remainder of 31 to the later column', [1, 1], 71,
     [[0, 35], [35, 36]]],
    ['without weights the grid is centred', [0, 0], 70, [[15, 20], [35, 20]]],
    ['and cut at the right in a smaller master', [0, 0], 30, [[0, 20], [20, 20]]],
    ['a weighted column shrinks first', [0, 1], 30, [[0, 20], [20, 10]]],
);
for (@shares) {
    my ($name, $weights, $width, $expected) = @$_;
    my $m = master($width, 30);
    my @s = slaves($m, 20, 10, 2);
    grid($s[$_], -row => 0, -column => $_, -sticky => 'ew') for 0, 1;
    grid('columnconfigure', $m, $_, -weight => $weights->[$_]) for 0, 1;
    $mw->update;
    is_deeply([map { [$_->X, $_->Width] } @s], $expected, $name);
    $m->destroy;
}

# Rows as well: without weights the grid is cut at the bottom.
{
    my $m = master(30, 15);
    my @s = slaves($m, 20, 10, 2);
    grid($s[0]);
    grid($s[1]);
    $mw->update;
    is_deeply([map { $_->Y } @s], [0, 10], 'a smaller master cuts the rows at the bottom');
    $m->configure(-height => 40);
    $mw->update;
    is_deeply([map { $_->Y } @s], [10, 20], 'and a larger one centres them');
    $m->destroy;
}

# Below the minimum, weighted columns keep their minimum size and the
# others their natural size; the rest is cut.
{
    my $m = master(25, 30);
    my @s = slaves($m, 20, 10, 3);
    grid(@s, -sticky => 'ew');
    grid('columnconfigure', $m, 0, -weight => 1, -minsize => 10);
    grid('columnconfigure', $m, 2, -weight => 2, -minsize => 5);
    $mw->update;
    is_deeply([map { [$_->X, $_->Width] } @s], [[0, 10], [10, 20], [30, 5]],
              'a master shrunk below the minimum gives exactly the minimum sizes');
    $m->configure(-width => 50);
    $mw->update;
    is_deeply([map { $_->Width } @s], [17, 20, 13],
              'above it the weighted columns shrink by their weights');
    $m->destroy;
}

# A slave spanning two columns that is wider than both.
{
    my $m = master(100, 50);
    my @s = slaves($m, 20, 10, 2);
    my $wide = $m->Frame(-width => 60, -height => 10);
    grid(@s, -sticky => 'ew');
    grid($wide, '-');
    $mw->update;
    is_deeply([map { $_->Width } @s], [30, 30], 'a 60-pixel slave over two 20-pixel columns makes them 30 and 30');
    is_deeply(place($wide), [20, 25, 60, 10], 'and fills both');
    grid('columnconfigure', $m, 1, -weight => 1);
    $m->configure(-width => 60);
    $mw->update;
    is_deeply([map { $_->Width } @s], [20, 40], 'with a weight the weighted column takes the extra');
    $m->destroy;
}

# Sticky sides and pads inside a 60 x 40 cell.
{
    my $m = master(60, 40);
    my $s = $m->Frame(-width => 20, -height => 10);
    grid($s);
    grid('columnconfigure', $m, 0, -weight => 1);
    grid('rowconfigure', $m, 0, -weight => 1);
    my @cases = (
        ['',   [20, 15, 20, 10], 'no sticky side centres at the natural size'],
        ['ns', [20, 0, 20, 40],  '"ns" stretches to the height and centres across'],
        ['e',  [40, 15, 20, 10], '"e" puts it at the right edge at its natural width'],
        ['nw', [0, 0, 20, 10],   '"nw" in the corner'],
        ['news', [0, 0, 60, 40], 'all four fill the cell'],
        ['S, w', [0, 30, 20, 10], 'case, commas and blanks are ignored'],
    );
    for (@cases) {
        my ($sticky, $expected, $name) = @$_;
        grid($s, -sticky => $sticky);
        $mw->update;
        is_deeply(place($s), $expected, $name);
    }
    grid($s, -sticky => 'ew', -padx => 4);
    $mw->update;
    is_deeply([$s->X, $s->Width], [4, 52], '-padx 4 starts 4 inside and leaves the cell width less 8');
    grid($s, -sticky => '', -ipadx => 3);
    $mw->update;
    is_deeply([$s->X, $s->Width], [17, 26], '-ipadx 3 widens the window by 6');
    $m->destroy;
}

# Propagation: on, the master asks for the natural size and twice its
# internal border; off, it keeps its size and its slaves are placed.
{
    my $m = $mw->Frame(-width => 5, -height => 5, -borderwidth => 3);
    $m->place(-x => 0, -y => 0);
    my @s = slaves($m, 20, 10, 2);
    grid(@s);
    $mw->update;
    is_deeply([$m->Width, $m->Height], [46, 16], 'the master takes the natural size and its borders');
    is_deeply(place($s[1]), [23, 3, 20, 10], 'and the slaves lie inside its border');
    grid('propagate', $m, 0);
    $s[1]->configure(-width => 40);
    $mw->update;
    is_deeply([$m->Width, $m->Height], [46, 16], 'without propagation it keeps its size');
    is_deeply(place($s[1]), [23, 3, 40, 10], 'and places the slaves at once');
    $m->destroy;
}

done_testing;
