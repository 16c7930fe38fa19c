# Zel::Xlib's handles and readers: the screen as the stand-in's device
# has it, the display's values and their classes, GCs made with named
# values, and the errors of wrong handles, values and argument counts.
use strict;
use warnings;
no warnings 'portable';    # 64-bit pixels
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(blessed);
use Zel;
use Zel::Xlib;
use ZelTest;

my $mw = Zel::MainWindow->new;
$mw->update;
my $display = $mw->Display;
my $screen = $mw->Screen;
my $window = $mw->WindowId;
my $port = ZelTest::port_display_info($$display);

subtest 'the screen' => sub {
    my $device = ZelTest::port_device();
    is($screen->WidthOfScreen, $device->{width}, 'width');
    is($screen->HeightOfScreen, $device->{height}, 'height');
    is($screen->WidthMMOfScreen, int($device->{width} * 1000 / $device->{horz_resolution}),
       'width in millimetres from the resolution');
    is($screen->HeightMMOfScreen, int($device->{height} * 1000 / $device->{vert_resolution}),
       'height in millimetres');
    is($screen->BlackPixelOfScreen, 0, 'black');
    is($screen->WhitePixelOfScreen, 0xFFFFFF, 'white');
    my $gc = $screen->DefaultGCOfScreen;
    is(blessed($gc), 'GC', 'the default GC is a GC');
    is($$gc, $port->{gc}, 'the display\'s');
};

subtest 'the display' => sub {
    is($display->DisplayString, $port->{name}, 'DisplayString');
    is($display->DefaultScreen, 0, 'DefaultScreen');
    for my $of ($display->ScreenOfDisplay, $display->ScreenOfDisplay(0)) {
        is(blessed($of), 'ScreenPtr', 'ScreenOfDisplay is a ScreenPtr');
        is($$of, $$screen, 'the window\'s screen');
    }
    my $root = $display->RootWindow;
    is(blessed($root), 'Window', 'RootWindow is a Window');
    is($$root, ZelTest::root_id(ZelTest::window_of($mw)), 'the screen\'s root');
    is(${$display->RootWindow(0)}, $$root, 'of screen 0');
    my $gc = $display->DefaultGC(0);
    is(blessed($gc), 'GC', 'DefaultGC is a GC');
    is($$gc, $port->{gc}, 'the screen\'s');
    my $request = ZelTest::info(ZelTest::window_of($mw))->{request};
    is($display->XSync, 0, 'XSync returns 0');
    is(ZelTest::info(ZelTest::window_of($mw))->{request}, $request + 1, 'and counts a request');
    is($display->XSync(1), 0, 'also when told to discard');
    is($display->XFlush, 0, 'XFlush returns 0');
    is($display->ConnectionNumber, -1, 'there is no connection');
    is_deeply([$display->XListFonts('*', 10)], [], 'no font is listed');
    my ($kept_root, $kept_parent) = ('root', 'parent');
    is_deeply([$display->XQueryTree($window, $kept_root, $kept_parent)], [],
              'XQueryTree finds no children');
    is_deeply([$kept_root, $kept_parent], ['root', 'parent'], 'and leaves root and parent alone');
    my $font = $display->XLoadFont('fixed');
    is(blessed($font), 'Font', 'XLoadFont gives a Font');
    for my $call (sub { $display->RootWindow(1) }, sub { $display->ScreenOfDisplay(-1) },
                  sub { $display->DefaultGC(7) }) {
        eval { $call->() };
        like($@, qr/^bad screen number -?\d+: the display has 1 at /, 'a screen the display lacks');
    }
};

subtest 'GC::new' => sub {
    my $plain = ZelTest::gc_fields(GC->new($display, $window));
    is_deeply($plain, {function => 3, plane_mask => ~0, foreground => 0, background => 0xFFFFFF,
                       line_width => 0, line_style => 0, cap_style => 0, join_style => 0,
                       fill_style => 0, fill_rule => 1, arc_mode => 1, tile => 0, stipple => 0,
                       ts_x_origin => 0, ts_y_origin => 0, font => 0, subwindow_mode => 0,
                       graphics_exposures => 1, clip_x_origin => 0, clip_y_origin => 0,
                       clip_mask => 0, dash_offset => 0, dashes => 4},
              'without values, every value is the default');
    my $gc = GC->new($display, $window, Foreground => 5, Function => 6);
    is(blessed($gc), 'GC', 'a GC');
    is_deeply(ZelTest::gc_fields($gc), {%$plain, foreground => 5, function => 6},
              'with foreground 5 and GXxor, the rest the defaults');
    my $pixmap = bless \(my $id = 77), 'Pixmap';
    my $font = $display->XLoadFont('fixed');
    my %all = (Function => 10, PlaneMask => 0xF0F0F0F0F0, Foreground => 0xFFFFFFFFFF,
               Background => 2, LineWidth => 3, LineStyle => 1, CapStyle => 2, JoinStyle => 1,
               FillStyle => 2, FillRule => 0, Tile => $pixmap, Stipple => $pixmap,
               TileStipXOrigin => -4, TileStipYOrigin => 5, Font => $font, SubwindowMode => 1,
               GraphicsExposures => 0, ClipXOrigin => 6, ClipYOrigin => 7, ClipMask => $pixmap,
               ArcMode => 0);
    is_deeply(ZelTest::gc_fields(GC->new($display, $window, %all)),
              {function => 10, plane_mask => 0xF0F0F0F0F0, foreground => 0xFFFFFFFFFF,
               background => 2, line_width => 3, line_style => 1, cap_style => 2, join_style => 1,
               fill_style => 2, fill_rule => 0, arc_mode => 0, tile => 77, stipple => 77,
               ts_x_origin => -4, ts_y_origin => 5, font => $$font, subwindow_mode => 1,
               graphics_exposures => 0, clip_x_origin => 6, clip_y_origin => 7, clip_mask => 77,
               dash_offset => 0, dashes => 4},
              'each of the 21 names fills its value, pixels in full');
    GC::Foreground($display, $gc, 0x123456);
    is(ZelTest::gc_fields($gc)->{foreground}, 0x123456, 'GC::Foreground sets the foreground');

    my $window_handle = bless \(my $w = 1), 'Window';
    for my $case ([[Foreground => 5, 'Background'], qr/^No value for Background at /],
                  [['Foreground'], qr/^No value for Foreground at /],
                  [[DashOffset => 1], qr/^Setting GC DashOffset not implemented at /],
                  [[foreground => 1], qr/^Setting GC foreground not implemented at /],
                  [[Tile => $window_handle], qr/^Not of type Pixmap at /],
                  [[Tile => 5], qr/^Not of type Pixmap at /],
                  [[Font => $pixmap], qr/^Not of type Font at /]) {
        my ($pairs, $error) = @$case;
        eval { GC->new($display, $window, @$pairs) };
        like($@, $error, "@$pairs");
    }
};

subtest 'handles' => sub {
    my $gc = GC->new($display, $window);
    my $not = bless \(my $n = $$display), 'Other';
    for my $case ([sub { ScreenPtr::WidthOfScreen($display) }, 's is not of type ScreenPtr'],
                  [sub { DisplayPtr::XFlush($screen) }, 'dpy is not of type DisplayPtr'],
                  [sub { DisplayPtr::XSync($$display) }, 'dpy is not of type DisplayPtr'],
                  [sub { $display->XDrawLine($not, $gc, 0, 0, 1, 1) }, 'win is not of type Window'],
                  [sub { $display->XDrawLine($window, $window, 0, 0, 1, 1) }, 'gc is not of type GC'],
                  [sub { $display->XQueryTree($$window) }, 'w is not of type Window'],
                  [sub { GC->new($display, $gc) }, 'win is not of type Window'],
                  [sub { GC::Foreground($display, $display, 1) }, 'gc is not of type GC']) {
        my ($call, $message) = @$case;
        eval { $call->() };
        like($@, qr/^\Q$message\E at /, $message);
    }
    @MyWindow::ISA = ('Window');
    my $derived = bless \(my $id = $$window), 'MyWindow';
    ok(eval { $display->XDrawLine($derived, $gc, 0, 0, 1, 1); 1 }, 'a class derived from Window is taken')
        or diag $@;
};

subtest 'usage' => sub {
    my %usage = (
        'Zel::Widget::tmpLine' => 'win,x1,y1,x2,y2,onroot = 0',
        'ScreenPtr::WidthOfScreen' => 's', 'ScreenPtr::WidthMMOfScreen' => 's',
        'ScreenPtr::HeightOfScreen' => 's', 'ScreenPtr::HeightMMOfScreen' => 's',
        'ScreenPtr::DefaultGCOfScreen' => 's', 'ScreenPtr::BlackPixelOfScreen' => 's',
        'ScreenPtr::WhitePixelOfScreen' => 's',
        'DisplayPtr::XSync' => 'dpy,discard = False', 'DisplayPtr::XFlush' => 'dpy',
        'DisplayPtr::ConnectionNumber' => 'dpy', 'DisplayPtr::XLoadFont' => 'dpy,name',
        'DisplayPtr::XListFonts' => 'dpy,pattern,max',
        'DisplayPtr::XDrawLine' => 'dpy,win,gc,x1,y1,x2,y2',
        'DisplayPtr::XDrawRectangle' => 'dpy,win,gc,x,y,width,height',
        'DisplayPtr::XDrawString' => 'dpy,win,gc,x,y,string',
        'DisplayPtr::RootWindow' => 'dpy,scr = DefaultScreen(dpy)',
        'DisplayPtr::DisplayString' => 'dpy', 'DisplayPtr::DefaultScreen' => 'dpy',
        'DisplayPtr::ScreenOfDisplay' => 'dpy,scr = DefaultScreen(dpy)',
        'DisplayPtr::DefaultGC' => 'dpy,scr',
        'DisplayPtr::XQueryTree' => 'dpy,w,root = NULL,parent = NULL',
        'GC::new' => 'CLASS, dpy,win,...', 'GC::Foreground' => 'dpy,gc,val',
    );
    # None takes no arguments; those without a tail take no more than
    # their list.
    for my $name (sort keys %usage) {
        no strict 'refs';
        my @counts = (0);
        my @arguments = split /,/, $usage{$name};
        push @counts, @arguments + 1 unless $usage{$name} =~ /\.\.\./;
        for my $count (@counts) {
            eval { &{$name}((0) x $count) };
            like($@, qr/^Usage: \Q$name($usage{$name})\E at /, "$name with $count arguments");
        }
    }
    eval { GC->new($display) };
    like($@, qr/^Usage: GC::new\(CLASS, dpy,win,...\) at /, 'GC::new without a window');
};

done_testing;
