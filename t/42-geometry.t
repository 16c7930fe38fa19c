# A slave kept relative to a master that is not its parent: placed at the
# offsets of every window between them, unmapped while any of them is,
# moved when they move, let go when the master goes.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(capture_stderr);

my $mapped = 0x1;

my ($main, $error, $stderr) = capture_stderr(sub { ZelTest::new_app('geometry') });
if (!$main) {
    plan skip_all => "a main window needs $stderr" if $stderr =~ /is not implemented yet/;
    BAIL_OUT("no main window: $error$stderr");
}

sub place { my $i = ZelTest::info($_[0]); [@$i{qw(x y width height)}] }
sub is_mapped { ZelTest::info($_[0])->{flags} & $mapped ? 1 : 0 }

# .p holds the slave .p.s; the master .p.m1.m2 sits two levels below .p.
my $p = ZelTest::create($main, '.p');
my $m1 = ZelTest::create($main, '.p.m1');
my $m2 = ZelTest::create($main, '.p.m1.m2');
my $slave = ZelTest::create($main, '.p.s');
ZelTest::op(move => $m1, 10, 20);
ZelTest::op(border => $m1, 1);
ZelTest::op(move => $m2, 3, 4);
ZelTest::op(border => $m2, 2);
ZelTest::op(map => $_) for $p, $m1, $m2;

ZelTest::maintain($slave, $m2, 5, 6, 30, 40);
is_deeply(place($slave), [5 + 3 + 2 + 10 + 1, 6 + 4 + 2 + 20 + 1, 30, 40],
          'placed at the summed offsets, with the size asked for');
ok(is_mapped($slave), 'mapped while the whole chain is');

ZelTest::op(unmap => $m1);
ZelTest::do_events();
ok(!is_mapped($slave), 'unmapped while a window of the chain is');
ZelTest::op(map => $m1);
ZelTest::do_events();
ok(is_mapped($slave), 'mapped again with it');

ZelTest::op(resize => $slave, 7, 8);
ZelTest::op(move => $m1, 100, 200);
ZelTest::do_events();
is_deeply(place($slave), [5 + 3 + 2 + 100 + 1, 6 + 4 + 2 + 200 + 1, 7, 8],
          'follows the chain at idle time without touching the size');

ZelTest::maintain($slave, $m2, 0, 0, 30, 40);
is_deeply(place($slave), [3 + 2 + 100 + 1, 4 + 2 + 200 + 1, 30, 40],
          'maintaining again updates the place and size');

ZelTest::op(destroy => $m2);
ZelTest::do_events();
ok(!is_mapped($slave), 'the master going unmaps the slave');
ZelTest::op(move => $m1, 1, 1);
ZelTest::op(map => $slave);
ZelTest::do_events();
is_deeply(place($slave), [3 + 2 + 100 + 1, 4 + 2 + 200 + 1, 30, 40],
          'and nothing keeps it in place any more');

my $never = ZelTest::create($main, '.never');
ZelTest::op(map => $never);
ZelTest::unmaintain($never, $m1);
ok(!is_mapped($never), 'unmaintaining a slave never maintained still unmaps it');

ZelTest::op(destroy => $main);
done_testing();
