package Zel::HList;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

require XSLoader;
XSLoader::load('Zel::HList');

Zel::Widget->Construct(HList => 'hlist');
Zel::EnterMethods(__PACKAGE__, __FILE__, qw(
    add addchild anchor column delete dragsite dropsite entrycget entryconfigure
    geometryinfo header hide item indicator info nearest see selection show xview yview));

1;
__END__

=head1 NAME

Zel::HList - a hierarchical list: a tree of entries, one a row, with a display item per column

=head1 SYNOPSIS

    use Zel;
    use Zel::HList;

    my $mw = Zel::MainWindow->new;
    my $list = $mw->HList(-columns => 2, -header => 1, -separator => '/');
    $list->pack(-fill => 'both', -expand => 1);
    $list->header('create', 0, -text => 'Name');
    $list->add('fruit', -text => 'Fruit');
    $list->add('fruit/apple', -text => 'Apple', -data => {colour => 'red'});
    my $pear = $list->addchild('fruit', -text => 'Pear');     # 'fruit/1'
    $list->selection('set', 'fruit/apple', $pear);
    my @chosen = $list->info('selection');                   # fruit/apple fruit/1
    my $colour = $list->info('data', 'fruit/apple')->{colour};
    $list->after(200, sub { $mw->destroy });
    Zel::MainLoop();

=head1 DESCRIPTION

C<< $parent->HList(%options) >> makes a hierarchical list as a child of
C<$parent> (path name C<.hlist>, C<.hlist1>, ...); C<Zel::hlist($parent,
$path, %options)> is the command itself, which fails with C<wrong #
args:>, a tab and C<should be "hlist pathName ?options?"> without a path.
The widget's class is C<OrbHList>.

Every entry has a path: its parent's path, the separator (the first
character of C<-separator>, C<.> by default) and its own name; an entry
at the top level has its name for its path.  Paths are unique in a list.
Each entry shows one display item (C<text>, C<imagetext>, C<image> or
C<window>, see L<Zel::DItemStyle>) in column 0; the options of that item
are given and read together with the entry's own options C<-data> (any
Perl value, kept as it is: C<info data> gives back the very reference)
and C<-state>.

The list draws its selection, an anchor and a drop site, but binds no
input: programs set them with the methods below.  With
C<-exportselection> on, the list claims the C<PRIMARY> selection when its
selection goes from empty to not empty (it offers no contents), and
loses its selection when another window claims C<PRIMARY>.

Results that name several entries are lists; a method that finds no
entry to name returns an empty string.  Errors about entries read
C<Entry "..." not found>.

=head1 OPTIONS

=over 4

=item -columns => count

The number of columns (at least 1; 0 gives 1).  It is fixed once the
list is made: another value fails with C<Cannot change the number of
columns > (with the trailing blank) and the count stays; the other
options of the same call are applied.

=item -separator => character

What separates the parts of a path (default C<.>; an empty value reads
back C<.>).  It is read each time an entry is made, so changing it
renames nothing.

=item -itemtype => type

The display item type of new entries and headers (default C<text>).

=item -header => boolean, -indicator => boolean, -drawbranch => boolean, -wideselection => boolean

Whether the header row is shown (0), entries have indicators (0), branch
lines are drawn (1), and selection bars span the whole width (1).

=item -indent, -padx, -pady, -gap, -selectborderwidth, -borderwidth (-bd), -highlightthickness

Distances in pixels: 10, 2, 2, 5, 1, 2 and 2.

=item -width, -height

The size asked for, in characters of C<-font> and in lines (20 and 10).

=item -background (-bg), -foreground (-fg), -selectbackground, -selectforeground, -highlightbackground, -highlightcolor, -font, -relief, -cursor

Colours, font, the relief (C<sunken>) and the mouse cursor.

=item -exportselection => boolean

Whether the selection is offered as C<PRIMARY> (0).

=item -command, -browsecmd, -dragcmd, -dropcmd, -indicatorcmd, -sizecmd, -xscrollcommand, -yscrollcommand, -selectmode, -takefocus

Callbacks and values for the bindings and the scrolling widgets.

=back

C<< $list->configure(...) >> and C<< $list->cget('-option') >> read and
change them.

=head1 METHODS

=over 4

=item $list->add($path, %options)

Makes the entry C<$path> and returns the path.  Besides the entry's and
its item's options, C<-itemtype> picks the item type, and one of
C<< -at => $n >> (before the C<$n>-th sibling, from 0; at or past the
end, or below 0, last), C<< -after => $sibling >> and
C<< -before => $sibling >> places it among its siblings (last by
default).  Option words may be abbreviated: C<-a> is C<-after> and an
empty word is C<-itemtype>.  The parent is the entry whose path comes
before the last separator; a path that starts with its only separator is
a child of the entry named by the separator alone, and the separator
alone is a top-level entry with an empty name.

The checks come in this order and leave the list as it was: C<value for
"-x" missing>, the lookup of C<-after> and C<-before>, the number of
C<-at>, C<No more than one of the -after, -before and -at options can be
used>, C<unknown display type "...">, C<parent element "..." does not
exist>, C<element "..." already exists>, C<cannot add entry after "...">
(or C<before>) for an entry that is not a sibling; an option the entry
or its item refuses takes the new entry away again.

=for zel-runnable

    use Zel::HList;
    my $list = $mw->HList;
    $list->add($_) for qw(b c);
    $list->add('a', -at => 0);
    $list->add('bb', -after => 'b');
    my @top = $list->info('children');         # a b bb c

=item $list->addchild($parentPath, %options)

Makes a child of C<$parentPath> (an empty path: the top level) with a
generated name and returns its path: the names count every entry ever
made under that parent, from 0, and are never reused.  A generated path
already taken fails with C<element "..." already exists>.

=for zel-runnable

    use Zel::HList;
    my $list = $mw->HList;
    my @top = map { $list->addchild('') } 1 .. 2;   # 0 1
    my $child = $list->addchild('0');              # 0.0

=item $list->delete('all'), $list->delete('entry' | 'offsprings' | 'siblings', $path)

Deletes every entry; the entry and its subtree; the entry's subtrees
(it stays); or all its siblings with theirs.  The words may be
abbreviated.  A word without a path fails with C<wrong # of arguments,
should be pathName delete entry entryPath>, an unknown one with
C<unknown option "..." must be all, entry, offsprings or siblings>.

=item $list->hide('entry', $path), $list->show('entry', $path)

Hides an entry with its subtree from the view, or shows it again.  A
hidden entry keeps its selection and its path.

=item $list->entrycget($path, '-option'), $list->entryconfigure($path, ...)

Reads or changes the options of an entry and of its column-0 item.

=for zel-runnable

    use Zel::HList;
    my $list = $mw->HList;
    my $record = {id => 7};
    $list->add('a', -text => 'First', -data => $record);
    $list->entryconfigure('a', -text => 'Renamed');
    my $text = $list->entrycget('a', '-text');      # Renamed
    my $same = $list->info('data', 'a') == $record; # 1

=item $list->info($option, ...)

C<anchor>, C<dragsite>, C<dropsite>: the path of that mark.
C<children> ?$path?: the children of an entry (or of the top level), hidden
ones too.  C<data> $path: its C<-data>.  C<exists> $path: 1 or 0.
C<hidden> $path: 1 or 0.  C<next> and C<prev> $path: the neighbour in
display order, hidden entries included.  C<parent> $path: the parent's
path, empty at the top level.  C<selection>: the selected entries that
are not hidden, in display order.  C<bbox> $path and C<item> $x $y:
geometric queries (below).  A wrong word count fails with C<wrong # of
arguments, should be ".list info data entryPath".>.

=item $list->selection('set', $from, ?$to?), $list->selection('clear', ?$from?, ?$to?)

Selects an entry (not a hidden one), or the range of entries between two
in display order, skipping hidden ones; clears one entry, a range, or the
whole selection (hidden subtrees included).

=item $list->selection('includes', $path), $list->selection('get')

Whether the entry is selected; the selected entries, as C<info selection>
gives them.

=for zel-runnable

    use Zel::HList;
    my $list = $mw->HList;
    $list->add($_) for qw(a b c);
    $list->selection('set', 'c', 'a');
    $list->selection('clear', 'b');
    my @chosen = $list->selection('get');          # a c

=item $list->anchor('set', $path), $list->anchor('clear')

=item $list->dragsite('set', $path), $list->dragsite('clear')

=item $list->dropsite('set', $path), $list->dropsite('clear')

Set or clear the mark; deleting its entry clears it too.  C<set> without
one path fails with C<wrong # of arguments, must be: .list anchor set
entryPath>; another word with C<wrong option "...", must be clear or set>.

=item $list->header('create', $column, %options)

Gives the column a header item (of C<-itemtype>, or the list's type),
replacing any it had.  Besides the item's options a header has
C<-borderwidth> (C<-bd>, 2), C<-headerbackground> and C<-relief>
(C<raised>).  The headers are shown with C<< -header => 1 >>; they can be
made and changed with it off.

=item $list->header('configure', $column, ...), $list->header('cget', $column, '-option')

=item $list->header('delete', $column), $list->header('exist', $column), $list->header('size', $column)

Change, read or delete a header; whether the column has one (1 or 0);
its item's width and height as one string C<"w h">.  A column outside the
list fails with C<Column "5" does not exist>, one without a header item
(except for C<exist> and C<create>) with C<Column "0" does not have a
header>.

=for zel-runnable

    use Zel::HList;
    my $list = $mw->HList(-columns => 2, -header => 1);
    $list->header('create', 1, -text => 'Size');
    my $has = $list->header('exist', 1);           # 1
    my ($width, $height) = split ' ', $list->header('size', 1);

=item $list->column(...), $list->item(...), $list->indicator(...), $list->xview(...), $list->yview(...), $list->see($path), $list->nearest($y), $list->geometryinfo(...)

The columns, the items of the other columns, indicators, scrolling and
the geometric queries of the list's view.

=back

The option words of the methods (C<set>, C<offsprings>, C<exist> ...)
may be abbreviated.

=cut
