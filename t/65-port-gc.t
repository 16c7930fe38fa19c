# Graphics contexts from a module's side: the X11 defaults of an empty
# mask, masked values, and the setters.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;

my $GXcopy = 3;
my $GXxor = 6;

my $gc = ZelTest::gc_values();
is_deeply($gc, {
    function => $GXcopy, plane_mask => ~0, foreground => 0,
    set_background => 0x123456, fill_rule => 1, arc_mode => 1,
    graphics_exposures => 1, dashes => 4, clip_origin => '4,5',
}, 'an empty mask gives the X11 defaults; setters store their values');

my $masked = ZelTest::gc_values($GXxor, 0xABCDEF);
is($masked->{function}, $GXxor, 'the function of the mask');
is($masked->{foreground}, 0xABCDEF, 'the foreground of the mask');
is($masked->{fill_rule}, 1, 'fields outside the mask keep their defaults');

done_testing();
