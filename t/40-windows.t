# The window tree on the platform: main windows, windows by path, the
# ConfigureNotify owed by a window moved before it existed, destruction
# in order with every handler told, the main loop ending with the last
# main window, and atoms.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(capture_stderr);

my %type = (ButtonPress => 4, MotionNotify => 6, Expose => 12,
            DestroyNotify => 17, UnmapNotify => 18, MapNotify => 19,
            ConfigureNotify => 22);
my $StructureNotifyMask = 0x20000;
my $ButtonPressMask = 0x4;
my %flag = (mapped => 0x1, top_level => 0x2, dead => 0x4, owes_configure => 0x8,
            with_parent => 0x40);

no warnings 'once';
our @events;
*events = \@ZelTest::events;

# Until the platform port and the binding layer provide what a main window
# needs, the stand-ins panic with "... is not implemented yet".
my ($main, $error, $stderr) = capture_stderr(sub { ZelTest::new_app('windows') });
if (!$main) {
    plan skip_all => "a main window needs $stderr" if $stderr =~ /is not implemented yet/;
    BAIL_OUT("no main window: $error$stderr");
}

sub types_of { [map { $_->{type} } @_] }
sub paths_of { [map { $_->{path} } @_] }

subtest 'main window and settings' => sub {
    my $info = ZelTest::info($main);
    is($info->{path}, '.', 'the main window is "."');
    is($info->{name}, 'windows', 'named by the application');
    ok($info->{flags} & $flag{top_level}, 'a top-level window');
    is(ZelTest::num_main_windows(), 1, 'one main window');
    is($Zel::patchLevel, '4.2p2', '$Zel::patchLevel');
    is($Zel::version, '4.2', '$Zel::version');
    is($info->{strict_motif}, 0, 'strict Motif off without the setting');
};

subtest 'screen numbers' => sub {
    my $display = ZelTest::info($main)->{display};
    for my $screen ('1', '4294967297', '99999999999999999999') {
        eval { ZelTest::new_app('screen', "$display.$screen") };
        like($@, qr/^bad screen number "$screen"/, "screen $screen refused");
    }
    my $app = ZelTest::new_app('screen', "$display.0");
    is(ZelTest::info($app)->{display}, $display, 'screen 0 of the same display');
    ZelTest::op(destroy => $app);
    is(ZelTest::num_main_windows(), 1, 'refused applications left no main window');
};

subtest 'strict Motif follows its setting' => sub {
    # Named symbolically: a literal name would make the scalar exist from
    # the start, and the first application could not show its absence.
    no strict 'refs';
    my $setting = \${"Zel::strictMotif"};
    $$setting = 1;
    my $app = ZelTest::new_app('strict');
    is(ZelTest::info($app)->{strict_motif}, 1, 'linked at creation');
    $$setting = 0;
    is(ZelTest::info($app)->{strict_motif}, 0, 'and follows the scalar');
    ZelTest::op(destroy => $app);
    is(ZelTest::num_main_windows(), 1, 'a destroyed main window is no longer counted');
};

subtest 'paths' => sub {
    my $wa = ZelTest::create($main, '.a');
    my $ab = ZelTest::create($main, '.a.b');
    is(ZelTest::info($ab)->{path}, '.a.b', 'two components');
    is(ZelTest::info($ab)->{parent}, $wa, 'the first component is the parent');
    is((ZelTest::lookup($main, '.a.b'))[0], $ab, 'found by path');
    is_deeply([ZelTest::lookup($main, '.nothing')],
              [undef, 'bad window path name ".nothing"'], 'unknown path');
    eval { ZelTest::create($main, '.Upper') };
    like($@, qr/^window name starts with an upper-case letter: "Upper"/, 'upper case refused');
    eval { ZelTest::create($main, '.a') };
    like($@, qr/^window name "a" already exists in parent/, 'duplicate refused');
    eval { ZelTest::create($main, 'a') };
    like($@, qr/^bad window path name "a"/, 'path without a dot refused');
    is_deeply([ZelTest::children($main)], ['.a'], 'refusals leave no children behind');
    ZelTest::op(destroy => $wa);
};

subtest 'moved before it exists: one ConfigureNotify when made' => sub {
    my $w = ZelTest::create($main, '.moved');
    ZelTest::op(watch => $w, $StructureNotifyMask);
    @events = ();
    ZelTest::op(move => $w, 10, 20);
    my $info = ZelTest::info($w);
    is($info->{id}, 0, 'no platform window yet');
    ok($info->{flags} & $flag{owes_configure}, 'a ConfigureNotify is owed');
    is(scalar @events, 0, 'nobody told yet');

    ZelTest::op(make_exist => $w);
    ZelTest::do_events();
    my @configure = grep { $_->{type} == $type{ConfigureNotify} } @events;
    is(scalar @configure, 1, 'exactly one ConfigureNotify');
    is_deeply([@{$configure[0]}{qw(x y width height)}], [10, 20, 1, 1],
              'with the recorded geometry');
    $info = ZelTest::info($w);
    ok($info->{id}, 'the platform window exists');
    is($info->{changes_dirty}, 0, 'nothing left to give the platform');
    ok(!($info->{flags} & $flag{owes_configure}), 'nothing owed');

    @events = ();
    ZelTest::op(move => $w, 11, 21);
    is(scalar(grep { $_->{type} == $type{ConfigureNotify} } @events), 1,
       'a move after it exists is told at once');
    ZelTest::op(destroy => $w);
};

subtest 'destruction' => sub {
    my $top = ZelTest::create($main, '.t');
    my @w = map { ZelTest::create($main, $_) } qw(.t.a .t.a.x .t.b);
    ZelTest::op(watch => $_, $StructureNotifyMask) for $top, @w;
    my $refs = ZelTest::info($main)->{refs};
    @events = ();
    ZelTest::op(destroy => $top);
    my @destroyed = grep { $_->{type} == $type{DestroyNotify} } @events;
    is_deeply(paths_of(@destroyed), [qw(.t.a.x .t.a .t.b .t)], 'children first, in order');
    ok(!($destroyed[-1]{flags} & $flag{with_parent}), 'the window asked for is not flagged');
    ok(($_->{flags} & $flag{with_parent}), "$_->{path} destroyed with its parent")
        for @destroyed[0 .. 2];
    ok(($_->{flags} & $flag{dead}), "$_->{path} is dead while told") for @destroyed;
    is(ZelTest::info($main)->{refs}, $refs - 4, 'the main record counts them no more');
    is((ZelTest::lookup($main, '.t.a'))[1], 'bad window path name ".t.a"', 'paths are gone');
    is(ZelTest::num_main_windows(), 1, 'no main window lost');

    # The platform destroys a child with its parent; only the window asked
    # for and top-level descendants are destroyed on their own (one request
    # each).
    my $t2 = ZelTest::create($main, '.t2');
    my @below = map { ZelTest::create($main, $_) } qw(.t2.a .t2.a.x);
    my $own = ZelTest::create($main, '.t2.top', '');
    ZelTest::op(make_exist => $_) for $t2, @below, $own;
    my $request = ZelTest::info($main)->{request};
    ZelTest::op(destroy => $t2);
    is(ZelTest::info($main)->{request} - $request, 2, 'two platform destructions');

    my $again = ZelTest::create($main, '.again');
    ZelTest::op(destroy_on => $again, $StructureNotifyMask);
    @events = ();
    ZelTest::op(destroy => $again);
    is(scalar @events, 1, 'destroying again from its own DestroyNotify is harmless');
};

subtest 'destroying the target inside a handler skips what follows' => sub {
    my $w = ZelTest::create($main, '.victim');
    ZelTest::op(make_exist => $w);
    ZelTest::op(destroy_on => $w, $ButtonPressMask);
    ZelTest::op(watch => $w, $ButtonPressMask);
    @events = ();
    ZelTest::dispatch($w, $type{ButtonPress}, button => 1);
    is(scalar @events, 1, 'only the destroying handler ran');
    is((ZelTest::lookup($main, '.victim'))[0], undef, 'and the window is gone');
};

subtest 'atoms' => sub {
    my $request = ZelTest::info($main)->{request};
    is(ZelTest::intern_atom($main, 'PRIMARY'), 1, 'PRIMARY is 1');
    is(ZelTest::info($main)->{request}, $request, 'without asking the platform');
    my $atom = ZelTest::intern_atom($main, 'ZEL_TEST_ATOM');
    cmp_ok($atom, '>', 68, 'a new atom comes after the predefined ones');
    is(ZelTest::intern_atom($main, 'ZEL_TEST_ATOM'), $atom, 'interned once');
    is(ZelTest::atom_name($main, $atom), 'ZEL_TEST_ATOM', 'named back');
    is(ZelTest::atom_name($main, 31), 'STRING', 'a predefined name');
    is(ZelTest::atom_name($main, 999999), '?bad atom?', 'an atom nobody knows');
};

subtest 'the main loop ends with the last main window' => sub {
    my $other = ZelTest::new_app('other');
    is(ZelTest::num_main_windows(), 2, 'two main windows');
    ZelTest::op(destroy_after => $other, 10);
    ZelTest::op(destroy_after => $main, 20);
    ZelTest::main_loop();
    is(ZelTest::num_main_windows(), 0, 'the loop returned once none was left');
};

done_testing();
