/*
 * handles.cpp --
 *
 *	Perl handles as descriptors, their non-blocking mode, and Perl
 *	callbacks run by the event loop when a handle can be read or
 *	written.
 */
#include "io.h"

#include <fcntl.h>

namespace {

/*
 * Perl keeps the one stream of a handle opened for reading only, or for
 * writing only, as both its input and its output: how the handle was
 * opened tells which it really has.
 */
bool
readsOnly(IO *io)
{
    return IoTYPE(io) == IoTYPE_RDONLY || (IoTYPE(io) == IoTYPE_STD && IoOFP(io) == NULL);
}

bool
writesOnly(IO *io)
{
    switch (IoTYPE(io)) {
    case IoTYPE_WRONLY:
    case IoTYPE_APPEND:
    case IoTYPE_PIPE:
        return true;
    case IoTYPE_STD:
        return IoOFP(io) != NULL;
    default:
        return false;
    }
}

int
streamFd(pTHX_ PerlIO *stream)
{
    return stream != NULL ? PerlIO_fileno(stream) : -1;
}

} // namespace

Mox_File
IoFile(int fd)
{
    return Mox_GetFile(INT2PTR(ClientData, fd), MOX_UNIX_FD);
}

int
IoInputFd(pTHX_ SV *handle)
{
    IO *io = sv_2io(handle);
    return writesOnly(io) ? -1 : streamFd(aTHX_ IoIFP(io));
}

int
IoOutputFd(pTHX_ SV *handle)
{
    IO *io = sv_2io(handle);
    return readsOnly(io) ? -1 : streamFd(aTHX_ IoOFP(io));
}

int
IoMakeNonblocking(int fd, int *mode, int *newMode)
{
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0) {
        return flags;
    }
    *mode = flags;
    *newMode = flags | O_NONBLOCK;
    return fcntl(fd, F_SETFL, *newMode);
}

int
IoRestoreMode(int fd, int mode)
{
    return fcntl(fd, F_SETFL, mode);
}

namespace {

/* Which stream of a handle a handler watches, and for what. */
struct Direction {
    int (*fd)(pTHX_ SV *handle);
    int mask;
    const char *stream;
};

const Direction kInput = {IoInputFd, MOX_READABLE, "input"};
const Direction kOutput = {IoOutputFd, MOX_WRITABLE, "output"};

/* A handler on no descriptor would make every later wait fail. */
void
createHandler(pTHX_ const Direction &direction, SV *handle, SV *callback,
              const char *function)
{
    int fd = direction.fd(aTHX_ handle);
    if (fd < 0) {
        croak("%s: the handle has no %s stream", function, direction.stream);
    }
    LangCallback *cb = LangMakeCallback(callback);
    Mox_CreateFileHandler(IoFile(fd), direction.mask, NULL, (ClientData)cb);
    LangFreeCallback(cb);
}

/* A handle without the stream has no handler to remove. */
void
deleteHandler(pTHX_ const Direction &direction, SV *handle)
{
    int fd = direction.fd(aTHX_ handle);
    if (fd >= 0) {
        Mox_DeleteFileHandler(IoFile(fd));
    }
}

} // namespace

#define HANDLER_FUNCTIONS(kind, direction)                               \
    XSPROTO(XS_Zel__IO_Create##kind##Handler)                            \
    {                                                                    \
        dXSARGS;                                                         \
        if (items != 2) croak_xs_usage(cv, "f,callback");                \
        createHandler(aTHX_ direction, ST(0), ST(1),                     \
                      "Zel::IO::Create" #kind "Handler");                \
        XSRETURN_EMPTY;                                                  \
    }                                                                    \
    XSPROTO(XS_Zel__IO_Delete##kind##Handler)                            \
    {                                                                    \
        dXSARGS;                                                         \
        if (items != 1) croak_xs_usage(cv, "f");                         \
        deleteHandler(aTHX_ direction, ST(0));                           \
        XSRETURN_EMPTY;                                                  \
    }

HANDLER_FUNCTIONS(Read, kInput)
HANDLER_FUNCTIONS(Write, kOutput)

/* make_nonblock(f, mode, newmode): both flag words go into the caller's
 * variables, unless the flags cannot be read. */
XSPROTO(XS_Zel__IO_make_nonblock)
{
    dXSARGS;
    if (items != 3) croak_xs_usage(cv, "f,mode,newmode");
    int mode = -1, newMode = -1;
    int status = IoMakeNonblocking(IoInputFd(aTHX_ ST(0)), &mode, &newMode);
    if (mode >= 0) {
        sv_setiv_mg(ST(1), mode);
        sv_setiv_mg(ST(2), newMode);
    }
    XSRETURN_IV(status);
}

XSPROTO(XS_Zel__IO_restore_mode)
{
    dXSARGS;
    if (items != 2) croak_xs_usage(cv, "f,mode");
    XSRETURN_IV(IoRestoreMode(IoInputFd(aTHX_ ST(0)), (int)SvIV(ST(1))));
}
