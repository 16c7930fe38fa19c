/*
 * files.cpp --
 *
 *	File records and file handlers.  A file record is the notifier's
 *	one handle for an open file (a type and a runtime handle); a file
 *	handler asks for a procedure, or a Perl callback, to run when the
 *	file becomes readable, writable or has an exceptional condition.
 *	Handlers reach the queue through the file event source: its setup
 *	watches every handler's file, its check queues one file event per
 *	ready file.
 *
 *	A terminal that gets a handler leaves canonical (line-by-line) input,
 *	so that a handler sees each key as it comes; what the notifier turned
 *	off is turned on again when the handler goes and when the program
 *	ends.
 */
#include "binding/zelperl.h"
#include "zel/api.h"
#include "zel/notifier.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

struct Mox_FileRec {
    int type;
    ClientData handle;
    ClientData notifierData;
    Mox_FileFreeProc *notifierFreeProc;
    Mox_FileRec *next;
};

struct MoxFileHandler {
    Mox_File file;
    int mask;      /* conditions of interest */
    int readyMask; /* found by the last check, not yet delivered */
    Mox_FileProc *proc; /* null: clientData is a LangCallback */
    ClientData clientData;
    int terminalFd;             /* a descriptor of our own on the terminal */
    tcflag_t clearedLocalModes; /* what was turned off there, or 0 */
    pid_t terminalChangedBy;    /* the process that turned it off */
    MoxFileHandler *next;
};

struct MoxFileEvent {
    Mox_Event header;
    Mox_File file;
};

/* One record per (type, handle). */
static Mox_FileRec *fileRecords;
static int fileTableCreated;

static MoxFileHandler *fileHandlers; /* newest first */
static int fileSourceCreated;
static int terminalExitRegistered;

static void
MoxFileTableExitProc(ClientData clientData)
{
    while (fileRecords != NULL) {
        Mox_FileRec *file = fileRecords;
        fileRecords = file->next;
        safefree(file);
    }
}

extern "C" Mox_File
Mox_GetFile(ClientData handle, int type)
{
    if (!fileTableCreated) {
        Mox_CreateExitHandler(MoxFileTableExitProc, NULL);
        fileTableCreated = 1;
    }
    for (Mox_FileRec *file = fileRecords; file != NULL; file = file->next) {
        if (file->type == type && file->handle == handle) {
            return file;
        }
    }
    Mox_FileRec *file = (Mox_FileRec *)safemalloc(sizeof(*file));
    file->type = type;
    file->handle = handle;
    file->notifierData = NULL;
    file->notifierFreeProc = NULL;
    file->next = fileRecords;
    fileRecords = file;
    return file;
}

extern "C" void
Mox_FreeFile(Mox_File file)
{
    if (file->notifierFreeProc != NULL) {
        file->notifierFreeProc(file->notifierData);
    }
    for (Mox_FileRec **link = &fileRecords; *link != NULL; link = &(*link)->next) {
        if (*link == file) {
            *link = file->next;
            safefree(file);
            return;
        }
    }
}

extern "C" ClientData
Mox_GetFileInfo(Mox_File file, int *typePtr)
{
    if (typePtr != NULL) {
        *typePtr = file->type;
    }
    return file->handle;
}

extern "C" void
Mox_SetNotifierData(Mox_File file, Mox_FileFreeProc *freeProc,
                    ClientData clientData)
{
    file->notifierFreeProc = freeProc;
    file->notifierData = clientData;
}

extern "C" ClientData
Mox_GetNotifierData(Mox_File file, Mox_FileFreeProc **freeProcPtr)
{
    if (freeProcPtr != NULL) {
        *freeProcPtr = file->notifierFreeProc;
    }
    return file->notifierData;
}

/*
 * Terminal input mode.
 */

/*
 * RestoreTerminal --
 *
 *	A forked child shares the terminal with the process that changed
 *	it, which goes on reading from it with its handler: only that
 *	process turns the modes back on.
 */
static void
RestoreTerminal(MoxFileHandler *handler)
{
    if (handler->clearedLocalModes == 0) {
        return;
    }
    struct termios modes;
    if (handler->terminalChangedBy == getpid()
        && tcgetattr(handler->terminalFd, &modes) == 0) {
        modes.c_lflag |= handler->clearedLocalModes;
        tcsetattr(handler->terminalFd, TCSANOW, &modes);
    }
    close(handler->terminalFd);
    handler->terminalFd = -1;
    handler->clearedLocalModes = 0;
}

static void
RestoreAllTerminals(void)
{
    for (MoxFileHandler *h = fileHandlers; h != NULL; h = h->next) {
        RestoreTerminal(h);
    }
}

/*
 * LeaveCanonicalInput --
 *
 *	Turns off canonical input on the handler's file when it is a
 *	terminal, remembering only what it turned off: the program may change
 *	other modes meanwhile, and those stay as it set them.  The restore
 *	goes through a descriptor of its own, since the program may have
 *	closed its handle by the time it ends; without one, nothing changes.
 *	The first change registers the restore for a program that ends
 *	without Mox_Exit.
 */
static void
LeaveCanonicalInput(MoxFileHandler *handler)
{
    int type;
    int fd = (int)PTR2IV(Mox_GetFileInfo(handler->file, &type));
    struct termios modes;
    if (handler->clearedLocalModes != 0 || type != MOX_UNIX_FD || !isatty(fd)
        || tcgetattr(fd, &modes) != 0 || !(modes.c_lflag & ICANON)) {
        return;
    }
    int own = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) {
        return;
    }
    modes.c_lflag &= ~ICANON;
    if (tcsetattr(own, TCSANOW, &modes) != 0) {
        close(own);
        return;
    }
    handler->terminalFd = own;
    handler->clearedLocalModes = ICANON;
    handler->terminalChangedBy = getpid();
    if (!terminalExitRegistered) {
        atexit(RestoreAllTerminals);
        terminalExitRegistered = 1;
    }
}

/*
 * The file event source.
 */

static int MoxFileEventProc(Mox_Event *ev, int flags);

static void
MoxFileSetupProc(ClientData clientData, int flags)
{
    if (!(flags & FILE_EVENTS)) {
        return;
    }
    for (MoxFileHandler *h = fileHandlers; h != NULL; h = h->next) {
        if (h->mask != 0) {
            Mox_WatchFile(h->file, h->mask);
        }
    }
}

static void
MoxFileCheckProc(ClientData clientData, int flags)
{
    if (!(flags & FILE_EVENTS)) {
        return;
    }
    for (MoxFileHandler *h = fileHandlers; h != NULL; h = h->next) {
        if (h->mask == 0) {
            continue;
        }
        h->readyMask = Mox_FileReady(h->file, h->mask);
        if (h->readyMask != 0) {
            MoxFileEvent *ev = (MoxFileEvent *)safemalloc(sizeof(*ev));
            ev->header.proc = MoxFileEventProc;
            ev->file = h->file;
            Mox_QueueEvent(&ev->header, MOX_QUEUE_TAIL);
        }
    }
}

static MoxFileHandler *
FindHandler(Mox_File file)
{
    MoxFileHandler *h = fileHandlers;
    while (h != NULL && h->file != file) {
        h = h->next;
    }
    return h;
}

/*
 * MoxFileEventProc --
 *
 *	Delivers the conditions found by the last check, once: further
 *	events queued for the same file find nothing left to deliver.
 *	Without FILE_EVENTS the event stays queued.
 */
static int
MoxFileEventProc(Mox_Event *ev, int flags)
{
    if (!(flags & FILE_EVENTS)) {
        return 0;
    }
    MoxFileHandler *h = FindHandler(((MoxFileEvent *)ev)->file);
    if (h == NULL) {
        return 1;
    }
    int conditions = h->readyMask & h->mask;
    h->readyMask = 0;
    if (conditions == 0) {
        return 1;
    }
    if (h->proc != NULL) {
        h->proc(h->clientData, conditions);
    } else if (h->clientData != NULL) {
        LangDoCallback(NULL, (LangCallback *)h->clientData, 0, 1, "%d", conditions);
    }
    return 1;
}

static void
MoxFileExitProc(ClientData clientData)
{
    RestoreAllTerminals();
    Mox_DeleteEventSource(MoxFileSetupProc, MoxFileCheckProc, NULL);
}

/*
 * Mox_CreateFileHandler --
 *
 *	Sets the one handler of file, making it on first use.  A null proc
 *	makes clientData a Perl callback, of which the handler keeps a
 *	reference of its own.
 */
extern "C" void
Mox_CreateFileHandler(Mox_File file, int mask, Mox_FileProc *proc,
                      ClientData clientData)
{
    if (!fileSourceCreated) {
        Mox_CreateEventSource(MoxFileSetupProc, MoxFileCheckProc, NULL);
        Mox_CreateExitHandler(MoxFileExitProc, NULL);
        fileSourceCreated = 1;
    }
    MoxFileHandler *h = FindHandler(file);
    if (h == NULL) {
        h = (MoxFileHandler *)safemalloc(sizeof(*h));
        h->file = file;
        h->proc = NULL;
        h->clientData = NULL;
        h->terminalFd = -1;
        h->clearedLocalModes = 0;
        h->next = fileHandlers;
        fileHandlers = h;
    }
    h->mask = mask;
    h->readyMask = 0;
    /* The new callback is copied before the old one goes, in case they
     * are the same. */
    if (proc == NULL && clientData != NULL) {
        clientData = LangCopyCallback((LangCallback *)clientData);
    }
    if (h->proc == NULL && h->clientData != NULL) {
        LangFreeCallback((LangCallback *)h->clientData);
    }
    h->proc = proc;
    h->clientData = clientData;
    LeaveCanonicalInput(h);
}

extern "C" void
Mox_DeleteFileHandler(Mox_File file)
{
    for (MoxFileHandler **link = &fileHandlers; *link != NULL;
         link = &(*link)->next) {
        MoxFileHandler *h = *link;
        if (h->file != file) {
            continue;
        }
        *link = h->next;
        RestoreTerminal(h);
        if (h->proc == NULL && h->clientData != NULL) {
            LangFreeCallback((LangCallback *)h->clientData);
        }
        safefree(h);
        return;
    }
}
