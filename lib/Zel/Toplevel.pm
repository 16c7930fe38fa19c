package Zel::Toplevel;

use strict;
use warnings;
use Zel ();

Zel::Widget->Construct(Toplevel => 'toplevel');

1;
__END__

=head1 NAME

Zel::Toplevel - a frame in a top-level window of its own

=head1 SYNOPSIS

    use Zel;

    my $mw = Zel::MainWindow->new;
    my $top = $mw->Toplevel(-background => 'gray');
    $top->wm('title', 'Tools');
    my $frame = $top->Frame(-width => 40, -height => 40, -bg => 'red');
    $frame->pack(-padx => 10, -pady => 10);
    $mw->after(100, sub { $mw->destroy });
    MainLoop;

=head1 DESCRIPTION

A toplevel has the options of a frame (L<Zel::Frame>) and C<-screen>.
It asks for 200 by 200 pixels unless its C<-width> and C<-height> say
otherwise, and appears once every other idle job is done, so that it shows
at its final size.  Its C<-class>, C<-colormap>, C<-screen> and C<-visual>
cannot change after it is made.

=cut
