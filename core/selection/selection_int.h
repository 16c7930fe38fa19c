/*
 * selection_int.h --
 *
 *	What the selection and clipboard sources share: the records of
 *	handlers and owners, the adapters behind text-level handlers and
 *	retrievals, and the size of the pieces data move in.
 */
#ifndef ZEL_CORE_SELECTION_INT_H
#define ZEL_CORE_SELECTION_INT_H

#include "core/window/window_int.h"
#include "zel/dstring.h"
#include "zel/internal/selection.h"
#include "zel/os2port.h"

/*
 * Data move in chunks of ZEL_SEL_CHUNK bytes; a handler that answers
 * less ends the transfer.  A chunk buffer has room for one more byte, the
 * terminator written after a full chunk, and is made of longs because
 * 32-bit items travel as longs.
 */
#define ZEL_SEL_CHUNK 4000
#define ZEL_SEL_BUFFER_LONGS ((ZEL_SEL_CHUNK + 1 + sizeof(long) - 1) / sizeof(long))

/* Bytes of one item of a format (8: a byte, 32: a long). */
static inline int
ZelSelItemBytes(int format)
{
    return format == 8 ? 1 : (int)sizeof(long);
}

/* One per window, selection and target, newest first on the window. */
struct ZelSelHandler {
    Atom selection;
    Atom target;
    Atom format;                /* type of the data returned */
    Zel_XSelectionProc *proc;
    ClientData clientData;
    int size;                   /* 8 for STRING, else 32 */
    ZelSelHandler *next;
};

/* One per selection owned by a window of this process, newest first. */
struct ZelSelOwner {
    Atom selection;
    Zel_Window *owner;
    unsigned long serial;       /* request serial of the claim */
    Time time;                  /* always 0: the current time */
    Zel_LostSelProc *clearProc;
    ClientData clearData;
    ZelSelOwner *next;
};

/* The text-level procedure behind a text handler or a text retrieval. */
typedef struct ZelSelCompat {
    union {
        Zel_SelectionProc *handler;
        Zel_GetSelProc *receiver;
    } proc;
    ClientData clientData;
} ZelSelCompat;

/* Behind a handler of the "handle" sub-command. */
typedef struct ZelSelCommandInfo {
    Mox_Interp *interp;
    LangCallback *callback;
    int utf8;                   /* answers UTF8_STRING: the text in UTF-8 */
} ZelSelCommandInfo;

/* Behind the lost procedure of "own -command". */
typedef struct ZelSelLostInfo {
    Mox_Interp *interp;
    LangCallback *callback;
} ZelSelLostInfo;

/* Owners and handlers (owners.cpp, handlers.cpp). */
extern "C" ZelSelOwner *ZelSelFindOwner(ZelDisplay *dispPtr, Atom selection);
extern "C" ZelSelHandler *ZelSelFindHandler(Zel_Window *winPtr, Atom selection,
                                            Atom target);

/* A handler call under way, so that deleting the handler is noticed. */
typedef struct ZelSelInProgress {
    ZelSelHandler *handler;     /* NULL once the handler is deleted */
    struct ZelSelInProgress *next;
} ZelSelInProgress;

extern "C" void ZelSelPushInProgress(ZelSelInProgress *ipPtr,
                                     ZelSelHandler *handler);
extern "C" void ZelSelPopInProgress(ZelSelInProgress *ipPtr);

/* Retrieval (retrieve.cpp): the failure every retrieval reports. */
extern "C" int ZelSelDoesNotExist(Mox_Interp *interp, Zel_Window *winPtr,
                                  Atom selection, Atom target);

/* A text answered whole, without its terminator: -1 when it does not fit
 * below maxBytes. */
extern "C" int ZelSelAnswerText(const char *text, char *buffer, int maxBytes);

/* The "selection" command's callbacks (selection_cmd.cpp). */
extern "C" Zel_SelectionProc ZelSelCommandHandler;
extern "C" Zel_LostSelProc ZelSelCommandLost;
extern "C" void ZelSelFreeCommandInfo(ZelSelCommandInfo *infoPtr);
extern "C" void ZelSelFreeLostInfo(ZelSelLostInfo *lostPtr);

/*
 * Options of the commands (options.cpp): pairs while the next word
 * begins with "-", each matched against names (a NULL-terminated list)
 * under LangCmpOpt with the same second character.  values[i] gets the
 * value of names[i], NULL when not given.  Returns the index of the
 * first word after the options, or -1 with the message.
 *
 * ZEL_OPT_VALUE_FIRST: a word without a value is "missing" before it is
 * matched.  Otherwise the word is matched first, "--" alone ends the
 * options, and a known option without a value is a usage error whose
 * message is usage (the command word goes in front).
 */
#define ZEL_OPT_VALUE_FIRST 1
extern "C" int ZelSelParseOptions(Mox_Interp *interp, int argc, Arg *args,
                                  int first, const char *const *names,
                                  Arg *values, int flags, const char *usage);

/* The window named by an option or word, or the fallback. */
extern "C" Zel_Window *ZelSelWindowArg(Mox_Interp *interp, Arg name,
                                       Zel_Window *fallback);

/* An atom named by an option or word, or the fallback. */
extern "C" Atom ZelSelAtomArg(Zel_Window *winPtr, Arg name, Atom fallback);

/* The clipboard (clipboard.cpp): adopts a made window as the clip window. */
extern "C" void ZelClipAdopt(ZelDisplay *dispPtr, Zel_Window *clipWinPtr);

#endif /* ZEL_CORE_SELECTION_INT_H */
