#!/usr/bin/perl
# The toolkit's demo.  For now it loads the main module and shows what it
# publishes: its version and the function tables every module binds to.
use strict;
use warnings;
use Zel;

print "Zel $Zel::VERSION\n";
no strict 'refs';
for my $table (qw(ZelVtab ZelintVtab LangVtab ZelglueVtab XlibVtab
                  ZeloptionVtab OrbVtab OrbintVtab OrbimgxpmVtab)) {
    printf "%-14s at 0x%x\n", $table, ${"Zel::$table"};
}
