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
    my $button = $mw->Button(-text => 'OK', -command => sub { $mw->destroy });
    my $check = $mw->Checkbutton(-text => 'Bold');
    $check->select;
    $button->pack;
    $check->pack;
    MainLoop;

=head1 DESCRIPTION

C<Zel::Button>, C<Zel::Checkbutton> and C<Zel::Radiobutton> are the classes
of the button family; the check and radio buttons inherit from
C<Zel::Button>, whose methods (C<flash>, C<invoke>, C<select>,
C<deselect>, C<toggle>) they share.

=cut
