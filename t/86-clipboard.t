# The clipboard on the platform: its hidden window serves what was
# appended as the CLIPBOARD selection, by type, until the next clear.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(capture_stderr);

my ($main, $error, $stderr) = capture_stderr(sub { ZelTest::new_app('clip') });
if (!$main) {
    plan skip_all => "a main window needs $stderr" if $stderr =~ /is not implemented yet/;
    BAIL_OUT("no main window: $error$stderr");
}

my $top = ZelTest::widget($main);
my $w = ZelTest::create($main, '.w');
my $ww = ZelTest::widget($w);

sub clipboard_get { Zel::selection('get', -selection => 'CLIPBOARD', -displayof => $top, @_) }

subtest 'appends are served together' => sub {
    Zel::clipboard($ww, 'append', 'ab');
    Zel::clipboard($ww, 'append', 'cd');
    is(clipboard_get(), 'abcd', 'two appends as one text');
    is(Zel::selection('own', -selection => 'CLIPBOARD', -displayof => $top), undef,
        'owned by the hidden window, which is nobody\'s widget');
    is(clipboard_get('ZEL_WINDOW'), '.', 'which answers for the main window');
    is(clipboard_get('ZEL_APPLICATION'), ZelTest::info($main)->{name},
        'and names the application');
};

subtest 'data that looks like an option' => sub {
    Zel::clipboard($ww, 'clear');
    Zel::clipboard($ww, 'append', '--', '-x');
    is(clipboard_get(), '-x', 'after "--" it is data');
    eval { Zel::clipboard($ww, 'append', '-x') };
    like($@, qr/^unknown option "-x"/, 'without it an unknown option');
    eval { Zel::clipboard($ww, 'append', '-type') };
    like($@, qr/^wrong # args: should be "clipboard append \?options\? data"/,
        'a known option without data is a usage error');
};

subtest 'clear' => sub {
    Zel::clipboard($ww, 'append', 'more');
    Zel::clipboard($ww, 'clear');
    eval { clipboard_get() };
    like($@, qr/^CLIPBOARD selection doesn't exist or form "STRING" not defined/,
        'nothing is left');
    eval { Zel::clipboard($ww, 'clear', 'extra') };
    like($@, qr/^wrong # argp: should be "clipboard clear \?options\?"/, 'clear takes no words');
};

subtest 'typed targets' => sub {
    Zel::clipboard($ww, 'append', -type => 'FILE_NAME', '/tmp/f');
    Zel::clipboard($ww, 'append', -type => 'NUMS', -format => 'INTEGER', '1 2');
    Zel::clipboard($ww, 'append', -type => 'NUMS', -format => 'INTEGER', ' 3');
    is(clipboard_get('FILE_NAME'), '/tmp/f', 'a text of another type');
    is(clipboard_get('NUMS'), '1 2 3', 'integers appended in pieces');
    is_deeply([Zel::Widget::SelectionGet($top, -selection => 'CLIPBOARD', 'NUMS')], [1, 2, 3],
        'given to Perl as integers');
    eval { Zel::clipboard($ww, 'append', -type => 'FILE_NAME', -format => 'INTEGER', '7') };
    like($@, qr/^format "INTEGER" does not match current format "STRING" for FILE_NAME/,
        'a type keeps its format');
    is(clipboard_get('FILE_NAME'), '/tmp/f', 'and the failed append changed nothing');
};

done_testing;
