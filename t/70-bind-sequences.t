# Binding tables from a module's side: sequences bound, listed, replaced,
# refused and deleted, with the event masks they ask for, and the names
# of keysyms.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;

my $app = ZelTest::bind_app('sequences');
sub nothing { }

sub refused {
    my ($sequence) = @_;
    return eval { ZelTest::bind($app, 'refused', $sequence, \&nothing); 1 } ? undef : $@;
}

subtest 'spellings of one key are one binding' => sub {
    ZelTest::bind($app, 'keys', $_, \&nothing) for 'a', '<a>', '<Key-a>', '<KeyPress-a>';
    is_deeply([ZelTest::bindings($app, 'keys')], ['a'], 'bound once, printed as the character');
    ZelTest::bind($app, 'keys', '<1>', \&nothing);
    ZelTest::bind($app, 'keys', '<Key-1>', \&nothing);
    is_deeply([ZelTest::bindings($app, 'keys')], ['1', '<Button-1>', 'a'],
              '<1> is the first button, <Key-1> the key; newest first');
};

subtest 'printed forms' => sub {
    my %printed = (
        '<Double-1>' => '<Double-Button-1>',
        '<Shift-Control-Key-x>' => '<Control-Shift-Key-x>',
        '<KeyPress-A>' => 'A',
        '<Alt-Meta-B1-Motion>' => '<Meta-Alt-B1-Motion>',
        '<Key-a><Key-b>' => 'ab',
        '<<Paste>>' => '<<Paste>>',
    );
    for my $sequence (sort keys %printed) {
        ZelTest::unbind_all($app, 'printed');
        ZelTest::bind($app, 'printed', $sequence, \&nothing);
        is_deeply([ZelTest::bindings($app, 'printed')], [$printed{$sequence}], $sequence);
    }
};

subtest 'event masks' => sub {
    my %mask = ('<Key-a>' => 0x1, '<KeyRelease-a>' => 0x3, '<ButtonRelease-2>' => 0xC,
                '<Motion>' => 0x44, '<Enter><Leave>' => 0x30, '<<Paste>>' => 0x40000000);
    is(ZelTest::bind($app, 'masks', $_, \&nothing), $mask{$_}, $_) for sort keys %mask;
};

subtest 'refused sequences' => sub {
    my %message = (
        '<Motion-1>' => 'specified button "1" for non-button event',
        '<Key-a' => 'missing ">" in binding',
        '<Key-a b>' => 'extra characters after detail in binding',
        '<Enter-a>' => 'specified keysym "a" for non-key event',
        '<Nonsense>' => 'bad event type or keysym "Nonsense"',
        '' => 'no events specified in binding',
        '<<Cut>><<Paste>>' => 'virtual events may not be composed',
        '<<>>' => 'virtual event "<<>>" is badly formed',
        '<<Paste>' => 'missing ">" in virtual binding',
    );
    for my $sequence (sort keys %message) {
        like(refused($sequence), qr/^\Q$message{$sequence}\E/, "'$sequence'");
    }
    is_deeply([ZelTest::bindings($app, 'refused')], [], 'nothing was bound');
};

subtest 'replacing and appending' => sub {
    my $first = sub { 'first' };
    my $second = sub { 'second' };
    ZelTest::bind($app, 'replace', '<Button-3>', $first);
    ZelTest::bind($app, 'replace', '<Button-3>', $second);
    is(ZelTest::binding($app, 'replace', '<Button-3>')->(), 'second', 'a new callback replaces');

    ok(!eval { ZelTest::bind($app, 'replace', '<Button-3>', $first, 1); 1 }, 'appending is refused');
    like($@, qr/^Append bindings not implemeted/, 'with its message');
    is(ZelTest::binding($app, 'replace', '<Button-3>')->(), 'second', 'the binding is unchanged');

    ZelTest::bind($app, 'replace', '<Button-4>', $first, 1);
    is(ZelTest::binding($app, 'replace', '<Button-4>')->(), 'first',
       'appending to a sequence that is not bound binds it');
    ok(!eval { ZelTest::bind($app, 'replace', '<Button-5>', []); 1 }, 'an empty list is no callback');
    is(ZelTest::binding($app, 'replace', '<Button-5>'), undef, 'and leaves nothing bound');
    is_deeply([ZelTest::bindings($app, 'replace')], ['<Button-4>', '<Button-3>'], 'two bindings');
};

subtest 'deleting' => sub {
    ZelTest::bind($app, 'delete', $_, \&nothing) for 'x', 'y', '<Button-1>';
    ZelTest::unbind($app, 'delete', 'y');
    is_deeply([ZelTest::bindings($app, 'delete')], ['<Button-1>', 'x'], 'one binding goes');
    ZelTest::unbind($app, 'delete', 'y');
    ZelTest::unbind($app, 'delete', '<Key-y');
    is(ZelTest::get_result(ZelTest::bind_interp($app)), '', 'deleting what is not there is no error');
    ZelTest::unbind_all($app, 'delete');
    is_deeply([ZelTest::bindings($app, 'delete')], [], 'all go');
    is(ZelTest::binding($app, 'delete', 'x'), undef, 'none is found');
};

subtest 'keysym names' => sub {
    my %names = (0xFF7E => 'Hebrew_switch', 0xFFC8 => 'L1', 0xFFD2 => 'R1',
                 0xFFDE => 'F33', 0xFF0D => 'Return', 0x20 => 'space');
    is(ZelTest::keysym_name($_), $names{$_}, sprintf('0x%X', $_)) for sort keys %names;
    is(ZelTest::keysym('Mode_switch'), 0xFF7E, 'every name still finds its keysym');
    is(ZelTest::keysym('Nonsense'), 0, 'an unknown name gives 0');
};

done_testing();
