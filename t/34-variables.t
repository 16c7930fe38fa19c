# Variables of the interpreter interface: scalars of package Zel, links
# of native variables, traces, two-part names and variable options.
use strict;
use warnings;
no warnings 'once';
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp qw(tempfile);
use Scalar::Util qw(refaddr);
use ZelTest;

our @log;
*log = \@ZelTest::log;
my $ip = ZelTest::interp_new();

# Scalars of package Zel.
is(refaddr(ZelTest::find_zel_scalar('zel_library', 1)),
   refaddr(ZelTest::find_zel_scalar('library', 1)), 'zel_library and library are one scalar');
is(refaddr(ZelTest::find_zel_scalar('library', 0)), refaddr(\$Zel::library), '$Zel::library');
ok(!defined ZelTest::find_zel_scalar('never_made', 0), 'a missing scalar is not made');
ok(!defined ZelTest::library_dir(), 'no library directory while it is undefined');
$Zel::library = '/usr/share/zel';
is(ZelTest::library_dir(), '/usr/share/zel', 'then its text');

# Links: every Perl write reaches the native variable, every read comes
# from it.
{
    no warnings 'once';
    $Zel::count = 7;
    $Zel::strictMotif = 1;
    $Zel::ratio = 1.5;
    $Zel::fixed = 3;
    $Zel::blank = undef;
}
my @links = (
    # name, type, slot, native reader, assigned, native set, read back
    ['count', 1, 0, \&ZelTest::native_int, 42, 5],
    ['strictMotif', 3, 1, \&ZelTest::native_int, 5, 0],
    ['ratio', 2, 2, \&ZelTest::native_double, 2.25, 0.125],
);
for (@links) {
    my ($name, $type, $slot, $native, $assigned, $set) = @$_;
    no strict 'refs';
    my $initial = ${"Zel::$name"};
    is_deeply([ZelTest::link_var($ip, $name, $type, $slot)], [0, ''], "link $name");
    is($native->($slot), $initial, "$name: the native variable takes the scalar's value");
    ${"Zel::$name"} = $assigned;
    is($native->($slot), $assigned, "$name: a Perl assignment reaches it");
    $native->($slot, $set);
    is(${"Zel::$name"}, $set, "$name: a Perl read follows it");
}
ZelTest::native_int(0, 9);
is("$Zel::count!", '9!', 'a read in a string follows it too');

is_deeply([ZelTest::link_var($ip, 'fixed', 0x81, 3)], [0, ''], 'a read-only link');
{
    no warnings 'once';
    eval { $Zel::fixed = 4 };
}
like($@, qr/^Attempt to set readonly linked variable at /, 'refuses Perl assignments');
is(ZelTest::native_int(3), 3, 'and keeps the native value');
ZelTest::native_int(3, 11);
is($Zel::fixed, 11, 'while reads still follow it');

{
    my @warnings;
    local $SIG{__WARN__} = sub { push @warnings, @_ };
    ZelTest::link_var($ip, 'blank', 1, 4);
    is(ZelTest::native_int(4), 0, 'an undefined scalar links as 0');
    is_deeply(\@warnings, [], 'without a warning');
}

is_deeply([ZelTest::link_var($ip, 'absent', 1, 5)], [1, "No variable absent\n"],
          'linking a missing scalar fails');
is_deeply([ZelTest::link_var($ip, 'count', 5, 5)], [1, "Cannot link count type 5\n"],
          'so does an unknown type');
is_deeply([ZelTest::link_var($ip, 'count', 0x84, 5)], [1, "Cannot link count type 132\n"],
          'with the type as passed in');

ZelTest::unlink_var($ip, 'count');
$Zel::count = 100;
is(ZelTest::native_int(0), 9, 'after unlinking, assignments stay in Perl');
ZelTest::native_int(0, 1);
is($Zel::count, 100, 'and reads too');

# Traces: once per write, never on reads, with the assigned value.
my $v = 1;
is_deeply([ZelTest::trace_var($ip, \$v, 'a')], [0, ''], 'a trace');
@log = ();
$v = 2;
my $read = $v;
$read = "$v";
$read = $v + 1;
$v .= 'x';
$v = 3.5;
is_deeply(\@log, ['a=2', 'a=2x', 'a=3.5'], 'fires once per write and never on reads');

ZelTest::trace_var($ip, \$v, 'b');
@log = ();
$v = 4;
is_deeply(\@log, ['a=4', 'b=4'], 'traces run in the order they were made');
ZelTest::untrace_var($ip, \$v, 'c');
ZelTest::untrace_var($ip, \$v, 'a');
ZelTest::untrace_var($ip, \$v, 'a');
@log = ();
$v = 5;
is_deeply(\@log, ['b=5'], 'untracing removes only the matching trace, twice is harmless');
ZelTest::untrace_var($ip, \$v, 'b');
@log = ();
$v = 6;
is_deeply(\@log, [], 'no trace is left');

is_deeply([ZelTest::trace_var($ip, \1, 'r')], [1, 'Cannot trace readonly variable'],
          'a read-only value cannot be traced');

{
    my $watched = 0;
    ZelTest::trace_var($ip, \$watched, 'w', 'complain');
    my (undef, $file) = tempfile(UNLINK => 1);
    open my $saved, '>&', \*STDERR or die;
    open STDERR, '>', $file or die;
    eval { $watched = 1 };
    open STDERR, '>&', $saved or die;
    like($@, qr/^Mox_Panic at /, 'a trace procedure that returns a message panics');
    open my $fh, '<', $file or die;
    is(scalar <$fh>, "Mox_VarTraceProc returned 'not this value'\n", 'naming the message');
}

{
    my $once = 0;
    ZelTest::trace_var($ip, \$once, 'o', 'once');
    ZelTest::trace_var($ip, \$once, 'k');
    @log = ();
    $once = 1;
    $once = 2;
    is_deeply(\@log, ['o=1', 'k=1', 'k=2'], 'a trace procedure can remove its own trace');
    ZelTest::untrace_var($ip, \$once, 'k');
}
{
    # Perl has the next trace in hand while one runs.
    my $other = 0;
    ZelTest::trace_var($ip, \$other, 'o', 'other');
    ZelTest::trace_var($ip, \$other, 'k');
    ZelTest::trace_var($ip, \$other, 'z');
    @log = ();
    $other = 1;
    $other = 2;
    is_deeply(\@log, ['o=1', 'z=1', 'o=2', 'z=2'],
              'a trace procedure can remove the trace that would run next');
    ZelTest::trace_var($ip, \$other, 'k');
    @log = ();
    $other = 3;
    is_deeply(\@log, ['o=3', 'z=3'], 'and one made later in its place');
}

# A trace on a linked scalar sees the value the link stored.
{
    no warnings 'once';
    $Zel::both = 1;
}
ZelTest::link_var($ip, 'both', 1, 6);
ZelTest::trace_var($ip, \$Zel::both, 't');
@log = ();
$Zel::both = 8;
is_deeply(\@log, ['t=8'], 'a trace on a linked scalar fires');
is(ZelTest::native_int(6), 8, 'and the link still stores');
ZelTest::unlink_var($ip, 'both');
@log = ();
$Zel::both = 9;
is_deeply(\@log, [], 'unlinking removes the trace as well');

$Zel::late = 1;
ZelTest::trace_var($ip, \$Zel::late, 'l');
ZelTest::link_var($ip, 'late', 1, 7);
@log = ();
$Zel::late = 12;
is(ZelTest::native_int(7), 12, 'a link made on a traced scalar stores');
is_deeply(\@log, ['l=12'], 'and the trace still fires');

# Setting and getting.
my $s;
ZelTest::trace_var($ip, \$s, 's');
@log = ();
is(ZelTest::set_var($ip, \$s, undef, 'hello'), 'hello', 'Mox_SetVar returns the stored text');
is($s, 'hello', 'stores it');
is_deeply(\@log, ['s=hello'], 'and runs the traces');
ZelTest::untrace_var($ip, \$s, 's');
ZelTest::link_var($ip, 'ratio', 2, 2);
is(ZelTest::set_var($ip, \$Zel::ratio, undef, '0.5'), '0.5', 'Mox_SetVar on a linked scalar');
is(ZelTest::native_double(2), 0.5, 'reaches the native variable');
is(ZelTest::set_var_arg($ip, \$s, undef), '', 'Mox_SetVarArg of no value');
ok(!defined $s, 'makes it undefined');

# Two-part names reach hash elements.
my %h;
is(ZelTest::set_var($ip, \%h, 'key', 'value'), 'value', 'a two-part set');
is($h{key}, 'value', 'reaches the element');
my $element = ZelTest::get_var($ip, \%h, 'key');
$$element = 'changed';
is($h{key}, 'changed', 'a two-part get gives the element itself');
ok(!defined ZelTest::get_var($ip, \%h, 'none'), 'a missing element is none');
ok(!exists $h{none}, 'and is not made');
is(refaddr(ZelTest::get_var($ip, \$s, undef)), refaddr(\$s), 'a one-part get gives the variable');
{
    my (undef, $file) = tempfile(UNLINK => 1);
    open my $saved, '>&', \*STDERR or die;
    open STDERR, '>', $file or die;
    eval { ZelTest::get_var($ip, \$s, 'k') };
    open STDERR, '>&', $saved or die;
    open my $fh, '<', $file or die;
    is(scalar <$fh>, "two part Mox_GetVar2 not implemented\n", 'two parts on a scalar panic');
}

# Variable options.
my @saves = (
    [[{}, 26], 1, qr/^HASH\(0x[0-9a-f]+\) is not an array$/, undef],
    [[[], 25], 1, qr/^ARRAY\(0x[0-9a-f]+\) is not a hash$/, undef],
    [['foo', 24], 0, qr/^$/, \$Zel::foo],
    [['main::foo', 24], 0, qr/^$/, \$main::foo],
    [['opts', 25], 0, qr/^$/, \%main::opts],
    [['list', 26], 0, qr/^$/, \@main::list],
    [[5, 24], 1, qr/^Not a reference 5$/, undef],
    [[\$s, 24], 0, qr/^$/, \$s],
);
for (@saves) {
    my ($args, $status, $message, $var) = @$_;
    my ($got_status, $got_message, $got_var) = ZelTest::save_var($ip, @$args);
    my $name = "LangSaveVar(" . join(', ', @$args) . ")";
    is($got_status, $status, "$name status");
    like($got_message, $message, "$name message");
    is(defined $got_var ? refaddr($got_var) : undef, defined $var ? refaddr($var) : undef,
       "$name variable");
}
{
    package Elsewhere;
    my (undef, undef, $var) = ZelTest::save_var($ip, 'where', 25);
    main::is(Scalar::Util::refaddr($var), Scalar::Util::refaddr(\%main::where),
             'an unqualified name belongs to main, whatever package runs');
}
{
    my @warnings;
    local $SIG{__WARN__} = sub { push @warnings, @_ };
    my ($status) = ZelTest::save_var($ip, \undef, 24);
    is($status, 0, 'a reference to undef is taken');
    like($warnings[0] // '', qr/^variable is 'undef' at /, 'with a warning');
}

# Where a widget keeps an option value that names no variable.
ZelTest::enter_probe_methods('Probe');
my $w = ZelTest::make_widget($ip, '.f.b', 'Zel::Probe');
my $value = ZelTest::find_var($ip, $w, 'b');
is(refaddr($value), refaddr(\$w->{Value}), "the window's own name gives the element Value");
is($w->{Value}, '', 'made holding the empty text');
$w->{text} = 'kept';
is(${ ZelTest::find_var($ip, $w, 'text') }, 'kept', 'another name gives its own element');
is(refaddr(ZelTest::find_var($ip, undef, 'zel_thing')), refaddr(\$Zel::thing),
   'without a window, the scalar of package Zel');

done_testing;
