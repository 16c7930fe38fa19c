# Zel::Widget::SelectionGet: what it accepts before it asks for the
# selection.  (The parsing of target and option words and the conversion
# of selection data are tested in tests/dispatch.)
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;

ZelTest::enter_probe_methods('Probe');
my $ip = ZelTest::interp_new();
my $w = ZelTest::make_widget($ip, '.s', 'Zel::Probe');
my $img = ZelTest::make_object($ip, 'img', 'Zel::Probe');

for my $word ('-', '', '-x', '-typo', '-selections', '-5') {
    eval { Zel::Widget::SelectionGet($w, $word, 'value') };
    like($@, qr/^Bad option '\Q$word\E' at /, "'$word' is a bad option");
}
eval { Zel::Widget::SelectionGet($img) };
like($@, qr/^img is not a Zel Window at /, 'an image has no selection');
eval { Zel::Widget::SelectionGet({}) };
like($@, qr/ is not a Zel object at /, 'nor has a plain hash');

done_testing;
