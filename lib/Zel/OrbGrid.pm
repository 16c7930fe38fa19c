package Zel::OrbGrid;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

require XSLoader;
XSLoader::load('Zel::OrbGrid');

Zel::Widget->Construct(OrbGrid => 'orbGrid');
Zel::EnterMethods(__PACKAGE__, __FILE__, qw(
    anchor bdtype delete dragsite dropsite entrycget edit entryconfigure format
    geometryinfo info index move nearest selection set size sort unset xview yview));

1;
__END__

=head1 NAME

Zel::OrbGrid - a spreadsheet grid: rows and columns of cells that hold display items

=head1 SYNOPSIS

    use Zel;
    use Zel::OrbGrid;

    my $mw = Zel::MainWindow->new;
    my $grid = $mw->OrbGrid(-width => 3, -height => 4);
    $grid->pack;

    # Row 0 and column 0 are the headers (-topmargin and -leftmargin 1).
    my @names = qw(pear apple fig);
    $grid->set(1, 0, -text => 'Fruit');
    $grid->set(2, 0, -text => 'Price');
    for my $row (1 .. 3) {
        $grid->set(0, $row, -text => $row);
        $grid->set(1, $row, -text => $names[$row - 1]);
        $grid->set(2, $row, -text => 10 * $row);
    }
    my ($x, $y) = split ' ', $grid->index('max', 'max');    # 2 3
    $grid->sort('rows', 1, 3);                     # apple, fig, pear
    my $first = $grid->entrycget(1, 1, '-text');   # 'apple'
    $grid->size('column', 2, -size => '6char', -pad0 => 4);
    $grid->unset(2, 3);
    $grid->after(500, sub { $mw->destroy });
    Zel::MainLoop();

=head1 DESCRIPTION

C<< $parent->OrbGrid(%options) >> makes a grid as a child of C<$parent>
(path name C<.orbgrid>, C<.orbgrid1>, ...); the function form is
C<Zel::orbGrid($parent, $path, %options)>.  Its class is C<OrbGrid>.

A grid is a sparse table: only the cells that were set exist, so a grid
of any extent costs what it holds.  Columns count along x and rows along
y, both from 0; the first C<-leftmargin> columns and C<-topmargin> rows
are the headers, which stay in place while the rest scrolls.  Each cell
holds one display item (see L<Zel::DItemStyle>): a C<text> item, an
C<imagetext> item, an C<image> item or a C<window> item that shows a
child window of the grid.  A row or column exists once one of its cells
was set or its size was configured; it is gone only when it is deleted.

The grid works out the size it asks its geometry manager for at idle
time, after every change: room for C<-width> columns and C<-height> rows
at their own sizes (with 0, for the columns or rows that hold data and
one more), inside its border and highlight ring.

The view of the grid -- scrolling (C<xview>, C<yview>,
C<geometryinfo>), drawing and formatting (C<format>, C<nearest>,
C<bdtype>, C<info bbox>) and the selection (C<selection>) -- comes with
a later version: for now those subcommands fail with
C<orbGrid subcommand "xview" is not implemented yet> (and so on), and
the grid draws nothing.

=head1 INDEX WORDS

Wherever a method takes C<$x> and C<$y> (or a row or column in
C<delete>, C<move> and C<sort>), each is an integer (a negative one
counts as 0) or one of two words: C<max>, the highest index at which a
column or row was made, and C<end>, one more.  Either word is at least
the margin count of its axis, so on a new grid C<< $grid->index('max',
'max') >> is C<1 1>.  Any other word fails with C<'word' isn't numeric>.

=head1 OPTIONS

=over 4

=item -width => columns, -height => rows

How many columns and rows the grid asks room for (4 and 10); 0 means
those that hold data and one more.

=item -leftmargin => count, -topmargin => count

The header columns and rows (1 each).

=item -itemtype => 'text' | 'imagetext' | 'image' | 'window'

The type of the items that C<set> makes when it names none (C<text>).

=item -font, -foreground (-fg), -background (-bg), -padx, -pady

The font and colours of the items' default styles and the pads around
their contents (2 pixels each).  The width of C<0> and the line height
of C<-font> are the grid's character size (see L</SIZES>).

=item -selectbackground, -selectforeground, -selectborderwidth, -selectmode, -selectunit

The look of selected cells and the selection's rules (C<single>,
C<row>); kept for the selection.

=item -borderwidth (-bd), -relief, -highlightthickness, -highlightcolor, -highlightbackground

The frame (2, C<sunken>), the focus ring (2 pixels, in
C<-highlightcolor> while the grid has the focus) and the colour of the
frame and of the window's background (C<-highlightbackground>).

=item -state => 'normal' | 'disabled'

Any other value fails with C<bad state value "...":  must be normal or
disabled> (two blanks), and the state becomes C<normal>; the other
options of the same call keep their new values.

=item -xscrollcommand, -yscrollcommand, -sizecmd, -formatcmd, -editnotifycmd, -editdonecmd

Callbacks, kept for the view and for editing.

=item -floatingrows, -floatingcols, -takefocus, -cursor

Two booleans kept as they are, the focus rule, and the mouse cursor over
the grid.

=back

C<< $grid->configure(...) >> and C<< $grid->cget('-option') >> read and
change them; an unknown option fails with C<unknown option "...">.

=head1 METHODS

Subcommand names may be abbreviated: the first of the grid's subcommands
(in the order anchor, bdtype, cget, configure, delete, dragsite,
dropsite, entrycget, edit, entryconfigure, format, geometryinfo, info,
index, move, nearest, selection, set, size, sort, unset, xview, yview)
that begins with the word is taken, so C<e> is C<entrycget>, C<ed>
C<edit>, C<i> C<info>, C<s> C<selection>, C<si> C<size> and C<so>
C<sort>.  A wrong number of words fails with C<wrong # args: should be
"...">, an unknown name with the list of them.

=over 4

=item $grid->set($x, $y, %options)

Puts a new display item in the cell, which is made when it does not
exist; an item already there is freed (a window item gives its window
up).  The item's type is the last C<-itemtype> among the options (any
abbreviation of it), else the grid's C<-itemtype>; every option,
C<-itemtype> included, then configures the item.  An odd number of words
fails with C<value for "..." missing> and an unknown type with
C<unknown display type "...">, both before anything is made; a bad item
option fails after the cell and its new item were made.

=for zel-runnable

    use Zel::OrbGrid;
    my $grid = $mw->OrbGrid;
    $grid->set(2, 3, -text => 'hello');
    $grid->set(2, 3, -itemtype => 'window', -window => $grid->Frame(-width => 40));
    my $type = $grid->entrycget(2, 3, '-itemtype');        # 'window'

=item $grid->unset($x, $y)

Frees the cell and its item; a cell that does not exist is no error.

=item $grid->entrycget($x, $y, $option), $grid->entryconfigure($x, $y, ?$option?, ?$value, ...?)

Read and change the options of a cell's item, as C<cget> and
C<configure> do for the grid.  A missing cell fails with C<entry "x,y"
does not exist>, naming the cell by the words as given.

=item $grid->info('exists', $x, $y)

1 when the cell exists, else 0.  C<info bbox> comes with the view.
Another word fails with C<unknown option "...": must be bbox or exists>,
a wrong count with C<wrong # of arguments, should be ".grid info exists
x y".>.

=item $grid->index($x, $y)

The two indices the words name, as one text C<"x y">.

=item $grid->delete('row' | 'column', $from, ?$to?)

Deletes whole rows or columns with their cells, from C<$from> to C<$to>
in either order.  The dimension is any abbreviation of C<row> or
C<column>; another word fails with C<wrong dimension "...", should be
row or column>.

=item $grid->move('row' | 'column', $from, $to, $by)

Renumbers the rows or columns from C<$from> to C<$to> by C<$by>.  Rows
or columns they land on are deleted first, and so are those that would
land below 0.  A move beyond index 2147483647 fails with C<can't move
rows beyond index 2147483647> (or columns) and changes nothing.

=for zel-runnable

    use Zel::OrbGrid;
    my $grid = $mw->OrbGrid;
    $grid->set($_, 0, -text => "column $_") for 0 .. 4;
    $grid->move('column', 0, 2, 2);                # 0, 1, 2 become 2, 3, 4
    my $text = $grid->entrycget(4, 0, '-text');    # 'column 2'

=item $grid->size('row' | 'column', $index, ?option => value ...?)

=item $grid->size('row' | 'column', 'default', ?option => value ...?)

Reads or changes the size of one row or column (which is made when it
does not exist), or the default size of rows or columns; see L</SIZES>.

=item $grid->sort('rows' | 'columns', $start, $end, ?option => value ...?)

Orders the rows C<$start> to C<$end> by the texts of their cells in the
key column, or the columns by the texts in the key row; whole rows or
columns move.  The dimension is any abbreviation of C<rows> or
C<columns>.  Options (any abbreviation):

=over 4

=item -type => 'ascii' | 'integer' | 'real'

Compare the texts as bytes (the default), as integers or as numbers.
Bad integers fail with their message (C<'x' isn't numeric>) and the line
C<(converting list element from string to integer)> in the error
information; the rows are then left in the order the sort had reached.

=item -order => 'increasing' | 'decreasing'

=item -key => index

The key column (or row): by default the first after the margins.

=item -command => callback

Not supported: fails with C<Need Callback Handling Added>.

=back

Only text and imagetext items have a key; a cell without one, and every
index in the range that has no row at all, compares equal to the others
without a key and comes first going up (last going down).  A range that
starts at or beyond the last row, or is one row, changes nothing.  A sort
whose range reaches the last row leaves C<max> one past the last row
that received a line.  Bad
words fail with C<wrong type "...": must be ascii, integer or real>,
C<wrong order "...": must be increasing or decreasing>, C<wrong option
"...": must be -command, -key, -order or -type>, C<wrong dimension
"...", should be row or column> or C<value for "..." missing>.

=for zel-runnable

    use Zel::OrbGrid;
    my $grid = $mw->OrbGrid;
    $grid->set(1, $_, -text => (10, 9, 100)[$_ - 1]) for 1 .. 3;
    $grid->sort('rows', 1, 3, -type => 'integer');
    my @column = map { $grid->entrycget(1, $_, '-text') } 1 .. 3;   # 9 10 100

=item $grid->anchor('get'), $grid->anchor('set', $x, $y), $grid->anchor('clear')

=item $grid->dragsite(...), $grid->dropsite(...)

The anchor cell and the drag and drop sites: C<get> answers C<"x y">
(C<-1 -1> when none is set).  C<set> with other than two indices fails
with C<wrong # of arguments, must be: .grid anchor set x y>, C<clear>
with more words with C<... anchor clear>, another word with C<wrong
option "...", must be clear, get or set>.

=item $grid->edit($option, ...)

Editing cells in place is not there: always fails with C<$option not
implemented>.

=item $grid->xview, $grid->yview, $grid->geometryinfo, $grid->nearest, $grid->bdtype, $grid->format, $grid->selection

Come with the view; see L</DESCRIPTION>.

=back

=head1 SIZES

Each row and column has a size spec: C<-size> and its pads
C<-pad0> (left of a column, above a row) and C<-pad1> (right, below), 2
pixels each unless set.  C<-size> is

=over 4

=item C<default>

the grid's default size of rows or columns (and its pads), for rows and
columns never configured too;

=item C<auto>

the largest item of the row or column (at least 1 pixel; the default's
pixels while it has no cells);

=item a screen distance (C<40>, C<1c>)

that many pixels;

=item a count of characters (C<3char>, C<2.5 char>)

that many widths of C<0> (columns) or line heights (rows) of C<-font>,
cut to whole pixels.  C<char>, C<3 chars> and C<-1char> fail with C<bad
screen distance "...">.

=back

Without options C<size> answers the size spec as one text, for
example C<-size default -pad0 2 -pad1 2> or C<-size 3.000000char -pad0 0
-pad1 2>.  An odd number of words fails with C<value missing for option
"...">, another option with C<Unknown option "..."; must be -pad0, -pad1
or -size>, an index that is neither an integer nor C<default> with
C<unknown option "..."; must be an integer or "default">; a refused
size spec is left as it was.  The defaults are 10 characters for
columns and 1.2 characters for rows; setting a default to C<default>
makes it 10 and 1.1 characters.

=for zel-runnable

    use Zel::OrbGrid;
    my $grid = $mw->OrbGrid;
    $grid->size('column', 2, -size => 40, -pad0 => 0);
    my $spec = $grid->size('column', 2);           # '-size 40 -pad0 0 -pad1 2'
    $grid->size('row', 'default', -size => 20);    # every row 20 pixels

=cut
