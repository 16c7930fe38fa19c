# Selections between windows of one application on the platform: the
# pieces a local handler's data arrive in, the targets every owner
# answers, handle callbacks, and lost callbacks with their failures.  The
# commands are called with widget objects, as methods call them.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(capture_stderr);
use Scalar::Util qw(refaddr);

my ($main, $error, $stderr) = capture_stderr(sub { ZelTest::new_app('sel') });
if (!$main) {
    plan skip_all => "a main window needs $stderr" if $stderr =~ /is not implemented yet/;
    BAIL_OUT("no main window: $error$stderr");
}

no warnings 'once';
our @reports;
# The tests catch background errors in place of the default report.
{ no warnings "redefine"; sub Zel::Error { shift; push @reports, [@_] } }

# Windows with their widget objects; claiming a selection makes a window
# exist on the platform.
sub window {
    my $w = ZelTest::create($main, $_[0]);
    return ($w, ZelTest::widget($w));
}
my $top = ZelTest::widget($main);
my ($a, $wa) = window('.a');
my ($b, $wb) = window('.b');

sub selection_get { Zel::selection('get', -displayof => $top, @_) }
sub no_such { qr/^\Q$_[0]\E selection doesn't exist or form "\Q$_[1]\E" not defined/ }

subtest 'a local handler answers in pieces of 4000 bytes' => sub {
    Zel::selection('own', $wa);
    for my $case ([9000, [4000, 4000, 1000]], [8000, [4000, 4000, 0]], [10, [10]]) {
        my ($length, $pieces) = @$case;
        ZelTest::serve_bytes($a, 'PRIMARY', 'STRING', $length);
        is_deeply([ZelTest::get_pieces($main, 'PRIMARY', 'STRING')], $pieces,
            "$length bytes arrive as @$pieces");
        is(length(selection_get()), $length, "and the command collects all $length");
    }

    ZelTest::serve_bytes($a, 'PRIMARY', 'STRING', 9000, 1);
    eval { ZelTest::get_pieces($main, 'PRIMARY', 'STRING') };
    like($@, no_such('PRIMARY', 'STRING'),
        'a handler deleted during its call ends the retrieval with the message');
    eval { selection_get() };
    like($@, no_such('PRIMARY', 'STRING'), 'and it is gone');
};

subtest 'targets, as text and as atom values' => sub {
    Zel::selection('handle', $wb, sub { 'text' });
    Zel::selection('handle', $wb, sub { '/tmp/x' }, 'FILE_NAME');
    Zel::selection('own', $wb);
    my @names = qw(MULTIPLE TARGETS TIMESTAMP ZEL_APPLICATION ZEL_WINDOW FILE_NAME UTF8_STRING STRING);
    is(selection_get(-type => 'TARGETS'), "@names",
        'the built-ins, then the handlers newest first');
    my @got = Zel::Widget::SelectionGet($top, -type => 'TARGETS');
    is("@got", "@names", 'SelectionGet gives the names');
    is_deeply([map { $_ + 0 } @got], [map { ZelTest::intern_atom($main, $_) } @names],
        'each name also being its atom');
    is(selection_get('TIMESTAMP'), '0', 'TIMESTAMP');
    is(selection_get('ZEL_WINDOW'), '.b', 'ZEL_WINDOW: the owner');
    is(selection_get('ZEL_APPLICATION'), ZelTest::info($main)->{name}, 'ZEL_APPLICATION');
    is(selection_get('FILE_NAME'), '/tmp/x', 'a handler of another target');
    is(refaddr(Zel::selection('own', -displayof => $top)), refaddr($wb),
        'the owner comes back as its widget');
};

subtest 'a handle callback is asked for each piece and cut to it' => sub {
    my $data = ('0123456789' x 900) . 'tail';
    my @calls;
    Zel::selection('handle', -selection => 'SECONDARY', $wa,
                   sub { push @calls, "@_"; substr($data, $_[0], $_[1] + 10) });
    Zel::selection('own', -selection => 'SECONDARY', $wa);
    is(selection_get(-selection => 'SECONDARY'), $data, 'the text arrives whole');
    is_deeply(\@calls, ['0 4000', '4000 4000', '8000 4000'], '(offset, maxBytes) each time');

    Zel::selection('handle', -selection => 'SECONDARY', $wa, '');
    eval { selection_get(-selection => 'SECONDARY') };
    like($@, no_such('SECONDARY', 'STRING'), 'an empty command deletes the handler');
};

subtest 'a lost callback runs once, and its failure is reported' => sub {
    my $lost = 0;
    Zel::selection('own', -command => sub { $lost++ }, $wa);
    Zel::selection('own', $wb);
    Zel::selection('own', $wb);
    is($lost, 1, 'run once when another window claims the selection');

    Zel::selection('own', -command => sub { die "lost it\n" }, $wa);
    Zel::selection('clear', $wa);
    is(scalar @reports, 0, 'not yet reported');
    ZelTest::do_events();
    is(scalar @reports, 1, 'reported once at idle time');
    my ($message, @info) = @{ $reports[0] // [] };
    is($message, "lost it\n", 'with the message');
    ok((grep { /\(Selection Lost proc\)/ } @info), 'and where it happened')
        or diag explain \@info;
    is(Zel::selection('own', -displayof => $top), undef, 'nobody owns it now');
};

subtest 'errors of the command' => sub {
    eval { Zel::selection('bogus', $top) };
    like($@, qr/^bad option "bogus": must be clear, get, handle, or own/, 'an unknown sub-command');
    eval { Zel::selection('get', -type => 'X', -displayof => $top, 'a', 'b') };
    like($@, qr/^wrong # args: should be "selection get \?options\?"/, 'too many words');
};

done_testing;
