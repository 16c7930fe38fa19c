package Zel::IO;

use strict;
use warnings;
use Zel ();

our $VERSION;
BEGIN { $VERSION = '402.001' }

require XSLoader;
XSLoader::load('Zel::IO');

1;
__END__

=head1 NAME

Zel::IO - file handles read through the toolkit's event loop

=head1 SYNOPSIS

    use Zel;
    use Zel::IO;

    pipe(my $reader, my $writer) or die "pipe: $!";
    $writer->autoflush(1);

    # Windows, timers and handlers keep running while a read waits.
    Zel::after(10, sub { print $writer "first line\nmore" });
    my $line = Zel::IO::readline($reader);        # "first line\n"
    my $count = Zel::IO::read($reader, my $buffer, 10);   # 4, "more"

    # A callback whenever the handle has something to read.
    Zel::IO::CreateReadHandler($reader, sub {
        sysread($reader, my $bytes, 100);
        Zel::IO::DeleteReadHandler($reader);
    });
    print $writer "later";
    Zel::DoOneEvent(0);

=head1 DESCRIPTION

C<Zel::IO> lets a program wait for input without freezing its windows: its
reads put the handle's descriptor into non-blocking mode and run the
toolkit's event loop (C<Zel::DoOneEvent>) until bytes, the end of the
file or an error arrive, so that window events, C<after> timers and other
handlers are served meanwhile.  The mode is put back afterwards.  Its
handlers run a Perl callback each time the event loop finds a handle
readable or writable.

A handle is anything Perl takes as a file handle.  The reads and
C<CreateReadHandler> use its input stream; C<CreateWriteHandler> its
output stream.  A handle opened for writing only has no input stream, and
a closed handle has neither.

The reads read the descriptor itself, not Perl's buffered stream: do not
mix them with C<E<lt>$fhE<gt>> or C<read> on the same handle.

=head1 FUNCTIONS

=over 4

=item Zel::IO::readline($fh)

Waits for and returns the next line, its newline included.  The value
returned is a string whose number is 1.  At the end of the file after
part of a line it returns that part; at the end of the file with nothing
read it returns undef.  A read error warns "error=I<number>" with the
system's error number and returns undef.  Bytes are read one at a time,
so whatever follows the line stays in the descriptor for other readers.

=item Zel::IO::read($fh, $buffer, $length, $offset = 0)

Waits until the handle has something to read, then reads at most $length
bytes, once, into $buffer at $offset, as C<sysread> does: a negative
offset counts back from the end of the buffer's string, a gap past its
end is filled with zero bytes, and afterwards the buffer ends after the
bytes read.  Returns the number of bytes read, or undef at the end of the
file or on a read error; a length of 0 returns 0 at once.  A negative
length raises "Negative length", an offset before the start of the
string "Offset outside string".

=item Zel::IO::make_nonblock($fh, $mode, $newmode)

Puts the descriptor of the handle's input stream into non-blocking mode
and returns the status of doing so (0, or negative on failure).  The
descriptor's status flags before and after go into $mode and $newmode;
when the flags cannot be read (a closed handle) the status is negative
and both variables keep their values.

=item Zel::IO::restore_mode($fh, $mode)

Sets the status flags of the input stream's descriptor to $mode, as
C<make_nonblock> stored them, and returns the status (0, or negative).

=item Zel::IO::CreateReadHandler($fh, $callback)

=item Zel::IO::CreateWriteHandler($fh, $callback)

Runs $callback (code, or a list of code and arguments) each time the
event loop finds the handle's input readable, or its output writable,
with the condition (2 readable, 4 writable) as its last argument.  A
descriptor has one handler: a new one replaces the old.  A handle without
the stream raises "Zel::IO::CreateReadHandler: the handle has no input
stream" (or output stream).

=item Zel::IO::DeleteReadHandler($fh)

=item Zel::IO::DeleteWriteHandler($fh)

Removes the handler of the handle's input or output descriptor.

=back

=head1 ERRORS

A wrong number of arguments raises the usage text, for instance
"Usage: Zel::IO::read(f,buf,len,offset = 0)".  A read whose descriptor
cannot be made non-blocking raises "Cannot make non-blocking"; one whose
mode cannot be put back raises "Cannot make blocking".  A read that would
block after all (another reader drained the descriptor) prints
"read_handler: ..." and "I<descriptor> would block" on the standard error
and goes on waiting.

=cut
