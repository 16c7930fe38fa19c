/*
 * dispatch.cpp --
 *
 *	Event handlers and the dispatch of one event: generic handlers
 *	first, then focus and grab filtering, the handlers of the target
 *	window and its bindings.  Handlers and windows may go away in the
 *	middle of a dispatch: every dispatch under way keeps a frame on a
 *	stack, and removals adjust the frames so that nothing freed is
 *	called.
 */
#include "core/window/window_int.h"

/* Extended event types: virtual events, activate and deactivate. */
#define ZEL_NUM_EVENT_TYPES 38

/* The event mask that chooses the handlers of each event type. */
static const unsigned long eventMasks[ZEL_NUM_EVENT_TYPES] = {
    0,
    0,
    KeyPressMask,                               /* KeyPress */
    KeyReleaseMask,                             /* KeyRelease */
    ButtonPressMask,                            /* ButtonPress */
    ButtonReleaseMask,                          /* ButtonRelease */
    PointerMotionMask | PointerMotionHintMask | Button1MotionMask
        | Button2MotionMask | Button3MotionMask | Button4MotionMask
        | Button5MotionMask | ButtonMotionMask, /* MotionNotify */
    EnterWindowMask,                            /* EnterNotify */
    LeaveWindowMask,                            /* LeaveNotify */
    FocusChangeMask,                            /* FocusIn */
    FocusChangeMask,                            /* FocusOut */
    KeymapStateMask,                            /* KeymapNotify */
    ExposureMask,                               /* Expose */
    ExposureMask,                               /* GraphicsExpose */
    ExposureMask,                               /* NoExpose */
    VisibilityChangeMask,                       /* VisibilityNotify */
    SubstructureNotifyMask,                     /* CreateNotify */
    StructureNotifyMask,                        /* DestroyNotify */
    StructureNotifyMask,                        /* UnmapNotify */
    StructureNotifyMask,                        /* MapNotify */
    SubstructureRedirectMask,                   /* MapRequest */
    StructureNotifyMask,                        /* ReparentNotify */
    StructureNotifyMask,                        /* ConfigureNotify */
    SubstructureRedirectMask,                   /* ConfigureRequest */
    StructureNotifyMask,                        /* GravityNotify */
    ResizeRedirectMask,                         /* ResizeRequest */
    StructureNotifyMask,                        /* CirculateNotify */
    SubstructureRedirectMask,                   /* CirculateRequest */
    PropertyChangeMask,                         /* PropertyNotify */
    0,                                          /* SelectionClear */
    0,                                          /* SelectionRequest */
    0,                                          /* SelectionNotify */
    ColormapChangeMask,                         /* ColormapNotify */
    0,                                          /* ClientMessage */
    0,                                          /* MappingNotify */
    0x40000000,                                 /* virtual event */
    0x20000000,                                 /* activate */
    0x20000000,                                 /* deactivate */
};

/*
 * ZelGenericHandler --
 *
 *	A handler that sees every event.  A deleted one stays in the list,
 *	never called again, until a dispatch walks past it while no generic
 *	handler is running.
 */
typedef struct ZelGenericHandler {
    Zel_GenericProc *proc;
    ClientData clientData;
    int deleteFlag;
    struct ZelGenericHandler *next;
} ZelGenericHandler;

static ZelGenericHandler *genericList = NULL;
static ZelGenericHandler *lastGenericPtr = NULL;
static int genericHandlersActive = 0;

/*
 * ZelDispatchFrame --
 *
 *	One per dispatch that has reached the window's handlers, on the
 *	caller's stack, newest first.
 */
typedef struct ZelDispatchFrame {
    XEvent *eventPtr;
    Zel_Window *winPtr;             /* NULL once the window's handlers went */
    ZelEventHandler *nextHandler;   /* the handler to run after this one */
    struct ZelDispatchFrame *outer;
} ZelDispatchFrame;

static ZelDispatchFrame *pendingFrames = NULL;

/*
 * Zel_CreateEventHandler --
 *
 *	A handler for the events of a window that match mask.  Registering
 *	the same procedure and client data again only changes the mask.
 */
extern "C" void
Zel_CreateEventHandler(Zel_Window *winPtr, unsigned long mask,
                       Zel_EventProc *proc, ClientData clientData)
{
    ZelEventHandler *handler, *last = NULL;
    int found = 0;

    for (handler = winPtr->handlers; handler != NULL; handler = handler->next) {
        if (handler->proc == proc && handler->clientData == clientData) {
            handler->mask = mask;
            found = 1;
        }
        last = handler;
    }
    if (found) {
        return;
    }
    handler = ZelNew(ZelEventHandler);
    handler->mask = mask;
    handler->proc = proc;
    handler->clientData = clientData;
    if (last == NULL) {
        winPtr->handlers = handler;
    } else {
        last->next = handler;
    }
}

/* The frames that were to run handler next go on with the one after it. */
static void
SkipInFrames(ZelEventHandler *handler)
{
    for (ZelDispatchFrame *frame = pendingFrames; frame != NULL;
            frame = frame->outer) {
        if (frame->nextHandler == handler) {
            frame->nextHandler = handler->next;
        }
    }
}

/*
 * Zel_DeleteEventHandler --
 *
 *	Removes the first handler with that mask, procedure and client data.
 */
extern "C" void
Zel_DeleteEventHandler(Zel_Window *winPtr, unsigned long mask,
                       Zel_EventProc *proc, ClientData clientData)
{
    ZelEventHandler **linkPtr;

    for (linkPtr = &winPtr->handlers; *linkPtr != NULL;
            linkPtr = &(*linkPtr)->next) {
        ZelEventHandler *handler = *linkPtr;

        if (handler->mask == mask && handler->proc == proc
                && handler->clientData == clientData) {
            SkipInFrames(handler);
            *linkPtr = handler->next;
            ZelFree(handler);
            return;
        }
    }
}

extern "C" void
Zel_CreateGenericHandler(Zel_GenericProc *proc, ClientData clientData)
{
    ZelGenericHandler *handler = ZelNew(ZelGenericHandler);

    handler->proc = proc;
    handler->clientData = clientData;
    if (genericList == NULL) {
        genericList = handler;
    } else {
        lastGenericPtr->next = handler;
    }
    lastGenericPtr = handler;
}

extern "C" void
Zel_DeleteGenericHandler(Zel_GenericProc *proc, ClientData clientData)
{
    for (ZelGenericHandler *handler = genericList; handler != NULL;
            handler = handler->next) {
        if (handler->proc == proc && handler->clientData == clientData) {
            handler->deleteFlag = 1;
        }
    }
}

/*
 * RunGenericHandlers --
 *
 *	1 when a generic handler consumed the event.  Deleted records are
 *	freed on the way while none of them is running.
 */
static int
RunGenericHandlers(XEvent *eventPtr)
{
    ZelGenericHandler *prev = NULL, *handler = genericList;

    while (handler != NULL) {
        if (handler->deleteFlag) {
            if (genericHandlersActive == 0) {
                ZelGenericHandler *next = handler->next;

                if (prev == NULL) {
                    genericList = next;
                } else {
                    prev->next = next;
                }
                if (lastGenericPtr == handler) {
                    lastGenericPtr = prev;
                }
                ZelFree(handler);
                handler = next;
                continue;
            }
        } else {
            int done;

            genericHandlersActive++;
            done = handler->proc(handler->clientData, eventPtr);
            genericHandlersActive--;
            if (done) {
                return 1;
            }
        }
        prev = handler;
        handler = handler->next;
    }
    return 0;
}

/*
 * FilterForApplication --
 *
 *	Focus, key and pointer filtering for a target that belongs to an
 *	application.  0 ends the dispatch; a key event may move to the
 *	focus window, which becomes the target.
 */
static int
FilterForApplication(XEvent *eventPtr, unsigned long mask,
                     Zel_Window **targetPtr)
{
    Zel_Window *winPtr = *targetPtr;
    ZelDisplay *dispPtr = winPtr->displayRec;

    if (mask & (FocusChangeMask | EnterWindowMask | LeaveWindowMask)) {
        if (!ZelFocusFilterEvent(winPtr, eventPtr)) {
            return 0;
        }
    }
    if (mask & (KeyPressMask | KeyReleaseMask)) {
        Zel_Window *focusPtr;

        dispPtr->lastEventTime = eventPtr->xkey.time;
        focusPtr = ZelGetFocusWin(winPtr);
        if (focusPtr == NULL) {
            return 0;
        }
        if (focusPtr->display == winPtr->display
                && focusPtr->screen == winPtr->screen) {
            int winX, winY, focusX, focusY;

            Zel_GetRootCoords(winPtr, &winX, &winY);
            Zel_GetRootCoords(focusPtr, &focusX, &focusY);
            eventPtr->xkey.x += winX - focusX;
            eventPtr->xkey.y += winY - focusY;
        } else {
            eventPtr->xkey.x = -1;
            eventPtr->xkey.y = -1;
        }
        eventPtr->xkey.window = focusPtr->windowId;
        *targetPtr = winPtr = focusPtr;
    }
    if (mask & (ButtonPressMask | ButtonReleaseMask | EnterWindowMask
                | LeaveWindowMask | PointerMotionMask)) {
        dispPtr->lastEventTime = eventPtr->xbutton.time;
        if (!ZelPointerEvent(eventPtr, winPtr)) {
            return 0;
        }
    }
    return 1;
}

/* Events that no handler mask selects go to their own procedures. */
static void
DispatchUnmasked(XEvent *eventPtr, Zel_Window *winPtr)
{
    switch (eventPtr->type) {
    case SelectionClear:
    case SelectionRequest:
    case SelectionNotify:
        ZelSelEventProc(winPtr, eventPtr);
        break;
    case ClientMessage:
        if (eventPtr->xclient.message_type
                    == Zel_InternAtom(winPtr, "WM_PROTOCOLS")
                || eventPtr->xclient.message_type
                    == Zel_InternAtom(winPtr, "_MOTIF_WM_MESSAGES")) {
            ZelWmProtocolEventProc(winPtr, eventPtr);
        } else if (winPtr->mainRec != NULL && LangClientMessage != NULL) {
            LangClientMessage(winPtr->mainRec->interp, winPtr, eventPtr);
        }
        break;
    }
}

/* Runs the target's handlers that want the event, then its bindings. */
static void
DispatchToWindow(XEvent *eventPtr, unsigned long mask, Zel_Window *winPtr)
{
    ZelDispatchFrame frame;
    ZelEventHandler *handler;

    frame.eventPtr = eventPtr;
    frame.winPtr = winPtr;
    frame.nextHandler = NULL;
    frame.outer = pendingFrames;
    pendingFrames = &frame;

    if (mask != 0) {
        handler = winPtr->handlers;
        while (handler != NULL) {
            if (handler->mask & mask) {
                frame.nextHandler = handler->next;
                handler->proc(handler->clientData, eventPtr);
                handler = frame.nextHandler;
            } else {
                handler = handler->next;
            }
        }
        if (frame.winPtr != NULL && mask != SubstructureNotifyMask) {
            ZelBindEventProc(winPtr, eventPtr);
        }
    } else {
        DispatchUnmasked(eventPtr, winPtr);
    }

    pendingFrames = frame.outer;
}

/*
 * DispatchToTarget --
 *
 *	Everything after the generic handlers, for the window the event is
 *	addressed to.
 */
static void
DispatchToTarget(XEvent *eventPtr, Zel_Window *winPtr)
{
    Mox_Interp *interp = NULL;
    unsigned long mask;

    mask = eventPtr->type >= 0 && eventPtr->type < ZEL_NUM_EVENT_TYPES
        ? eventMasks[eventPtr->type] : 0;
    /* A notification about another window than the receiving one. */
    if (mask == StructureNotifyMask
            && eventPtr->xmap.event != eventPtr->xmap.window) {
        mask = SubstructureNotifyMask;
    }
    if ((winPtr->flags & ZEL_ALREADY_DEAD) && eventPtr->type != DestroyNotify) {
        return;
    }

    if (winPtr->mainRec != NULL) {
        interp = winPtr->mainRec->interp;
        Mox_Preserve((ClientData)interp);
        if (!FilterForApplication(eventPtr, mask, &winPtr)) {
            Mox_Release((ClientData)interp);
            return;
        }
    }
    if (eventPtr->type == PropertyNotify) {
        winPtr->displayRec->lastEventTime = eventPtr->xproperty.time;
    }

    DispatchToWindow(eventPtr, mask, winPtr);

    if (interp != NULL) {
        Mox_Release((ClientData)interp);
    }
}

/*
 * Zel_HandleEvent --
 *
 *	Dispatches one event to everything that wants it.
 */
extern "C" void
Zel_HandleEvent(XEvent *eventPtr)
{
    Zel_Window *winPtr;

    if (RunGenericHandlers(eventPtr)) {
        return;
    }
    if (eventPtr->type == MappingNotify) {
        ZelDisplay *dispPtr = ZelGetDisplay(eventPtr->xany.display);

        if (dispPtr != NULL) {
            XRefreshKeyboardMapping(&eventPtr->xmapping);
            dispPtr->modifierInfoStale = 1;
        }
        return;
    }

    winPtr = Zel_IdToWindow(eventPtr->xany.display, eventPtr->xany.window);
    if (winPtr == NULL) {
        if (eventPtr->type == PropertyNotify) {
            ZelSelPropProc(eventPtr);
        }
        return;
    }
    DispatchToTarget(eventPtr, winPtr);
}

/*
 * ZelHandleEventForWindow --
 *
 *	Zel_HandleEvent for an event about a window the caller knows, which
 *	need not have a platform window: a window the platform could not
 *	make still tells its handlers that it is destroyed.
 */
extern "C" void
ZelHandleEventForWindow(XEvent *eventPtr, Zel_Window *winPtr)
{
    if (RunGenericHandlers(eventPtr)) {
        return;
    }
    DispatchToTarget(eventPtr, winPtr);
}

/*
 * ZelEventDeadWindow --
 *
 *	Drops a dying window's handlers; a dispatch to it under way calls no
 *	further handler and skips the bindings.
 */
extern "C" void
ZelEventDeadWindow(Zel_Window *winPtr)
{
    ZelEventHandler *handler;

    for (ZelDispatchFrame *frame = pendingFrames; frame != NULL;
            frame = frame->outer) {
        if (frame->winPtr == winPtr) {
            frame->winPtr = NULL;
            frame->nextHandler = NULL;
        }
    }
    while ((handler = winPtr->handlers) != NULL) {
        winPtr->handlers = handler->next;
        ZelFree(handler);
    }
}

/*
 * ZelCurrentTime --
 *
 *	The time of the event being dispatched, or the display's last one.
 */
extern "C" Time
ZelCurrentTime(ZelDisplay *dispPtr)
{
    XEvent *eventPtr;

    if (pendingFrames == NULL) {
        return dispPtr->lastEventTime;
    }
    eventPtr = pendingFrames->eventPtr;
    if (eventPtr->type >= KeyPress && eventPtr->type <= LeaveNotify) {
        return eventPtr->xkey.time;
    }
    if (eventPtr->type == PropertyNotify) {
        return eventPtr->xproperty.time;
    }
    return dispPtr->lastEventTime;
}
