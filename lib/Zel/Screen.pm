package Zel::Screen;

use strict;
use warnings;
use Zel ();

1;
__END__

=head1 NAME

Zel::Screen - the headless screen that the toolkit draws on

=head1 SYNOPSIS

    use Zel;
    use Zel::Screen;

    my $mw = Zel::MainWindow->new(-width => 200, -height => 100);
    $mw->Frame(-width => 80, -height => 40, -bg => 'red')->pack;
    $mw->update;
    Zel::Screen->save('/tmp/zel-screen.png');
    $mw->destroy;

=head1 DESCRIPTION

On this platform the toolkit draws into memory: a screen of 1024 by 768
pixels that no monitor shows.  C<Zel::Screen> is how a program, or its
author, sees it.

=over 4

=item Zel::Screen->save($path)

Writes the whole screen, every window as it is drawn now, as an 8-bit RGB
PNG picture to C<$path>, a file name relative to the program's working
directory unless it is absolute.  Drawing waits for the program to be
idle, so call C<< $mw->update >> first to show what the program has made
since it last waited for events.  Returns true; a file that cannot be
written raises "can't save the screen as "PATH": REASON".

=back

=cut
