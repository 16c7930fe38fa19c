# Callbacks that widgets run from Perl outside bindings: idle callbacks
# of Zel::DoWhenIdle, client-message handlers and geometry managers
# written in Perl.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(refaddr);
use ZelTest;

my @errors;
# The tests catch background errors in place of the default report.
{ no warnings "redefine"; sub Zel::Error { shift; push @errors, [@_] } }
sub drain { 1 while ZelTest::do_one_event(Zel::DONT_WAIT()) }

my $app = ZelTest::bind_app('widgets');
my $main = ZelTest::bind_widget($app);
my $w = ZelTest::bind_child($app, 'w');
my $widget = ZelTest::bind_widget($w);

subtest 'Zel::DoWhenIdle' => sub {
    my @ran;
    ok(!exists ZelTest::bind_interp($app)->{_ZEL_RESULT_},
       'the interpreter has run no command yet, so it holds no result list');
    is(refaddr(Zel::DoWhenIdle($widget, sub { push @ran, [@_, $Zel::widget] })), refaddr($widget),
       'gives the widget back');
    is_deeply(\@ran, [], 'nothing runs at once');
    drain();
    is(scalar @ran, 1, 'the callback runs once the loop is idle');
    is(refaddr($ran[0][-1]), refaddr($main), '$Zel::widget is the main window\'s widget');

    @errors = ();
    Zel::DoWhenIdle($widget, sub { die "idle failure\n" });
    drain();
    is(scalar @errors, 1, 'an error becomes a background error');
    like(join('', @{$errors[0]}), qr/idle failure.*Idle Callback/s, 'with its context');

    ok(!eval { Zel::DoWhenIdle($widget); 1 }, 'one argument');
    like($@, qr/^Usage \$w->DoWhenIdle\(callback\)/, 'is a usage error');
    ok(!eval { Zel::DoWhenIdle('nothing', sub { }); 1 }, 'no widget');
    like($@, qr/^Not a widget nothing/, 'is refused');
};

subtest 'client messages' => sub {
    is(refaddr(Zel::Widget::BindClientMessage($widget)), refaddr($widget),
       'no handler bound yet gives the widget');
    my @got;
    Zel::Widget::BindClientMessage($widget, 'PING', sub { push @got, ['ping', $_[0], $Zel::event->A] });
    my $table = Zel::Widget::BindClientMessage($widget);
    is_deeply([sort keys %$table], ['PING'], 'the table of handlers');
    isa_ok(Zel::Widget::BindClientMessage($widget, 'PING'), 'Zel::Callback', 'the handler of PING');
    is(refaddr(Zel::Widget::BindClientMessage($widget, 'PONG')), refaddr($widget),
       'an atom without handler gives the widget');

    ZelTest::client_message($w, 'PING', 'hello');
    is(scalar @got, 1, 'a message runs the handler of its type');
    is(refaddr($got[0][1]), refaddr($widget), 'with the widget');
    is(substr($got[0][2], 0, 5), 'hello', 'and the data in the event');
    is(length $got[0][2], 20, 'all 20 bytes of it');

    ZelTest::client_message($w, 'OTHER', 'x');
    is(scalar @got, 1, 'another type runs nothing');
    Zel::Widget::BindClientMessage($widget, 'any', sub { push @got, ['any'] });
    ZelTest::client_message($w, 'OTHER', 'x');
    is($got[-1][0], 'any', 'unless there is a handler for any');

    @errors = ();
    Zel::Widget::BindClientMessage($widget, 'FAIL', sub { die "handler failure\n" });
    ZelTest::client_message($w, 'FAIL', '');
    drain();
    is(scalar @errors, 1, 'an error becomes a background error');
    like(join('', @{$errors[0]}), qr/handler failure.*ClientMessage handler/s, 'with its context');

    ok(!eval { Zel::Widget::BindClientMessage(); 1 }, 'no argument');
    like($@, qr/^Usage: \$w->BindClientMessage\(atom,callback\)/, 'is a usage error');
};

subtest 'geometry managers in Perl' => sub {
    my $slave = ZelTest::bind_child($app, 'slave');
    my $slaveWidget = ZelTest::bind_widget($slave);
    our @calls;
    no warnings 'once';
    *GeomTest::Master::SlaveGeometryRequest = sub { push @calls, ['request', @_] };
    *GeomTest::Master::LostSlave = sub { push @calls, ['lost', @_] };
    bless $widget, 'GeomTest::Master';
    bless $main, 'GeomTest::Master';

    is(refaddr(Zel::Widget::ManageGeometry($widget, $slaveWidget)), refaddr($widget),
       'gives the master back');
    ZelTest::geometry_request($slave, 30, 40);
    is(scalar @calls, 1, 'a request of the slave');
    is_deeply([map { refaddr($_) } @{$calls[0]}[1, 2]], [refaddr($widget), refaddr($slaveWidget)],
              'calls SlaveGeometryRequest of the master with the slave');

    Zel::Widget::ManageGeometry($main, $slaveWidget);
    is($calls[-1][0], 'lost', 'another master takes the slave');
    is(refaddr($calls[-1][1]), refaddr($widget), 'the first master loses it');
    ok(exists $widget->{_ManageGeometry_}, 'the master keeps its manager record');

    ok(!eval { Zel::Widget::ManageGeometry($widget); 1 }, 'one argument');
    like($@, qr/^usage \$master->ManageGeometry\(\$slave\)/, 'is a usage error');
    ok(!eval { Zel::Widget::ManageGeometry('x', $slaveWidget); 1 }, 'no master');
    like($@, qr/^Not a \(master\) widget x/, 'is refused');
    ok(!eval { Zel::Widget::ManageGeometry($widget, 'y'); 1 }, 'no slave');
    like($@, qr/^Not a \(slave\) widget y/, 'is refused');
};

done_testing();
