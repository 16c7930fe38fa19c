package ZelTest;

# The test-only module: booted through the published tables like any
# module of the toolkit.  Never installed.

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

require XSLoader;
XSLoader::load('ZelTest');

1;
