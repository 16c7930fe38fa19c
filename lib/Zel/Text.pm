package Zel::Text;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

require XSLoader;
XSLoader::load('Zel::Text');

Zel::Widget->Construct(Text => 'text');

1;
__END__

=head1 NAME

Zel::Text - an editable text of many lines, with marks and tagged ranges

=head1 SYNOPSIS

    use Zel;
    use Zel::Text;

    my $mw = Zel::MainWindow->new;
    my $text = $mw->Text(-width => 40, -height => 10, -wrap => 'word');
    $text->pack(-fill => 'both', -expand => 1);
    $text->insert('end', "A first line\n", 'title', "and a second one\n");
    $text->tag('configure', 'title', -foreground => 'blue');
    my $where = $text->index('insert');            # '3.0': after what was inserted
    my $word = $text->get('1.2', '1.2 wordend');   # 'first'
    $text->mark('set', 'here', '2.4');
    $text->tag('add', 'sel', '2.0', '2.3');        # selected: 'and'
    my $selected = $text->SelectionGet;            # 'and'
    $text->delete('1.0', '2.0');                   # the first line goes
    MainLoop;

=head1 DESCRIPTION

C<< $parent->Text(%options) >> makes a text widget as a child of
C<$parent> (path name C<.text>, C<.text1>, ...).  A text holds lines of
characters, each ending in a newline; the last line of a text is always
followed by its final newline, which no deletion removes.

Characters are named by I<indices> (below).  I<Marks> are named positions
between characters that move with the text around them; I<tags> are named
sets of character ranges that carry display options.  The tag C<sel> is
the selection: while C<-exportselection> is on, selecting characters makes
the text the owner of the PRIMARY selection, and what other programs (or
C<SelectionGet>) retrieve is the selected characters, the ranges joined.

Several tags in a list, as in C<insert> and C<-tabs>, are given as an
array reference (C<['title', 'bold']>); a plain string is a list of one.

=head1 INDICES

An index is a base followed by any number of modifiers, with white space
allowed between them.

=over 4

=item I<line>.I<char>, I<line>.end

Lines count from 1, characters from 0.  Numbers may be written in
decimal, hexadecimal (C<0x1f>) or octal (a leading C<0>: C<010.0> is line
8).  Positions outside the text are brought in: C<0.0> and C<1.-7> are
C<1.0>, a character past the line's end is its newline, a line past the
end is C<end>.  C<3.end> is the newline of line 3.

=item end

The position after the final newline (C<e> and C<en> too).  Text is never
inserted there: C<insert('end', ...)> puts it before the final newline.

=item I<mark>

The position of a mark, C<insert> (the insertion cursor) and C<current>
among them.  A mark whose whole name is the index string wins over any
other reading of it, so a mark named C<a+1c> is found as such.

=item I<tag>.first, I<tag>.last

The first character with the tag, and the position after its last one.
For a tag on no character: C<text doesn't contain any characters tagged
with "sel">.

=item @I<x>,I<y>

The character at a point of the window (in pixels from its top left
corner).  A point above the text is the first position shown, one left
or right of it is taken at that edge, and one below the last line shown
is that line's last position: C<@0,0> is the top left character,
C<@10000,10000> the end of the last line shown.

=item Modifiers

C<+ I<n> chars>, C<- I<n> chars>, C<+ I<n> lines>, C<- I<n> lines> (any
prefix of C<chars> or C<lines>: C<insert+2c>, C<insert - 1 lines>), which
keep the position in the line where they can; C<linestart>, C<lineend>,
C<wordstart>, C<wordend> (at least their first five letters).  Words are
letters, digits and underscores; C<wordend> always moves at least one
position.

=back

An index that reads as none of these fails with C<bad text index "...">.

=for zel-runnable

    use Zel::Text;
    my $t = $mw->Text;
    $t->insert('end', "hello world\nsecond line");
    my @at = map { $t->index($_) }
        '1.0 wordend', 'end', '2.3 linestart', 'end - 1 chars', '1.0 + 1 lines lineend';
    # 1.5 3.0 2.0 2.11 2.11

=head1 OPTIONS

=over 4

=item -width => chars, -height => lines

The size asked for: -width characters as wide as C<0> in the font and
-height lines of the font's height (80 by 24), inside C<-padx> and
C<-pady> (1 pixel), the border (C<-borderwidth>, 2) and the highlight
ring (C<-highlightthickness>, 2).  Values below 1 count as 1.

=item -font, -foreground (-fg), -background (-bg)

The text's font and colours.

=item -state => 'normal' | 'disabled'

A disabled text ignores C<insert> and C<delete> (they succeed and change
nothing).  Another value fails with C<bad state value "...": must be
normal or disabled> and leaves C<normal>.

=item -wrap => 'char' | 'none' | 'word'

How long lines are broken on the screen.  Another value fails with C<bad
wrap mode "...": must be char, none, or word> and leaves C<char>.

=item -tabs => [stop, ?alignment?, stop, ...]

Tab stops: screen distances (C<2c>, C<1i>, C<40>), each optionally
followed by C<left>, C<right>, C<center> or C<numeric> (any prefix).  A
bad alignment fails with C<bad tab alignment "...": must be left, right,
center, or numeric>, and the error information then names
C<(while processing -tabs option)>.

=item -spacing1, -spacing2, -spacing3

Extra space above a line, between its wrapped parts and below it, in
pixels; negative values count as 0.  They have no default in the option
database: the widget starts with 0.

=item -selectbackground, -selectforeground, -selectborderwidth

The look of the selection.  They are the options of the tag C<sel> as
well: changing either side changes the other.

=item -exportselection => boolean

Whether the selection is the PRIMARY selection (on by default).  Switching
it on while characters are selected claims PRIMARY.

=item -insertbackground, -insertwidth, -insertborderwidth, -insertontime, -insertofftime

The insertion cursor: its colour, width and border, and how long it shows
and hides while the text has the focus (600 and 300 milliseconds;
C<-insertofftime> 0 keeps it on).

=item -setgrid => boolean

Whether the toplevel's size is counted in the text's characters and lines.

=item -xscrollcommand => callback, -yscrollcommand => callback

Told the view after every change of it, with two fractions: the part of
the text shown, from its first to its last line (vertical) or of the
longest line shown (horizontal).  The same view is not told twice.  A
callback is a code reference or C<[$object, 'method', ...]>, so
C<< -yscrollcommand => [$scrollbar, 'set'] >> keeps a scrollbar with the
text.  A callback that dies is reported as a background error whose last
line names it, as in C<(vertical scrolling command executed by text)>.

=item -relief, -borderwidth (-bd), -padx, -pady, -highlightthickness, -highlightcolor, -highlightbackground, -cursor, -takefocus

The frame, the focus ring, the mouse cursor (C<xterm>) and the focus
rule.

=back

A configuration that fails part-way keeps what it applied before the
failure; C<configure> and C<cget> read and change the options.

=head1 METHODS

=over 4

=item $text->insert($index, $chars, ?$tags, $chars, $tags, ...?)

Inserts the characters at the index; each further pair follows the one
before it.  Characters given with a tag list carry exactly those tags;
characters without one take the tags of the range they are inserted
into (not of a range they start or end).

=for zel-runnable

    use Zel::Text;
    my $t = $mw->Text;
    $t->insert('end', 'plain ', [], 'bold', ['b', 'strong'], ' more');
    my @b = $t->tag('ranges', 'b');                 # 1.6 1.10

=item $text->delete($index1, ?$index2?)

Deletes from C<$index1> up to C<$index2>, or the one character at
C<$index1>; nothing when C<$index2> is not after it.  The final newline
stays (without tags): C<delete('1.0', 'end')> leaves an empty text.

=item $text->get($index1, ?$index2?)

The characters from C<$index1> up to C<$index2>, or the one at
C<$index1>; an empty string when C<$index2> is not after it.

=item $text->index($index)

The index as I<line>.I<char>.

=item $text->compare($index1, $op, $index2)

1 or 0: whether the positions compare as C<< < >>, C<< <= >>, C<==>,
C<< >= >>, C<< > >> or C<!=> say.  Another operator fails with C<bad
comparison operator "...": must be <, <=, ==, >=, >, or !=>.

=item $text->mark('set', $name, $index), $text->mark('unset', $name, ...)

Sets (makes or moves) a mark, and removes marks; C<insert> and C<current>
cannot be removed, and unknown names are passed over.  The cursor never
goes after the final newline.

=item $text->mark('names'), $text->mark('next', $index), $text->mark('previous', $index)

All mark names; the first mark at or after a position (after a mark, when
a mark's name is given), or the last mark before it; C<undef> when there
is none.

=item $text->mark('gravity', $name, ?'left' | 'right'?)

A mark's gravity: with C<right> (the default) text inserted at the mark
goes before it, with C<left> after it.  An unknown mark fails with C<there
is no mark named "...">.

=for zel-runnable

    use Zel::Text;
    my $t = $mw->Text;
    $t->insert('end', 'abcdef');
    $t->mark('set', 'm', '1.3');
    $t->insert('1.3', 'xy');
    my $right = $t->index('m');                     # 1.5
    $t->mark('gravity', 'm', 'left');
    $t->insert('1.5', 'zz');
    my $left = $t->index('m');                      # 1.5

=item $text->tag('add', $tag, $index1, ?$index2, $index1, $index2, ...?), $text->tag('remove', ...)

Adds the tag to each range (or to the one character of a last index
alone), or removes it.  A range that is empty or reversed ends the call
there.

=item $text->tag('configure', $tag, ?option => value, ...?), $text->tag('cget', $tag, $option)

A tag's display options: C<-background>, C<-foreground>, C<-font>,
C<-relief>, C<-borderwidth>, C<-bgstipple>, C<-fgstipple>, C<-justify>,
C<-lmargin1>, C<-lmargin2>, C<-rmargin>, C<-offset>, C<-spacing1> to
C<-spacing3>, C<-tabs>, C<-underline>, C<-overstrike>, C<-wrap>, and
C<-data> (any value, kept for the program).  They are taken as given and
unset with C<undef>; a value that does not convert fails with its message
and stays set, so that later configurations of the tag fail too until it
is mended.  C<configure> makes the tag.

=item $text->tag('names', ?$index?)

All tags, or those of the character at the index, from the lowest
priority to the highest.  A new tag gets the highest priority.

=item $text->tag('raise', $tag, ?$above?), $text->tag('lower', $tag, ?$below?)

Moves a tag's priority just above (below) another tag, or to the top
(bottom).

=item $text->tag('delete', $tag, ...)

Removes the tags from the text and forgets them; C<sel> stays.

=item $text->tag('ranges', $tag), $text->tag('nextrange', $tag, $index1, ?$index2?), $text->tag('prevrange', $tag, $index1, ?$index2?)

All ranges of the tag, as start and end indices; the first range that
starts at or after C<$index1> and before C<$index2> (the end); the nearest
range that starts before C<$index1> and not before C<$index2> (the
start).  An empty list when there is none.  A tag that does not exist
fails with C<tag "..." isn't defined in text widget>.

=for zel-runnable

    use Zel::Text;
    my $t = $mw->Text;
    $t->insert('end', '0123456789');
    $t->tag('add', 't', '1.0', '1.5', '1.8', '1.10');
    my @next = $t->tag('nextrange', 't', '1.3');    # 1.8 1.10
    my @prev = $t->tag('prevrange', 't', '1.9');    # 1.8 1.10

=item $text->bbox($index)

The box of the character at the index, as C<($x, $y, $width, $height)>
in pixels of the window, cut to the part of the window that shows text;
the empty list when none of it shows.  The last character of a display
line (its newline, or where it wraps) reaches to the right edge.

=item $text->dlineinfo($index)

The display line holding the index, as C<($x, $y, $width, $height,
$baseline)>: where its characters start and how wide they are, its top,
its height (with the spacing) and the distance from its top to its
baseline; the empty list when it is not shown.

=item $text->see($index)

Scrolls so that the character at the index shows: a line just above or
below the window becomes its top or bottom line, one further away comes
to the middle; sideways alike for lines that do not wrap.

=item $text->yview, $text->yview($line), $text->yview(?'-pickplace',? $index), $text->yview('moveto', $fraction), $text->yview('scroll', $n, 'units' | 'pages')

Without arguments, the two fractions of the vertical view.  A line
number (counted from 0, written as an integer) or an index puts that line
at the top; with C<-pickplace> (or C<-p>) the index is brought into view
as C<see> does.  C<moveto> shows the text from that fraction of its lines
(held to 0 and 1), C<scroll> moves by display lines or by pages (the
window's height less two lines).

=item $text->xview, $text->xview('moveto', $fraction), $text->xview('scroll', $n, 'units' | 'pages')

The same sideways, in characters as wide as C<0>; a page is the window's
width less two characters.  The view never goes past the end of the
longest line shown.

=item $text->scan('mark', $x, $y), $text->scan('dragto', $x, $y)

Dragging the view with the mouse: C<mark> remembers a pointer position,
C<dragto> scrolls ten times as far as the pointer moved from it (any
prefix of C<mark> or C<dragto> will do; another word fails with C<bad
scan option "...": must be mark or dragto>).

=for zel-runnable

    use Zel::Text;
    my $t = $mw->Text(-width => 20, -height => 5);
    $t->pack;
    $t->insert('end', join "\n", map { "line $_" } 1 .. 100);
    $mw->update;
    $t->yview('moveto', 0.5);                      # line 51 at the top
    $t->see('90.0');                               # line 90 in the middle
    $mw->update;
    my ($x, $y, $width, $height) = $t->bbox('90.0');
    my @view = $t->yview;                          # two fractions

=item $text->debug(?$boolean?)

Whether every change of any text checks the whole of its internal tree
(off by default; for tests).

=back

The widget's own methods cover its subcommands; abbreviations reach them
through C<Zel::EnterMethods> (C<ins> is insert, C<dl> dlineinfo, C<d>
dump; C<scan>, C<search>, C<see> and C<tag> are given whole).  The words
after C<mark> may be abbreviated to any prefix (C<n> is names, C<ne>
next), those after C<tag> to one or two letters (C<raise> and C<ranges>
to three).  Wrong argument counts fail with C<wrong # args: should be
"...">.

Not built yet: C<search>, C<dump>, C<window> and C<tag bind> fail with
C<text subcommand "..." is not implemented yet>.

=cut
