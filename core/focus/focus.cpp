/*
 * focus.cpp --
 *
 *	Keyboard focus.  Each application remembers, per top-level window,
 *	which of its windows last had the focus.  The platform tells a
 *	top-level when it gains or loses the input focus; the core turns that
 *	into FocusIn and FocusOut events for the real focus window and its
 *	ancestors, and the "focus" command moves the focus.
 */
#include "core/focus/focus_int.h"

#include <string.h>

/* One per top-level that has had the focus, newest first. */
struct ZelFocusRecord {
    Zel_Window *topLevel;
    Zel_Window *focusWin;
    ZelFocusRecord *next;
};

/* The focus record of a top-level; a new one names the top-level. */
static ZelFocusRecord *
FindFocusRecord(Zel_Window *topLevel, int create)
{
    ZelMainInfo *mainPtr = topLevel->mainRec;
    ZelFocusRecord *focusPtr;

    for (focusPtr = mainPtr->focusRecords; focusPtr != NULL;
            focusPtr = focusPtr->next) {
        if (focusPtr->topLevel == topLevel) {
            return focusPtr;
        }
    }
    if (!create) {
        return NULL;
    }
    focusPtr = ZelNew(ZelFocusRecord);
    focusPtr->topLevel = topLevel;
    focusPtr->focusWin = topLevel;
    focusPtr->next = mainPtr->focusRecords;
    mainPtr->focusRecords = focusPtr;
    return focusPtr;
}

/*
 * ZelSendFocusEvents --
 *
 *	Queues behind the mark the FocusOut events from source and the
 *	FocusIn events to destination; either may be NULL.
 */
static void
ZelSendFocusEvents(Zel_Window *sourcePtr, Zel_Window *destPtr)
{
    Zel_Window *winPtr = sourcePtr != NULL ? sourcePtr : destPtr;
    XEvent event;

    if (winPtr == NULL) {
        return;
    }
    memset(&event, 0, sizeof(event));
    event.xfocus.serial = winPtr->display->last_request_read;
    event.xfocus.send_event = ZEL_FOCUS_EVENT_MARKER;
    event.xfocus.display = winPtr->display;
    event.xfocus.mode = NotifyNormal;
    ZelInOutEvents(&event, sourcePtr, destPtr, FocusOut, FocusIn,
                   MOX_QUEUE_MARK);
}

/*
 * ZelFocusFilterEvent --
 *
 *	Turns the platform's focus and crossing events for a top-level into
 *	focus changes of the application.  1 delivers the event, 0 drops it.
 */
extern "C" int
ZelFocusFilterEvent(Zel_Window *winPtr, XEvent *eventPtr)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    ZelMainInfo *mainPtr = winPtr->mainRec;
    ZelFocusRecord *focusPtr;
    Zel_Window *newFocus;
    int deliver;

    if (eventPtr->xany.send_event == ZEL_FOCUS_EVENT_MARKER) {
        eventPtr->xany.send_event = 0;
        return 1;
    }
    if (eventPtr->type == FocusIn || eventPtr->type == FocusOut) {
        int detail = eventPtr->xfocus.detail;

        if (detail == NotifyPointer || detail == NotifyPointerRoot
                || detail == NotifyInferior) {
            return 0;
        }
        deliver = 0;
    } else {
        if (eventPtr->xcrossing.detail == NotifyInferior) {
            return 1;
        }
        deliver = 1;
    }
    if (!(winPtr->flags & ZEL_TOP_LEVEL) || mainPtr == NULL
            || ZelGrabState(winPtr) == ZEL_GRAB_EXCLUDED) {
        return deliver;
    }

    /* An event older than the application's last focus change yields to
     * that change. */
    focusPtr = FindFocusRecord(winPtr, 1);
    newFocus = focusPtr->focusWin;
    if ((long)(eventPtr->xany.serial - mainPtr->focusRequestSerial) < 0
            && mainPtr->lastFocusRequest != NULL) {
        newFocus = mainPtr->lastFocusRequest;
    }

    switch (eventPtr->type) {
    case FocusIn:
        ZelSendFocusEvents(dispPtr->focusWindow, newFocus);
        dispPtr->focusWindow = newFocus;
        dispPtr->implicitFocusWindow = NULL;
        break;
    case FocusOut:
        ZelSendFocusEvents(dispPtr->focusWindow, NULL);
        dispPtr->focusWindow = NULL;
        dispPtr->implicitFocusWindow = NULL;
        break;
    case EnterNotify:
        if (eventPtr->xcrossing.focus && dispPtr->focusWindow == NULL) {
            ZelSendFocusEvents(NULL, newFocus);
            dispPtr->focusWindow = newFocus;
            dispPtr->implicitFocusWindow = winPtr;
        }
        break;
    case LeaveNotify:
        if (dispPtr->implicitFocusWindow == winPtr) {
            ZelSendFocusEvents(dispPtr->focusWindow, NULL);
            dispPtr->focusWindow = NULL;
            dispPtr->implicitFocusWindow = NULL;
        }
        break;
    }
    return deliver;
}

/*
 * ZelClaimPlatformFocus --
 *
 *	Gives the platform focus to a top-level, unless another application
 *	has it and the move is not forced.
 */
static void
ZelClaimPlatformFocus(Zel_Window *topLevel, int force)
{
    ZelDisplay *dispPtr = topLevel->displayRec;
    Zel_ErrorHandler handler;

    if (dispPtr->implicitFocusWindow != NULL) {
        return;
    }
    if (!force) {
        Window focusId;
        int revertTo;
        Zel_Window *focusPtr;

        XGetInputFocus(topLevel->display, &focusId, &revertTo);
        focusPtr = Zel_IdToWindow(topLevel->display, focusId);
        if (focusPtr == NULL || focusPtr->mainRec != topLevel->mainRec) {
            return;
        }
    }
    handler = Zel_CreateErrorHandler(topLevel->display, -1, -1, -1, NULL,
                                     NULL);
    XSetInputFocus(topLevel->display, topLevel->windowId, RevertToParent,
                   CurrentTime);
    Zel_DeleteErrorHandler(handler);
}

/* Claims the platform focus for a top-level once it is mapped. */
static void
ZelFocusOnMapProc(ClientData clientData, XEvent *eventPtr)
{
    Zel_Window *topLevel = (Zel_Window *)clientData;
    ZelDisplay *dispPtr = topLevel->displayRec;

    if (eventPtr->type != MapNotify) {
        return;
    }
    ZelClaimPlatformFocus(topLevel, dispPtr->forceFocus);
    Zel_DeleteEventHandler(topLevel, StructureNotifyMask, ZelFocusOnMapProc,
                           clientData);
    dispPtr->focusOnMapWindow = NULL;
}

/* Arranges for the platform focus to go to another top-level. */
static void
MoveToplevelFocus(ZelDisplay *dispPtr, Zel_Window *topLevel, int force)
{
    if (dispPtr->focusOnMapWindow != NULL) {
        Zel_DeleteEventHandler(dispPtr->focusOnMapWindow, StructureNotifyMask,
                               ZelFocusOnMapProc,
                               (ClientData)dispPtr->focusOnMapWindow);
        dispPtr->focusOnMapWindow = NULL;
    }
    if (topLevel->flags & ZEL_MAPPED) {
        ZelClaimPlatformFocus(topLevel, force);
    } else {
        Zel_CreateEventHandler(topLevel, StructureNotifyMask,
                               ZelFocusOnMapProc, (ClientData)topLevel);
        dispPtr->focusOnMapWindow = topLevel;
        dispPtr->forceFocus = force;
    }
}

/*
 * ZelMoveFocus --
 *
 *	Gives the focus to a window: at once when forced or when the
 *	application has the focus of the display, else when the platform
 *	brings the focus to its top-level.
 */
static void
ZelMoveFocus(Zel_Window *winPtr, int force)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    ZelMainInfo *mainPtr = winPtr->mainRec;
    Zel_Window *topLevel = ZelTopLevelOf(winPtr);
    Zel_Window *current = dispPtr->focusWindow;

    /* A dying window has given up the focus already. */
    if (winPtr == current || topLevel == NULL
            || (winPtr->flags & ZEL_ALREADY_DEAD)) {
        return;
    }
    FindFocusRecord(topLevel, 1)->focusWin = winPtr;
    if (!ZelMakeWindowExistHeld(winPtr)) {
        return;
    }

    if (force || (current != NULL && current->mainRec == mainPtr)) {
        if (ZelTopLevelOf(current) != topLevel
                && !topLevel->attributes.override_redirect) {
            MoveToplevelFocus(dispPtr, topLevel, force);
        }
        ZelSendFocusEvents(current, winPtr);
        dispPtr->focusWindow = winPtr;
    }

    /* A no-op request marks the change, so that older platform events can
     * be told from newer ones. */
    mainPtr->lastFocusRequest = winPtr;
    mainPtr->focusRequestSerial = ZelNextRequest(winPtr->display);
    winPtr->display->request++;
}

/*
 * ZelGetFocusWin --
 *
 *	The display's focus window when it belongs to the window's
 *	application, else NULL.
 */
extern "C" Zel_Window *
ZelGetFocusWin(Zel_Window *winPtr)
{
    Zel_Window *focusPtr = winPtr->displayRec->focusWindow;

    if (focusPtr != NULL && focusPtr->mainRec == winPtr->mainRec) {
        return focusPtr;
    }
    return NULL;
}

/*
 * ZelFocusDeadWindow --
 *
 *	A dying top-level takes its focus record with it; a dying focus
 *	window hands the focus to its top-level.
 */
extern "C" void
ZelFocusDeadWindow(Zel_Window *winPtr)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    ZelMainInfo *mainPtr = winPtr->mainRec;
    ZelFocusRecord **linkPtr;

    if (mainPtr == NULL) {
        return;
    }
    for (linkPtr = &mainPtr->focusRecords; *linkPtr != NULL;
            linkPtr = &(*linkPtr)->next) {
        ZelFocusRecord *focusPtr = *linkPtr;

        if (winPtr == focusPtr->topLevel) {
            if (dispPtr->implicitFocusWindow == winPtr) {
                dispPtr->implicitFocusWindow = NULL;
                dispPtr->focusWindow = NULL;
            }
            if (focusPtr->focusWin == dispPtr->focusWindow) {
                dispPtr->focusWindow = NULL;
            }
            if (dispPtr->focusOnMapWindow == winPtr) {
                dispPtr->focusOnMapWindow = NULL;
            }
            *linkPtr = focusPtr->next;
            ZelFree(focusPtr);
            break;
        }
        if (winPtr == focusPtr->focusWin) {
            focusPtr->focusWin = focusPtr->topLevel;
            if (dispPtr->focusWindow == winPtr
                    && !(focusPtr->topLevel->flags & ZEL_ALREADY_DEAD)) {
                ZelSendFocusEvents(winPtr, focusPtr->topLevel);
                dispPtr->focusWindow = focusPtr->topLevel;
            }
            break;
        }
    }
    /* The display never keeps a window that is about to be freed. */
    if (dispPtr->focusWindow == winPtr) {
        dispPtr->focusWindow = NULL;
    }
    if (mainPtr->lastFocusRequest == winPtr) {
        mainPtr->lastFocusRequest = NULL;
    }
}

/* Puts a window's widget object into the result. */
static void
WindowResult(Mox_Interp *interp, Zel_Window *winPtr)
{
    if (winPtr != NULL) {
        Mox_ArgResult(interp, LangWidgetArg(interp, winPtr));
    }
}

/* The window named by an argument, or NULL with a message. */
static Zel_Window *
NamedWindow(Mox_Interp *interp, Arg arg, Zel_Window *winPtr)
{
    return Zel_NameToWindow(interp, LangString(arg), winPtr);
}

/* "-option window" forms take exactly three words. */
static int
OptionArgsOk(Mox_Interp *interp, int argc, Arg *args, const char *form)
{
    if (argc == 3) {
        return 1;
    }
    Mox_AppendResult(interp, "wrong # args: should be \"", LangString(args[0]),
                     " ", form, " window\"", NULL);
    return 0;
}

/*
 * Zel_FocusCmd --
 *
 *	The "focus" command.  clientData is a window of the application.
 */
extern "C" int
Zel_FocusCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *winPtr = (Zel_Window *)clientData;
    Zel_Window *newPtr;
    const char *word;
    size_t length;

    if (argc == 1) {
        WindowResult(interp, ZelGetFocusWin(winPtr));
        return 0;
    }
    word = LangString(args[1]);
    if (argc == 2) {
        if (word[0] == '\0') {
            return 0;
        }
        if (word[0] == '.') {
            newPtr = Zel_NameToWindow(interp, word, winPtr);
            if (newPtr == NULL) {
                return 1;
            }
            if (!(newPtr->flags & ZEL_ALREADY_DEAD)) {
                ZelMoveFocus(newPtr, 0);
            }
            return 0;
        }
    }

    length = strlen(word);
    if (LangCmpOpt("-displayof", word, (int)length) == 0) {
        if (!OptionArgsOk(interp, argc, args, "-displayof")) {
            return 1;
        }
        newPtr = NamedWindow(interp, args[2], winPtr);
        if (newPtr == NULL) {
            return 1;
        }
        WindowResult(interp, ZelGetFocusWin(newPtr));
        return 0;
    }
    if (LangCmpOpt("-force", word, (int)length) == 0) {
        if (!OptionArgsOk(interp, argc, args, "-force")) {
            return 1;
        }
        if (LangString(args[2])[0] == '\0') {
            return 0;
        }
        newPtr = NamedWindow(interp, args[2], winPtr);
        if (newPtr == NULL) {
            return 1;
        }
        ZelMoveFocus(newPtr, 1);
        return 0;
    }
    if (LangCmpOpt("-lastfor", word, (int)length) == 0) {
        ZelFocusRecord *focusPtr;

        if (!OptionArgsOk(interp, argc, args, "-lastfor")) {
            return 1;
        }
        newPtr = NamedWindow(interp, args[2], winPtr);
        if (newPtr == NULL) {
            return 1;
        }
        newPtr = ZelTopLevelOf(newPtr);
        if (newPtr != NULL) {
            focusPtr = FindFocusRecord(newPtr, 0);
            WindowResult(interp, focusPtr != NULL ? focusPtr->focusWin : newPtr);
        }
        return 0;
    }
    Mox_AppendResult(interp, "bad option \"", word,
                     "\": must be -displayof, -force, or -lastfor", NULL);
    return 1;
}
