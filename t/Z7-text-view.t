# The view of a packed text: yview by line number, index, fraction, lines
# and pages; see of near and far lines; xview by fraction and pages; the
# scan drag; the fractions reported and sent to the scroll commands (as a
# code reference and as [$scrollbar, 'set'], each view once, a failing one
# as one background error); the view kept by insertions and deletions; and
# the usage messages.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Text;
use Zel::Scrollbar;
use ZelTest;

my $mw = Zel::MainWindow->new;
my $small = '-*-Courier-Medium-R-Normal--*-90-*-*-*-*-*-*';
my $cw = 7;
my $x0 = 5;
my $y0 = 5;

sub settle { $mw->update }

# A packed text of 100 numbered lines, 80 by 10 unless told.
sub text {
    my (%options) = @_;
    my $t = $mw->Text(-font => $small, -width => 80, -height => 10, %options);
    $t->pack;
    $t->insert('end', join "\n", map { "line $_" } 1 .. 100);
    settle();
    return $t;
}

sub top { my ($t) = @_; settle(); return $t->index("\@$x0,$y0") }

subtest 'yview' => sub {
    my $t = text();
    $t->yview(0);
    is(top($t), '1.0', 'yview 0 shows line 1 at the top');
    $t->yview('moveto', 0.5);
    is(top($t), '51.0', 'moveto 0.5 of 100 lines puts line 51 there');
    $t->yview('moveto', 2);
    is(top($t), '91.0', 'moveto 2 is cut to 1 and shows the end');
    is(($t->yview)[1], 1, 'the view ends at the end');
    $t->yview('10.0');
    is(top($t), '10.0', 'an index that is not an integer: line 10 at the top');
    $t->yview(19);
    is(top($t), '20.0', 'an integer is a line number from 0');
    $t->yview('scroll', 3, 'units');
    is(top($t), '23.0', 'scroll 3 units');
    $t->yview('scroll', -1, 'pages');
    is(top($t), '15.0', 'a page is the window less two lines');
    $t->yview('scroll', 1, 'pages');
    is(top($t), '23.0', 'down again');
    $t->yview('-pickplace', '24.0');
    is(top($t), '23.0', '-pickplace of a line in view changes nothing');
    $t->yview('-p', '60.0');
    is(top($t), '56.0', '-pickplace of a far line centres it');
    is_deeply([map { sprintf '%.2f', $_ } $t->yview], ['0.55', '0.65'], 'the fractions of the view');
    $t->mark('set', 'pi', '3.0');
    $t->yview('pi');
    is(top($t), '3.0', 'a mark named like a prefix of -pickplace is a mark');

    eval { $t->yview('-pickplace') };
    like($@, qr/^wrong # args: should be "\.text yview -pickplace lineNum\|index" at /,
         '-pickplace needs its argument');
    eval { $t->yview('nowhere') };
    like($@, qr/^bad text index "nowhere" at /, 'a bad index');
    eval { $t->yview('scroll', 1, 'lines') };
    like($@, qr/^bad argument "lines": must be units or pages at /, 'a bad scroll unit');
    $t->destroy;
};

subtest 'see' => sub {
    my $t = text();
    $t->see('11.0');
    is(top($t), '2.0', 'the line just below the window becomes the bottom line');
    $t->see('70.0');
    is(top($t), '66.0', 'a far line is centred');
    $t->see('67.3');
    is(top($t), '66.0', 'a line in view changes nothing');
    eval { $t->see };
    like($@, qr/^wrong # args: should be "\.text see index" at /, 'the usage');

    my $wide = $mw->Text(-font => $small, -width => 20, -height => 3, -wrap => 'none');
    $wide->pack;
    $wide->insert('end', 'x' x 200);
    settle();
    $wide->see('1.150');
    settle();
    my @box = $wide->bbox('1.150');
    ok(@box && $box[0] > $x0 + 5 * $cw && $box[0] < $x0 + 15 * $cw, 'a far character is centred');
    $wide->see('1.165');
    settle();
    @box = $wide->bbox('1.165');
    ok(@box && $box[0] + $box[2] <= $x0 + 20 * $cw, 'one just right of the view comes in');
    $wide->destroy;
    $t->destroy;
};

subtest 'xview and scan' => sub {
    my $t = $mw->Text(-font => $small, -width => 80, -height => 3, -wrap => 'none');
    $t->pack;
    $t->insert('end', ('y' x 300) . "\nshort");
    settle();
    $t->xview('scroll', 1, 'pages');
    settle();
    is(($t->bbox('1.78'))[0], $x0, 'a page is 78 characters of 80');
    $t->xview('moveto', 1);
    settle();
    my @end = $t->bbox('1.299');
    is($end[0] + $end[2], $x0 + 80 * $cw, 'moveto 1: the longest line ends at the right edge');
    is(($t->xview)[1], 1, 'and the view with it');
    $t->xview('moveto', 0);
    settle();
    is_deeply([$t->xview], [0, 80 * $cw / (300 * $cw)], 'the fractions of the longest line');

    $t->scan('mark', 100, 10);
    $t->scan('dragto', 97, 10);
    settle();
    my $shift = int(30 / $cw);
    is(($t->bbox("1.$shift"))[0], $x0, 'dragged 3 pixels left: 30 pixels\' worth of characters');
    $t->scan('dragto', 200, 10);
    settle();
    is(($t->bbox('1.0'))[0], $x0, 'dragged past the start, it stops there');
    $t->scan('m', 100, 10);
    $t->scan('d', 99, 10);
    settle();
    ok(!$t->bbox('1.0'), 'the mark went with the view: prefixes of mark and dragto');
    eval { $t->scan('move', 1, 2) };
    like($@, qr/^bad scan option "move": must be mark or dragto at /, 'a bad scan option');
    eval { $t->scan('mark', 1) };
    like($@, qr/^wrong # args: should be "\.text scan mark\|dragto x y" at /, 'the usage');
    eval { $t->xview('sideways') };
    like($@, qr/^unknown option "sideways": must be moveto or scroll at /, 'a bad xview word');
    $t->destroy;

    $t = text(-height => 5);
    my $h = ($t->dlineinfo('1.0'))[3];
    $t->scan('mark', 0, 100);
    $t->scan('dragto', 0, 100 - $h);
    is(top($t), '11.0', 'dragged up one line\'s height: ten lines');
    $t->scan('dragto', 0, 100 + 20 * $h);
    is(top($t), '1.0', 'down past the start');
    $t->destroy;
};

subtest 'the scroll commands' => sub {
    my @views;
    my $t = text(-yscrollcommand => sub { push @views, [@_] });
    is_deeply($views[-1], [0, 0.1], 'told the view once the text is shown, as two numbers');
    my $told = @views;
    $t->tag('add', 'sel', '1.0', '2.0');
    settle();
    is(scalar @views, $told, 'the same view is not sent twice');
    $t->yview(50);
    settle();
    is_deeply($views[-1], [0.5, 0.6], 'a new view is');

    my $sb = $mw->Scrollbar;
    $t->configure(-yscrollcommand => [$sb, 'set']);
    $t->yview(20);
    settle();
    is_deeply([$sb->get], [0.2, 0.3], 'the [$scrollbar, \'set\'] form');

    my @errors;
    no warnings 'redefine';
    local *Zel::Error = sub { shift; push @errors, [@_] };
    $t->configure(-yscrollcommand => sub { die "scrolled\n" });
    $t->yview(30);
    settle();
    is(scalar @errors, 1, 'a failing command is one background error');
    is($errors[0][-1], '(vertical scrolling command executed by text)',
       'its information ends with the line naming the command');
    $t->yview(40);
    settle();
    is(top($t), '41.0', 'and the widget keeps working');

    my @x;
    $t->configure(-yscrollcommand => undef, -xscrollcommand => sub { push @x, [@_] }, -wrap => 'none');
    settle();
    ok(@x, 'the horizontal one is told too');
    is($x[-1][0], 0, 'from the left');
    $sb->destroy;
    $t->destroy;
};

subtest 'the view kept by insertions and deletions' => sub {
    my $t = $mw->Text(-font => $small, -width => 8, -height => 4);
    $t->pack;
    $t->insert('end', join "\n", 'abcdefghijklmnopqrstuvwx', map { "l$_" } 2 .. 20);
    settle();
    $t->yview('scroll', 2, 'units');
    is(top($t), '1.16', 'the top is inside a wrapped line');
    $t->insert('1.2', '12345678');
    is(top($t), '1.24', 'text inserted before it in its line: the same character at the top');
    is($t->get('1.24'), 'q', 'which is q');
    $t->yview(3);
    is(top($t), '4.0', 'the top at line 4');
    $t->delete('3.0', '6.0');
    is(top($t), '3.0', 'deleting the lines that held it: the deletion\'s start');
    $t->delete('1.0', 'end');
    $t->insert('end', join "\n", 'l1', 'ABCDEFGHIJKLMNOPQRSTUVWX', map { "l$_" } 3 .. 20);
    $t->yview(1);
    $t->yview('scroll', 1, 'units');
    is(top($t), '2.8', 'the top inside a wrapped line, at I');
    $t->delete('1.1', '2.2');
    is($t->get('1.7'), 'I', 'a deletion from the line before into the top\'s, before it');
    is(($t->bbox('1.7'))[1], $y0, 'leaves I on the top display line');
    is(top($t), '1.0', 'which starts the joined line');
    $t->destroy;
};

done_testing;
