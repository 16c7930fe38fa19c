# Zel::IO's reads on pipes: what read puts into its buffer and returns,
# readline's lines and ends, errors and closed handles, the descriptor's
# mode, and the event loop that runs while a read waits.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Fcntl qw(F_GETFL O_NONBLOCK);
use POSIX qw(EISDIR);
use ZelTestSupport qw(capture_stderr);
use Zel;
use Zel::IO;
use ZelTest;

# A read that waits for ever fails the test instead of hanging it.
alarm 60;

sub new_pipe {
    pipe(my $reader, my $writer) or die "pipe: $!";
    $writer->autoflush(1);
    return ($reader, $writer);
}

subtest 'read' => sub {
    # initial buffer, bytes ready, length, offset, count, buffer afterwards
    my @cases = (
        ['', 'wxyz', 10, 0, 4, 'wxyz'],
        ['abcdef', 'XY', 10, 2, 2, 'abXY'],
        ['ab', 'XY', 10, 5, 2, "ab\0\0\0XY"],
        ['abcdef', 'XY', 10, -2, 2, 'abcdXY'],
        [undef, 'XYZ', 2, 0, 2, 'XY'],
        [42, 'X', 1, 2, 1, '42X'],
    );
    for my $case (@cases) {
        my ($buffer, $ready, $length, $offset, $count, $after) = @$case;
        my ($reader, $writer) = new_pipe();
        print $writer $ready;
        my ($got, $error, $stderr) =
            capture_stderr(sub { Zel::IO::read($reader, $buffer, $length, $offset) });
        my $name = sprintf '%s, %d at %d', $ready, $length, $offset;
        is($got, $count, "$name: the count");
        is($buffer, $after, "$name: the buffer");
        is($stderr, '', "$name: nothing on the standard error");
    }
    my ($reader, $writer) = new_pipe();
    my $number = 5;
    print $writer '7';
    Zel::IO::read($reader, $number, 1, 1);
    is($number + 0, 57, 'a number in the buffer becomes the string read');
    my $buffer = 'abc';
    is(Zel::IO::read($reader, $buffer, 0, 3), 0, 'a length of 0 returns 0 without waiting');
    is($buffer, 'abc', 'and keeps the buffer');
    eval { Zel::IO::read($reader, $buffer, -1) };
    like($@, qr/^Negative length at /, 'a negative length is refused');
    eval { Zel::IO::read($reader, $buffer, 1, -4) };
    like($@, qr/^Offset outside string at /, 'an offset before the start too');
    close $writer;
    is(Zel::IO::read($reader, $buffer, 5), undef, 'the end of the file gives undef');
};

subtest 'readline' => sub {
    my ($reader, $writer) = new_pipe();
    print $writer "abc\ndef";
    close $writer;
    my $line = Zel::IO::readline($reader);
    is($line, "abc\n", 'a line with its newline');
    is($line + 0, 1, 'whose number is 1');
    is(Zel::IO::readline($reader), 'def', 'the end of the file after part of a line gives the part');
    is(Zel::IO::readline($reader), undef, 'and then undef');

    ($reader, $writer) = new_pipe();
    print $writer "0\nrest";
    $line = Zel::IO::readline($reader);
    ok($line, '"0\n" is true');
    is($line + 0, 1, 'with the number 1');
    sysread($reader, my $rest, 10);
    is($rest, 'rest', 'what follows the line stays for other readers');
};

subtest 'errors and closed handles' => sub {
    open(my $directory, '<', $FindBin::Bin) or die "$FindBin::Bin: $!";
    my @warnings;
    local $SIG{__WARN__} = sub { push @warnings, @_ };
    my ($line, undef, $stderr) = capture_stderr(sub { Zel::IO::readline($directory) });
    is($line, undef, 'readline gives undef on a read error');
    is(scalar @warnings, 1, 'with one warning');
    like($warnings[0] // '', qr/^error=${\ EISDIR()} at /, 'of the error number');
    like($stderr, qr/^read_handler: /, 'the failed read is reported');
    my ($count) = capture_stderr(sub { Zel::IO::read($directory, my $buffer, 5) });
    is($count, undef, 'read gives undef');

    close $directory;
    my ($mode, $newmode) = ('mode', 'newmode');
    ok(Zel::IO::make_nonblock($directory, $mode, $newmode) < 0,
       'make_nonblock on a closed handle fails');
    is_deeply([$mode, $newmode], ['mode', 'newmode'], 'and leaves both variables alone');
    ok(Zel::IO::restore_mode($directory, 0) < 0, 'restore_mode fails too');
    for my $call (sub { Zel::IO::read($directory, my $b, 5) }, sub { Zel::IO::readline($directory) }) {
        eval { $call->() };
        like($@, qr/^Cannot make non-blocking at /, 'a read of it is refused');
    }
    my ($reader, $writer) = new_pipe();
    eval { Zel::IO::readline($writer) };
    like($@, qr/^Cannot make non-blocking at /, 'a handle opened for writing has no input');
};

subtest 'the mode' => sub {
    my ($reader, $writer) = new_pipe();
    my $before = fcntl($reader, F_GETFL, 0) + 0;
    my ($mode, $newmode);
    is(Zel::IO::make_nonblock($reader, $mode, $newmode), 0, 'make_nonblock succeeds');
    is($mode, $before, 'the old flags');
    is($newmode, $before | O_NONBLOCK, 'the new flags');
    is(fcntl($reader, F_GETFL, 0) + 0, $newmode, 'are the descriptor\'s');
    is(Zel::IO::restore_mode($reader, $mode), 0, 'restore_mode succeeds');
    is(fcntl($reader, F_GETFL, 0) + 0, $before, 'and puts the flags back');
    print $writer "x\n";
    Zel::IO::readline($reader);
    is(fcntl($reader, F_GETFL, 0) + 0, $before, 'a read leaves the mode as it found it');
};

subtest 'the event loop runs while a read waits' => sub {
    my ($reader, $writer) = new_pipe();
    my $ran = 0;
    Zel::after(20, sub { $ran++; print $writer "late line\n" });
    is(Zel::IO::readline($reader), "late line\n", 'a timer writes the awaited line');
    is($ran, 1, 'and ran once');

    my $mw = Zel::MainWindow->new;
    $mw->ResizeWindow(200, 100);
    $mw->update;
    my @pressed;
    $mw->bind('<Button-1>', sub { push @pressed, 1; print $writer "clicked\n" });
    ZelTest::port_move_pointer($mw->winfo('rootx') + 10, $mw->winfo('rooty') + 10);
    ZelTest::port_press(1);
    ZelTest::port_release(1);
    is(Zel::IO::readline($reader), "clicked\n", 'a window event is served');
    is(scalar @pressed, 1, 'by its binding');
    $mw->destroy;
};

subtest 'a read that would block after all' => sub {
    my ($reader, $writer) = new_pipe();
    open(my $other, '<&', $reader) or die "dup: $!";
    # Another reader of the same pipe, whose handler is newer and so
    # served first, takes the bytes once; more come later.
    Zel::after(10, sub {
        Zel::IO::CreateReadHandler($other, sub {
            sysread($other, my $taken, 10);
            Zel::IO::DeleteReadHandler($other);
            Zel::after(20, sub { print $writer 'mine' });
        });
        print $writer 'taken';
    });
    my ($count, $error, $stderr) =
        capture_stderr(sub { Zel::IO::read($reader, my $buffer, 10) });
    is($count, 4, 'the read goes on waiting for its bytes');
    my $fd = fileno $reader;
    like($stderr, qr/\Aread_handler: .+\n$fd would block\n\z/, 'and says why it waited');
};

subtest 'usage' => sub {
    for my $case ([sub { &Zel::IO::read(1, 2) }, 'Zel::IO::read(f,buf,len,offset = 0)'],
                  [sub { &Zel::IO::read(1, 2, 3, 4, 5) }, 'Zel::IO::read(f,buf,len,offset = 0)'],
                  [sub { &Zel::IO::readline() }, 'Zel::IO::readline(f)'],
                  [sub { &Zel::IO::make_nonblock(1, 2) }, 'Zel::IO::make_nonblock(f,mode,newmode)'],
                  [sub { &Zel::IO::restore_mode(1) }, 'Zel::IO::restore_mode(f,mode)'],
                  [sub { Zel::IO::CreateReadHandler(1) }, 'Zel::IO::CreateReadHandler(f,callback)'],
                  [sub { Zel::IO::CreateWriteHandler(1, 2, 3) }, 'Zel::IO::CreateWriteHandler(f,callback)'],
                  [sub { Zel::IO::DeleteReadHandler() }, 'Zel::IO::DeleteReadHandler(f)'],
                  [sub { Zel::IO::DeleteWriteHandler(1, 2) }, 'Zel::IO::DeleteWriteHandler(f)']) {
        my ($call, $usage) = @$case;
        eval { $call->() };
        like($@, qr/^Usage: \Q$usage\E at /, $usage);
    }
};

done_testing;
