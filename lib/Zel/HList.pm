package Zel::HList;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

require XSLoader;
XSLoader::load('Zel::HList');

Zel::Widget->Construct(HList => 'hlist');
Zel::EnterMethods(__PACKAGE__, __FILE__, qw(
    add addchild anchor column delete dragsite dropsite entrycget entryconfigure
    geometryinfo header hide item indicator info nearest see selection show xview yview));

1;
__END__
