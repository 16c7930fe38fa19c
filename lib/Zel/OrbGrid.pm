package Zel::OrbGrid;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

require XSLoader;
XSLoader::load('Zel::OrbGrid');

Zel::Widget->Construct(OrbGrid => 'orbGrid');
Zel::EnterMethods(__PACKAGE__, __FILE__, qw(
    anchor bdtype delete dragsite dropsite entrycget edit entryconfigure format
    geometryinfo info index move nearest selection set size sort unset xview yview));

1;
__END__
