/*
 * read.cpp --
 *
 *	Reads that keep the event loop running: the descriptor is made
 *	non-blocking, a file handler reads what arrives, and Mox_DoOneEvent
 *	serves windows, timers and other handlers until the read is done.
 *	The handler and the mode are undone on every way out, a Perl
 *	exception from the loop included: the handler points at this call's
 *	state.
 *
 *	The buffer of read is handled as Perl's sysread handles it: a
 *	negative offset counts back from the end, a gap past the end is
 *	filled with zero bytes, and the string ends after what was read.
 */
#include "io.h"

#include <errno.h>
#include <stdio.h>
#include <unistd.h>

namespace {

struct ReadState {
    int fd;
    SV *buffer;
    STRLEN wanted;
    STRLEN offset; /* where the next bytes go */
    STRLEN count;
    int error;
    bool eof;
};

/* The handler and the mode of one read, undone once. */
struct ReadWatch {
    int fd;
    int mode, newMode;
    bool active;
    int restoreStatus;
};

/*
 * The buffer as a byte string, without its number, that ends at the
 * offset, zero bytes filling a gap, with room for `wanted` more bytes and
 * a zero byte after them.  Returns where the bytes go.
 */
char *
bufferAt(pTHX_ SV *buffer, STRLEN offset, STRLEN wanted)
{
    STRLEN length;
    (void)SvPV_force_nomg(buffer, length);
    char *bytes = SvGROW(buffer, offset + wanted + 1);
    SvPOK_only(buffer);
    if (length < offset) {
        Zero(bytes + length, offset - length, char);
    }
    SvCUR_set(buffer, offset);
    bytes[offset] = '\0';
    return bytes + offset;
}

/*
 * read_handler --
 *
 *	One read of at most the bytes still wanted.  A read that would block
 *	(the descriptor was drained by another reader) is reported and the
 *	wait goes on; nothing is read while nothing is wanted, since a read
 *	of 0 bytes would look like the end of the file.
 */
void
read_handler(ClientData clientData, int mask)
{
    dTHX;
    ReadState *state = (ReadState *)clientData;
    if (!(mask & MOX_READABLE) || state->wanted == 0) {
        return;
    }
    char *at = bufferAt(aTHX_ state->buffer, state->offset, state->wanted);
    ssize_t got = read(state->fd, at, state->wanted);
    if (got == 0) {
        state->eof = true;
    } else if (got < 0) {
        int error = errno;
        perror("read_handler");
        if (error == EAGAIN || error == EWOULDBLOCK) {
            fprintf(stderr, "%d would block\n", state->fd);
        } else {
            state->error = error;
        }
    } else {
        SvCUR_set(state->buffer, state->offset + (STRLEN)got);
        state->wanted -= (STRLEN)got;
        state->count += (STRLEN)got;
        state->offset += (STRLEN)got;
    }
    *SvEND(state->buffer) = '\0';
}

void
endWatch(pTHX_ void *data)
{
    ReadWatch *watch = (ReadWatch *)data;
    if (!watch->active) {
        return;
    }
    watch->active = false;
    Mox_DeleteFileHandler(IoFile(watch->fd));
    watch->restoreStatus =
        watch->newMode != watch->mode ? IoRestoreMode(watch->fd, watch->mode) : 0;
}

/* Opens a Perl scope that endRead closes; a Perl exception closes it too,
 * and undoes the watch on the way. */
void
beginRead(pTHX_ ReadWatch *watch, ReadState *state)
{
    watch->fd = state->fd;
    watch->mode = watch->newMode = -1;
    if (IoMakeNonblocking(state->fd, &watch->mode, &watch->newMode) < 0) {
        croak("Cannot make non-blocking");
    }
    ENTER;
    watch->active = true;
    SAVEDESTRUCTOR_X(endWatch, watch);
    Mox_CreateFileHandler(IoFile(state->fd), MOX_READABLE, read_handler, state);
}

void
endRead(pTHX_ ReadWatch *watch)
{
    endWatch(aTHX_ watch);
    LEAVE;
    if (watch->restoreStatus < 0) {
        croak("Cannot make blocking");
    }
}

/* Kept alive until endRead, whatever the callbacks of the wait free. */
void
holdUntilEndRead(pTHX_ SV *value)
{
    SAVEFREESV(SvREFCNT_inc_simple_NN(value));
}

void
waitForBytes(pTHX_ ReadState *state)
{
    while (state->count == 0 && !state->eof && state->error == 0) {
        Mox_DoOneEvent(0);
    }
}

/* The start of read's bytes in the buffer: a negative offset counts back
 * from the end of its string. */
STRLEN
startOffset(pTHX_ SV *buffer, IV offset)
{
    STRLEN length;
    SvGETMAGIC(buffer);
    if (!SvOK(buffer)) {
        sv_setpvs(buffer, "");
    }
    (void)SvPV_force_nomg(buffer, length);
    if (!sv_utf8_downgrade(buffer, TRUE)) {
        croak("Wide character in Zel::IO::read");
    }
    length = SvCUR(buffer);
    if (offset < 0) {
        if ((STRLEN)-offset > length) {
            croak("Offset outside string");
        }
        return length - (STRLEN)-offset;
    }
    return (STRLEN)offset;
}

} // namespace

/* read(f, buf, len, offset = 0): one read of at most len bytes into buf
 * at the offset; the count, or undef at the end of the file or on an
 * error. */
XSPROTO(XS_Zel__IO_read)
{
    dXSARGS;
    if (items < 3 || items > 4) croak_xs_usage(cv, "f,buf,len,offset = 0");
    int fd = IoInputFd(aTHX_ ST(0));
    SV *buffer = ST(1);
    IV length = SvIV(ST(2));
    if (length < 0) {
        croak("Negative length");
    }
    ReadState state = {fd, buffer, (STRLEN)length, 0, 0, 0, false};
    state.offset = startOffset(aTHX_ buffer, items > 3 ? SvIV(ST(3)) : 0);
    if (length == 0) {
        bufferAt(aTHX_ buffer, state.offset, 0);
        SvSETMAGIC(buffer);
        XSRETURN_IV(0);
    }
    ReadWatch watch;
    beginRead(aTHX_ &watch, &state);
    holdUntilEndRead(aTHX_ buffer);
    bufferAt(aTHX_ buffer, state.offset, 0);
    waitForBytes(aTHX_ &state);
    endRead(aTHX_ &watch);
    SvSETMAGIC(buffer);
    if (state.eof || state.error != 0) {
        XSRETURN_UNDEF;
    }
    XSRETURN_IV((IV)state.count);
}

/*
 * readline(f) --
 *
 *	One byte per read, so that what follows the line stays for the
 *	handle's other readers.  A line comes back with its newline as a
 *	value whose number is 1; the end of the file after part of a line
 *	gives that part, and the next call undef.
 */
XSPROTO(XS_Zel__IO_readline)
{
    dXSARGS;
    if (items != 1) croak_xs_usage(cv, "f");
    ReadState state = {IoInputFd(aTHX_ ST(0)), NULL, 1, 0, 0, 0, false};
    ReadWatch watch;
    beginRead(aTHX_ &watch, &state);
    SV *line = newSVpvs("");
    SAVEFREESV(line);
    state.buffer = line;
    while (!state.eof && state.error == 0
           && (SvCUR(line) == 0 || SvPVX(line)[SvCUR(line) - 1] != '\n')) {
        state.wanted = 1;
        state.count = 0;
        waitForBytes(aTHX_ &state);
    }
    SV *result = &PL_sv_undef;
    if (state.error == 0 && SvCUR(line) > 0) {
        SvUPGRADE(line, SVt_PVIV);
        SvIV_set(line, 1);
        SvIOK_on(line);
        result = sv_2mortal(SvREFCNT_inc_simple_NN(line));
    }
    endRead(aTHX_ &watch);
    if (state.error != 0) {
        warn("error=%d", state.error);
    }
    ST(0) = result;
    XSRETURN(1);
}
