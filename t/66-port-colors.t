# Colour specifications and names through XlibVtab: the hexadecimal
# forms, the X11 database, the platform's system colours, and the names
# and forms that are refused.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;

my @specs = (
    ['#FFF', 0xF0F0F0, 0xF000],
    ['#FFFFFF', 0xFFFFFF, 0xFF00],
    ['#123456789', 0x124578, 0x1200],
    ['#123456789abc', 0x12569A, 0x1200],
    ['navy', 0x000080, 0x0000],
    ['light grey', 0xD3D3D3, 0xD300],
    ['LightGrey', 0xD3D3D3, 0xD300],
    ['snow4', 0x8B8989, 0x8B00],
    ['LIGHTGOLDENROD', 0xEEDD82, 0xEE00],
);
for my $case (@specs) {
    my ($spec, $pixel, $red) = @$case;
    my $color = ZelTest::parse_color($spec);
    ok($color, "'$spec' is a colour") or next;
    is($color->{pixel}, $pixel, "'$spec' pixel");
    is($color->{red}, $red, "'$spec' red");
}

for my $bad ('#FFFF', '#', '#12345', '#GGGGGG', '#1234567890ABCDE',
             'no such colour', 'ghost  white', 'x' x 40) {
    is(ZelTest::parse_color($bad), undef, "'$bad' is refused");
}

my $face = ZelTest::parse_color('SystemButtonFace');
ok($face, 'the system colour names are known');
is_deeply(ZelTest::parse_color('systembuttonface'), $face, 'regardless of case');
ok(ZelTest::parse_color($_), "$_ is known")
    for qw(SystemButtonHighlight SystemHighlight SystemHighlightText
           SystemScrollbar SystemDisabledText);

my ($screen, $exact) = ZelTest::alloc_named_color('SteelBlue');
is($screen->{pixel}, 0x4682B4, 'the first output keeps the database colour');
ok(defined $exact->{pixel}, 'the second holds the allocated pixel');
is_deeply([ZelTest::alloc_named_color('#4682B4')], [], 'names only, no "#" forms');

done_testing();
