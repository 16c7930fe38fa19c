# Frames and toplevels made from Perl: path names, options that round-trip
# through configure and cget, the options fixed at creation, the sizes
# they ask for, and creations that fail.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;

my $mw = Zel::MainWindow->new;

sub error_of {
    my ($code) = @_;
    return eval { $code->(); 1 } ? '' : $@;
}

subtest 'path names' => sub {
    isa_ok($mw, 'Zel::MainWindow');
    is($mw->PathName, '.', 'the main window is "."');
    my $f = $mw->Frame(-width => 100, -height => 50, -bg => 'blue');
    isa_ok($f, 'Zel::Frame');
    is($f->PathName, '.frame', 'the first frame is ".frame"');
    is($mw->Frame->PathName, '.frame1', 'the next one gets a number');
    is($mw->Frame->PathName, '.frame2', 'and the one after the next number');
    my $top = $mw->Toplevel;
    isa_ok($top, 'Zel::Toplevel');
    is($top->PathName, '.toplevel', 'a toplevel below the main window');
    is($top->Frame->PathName, '.toplevel.frame', 'a frame below the toplevel');
    is($top->Class, 'Toplevel', 'the class of a toplevel');
    is($f->Class, 'Frame', 'the class of a frame');
};

subtest 'configure and cget' => sub {
    my $f = $mw->Frame(-width => 100, -height => 50, -bg => 'blue');
    is($f->cget('-bg'), 'blue', 'the creation value');
    $f->configure(-bg => 'red', -relief => 'raised', -borderwidth => 3);
    is($f->cget('-background'), 'red', 'a new value, through the synonym');
    is($f->cget('-relief'), 'raised', 'a relief');
    is($f->cget('-bd'), 3, 'a distance');
    my @width = $f->configure('-width');
    is_deeply([@width[0 .. 2]], ['-width', 'width', 'Width'], 'one option described');
    is($width[-1], 100, 'with its value last');
    my %all = map { $_->[0] => $_ } $f->configure;
    ok(exists $all{'-takefocus'} && exists $all{'-visual'}, 'every option of a frame');
    ok(!exists $all{'-screen'}, 'but -screen, which only a toplevel has');
    $f->configure(-highlightthickness => -4);
    is($f->cget('-highlightthickness'), 0, 'a negative highlight becomes 0');
    is($f->InternalBorderWidth, 3, 'the border that slaves keep clear of');
    like(error_of(sub { $f->configure(-relief => 'wavy') }), qr/^bad relief/, 'a bad value');
    is($f->cget('-relief'), 'raised', 'leaves the old one');
    like(error_of(sub { $f->cget }), qr/^wrong # args: should be "\.frame\d* cget option"/,
         'cget without an option');
};

subtest 'options fixed at creation' => sub {
    my $f = $mw->Frame;
    my $top = $mw->Toplevel;
    my @refused = ([$f, '-class'], [$f, '-c'], [$f, '-cl'],
                   [$top, '-class'], [$top, '-colormap'], [$top, '-co'],
                   [$top, '-screen'], [$top, '-visual']);
    for (@refused) {
        my ($w, $option) = @$_;
        is(error_of(sub { $w->configure(-bg => 'red', $option => 'x') }) =~ s/ at .*//sr,
           "can't modify $option option after widget is created",
           "$option is refused on " . ref $w);
        isnt($w->cget('-bg'), 'red', 'before anything changed');
    }
    my $colormap = ${$f->Colormap};
    is(error_of(sub { $f->configure(-colormap => 'new') }), '', '-colormap may change on a frame');
    is($f->cget('-colormap'), 'new', 'its name is stored');
    is(${$f->Colormap}, $colormap, 'and nothing else changes');
    is(error_of(sub { $f->configure(-visual => 'default') }), '', 'and so may -visual');
};

subtest 'creation options decide the window' => sub {
    isnt(${$mw->Frame(-c => 'new')->Colormap}, ${$mw->Colormap},
         '-c at creation is the colormap: a new one');
    is(${$mw->Frame(-colormap => '.')->Colormap}, ${$mw->Colormap}, 'or that of a window');
    my $special = $mw->Frame(-cl => 'Special');
    is($special->Class, 'Special', '-cl is the class');
    is($special->cget('-class'), 'Special', 'which the option reports');
    my $app = Zel::MainWindow->new;
    $app->AddOption('*class', 'Panel', 80);
    is($app->Frame->Class, 'Panel', 'without -class the option database names the class');
    is($app->Frame(-class => 'Own')->Class, 'Own', 'but -class comes first');
};

subtest 'requested sizes' => sub {
    my @cases = (
        [Frame => [-width => 100], [100, 1], 'a width alone asks for 100 x 1'],
        [Frame => [], [1, 1], 'neither asks for nothing'],
        [Frame => [-width => 80, -height => 30], [80, 30], 'both'],
        [Toplevel => [], [200, 200], 'a toplevel asks for 200 x 200'],
        [Toplevel => [-width => 50, -height => 60], [50, 60], 'which its options replace'],
    );
    for (@cases) {
        my ($class, $options, $size, $name) = @$_;
        my $w = $mw->$class(@$options);
        is_deeply([$w->ReqWidth, $w->ReqHeight], $size, $name);
    }
};

subtest 'subcommands of the widget command' => sub {
    my $f = $mw->Frame(-width => 7);
    Zel::EnterMethods('Zel::Frame', __FILE__, qw(c co bogus));
    is(scalar(() = $f->co), scalar(() = $f->configure), 'co is configure');
    like(error_of(sub { $f->c }), qr/^bad option "c": must be cget or configure/,
         'one letter is too short');
    like(error_of(sub { $f->bogus }), qr/^bad option "bogus": must be cget or configure/,
         'an unknown word');
};

subtest 'creation that fails' => sub {
    like(error_of(sub { Zel::frame($mw) }), qr/^wrong # args: should be "frame pathName \?options\?"/,
         'no path');
    my $next = $mw->_ChildPath('frame');
    like(error_of(sub { $mw->Frame(-bg => 'nosuchcolour') }),
         qr/^unknown color name "nosuchcolour"/, 'a bad colour');
    ok(!defined $mw->Widget($next), 'leaves no widget behind');
    is($mw->Frame->PathName, $next, 'and its path free');
    like(error_of(sub { $mw->Frame(-visual => 'bogus') }), qr/visual/, 'a bad visual');
    like(error_of(sub { $mw->Frame(-colormap => '.nowhere') }),
         qr/^bad window path name "\.nowhere"/, 'a colormap of no window');
    like(error_of(sub { Zel::frame($mw, '.Upper') }), qr/^window name starts with an upper-case letter/,
         'a bad name');
    like(error_of(sub { Zel::MainWindow->new(-width) }), qr/^value for "-width" missing/,
         'a main window with an option but no value');
    like(error_of(sub { Zel::MainWindow::Create('bare') }),
         qr/^wrong # args: should be "toplevel pathName \?options\?"/,
         'a main window without even a command name');
};

done_testing;
