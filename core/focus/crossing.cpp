/*
 * crossing.cpp --
 *
 *	Sequences of Leave/Enter and FocusOut/FocusIn events between two
 *	windows, with the details that their places in the tree give, and
 *	the retargeting of pointer events to another window.
 */
#include "core/focus/focus_int.h"

#include <string.h>

/*
 * ZelPositionInTree --
 *
 *	Where a window lies relative to the tree of treePtr: inside it (1),
 *	an ancestor of it within its top-level (2), or outside (3).
 */
extern "C" int
ZelPositionInTree(Zel_Window *winPtr, Zel_Window *treePtr)
{
    Zel_Window *w;

    for (w = winPtr; w != NULL; w = w->parent) {
        if (w == treePtr) {
            return ZEL_GRAB_IN_TREE;
        }
    }
    for (w = treePtr; w != NULL; w = w->parent) {
        if (w == winPtr) {
            return ZEL_GRAB_ANCESTOR;
        }
        if (w->flags & ZEL_TOP_LEVEL) {
            break;
        }
    }
    return ZEL_GRAB_EXCLUDED;
}

/*
 * ZelCommonAncestor --
 *
 *	The nearest common ancestor of two windows inside one top-level, or
 *	NULL.  *count1Ptr and *count2Ptr are the levels from each window up
 *	to it, or up to and including the window's top-level without one.
 */
static Zel_Window *
ZelCommonAncestor(Zel_Window *win1, Zel_Window *win2, int *count1Ptr,
                  int *count2Ptr)
{
    Zel_Window *w, *ancestor = NULL;
    int count1 = 0, count2 = 0;

    for (w = win1; w != NULL; w = w->parent) {
        w->flags |= ZEL_GRAB_FLAG;
        if (w->flags & ZEL_TOP_LEVEL) {
            break;
        }
    }
    for (w = win2; w != NULL; w = w->parent) {
        if (w->flags & ZEL_GRAB_FLAG) {
            ancestor = w;
            break;
        }
        count2++;
        if (w->flags & ZEL_TOP_LEVEL) {
            break;
        }
    }
    for (w = win1; w != NULL; w = w->parent) {
        w->flags &= ~ZEL_GRAB_FLAG;
        if (w->flags & ZEL_TOP_LEVEL) {
            break;
        }
    }
    for (w = win1; w != NULL && w != ancestor; w = w->parent) {
        count1++;
        if (w->flags & ZEL_TOP_LEVEL) {
            break;
        }
    }
    *count1Ptr = count1;
    *count2Ptr = count2;
    return ancestor;
}

/*
 * ZelChangeEventWindow --
 *
 *	Makes winPtr the window of a pointer or crossing event, with the
 *	position and subwindow recomputed from the root position.  0 when
 *	the event happened on another root.
 */
extern "C" int
ZelChangeEventWindow(XEvent *eventPtr, Zel_Window *winPtr)
{
    int crossing = eventPtr->type == EnterNotify
        || eventPtr->type == LeaveNotify;
    int sameScreen = 0;

    eventPtr->xmotion.window = winPtr->windowId;
    if (eventPtr->xmotion.root == ZelRootOf(winPtr)) {
        int rootX, rootY;

        Zel_GetRootCoords(winPtr, &rootX, &rootY);
        eventPtr->xmotion.x = eventPtr->xmotion.x_root - rootX;
        eventPtr->xmotion.y = eventPtr->xmotion.y_root - rootY;
        eventPtr->xmotion.subwindow = None;
        for (Zel_Window *child = winPtr->firstChild; child != NULL;
                child = child->nextSibling) {
            XWindowChanges *c = &child->winChanges;
            int x = eventPtr->xmotion.x - c->x;
            int y = eventPtr->xmotion.y - c->y;

            if ((child->flags & ZEL_TOP_LEVEL) || x < -c->border_width
                    || y < -c->border_width
                    || x >= c->width + c->border_width
                    || y >= c->height + c->border_width) {
                continue;
            }
            eventPtr->xmotion.subwindow = child->windowId;
        }
        sameScreen = 1;
    } else {
        eventPtr->xmotion.x = 0;
        eventPtr->xmotion.y = 0;
        eventPtr->xmotion.subwindow = None;
    }
    if (crossing) {
        eventPtr->xcrossing.same_screen = sameScreen;
    } else {
        eventPtr->xmotion.same_screen = sameScreen;
    }
    return sameScreen;
}

/* What the events of one sequence share. */
typedef struct {
    XEvent *eventPtr;
    int focus;          /* FocusIn/FocusOut rather than Enter/Leave */
    int position;
} InOutSequence;

/* Queues one event of a sequence for a window that exists. */
static void
QueueInOut(InOutSequence *seq, Zel_Window *winPtr, int type, int detail)
{
    XEvent *eventPtr = seq->eventPtr;

    if (winPtr->windowId == None) {
        return;
    }
    eventPtr->type = type;
    if (seq->focus) {
        eventPtr->xfocus.window = winPtr->windowId;
        eventPtr->xfocus.detail = detail;
    } else {
        eventPtr->xcrossing.detail = detail;
        ZelChangeEventWindow(eventPtr, winPtr);
    }
    Zel_QueueWindowEvent(eventPtr, seq->position);
}

/* Leaves from the source up: the source, then count - 1 ancestors. */
static void
QueueLeaves(InOutSequence *seq, Zel_Window *sourcePtr, int count, int type,
            int first, int others)
{
    QueueInOut(seq, sourcePtr, type, first);
    for (Zel_Window *w = sourcePtr->parent; --count > 0 && w != NULL;
            w = w->parent) {
        QueueInOut(seq, w, type, others);
    }
}

/* Enters down to the destination: count - 1 ancestors from the top, then
 * the destination. */
static void
QueueEnters(InOutSequence *seq, Zel_Window *destPtr, int count, int type,
            int others, int last)
{
    for (int i = count - 1; i > 0; i--) {
        Zel_Window *w = destPtr;

        for (int j = 0; j < i && w != NULL; j++) {
            w = w->parent;
        }
        if (w != NULL) {
            QueueInOut(seq, w, type, others);
        }
    }
    QueueInOut(seq, destPtr, type, last);
}

/*
 * ZelInOutEvents --
 *
 *	Queues the leave events from source and the enter events to
 *	destination that the pointer or the focus going from one to the
 *	other produces.  The template supplies every field but type, window
 *	and detail.
 */
extern "C" void
ZelInOutEvents(XEvent *eventPtr, Zel_Window *sourcePtr, Zel_Window *destPtr,
               int leaveType, int enterType, int position)
{
    InOutSequence seq;
    int upLevels, downLevels;

    if (sourcePtr == destPtr) {
        return;
    }
    seq.eventPtr = eventPtr;
    seq.focus = leaveType == FocusOut || enterType == FocusIn;
    seq.position = position;
    ZelCommonAncestor(sourcePtr, destPtr, &upLevels, &downLevels);

    int leave = leaveType != 0 && sourcePtr != NULL;
    int enter = enterType != 0 && destPtr != NULL;

    if (downLevels == 0) {
        /* The destination is an ancestor of the source. */
        if (leave) {
            QueueLeaves(&seq, sourcePtr, upLevels, leaveType, NotifyAncestor,
                        NotifyVirtual);
        }
        if (enter) {
            QueueInOut(&seq, destPtr, enterType, NotifyInferior);
        }
    } else if (upLevels == 0) {
        /* The source is an ancestor of the destination. */
        if (leave) {
            QueueInOut(&seq, sourcePtr, leaveType, NotifyInferior);
        }
        if (enter) {
            QueueEnters(&seq, destPtr, downLevels, enterType, NotifyVirtual,
                        NotifyAncestor);
        }
    } else {
        if (leave) {
            QueueLeaves(&seq, sourcePtr, upLevels, leaveType, NotifyNonlinear,
                        NotifyNonlinearVirtual);
        }
        if (enter) {
            QueueEnters(&seq, destPtr, downLevels, enterType,
                        NotifyNonlinearVirtual, NotifyNonlinear);
        }
    }
}

/*
 * ZelSynthCrossing --
 *
 *	Leave and Enter events that a grab or its end produce, marked so
 *	that the pointer filter does not take them for real crossings.
 */
extern "C" void
ZelSynthCrossing(Zel_Window *sourcePtr, Zel_Window *destPtr, int mode,
                 int leave, int enter)
{
    Zel_Window *winPtr;
    XEvent event;
    Window root, child;
    int winX, winY;
    unsigned int state;

    if (sourcePtr != NULL && sourcePtr->windowId != None) {
        winPtr = sourcePtr;
    } else if (destPtr != NULL && destPtr->windowId != None) {
        winPtr = destPtr;
    } else {
        return;
    }
    memset(&event, 0, sizeof(event));
    event.xcrossing.serial = winPtr->display->last_request_read;
    event.xcrossing.send_event = ZEL_GRAB_EVENT_MARKER;
    event.xcrossing.display = winPtr->display;
    event.xcrossing.root = ZelRootOf(winPtr);
    event.xcrossing.time = ZelCurrentTime(winPtr->displayRec);
    XQueryPointer(winPtr->display, winPtr->windowId, &root, &child,
                  &event.xcrossing.x_root, &event.xcrossing.y_root, &winX,
                  &winY, &state);
    event.xcrossing.state = state;
    event.xcrossing.mode = mode;
    event.xcrossing.focus = False;
    ZelInOutEvents(&event, sourcePtr, destPtr, leave ? LeaveNotify : 0,
                   enter ? EnterNotify : 0, MOX_QUEUE_MARK);
}
