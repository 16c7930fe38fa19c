# bind and bindtags from Perl, and events made with event generate
# reaching the bindings of a widget's tags; the Perl entries of the
# event and zel commands.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(refaddr);
use Zel;

my $mw = Zel::MainWindow->new;
my $w = $mw->Frame;
$w->MakeWindowExist;

subtest 'the event and zel entries' => sub {
    no strict 'refs';
    ok(defined &{"Zel::$_"}, "Zel::$_ exists") for qw(event zel);
    is($w->zel('appname'), 'B0-bind-commands', 'zel appname names the application');
    $w->event('add', '<<Poke>>', '<Key-p>', '<Button-3>');
    is_deeply([$w->event('info', '<<Poke>>')], ['p', '<Button-3>'], 'event add and event info');
    is_deeply([$w->event('info')], ['<<Poke>>'], 'event info alone lists the virtual events');
    $w->event('delete', '<<Poke>>');
    is_deeply([$w->event('info')], [], 'event delete');
    ok(!eval { Zel::event('Zel', 'info'); 1 }, 'called without a widget');
    like($@, qr/^Usage \$widget->event\(\.\.\.\)\nZel is not a Zel object/, 'is refused');
    ok(!eval { $w->event('bogus'); 1 }, 'a bad word');
    like($@, qr/^bad option "bogus": should be add, delete, generate, info/,
         'gives the command\'s own message');
};

subtest 'a callback gets the fields of a generated event' => sub {
    my @got;
    my $code = sub { @got = @_ };
    $w->bind('<Button-1>', [$code, Zel::Ev->new('x'), Zel::Ev->new('X'), Zel::Ev->new('b')]);
    $w->event('generate', $w, '<1>', -x => 10);
    is(scalar @got, 4, 'the callback ran with the widget and three fields');
    is(refaddr($got[0]), refaddr($w), 'the widget first');
    my $rootX = $w->winfo('rootx');
    is_deeply([@got[1 .. 3]], [10, 10 + $rootX, 1], 'x, x_root as 10 plus the root x, button');

    my $bound = $w->bind('<Button-1>');
    isa_ok($bound, 'Zel::Callback', 'bind with a pattern gives the callback');
    is(refaddr($bound->[0]), refaddr($code), 'holding the code bound');
    is_deeply([$w->bind], ['<Button-1>'], 'bind alone lists the bound patterns');
    is($w->bind('<Button-2>'), undef, 'an unbound pattern gives nothing');

    $w->bind('<Button-1>', '');
    @got = ();
    $w->event('generate', $w, '<1>', -x => 10);
    is_deeply(\@got, [], 'an empty callback deletes the binding');
    is_deeply([$w->bind], [], 'and it is no longer listed');
};

subtest 'bindings of tags and classes' => sub {
    my @ran;
    $w->bind('Frame', '<Button-2>', sub { push @ran, 'class' });
    $w->bind('<Button-2>', sub { push @ran, 'window' });
    $w->bind('all', '<Button-2>', sub { push @ran, 'all' });
    $w->event('generate', $w, '<Button-2>');
    is_deeply(\@ran, [qw(window class all)], 'the default tags in order');
    is_deeply([$w->bind('Frame')], ['<Button-2>'], 'a class lists its own patterns');

    @ran = ();
    $w->bind('<Button-2>', sub { push @ran, 'window'; die "_ZEL_BREAK_\n" });
    $w->event('generate', $w, '<Button-2>');
    is_deeply(\@ran, ['window'], 'a break from an earlier tag stops the later ones');

    @ran = ();
    $w->bindtags(['all', 'Frame', $w->PathName]);
    $w->event('generate', $w, '<Button-2>');
    is_deeply(\@ran, [qw(all class window)], 'tags of its own, in their order');
    $w->bindtags('');
    is_deeply([$w->bindtags], [$w->PathName, 'Frame', '.', 'all'],
              'an empty list: the defaults again');
};

subtest 'default tags' => sub {
    my $top = $mw->Toplevel;
    my $inner = $top->Frame;
    is_deeply([$inner->bindtags], ['.toplevel.frame', 'Frame', '.toplevel', 'all'],
              'a widget in a top-level');
    is_deeply([$mw->bindtags], ['.', $mw->Class, 'all'], 'the main window');
    is_deeply([$top->bindtags], ['.toplevel', 'Toplevel', 'all'], 'a top-level');
};

subtest 'errors reach Perl with their messages' => sub {
    ok(!eval { $w->bind('<Bogus>', sub { }); 1 }, 'a bad pattern');
    like($@, qr/^bad event type or keysym "Bogus"/, 'its message');
    ok(!eval { $w->bind('.nope', '<1>'); 1 }, 'a bad window');
    like($@, qr/^bad window path name "\.nope"/, 'its message');
};

done_testing();
