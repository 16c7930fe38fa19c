package Zel::Button;

use strict;
use warnings;
use Zel ();

Zel::Widget->Construct(Button => 'button');
Zel::Widget->Construct(Checkbutton => 'checkbutton', 'Zel::Button');
Zel::Widget->Construct(Radiobutton => 'radiobutton', 'Zel::Button');

1;
__END__

=head1 NAME

Zel::Button - the button family's classes

=head1 SYNOPSIS

    use Zel;

    my $mw = Zel::MainWindow->new;
    my $bold = 0;
    my $size = 'small';
    my $button = $mw->Button(-text => 'OK', -command => sub { $mw->destroy });
    my $check = $mw->Checkbutton(-text => 'Bold', -variable => \$bold);
    my @sizes = map { $mw->Radiobutton(-text => $_, -value => $_, -variable => \$size) }
                qw(small large);
    $_->pack(-side => 'left') for $button, $check, @sizes;
    $check->select;                        # $bold is 1
    $sizes[1]->invoke;                     # $size is 'large'
    $mw->after(100, sub { $button->invoke });
    MainLoop;

=head1 DESCRIPTION

C<< $parent->Button(%options) >>, C<< $parent->Checkbutton(%options) >>
and C<< $parent->Radiobutton(%options) >> make a button, a checkbutton
or a radiobutton as a child of C<$parent> (path names C<.button>,
C<.checkbutton>, C<.radiobutton>, then with 1, 2, ... behind them), of
the classes C<Button>, C<Checkbutton> and C<Radiobutton>.  The check and
radio buttons inherit from C<Zel::Button>, whose methods below they
share.

Each shows a text, a bitmap or an image as a label does (L<Zel::Label>
describes those options, which all four widgets have).  A button runs
its C<-command> when invoked.  A checkbutton and a radiobutton are also
selected or not, and keep that in a Perl variable: a checkbutton is
selected while its variable holds its C<-onvalue>, a radiobutton while
its variable holds its C<-value>; they follow every assignment to it,
and draw an indicator, a square or a diamond, left of their contents.
Radiobuttons that share a variable select one of them at a time.

No bindings come with the widgets yet: a click does nothing by itself,
and C<invoke> is the way to run a button.

A button asks for 2 pixels more each way than a label with the same
contents (its contents move by one pixel as it is pressed), unless
C<$Zel::strictMotif> is set to 1 before the main window is made.  A
checkbutton or radiobutton asks for room for its indicator: beside a
text, the text's line height (80 per cent of it for a checkbutton's
square) plus the width of C<0>; beside a bitmap or image, the picture's
height, in which the square takes 65 and the diamond 75 per cent.

=head1 OPTIONS

Besides the options of L<Zel::Label>:

=over 4

=item -command => callback

What C<invoke> runs (a code reference, or an array reference of code
and arguments), called without further arguments.

=item -state => normal | active | disabled

An active widget is drawn in C<-activebackground> and
C<-activeforeground>; a disabled one in C<-disabledforeground>, or, when
that is empty or the widget shows an image, greyed by a 50 per cent
stipple of the background colour over its contents.  A disabled widget
neither invokes nor flashes.  Another word fails with
C<bad state value "...": must be normal, active, or disabled> and leaves
the state C<normal>.

=item -activebackground => colour, -activeforeground => colour, -disabledforeground => colour

The colours of the active and the disabled state.

=item -activeimage => $image

A button's image while it is active (instead of C<-image>).

=item -variable => \$scalar

The variable of a checkbutton or radiobutton.  Radiobuttons without one
share C<$Zel::selectedButton>; a checkbutton without one keeps its value
in its own object, C<< $check->{Value} >>.  An undefined variable counts
as the empty text: a checkbutton whose variable is undefined starts
deselected, and making it leaves the variable as it was.

=item -onvalue => value, -offvalue => value

What a checkbutton's variable holds when it is selected and when not
(C<1> and C<0>).

=item -value => value

What a radiobutton's variable holds when it is selected (C<''>).

=item -indicatoron => boolean

Whether a checkbutton or radiobutton draws its indicator (C<1>).
Without one it is raised, and sunken in C<-selectcolor> while selected.

=item -selectcolor => colour, -selectimage => $image

The indicator's colour while selected (C<#b03060>; empty: the
background), and the image shown instead of C<-image> while selected.

=back

The defaults differ from a label's in places: a button has C<-relief>
C<raised>, C<-padx> C<3m> and C<-pady> C<1m>; all three kinds have a
focus ring 2 pixels wide (C<-highlightthickness>).

=head1 METHODS

Besides C<configure> and C<cget>:

=over 4

=item $button->invoke

Does what a click would: a checkbutton toggles its variable, a
radiobutton stores its C<-value> in it, then C<-command> runs.  The
result is the command's; a command that dies makes C<invoke> die with
its message.  A disabled widget does nothing.

=for zel-runnable

    my $button = $mw->Button(-command => sub { 6 * 7 });
    my $answer = $button->invoke;          # 42

=item $button->flash

Switches the widget between its normal and active look four times,
50 milliseconds apart, drawing at once each time; the state ends as it
began.  It takes about 200 milliseconds, during which nothing else runs.

=item $check->select, $check->deselect, $check->toggle

Store the C<-onvalue> or C<-offvalue> of a checkbutton in its variable,
or the one it does not hold now.  A radiobutton has C<select>, which
stores its C<-value>, and C<deselect>, which empties the variable when
the radiobutton is the one selected and does nothing otherwise; it has
no C<toggle>.

=for zel-runnable

    my $choice = 'tea';
    my ($tea, $coffee) = map { $mw->Radiobutton(-value => $_, -variable => \$choice) }
                         qw(tea coffee);
    $coffee->select;                       # $choice is 'coffee'
    $tea->deselect;                        # not the selected one: no change
    $coffee->deselect;                     # $choice is ''

=back

A method that the kind does not have fails with its list, as
C<bad option "toggle": must be cget, configure, deselect, flash, invoke,
or select>; one given arguments fails with C<wrong # args: should be
".radiobutton select">.

=cut
