/*
 * wait_commands.cpp --
 *
 *	"zelwait", which serves events until a variable is written, a window
 *	becomes visible or a window is destroyed, and "update", which serves
 *	what is pending without waiting.  Callbacks run inside both may leave
 *	text in the result, so both end with an empty one.
 */
#include "binding/after/after.h"
#include "core/general/general_int.h"
#include "zel/os2port.h"

#include <string.h>

enum { WAIT_VISIBLE = 1, WAIT_DESTROYED = 2 };

namespace {

void
visibilityProc(ClientData clientData, XEvent *eventPtr)
{
    int *donePtr = (int *)clientData;
    if (eventPtr->type == VisibilityNotify) {
        *donePtr = WAIT_VISIBLE;
    } else if (eventPtr->type == DestroyNotify) {
        *donePtr = WAIT_DESTROYED;
    }
}

void
destroyedProc(ClientData clientData, XEvent *eventPtr)
{
    if (eventPtr->type == DestroyNotify) {
        *(int *)clientData = WAIT_DESTROYED;
    }
}

/*
 * Serves events of every kind, waiting for them, until *donePtr is set.
 * 0 when the loop has nothing it could ever wait for: on this platform
 * the wait then returns at once, and going on would spin for ever.
 */
int
serveUntil(int *donePtr)
{
    while (*donePtr == 0) {
        if (Mox_DoOneEvent(0) == 0) {
            return 0;
        }
    }
    return 1;
}

int
waitForever(Mox_Interp *interp, const char *kind, const char *name)
{
    Mox_ResetResult(interp);
    Mox_AppendResult(interp, "can't wait for ", kind, " \"", name,
                     "\":  would wait forever", NULL);
    return 1;
}

/* name: the window's path, kept by the caller, since the window may go. */
int
waitVisibility(Mox_Interp *interp, Zel_Window *winPtr, const char *name)
{
    const unsigned long mask = VisibilityChangeMask | StructureNotifyMask;
    int done = 0;

    Zel_CreateEventHandler(winPtr, mask, visibilityProc, &done);
    if (!serveUntil(&done)) {
        Zel_DeleteEventHandler(winPtr, mask, visibilityProc, &done);
        return waitForever(interp, "visibility", name);
    }
    if (done == WAIT_DESTROYED) {
        /* The handler went with the window. */
        Mox_ResetResult(interp);
        Mox_AppendResult(interp, "window \"", name,
                         "\" was deleted before its visibility changed", NULL);
        return 1;
    }
    Zel_DeleteEventHandler(winPtr, mask, visibilityProc, &done);
    return 0;
}

int
waitDestroyed(Mox_Interp *interp, Zel_Window *winPtr, const char *name)
{
    int done = 0;

    Zel_CreateEventHandler(winPtr, StructureNotifyMask, destroyedProc, &done);
    if (!serveUntil(&done)) {
        Zel_DeleteEventHandler(winPtr, StructureNotifyMask, destroyedProc, &done);
        return waitForever(interp, "window", name);
    }
    return 0;
}

} // namespace

/*
 * Zel_ZelwaitCmd --
 *
 *	zelwait variable|visibility|window name
 */
extern "C" int
Zel_ZelwaitCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *mainWin = (Zel_Window *)clientData;

    if (argc != 3) {
        return ZelUsageError(interp, args[0], " variable|visibility|window name\"");
    }
    const char *kind = LangString(args[1]);
    if (ZelMatchesPrefix(kind, "variable", 2)) {
        /* The binding layer's wait, on {kind, name}. */
        return Mox_WaitVarCmd(NULL, interp, 2, args + 1);
    }
    int isVisibility = ZelMatchesPrefix(kind, "visibility", 2);
    if (!isVisibility && !ZelMatchesPrefix(kind, "window", 1)) {
        return ZelBadOption(interp, kind, "variable, visibility, or window");
    }
    Zel_Window *winPtr = Zel_NameToWindow(interp, LangString(args[2]), mainWin);
    if (winPtr == NULL) {
        return 1;
    }
    /* The argument may be the window's object, whose text goes with it. */
    char *name = (char *)ZelAlloc(strlen(winPtr->path) + 1);
    strcpy(name, winPtr->path);
    int status = isVisibility ? waitVisibility(interp, winPtr, name)
                              : waitDestroyed(interp, winPtr, name);
    ZelFree(name);
    if (status == 0) {
        Mox_ResetResult(interp);
    }
    return status;
}

/*
 * Zel_UpdateCmd --
 *
 *	update ?idletasks?  Serves until nothing is left, synchronises the
 *	display and looks once more, since the synchronisation may bring
 *	more.  A callback may destroy the application: only the display,
 *	which outlives it, is used once events run.
 */
extern "C" int
Zel_UpdateCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    int flags;

    if (argc == 1) {
        flags = DONT_WAIT;
    } else if (argc == 2) {
        const char *word = LangString(args[1]);
        if (!ZelMatchesPrefix(word, "idletasks", 0)) {
            return ZelBadOption(interp, word, "idletasks");
        }
        flags = IDLE_EVENTS;
    } else {
        return ZelUsageError(interp, args[0], " ?idletasks?\"");
    }
    Display *display = ((Zel_Window *)clientData)->display;
    for (;;) {
        while (Mox_DoOneEvent(flags) != 0) {
        }
        XSync(display, False);
        if (Mox_DoOneEvent(flags) == 0) {
            break;
        }
    }
    Mox_ResetResult(interp);
    return 0;
}
