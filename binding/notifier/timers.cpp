/*
 * timers.cpp --
 *
 *	One-shot timers and modal timeouts.  Timers are kept sorted by
 *	expiry, equal times in creation order; modal timeouts form a stack
 *	whose top fires whatever the step's flags.  Both reach the queue
 *	through one event source: its check queues a timer event carrying the
 *	time it found something due, and serving that event fires what
 *	expired before that time.
 */
#include "binding/zelperl.h"
#include "zel/api.h"
#include "zel/notifier.h"

#include "binding/notifier/mox_time.h"

struct Mox_TimerHandler {
    Mox_Time time; /* absolute expiry */
    Mox_TimerProc *proc;
    ClientData clientData;
    int id; /* 0 for modal timeouts */
    Mox_TimerHandler *next;
};

struct MoxTimerEvent {
    Mox_Event header;
    Mox_Time time; /* when the check found a timer due */
};

static Mox_TimerHandler *timers;       /* earliest first */
static Mox_TimerHandler *modalTimeouts; /* newest on top */
static int lastTimerId;
static int timerSourceCreated;

static int MoxTimerEventProc(Mox_Event *ev, int flags);

/* The earliest deadline that this step may wait for, or null. */
static Mox_TimerHandler *
FirstDeadline(int flags)
{
    Mox_TimerHandler *first = (flags & TIMER_EVENTS) ? timers : NULL;
    if (modalTimeouts != NULL
        && (first == NULL
            || MoxTimeCompare(&modalTimeouts->time, &first->time) < 0)) {
        first = modalTimeouts;
    }
    return first;
}

static void
MoxTimerSetupProc(ClientData clientData, int flags)
{
    Mox_TimerHandler *first = FirstDeadline(flags);
    if (first == NULL) {
        return;
    }
    Mox_Time now;
    MoxpGetTime(&now);
    Mox_Time interval = MoxTimeDiff(&first->time, &now);
    if (interval.sec < 0) {
        interval.sec = interval.usec = 0;
    }
    Mox_SetMaxBlockTime(&interval);
}

static void
MoxTimerCheckProc(ClientData clientData, int flags)
{
    Mox_Time now;
    MoxpGetTime(&now);
    int due = ((flags & TIMER_EVENTS) && timers != NULL
               && MoxTimeCompare(&timers->time, &now) <= 0)
        || (modalTimeouts != NULL
            && MoxTimeCompare(&modalTimeouts->time, &now) <= 0);
    if (!due) {
        return;
    }
    MoxTimerEvent *ev = (MoxTimerEvent *)safemalloc(sizeof(*ev));
    ev->header.proc = MoxTimerEventProc;
    ev->time = now;
    Mox_QueueEvent(&ev->header, MOX_QUEUE_TAIL);
}

/*
 * MoxTimerEventProc --
 *
 *	Fires the top modal timeout (which stays on its stack) and then,
 *	when timers may run, every timer that expired strictly before the
 *	event's time, each unlinked before its procedure runs.
 */
static int
MoxTimerEventProc(Mox_Event *ev, int flags)
{
    Mox_Time time = ((MoxTimerEvent *)ev)->time;
    if (modalTimeouts != NULL && MoxTimeCompare(&modalTimeouts->time, &time) <= 0) {
        modalTimeouts->proc(modalTimeouts->clientData);
    }
    if (!(flags & TIMER_EVENTS)) {
        return 1;
    }
    while (timers != NULL && MoxTimeCompare(&timers->time, &time) < 0) {
        Mox_TimerHandler *timer = timers;
        Mox_TimerProc *proc = timer->proc;
        ClientData clientData = timer->clientData;
        timers = timer->next;
        safefree(timer);
        proc(clientData);
    }
    return 1;
}

static void
MoxTimerExitProc(ClientData clientData)
{
    Mox_DeleteEventSource(MoxTimerSetupProc, MoxTimerCheckProc, NULL);
}

/* A record expiring ms milliseconds from now; the source exists from the
 * first one on. */
static Mox_TimerHandler *
NewTimer(int ms, Mox_TimerProc *proc, ClientData clientData)
{
    if (!timerSourceCreated) {
        Mox_CreateEventSource(MoxTimerSetupProc, MoxTimerCheckProc, NULL);
        Mox_CreateExitHandler(MoxTimerExitProc, NULL);
        timerSourceCreated = 1;
    }
    Mox_TimerHandler *timer = (Mox_TimerHandler *)safemalloc(sizeof(*timer));
    MoxpGetTime(&timer->time);
    MoxTimeAddMs(&timer->time, ms);
    timer->proc = proc;
    timer->clientData = clientData;
    timer->id = 0;
    timer->next = NULL;
    return timer;
}

extern "C" int
Mox_CreateTimerHandler(int ms, Mox_TimerProc *proc, ClientData clientData)
{
    Mox_TimerHandler *timer = NewTimer(ms, proc, clientData);
    timer->id = ++lastTimerId;
    Mox_TimerHandler **link = &timers;
    while (*link != NULL && MoxTimeCompare(&(*link)->time, &timer->time) <= 0) {
        link = &(*link)->next;
    }
    timer->next = *link;
    *link = timer;
    return timer->id;
}

extern "C" void
Mox_DeleteTimerHandler(int id)
{
    for (Mox_TimerHandler **link = &timers; *link != NULL; link = &(*link)->next) {
        Mox_TimerHandler *timer = *link;
        if (timer->id == id) {
            *link = timer->next;
            safefree(timer);
            return;
        }
    }
}

extern "C" void
Mox_CreateModalTimeout(int ms, Mox_TimerProc *proc, ClientData clientData)
{
    Mox_TimerHandler *timeout = NewTimer(ms, proc, clientData);
    timeout->next = modalTimeouts;
    modalTimeouts = timeout;
}

extern "C" void
Mox_DeleteModalTimeout(Mox_TimerProc *proc, ClientData clientData)
{
    Mox_TimerHandler *top = modalTimeouts;
    if (top == NULL || top->proc != proc || top->clientData != clientData) {
        Mox_Panic("Mox_DeleteModalTimeout found timeout stack corrupted");
    }
    modalTimeouts = top->next;
    safefree(top);
}
