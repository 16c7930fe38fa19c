package ZelScreenArea;

# The stand-in's screen read back by the Perl tests: an area as rows of
# letters, one a pixel, so that a whole drawing is compared at once and
# a failure shows where it went wrong.  Needs ZelTest loaded.

use strict;
use warnings;
use Exporter 'import';

our @EXPORT_OK = qw(screen_area letter_box placed);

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

# placed($widget, $x, $y, $width, $height): the widget moved to x, y of
# its parent with that size, mapped and drawn (the event loop run dry).
sub placed {
    my ($widget, $x, $y, $width, $height) = @_;
    $widget->MoveResizeWindow($x, $y, $width, $height);
    $widget->MapWindow;
    1 while Zel::DoOneEvent(Zel::DONT_WAIT());
    return $widget;
}

# letter_box(\@rows, $letter): the box [left, top, width, height] of the
# pixels that show the letter in rows made by screen_area; [] when none.
sub letter_box {
    my ($rows, $letter) = @_;
    my ($left, $top, $right, $bottom) = (1e9, undef, -1, undef);
    for my $y (0 .. $#$rows) {
        my ($first, $last) = (index($rows->[$y], $letter), rindex($rows->[$y], $letter));
        next if $first < 0;
        $top //= $y;
        $bottom = $y;
        $left = $first if $first < $left;
        $right = $last if $last > $right;
    }
    return defined $top ? [$left, $top, $right - $left + 1, $bottom - $top + 1] : [];
}

1;
