package Zel::Entry;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

require XSLoader;
XSLoader::load('Zel::Entry');

Zel::Widget->Construct(Entry => 'entry');

1;
__END__
