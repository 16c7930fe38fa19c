# Whole numbers outside the int range are refused with a message that
# names them, never cut to 32 bits (4294967297 once passed as 1); the
# ends of the range are taken.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;

my $mw = Zel::MainWindow->new;
my $frame = $mw->Frame(-width => 20, -height => 20);
$frame->pack;
$mw->update;

sub out_of_range { my ($v) = @_; return qr/^'\Q$v\E' is out of range for an integer \(-2147483648 to 2147483647\) at /; }

# [what, code taking the value], each tried with every value below.
my @readers = (
    ['an after delay', sub { my $id = $mw->after($_[0], sub { }); $mw->after('cancel', $id) }],
    ['an event field', sub { $mw->event('generate', $frame, '<Motion>', -state => $_[0]) }],
    ['a wm size', sub { $mw->wm('minsize', $_[0], 1) }],
);
for my $reader (@readers) {
    my ($what, $code) = @$reader;
    for my $v ('4294967297', '4294967296', '-2147483649', '1e10', 9**30) {
        ok(!eval { $code->($v); 1 }, "$what of $v is refused");
        like($@, out_of_range($v), 'with the message naming it');
    }
    for my $v (2147483647, -2147483648, '12', 3.9) {
        ok(eval { $code->($v); 1 }, "$what of $v is taken") or diag $@;
    }
    ok(!eval { $code->('12abc'); 1 }, "$what of a word is refused");
    like($@, qr/^'12abc' isn't numeric at /, 'as not numeric');
}

subtest 'a pack distance out of range' => sub {
    ok(!eval { $frame->pack(-padx => 4294967297); 1 }, 'is refused');
    like($@, qr/^bad pad value "4294967297": must be positive screen distance at /, 'with its message');
};

$mw->destroy;
done_testing;
