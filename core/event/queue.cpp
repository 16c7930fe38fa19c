/*
 * queue.cpp --
 *
 *	Window events in the notifier's queue, and the main loop.  Pointer
 *	motion queued at the tail is held back until idle time, the next
 *	non-exposure event or a newer motion for the same window, so that a
 *	burst of motion costs one dispatch.
 */
#include "core/window/window_int.h"

/* A window event waiting in the notifier's queue. */
typedef struct ZelQueuedWindowEvent {
    Mox_Event header;
    XEvent event;
} ZelQueuedWindowEvent;

static Zel_RestrictProc *restrictProc = NULL;
static ClientData restrictArg = NULL;

/*
 * Zel_RestrictEvents --
 *
 *	Installs the procedure that decides, for each window event about to
 *	be served, whether to serve it (1), leave it queued (0) or drop it.
 */
extern "C" Zel_RestrictProc *
Zel_RestrictEvents(Zel_RestrictProc *proc, ClientData arg,
                   ClientData *prevArgPtr)
{
    Zel_RestrictProc *prev = restrictProc;

    *prevArgPtr = restrictArg;
    restrictProc = proc;
    restrictArg = arg;
    return prev;
}

/*
 * ZelServeWindowEvent --
 *
 *	The notifier's procedure for a queued window event: 1 when served or
 *	dropped, 0 to leave it queued.
 */
static int
ZelServeWindowEvent(Mox_Event *evPtr, int flags)
{
    ZelQueuedWindowEvent *wevPtr = (ZelQueuedWindowEvent *)evPtr;

    if (!(flags & WINDOW_EVENTS)) {
        return 0;
    }
    if (restrictProc != NULL) {
        Zel_RestrictAction action = restrictProc(restrictArg, &wevPtr->event);

        if (action == 0) {
            return 0;
        }
        if (action != 1) {
            return 1;
        }
    }
    Zel_HandleEvent(&wevPtr->event);
    return 1;
}

/* Queues the held motion at idle time. */
static void
DelayedMotionProc(ClientData clientData)
{
    ZelDisplay *dispPtr = (ZelDisplay *)clientData;

    if (dispPtr->delayedMotion == NULL) {
        Mox_Panic("DelayedMotionProc found no delayed mouse motion event");
    }
    Mox_QueueEvent(dispPtr->delayedMotion, MOX_QUEUE_TAIL);
    dispPtr->delayedMotion = NULL;
}

/* Whether an event leaves a held motion where it is. */
static int
IsExposure(int type)
{
    return type == Expose || type == GraphicsExpose || type == NoExpose;
}

/*
 * Zel_QueueWindowEvent --
 *
 *	Queues a copy of an event at the tail, the head or behind the mark.
 */
extern "C" void
Zel_QueueWindowEvent(XEvent *eventPtr, int position)
{
    ZelDisplay *dispPtr = ZelGetDisplay(eventPtr->xany.display);
    ZelQueuedWindowEvent *wevPtr;

    if (dispPtr == NULL) {
        return;
    }
    if (dispPtr->delayedMotion != NULL && position == MOX_QUEUE_TAIL) {
        ZelQueuedWindowEvent *heldPtr =
            (ZelQueuedWindowEvent *)dispPtr->delayedMotion;

        if (eventPtr->type == MotionNotify
                && eventPtr->xmotion.window == heldPtr->event.xmotion.window) {
            heldPtr->event = *eventPtr;
            return;
        }
        if (!IsExposure(eventPtr->type)) {
            Mox_QueueEvent(dispPtr->delayedMotion, MOX_QUEUE_TAIL);
            dispPtr->delayedMotion = NULL;
            Mox_CancelIdleCall(DelayedMotionProc, (ClientData)dispPtr);
        }
    }

    wevPtr = (ZelQueuedWindowEvent *)ZelAlloc(sizeof(ZelQueuedWindowEvent));
    wevPtr->header.proc = ZelServeWindowEvent;
    wevPtr->header.next = NULL;
    wevPtr->event = *eventPtr;
    if (eventPtr->type == MotionNotify && position == MOX_QUEUE_TAIL) {
        if (dispPtr->delayedMotion != NULL) {
            Mox_Panic("Zel_QueueWindowEvent found unexpected delayed motion event");
        }
        dispPtr->delayedMotion = &wevPtr->header;
        Mox_DoWhenIdle(DelayedMotionProc, (ClientData)dispPtr);
    } else {
        Mox_QueueEvent(&wevPtr->header, position);
    }
}

/*
 * ZelQueueEventForAllChildren --
 *
 *	Queues the event for the window and each descendant inside its
 *	top-level, depth first.
 */
extern "C" void
ZelQueueEventForAllChildren(Zel_Window *winPtr, XEvent *eventPtr)
{
    eventPtr->xany.window = winPtr->windowId;
    Zel_QueueWindowEvent(eventPtr, MOX_QUEUE_TAIL);
    for (Zel_Window *child = winPtr->firstChild; child != NULL;
            child = child->nextSibling) {
        if (!(child->flags & ZEL_TOP_LEVEL)) {
            ZelQueueEventForAllChildren(child, eventPtr);
        }
    }
}

/*
 * Zel_MainLoop --
 *
 *	Serves events while any main window exists, and stops early when
 *	nothing can ever happen (the step then does nothing): waiting on
 *	would spin for ever.
 */
extern "C" void
Zel_MainLoop(void)
{
    while (Zel_GetNumMainWindows() > 0) {
        if (Mox_DoOneEvent(0) == 0) {
            return;
        }
    }
}
