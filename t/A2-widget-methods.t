# The window methods of Zel::Widget: usage messages, the readers of the
# window record, window operations, atoms and options, lookups of related
# widgets, bitmaps defined from Perl data, client messages and grabs.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(refaddr);
use Zel;
use ZelTest;
use ZelTestSupport qw(capture_stderr);

my $mw = Zel::MainWindow->new;
my $f = $mw->Frame(-width => 100, -height => 50, -bd => 3, -highlightthickness => 2);
sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }
sub error_of { my ($code) = @_; return eval { $code->(); 1 } ? '' : $@ =~ s/ at \S+ line \d+\.\n\z//r }

subtest 'usage messages' => sub {
    my @methods = (
        ['DefineBitmap', 'win, name, width, height, source'], ['UnmanageGeometry', 'win'],
        ['DisableButtonEvents', 'win'], ['SendClientMessage', 'win,type,xid,format,data'],
        ['XSync', 'win,flush'], ['GetRootCoords', 'win'], ['GetVRootGeometry', 'win'],
        ['Colormap', 'win'], ['Display', 'win'], ['ScreenNumber', 'win'], ['Screen', 'win'],
        ['Visual', 'win'], ['WindowId', 'win'], ['X', 'win'], ['Y', 'win'], ['ReqWidth', 'win'],
        ['ReqHeight', 'win'], ['Width', 'win'], ['Height', 'win'], ['IsMapped', 'win'],
        ['Depth', 'win'], ['InternalBorderWidth', 'win'], ['IsTopLevel', 'win'], ['Name', 'win'],
        ['PathName', 'win'], ['Class', 'win'], ['MakeWindowExist', 'win'],
        ['SetClass', 'win,class'], ['MoveWindow', 'win,x,y'], ['XRaiseWindow', 'win'],
        ['MoveToplevelWindow', 'win,x,y'], ['MoveResizeWindow', 'win,x,y,width,height'],
        ['ResizeWindow', 'win,width,height'], ['GeometryRequest', 'win,width,height'],
        ['MaintainGeometry', 'slave,master,x,y,width,height'],
        ['SetGrid', 'win,reqWidth,reqHeight,gridWidth,gridHeight'],
        ['UnmaintainGeometry', 'slave,master'], ['MapWindow', 'win'], ['UnmapWindow', 'win'],
        ['UnsetGrid', 'win'], ['AddOption', 'win,name,value,priority'],
        ['GetAtomName', 'win,atom'], ['ClearSelection', 'win,selection'], ['DisplayName', 'win'],
        ['GetOption', 'win,name,class'], ['InternAtom', 'win,name'], ['Ungrab', 'win'],
        ['SetAppName', 'win,name'], ['IsWidget', 'win'], ['Grab', 'win,global'],
        ['Widget', 'win,path'], ['Containing', 'win,X,Y'], ['Parent', 'win'],
        ['MainWindow', 'interp'],
    );
    is(scalar @methods, 54, 'every method');
    no strict 'refs';
    for (@methods) {
        my ($name, $args) = @$_;
        my $count = split /,/, $args;
        is(error_of(sub { &{"Zel::Widget::$name"}(($f) x ($count + 1)) }),
           "Usage: Zel::Widget::$name($args)", "$name with one argument too many");
    }
    is(error_of(sub { Zel::Widget::Width('text') }), 'text is not a Zel object',
       'a window argument must be a widget');
};

subtest 'readers of the window record' => sub {
    is($mw->IsTopLevel, 2, 'IsTopLevel is the flag itself, 2');
    is($f->IsTopLevel, 0, 'and 0 for a child');
    is($mw->Parent, undef, 'the main window has no parent');
    is(refaddr($f->Parent), refaddr($mw), 'a child\'s parent is the main window');
    is(refaddr($f->MainWindow), refaddr($mw), 'and so is its main window');
    is($f->Name, 'frame', 'the last part of the path');
    is($f->Class, 'Frame', 'the class');
    is_deeply([$f->ReqWidth, $f->ReqHeight], [100, 50], 'the size asked for');
    is($f->InternalBorderWidth, 5, 'border and highlight');
    ok($f->Depth > 0, 'the depth');
    is($f->ScreenNumber, 0, 'the screen');

    my $id = $f->WindowId;
    isa_ok($id, 'Window');
    is($$id, 0, 'no platform window yet');
    $f->MakeWindowExist;
    ok(${$f->WindowId}, 'and one after MakeWindowExist');
    my %handles = (Display => 'DisplayPtr', Screen => 'ScreenPtr', Visual => 'VisualPtr',
                   Colormap => 'Colormap');
    for my $reader (sort keys %handles) {
        my $handle = $f->$reader;
        isa_ok($handle, $handles{$reader}, $reader);
        ok($$handle, "$reader holds a handle");
    }
};

subtest 'geometry of the window' => sub {
    my $g = $mw->Frame;
    $g->MoveResizeWindow(10, 12, 100, 50);
    is_deeply([$g->X, $g->Y, $g->Width, $g->Height], [10, 12, 100, 50], 'moved and resized');
    $g->MoveWindow(3, 4);
    $g->ResizeWindow(30, 40);
    is_deeply([$g->X, $g->Y, $g->Width, $g->Height], [3, 4, 30, 40], 'one after the other');
    is($g->IsMapped, 0, 'not mapped');
    $g->MapWindow;
    is($g->IsMapped, 1, 'IsMapped is 1 once mapped');
    $g->UnmapWindow;
    is($g->IsMapped, 0, 'and 0 again');
    $g->GeometryRequest(0, -5);
    is_deeply([$g->ReqWidth, $g->ReqHeight], [1, 1], 'a request of nothing is 1 x 1');
};

subtest 'slaves kept inside another master' => sub {
    my $a = $mw->Frame;
    my $b = $a->Frame;
    my $s = $mw->Frame;
    $a->MoveWindow(20, 30);
    $b->MoveWindow(5, 6);
    $a->MapWindow;
    $b->MapWindow;
    $s->MaintainGeometry($b, 1, 2, 10, 10);
    is_deeply([$s->X, $s->Y, $s->Width, $s->Height], [26, 38, 10, 10],
              'placed at the master through the windows between');
    is($s->IsMapped, 1, 'and mapped with them');
    $s->UnmaintainGeometry($b);
    is($s->IsMapped, 0, 'unmapped when no longer kept');
    like(error_of(sub { $b->MaintainGeometry($s, 0, 0, 1, 1) }), qr/is not inside the parent of/,
         'a master outside the slave\'s parent is refused');
};

subtest 'classes, options, atoms, names' => sub {
    my $g = $mw->Frame;
    $g->SetClass('Panel');
    is($g->Class, 'Panel', 'SetClass');
    $g->AddOption('*Panel.flavour', 'mint', 80);
    is($g->GetOption('flavour', 'Flavour'), 'mint', 'an option the database holds');
    is($g->GetOption('colour', 'Colour'), undef, 'and one it does not');
    is($g->InternAtom('PRIMARY'), 1, 'a predefined atom');
    my $atom = $g->InternAtom('ZEL_TEST_ATOM');
    is($g->GetAtomName($atom), 'ZEL_TEST_ATOM', 'and a new one, by name and back');
    ok(length $g->DisplayName, 'the display has a name');
    my $name = $mw->SetAppName('methods');
    is($name, 'methods', 'a free application name is taken as it is');
    isnt(Zel::MainWindow->new->SetAppName('methods'), 'methods', 'a taken one is changed');
    is_deeply([$g->ClearSelection($g->InternAtom('PRIMARY'))], [], 'clearing a selection');
};

subtest 'toplevel windows' => sub {
    my (undef, $error, $stderr) = capture_stderr(sub { $f->MoveToplevelWindow(1, 2) });
    like($error, qr/^Mox_Panic/, 'moving a child as a toplevel is an internal error');
    like($stderr, qr/^Zel_MoveToplevelWindow called with non-toplevel window$/m, 'reported as such');
    is(scalar(my @geometry = $mw->GetVRootGeometry), 4, 'the virtual root\'s place and size');
    is(scalar(my @xy = $mw->GetRootCoords), 2, 'a window\'s place on the screen');
    is_deeply([$mw->SetGrid(10, 10, 5, 5), $mw->UnsetGrid], [], 'gridding returns nothing');
};

subtest 'window attributes and the display' => sub {
    my $g = $mw->Frame;
    my $mask = ZelTest::event_mask($g);
    $g->DisableButtonEvents;
    is(ZelTest::event_mask($g), $mask & ~(0x4 | 0x8 | 0x2000),
       'DisableButtonEvents clears only the button events');
    my $w = ZelTest::window_of($g);
    my $request = ZelTest::info($w)->{request};
    $g->XSync(1);
    is(ZelTest::info($w)->{request}, $request + 1, 'XSync only moves the request serial');
    is_deeply([$g->XRaiseWindow], [], 'raising a window the platform has not made');
    is(${$g->WindowId}, 0, 'does not make it');
};

subtest 'IsWidget' => sub {
    my @cases = ([$f, 1, 'a widget'], ['.frame', 0, 'a path'], [[], 0, 'an array'],
                 [{}, 0, 'a plain hash'], [bless({}, 'Zel::Frame'), 0, 'a hash of a widget class']);
    for (@cases) {
        my ($value, $want, $name) = @$_;
        is(Zel::Widget::IsWidget($value), $want, $name);
    }
};

subtest 'lookups of widgets' => sub {
    is(refaddr($mw->Widget('.frame')), refaddr($f), 'a widget by its path');
    is($mw->Widget('.nothing'), undef, 'and no widget');
    for my $m (Zel::Widget::MainWindow($f)) {
        $m = 'clobbered';
    }
    is($f->MainWindow->PathName, '.', 'MainWindow gives a copy: changing it changes nothing');
    my $g = $mw->Frame;
    is(refaddr($g->Grab(0)), refaddr($g), 'Grab gives back its widget');
    $g->Ungrab;
};

subtest 'DefineBitmap' => sub {
    my @cases = (
        [9, 2, 4, '', 'width 9 takes two bytes a row'],
        [9, 2, 3, 'Data wrong size for 9x2 bitmap', 'too few bytes'],
        [9, 2, 5, 'Data wrong size for 9x2 bitmap', 'too many'],
        [16, 16, 32, '', '16 x 16'],
        [0, 0, 0, 'Data wrong size for 0x0 bitmap', 'no size at all'],
        [-7, 1, 0, 'Data wrong size for -7x1 bitmap', 'a negative width'],
        [2**32 + 9, 2, 4, 'Data wrong size for 4294967305x2 bitmap', 'a width beyond int'],
        [40000, 1, 5000, 'Data wrong size for 40000x1 bitmap', 'a side beyond the platform\'s'],
    );
    my $n = 0;
    for (@cases) {
        my ($width, $height, $bytes, $error, $name) = @$_;
        $n++;
        is(error_of(sub { $f->DefineBitmap("bits$n", $width, $height, "\xff" x $bytes) }),
           $error, $name);
    }
    my $data = "\x01\x02\x03\x04";
    $f->DefineBitmap('twice', 9, 2, $data);
    $data = 'gone';
    is(error_of(sub { $f->DefineBitmap('twice', 9, 2, "\0" x 4) }),
       'bitmap "twice" is already defined', 'a name is defined once');
};

subtest 'client messages' => sub {
    is(error_of(sub { $f->SendClientMessage('ZEL_PING', ${$f->WindowId}, 8, 'x' x 30) }),
       'XSendEvent failed', 'the platform sends none');
};

done_testing;
