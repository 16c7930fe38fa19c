package Zel::Entry;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

require XSLoader;
XSLoader::load('Zel::Entry');

Zel::Widget->Construct(Entry => 'entry');

1;
__END__

=head1 NAME

Zel::Entry - a one-line text field with an insertion cursor, a selection and a horizontal view

=head1 SYNOPSIS

    use Zel;
    use Zel::Entry;
    use Zel::Scrollbar;

    my $mw = Zel::MainWindow->new;
    my $name = 'world';
    my $entry = $mw->Entry(-textvariable => \$name, -width => 30);
    my $bar = $mw->Scrollbar(-orient => 'horizontal');
    $entry->configure(-xscrollcommand => [$bar, 'set']);
    $entry->pack(-side => 'top', -fill => 'x');
    $bar->pack(-side => 'top', -fill => 'x');

    $entry->insert(0, 'hello ');               # $name is now 'hello world'
    $entry->icursor('end');
    $entry->selection('range', 0, 5);          # 'hello' is selected
    my $text = $entry->get;                    # 'hello world'
    my $first = $entry->index('sel.first');    # 0
    $mw->update;
    my ($left, $right) = $entry->xview;        # 0 1: all of it is in view
    $entry->destroy;

=head1 DESCRIPTION

C<< $parent->Entry(%options) >> makes an entry as a child of C<$parent>
(path name C<.entry>, C<.entry1>, ...).  It shows one line of text, which
a program changes with C<insert> and C<delete> (or through
C<-textvariable>); what keys and the mouse do is left to the bindings.
With the keyboard focus the insertion cursor blinks before the character
it stands at.  A selection, while the entry exports it, is the C<PRIMARY>
selection of the display.

The entry asks for C<-width> times the width of C<0> in its font, plus
its inset on both sides: the highlight ring, the border and one pixel
(with the defaults 5 pixels each side), and for the font's height plus
the inset.  A text that fits the window is placed by C<-justify>; a
longer one scrolls (C<xview>, C<scan>), never so far that space is left
after its last character.

Characters are 8-bit, as the fonts are: text enters under the Latin-1
rule of L<Zel/TEXT AND CHARACTERS>, C<get> returns a byte string of
Latin-1 characters, and indices count those bytes.  A newline is shown as
its escape, not as a line break.

=head1 INDICES

The methods below that take an index accept:

=over 4

=item a number

The character of that index, counting from 0; a number past the end is
the end, a negative one 0.

=item C<end>

The position after the last character (the number of characters).

=item C<insert>

The character the insertion cursor stands before.

=item C<anchor>

The fixed end of the selection that C<selection('adjust')> and
C<selection('to')> extend from.

=item C<sel.first>, C<sel.last>

The first selected character and the one after the last.  They must be
given with at least five characters (C<sel.f>, C<sel.l>).

=item C<@x>

The character at window x.  A point left of the text area gives the
first visible character, one right of it the character after the last
visible one; an empty entry gives 0.

=back

Keywords may be abbreviated to any prefix (C<e>, C<i>, C<a>).  A word
that starts with C<s> fails with C<selection isn't in entry> while there
is no selection; any other word fails with C<bad entry index "...">.

=head1 OPTIONS

=over 4

=item -textvariable => \$scalar

The entry shows the scalar's text and follows it: setting the option
takes the scalar's text as the value (an undefined scalar empties the
entry), a write to the scalar changes the value, and every C<insert> and
C<delete> stores the new value into it.

=item -show => $char

Every character is shown as the first character of this text (C<'*'>
for a password); measuring, the view and the exported selection use the
masked text, while C<get> still answers the value.  An empty value shows
the text itself.

=item -state => 'normal' | 'disabled'

A disabled entry ignores C<insert> and C<delete> (they succeed and do
nothing) and shows no cursor; C<icursor> still moves the cursor.  Another
word fails with C<bad state value "...": must be normal or disabled> and
leaves C<normal>.

=item -width => $chars

The width asked for, in widths of C<0> (20).  0 or less: as wide as the
text.

=item -justify => 'left' | 'right' | 'center'

Where a text shorter than the window lies: at the left or right edge of
the text area, or centred on the window.

=item -exportselection => $boolean

Whether the selection is the C<PRIMARY> selection (1).  An entry that
exports its selection loses it when another window takes C<PRIMARY>.

=item -xscrollcommand => $callback

Called at the next idle time after the view or the text changed, once
for any number of changes, with two fractions: the first and last
visible character as parts of the text (C<0 1> when all of it is in
view).  C<< [$scrollbar, 'set'] >> ties a scrollbar to the entry.  An
entry that is not mapped calls it once it is.  A failing callback goes
to C<< Zel->Error >> with the line
C<(horizontal scrolling command executed by entry)>; drawing goes on.

=item -insertbackground, -insertwidth, -insertborderwidth, -insertontime, -insertofftime

The cursor's colour, its width (2; 0 or less counts as 2), its raised
border (0, at most half the width), and the milliseconds it is shown
(600) and hidden (300) while it blinks.  C<-insertofftime> 0 keeps it
shown without blinking.

=item -selectbackground, -selectborderwidth, -selectforeground

The selection's raised background, its border width (1) and the colour
of selected text.

=item -background (-bg), -foreground (-fg), -font

The colours of the entry and of its text, and the font.

=item -borderwidth (-bd), -relief, -highlightthickness, -highlightcolor, -highlightbackground

The border (2, sunken) and the ring around it (2 pixels), in
C<-highlightcolor> while the entry has the focus and in
C<-highlightbackground> otherwise.  A negative thickness counts as 0.

=item -cursor, -takefocus

The mouse cursor shown over the entry (C<xterm>) and the focus rule for
the bindings.

=back

C<< $entry->configure(...) >> and C<< $entry->cget('-option') >> read and
change them; an unknown option fails with C<unknown option "...">.  A
configure that fails part-way keeps the options it has applied and still
follows its variable.

=head1 METHODS

=over 4

=item $entry->insert($index, $text)

Inserts the text before the character at the index.  The cursor, the
selection and the anchor move with the characters after it.

=for zel-runnable

    use Zel::Entry;
    my $e = $mw->Entry;
    $e->insert(0, 'hello');
    $e->icursor(2);
    $e->insert(2, 'abc');
    my ($text, $cursor) = ($e->get, $e->index('insert'));   # 'heabcllo' 5

=item $entry->delete($first), $entry->delete($first, $last)

Deletes the character at C<$first>, or those from C<$first> up to (not
including) C<$last>; nothing when C<$last> is not after C<$first>.  A
selection left empty is cleared.

=item $entry->get

The value (never the masked text).

=item $entry->icursor($index)

Puts the insertion cursor before the character at the index.

=item $entry->index($index)

The index as a number.

=item $entry->bbox($index)

The box of the character at the index in window coordinates: x, y,
width, height.  C<end> gives the last character's box; in an empty
entry the box has width 0.

=for zel-runnable

    use Zel::Entry;
    my $e = $mw->Entry;
    $e->insert(0, 'abc');
    $e->pack;
    $mw->update;
    my ($x, $y, $width, $height) = $e->bbox('end');          # the box of 'c'

=item $entry->selection('range', $start, $end)

Selects the characters from C<$start> up to C<$end>.  C<$start> not
before C<$end> clears the selection; an exporting entry claims
C<PRIMARY> in both cases.

=item $entry->selection('from', $index), $entry->selection('to', $index)

C<from> sets the anchor; C<to> selects from the anchor to the index.

=item $entry->selection('adjust', $index)

Moves the anchor to the end of the selection farther from the index,
then selects from it to the index.

=item $entry->selection('clear'), $entry->selection('present')

Clears the selection; answers 1 when there is one and 0 otherwise.

=for zel-runnable

    use Zel::Entry;
    my $e = $mw->Entry(-show => '*');
    $e->insert(0, 'secret');
    $e->selection('range', 0, 'end');
    my $exported = $e->SelectionGet;                         # '******'
    my $present = $e->selection('present');                  # 1

=item $entry->xview

The visible part as two fractions of the text.

=item $entry->xview($index)

Makes the character at the index the first visible one, as far as the
text allows.

=item $entry->xview('moveto', $fraction), $entry->xview('scroll', $n, 'units' | 'pages')

Shows the text from the character at that fraction of it, or moves the
view by C<$n> characters or pages (a page is the width of the text area
in widths of C<0>, less two).

=item $entry->scan('mark', $x), $entry->scan('dragto', $x)

C<mark> remembers a pointer position and the view; C<dragto> moves the
view ten times the distance from the mark, in widths of C<0>.

=for zel-runnable

    use Zel::Entry;
    my $e = $mw->Entry(-width => 10);
    $e->insert(0, 'x' x 100);
    $e->pack;
    $mw->update;
    $e->xview(50);
    $e->scan('mark', 100);
    $e->scan('dragto', 100 + 3 * 8);     # three widths of "0" (8 pixels): 30 characters back
    my ($left) = $e->xview;              # 0.2

=back

=head1 ERRORS

The option words of C<selection>, C<scan> and C<xview> may be
abbreviated, those of C<selection> to one letter
(C<< $entry->selection('r', 0, 3) >>).  Wrong calls fail with:

    bad option "...": must be bbox, cget, configure, delete, get, icursor, index, insert, scan, selection, or xview
    bad selection option "...": must be adjust, clear, from, present, range, or to
    bad scan option "...": must be mark or dragto
    wrong # args: should be ".entry insert index text"
    wrong # args: should be ".entry select option ?index?"

and the index messages above.  Positions of C<scan> that are not whole
numbers fail with C<'...' isn't numeric>.

=cut
