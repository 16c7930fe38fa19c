package Zel::DItemStyle;

use strict;
use warnings;
use Zel ();

our @ISA = ('Zel');

Zel::EnterMethods(__PACKAGE__, __FILE__, 'delete');

1;
__END__

=head1 NAME

Zel::DItemStyle - the display styles of the items of the Orb widgets

=head1 SYNOPSIS

    use Zel;

    my $mw = Zel::MainWindow->new;
    # The style that the text items of an Orb list ".list" share, once the
    # list shows one; an item's cget('-style') gives the same object.
    if (my $style = $mw->Widget('style.list:text')) {
        $style->configure(-foreground => 'blue', -padx => 4);
        my $padx = $style->cget('-padx');
    }

=head1 DESCRIPTION

The cells of the Orb list and grid widgets hold display items of four
types: C<text>, C<imagetext> (an image or a bitmap followed by a text),
C<image> and C<window> (a child window of the widget).  An item does not
carry its colours, font, anchor and pads itself: it refers to a display
style of its type, which many items share, so that a change to the style
reaches all of them at once.

Every widget window has one default style per item type, made when the
first item of that type needs it and deleted with the window.  Its name is
C<style>, the widget's path, a colon and the type name:
C<style.list:text> for the text items of C<.list>.  The widget seeds its
default styles with its own colours, font and pads.  The C<-style> option
of an item takes the name of a style (or the style object itself); an
empty value gives the item its window's default style back.

A style object is blessed into C<Zel::DItemStyle>; it stands for its name
wherever a style name is expected.  The methods raise an exception with the
message when they fail.

=head1 METHODS

Each method is also a function taking the style first:
C<Zel::cget($style, '-padx')>, C<Zel::configure($style, -padx =E<gt> 4)>,
C<Zel::DItemStyle::delete($style)>.  A failure raises an exception with
the message, naming the caller's line.

=over 4

=item $style->cget($option)

The value of one option (any unique prefix of its name): a number, a
colour or font name, an anchor.  An unknown option fails with C<unknown
option "-name">.

    my $pad = $style->cget('-padx');          # 2
    my $colour = $style->cget('-fg');         # Black

=item $style->configure

=item $style->configure($option)

=item $style->configure($option => $value, ...)

Without arguments, one list per option: its name, database name, class,
default value and current value; a synonym such as C<-bg> shows only its
name and the database name it stands for.  With one option, that option's
list (for a synonym, the list of the option it stands for).  With pairs, sets those options and returns nothing; the items of a
text or imagetext style take their new size at once, while an image
style's items take new pads at their next configure.  Bad values fail with
the option's message (C<bad screen distance "x">, C<unknown color name
"nosuch">) and leave the options before them set.

    $style->configure(-background => 'white', -selectbackground => 'navy');
    my @info = $style->configure('-padx');    # -padx padX Pad 2 2

=item $style->delete

Deletes a style made for a program: its items take their window's default
style, its name names no style any more, and the object no longer reaches
a style (its methods only hand it back).  A default style goes only with
its window: deleting it fails with C<Cannot delete default item style>.

    $style->delete;

=back

=head1 OPTIONS

Every style has C<-anchor> (where an item smaller than its cell is placed;
default C<w>), C<-padx> and C<-pady> (pixels around the item).  Text,
imagetext and image styles also have the colours of the four states of an
item, C<-background> (C<-bg>) and C<-foreground> (C<-fg>),
C<-activebackground>, C<-activeforeground>, C<-selectbackground>,
C<-selectforeground>, C<-disabledbackground> and C<-disabledforeground>.
Text and imagetext styles have C<-font> (bold Helvetica at 12 points),
C<-justify> (C<left>, C<right> or C<center>) and C<-wraplength> (pixels; 0
does not wrap); imagetext styles also C<-gap>, the pixels between the image
and the text (default 4).  The pads default to 2 for text and imagetext
styles and to 0 for image and window styles.

=head1 ERRORS

Giving an item a C<-style> fails with C<Display style "name" not found>
for a name that no live style has, and with C<Style type mismatch Needed
text style but got imagetext style> for a style of another item type.
Unknown options fail with C<unknown option "-name">.

=cut
