package Zel::Canvas;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

require XSLoader;
XSLoader::load('Zel::Canvas');

Zel::Widget->Construct(Canvas => 'canvas');

1;
__END__
