package Zel::Text;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

require XSLoader;
XSLoader::load('Zel::Text');

Zel::Widget->Construct(Text => 'text');

1;
__END__
