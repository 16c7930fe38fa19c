package Zel::Message;

use strict;
use warnings;
use Zel ();

Zel::Widget->Construct(Message => 'message');

1;
__END__

=head1 NAME

Zel::Message - a read-only text of several lines, shaped to an aspect ratio

=head1 SYNOPSIS

    use Zel;

    my $mw = Zel::MainWindow->new;
    my $note = $mw->Message(-text => 'The file was saved. A copy of the old one '
                                     . 'is kept beside it until the program ends.',
                            -aspect => 300, -justify => 'center');
    $note->pack(-fill => 'both', -expand => 1);
    $mw->update;
    my ($width, $height) = ($note->ReqWidth, $note->ReqHeight);  # about 3 : 1
    $mw->after(100, sub { $mw->destroy });
    MainLoop;

=head1 DESCRIPTION

C<< $parent->Message(%options) >> makes a message as a child of
C<$parent> (path name C<.message>, C<.message1>, ...), of class
C<Message>.  It shows a text that cannot be edited, broken into lines at
newlines and between words: a newline at the start of a line makes an
empty line, and the spaces where a line breaks are not shown.  A word
longer than a line is cut.

Unless C<-width> gives the length of a line, the message chooses one so
that the block of lines is C<-aspect> / 100 times as wide as it is high
(counting its border and pads), to within a tenth: it tries lengths from
half the screen's width down in steps that halve.  It asks for the width
of its longest line, not the length it chose, with its border,
highlight ring and pads around the lines.

The methods are C<configure> and C<cget>, as for every widget.

=head1 OPTIONS

=over 4

=item -text => text, -textvariable => \$scalar

The text.  With C<-textvariable> the message shows the variable's value
and follows every assignment to it (size and all); an undefined value
shows an empty text.

=for zel-runnable

    my $text = 'short';
    my $message = $mw->Message(-textvariable => \$text);
    $text = "two\nlines";                 # the message asks for two lines now

=item -aspect => integer

The wanted 100 x width / height of the block (C<150>).

=item -width => distance

The length of a line (C<0>: chosen by the aspect ratio).

=item -justify => left | right | center

How the lines line up within the longest one (C<left>).

=item -anchor => n | ne | e | se | s | sw | w | nw | center

Where the block sits when the window is larger (C<center>).

=item -padx => distance, -pady => distance

Room left and right, above and below the block.  The default, C<-1>,
takes half the font's ascent for C<-padx> and a quarter of it for
C<-pady>, when the message is configured; a later change of font alone
keeps the pads, and setting C<-1> again takes them from the current font.

=item -font => name, -foreground (-fg) => colour, -background (-bg) => colour

The text's font and colour, and the colour of the rest.

=item -borderwidth (-bd) => distance, -relief => raised | sunken | flat | groove | ridge

The 3-D border (2 pixels, C<flat>), inside the highlight ring.

=item -highlightthickness => distance, -highlightcolor => colour, -highlightbackground => colour

The focus ring (C<0>: none), in C<-highlightcolor> while the message has
the keyboard focus, else in C<-highlightbackground>.

=item -cursor => name, -takefocus => value

The mouse cursor over the message, and the focus rule kept for the
bindings (C<0>).

=back

An unknown option fails with C<unknown option "-name">.

=cut
