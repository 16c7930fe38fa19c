/*
 * queue.cpp --
 *
 *	Anchor blocks, message queues, posting, sending, taking and
 *	dispatching messages, timers, and the wait that also watches file
 *	descriptors.
 *
 *	A queue holds posted and input messages in arrival order.  WM_TIMER
 *	and WM_PAINT are never queued: they are made when the queue is
 *	asked and nothing else is there, from the due timers and from the
 *	update regions.  Input messages carry the key state they set, which
 *	becomes the queue's key state when the message is taken, so that
 *	WinGetKeyState answers as of the message last taken.
 */
#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "../shared.h"
#include "internal.h"

namespace pm::win {

State g;

namespace {

// Each thread has its own current anchor, while the list of anchors is common to the process.
thread_local HAB currentHab;
Anchor *anchors;
constexpr ULONG kDefaultRoom = 64;


// Runs from WinInitialize while g.started is false, so later anchors find the desktop and the
// system pointers already made.
void
StartStandIn()
{
    StartDesktop();
    StartPointers();
    g.started = true;
    pixman_region32_t screen;
    pixman_region32_init_rect(&screen, 0, 0, SysValue(SV_CXSCREEN), SysValue(SV_CYSCREEN));
    shared::PaintDesktop(&screen);
    pixman_region32_fini(&screen);
}

// Time and pointer position are stamped here, on arrival, not when the message is taken. Returns
// null with the queue unchanged if memory runs out.
QueueEntry *
Append(Queue *q, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, bool input)
{
    QueueEntry *e = (QueueEntry *)calloc(1, sizeof *e);
    if (!e) {
        return nullptr;
    }
    e->qmsg = {hwnd, msg, mp1, mp2, NowMs(), g.pointer};
    e->input = input;
    if (q->tail) {
        q->tail->next = e;
    } else {
        q->head = e;
    }
    q->tail = e;
    // Only posted messages count against the queue's room; input is let in even when posting would
    // fail.
    if (!input) {
        q->posted++;
    }
    return e;
}

// prev must be the entry just before e, or null if e is the head. The entry is not freed, because
// callers still read its key state afterwards.
void
Unlink(Queue *q, QueueEntry *prev, QueueEntry *e)
{
    if (prev) {
        prev->next = e->next;
    } else {
        q->head = e->next;
    }
    if (q->tail == e) {
        q->tail = prev;
    }
    if (!e->input) {
        q->posted--;
    }
}

/* A message was taken: its key state and position become the queue's. */
void
Took(Queue *q, const QueueEntry *e, const QMSG *m)
{
    // A keyVk of 0 marks a message that changes no key.
    if (e && e->keyVk) {
        q->keys[e->keyVk] = e->keyState;
    }
    q->last = *m;
    // Any message taken starts the count again, so only dead waits with no message between them
    // add up to an abort.
    q->deadWaits = 0;
}

// 0 and 0 let everything through. If first is above last the range wraps: 0x20 and 0x10 accept
// everything except 0x11 to 0x1F.
bool
InRange(ULONG msg, ULONG first, ULONG last)
{
    if (first == 0 && last == 0) {
        return true;
    }
    return first <= last ? msg >= first && msg <= last : msg >= first || msg <= last;
}

// Takes the oldest message that passes both filters and leaves those it skips in their order. Even
// a peek with remove false drops entries whose window is gone and applies their key states.
bool
TakePosted(Queue *q, QMSG *out, const Window *filter, ULONG first, ULONG last, bool remove)
{
    QueueEntry *prev = nullptr;
    for (QueueEntry *e = q->head; e;) {
        QueueEntry *next = e->next;
        if (e->qmsg.hwnd && !WindowOf(e->qmsg.hwnd)) {
            /* Its window is gone; its key state still counts. */
            Unlink(q, prev, e);
            if (e->keyVk) {
                q->keys[e->keyVk] = e->keyState;
            }
            free(e);
            e = next;
            // prev stays as it is, since the entry after the dropped one now follows it.
            continue;
        }
        if (InRange(e->qmsg.msg, first, last) && ForWindow(e->qmsg.hwnd, filter)) {
            *out = e->qmsg;
            // A peek leaves the entry queued and does not change the key state or the last
            // message.
            if (remove) {
                Unlink(q, prev, e);
                Took(q, e, out);
                free(e);
            }
            return true;
        }
        prev = e;
        e = next;
    }
    return false;
}

/* A synthesized message (timer or paint). */
bool
Synthesize(Queue *q, QMSG *out, HWND hwnd, ULONG msg, MPARAM mp1, bool remove)
{
    *out = {hwnd, msg, mp1, nullptr, NowMs(), g.pointer};
    if (remove) {
        Took(q, nullptr, out);
    }
    return true;
}

// The order of the three steps is the priority: queued messages, then timers, then painting. A
// steady stream of posts therefore holds back both WM_TIMER and WM_PAINT.
bool
Retrieve(Queue *q, QMSG *out, const Window *filter, ULONG first, ULONG last, bool remove)
{
    if (TakePosted(q, out, filter, first, last, remove)) {
        return true;
    }
    if (InRange(WM_TIMER, first, last)) {
        int64_t now = NowNs();
        Timer *t = DueTimer(q, filter, now);
        if (t) {
            HWND hwnd = t->hwnd;
            ULONG id = t->id;
            // A peeked timer is not advanced, so it is still due at the next call.
            if (remove) {
                AdvanceTimer(t, now);
            }
            return Synthesize(q, out, hwnd, WM_TIMER, MPFROMLONG(id), remove);
        }
    }
    if (InRange(WM_PAINT, first, last)) {
        // Nothing is marked as painted here; remove only decides whether the message is recorded
        // as the queue's last.
        Window *w = FirstPaintable(q, (Window *)filter);
        if (w) {
            return Synthesize(q, out, w->hwnd, WM_PAINT, nullptr, remove);
        }
    }
    return false;
}

// poll ignores negative descriptors, and an entry that asks for no events is not counted as
// something to wait for.
bool
Watching(const struct pollfd *fds, ULONG nfds)
{
    for (ULONG i = 0; i < nfds; i++) {
        if (fds[i].fd >= 0 && fds[i].events) {
            return true;
        }
    }
    return false;
}

/* Nothing can ever arrive: say so, and stop a caller that keeps trying. */
void
DeadWait(Queue *q, const char *caller)
{
    fprintf(stderr,
            "pm: %s: nothing can ever arrive (no message, timer, descriptor or window to "
            "paint); a wait without limit would never end\n",
            caller);
    // The first dead wait returns an error, and a second in a row aborts. With g.deadWaitAbort set
    // the first one aborts already.
    if (g.deadWaitAbort || ++q->deadWaits >= 2) {
        fprintf(stderr, "pm: %s: waiting again on nothing; aborting\n", caller);
        fflush(stderr);
        abort();
    }
    SetError(PMERR_NOTHING_TO_WAIT_FOR);
}

// Returns WW_MESSAGE, WW_DESCRIPTORS or both, 0 when time ran out, or -1 on an error. A negative
// msTimeout waits without limit; 0 looks once and does not sleep.
LONG
Wait(Queue *q, QMSG *out, const Window *filter, ULONG first, ULONG last, struct pollfd *fds,
     ULONG nfds, LONG msTimeout, const char *caller)
{
    int64_t deadline = msTimeout < 0 ? -1 : NowNs() + (int64_t)msTimeout * kNsPerMs;
    // Cleared at the start so that a return without a poll leaves no results from an earlier call.
    for (ULONG i = 0; i < nfds; i++) {
        fds[i].revents = 0;
    }
    for (;;) {
        if (Retrieve(q, out, filter, first, last, true)) {
            LONG result = WW_MESSAGE;
            // Looks at the descriptors without sleeping even when a message is there; otherwise a
            // busy queue could hide a ready descriptor from the caller for as long as messages
            // kept coming.
            if (nfds && poll(fds, nfds, 0) > 0) {
                result |= WW_DESCRIPTORS;
            }
            return result;
        }
        int64_t wake = NextTimer(q, filter);
        if (deadline < 0 && wake < 0 && !Watching(fds, nfds)) {
            DeadWait(q, caller);
            memset(out, 0, sizeof *out);
            return -1;
        }
        // Sleeps until the deadline or the next timer, whichever comes first. A wake of -1 means
        // no timer.
        if (deadline >= 0 && (wake < 0 || deadline < wake)) {
            wake = deadline;
        }
        int64_t now = NowNs();
        int timeout = -1;
        if (wake >= 0) {
            // Rounded up: with 1.5 ms left the wait is 2 ms. Rounding down would wake too early
            // and then spin with a timeout of 0 until the time came.
            int64_t ms = wake > now ? (wake - now + kNsPerMs - 1) / kNsPerMs : 0;
            // poll takes an int. A longer wait is cut short here, and the loop goes round to sleep
            // the rest.
            timeout = ms > 0x7FFFFFFF ? 0x7FFFFFFF : (int)ms;
        }
        int n = poll(fds, nfds, timeout);
        if (n < 0) {
            // The deadline is absolute, so going round again after a signal does not lengthen the
            // wait.
            if (errno == EINTR) {
                continue;
            }
            SetError(PMERR_WAIT_FAILED);
            return -1;
        }
        if (n > 0) {
            return WW_DESCRIPTORS;
        }
        // If the deadline has not passed, a timer ended the sleep, and the next round fetches it.
        if (deadline >= 0 && NowNs() >= deadline) {
            /* A timer due at the deadline still comes out. */
            return Retrieve(q, out, filter, first, last, true) ? WW_MESSAGE : 0;
        }
    }
}

// Neither destroys the queue's windows nor clears the anchor's link to it; the callers have to see
// to both.
void
FreeQueue(Queue *q)
{
    for (QueueEntry *e = q->head; e;) {
        QueueEntry *next = e->next;
        free(e);
        e = next;
    }
    for (Timer *t = q->timers; t;) {
        Timer *next = t->next;
        free(t);
        t = next;
    }
    FreeHandle(q->hmq);
    free(q);
}

/* The first window of q whose parent is not of q: destroying it takes
 * its descendants of q along. */
Window *
FirstRootOf(Window *w, Queue *q)
{
    for (Window *c = w->top; c; c = c->below) {
        // A window already being destroyed is passed over, or WinDestroyMsgQueue could be handed
        // the same one again and again. Its children are still searched.
        if (c->queue == q && !c->destroying) {
            return c;
        }
        Window *r = FirstRootOf(c, q);
        if (r) {
            return r;
        }
    }
    return nullptr;
}

} // namespace

// The monotonic clock is not moved by changes to the time of day, so timers and deadlines keep
// their length.
int64_t
NowNs()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (int64_t)ts.tv_sec * 1000000000 + ts.tv_nsec;
}

ULONG
NowMs()
{
    return (ULONG)(NowNs() / kNsPerMs);
}

Anchor *
CurrentAnchor()
{
    return currentHab ? (Anchor *)LookupHandle(currentHab, kHandleAnchor) : nullptr;
}

Queue *
CurrentQueue()
{
    Anchor *a = CurrentAnchor();
    return a ? a->queue : nullptr;
}

// Null comes with an error recorded either way: PMERR_INVALID_HAB for a bad handle,
// PMERR_NO_MSG_QUEUE for an anchor that has no queue yet.
Queue *
QueueOf(HAB hab)
{
    Anchor *a = CheckAnchor(hab);
    if (!a) {
        return nullptr;
    }
    if (!a->queue) {
        SetError(PMERR_NO_MSG_QUEUE);
    }
    return a->queue;
}

Anchor *
CheckAnchor(HAB hab)
{
    Anchor *a = (Anchor *)LookupHandle(hab, kHandleAnchor);
    if (!a) {
        SetError(PMERR_INVALID_HAB);
    }
    return a;
}

// The error goes to the calling thread's anchor, whichever HAB was passed to the failing call. On
// a thread without an anchor it is dropped. The severity fills the upper 16 bits above the code.
void
SetError(ULONG code)
{
    Anchor *a = CurrentAnchor();
    if (a) {
        a->error = ((ERRORID)SEVERITY_ERROR << 16) | code;
    }
}

// If memory runs out the input is lost without an error. The key state only travels with the
// message here; Took applies it later.
void
QueueInput(Queue *q, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, USHORT keyVk, BYTE keyState)
{
    QueueEntry *e = Append(q, hwnd, msg, mp1, mp2, true);
    if (e) {
        e->keyVk = keyVk;
        e->keyState = keyState;
    }
}

// Without a filter everything passes, even messages with no window. With one, a message with no
// window or with a window that is gone does not.
bool
ForWindow(HWND hwnd, const Window *filter)
{
    if (!filter) {
        return true;
    }
    const Window *w = hwnd ? WindowOf(hwnd) : nullptr;
    return w && IsInside(w, filter);
}

// Does not destroy windows, so ResetWindows has to run first, as it does in PmTestReset. Only the
// calling thread's current anchor is cleared.
void
ResetQueues()
{
    while (anchors) {
        Anchor *a = anchors;
        anchors = a->next;
        if (a->queue) {
            FreeQueue(a->queue);
        }
        FreeHandle(a->hab);
        free(a);
    }
    currentHab = 0;
}

} // namespace pm::win

using namespace pm::win;

/* Errors of the graphics calls land where the window calls' do. */
void
pm::shared::RecordError(ERRORID id)
{
    // Only the code is kept; SetError puts SEVERITY_ERROR in place of the severity the id came
    // with.
    SetError(ERRORIDERROR(id));
}

extern "C" HAB
WinInitialize(ULONG)
{
    // Calls are not counted: a second one on the same thread returns the same HAB, and a single
    // WinTerminate ends it.
    if (CurrentAnchor()) {
        return currentHab;
    }
    if (!g.started) {
        StartStandIn();
    }
    Anchor *a = (Anchor *)calloc(1, sizeof *a);
    if (!a) {
        return 0;
    }
    a->hab = NewHandle(kHandleAnchor, a);
    if (!a->hab) {
        free(a);
        return 0;
    }
    a->next = anchors;
    anchors = a;
    currentHab = a->hab;
    return a->hab;
}

extern "C" BOOL
WinTerminate(HAB hab)
{
    Anchor *a = CheckAnchor(hab);
    if (!a || hab != currentHab) {
        return FALSE;
    }
    // Done while the anchor is still valid, because the windows' procedures run for WM_DESTROY and
    // may use it.
    if (a->queue) {
        WinDestroyMsgQueue(a->queue->hmq);
    }
    for (Anchor **p = &anchors; *p; p = &(*p)->next) {
        if (*p == a) {
            *p = a->next;
            break;
        }
    }
    FreeHandle(a->hab);
    free(a);
    currentHab = 0;
    return TRUE;
}

extern "C" HMQ
WinCreateMsgQueue(HAB hab, LONG cmsg)
{
    Anchor *a = CheckAnchor(hab);
    if (!a) {
        return 0;
    }
    if (hab != currentHab || cmsg < 0) {
        SetError(PMERR_INVALID_PARAMETER);
        return 0;
    }
    if (a->queue) {
        SetError(PMERR_MSG_QUEUE_ALREADY_EXISTS);
        return 0;
    }
    Queue *q = (Queue *)calloc(1, sizeof *q);
    if (!q) {
        return 0;
    }
    q->hmq = NewHandle(kHandleQueue, q);
    if (!q->hmq) {
        free(q);
        return 0;
    }
    q->anchor = a;
    q->room = cmsg > 0 ? (ULONG)cmsg : kDefaultRoom;
    // Until a first message is taken, WinQueryMsgPos answers with the pointer's position at this
    // moment.
    q->last.ptl = g.pointer;
    a->queue = q;
    return q->hmq;
}

/* Destroys the windows of the queue first (they get WM_DESTROY). */
extern "C" BOOL
WinDestroyMsgQueue(HMQ hmq)
{
    Queue *q = (Queue *)LookupHandle(hmq, kHandleQueue);
    if (!q) {
        SetError(PMERR_INVALID_HMQ);
        return FALSE;
    }
    // The search starts again from the desktop after each window, since handling WM_DESTROY can
    // change the tree. The queue stays attached to its anchor until the last one is gone.
    for (Window *w; g.desktop && (w = FirstRootOf(g.desktop, q));) {
        WinDestroyWindow(w->hwnd);
    }
    // Cleared before the queue is freed, so CurrentQueue and QueueOf cannot hand out a dangling
    // pointer.
    q->anchor->queue = nullptr;
    FreeQueue(q);
    return TRUE;
}

// Reading the error clears it. A bad HAB gives 0 and, unlike with CheckAnchor, records no error of
// its own.
extern "C" ERRORID
WinGetLastError(HAB hab)
{
    Anchor *a = (Anchor *)LookupHandle(hab, kHandleAnchor);
    if (!a) {
        return 0;
    }
    ERRORID e = a->error;
    a->error = 0;
    return e;
}

extern "C" ULONG
WinGetCurrentTime(HAB)
{
    return NowMs();
}

extern "C" BOOL
WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Window *w = CheckWindow(hwnd);
    if (!w) {
        return FALSE;
    }
    Queue *q = w->queue;
    if (!q) {
        return TRUE; /* another program's window, or the desktop: not ours to see */
    }
    // With the default room of 64, the 65th post fails while none of the earlier ones has been
    // taken.
    if (q->posted >= q->room) {
        SetError(PMERR_QUEUE_FULL);
        return FALSE;
    }
    return Append(q, w->hwnd, msg, mp1, mp2, false) != nullptr;
}

extern "C" BOOL
WinPostQueueMsg(HMQ hmq, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Queue *q = (Queue *)LookupHandle(hmq, kHandleQueue);
    if (!q) {
        SetError(PMERR_INVALID_HMQ);
        return FALSE;
    }
    if (q->posted >= q->room) {
        SetError(PMERR_QUEUE_FULL);
        return FALSE;
    }
    // With no window, the message is found only by calls without a window filter, and
    // WinDispatchMsg drops it.
    return Append(q, 0, msg, mp1, mp2, false) != nullptr;
}

extern "C" MRESULT
WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Window *w = CheckWindow(hwnd);
    return w ? CallProc(w, msg, mp1, mp2) : nullptr;
}

// True with a null filter means every window; false means the handle was given but not accepted.
static bool
Filter(HWND hwndFilter, Window **filter)
{
    *filter = nullptr;
    if (hwndFilter) {
        *filter = CheckWindow(hwndFilter);
        return *filter != nullptr;
    }
    return true;
}

// FALSE means WM_QUIT or a failure, so a plain message loop ends on both. After bad arguments or a
// dead wait the message is zeroed, which tells the two apart. WM_QUIT obeys the filters like any
// other message.
extern "C" BOOL
WinGetMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast)
{
    Queue *q = QueueOf(hab);
    Window *filter;
    if (!q || !pqmsg || !Filter(hwndFilter, &filter)) {
        if (pqmsg) {
            memset(pqmsg, 0, sizeof *pqmsg);
        }
        return FALSE;
    }
    if (Wait(q, pqmsg, filter, msgFilterFirst, msgFilterLast, nullptr, 0, -1, "WinGetMsg") < 0) {
        return FALSE;
    }
    return pqmsg->msg != WM_QUIT;
}

extern "C" BOOL
WinPeekMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast,
           ULONG fl)
{
    Queue *q = QueueOf(hab);
    Window *filter;
    if (!q || !pqmsg || !Filter(hwndFilter, &filter)) {
        return FALSE;
    }
    return Retrieve(q, pqmsg, filter, msgFilterFirst, msgFilterLast, (fl & PM_REMOVE) != 0);
}

extern "C" LONG
WinWaitMsg(HAB hab, PQMSG pqmsg, struct pollfd *fds, ULONG nfds, LONG msTimeout)
{
    Queue *q = QueueOf(hab);
    if (!q) {
        return -1;
    }
    if (!pqmsg || (nfds && !fds)) {
        SetError(PMERR_INVALID_PARAMETER);
        return -1;
    }
    return Wait(q, pqmsg, nullptr, 0, 0, fds, nfds, msTimeout, "WinWaitMsg");
}

// Tells whether a WinWaitMsg without limit could end, by the same tests as the dead wait check in
// Wait. It peeks, so no message is taken.
extern "C" BOOL
WinQueryWaitable(HAB hab, struct pollfd *fds, ULONG nfds)
{
    Queue *q = QueueOf(hab);
    QMSG msg;
    if (!q || (nfds && !fds)) {
        return FALSE;
    }
    return Retrieve(q, &msg, nullptr, 0, 0, false) || NextTimer(q, nullptr) >= 0 ||
           Watching(fds, nfds);
}

extern "C" MRESULT
WinDispatchMsg(HAB, PQMSG pqmsg)
{
    if (!pqmsg || !pqmsg->hwnd) {
        return nullptr; /* a timer without window, a queue message: nowhere to go */
    }
    // The window may have gone since the message was taken; that is normal here, so no error is
    // recorded.
    Window *w = WindowOf(pqmsg->hwnd);
    return w ? CallProc(w, pqmsg->msg, pqmsg->mp1, pqmsg->mp2) : nullptr;
}

extern "C" BOOL
WinQueryMsgPos(HAB hab, PPOINTL pptl)
{
    Queue *q = QueueOf(hab);
    if (!q || !pptl) {
        return FALSE;
    }
    *pptl = q->last.ptl;
    return TRUE;
}

extern "C" ULONG
WinQueryMsgTime(HAB hab)
{
    Queue *q = QueueOf(hab);
    return q ? q->last.time : 0;
}

extern "C" void
PmTestSetDeadWaitAbort(BOOL fAbort)
{
    g.deadWaitAbort = fAbort != FALSE;
}
