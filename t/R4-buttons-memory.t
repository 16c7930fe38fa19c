# Labels, buttons, checkbuttons, radiobuttons and messages made and
# destroyed many times, with their variables, commands, images and idle
# redraws, leave the process's memory flat; under valgrind (when it is
# installed) a few hundred of them leak nothing of the widgets, and
# destruction at awkward moments reads no freed memory: a button that
# destroys itself from its -command, a checkbutton destroyed by its tied
# variable's STORE during select or invoke, a redraw pending at destroy,
# a geometry manager written in Perl that destroys the widget asking it
# for a new size, and variables assigned after their widgets are gone.
# The unit test of a widget command deleted before its window runs under
# valgrind too.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Photo;
use ZelTestSupport qw(have_valgrind under_valgrind perl_under_valgrind lost_blocks growth_kb);

my $unitTest = "$FindBin::Bin/../build/tests/button/button_test";

# The life the loops give each set of widgets.
my $cycle = <<'PERL';
sub cycle {
    my ($mw, $n) = @_;
    my $photo = $mw->Photo(-width => 8, -height => 8);
    for my $i (1 .. $n) {
        my ($on, $text, $choice) = ($i % 2, "text $i", 'b');
        my @widgets = (
            $mw->Label(-textvariable => \$text, -relief => 'sunken'),
            $mw->Button(-text => 'go', -command => sub { $i }, -activeimage => $photo),
            $mw->Checkbutton(-text => 'on', -variable => \$on, -image => $i % 3 ? $photo : undef),
            $mw->Radiobutton(-text => 'a', -value => 'a', -variable => \$choice),
            $mw->Checkbutton(-text => 'own', -state => 'disabled', -disabledforeground => undef),
            $mw->Message(-textvariable => \$text, -aspect => 100 + $i % 300),
        );
        $_->pack(-side => 'left') for @widgets;
        1 while Zel::DoOneEvent(Zel::DONT_WAIT());
        $text = "longer text $i";
        $widgets[1]->invoke;
        $widgets[2]->toggle;
        $widgets[3]->select;
        $widgets[5]->configure(-font => 'fixed');
        1 while Zel::DoOneEvent(Zel::DONT_WAIT());
        $_->destroy for @widgets;
        $text = $on = $choice = '';
    }
    $photo->image('delete');
    1 while Zel::DoOneEvent(Zel::DONT_WAIT());
}
PERL
eval $cycle;
die $@ if $@;

subtest 'thousands of widgets' => sub {
    my $mw = Zel::MainWindow->new(-width => 100, -height => 100);
    my $grown = growth_kb(sub { cycle($mw, @_) }, 300, 1500);
    plan skip_all => 'no /proc/self/statm' unless defined $grown;
    cmp_ok($grown, '<', 512, "memory stays flat (grew by $grown KB)");
    $mw->destroy;
};

subtest 'under valgrind' => sub {
    plan skip_all => 'valgrind is not installed' unless have_valgrind();
    my ($status, $out, undef, $report) =
        perl_under_valgrind("use strict; use warnings; use Zel; use Zel::Photo;\n" . $cycle . <<'PERL');
my $mw = Zel::MainWindow->new(-width => 100, -height => 100);
cycle($mw, 40);
sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

# A button whose command destroys it.
my $suicide;
$suicide = $mw->Button(-command => sub { $suicide->destroy; 'done' });
$suicide->pack;
drain();
print $suicide->invoke, "\n";
drain();

# Checkbuttons whose tied variable's STORE destroys them.
package Fatal {
    sub TIESCALAR { my ($class, $victim) = @_; bless { victim => $victim, value => 0 }, $class }
    sub FETCH { $_[0]{value} }
    sub STORE { my ($self, $value) = @_; $self->{value} = $value; ${$self->{victim}}->destroy if ${$self->{victim}} }
}
for my $method (qw(select invoke)) {
    my $check;
    tie my $value, 'Fatal', \$check;
    $check = $mw->Checkbutton(-variable => \$value, -command => sub { print "not run\n" });
    $check->pack;
    drain();
    $check->$method;
    print "$method: $value\n";
    undef $check;
    untie $value;
    drain();
}

# A redraw pending at destroy.
my $pending = $mw->Label(-text => 'x');
$pending->pack;
drain();
$pending->configure(-text => 'pending');
$pending->destroy;
my $message = $mw->Message(-text => 'y');
$message->pack;
drain();
$message->configure(-text => 'pending');
$message->destroy;
drain();

# A geometry manager written in Perl that destroys the widget when it
# asks for its new size, from inside its configure.
package Killer { our @ISA = ('Zel::Frame'); sub SlaveGeometryRequest { $_[1]->destroy } }
my $killer = bless $mw->Frame, 'Killer';
for my $kind (qw(Label Message Checkbutton)) {
    my $text = 'short';
    my $victim = $mw->$kind(-textvariable => \$text);
    $victim->MapWindow;
    $killer->ManageGeometry($victim);
    $victim->configure(-font => '-*-*-*-*-*--*-240-*-*-*-*-*-*');
    drain();
    print eval { $victim->cget('-font'); 1 } ? "$kind spared\n" : "$kind killed\n";
    $text = 'after';
}

# Variables assigned once their widgets are gone.
my ($on, $text) = (0, 'x');
my @gone = ($mw->Checkbutton(-variable => \$on, -textvariable => \$text),
            $mw->Radiobutton(-value => 'r'), $mw->Message(-textvariable => \$text));
$_->destroy for @gone;
($on, $text, $Zel::selectedButton) = (1, 'y', 'r');
drain();
$mw->destroy;
drain();
print "done\n";
PERL
    is($status, 0, 'the program ends well, without memory errors');
    is($out, "done\nselect: 1\ninvoke: 1\nLabel killed\nMessage killed\nCheckbutton killed\ndone\n",
       'each widget went when it was destroyed, and a destroyed checkbutton ran no command');
    is(lost_blocks($report, qr/ZelButton|ZelMessage|ZelKit|core\/button|core\/message/), '',
       'nothing of the widgets is lost');
    unlike($report, qr/Invalid (read|write)/, 'no freed memory is touched');
};

subtest 'the widget command deleted first, under valgrind' => sub {
    plan skip_all => 'valgrind is not installed' unless have_valgrind();
    plan skip_all => "$unitTest is not built" unless -x $unitTest;
    my ($status, $stdout, $stderr, $report) =
        under_valgrind(['--errors-for-leak-kinds=none'], $unitTest,
                       '--gtest_filter=ButtonTest.TheWidgetCommandGoingFirst*');
    is($status, 0, 'passes') or diag $stdout, $stderr;
    is($report, '', 'and valgrind reports nothing');
};

done_testing;
