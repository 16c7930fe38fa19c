# What the boot registers: the package functions, the event-field
# accessors, the glue functions, the core command entries with their
# first-call rewrite, and the per-class widget methods.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;

no strict 'refs';

ok(defined &Zel::configure, 'Zel::configure exists');
ok(defined &Zel::cget, 'Zel::cget exists');
ok(defined &Zel::Canvas::bbox, 'Zel::Canvas::bbox exists');
ok(!defined &Zel::Canvas::configure, 'no class entry for configure');
ok(!defined &Zel::Canvas::cget, 'no class entry for cget');
is(ZelTest::method_name_of(\&Zel::Canvas::bbox), 'bbox', 'a method entry carries its name');
is(ZelTest::method_name_of(\&Zel::Text::yview), 'yview', 'the last class is entered');

my %methods = (
    Cmp => 3, Photo => 7, Xpm => 1, Button => 5, Canvas => 28, Entry => 9,
    Listbox => 14, Menu => 13, Scale => 4, Scrollbar => 6, Square => 2, Text => 17,
);
for my $class (sort keys %methods) {
    my @entries = grep { defined &{"Zel::${class}::$_"} } keys %{"Zel::${class}::"};
    is(scalar @entries, $methods{$class}, "$class has $methods{$class} method entries");
}

my @commands = qw(bind pack grid place form winfo wm grab focus property
    clipboard bell bindtags destroy raise lower option image selection after
    send button checkbutton label message radiobutton frame toplevel update
    zelwait configure cget);
is(scalar @commands, 32, 'thirty-two core command entries');
ok(defined &{"Zel::$_"}, "Zel::$_ exists") for @commands;

for my $letter (split //, 'abcdfhkmopstvwxyABDEKNRSTWXY#') {
    ok(defined &{"XEvent::$letter"}, "XEvent::$letter exists");
}
ok(defined &XEvent::xy, 'XEvent::xy exists');
ok(defined &XEvent::DESTROY, 'XEvent::DESTROY exists');

for (qw(Zel::Widget::BindClientMessage Zel::Widget::PassEvent
        Zel::Widget::SelectionGet Zel::MainWindow::Create Zel::Callback::Call
        Zel::DoWhenIdle Zel::Widget::ManageGeometry Zel::Interp::DESTROY
        Zel::MainLoop Zel::DoOneEvent Zel::Widget::Width Zel::Widget::MainWindow
        Leak::NoteSV Zel::ClearErrorInfo)) {
    ok(defined &{$_}, "$_ exists");
}

my @constants = (
    [BLACK => 'Black'], [WHITE => 'White'], [NORMAL_BG => 'SystemButtonFace'],
    [ACTIVE_BG => 'SystemButtonHighlight'], [SELECT_BG => 'SystemHighlight'],
    [SELECT_FG => 'SystemHighlightText'], [TROUGH => 'SystemScrollbar'],
    [INDICATOR => '#b03060'], [DISABLED => 'SystemDisabledText'],
    [DONT_WAIT => 2], [WINDOW_EVENTS => 4], [FILE_EVENTS => 8],
    [TIMER_EVENTS => 16], [IDLE_EVENTS => 32], [ALL_EVENTS => -3],
);
for (@constants) {
    my ($name, $value) = @$_;
    is(&{"Zel::$name"}(), $value, "Zel::$name");
    is(prototype("Zel::$name"), '', "Zel::$name has the empty prototype");
}
eval { &Zel::BLACK(1) };
like($@, qr/^Usage: Zel::BLACK\(\) at /, 'a constant takes no argument');
is(prototype('Zel::MainLoop'), undef, 'other functions have no prototype');

# The first call of a core command entry rewrites its own code value once.
my ($body0, $word0) = ZelTest::xsub_info(\&Zel::pack);
eval { Zel::pack() };
my ($body1, $word1) = ZelTest::xsub_info(\&Zel::pack);
eval { Zel::pack() };
my ($body2, $word2) = ZelTest::xsub_info(\&Zel::pack);
isnt($body1, $body0, 'the first call replaces the body');
isnt($word1, $word0, 'the first call replaces the client word');
is($body2, $body1, 'the second call keeps the body');
is($word2, $word1, 'the second call keeps the client word');

eval { Zel::place() };
is((ZelTest::xsub_info(\&Zel::place))[0], $body1, 'pack and place share their adapter');

my ($cbody0) = ZelTest::xsub_info(\&Zel::configure);
eval { Zel::configure() };
isnt((ZelTest::xsub_info(\&Zel::configure))[0], $cbody0, 'configure rewrites too');
is(ZelTest::method_name_of(\&Zel::configure), 'configure',
   'configure takes its method name as client word');
is((ZelTest::xsub_info(\&Zel::configure))[0], (ZelTest::xsub_info(\&Zel::Canvas::bbox))[0],
   'configure runs the widget method adapter');

# EnterWidgetMethods, as a module calls it.
ZelTest::enter_widget_methods('Probe', 'ping', 'configure');
ok(defined &Zel::Probe::ping, 'a module can enter methods');
ok(!defined &Zel::Probe::configure, 'configure is skipped for a module too');
ZelTest::enter_widget_methods('Empty');
ok(!%{"Zel::Empty::"} || !grep({ defined &{"Zel::Empty::$_"} } keys %{"Zel::Empty::"}),
   'an empty list defines nothing');
my $long = 'x' x (79 - length('Zel::Probe::'));
ZelTest::enter_widget_methods('Probe', $long);
ok(defined &{"Zel::Probe::$long"}, 'a qualified name of 79 characters is entered');
eval { ZelTest::enter_widget_methods('Probe', "${long}y") };
like($@, qr/^EnterWidgetMethods: Zel::Probe::${long}y is longer than 79 characters/,
     'a longer name is refused');
ok(!defined &{"Zel::Probe::${long}y"}, 'and not entered');

done_testing;
