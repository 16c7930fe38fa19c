# The argument adapters of the core commands: each rearranges the Perl
# arguments of a function or method call into its command's argument
# vector.  The test functions run the adapters' own bodies (taken from
# the core entries after their first call) with a command that answers
# its argument vector.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp qw(tempfile);
use ZelTest;

# Runs code with the standard error going to a file; returns its text.
sub stderr_of {
    my ($code) = @_;
    my (undef, $file) = tempfile(UNLINK => 1);
    open my $saved, '>&', \*STDERR or die;
    open STDERR, '>', $file or die;
    $code->();
    open STDERR, '>&', $saved or die;
    open my $fh, '<', $file or die;
    local $/;
    return scalar <$fh>;
}

# The interpreter of core commands called without a widget is made once.
ok(!defined $Zel::_Interp, 'no interpreter before the first core command');
stderr_of(sub { eval { Zel::after() } });
my $first = $Zel::_Interp;
is(ref $first, 'Zel::Interp', 'the first call without a widget makes one');

# Each core entry's first call puts its adapter in place.
my @entries = qw(winfo pack grid bell clipboard destroy option image label after bind);
{
    no strict 'refs';
    for my $entry (@entries) {
        stderr_of(sub { eval { &{"Zel::$entry"}() } });
        ZelTest::adapter_command("ZelTestCmd::$entry", \&{"Zel::$entry"});
    }
}
ZelTest::use_argv_option_command(1);

@Zel::ProbeW::ISA = ('ZelTestCmd');
my $ip = ZelTest::interp_new();
my $w = ZelTest::make_object($ip, '.w', 'Zel::ProbeW');
my $cb = sub { 1 };

my @examples = (
    [sub { $w->winfo('height') }, 'winfo height .w'],
    [sub { $w->winfo('containing', '-displayof', 10, 20) },
     'winfo containing -displayof .w 10 20'],
    [sub { $w->pack(-side => 'left') }, 'pack .w -side left'],
    [sub { $w->pack('forget') }, 'pack forget .w'],
    [sub { $w->bell }, 'bell -displayof .w'],
    [sub { $w->destroy }, 'destroy .w'],
    [sub { $w->option('get', 'name', 'Class') }, 'option get .w name Class'],
    [sub { $w->bind('<1>', $cb) }, "bind .w <1> $cb"],
    [sub { ZelTestCmd::after(100, $cb) }, "after 100 $cb"],
);
my @more = (
    [sub { $w->winfo }, 'winfo .w'],
    [sub { $w->winfo('pointerxy', -displayof => 'x') }, 'winfo pointerxy -displayof .w x'],
    [sub { ZelTestCmd::winfo('Zel', 'height', $w) }, 'winfo height .w'],
    [sub { $w->pack }, 'pack .w'],
    [sub { $w->pack(5) }, 'pack .w 5'],
    [sub { $w->grid('a', '-b') }, 'grid .w a -b'],
    [sub { ZelTestCmd::grid() }, 'grid'],
    [sub { $w->clipboard('append', 'text') }, 'clipboard append -displayof .w text'],
    [sub { $w->clipboard(-type => 'STRING') }, 'clipboard -displayof .w -type STRING'],
    [sub { ZelTestCmd::destroy('Zel', $w) }, 'destroy .w'],
    [sub { ZelTestCmd::destroy('.x', $w) }, 'destroy .x .w'],
    [sub { $w->option('add', 'pattern', 'value') }, 'option add pattern value'],
    [sub { $w->image('delete') }, 'image delete .w'],
    [sub { $w->image('create', 'photo') }, 'image create photo'],
    [sub { $w->image('names') }, 'image names'],
    [sub { $w->label('.w.l', -text => 'hi') }, 'label .w.l -text hi'],
    [sub { $w->after(100, $cb) }, "after 100 $cb"],
    [sub { ZelTestCmd::after('Zel', 'idle', $cb) }, "after idle $cb"],
    [sub { ZelTestCmd::after() }, 'after'],
    [sub { $w->bind }, 'bind .w'],
    [sub { $w->bind('Button', '<1>', $cb) }, "bind Button <1> $cb"],
    # Words compared exactly: a NUL and more after them make other words
    # (which the command answers up to the NUL).
    [sub { ZelTestCmd::destroy("Zel\0x", $w) }, 'destroy Zel .w'],
    [sub { $w->option("get\0x", 'a') }, 'option get a'],
    [sub { $w->image("names\0x") }, 'image names .w'],
);
for (@examples, @more) {
    my ($call, $vector) = @$_;
    is(join(' ', $call->()), $vector, $vector);
}
is($Zel::_Interp, $first, 'calls without a widget share the first interpreter');

# Refusals.
my $dump = stderr_of(sub { eval { ZelTestCmd::pack('forget', $w) } });
like($@, qr/^Usage \$widget->pack\(\.\.\.\) at /, 'pack with the widget second is a usage error');
like($dump, qr/^pack \(2\):\n 0 .*forget.*\n 1 /, 'after a dump of the items');
for my $case (['bell', sub { ZelTestCmd::bell('x') }],
              ['destroy', sub { ZelTestCmd::destroy('x') }],
              ['option', sub { ZelTestCmd::option('get') }],
              ['image', sub { ZelTestCmd::image('names') }],
              ['bind', sub { ZelTestCmd::bind('all', '<1>') }]) {
    my ($name, $call) = @$case;
    stderr_of(sub { eval { $call->() } });
    like($@, qr/^Usage \$widget->\Q$name\E\(\.\.\.\) at /, "$name without a widget");
}
eval { ZelTestCmd::winfo('height') };
like($@, qr/^height is not a Zel Window at /, 'winfo without a widget');
eval { ZelTestCmd::label('.l', $w) };
like($@, qr/^Usage \$widget->label\(\.\.\.\)\n\.l is not a Zel object at /,
     'a creating command needs the widget first');

# after takes its client data from the record of its command name.
ZelTest::adapter_command('ZelTestClient::after', \&Zel::after, 'client');
@Zel::ProbeC::ISA = ('ZelTestClient');
my $c = ZelTest::make_object($ip, '.c', 'Zel::ProbeC');
is(join(' ', $c->after(5)), 'after 5 (null)', 'no command record: no client data');
is(ZelTest::set_command_info($ip, 'after', 'after-data'), 0, 'Mox_SetCommandInfo gives 0');
is(join(' ', $c->after(5)), 'after 5 after-data', 'the recorded client data');
ZelTest::set_command_info($ip, 'after', 'newer');
is(join(' ', $c->after(5)), 'after 5 newer', 'a later record replaces it');
delete $ip->{_CmdInfo_}{after};
$ip->{_CmdInfo_}{after} = 'short';
eval { $c->after(5) };
like($@, qr/^_CmdInfo_ corrupted at /, 'a damaged record is refused');
delete $ip->{_CmdInfo_}{after};

# Core commands get the application's main window as client data.
ZelTest::adapter_command('ZelTestWindow::pack', \&Zel::pack, 'window');
ZelTest::adapter_command('ZelTestWindow::after', \&Zel::after, 'window');
@Zel::ProbeM::ISA = ('ZelTestWindow');
my $widget = ZelTest::make_widget($ip, '.f.b', 'Zel::ProbeM');
my $object = ZelTest::make_object($ip, 'obj', 'Zel::ProbeM');
is((ZelTestWindow::pack($widget))[-1], '.', "a widget's main window");
is((ZelTestWindow::pack($object))[-1], '(null)', 'none for an object of an application without one');
is((ZelTestWindow::after($widget, 1))[-1], '(null)', 'and none for after, which wants no window');

ZelTest::use_argv_option_command(0);
done_testing;
