# The Perl side of the toolkit: the class tree, constructors with their
# automatic path names, main windows named after the program, the
# default error report, list splitting and event arguments.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(reftype);
use Zel;
use ZelTest;
use ZelTestSupport qw(capture_stderr run_perl);

subtest 'the class tree' => sub {
    my @isa = (['Zel::Widget', 'Zel'], ['Zel::MainWindow', 'Zel::Widget'],
               ['Zel::Frame', 'Zel::Widget'], ['Zel::Toplevel', 'Zel::Widget'],
               ['Zel::Button', 'Zel::Widget'], ['Zel::Checkbutton', 'Zel::Button'],
               ['Zel::Radiobutton', 'Zel::Button']);
    ok($_->[0]->isa($_->[1]), "$_->[0] is a $_->[1]") for @isa;
    ok(Zel::Checkbutton->can('flash'), 'a checkbutton has the button methods');
    ok(defined &main::MainLoop, 'MainLoop is exported');
};

subtest 'constructors' => sub {
    my $mw = Zel::MainWindow->new(-width => 300, -height => 200);
    is_deeply([$mw->ReqWidth, $mw->ReqHeight], [300, 200], 'the main window takes options');
    Zel::Widget->Construct(Panel => 'frame');
    my $panel = $mw->Panel(-width => 20);
    is(ref $panel, 'Zel::Panel', 'a class made by Construct');
    ok($panel->isa('Zel::Widget'), 'below Zel::Widget');
    is($panel->PathName, '.panel', 'named after its class');
    is($panel->ReqWidth, 20, 'made by its command with the options');
    $mw->Frame(-width => 1) for 1 .. 2;
    my $inner = $panel->Panel;
    is($inner->PathName, '.panel.panel', 'below a child, the child\'s path');
    is($mw->Panel->PathName, '.panel1', 'a taken name gets a number');
    $panel->{note} = 'kept';
    $panel->{_Toolkit_} = 'own';
    $panel->_Destroyed;
    is_deeply([sort keys %$panel], ['_Toolkit_'], '_Destroyed drops what Perl code kept');
};

subtest 'main windows are named after the program' => sub {
    my @cases = (['/some/where/viewer.pl', 'viewer'], ['editor', 'editor'], ['x.tar.gz', 'x.tar']);
    for (@cases) {
        my ($program, $name) = @$_;
        local $0 = $program;
        like(Zel::MainWindow->new->Name, qr/^\Q$name\E( #\d+)?\z/, "$program gives $name");
    }
};

subtest 'the default error report' => sub {
    my (undef, undef, $stderr) = capture_stderr(sub {
        Zel->Error("went wrong\n", 'while drawing', 'Zel callback for .f');
    });
    is($stderr, "went wrong\nwhile drawing\nZel callback for .f\n",
       'the message, then its information, a line each');
    my ($status, $out, $err) = run_perl(q{use Zel;
        my $mw = Zel::MainWindow->new;
        $mw->after(1, sub { die "late failure\n" });
        select(undef, undef, undef, 0.02);
        1 while Zel::DoOneEvent(Zel::DONT_WAIT());
        print "alive\n"});
    is($out, "alive\n", 'a failing callback does not stop the program');
    like($err, qr/^late failure\n.*^\("after" script\)$/ms,
         'it is reported on the standard error, with where it happened');
};

subtest 'Zel::SplitString' => sub {
    my @cases = (
        ['a b  c', ['a', 'b', 'c'], 'words at white space'],
        ["  \t\n", [], 'only white space'],
        ['{a b} c', ['a b', 'c'], 'braces group words'],
        ['{a {b c} d}', ['a {b c} d'], 'nested braces stay'],
        ['{} x', ['', 'x'], 'an empty group is a word'],
        ['{a\} b}', ['a\} b'], 'an escaped brace inside braces does not close them'],
        ['a\ b c', ['a b', 'c'], 'a backslash escapes white space'],
        ['\{a \\\\', ['{a', '\\'], 'and braces and itself'],
        ['a{b}c', ['a{b}c'], 'a brace inside a word is a character'],
        ['12 Helv {bold italic}', ['12', 'Helv', 'bold italic'], 'a font description'],
    );
    for (@cases) {
        my ($text, $words, $name) = @$_;
        is_deeply([Zel::SplitString($text)], $words, $name);
    }
    is_deeply([ZelTest::split_string('12 {Helv Bold} x\\ y')], [0, 1, '12', 'Helv Bold', 'x y'],
              'the toolkit\'s own splitting of text runs through it');
    for (['{a b', qr/^unmatched open brace in list/],
         ['{a}b', qr/^list element in braces followed by "b" instead of space/]) {
        my ($text, $error) = @$_;
        ok(!eval { Zel::SplitString($text); 1 }, "'$text' is refused");
        like($@, $error, 'with a message');
    }
};

subtest 'Zel::Ev' => sub {
    my $field = Zel::Ev->new('x');
    isa_ok($field, 'Zel::Ev');
    is(reftype $field, 'SCALAR', 'a field is a reference to its letter');
    is($$field, 'x', 'holding it');
    is(${Zel::Ev->new('%x,%y')}, '%x,%y', 'a template likewise');
    my $code = sub { 1 };
    my $nested = Zel::Ev->new($code);
    is_deeply([reftype $nested, $nested->[0]], ['ARRAY', $code], 'code becomes a nested callback');
    my $list = [$code, 'arg'];
    my $from_list = Zel::Ev->new($list);
    is_deeply([@$from_list], [$code, 'arg'], 'a list keeps its elements');
    is(ref $list, 'ARRAY', 'and the caller\'s list stays unblessed');
};

done_testing;
