# The notifier's internal errors: each writes its message to the standard
# error and raises "Mox_Panic"; the notifier goes on working afterwards.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp qw(tempfile);
use POSIX ();
use ZelTest;

# Runs code with the standard error captured: (exception, stderr text).
sub panic_of {
    my ($code) = @_;
    my (undef, $file) = tempfile(UNLINK => 1);
    open my $saved, '>&', \*STDERR or die;
    open STDERR, '>', $file or die;
    my $ok = eval { $code->(); 1 };
    my $error = $ok ? '' : $@;
    open STDERR, '>&', $saved or die;
    open my $fh, '<', $file or die;
    local $/;
    return ($error, scalar <$fh> // '');
}

# Nothing opened later takes a descriptor this high.
my $closed = POSIX::dup2(0, 900) or die "dup2: $!";
POSIX::close($closed);

ZelTest::modal_timeout(1000, 1);
my @cases = (
    ['deleting a modal timeout that is not on top',
     sub { ZelTest::delete_modal_timeout(2) },
     "Mox_DeleteModalTimeout found timeout stack corrupted\n"],
    ['watching a file of another type', sub { ZelTest::watch_file(0, 2) },
     "Mox_WatchFile: unexpected file type\n"],
    ['asking readiness of a file of another type', sub { ZelTest::file_ready(0, 2, 2) },
     "Mox_FileReady: unexpected file type\n"],
    ['watching a closed descriptor', sub { ZelTest::watch_file($closed) },
     "Invalid id $closed\n"],
);
for (@cases) {
    my ($what, $code, $message) = @$_;
    my ($error, $stderr) = panic_of($code);
    like($error, qr/^Mox_Panic at /, "$what panics");
    is($stderr, $message, 'with its message');
}

my ($error) = panic_of(sub { ZelTest::delete_modal_timeout(1) });
is($error, '', 'the stack is intact after the failed delete');
($error) = panic_of(sub { ZelTest::delete_modal_timeout(1) });
like($error, qr/^Mox_Panic/, 'and an empty stack panics as well');

pipe(my $reader, my $writer) or die;
my $high = POSIX::dup2(fileno($reader), 256) or die "dup2: $!";
($error) = panic_of(sub { ZelTest::watch_file($high) });
is($error, '', 'descriptor 256 can be watched');
is(ZelTest::do_one_event(Zel::DONT_WAIT()), 0, 'and the next step still works');

done_testing;
