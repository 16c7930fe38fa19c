# Window objects of the port under the core's window tree: positions
# flipped onto the platform, sizes that keep the top edge, and the
# structure events that mapping queues.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(capture_stderr);

my %type = (VisibilityNotify => 15, MapNotify => 19);
my ($CWX, $CWBorderWidth) = (0x1, 0x10);

my ($main, $error, $stderr) = capture_stderr(sub { ZelTest::new_app('port') });
if (!$main) {
    plan skip_all => "a main window needs $stderr" if $stderr =~ /is not implemented yet/;
    BAIL_OUT("no main window: $error$stderr");
}

no warnings 'once';
our @events;
*events = \@ZelTest::port_events;
ZelTest::port_record(1);

sub window {
    my ($path, $x, $y, $width, $height) = @_;
    my $w = ZelTest::create($main, $path);
    ZelTest::op('move', $w, $x, $y);
    ZelTest::op('resize', $w, $width, $height);
    ZelTest::op('make_exist', $w);
    return $w;
}
sub served { @events = (); ZelTest::do_events(); @events }
sub of_type { my $t = shift; grep { $_->{type} == $type{$t} } @_ }

ZelTest::op('resize', $main, 300, 200);
my $parent = window('.p', 0, 0, 100, 100);
my $child = window('.p.c', 0, 0, 30, 20);

subtest 'positions flip against the parent' => sub {
    my $pm = ZelTest::port_window($child);
    is($pm->{parent}, ZelTest::port_window($parent)->{hwnd}, 'a child of its parent');
    is($pm->{y}, 80, 'y 0 and height 20 in a parent 100 high lie at 80');
    is($pm->{cy}, 20, 'with its height');
    ok(!$pm->{visible}, 'hidden until mapped');
};

subtest 'a resize keeps the top edge' => sub {
    ZelTest::op('move', $child, 0, 10);
    my $top = ZelTest::port_window($child)->{y_top};
    ZelTest::op('resize', $child, 30, 40);
    my $pm = ZelTest::port_window($child);
    is($pm->{cy}, 40, 'the new height');
    is($pm->{y_top}, $top, 'the same top edge');
    is($pm->{y}, 100 - 40 - 10, 'so the platform y moved');
};

subtest 'a border width alone changes nothing' => sub {
    my $before = ZelTest::port_window($child);
    ZelTest::port_xconfigure($child, $CWBorderWidth, 50, 50, 5, 5);
    is_deeply(ZelTest::port_window($child), $before, 'position, size and visibility stay');
    ZelTest::port_xconfigure($child, $CWX, 50, 50, 5, 5);
    is(ZelTest::port_window($child)->{x}, 50, 'a geometry bit takes the record\'s values');
    ZelTest::port_xconfigure($child, $CWX, 0, 10, 30, 40);
};

subtest 'mapping under an unmapped parent' => sub {
    ZelTest::op('map', $child);
    my @seen = served();
    ok(scalar(of_type('MapNotify', @seen)), 'MapNotify');
    is(scalar(of_type('VisibilityNotify', @seen)), 0, 'but no VisibilityNotify');
};

subtest 'mapping the top-level: visibility parents first, depth first' => sub {
    my $q = window('.q', 150, 0, 50, 50);
    my $q1 = window('.q.q1', 0, 0, 10, 10);
    my $r = window('.r', 200, 0, 50, 50);
    ZelTest::op('map', $_) for $parent, $q1, $q;
    served();
    ZelTest::port_xmap($main);
    my @visible = map { $_->{path} } of_type('VisibilityNotify', served());
    is_deeply(\@visible, [qw(. .p .p.c .q .q.q1)], 'the mapped windows, .r not');
    ok(ZelTest::port_window($child)->{showing}, 'the child shows now');
};

ZelTest::port_record(0);
done_testing;
