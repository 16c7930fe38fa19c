# Zel::IO's handlers: a Perl callback for a pipe that can be read or
# written, until the handler is deleted; and a Perl exception that leaves
# a waiting read, which must take its handler and its mode with it.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Fcntl qw(F_GETFL);
use POSIX ();
use ZelTestSupport qw(capture_stderr);
use Zel;
use Zel::IO;
use ZelTest;

alarm 60;

sub new_pipe {
    pipe(my $reader, my $writer) or die "pipe: $!";
    $writer->autoflush(1);
    return ($reader, $writer);
}

sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

subtest 'a read handler' => sub {
    my ($reader, $writer) = new_pipe();
    my @calls;
    Zel::IO::CreateReadHandler($reader, [sub { sysread($reader, my $bytes, 10); push @calls, [$bytes, @_] }, 'tag']);
    drain();
    is(scalar @calls, 0, 'is not called while nothing is there');
    print $writer 'one';
    drain();
    is_deeply(\@calls, [['one', 'tag', 2]], 'is called with its arguments and the condition');
    Zel::IO::DeleteReadHandler($reader);
    print $writer 'two';
    drain();
    is(scalar @calls, 1, 'and no more after the delete');
};

subtest 'a write handler' => sub {
    my ($reader, $writer) = new_pipe();
    my @calls;
    Zel::IO::CreateWriteHandler($writer, sub {
        push @calls, $_[-1];
        Zel::IO::DeleteWriteHandler($writer) if @calls == 3;
    });
    drain();
    is_deeply(\@calls, [4, 4, 4], 'is called while the pipe can take more, until the delete');
};

subtest 'a handle without the stream' => sub {
    my ($reader, $writer) = new_pipe();
    eval { Zel::IO::CreateReadHandler($writer, sub {}) };
    like($@, qr/^Zel::IO::CreateReadHandler: the handle has no input stream at /,
         'gets no read handler');
    eval { Zel::IO::CreateWriteHandler($reader, sub {}) };
    like($@, qr/^Zel::IO::CreateWriteHandler: the handle has no output stream at /,
         'nor a write handler');
    close $reader;
    Zel::IO::DeleteReadHandler($reader);
    pass('a closed handle has no handler to delete');
};

subtest 'an exception out of the wait' => sub {
    my ($reader, $writer) = new_pipe();
    my $flags = fcntl($reader, F_GETFL, 0) + 0;
    # A handler of a descriptor that is not open makes the next wait
    # panic.
    my $deadFd = 250;
    POSIX::close($deadFd);
    ZelTest::file_handler($deadFd, 2, 1);
    my (undef, $error, $stderr) = capture_stderr(sub { Zel::IO::readline($reader) });
    ZelTest::delete_file_handler($deadFd);
    like($error, qr/^Mox_Panic/, 'the panic leaves the read');
    is(fcntl($reader, F_GETFL, 0) + 0, $flags, 'the mode is back');
    print $writer "left alone\n";
    drain();
    sysread($reader, my $bytes, 20);
    is($bytes, "left alone\n", 'and the read\'s handler is gone');
};

done_testing;
