# The platform port's display from a module's side: the default screen
# name, one display per process, the records the modules read, the
# published X11 table by slot number, property reads, atoms and the exit
# on a quit message.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(run_perl);

subtest 'default screen name' => sub {
    local $ENV{DISPLAY};
    delete $ENV{DISPLAY};
    is(ZelTest::port_default_screen_name(''), 'PM:0', 'empty name, DISPLAY unset');
    is(ZelTest::port_default_screen_name(undef), 'PM:0', 'no name, DISPLAY unset');
    $ENV{DISPLAY} = 'there:1';
    is(ZelTest::port_default_screen_name(''), 'there:1', 'DISPLAY when no name is given');
    is(ZelTest::port_default_screen_name('here:0'), 'here:0', 'a given name wins');
};

my $display = ZelTest::port_open_display('PM:0');
ok($display, 'the display opens');

subtest 'one display per process' => sub {
    is(ZelTest::port_open_display('PM:0'), $display, 'the same name gives the same display');
    is(ZelTest::port_open_display('PM:1'), undef, 'another name gives none');
    is(ZelTest::port_open_display('PM:0'), $display, 'and the open one stays');
};

subtest 'what modules read of the display' => sub {
    my $info = ZelTest::port_display_info($display);
    is($info->{name}, 'PM:0', 'display_name');
    is($info->{fd}, -1, 'no descriptor');
    ok($info->{gc}, 'a default GC');
    is("$info->{width}x$info->{height}", '1024x768', 'the screen size');
    is($info->{depth}, 24, 'root depth');
    is($info->{class}, 4, 'TrueColor');
    is($info->{entries}, 256, 'with 256 entries');
    is($info->{red_mask}, 0xFF0000, 'red in the high byte of a 0xRRGGBB pixel');
};

subtest 'XlibVtab slots by number' => sub {
    for my $case ([44, 'XGetWMColormapWindows'], [45, 'XGetWindowAttributes'],
                  [105, '_XInitImageFuncPtrs']) {
        my ($slot, $name) = @$case;
        my ($result, $untouched) = ZelTest::port_xlib_slot($slot, $display);
        is($result, 0, "slot $slot answers 0 as $name does");
        ok($untouched, "slot $slot leaves its outputs as $name does");
    }
};

subtest 'property reads find no property' => sub {
    my ($result, $type, $format, $items, $after, $no_data) =
        ZelTest::port_read_property($display);
    is($result, 0, 'the read succeeds');
    is($type, 0, 'type None');
    is($format, 0, 'format 0');
    is($items, 0, '0 items');
    is($after, 0, '0 bytes after');
    ok($no_data, 'no data');
};

subtest 'atoms in a fresh process' => sub {
    my ($status, $out, $err) = run_perl(
        'use ZelTest; my $d = ZelTest::port_open_display("PM:0");'
        . ' print join(" ", ZelTest::port_intern_atoms($d, 2))');
    is($status, 0, 'runs') or diag($err);
    is($out, '69 70', 'the first atoms follow the predefined ones');
};

subtest 'a quit message ends the process' => sub {
    my ($status, $out, $err) = run_perl(
        'use ZelTest; ZelTest::port_open_display("PM:0"); ZelTest::port_post_quit();'
        . ' END { print "exit handlers ran" }'
        . ' ZelTest::port_wait(0, 0); print "went on"');
    is($status, 0, 'with status 0') or diag($err);
    unlike($out, qr/went on/, 'before anything else runs');
    like($out, qr/exit handlers ran/, 'through the normal exit');
};

done_testing;
