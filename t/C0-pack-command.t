# The pack command from Perl, through Zel::pack on widgets of windows of
# the core: the layouts it makes, the settings it reports with widget
# objects, and its messages as exceptions.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;

my $main = ZelTest::new_app('pack');
ZelTest::widget($main);

# A window by path with its widget object: (window, widget).
sub window {
    my ($path, @screen) = @_;
    my $win = ZelTest::create($main, $path, @screen);
    return ($win, ZelTest::widget($win));
}
sub place { my $i = ZelTest::info($_[0]); [@$i{qw(x y width height)}] }
sub mapped { ZelTest::info($_[0])->{flags} & 0x1 ? 1 : 0 }

my ($m, $mw) = window('.m');
ZelTest::op(resize => $m, 100, 50);
ZelTest::op(map => $main);
ZelTest::op(map => $m);
my (%win, %w);
for my $name (qw(a b c d)) {
    ($win{$name}, $w{$name}) = window(".m.$name");
}

# The master is held at 100 pixels wide.
Zel::pack($mw, 'propagate', 0);
is(Zel::pack($mw, 'propagate'), 0, 'propagation is off');
Zel::pack(@w{qw(a b c)}, -side => 'left', -expand => 1, -fill => 'x');
ZelTest::do_events();
is_deeply([map { place($win{$_})->[2] } qw(a b c)], [33, 33, 34],
          'three expanding slaves filling x get 33, 33 and 34 pixels');
is_deeply([map { place($win{$_})->[0] } qw(a b c)], [0, 33, 66], 'side by side');

ZelTest::geometry_request($win{$_}, 10, 10) for qw(a b c);
Zel::pack(@w{qw(a b c)}, -fill => 'none');
ZelTest::do_events();
is_deeply([map { place($win{$_}) } qw(a b c)],
          [[11, 20, 10, 10], [44, 20, 10, 10], [78, 20, 10, 10]],
          'without fill each keeps its requested size, centred in its parcel');
is_deeply([ZelTest::requested($m)], [1, 1], 'the master asked for nothing');
is_deeply(place($m), [0, 0, 100, 50], 'and kept its size');

# Settings come back as options and values, the master as its widget.
my @info = Zel::pack($w{a}, 'info');
my %info = @info;
is_deeply([@info[grep { $_ % 2 == 0 } 0 .. $#info]],
          [qw(-in -anchor -expand -fill -ipadx -ipady -padx -pady -side)], 'info options');
ok(ref $info{-in} && $info{-in} == $mw, '-in is the master widget');
is_deeply([@info{qw(-anchor -expand -fill -ipadx -padx -side)}],
          ['center', 1, 'none', 0, 0, 'left'], 'info values');

my @slaves = Zel::pack($mw, 'slaves');
is(scalar @slaves, 3, 'three slaves');
ok(!grep({ !ref $slaves[$_] || $slaves[$_] != $w{(qw(a b c))[$_]} } 0 .. 2),
   'slaves are the widget objects, in packing order');

# -padx 5: reported as 5, 10 more pixels in the frame, which the window
# fills but for 5 pixels on each side.
Zel::pack($w{a}, -padx => 5, -expand => 0, -fill => 'x');
ZelTest::do_events();
is({Zel::pack($w{a}, 'info')}->{-padx}, 5, '-padx 5 is reported as 5');
is_deeply(place($win{a}), [5, 20, 10, 10], 'and adds 10 to the frame of .m.a');

# The old syntax's padx 5 is a total: reported as 2.
Zel::pack($mw, 'append', $w{d}, [qw(left padx 5)]);
is({Zel::pack($w{d}, 'info')}->{-padx}, 2, "the old syntax's padx 5 is reported as 2");

# Messages.
my ($t, $tw) = window('.t', ZelTest::info($main)->{display});
my ($tx, $txw) = window('.t.x');
my @errors = (
    [sub { Zel::pack($w{a}, -in => $txw) }, qr/^can't pack \.m\.a inside \.t\.x at /],
    [sub { Zel::pack($w{a}, -in => $w{a}) }, qr/^can't pack \.m\.a inside itself at /],
    [sub { Zel::pack($w{d}, 'forget'); Zel::pack($w{a}, -before => $w{d}) },
     qr/^window "\.m\.d" isn't packed at /],
    [sub { Zel::pack($tw) }, qr/^can't pack "\.t": it's a top-level window at /],
    [sub { Zel::pack($w{a}, -side => 'up') },
     qr/^bad side "up": must be top, bottom, left, or right at /],
);
for (@errors) {
    my ($call, $pattern) = @$_;
    eval { $call->() };
    like($@, $pattern, "$pattern");
}

# A bad name among the windows to forget is passed over.
my @result = eval { Zel::pack($w{a}, 'forget', '.nope') };
is($@, '', 'forget with a bad name succeeds');
is_deeply(\@result, [], 'with an empty result');
ok(!mapped($win{a}), 'and .m.a is forgotten');
eval { Zel::pack($w{a}, 'unpack', '.nope') };
like($@, qr/^wrong # args: should be "pack unpack window" at /, 'unpack takes one window');

ZelTest::op(destroy => $main);
done_testing;
