# Virtual events: the "event" command that defines, lists and deletes
# them, bindings to a virtual event fired by each of its physical
# sequences, and events generated with the command.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;

my %type = (KeyPress => 2, ButtonPress => 4, Virtual => 35);
my $ControlMask = 0x4;

our @log;
sub logger { my ($tag) = @_; return sub { push @log, [$tag, $Zel::event->T + 0] } }

my $app = ZelTest::bind_app('virtual');
my $w = ZelTest::bind_child($app, 'text');
sub event { ZelTest::event_cmd($app, @_) }

subtest 'defining, listing and deleting' => sub {
    is_deeply([event('add', '<<Paste>>', '<Control-Key-v>', '<Button-2>', '<Control-v>')], [],
              'add gives nothing');
    is_deeply([event('info', '<<Paste>>')], ['<Control-Key-v>', '<Button-2>'],
              'a sequence defined twice is owned once');
    event('add', '<<Copy>>', '<Control-Key-c>');
    is_deeply([sort(event('info'))], ['<<Copy>>', '<<Paste>>'], 'info lists the virtual events');
    event('delete', '<<Copy>>');
    is_deeply([event('info')], ['<<Paste>>'], 'delete removes a virtual event');
    is_deeply([event('info', '<<Copy>>')], [], 'which then has no sequences');
};

subtest 'a virtual binding fires for each physical sequence' => sub {
    local @log;
    ZelTest::bind($app, 'tag', '<<Paste>>', logger('paste'));
    ZelTest::bind_event($w, ['tag'], $type{KeyPress}, keycode => ord('v'), state => $ControlMask);
    ZelTest::bind_event($w, ['tag'], $type{ButtonPress}, button => 2);
    ZelTest::bind_event($w, ['tag'], $type{ButtonPress}, button => 1);
    ZelTest::bind_event($w, ['tag'], $type{KeyPress}, keycode => ord('v'));
    is_deeply(\@log, [['paste', $type{KeyPress}], ['paste', $type{ButtonPress}]],
              'Control-v and the second button, with the physical event');

    @log = ();
    ZelTest::bind_event($w, ['tag'], $type{Virtual}, name => 'Paste');
    is_deeply(\@log, [['paste', $type{Virtual}]], 'as does the virtual event itself');

    @log = ();
    ZelTest::bind($app, 'tag', '<Button-2>', logger('button 2'));
    ZelTest::bind_event($w, ['tag'], $type{ButtonPress}, button => 2);
    is_deeply(\@log, [['button 2', $type{ButtonPress}]], 'a physical binding beats a virtual one');

    @log = ();
    ZelTest::bind($app, 'other', '<Key>', logger('any key'));
    ZelTest::bind($app, 'other', '<<Paste>>', logger('other paste'));
    ZelTest::bind_event($w, ['other'], $type{KeyPress}, keycode => ord('v'), state => $ControlMask);
    is_deeply(\@log, [['other paste', $type{KeyPress}]], 'a virtual event with a detail beats <Key>');

    @log = ();
    event('delete', '<<Paste>>', '<Control-Key-v>');
    ZelTest::bind_event($w, ['tag'], $type{KeyPress}, keycode => ord('v'), state => $ControlMask);
    is_deeply(\@log, [], 'a deleted sequence fires nothing');
};

subtest 'command errors' => sub {
    my %message = (
        'bogus' => 'bad option "bogus": should be add, delete, generate, info',
        'add <<X>>' => 'wrong # args: should be "event add virtual sequence ?sequence ...?"',
        'info <<X>> y' => 'wrong # args: should be "event info ?virtual?"',
        'add <X> a' => 'virtual event "<X>" is badly formed',
        'add <<X>> <<Y>>' => 'virtual event not allowed in definition of another virtual event',
    );
    for my $words (sort keys %message) {
        ok(!eval { event(split ' ', $words); 1 }, $words);
        like($@, qr/^\Q$message{$words}\E/, 'message');
    }
};

subtest 'generated events' => sub {
    local @log;
    my @at;
    ZelTest::bind($app, 'gen', '<Button-1>', sub { push @at, $Zel::event->xy });
    ZelTest::deliver_to_tags($w, ['gen']);
    event('generate', '.text', '<Button-1>', -x => 12, -y => 34, -when => 'tail');
    is_deeply(\@at, [], 'queued at the tail');
    1 while ZelTest::do_one_event(Zel::DONT_WAIT());
    is_deeply(\@at, ['@12,34'], 'and delivered from the queue');

    ok(!eval { event('generate', '.text', '<Key-a>', -count => 1); 1 }, '-count for a key');
    like($@, qr/^bad option to <Key-a> event: "-count"/, 'is refused');
    ok(!eval { event('generate', '.text', '<Double-1>'); 1 }, 'Double');
    like($@, qr/^Double or Triple modifier not allowed/, 'is refused');
};

done_testing();
