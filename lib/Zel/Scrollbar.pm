package Zel::Scrollbar;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

require XSLoader;
XSLoader::load('Zel::Scrollbar');

Zel::Widget->Construct(Scrollbar => 'scrollbar');

1;
__END__

=head1 NAME

Zel::Scrollbar - a bar with two arrows and a slider that shows which part of a document is in view

=head1 SYNOPSIS

    use Zel;
    use Zel::Scrollbar;

    my $mw = Zel::MainWindow->new;
    my $bar = $mw->Scrollbar(-orient => 'vertical', -width => 15);
    $bar->pack(-side => 'right', -fill => 'y');
    $bar->set(0.25, 0.5);                  # the second quarter is in view
    my ($first, $last) = $bar->get;        # 0.25 0.5
    $mw->update;
    my $part = $bar->identify(10, 30);     # 'arrow1', 'trough1', 'slider', ...
    my $where = $bar->fraction(10, 30);    # the fraction of the document at that point
    $bar->destroy;

=head1 DESCRIPTION

C<< $parent->Scrollbar(%options) >> makes a scrollbar as a child of
C<$parent> (path name C<.scrollbar>, C<.scrollbar1>, ...).  A scrollbar
draws itself, tells its size and converts between window points and
fractions of the document; what a click or a drag does is left to Perl
code, which reads the options below (C<-command>, C<-jump>,
C<-repeatdelay>, C<-repeatinterval>): the scrollbar never calls its
C<-command> itself.

Along the bar lie an arrow (C<arrow1>, at the top or left), the trough
before the slider (C<trough1>), the slider, the trough after it
(C<trough2>) and the other arrow (C<arrow2>).  Each arrow is as long as
the bar is thick inside its border and highlight ring, plus one pixel;
the slider is at least 5 pixels long.

=head1 OPTIONS

=over 4

=item -orient => 'vertical' | 'horizontal'

Any prefix of either word; an empty value means vertical.  Another word
fails with C<bad orientation "...": must be vertical or horizontal>.

=item -width => pixels

The bar's thickness inside its border and highlight ring (default 15).
It is always odd: 16 is kept as 17.

=item -background (-bg), -activebackground, -troughcolor

The colour of the arrows and slider, of the active element, and of the
trough.

=item -borderwidth (-bd), -relief, -elementborderwidth, -activerelief

The bar's border (2, sunken); the border of the arrows and slider (a
value below 0, the default, means the bar's border width); the relief of
the active element (raised; the others are always raised).

=item -highlightthickness, -highlightcolor, -highlightbackground

The ring around the bar (2 pixels), in C<-highlightcolor> while the bar
has the keyboard focus and in C<-highlightbackground> otherwise.

=item -command, -jump, -repeatdelay, -repeatinterval, -takefocus, -cursor

Kept for the bindings: a callback, a boolean, two times in milliseconds,
the focus rule, and the mouse cursor shown over the bar.

=back

C<< $bar->configure(...) >> and C<< $bar->cget('-option') >> read and
change them; unknown options fail with C<unknown option "...">.

=head1 METHODS

=over 4

=item $bar->set($first, $last)

The part of the document in view as two fractions: C<$first> is held to
0 .. 1 and C<$last> to C<$first> .. 1.

=for zel-runnable

    use Zel::Scrollbar;
    my $bar = $mw->Scrollbar;
    $bar->set(0.7, 0.2);
    my ($first, $last) = $bar->get;        # 0.7 0.7

=item $bar->set($total, $window, $first, $last)

The older form in units of the document: C<$total> units, C<$window> of
them in view, C<$first> to C<$last>.  The slider then spans
C<$first / $total> to C<($last + 1) / $total>.  Other argument counts
fail with C<wrong # args: should be ".bar set firstFraction
lastFraction" or ".bar set totalUnits windowUnits firstUnit lastUnit">.

=for zel-runnable

    use Zel::Scrollbar;
    my $bar = $mw->Scrollbar;
    $bar->set(100, 10, 20, 29);            # units 20 to 29 of 100: 0.2 to 0.3
    my @units = $bar->get;                 # 100 10 20 29

=item $bar->get

The view as the last C<set> gave it: two fractions, or four integers
(four zeros for a new scrollbar).

=item $bar->identify($x, $y)

The element at a window point: C<arrow1>, C<trough1>, C<slider>,
C<trough2>, C<arrow2>, or an empty string outside them (in the border
and highlight ring).

=for zel-runnable

    use Zel::Scrollbar;
    my $bar = $mw->Scrollbar;
    $bar->MoveResizeWindow(0, 0, 23, 140);
    $bar->MapWindow;
    $mw->update;
    $bar->set(0.5, 0.5);
    my @parts = map { $bar->identify(10, $_) } 10, 40, 72, 100, 130;
    # arrow1 trough1 slider trough2 arrow2

=item $bar->fraction($x, $y)

The fraction of the document at a point, from 0 to 1.

=item $bar->delta($dx, $dy)

The change of fraction that moving the slider by C<$dy> pixels (C<$dx>
for a horizontal bar) makes.

=for zel-runnable

    use Zel::Scrollbar;
    my $bar = $mw->Scrollbar;
    $bar->MoveResizeWindow(0, 0, 23, 140);
    $bar->MapWindow;
    $mw->update;
    my $where = $bar->fraction(10, 70);    # 50 / 99: the field is 99 pixels long
    my $step = $bar->delta(0, 33);         # 33 / 99

=item $bar->activate, $bar->activate($element)

Without an element, the active element's name (empty when none is).
With one, C<arrow1>, C<arrow2> or a prefix of C<slider> becomes active;
anything else leaves none active.

=for zel-runnable

    use Zel::Scrollbar;
    my $bar = $mw->Scrollbar;
    $bar->activate('s');
    my $active = $bar->activate;           # 'slider'

=back

Integer arguments that are not numbers fail with C<'...' isn't numeric>.
Subcommand names may be abbreviated to their first letter, C<cget> and
C<configure> to two.

=cut
