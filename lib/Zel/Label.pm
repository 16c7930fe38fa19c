package Zel::Label;

use strict;
use warnings;
use Zel ();

Zel::Widget->Construct(Label => 'label');

1;
__END__

=head1 NAME

Zel::Label - a text, a bitmap or an image on a widget of its own

=head1 SYNOPSIS

    use Zel;

    my $mw = Zel::MainWindow->new;
    my $count = 0;
    my $title = $mw->Label(-text => 'Files', -font => 'fixed', -anchor => 'w');
    my $status = $mw->Label(-textvariable => \$count, -relief => 'sunken', -width => 8);
    $title->pack(-side => 'top', -fill => 'x');
    $status->pack(-side => 'top');
    $count = 12;                          # the label shows 12 from now on
    $mw->after(100, sub { $mw->destroy });
    MainLoop;

=head1 DESCRIPTION

C<< $parent->Label(%options) >> makes a label as a child of C<$parent>
(path name C<.label>, C<.label1>, ...), of class C<Label>.  A label shows
one of three things: an image (C<-image>) if it has one, else a bitmap
(C<-bitmap>), else its text (C<-text>, or the value of C<-textvariable>).
It does nothing when clicked; L<Zel::Button> has the widgets that do.

A label asks for the size of what it shows, with C<-padx> and C<-pady>
around a text (a bitmap or image has no pads), and its border and
highlight ring (C<-borderwidth> plus C<-highlightthickness>) all round.
Given a C<-width> or C<-height>, a text label asks for that many widths
of the character C<0> and that many lines instead; beside a bitmap or
image they are screen distances (C<'2c'>, C<30>).  Where the window is
larger than that, C<-anchor> says where the contents sit.

The methods are C<configure> and C<cget>, as for every widget; every
option below can be read and changed with them.  An unknown option fails
with C<unknown option "-name">: a label has no C<-command>, C<-state> or
other option of the buttons.

=head1 OPTIONS

These are the options of the whole button family (labels, buttons,
checkbuttons and radiobuttons); L<Zel::Button> lists those only the
buttons have.

=over 4

=item -text => text, -textvariable => \$scalar

The text shown, which may have several lines (newlines, and breaks
between words at C<-wraplength> pixels when that is above 0).  With
C<-textvariable> the label shows the variable's value and follows every
assignment to it, its size included; an undefined value shows an empty
text.  While a bitmap or image is shown the variable is not followed.

=for zel-runnable

    my $name = 'first';
    my $label = $mw->Label(-textvariable => \$name);
    my $narrow = $label->ReqWidth;
    $name = 'a much longer name';
    my $wide = $label->ReqWidth;          # larger than $narrow

=item -image => $image, -bitmap => name

An image made by the image types (L<Zel::Photo>: the object or its name)
or a bitmap by name (C<gray50>, C<@file.xbm>).  A name that is no image
fails with C<image "name" doesn't exist>.

=for zel-runnable

    use Zel::Photo;
    my $photo = $mw->Photo(-width => 16, -height => 16);
    $photo->put([[('blue') x 16]], -to => 0, 0, 16, 16);
    my $label = $mw->Label(-image => $photo, -borderwidth => 0);
    my ($width, $height) = ($label->ReqWidth, $label->ReqHeight);  # 16 16

=item -anchor => n | ne | e | se | s | sw | w | nw | center

Where the contents sit when the window is larger than they need
(C<center>).

=item -justify => left | right | center

How the lines of a text line up with each other (C<center>).

=item -underline => index

The character of the text that is underlined (C<-1>, none).

=item -width => count or distance, -height => count or distance, -wraplength => distance

The size asked for (C<0>: what the contents need), and the width at
which a text breaks into lines (C<0>: only at newlines).  A value that is
no number fails with C<'...' isn't numeric>.

=item -padx => distance, -pady => distance

Room left and right, above and below a text (C<1> each).  A value below
0 counts as 0.

=item -font => name, -foreground (-fg) => colour, -background (-bg) => colour

The text's font and colour (the foreground is also the colour of a
bitmap's set bits), and the colour of the rest.

=item -borderwidth (-bd) => distance, -relief => raised | sunken | flat | groove | ridge

The 3-D border (2 pixels, C<flat> for a label).

=item -highlightthickness => distance, -highlightcolor => colour, -highlightbackground => colour

The focus ring around the border (C<0> for a label, so none), drawn in
C<-highlightcolor> while the widget has the keyboard focus and in
C<-highlightbackground> otherwise.

=item -cursor => name, -takefocus => value

The mouse cursor over the widget, and the focus rule kept for the
bindings (C<0> for a label).

=back

=cut
