package Zel::Frame;

use strict;
use warnings;
use Zel ();

Zel::Widget->Construct(Frame => 'frame');

1;
__END__

=head1 NAME

Zel::Frame - an empty rectangle with a 3-D border

=head1 SYNOPSIS

    use Zel;

    my $mw = Zel::MainWindow->new;
    my $frame = $mw->Frame(-width => 100, -height => 50,
                           -background => 'blue', -relief => 'raised',
                           -borderwidth => 2);
    $frame->pack;
    $mw->after(100, sub { $mw->destroy });
    MainLoop;

=head1 DESCRIPTION

A frame groups and pads other widgets.  Its options are C<-background>
(C<-bg>), C<-borderwidth> (C<-bd>), C<-relief>, C<-width>, C<-height>,
C<-highlightthickness>, C<-highlightbackground>, C<-highlightcolor>,
C<-cursor>, C<-takefocus>, and C<-class>, C<-colormap> and C<-visual>,
which take effect only when the frame is made: C<-class> cannot be changed
afterwards.  A frame asks for its C<-width> and C<-height> when they are
above 0; otherwise its size comes from its slaves.

=cut
