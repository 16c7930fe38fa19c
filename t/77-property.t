# The property command on a platform that keeps no window properties:
# get finds none, exists answers 0, list nothing, and set and delete have
# no effect; window ids are given in decimal or as "root", and shown in
# full in the messages.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;

no warnings 'once';
*ZelTest::Widget::property = \&Zel::property;

my $win = ZelTest::new_app('properties');
my $main = ZelTest::widget_object($win);

sub error_of {
    my @words = @_;
    eval { $main->property(@words) };
    return $@ =~ s/ at \S+ line \d+\.\n\z//r;
}

subtest 'words and usage' => sub {
    my $usage = 'wrong # args: should be "property option window ?arg arg ...?"';
    my $bad = q{":  must be get, exists, list, delete or set};
    my @cases = (
        [[], $usage, 'no subcommand'],
        [[''], $usage, 'an empty subcommand'],
        [['gets', 'WM_NAME'], qq{bad option "gets$bad}, 'longer than a name'],
        [['x'], qq{bad option "x$bad}, 'no such subcommand'],
        [['g'], 'wrong # args: should be "property g window Atom ?xid?"', 'get needs an atom'],
        [['exists', 'WM_NAME', 1, 2], 'wrong # args: should be "property exists window Atom ?xid?"',
         'exists takes one xid at most'],
        [['d'], 'wrong # args: should be "property d window Atom ?xid?"', 'delete needs an atom'],
        [['set', 'WM_NAME', 'STRING', 8], 'wrong # args: should be "property set window Atom type format value ?xid?"',
         'set needs a value'],
    );
    for my $case (@cases) {
        my ($words, $message, $what) = @$case;
        is(error_of(@$words), $message, $what);
    }
    eval { Zel::property('x', 'list', '.nosuch', $main) };
    like($@, qr/^bad window path name "\.nosuch"/, 'the window is looked up first');
};

subtest 'an xid is decimal or root' => sub {
    for my $words (['get', 'WM_NAME', '12ab'], ['exists', 'WM_NAME', '12ab'],
                   ['delete', 'WM_NAME', '12ab'], ['list', '12ab'],
                   ['set', 'WM_NAME', 'STRING', 8, 'v', '12ab']) {
        is(error_of(@$words), "Bad number '12ab'", "$words->[0]: digits then letters");
    }
    is(error_of('get', 'WM_NAME', '0x10'), "Bad number '0x10'", 'no hexadecimal');
};

subtest 'get and exists find no property' => sub {
    is($main->property('exists', 'ZEL_TEST_PROPERTY'), 0, 'exists answers 0');
    my $id = sprintf('0x%x', ZelTest::info($win)->{id});
    isnt($id, '0x0', 'the window was made to exist');
    is(error_of('get', 'ZEL_TEST_PROPERTY'), "Property ZEL_TEST_PROPERTY does not exist on $id",
       'get: the window id in full');
    my $root = sprintf('0x%x', ZelTest::root_id($win));
    is(error_of('g', 'STRING', 'root'), "Property STRING does not exist on $root", 'on the root');
    is(error_of('get', 'WM_NAME', '81985529216486895'),
       'Property WM_NAME does not exist on 0x123456789abcdef', 'on a window given by a wide id');
};

subtest 'list, set and delete keep nothing' => sub {
    is_deeply([$main->property('list')], [], 'no properties');
    is_deeply([$main->property('l', 'root')], [], 'not on the root either');
    is_deeply([$main->property('list', 'a', 'b')], [], 'more words than an xid: an empty answer');
    is_deeply([$main->property('set', 'ZEL_TEST_PROPERTY', 'STRING', 8, 'abc')], [], 'set text');
    is($main->property('exists', 'ZEL_TEST_PROPERTY'), 0, 'which is not kept');
    is_deeply([$main->property('set', 'WM_NAME', 'INTEGER', 16, [1, 2, 70000])], [], 'set 16-bit items');
    is_deeply([$main->property('set', 'WM_NAME', 'ATOM', 32, ['PRIMARY', 'STRING'], 'root')], [],
              'set atoms on the root');
    is_deeply([$main->property('delete', 'WM_NAME')], [], 'delete');
};

subtest 'set refuses values it cannot convert' => sub {
    is(error_of('set', 'WM_NAME', 'INTEGER', 'eight', 'v'), "'eight' isn't numeric", 'a format that is no integer');
    is(error_of('set', 'WM_NAME', 'INTEGER', 16, [1, 'x']), "'x' isn't numeric", 'an item that is no integer');
    is(error_of('set', 'WM_NAME', 'INTEGER', 7, [5]), 'No type for format 7', 'a format of no item size');
};

done_testing();
