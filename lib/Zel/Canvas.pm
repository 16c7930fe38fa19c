package Zel::Canvas;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

require XSLoader;
XSLoader::load('Zel::Canvas');

Zel::Widget->Construct(Canvas => 'canvas');

1;
__END__

=head1 NAME

Zel::Canvas - a window of graphical items: shapes you can tag, find, move, restack and scroll

=head1 SYNOPSIS

    use Zel;
    use Zel::Canvas;

    my $mw = Zel::MainWindow->new;
    my $canvas = $mw->Canvas(-width => 200, -height => 150, -background => 'white',
                             -scrollregion => [0, 0, 400, 300]);
    $canvas->pack;

    my $box = $canvas->create('rectangle', 10, 10, 60, 40, -fill => 'red',
                              -tags => ['shape', 'box']);
    my $ring = $canvas->create('oval', 80, 20, 140, 80, -outline => 'blue', -width => 3,
                               -tags => 'shape');
    $canvas->move('shape', 5, 5);                 # every item tagged 'shape'
    $canvas->itemconfigure($box, -fill => 'green', -outline => undef);
    my @near = $canvas->find('overlapping', 0, 0, 70, 50);     # ($box)
    my @box = $canvas->bbox('all');               # x1 y1 x2 y2 around both
    $canvas->raise($box);                         # drawn over the oval
    $canvas->xview('moveto', 0.25);               # scroll a quarter to the right
    $mw->after(100, sub { $mw->destroy });
    MainLoop;

=head1 DESCRIPTION

C<< $parent->Canvas(%options) >> makes a canvas as a child of C<$parent>
(path name C<.canvas>, C<.canvas1>, ...).  A canvas shows a I<display
list> of items, drawn from the bottom up, so that later items cover
earlier ones.  Items are made with C<create> and then addressed by a
I<tagOrId>:

=over 4

=item *

an item's id, the integer C<create> returned: any text that begins with a
digit and is wholly a number in C notation (C<12>, C<0x1f>, C<017>);

=item *

C<all>, every item;

=item *

any other text, a tag: every item that carries it (C<12a> is a tag).

=back

Items carry any number of tags, in the order given or added; the tag
C<current> is reserved for the item under the pointer.  Ids are never
reused.

Coordinates are canvas coordinates in pixels, given as screen distances:
a number, or a number followed by C<c>, C<i>, C<m> or C<p> for
centimetres, inches, millimetres and printer's points.  They may have
fractions.  The window shows the canvas from its I<origin> (the canvas
point at the window's upper-left corner), which scrolling moves.

Nothing is drawn while a method runs: every change records the area it
damages, and the canvas redraws the damaged area once, when the program
next waits for events.

=head1 OPTIONS

C<< $canvas->configure(...) >> and C<< $canvas->cget('-option') >> read
and change these; unknown options fail with C<unknown option "...">.  A
configure that fails part-way keeps what it applied before the failure
(the size asked for, the view) and then fails with the first message.

=over 4

=item -width => distance, -height => distance

The size of the drawing area asked for (10c by 7c); the window asks for
twice C<-highlightthickness> plus C<-borderwidth> more.

=item -background (-bg), -borderwidth (-bd), -relief

The canvas's background colour and a 3-D frame around the drawing area
(0 pixels, flat).

=item -highlightthickness, -highlightbackground, -highlightcolor

The focus ring around the frame (2 pixels; a negative width acts as 0),
in C<-highlightcolor> while the canvas has the keyboard focus.

=item -scrollregion => [x1, y1, x2, y2]

The part of the canvas that can be scrolled into view, four screen
distances in an array reference (C<undef>: none).  Another count of
values fails with C<bad scrollRegion "...">, and the option is then
cleared.  Read back, it is the array reference given.

=item -confine => boolean

Whether the view is kept within the scroll region (true by default): a
view that sticks out on one side only is moved back.

=item -xscrollincrement => distance, -yscrollincrement => distance

The step of scrolling by units (0: a tenth of the drawing area).  With an
increment the left or top edge of the drawing area always falls on a
multiple of it.

=item -xscrollcommand => callback, -yscrollcommand => callback

Called after each change of the view (or of the scroll region, or of the
window's size) with the two fractions of C<xview> or C<yview>, as
scrollbars want them: C<< -xscrollcommand => sub { $scrollbar->set(@_) } >>.  A
callback that dies is reported through C<Zel::Error>.

=item -closeenough => number

How near, in pixels, the pointer must come to an item to be over it (1).

=item -insertbackground, -insertborderwidth, -insertwidth, -insertontime, -insertofftime, -selectbackground, -selectborderwidth, -selectforeground

The insert cursor and the selection of text items.

=item -cursor, -takefocus

The mouse cursor over the canvas; the focus rule, kept for the bindings.

=back

=head1 ITEMS

=head2 Rectangles and ovals

    $canvas->create('rectangle', $x1, $y1, $x2, $y2, %options)
    $canvas->create('oval', $x1, $y1, $x2, $y2, %options)

A rectangle is the box between the two corners (given in any order), an
oval the ellipse inscribed in it.  Their options:

=over 4

=item -fill => colour

The inside, or C<undef> (the default) for none.  An empty string is not
"none" but a colour name, and fails.

=item -outline => colour

The outline (black), or C<undef> for none.

=item -width => distance

The outline's width, at least 1 (1).

=item -stipple => bitmap

A bitmap (C<gray50>, C<@file.xbm>, ...) that the fill is drawn through;
its pattern is fixed to the canvas, so it keeps its place as the canvas
scrolls.

=item -tags => [tag, ...]

The item's tags: a list in an array reference, one tag as a plain text,
C<[]> or C<undef> for none.  Read back, one tag is that tag and several
are a list.

=back

=for zel-runnable

    use Zel::Canvas;
    my $canvas = $mw->Canvas;
    my $dot = $canvas->create('rectangle', 10, 10, 10, 10, -fill => 'red');
    my @box = $canvas->bbox($dot);          # 9 9 12 12: a unit, plus the outline
    my $oval = $canvas->create('oval', 30, 40, 10, 20, -tags => ['a', 'b']);
    my @coords = $canvas->coords($oval);    # 10 20 30 40
    my @tags = $canvas->itemcget($oval, '-tags');   # 'a', 'b'

An unfilled rectangle or oval with an outline is hollow: a point inside
it is as far from it as from its outline, and an area within the hollow
does not overlap it.  One with neither outline nor fill counts as solid.

The other item types (text, line, polygon, arc, bitmap, image and window)
are not built yet: C<create> fails for them with C<unknown or ambiguous
item type "...">.

=head1 METHODS

Every method takes the canvas first.  Methods that use one item use the
first (lowest) item the tagOrId selects and give nothing when it selects
none.  Subcommand names may be abbreviated: C<bb> for C<bbox>, C<coo>
for C<coords>, C<sca> for C<scale>; C<canvasx> and C<canvasy> only in
full.  A wrong argument count fails with C<wrong # args: should be
"...">.

=head2 Making, changing and deleting items

=over 4

=item $canvas->create($type, @coordinates, %options)

Makes an item of the type (any unique prefix of its name: C<rect>,
C<o>) on top of the display list and returns its id.  A failed creation
still uses up its id.

=item $canvas->coords($tagOrId), $canvas->coords($tagOrId, @coordinates)

The item's coordinates, or new ones.  Rectangles and ovals take 0 or 4
values (C<wrong # coordinates: expected 0 or 4, got 3>); values before a
bad one are kept.

=item $canvas->itemconfigure($tagOrId, %options), $canvas->itemcget($tagOrId, $option)

Changes options of every item selected, up to the first failure; with
one option (or none) describes the first item's option (or all of them)
as C<configure> does.  C<itemcget> reads one option of the first item.

=item $canvas->move($tagOrId, $dx, $dy), $canvas->scale($tagOrId, $x, $y, $xScale, $yScale)

Moves every item selected by the two distances, or scales it about the
point C<$x, $y> (C<scale factor cannot be zero>).

=for zel-runnable

    use Zel::Canvas;
    my $canvas = $mw->Canvas;
    my $id = $canvas->create('oval', 10, 10, 30, 30);
    $canvas->move($id, '1c', 0);             # a centimetre to the right
    $canvas->scale($id, 0, 0, 2, 2);         # twice as large, from the corner
    my $type = $canvas->type($id);           # 'oval'

=item $canvas->delete(@tagOrIds)

Deletes every item that any of them selects, with its bindings.

=item $canvas->type($tagOrId)

The first item's type name.

=back

=head2 Tags and searches

=over 4

=item $canvas->addtag($tag, $search, @words), $canvas->find($search, @words)

Gives the tag to, or returns the ids of, the items a search finds:

    above tagOrId           the item just above the last one selected
    all                     every item, bottom to top
    below tagOrId           the item just below the first one selected
    closest x y ?halo? ?start?
                            the topmost item nearest the point; within the
                            halo every item counts as touching it.  With a
                            start item, the next one below it among equally
                            near ones, so that repeated calls cycle
    enclosed x1 y1 x2 y2    the items wholly inside the rectangle
    overlapping x1 y1 x2 y2 the items inside or across the rectangle
    withtag tagOrId         the items selected

C<above> and C<all> need at least two letters (C<ab>, C<al>).

=for zel-runnable

    use Zel::Canvas;
    my $canvas = $mw->Canvas;
    $canvas->create('rectangle', $_ * 20, 0, $_ * 20 + 10, 10, -fill => 'red') for 0 .. 3;
    my @inside = $canvas->find('enclosed', 15, -5, 55, 15);     # 2 3
    my ($near) = $canvas->find('closest', 12, 5);               # 1
    $canvas->addtag('left', 'overlapping', 0, 0, 25, 10);       # items 1 and 2

=item $canvas->gettags($tagOrId), $canvas->dtag($tagOrId, $tag)

The first item's tags; every occurrence of the tag (the tagOrId itself
when no tag is given) removed from every item selected.

=item $canvas->bbox(@tagOrIds)

The box around every item selected, four integers, or nothing when they
select no item with a box.

=item $canvas->raise($tagOrId, $aboveThis), $canvas->lower($tagOrId, $belowThis)

Moves the items selected, in their order, just above the last item of
C<$aboveThis> (or to the top), or just below the first item of
C<$belowThis> (or to the bottom).  A second tagOrId that selects nothing
fails (C<tagOrId "x" doesn't match any items>, C<tag "x" doesn't match
any items>).

=item $canvas->bind($tagOrId), $canvas->bind($tagOrId, $sequence), $canvas->bind($tagOrId, $sequence, $callback)

The sequences bound to a tag (an id binds the item itself: C<item "5"
doesn't exist> when there is none), the callback bound to one, or a new
binding; an empty callback deletes it, and a text beginning with C<+>
binds the rest when the sequence is unbound (C<Append bindings not
implemeted> when it is).  Only key, button, motion, enter and leave
events can be bound (C<requested illegal events; ...>).  The bindings
are kept; delivering events to items is not built yet.

=back

=head2 The view

=over 4

=item $canvas->xview, $canvas->yview

The visible part of the scroll region, as two fractions (0 and 1 without
a region).

=item $canvas->xview(moveto => $fraction), $canvas->xview(scroll => $n, 'units' | 'pages')

Puts the fraction of the scroll region at the left (top) edge, or
scrolls by units (the increment) or pages (nine tenths of the drawing
area).  C<yview> does the same vertically.

=for zel-runnable

    use Zel::Canvas;
    my $canvas = $mw->Canvas(-width => 200, -height => 100, -highlightthickness => 0,
                             -scrollregion => [0, 0, 1000, 1000]);
    $canvas->pack;
    $mw->update;
    $canvas->xview(moveto => 0.5);
    my @view = $canvas->xview;               # 0.5 0.7
    my $left = $canvas->canvasx(0);          # 500

=item $canvas->canvasx($windowX, $grid), $canvas->canvasy($windowY, $grid)

The canvas coordinate of a window coordinate, rounded to the nearest
multiple of the grid when one is given.

=item $canvas->scan(mark => $x, $y), $canvas->scan(dragto => $x, $y)

Remembers a pointer position; then moves the view ten times as far as
the pointer has moved from it, the other way.

=back

=head2 Text items

C<dchars>, C<focus>, C<icursor>, C<index>, C<insert> and C<select> edit
the text of items and choose the item with the insert cursor; they work
with text items, which are not built yet (C<can't find an indexable item
"...">).  C<< $canvas->focus >> gives the focus item's id, and
C<< $canvas->focus('') >> clears it.  C<postscript> is not built yet.

=cut
