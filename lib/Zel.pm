package Zel;

use strict;
use warnings;

our $VERSION;
BEGIN { $VERSION = '402.001' }

require XSLoader;
XSLoader::load('Zel');

1;
__END__

=head1 NAME

Zel - a graphical user-interface toolkit for Perl

=head1 SYNOPSIS

    use Zel;
    print "$Zel::VERSION\n";

=head1 DESCRIPTION

Loading C<Zel> loads the main module of the toolkit.  Its boot checks that
this file and the compiled module carry the same version, registers the
functions of package C<Zel>, and publishes the nine function tables through
which every other module of the toolkit reaches the main module, as the
integer scalars C<$Zel::ZelVtab>, C<$Zel::ZelintVtab>, C<$Zel::LangVtab>,
C<$Zel::ZelglueVtab>, C<$Zel::XlibVtab>, C<$Zel::ZeloptionVtab>,
C<$Zel::OrbVtab>, C<$Zel::OrbintVtab> and C<$Zel::OrbimgxpmVtab>.

=cut
