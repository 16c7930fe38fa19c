/*
 * grab.cpp --
 *
 *	Grabs: confining pointer and keyboard events to a window's subtree,
 *	within the application (local) or on the whole display (global).  A
 *	grab change takes effect for dispatch only when its queue entry is
 *	served, so that events queued before it are still dispatched under
 *	the old grab.
 */
#include "core/focus/focus_int.h"

#include <string.h>

/* The events that a pointer grab asks for. */
#define ZEL_GRAB_POINTER_MASK \
    (ButtonPressMask | ButtonReleaseMask | ButtonMotionMask | PointerMotionMask)
#define ZEL_BUTTON_GRAB_MASK \
    (ButtonPressMask | ButtonReleaseMask | ButtonMotionMask)

/* A queued change of the grab window of a display. */
typedef struct {
    Mox_Event header;
    ZelDisplay *dispPtr;
    Window grabWindow;
} ZelGrabChange;

/* What the filter that drops grab-caused events needs. */
typedef struct {
    ZelDisplay *dispPtr;
    unsigned long serial;
} ZelGrabFilterInfo;

/*
 * ZelGrabState --
 *
 *	How the display's grab affects a window: not at all (0), or where
 *	the window lies relative to the grab tree (1 to 3).
 */
extern "C" int
ZelGrabState(Zel_Window *winPtr)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    Zel_Window *grabPtr = dispPtr->grabWindow;

    if (grabPtr == NULL) {
        return ZEL_GRAB_NONE;
    }
    if (winPtr->mainRec != grabPtr->mainRec
            && !(dispPtr->grabFlags & ZEL_GRAB_GLOBAL)) {
        return ZEL_GRAB_NONE;
    }
    return ZelPositionInTree(winPtr, grabPtr);
}

/* Serves a queued grab change. */
static int
ZelServeGrabChange(Mox_Event *evPtr, int flags)
{
    ZelGrabChange *changePtr = (ZelGrabChange *)evPtr;
    ZelDisplay *dispPtr = changePtr->dispPtr;

    (void)flags;
    dispPtr->grabWindow = Zel_IdToWindow(dispPtr->display,
                                         changePtr->grabWindow);
    return 1;
}

/* Queues a change of the grab window behind the mark; the application's
 * view of the grab changes at once. */
static void
ZelQueueGrabChange(ZelDisplay *dispPtr, Zel_Window *grabPtr)
{
    ZelGrabChange *changePtr = (ZelGrabChange *)ZelAlloc(sizeof(ZelGrabChange));

    changePtr->header.proc = ZelServeGrabChange;
    changePtr->header.next = NULL;
    changePtr->dispPtr = dispPtr;
    changePtr->grabWindow = grabPtr != NULL ? grabPtr->windowId : None;
    Mox_QueueEvent(&changePtr->header, MOX_QUEUE_MARK);
    dispPtr->eventualGrabWindow = grabPtr;
}

/* Discards the crossing and focus events that a grab change caused;
 * defers everything else. */
static Zel_RestrictAction
ZelGrabEventFilter(ClientData arg, XEvent *eventPtr)
{
    ZelGrabFilterInfo *info = (ZelGrabFilterInfo *)arg;
    int caused = 0;

    if (eventPtr->xany.display != info->dispPtr->display) {
        return 0;
    }
    switch (eventPtr->type) {
    case EnterNotify:
    case LeaveNotify:
        caused = eventPtr->xcrossing.mode != NotifyNormal;
        break;
    case FocusIn:
    case FocusOut:
        caused = eventPtr->xfocus.mode != NotifyNormal;
        break;
    }
    if (caused && (long)(eventPtr->xany.serial - info->serial) >= 0) {
        return 2;
    }
    return 0;
}

/*
 * ZelDropGrabEvents --
 *
 *	Drops the events that the platform produced for a grab change made
 *	at serial, serving nothing else.
 */
static void
ZelDropGrabEvents(ZelDisplay *dispPtr, unsigned long serial)
{
    ZelGrabFilterInfo info;
    Zel_RestrictProc *prevProc;
    ClientData prevArg, dummy;

    dispPtr->display->request++;
    info.dispPtr = dispPtr;
    info.serial = serial;
    prevProc = Zel_RestrictEvents(ZelGrabEventFilter, (ClientData)&info,
                                  &prevArg);
    while (Mox_DoOneEvent(DONT_WAIT | WINDOW_EVENTS)) {
    }
    Zel_RestrictEvents(prevProc, prevArg, &dummy);
}

/* Releases the platform grabs of a display. */
static void
ReleasePlatformGrab(ZelDisplay *dispPtr)
{
    unsigned long serial = ZelNextRequest(dispPtr->display);

    XUngrabPointer(dispPtr->display, CurrentTime);
    XUngrabKeyboard(dispPtr->display, CurrentTime);
    ZelDropGrabEvents(dispPtr, serial);
}

/*
 * ZelEndButtonGrab --
 *
 *	Ends the implicit grab of a pressed button: the pointer is told it
 *	left the press window, and a temporary global grab ends.
 */
static void
ZelEndButtonGrab(ZelDisplay *dispPtr)
{
    if (dispPtr->buttonWindow != NULL) {
        if (dispPtr->buttonWindow != dispPtr->pointerWindow) {
            ZelSynthCrossing(dispPtr->buttonWindow, dispPtr->pointerWindow,
                             NotifyUngrab, 1, 1);
        }
        dispPtr->buttonWindow = NULL;
    }
    if (dispPtr->grabFlags & ZEL_GRAB_TEMP_GLOBAL) {
        dispPtr->grabFlags &= ~ZEL_GRAB_TEMP_GLOBAL;
        ReleasePlatformGrab(dispPtr);
    }
}

/* The message of a failed platform grab. */
static void
GrabFailed(Mox_Interp *interp, int code)
{
    switch (code) {
    case AlreadyGrabbed:
        Mox_AppendResult(interp, "grab failed: another application has grab",
                         NULL);
        break;
    case GrabNotViewable:
        Mox_AppendResult(interp, "grab failed: window not viewable", NULL);
        break;
    case GrabFrozen:
        Mox_AppendResult(interp, "grab failed: keyboard or pointer frozen",
                         NULL);
        break;
    case GrabInvalidTime:
        Mox_AppendResult(interp, "grab failed: invalid time", NULL);
        break;
    default:
        Mox_SprintfResult(interp, "grab failed for unknown reason (code %d)",
                          code);
        break;
    }
}

/*
 * GrabPlatform --
 *
 *	Takes the platform's pointer and keyboard for winPtr; the pointer
 *	may be held by someone else for a short while.  0, or the platform's
 *	failure code.
 */
static int
GrabPlatform(Zel_Window *winPtr)
{
    Display *display = winPtr->display;
    int code = AlreadyGrabbed;

    for (int tries = 0; tries < 10; tries++) {
        if (tries > 0) {
            Mox_Sleep(100);
        }
        code = XGrabPointer(display, winPtr->windowId, True,
                            ZEL_GRAB_POINTER_MASK, GrabModeAsync,
                            GrabModeAsync, None, winPtr->attributes.cursor,
                            CurrentTime);
        if (code != AlreadyGrabbed) {
            break;
        }
    }
    if (code != GrabSuccess) {
        return code;
    }
    code = XGrabKeyboard(display, winPtr->windowId, False, GrabModeAsync,
                         GrabModeAsync, CurrentTime);
    if (code != GrabSuccess) {
        XUngrabPointer(display, CurrentTime);
    }
    return code;
}

/*
 * Zel_Grab --
 *
 *	Sets a local or global grab on a window.
 */
extern "C" int
Zel_Grab(Mox_Interp *interp, Zel_Window *winPtr, int grabGlobal)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    Zel_Window *eventual, *pointerPtr;
    int platformGrab = 1;

    grabGlobal = grabGlobal != 0;
    ZelEndButtonGrab(dispPtr);
    eventual = dispPtr->eventualGrabWindow;
    if (eventual != NULL) {
        if (eventual == winPtr
                && grabGlobal == ((dispPtr->grabFlags & ZEL_GRAB_GLOBAL) != 0)) {
            return 0;
        }
        if (eventual->mainRec != winPtr->mainRec) {
            GrabFailed(interp, AlreadyGrabbed);
            return 1;
        }
        Zel_Ungrab(eventual);
    }

    if (!ZelMakeWindowExistHeld(winPtr) || winPtr->windowId == None) {
        GrabFailed(interp, GrabNotViewable);
        return 1;
    }
    if (grabGlobal) {
        dispPtr->grabFlags |= ZEL_GRAB_GLOBAL;
    } else {
        Window root, child;
        int rootX, rootY, winX, winY;
        unsigned int state;

        /* A button held now would be released outside the grab: the grab
         * is global until then. */
        dispPtr->grabFlags &= ~(ZEL_GRAB_GLOBAL | ZEL_GRAB_TEMP_GLOBAL);
        XQueryPointer(dispPtr->display, winPtr->windowId, &root, &child,
                      &rootX, &rootY, &winX, &winY, &state);
        if (state & ZEL_ALL_BUTTONS) {
            dispPtr->grabFlags |= ZEL_GRAB_TEMP_GLOBAL;
        } else {
            platformGrab = 0;
        }
    }
    if (platformGrab) {
        unsigned long serial;
        int code;

        XUngrabPointer(dispPtr->display, CurrentTime);
        serial = ZelNextRequest(dispPtr->display);
        code = GrabPlatform(winPtr);
        if (code != GrabSuccess) {
            GrabFailed(interp, code);
            return 1;
        }
        ZelDropGrabEvents(dispPtr, serial);
    }

    pointerPtr = dispPtr->pointerWindow;
    if (pointerPtr != NULL && pointerPtr->mainRec == winPtr->mainRec
            && ZelPositionInTree(pointerPtr, winPtr) != ZEL_GRAB_IN_TREE) {
        ZelSynthCrossing(pointerPtr, winPtr, NotifyGrab, 1, 0);
    }
    ZelQueueGrabChange(dispPtr, winPtr);
    return 0;
}

/*
 * Zel_Ungrab --
 *
 *	Releases the grab of a window, if it has the grab.
 */
extern "C" void
Zel_Ungrab(Zel_Window *winPtr)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    Zel_Window *pointerPtr;

    if (winPtr != dispPtr->eventualGrabWindow) {
        return;
    }
    ZelEndButtonGrab(dispPtr);
    ZelQueueGrabChange(dispPtr, NULL);
    if (dispPtr->grabFlags & (ZEL_GRAB_GLOBAL | ZEL_GRAB_TEMP_GLOBAL)) {
        dispPtr->grabFlags &= ~(ZEL_GRAB_GLOBAL | ZEL_GRAB_TEMP_GLOBAL);
        ReleasePlatformGrab(dispPtr);
    }

    pointerPtr = dispPtr->pointerWindow;
    if (pointerPtr != NULL
            && ZelPositionInTree(pointerPtr, winPtr) == ZEL_GRAB_IN_TREE) {
        return;
    }
    if (pointerPtr == NULL || pointerPtr->mainRec == winPtr->mainRec) {
        ZelSynthCrossing(winPtr, pointerPtr, NotifyUngrab, 0, 1);
    }
}

/* Sends a pointer event to another window, ahead of everything queued. */
static int
Redirect(XEvent *eventPtr, Zel_Window *targetPtr)
{
    ZelChangeEventWindow(eventPtr, targetPtr);
    Zel_QueueWindowEvent(eventPtr, MOX_QUEUE_HEAD);
    return 0;
}

/* Crossing events under a grab: 1 delivers. */
static int
GrabCrossing(XEvent *eventPtr, Zel_Window *winPtr, int state)
{
    ZelDisplay *dispPtr = winPtr->displayRec;

    if (eventPtr->xcrossing.send_event != ZEL_GRAB_EVENT_MARKER) {
        if (eventPtr->type == LeaveNotify && (winPtr->flags & ZEL_TOP_LEVEL)) {
            dispPtr->pointerWindow = NULL;
        } else {
            dispPtr->pointerWindow = winPtr;
        }
    }
    if (dispPtr->grabWindow == NULL) {
        return 1;
    }
    if (state == ZEL_GRAB_EXCLUDED) {
        return 0;
    }
    if (state == ZEL_GRAB_ANCESTOR) {
        /* Only ancestors of the grab window outside its tree see the
         * pointer come and go, as if through the grab window. */
        switch (eventPtr->xcrossing.detail) {
        case NotifyInferior:
            return 0;
        case NotifyAncestor:
            eventPtr->xcrossing.detail = NotifyVirtual;
            break;
        case NotifyNonlinear:
            eventPtr->xcrossing.detail = NotifyNonlinearVirtual;
            break;
        }
    }
    if (dispPtr->buttonWindow != NULL && winPtr != dispPtr->buttonWindow) {
        return 0;
    }
    return 1;
}

/* The first button press during a local grab holds the pointer for the
 * grab window until the last button goes up. */
static void
StartButtonGrab(ZelDisplay *dispPtr, Zel_Window *winPtr)
{
    Zel_Window *grabPtr = dispPtr->grabWindow;
    Zel_Window *eventual = dispPtr->eventualGrabWindow;
    unsigned long serial;

    if (!(dispPtr->grabFlags & ZEL_GRAB_GLOBAL)) {
        serial = ZelNextRequest(dispPtr->display);
        if (XGrabPointer(dispPtr->display, grabPtr->windowId, True,
                         ZEL_BUTTON_GRAB_MASK, GrabModeAsync, GrabModeAsync,
                         None, eventual != NULL ? eventual->attributes.cursor
                                                : None,
                         CurrentTime) == GrabSuccess) {
            ZelDropGrabEvents(dispPtr, serial);
            if (XGrabKeyboard(dispPtr->display, winPtr->windowId, False,
                              GrabModeAsync, GrabModeAsync,
                              CurrentTime) == GrabSuccess) {
                dispPtr->grabFlags |= ZEL_GRAB_TEMP_GLOBAL;
            } else {
                XUngrabPointer(dispPtr->display, CurrentTime);
            }
        }
    }
    dispPtr->buttonWindow = winPtr;
}

/*
 * ZelPointerEvent --
 *
 *	Filters and redirects pointer and crossing events under a grab.  1
 *	delivers the event to winPtr; 0 drops it (it may have been queued
 *	again for another window).
 */
extern "C" int
ZelPointerEvent(XEvent *eventPtr, Zel_Window *winPtr)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    int state = ZelGrabState(winPtr);
    int outside = state == ZEL_GRAB_ANCESTOR || state == ZEL_GRAB_EXCLUDED;
    Zel_Window *targetPtr;

    if (eventPtr->type == EnterNotify || eventPtr->type == LeaveNotify) {
        return GrabCrossing(eventPtr, winPtr, state);
    }
    if (state == ZEL_GRAB_NONE) {
        return 1;
    }

    if (eventPtr->type == MotionNotify) {
        if (dispPtr->buttonWindow != NULL) {
            targetPtr = dispPtr->buttonWindow;
        } else if (outside || dispPtr->pointerWindow == NULL) {
            targetPtr = dispPtr->grabWindow;
        } else {
            targetPtr = winPtr;
        }
        return targetPtr != winPtr ? Redirect(eventPtr, targetPtr) : 1;
    }
    if (eventPtr->type != ButtonPress && eventPtr->type != ButtonRelease) {
        return 1;
    }

    if (dispPtr->buttonWindow != NULL) {
        targetPtr = dispPtr->buttonWindow;
    } else if (outside) {
        targetPtr = dispPtr->grabWindow;
    } else {
        targetPtr = winPtr;
    }
    if (eventPtr->type == ButtonPress
            && (eventPtr->xbutton.state & ZEL_ALL_BUTTONS) == 0) {
        if (outside) {
            return Redirect(eventPtr, dispPtr->grabWindow);
        }
        StartButtonGrab(dispPtr, winPtr);
        return 1;
    }
    if (eventPtr->type == ButtonRelease && eventPtr->xbutton.button >= Button1
            && eventPtr->xbutton.button <= Button5
            && (eventPtr->xbutton.state & ZEL_ALL_BUTTONS)
                == (unsigned)(Button1Mask << (eventPtr->xbutton.button - 1))) {
        ZelEndButtonGrab(dispPtr);
    }
    return targetPtr != winPtr ? Redirect(eventPtr, targetPtr) : 1;
}

/*
 * ZelGrabDeadWindow --
 *
 *	A dying window gives up the grab and every grab role it plays.
 */
extern "C" void
ZelGrabDeadWindow(Zel_Window *winPtr)
{
    ZelDisplay *dispPtr = winPtr->displayRec;

    if (winPtr == dispPtr->eventualGrabWindow) {
        Zel_Ungrab(winPtr);
    } else if (winPtr == dispPtr->buttonWindow) {
        ZelEndButtonGrab(dispPtr);
    }
    if (winPtr == dispPtr->pointerWindow) {
        dispPtr->pointerWindow =
            (winPtr->flags & ZEL_TOP_LEVEL) ? NULL : winPtr->parent;
    }
    if (winPtr == dispPtr->grabWindow) {
        dispPtr->grabWindow = NULL;
    }
}

/* The usage message of the grab command's short forms. */
static int
GrabUsage(Mox_Interp *interp, const char *command)
{
    Mox_AppendResult(interp, "wrong # args: should be \"", command,
                     " ?-global? window\" or \"", command,
                     " option ?arg arg ...?\"", NULL);
    return 1;
}

static int
GrabWrongArgs(Mox_Interp *interp, const char *command, const char *form)
{
    Mox_AppendResult(interp, "wrong # args: should be \"", command, " ", form,
                     "\"", NULL);
    return 1;
}

/* Sets a grab on the window named by arg. */
static int
GrabNamed(Mox_Interp *interp, Zel_Window *appWindow, Arg arg, int global)
{
    Zel_Window *winPtr = Zel_NameToWindow(interp, LangString(arg), appWindow);

    return winPtr == NULL ? 1 : Zel_Grab(interp, winPtr, global);
}

/* "grab current ?window?" */
static int
GrabCurrent(Mox_Interp *interp, Zel_Window *appWindow, int argc, Arg *args)
{
    const char *command = LangString(args[0]);

    if (argc > 3) {
        return GrabWrongArgs(interp, command, "current ?window?");
    }
    if (argc == 3) {
        Zel_Window *winPtr =
            Zel_NameToWindow(interp, LangString(args[2]), appWindow);

        if (winPtr == NULL) {
            return 1;
        }
        if (winPtr->displayRec->eventualGrabWindow != NULL) {
            Mox_ArgResult(interp, LangWidgetArg(interp,
                winPtr->displayRec->eventualGrabWindow));
        }
        return 0;
    }
    for (ZelDisplay *dispPtr = zelDisplayList; dispPtr != NULL;
            dispPtr = dispPtr->next) {
        if (dispPtr->eventualGrabWindow != NULL) {
            Mox_AppendElement(interp, dispPtr->eventualGrabWindow->path);
        }
    }
    return 0;
}

/* "grab set ?-global? window" */
static int
GrabSet(Mox_Interp *interp, Zel_Window *appWindow, int argc, Arg *args)
{
    const char *command = LangString(args[0]);

    if (argc != 3 && argc != 4) {
        return GrabWrongArgs(interp, command, "set ?-global? window");
    }
    if (argc == 3) {
        return GrabNamed(interp, appWindow, args[2], 0);
    }
    if (strcmp(LangString(args[2]), "-global") != 0) {
        Mox_AppendResult(interp, "bad argument \"", LangString(args[2]),
                         "\": must be \"", command, " set ?-global? window\"",
                         NULL);
        return 1;
    }
    return GrabNamed(interp, appWindow, args[3], 1);
}

/* "grab status window" */
static int
GrabStatus(Mox_Interp *interp, Zel_Window *appWindow, int argc, Arg *args)
{
    Zel_Window *winPtr;
    ZelDisplay *dispPtr;

    if (argc != 3) {
        return GrabWrongArgs(interp, LangString(args[0]), "status window");
    }
    winPtr = Zel_NameToWindow(interp, LangString(args[2]), appWindow);
    if (winPtr == NULL) {
        return 1;
    }
    dispPtr = winPtr->displayRec;
    if (dispPtr->eventualGrabWindow != winPtr) {
        Mox_AppendResult(interp, "none", NULL);
    } else if (dispPtr->grabFlags & ZEL_GRAB_GLOBAL) {
        Mox_AppendResult(interp, "global", NULL);
    } else {
        Mox_AppendResult(interp, "local", NULL);
    }
    return 0;
}

/*
 * Zel_GrabCmd --
 *
 *	The "grab" command.  clientData is a window of the application.
 */
extern "C" int
Zel_GrabCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *appWindow = (Zel_Window *)clientData;
    const char *command, *word;
    size_t length;

    command = argc > 0 ? LangString(args[0]) : "grab";
    if (argc < 2) {
        return GrabUsage(interp, command);
    }
    word = LangString(args[1]);
    length = strlen(word);

    if (word[0] == '.') {
        return argc == 2 ? GrabNamed(interp, appWindow, args[1], 0)
                         : GrabUsage(interp, command);
    }
    if (word[0] == '-' && length >= 2
            && LangCmpOpt("-global", word, (int)length) == 0) {
        return argc == 3 ? GrabNamed(interp, appWindow, args[2], 1)
                         : GrabUsage(interp, command);
    }
    if (word[0] == 'c' && strncmp(word, "current", length) == 0) {
        return GrabCurrent(interp, appWindow, argc, args);
    }
    if (word[0] == 'r' && strncmp(word, "release", length) == 0) {
        Zel_Window *winPtr;

        if (argc != 3) {
            return GrabWrongArgs(interp, command, "release window");
        }
        winPtr = Zel_NameToWindow(interp, LangString(args[2]), appWindow);
        if (winPtr == NULL) {
            Mox_ResetResult(interp);
        } else {
            Zel_Ungrab(winPtr);
        }
        return 0;
    }
    if (word[0] == 's' && length >= 2 && strncmp(word, "set", length) == 0) {
        return GrabSet(interp, appWindow, argc, args);
    }
    if (word[0] == 's' && length >= 2 && strncmp(word, "status", length) == 0) {
        return GrabStatus(interp, appWindow, argc, args);
    }
    Mox_AppendResult(interp, "unknown or ambiguous option \"", word,
                     "\": must be current, release, set, or status", NULL);
    return 1;
}
