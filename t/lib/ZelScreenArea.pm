package ZelScreenArea;

# The stand-in's screen read back by the Perl tests: an area as rows of
# letters, one a pixel, so that a whole drawing is compared at once and
# a failure shows where it went wrong.  Needs ZelTest loaded.

use strict;
use warnings;
use Exporter 'import';

our @EXPORT_OK = qw(screen_area);

# screen_area(\%letters, $x, $y, $width, $height): the rows of the area at
# root coordinates (x, y); a pixel shows the letter its colour "rrggbb"
# has in the table, or '?'.
sub screen_area {
    my ($letters, $x, $y, $width, $height) = @_;
    return [map {
        my $row = $_;
        join '', map { $letters->{sprintf '%06x', ZelTest::screen_rgb($x + $_, $y + $row)} // '?' }
                 0 .. $width - 1
    } 0 .. $height - 1];
}

1;
