# Event objects as binding callbacks see them: the widget first, the
# event in $Zel::event, one accessor per field letter, values that are
# both a name and a number, window fields as widgets, and the refusals
# of the accessors and of the destructor.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(dualvar refaddr reftype);
use ZelTest;
use ZelTestSupport qw(capture_stderr);

my %type = (KeyPress => 2, ButtonPress => 4);
my $app = ZelTest::bind_app('events');
my $w = ZelTest::bind_child($app, 'button');
my $widget = ZelTest::bind_widget($w);

# Runs the binding of a sequence for one event; what the callback saw.
sub deliver {
    my ($sequence, $type, @fields) = @_;
    my %seen;
    ZelTest::unbind_all($app, 'tag');
    ZelTest::bind($app, 'tag', $sequence, sub {
        %seen = (args => [@_], widget => $Zel::widget, event => $Zel::event);
    });
    ZelTest::bind_event($w, ['tag'], $type, @fields);
    return \%seen;
}

my $click = deliver('<Button-1>', $type{ButtonPress}, button => 1, x => 10, y => 20,
                    x_root => 110, y_root => 220, time => 4321, state => 0x100);
my $event = $click->{event};

subtest 'what a callback gets' => sub {
    is(scalar @{$click->{args}}, 1, 'one argument');
    is(refaddr($click->{args}[0]), refaddr($widget), 'the widget first');
    is(refaddr($click->{widget}), refaddr($widget), '$Zel::widget is the widget');
    isa_ok($event, 'XEvent', '$Zel::event');
    ok(!defined $Zel::event && !defined $Zel::widget, 'both are restored afterwards');
    is(refaddr($widget->{_XEvent_}), refaddr($event), 'the widget keeps its last event');
};

subtest 'accessors' => sub {
    is($event->xy, '@10,20', 'xy is the position as one word');
    my %number = (x => 10, y => 20, X => 110, Y => 220, b => 1, t => 4321, s => 0x100, E => 0);
    is($event->$_, $number{$_}, "->$_") for sort keys %number;
    is($event->T, 'ButtonPress', 'T prints as the type name');
    is($event->T + 0, $type{ButtonPress}, 'and counts as the type');
    is(refaddr($event->W), refaddr($widget), 'W is the widget of the window');
    isa_ok($event->R, 'Window', 'R, a window the toolkit does not know,');
    is(${$event->R}, 0x100, 'holds the id');
    is($event->S, undef, 'no subwindow is undef');
    isa_ok($event->D, 'DisplayPtr', 'D');
    ok(XEvent->can($_), "XEvent::$_") for split(//, 'abcdfhkmopstvwxyABDEKNRSTWXY#'), 'xy';
};

subtest 'key fields' => sub {
    my $key = deliver('<Key-a>', $type{KeyPress}, keycode => ord('a'), char => 'a')->{event};
    is($key->K, 'a', 'K is the keysym name');
    is($key->N, ord('a'), 'N is its number');
    is($key->A, 'a', 'A is the character');
    is($key->k, ord('a'), 'k is the key code');
    my $return = deliver('<Key-Return>', $type{KeyPress}, keycode => 0x108)->{event};
    is($return->K, 'Return', 'a named key');
    is($return->N, 0xFF0D, 'and its keysym');
};

subtest 'event arguments and method callbacks' => sub {
    my @got;
    ZelTest::unbind_all($app, 'tag');
    ZelTest::bind($app, 'tag', '<Button-2>',
                  [sub { @got = @_ }, bless(\(my $x = 'x'), 'Zel::Ev'),
                   bless(\(my $t = '%x,%y'), 'Zel::Ev'), 'plain']);
    ZelTest::bind_event($w, ['tag'], $type{ButtonPress}, button => 2, x => 3, y => 4);
    is(refaddr($got[0]), refaddr($widget), 'the widget still comes first');
    is_deeply([@got[1 .. 3]], [3, '3,4', 'plain'], 'fields and templates are evaluated');

    bless $widget, 'EventTest::Widget';
    my @called;
    no warnings 'once';
    *EventTest::Widget::clicked = sub { @called = @_ };
    ZelTest::unbind_all($app, 'tag');
    ZelTest::bind($app, 'tag', '<Button-3>', ['clicked', 'arg']);
    ZelTest::bind_event($w, ['tag'], $type{ButtonPress}, button => 3);
    is(refaddr($called[0]), refaddr($widget), 'a method name runs as a method of the widget');
    is($called[1], 'arg', 'with its arguments');
};

subtest 'refusals' => sub {
    ok(!eval { XEvent::x(); 1 }, 'no argument');
    like($@, qr/^Usage: \$event->key/, 'is a usage error');
    ok(!eval { XEvent::T($event, 1); 1 }, 'two arguments');
    like($@, qr/^Usage: \$event->key/, 'are a usage error');
    my $short = bless \(my $s = 'too short'), 'XEvent';
    ok(!eval { $short->x; 1 }, 'a string of another length');
    like($@, qr/^obj is not an XEvent/, 'is no event object');
    ok(!eval { XEvent::x('plain'); 1 }, 'a plain string');
    like($@, qr/^obj is not an XEvent/, 'neither');

    # A string of the right length passes for an event object, whatever
    # it holds: no field may take its bytes for an address to read.
    my $forged = bless \(my $bytes = "\xff" x length ${$event}), 'XEvent';
    for my $letter (split //, 'abcdfhkmopstvwxyABDEKNRSTWXY#') {
        ok(eval { my $value = $forged->$letter; 1 }, "->$letter of a forged record");
    }
    isa_ok($forged->D, 'DisplayPtr', 'D of a forged record');
};

subtest 'destruction' => sub {
    my ($result, $error, $stderr) = capture_stderr(sub {
        my $fake = bless \(my $address = 0x1234), 'XEvent';
        undef $fake;
        1;
    });
    ok($result, 'an integer blessed into XEvent goes without being freed');
    is($stderr, '', 'quietly');
    ok(!eval { XEvent::DESTROY(); 1 }, 'DESTROY with no argument');
    like($@, qr/^Usage: DESTROY\(obj\)/, 'is a usage error');
    ok(!eval { XEvent::DESTROY('x'); 1 }, 'DESTROY of a non-reference');
    like($@, qr/^Not a reference/, 'is refused');

    my $kept = deliver('<Button-1>', $type{ButtonPress}, button => 1, x => 7)->{event};
    deliver('<Button-1>', $type{ButtonPress}, button => 1, x => 8);
    is($kept->x, 7, 'an event kept by Perl outlives the next one');
};

subtest 'PassEvent refusals' => sub {
    ok(!eval { Zel::Widget::PassEvent($widget); 1 }, 'one argument');
    like($@, qr/^Usage: \$widget->PassEvent\(\$event\)/, 'is a usage error');
    ok(!eval { Zel::Widget::PassEvent('x', $event); 1 }, 'no widget');
    like($@, qr/^Usage: \$widget->PassEvent\(\$event\)/, 'is a usage error');
    ok(!eval { Zel::Widget::PassEvent($widget, 'x'); 1 }, 'no event');
    like($@, qr/^obj is not an XEvent/, 'is no event object');
    is(Zel::Widget::PassEvent($widget, $event), undef, 'an event passed gives undef');
};

done_testing();
