package Zel::MainWindow;

use strict;
use warnings;
use Zel ();

our @ISA = ('Zel::Widget');

# Zel::MainWindow->new(%options): a new application, named after the
# program, with its main window ".".
sub new {
    my ($class, @options) = @_;
    my $mw = Zel::_AtCaller(\&Zel::MainWindow::Create, _AppName(), $class, '.', @options);
    return bless $mw, $class;
}

sub _AppName {
    my $name = $0;
    $name =~ s{.*/}{};
    $name =~ s{\.[^.]*\z}{};
    return length $name ? $name : 'zel';
}

1;
__END__

=head1 NAME

Zel::MainWindow - the main window of an application

=head1 SYNOPSIS

    use Zel;

    my $mw = Zel::MainWindow->new(-background => 'white');
    $mw->wm('title', 'Hello');
    MainLoop;

=head1 DESCRIPTION

C<Zel::MainWindow-E<gt>new(%options)> makes a new application, named after
the program (the file name of C<$0> without its directory and extension),
and returns its main window, the toplevel widget C<.>, which appears once
the program waits for events.  The options are those of a toplevel
(L<Zel::Toplevel>); a bad one raises the message from the caller's line.
C<MainLoop> serves events until the last main window of the program is
destroyed, and raises an exception when nothing could ever happen any more
(see L<Zel/MainLoop>).

=cut
