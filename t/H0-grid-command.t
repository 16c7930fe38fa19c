# The grid command from Perl: slave lists with their shortcuts, the
# options and what info reports of them, the subcommands called as
# functions, the messages as exceptions, the handovers to the placer and
# the packer, masters that change or go, and the mended limits.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;

my $mw = Zel::MainWindow->new;
$mw->configure(-width => 400, -height => 300);

sub grid { Zel::grid(@_) }
sub error_of { my ($code) = @_; eval { $code->(); 1 } ? '' : $@ }
sub info { my %info = grid('info', $_[0]); return \%info }
sub cell { my $i = info($_[0]); [@$i{qw(-column -row -columnspan -rowspan)}] }
sub place { my ($w) = @_; [$w->X, $w->Y, $w->Width, $w->Height] }

# A master at the main window's corner with slaves asking for 20 x 10.
sub master {
    my $m = $mw->Frame(@_);
    $m->place(-x => 0, -y => 0);
    return $m;
}
sub slaves { my ($m, $n) = @_; map { $m->Frame(-width => 20, -height => 10) } 1 .. $n }

# Slave lists.
my $m = master();
my ($a, $b, $c, $d) = slaves($m, 4);
grid($a, '-', '-', $b);
is_deeply([cell($a), cell($b)], [[0, 0, 3, 1], [3, 0, 1, 1]],
          '".a - - .b" spans .a over columns 0 to 2 and puts .b in column 3 of the row');
grid('x', $c);
is_deeply(cell($c), [1, 1, 1, 1], '"x .c" puts .c in column 1 of the next row');
my $n = master();
my ($p, $q, $r) = slaves($n, 3);
grid($p, $q);
grid('^', $r);
is_deeply([cell($p), cell($r)], [[0, 0, 1, 2], [1, 1, 1, 1]],
          'after ".a .b", "^ .c" gives .a two rows and puts .c in column 1 of row 1');
$mw->update;
is_deeply([map { $_->Y } $p, $r], [5, 10], 'and the layout follows');

my @info = grid('info', $a);
is_deeply([@info[grep { $_ % 2 == 0 } 0 .. $#info]],
          [qw(-in -column -row -columnspan -rowspan -ipadx -ipady -padx -pady -sticky)],
          'info gives the options in order');
ok($info[1] == $m, '-in is the master widget');
is(info($a)->{-sticky}, '{}', 'no sticky side shows as {}');
grid($a, -padx => 3, -ipady => 2, -sticky => 'WsN', -row => 4, -rowspan => 2);
is_deeply([@{info($a)}{qw(-padx -ipady -sticky -row -rowspan)}], [3, 2, 'nsw', 4, 2],
          'info halves the pads and lists the sides in order');
is(error_of(sub { grid($a, -sticky => " n,\te \n\rs,") }), '', 'blanks and commas in -sticky are ignored');
is(info($a)->{-sticky}, 'nes', 'and the letters taken');

# Messages of the slave lists and the options.
my $top = $mw->Toplevel;
my $far = $top->Frame;
my @errors = (
    [['x', '-'], qr/^Must specify window before shortcut '-'\. at /],
    [['^', '-'], qr/^Must specify window before shortcut '-'\. at /],
    [[$a, 'q'], qr/^invalid window shortcut, "q" should be '-', 'x', or '\^' at /],
    [[$a, 'oops'],
     qr/^unexpected parameter, "oops", in configure list\. Should be window name or option at /],
    [[$a, '-row'], qr/^extra option or option with no value at /],
    [['^', $d], qr/^can't find slave to extend with "\^"\. at /],
    [['x', 'x'], qr/^can't determine master window at /],
    [['^'], qr/^can't use '\^', cant find master at /],
    [[$d, -column => -1], qr/^bad column value "-1": must be a non-negative integer at /],
    [[$d, -column => 'left'], qr/^bad column value "left": must be a non-negative integer at /],
    [[$d, -row => -1], qr/^bad grid value "-1": must be a non-negative integer at /],
    [[$d, -columnspan => 0], qr/^bad columnspan value "0": must be a positive integer at /],
    [[$d, -rowspan => 0], qr/^bad rowspan value "0": must be a positive integer at /],
    [[$d, -ipadx => -1], qr/^bad ipadx value "-1": must be positive screen distance at /],
    [[$d, -ipady => 'x'], qr/^bad ipady value "x": must be positive screen distance at /],
    [[$d, -padx => -2], qr/^bad padx value "-2": must be positive screen distance at /],
    [[$d, -pady => -2], qr/^bad pady value "-2": must be positive screen distance at /],
    [[$d, -sticky => 'nq'],
     qr/^bad stickyness value "nq": must be a string containing n, e, s, and\/or w at /],
    [[$d, -st => 'n'], qr/^unknown or ambiguous option "-st": /],
    [[$d, -frob => 1],
     qr/^unknown or ambiguous option "-frob": must be -column, -columnspan, -in, -ipadx, -ipady, -padx, -pady, -row, -rowspan, or -sticky at /],
    [[$d, -in => $d], qr/^Window can't be managed in itself at /],
    [[$top], qr/^can't manage "\Q${\$top->PathName}\E": it's a top-level window at /],
    [[$d, -in => $far], qr/^can't put \Q${\$d->PathName}\E inside \Q${\$far->PathName}\E at /],
    [[$m, -in => $a],
     qr/^can't put \Q${\$m->PathName}\E inside \Q${\$a->PathName}\E, would cause management loop\. at /],
);
for (@errors) {
    my ($words, $pattern) = @$_;
    like(error_of(sub { grid(@$words) }), $pattern, "$pattern");
}
like(error_of(sub { grid($d, -column => 2, -sticky => 'q') }), qr/^bad stickyness/,
     'a bad option after a good one fails');
grid($d);
is(info($d)->{-column}, 2, 'and the one before it kept its value');

# Subcommands.
my $g = master();
grid('propagate', $g, 0);
$g->configure(-width => 100, -height => 50);
my @s = slaves($g, 4);
grid(@s[0, 1]);
grid(@s[2, 3], -sticky => 'ew');
$mw->update;
is_deeply([grid('size', $g)], [2, 2], 'size counts the columns and rows');
is_deeply([grid('bbox', $g)], [30, 15, 40, 20], 'bbox of the whole grid, centred in the master');
is_deeply([grid('bbox', $g, 1, 0)], [50, 15, 20, 10], 'of one cell');
is_deeply([grid('bbox', $g, 1, 1, 0, 0)], [30, 15, 40, 20], 'of two corners given in reverse');
is_deeply([grid('bbox', $g, 5, 0)], [70, 15, 0, 10], 'beyond the end');
is_deeply([grid('bbox', $g, -1, -2, 0, 0)], [30, 15, 20, 10], 'and negative');
is_deeply([grid('bbox', master())], [0, 0, 0, 0], 'of a master without a grid');
is_deeply([grid('location', $g, 29, 14)], [-1, -1], 'location left of and above the grid');
is_deeply([grid('location', $g, 30, 25)], [0, 0], 'on the first cell');
is_deeply([grid('location', $g, 55, 26)], [1, 1], 'in the next');
is_deeply([grid('location', $g, 99, 49)], [2, 2], 'past the end: the end index');
grid('columnconfigure', $g, 0, -minsize => 40);
is_deeply([grid('location', $g, 35, 25)], [0, 0], 'a queued layout runs first');
is_deeply([grid('bbox', $g, 0, 0)], [20, 15, 40, 10], 'and moved the grid');

my @all = grid('slaves', $g);
ok(@all == 4 && !grep({ $all[$_] != $s[3 - $_] } 0 .. 3), 'slaves gives the widgets, newest first');
is_deeply([grid('slaves', $g, -row => 1)], [@s[3, 2]], 'filtered by row');
is_deeply([grid('slaves', $g, -column => 0, -r => 0)], [$s[0]], 'and column');

is(grid('propagate', $g), 0, 'propagate with no boolean reports it');
grid('propagate', $g, 0);
is(grid('propagate', $g), 0, 'turning it off twice leaves it off');

is(scalar grid('columnconfigure', master(), 3), '-minsize 0 -pad 0 -weight 0',
   'the settings of a column of a master without data');
grid('columnconfigure', $g, 1, -weight => 2, -pad => 3);
is(scalar grid('columnconfigure', $g, 1), '-minsize 0 -pad 3 -weight 2', 'all settings of one');
is(scalar grid('columnconfigure', $g, 1, '-we'), 2, 'one setting as one integer');
grid('rowconfigure', $g, 4, -minsize => 7);
is(scalar grid('rowconfigure', $g, 4, -minsize), 7, 'rows alike');
is_deeply([grid('size', $g)], [2, 5], 'a constrained row counts');
grid('rowconfigure', $g, 4, -minsize => 0);
is_deeply([grid('size', $g)], [2, 2], 'and trailing rows without constraints drop out');

my @subErrors = (
    [['s', $g], qr/^bad option "s":  must be bbox, columnconfigure, configure, forget, info, location, propagate, remove, rowconfigure, size, or slaves\. at /],
    [['bbox', $g, 1], qr/^wrong number of arguments: must be "grid bbox master \?column row \?column row\?\?" at /],
    [['info', $g, 1], qr/^wrong # args: should be "grid info window" at /],
    [['location', $g, 1], qr/^wrong # args: should be "grid location master x y" at /],
    [['propagate', $g, 1, 2], qr/^wrong # args: should be "grid propagate window \?boolean\?" at /],
    [['size', $g, 1], qr/^wrong # args: should be "grid size window" at /],
    [['slaves', $g, '-row'], qr/^wrong # args: should be "grid slaves window \?-option value\.\.\.\?" at /],
    [['slaves', $g, 'row', 1], qr/^invalid args: should be "grid slaves window \?-option value\.\.\.\?" at /],
    [['slaves', $g, -row => -1], qr/^-row is an invalid value: should NOT be < 0 at /],
    [['slaves', $g, -frob => 1], qr/^-frob is an invalid option: should be "-row, -column" at /],
    [['columnconfigure', $g], qr/^wrong # args: should be "grid columnconfigure master index \?-option value\.\.\.\?" at /],
    [['columnconfigure', $g, 10000, -weight => 1], qr/^grid columnconfigure: "10000" is out of range at /],
    [['rowconfigure', $g, 9, -weight], qr/^grid rowconfigure: "9" is out of range at /],
    [['columnconfigure', $g, 0, -w => -1], qr/^invalid arg "-w": should be non-negative at /],
    [['columnconfigure', $g, 0, -pad => -1], qr/^invalid arg "-pad": should be non-negative at /],
    [['columnconfigure', $g, 0, 'w', 1], qr/^invalid arg "w" :expecting -minsize, -pad, or -weight\. at /],
    [['columnconfigure', $g, 0, '-q', 1], qr/^invalid arg "-q": expecting -minsize, -pad, or -weight\. at /],
    [['configure', 'frame'], qr/^bad argument "frame": must be name of window at /],
);
for (@subErrors) {
    my ($words, $pattern) = @$_;
    like(error_of(sub { grid(@$words) }), $pattern, "$pattern");
}

# forget drops the settings, remove keeps them; both unmap.
ok($s[3]->IsMapped, 'a gridded slave is shown');
grid($s[3], -padx => 2);
grid('remove', $s[3]);
ok(!$s[3]->IsMapped, 'remove unmaps it');
is_deeply([grid('info', $s[3])], [], 'and it is no longer gridded');
grid($s[3]);
is_deeply([cell($s[3]), info($s[3])->{-padx}], [[1, 1, 1, 1], 2], 'gridded again, it has its place back');
grid('forget', $s[3]);
ok(!$s[3]->IsMapped, 'forget unmaps it');
grid($s[3], -in => $g);
is_deeply([cell($s[3]), info($s[3])->{-padx}], [[0, 2, 1, 1], 0], 'and forgets its settings');

# Handovers: placing or packing a gridded window takes it from the grid
# manager once, and its master lays out without it.
{
    my $h = master();
    my @t = slaves($h, 2);
    grid(@t);
    $mw->update;
    $t[0]->place(-x => 60);
    is_deeply([grid('slaves', $h)], [$t[1]], 'placing a gridded window takes it from its master');
    $mw->update;
    is_deeply([$t[1]->X, $h->Width], [0, 20], 'which lays out again without it');
    $t[1]->pack;
    is_deeply([grid('slaves', $h)], [], 'and so does packing one');
    is_deeply([grid('info', $t[1])], [], 'which is no longer gridded');
    $h->destroy;
}

# Masters that are not the parent, that change or that go.
{
    my $holder = master(-width => 200, -height => 100);
    grid('propagate', $holder, 0);
    my $target = $holder->Frame(-width => 60, -height => 40);
    $target->place(-x => 30, -y => 20);
    grid('propagate', $target, 0);
    my @t = slaves($holder, 2);
    grid($t[0], -in => $target, -row => 1, -column => 1);
    grid('columnconfigure', $target, 0, -minsize => 5);
    grid('rowconfigure', $target, 0, -minsize => 3);
    $mw->update;
    is_deeply(place($t[0]), [30 + 5 + 17, 20 + 3 + 13, 20, 10],
              'a slave in a sibling sits at its place plus the cell');
    $target->place(-x => 40);
    $mw->update;
    is($t[0]->X, 40 + 22, 'and follows it');
    $target->configure(-width => 80);
    $mw->update;
    is($t[0]->X, 40 + 5 + 27, "a change of the master's size lays it out again");
    $target->UnmapWindow;
    ok(!$t[0]->IsMapped, "the master's unmap hides its slaves");
    $target->MapWindow;
    $mw->update;
    ok($t[0]->IsMapped, 'and its map shows them again');
    $target->destroy;
    ok(!$t[0]->IsMapped, 'destroying the master unmaps a slave that is not its child');
    is_deeply([grid('info', $t[0])], [], 'which is left without a master');
    grid($t[0]);
    $mw->update;
    ok($t[0]->IsMapped, 'and can be gridded again in its parent');
    $holder->destroy;
}

# The mended limits and loops.
{
    my $big = master();
    grid('propagate', $big, 0);
    $big->configure(-width => 100, -height => 50);
    my ($x, $y, $z) = slaves($big, 3);
    grid($x, -column => 9999, -row => 9999);
    $mw->update;
    is_deeply([grid('size', $big)], [10000, 10000], 'a slave in column 9999 lays out');
    ok($x->IsMapped, 'and is shown');
    my @limits = (
        [[$y, -column => 10000], qr/^bad column value "10000": the cell would end past column 9999 at /],
        [[$y, -row => 10000], qr/^bad grid value "10000": the cell would end past row 9999 at /],
        [[$y, -column => 9998, -columnspan => 3],
         qr/^bad columnspan value "3": the cell would end past column 9999 at /],
        [[$y, -columnspan => 10001], qr/^bad columnspan value "10001": /],
        [[('x') x 9999, $z, '-'], qr/^bad columnspan value "2": the cell would end past column 9999 at /],
        [[$y, -padx => 1500000000], qr/^bad padx value "1500000000": must be positive screen distance at /],
    );
    for (@limits) {
        my ($words, $pattern) = @$_;
        like(error_of(sub { grid(@$words) }), $pattern, "$pattern");
    }
    is_deeply([grid('info', $y)], [], 'a refused cell leaves the window as it was');
    grid($y, -row => 9999, -column => 0);
    like(error_of(sub { grid($y, -column => 5000, -columnspan => 5001, -frob => 1) }),
         qr/^unknown or ambiguous option "-frob"/, 'a bad option after a cell past the end fails');
    is_deeply(cell($y), [0, 9999, 1, 1], 'and the cell before them is kept');
    like(error_of(sub { grid('^', -in => $big) }), qr/^can't use '\^'/, 'a caret needs a window');
    like(error_of(sub { grid($z) }), qr/^bad grid value "10000": /,
         'nor may the next row lie past the last one');

    my $loop = master();
    my ($a1, $b1, $c1) = slaves($loop, 3);
    grid($a1, -in => $b1);
    like(error_of(sub { grid($b1, -in => $a1) }),
         qr/^can't put \Q${\$b1->PathName}\E inside \Q${\$a1->PathName}\E, would cause management loop\. at /,
         'B gridded in A after A in B is refused');
    grid($b1, -in => $c1);
    like(error_of(sub { grid($c1, -in => $a1) }), qr/would cause management loop\. at /,
         'and so is a loop two levels deep');
    my $inner = $a1->Frame;
    like(error_of(sub { grid($a1, -in => $inner) }), qr/would cause management loop\. at /,
         'and a master inside the slave');
    $mw->update;
    pass('and the layouts settle');
}

done_testing;
