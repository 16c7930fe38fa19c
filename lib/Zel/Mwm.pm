package Zel::Mwm;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

require XSLoader;
XSLoader::load('Zel::Mwm');

1;
__END__

=head1 NAME

Zel::Mwm - the window-manager hints module of the toolkit

=head1 SYNOPSIS

    use Zel;
    use Zel::Mwm;

=head1 DESCRIPTION

Loading C<Zel::Mwm> checks its version against the main module and binds
it to the main module's tables.  It defines no Perl function.

=cut
