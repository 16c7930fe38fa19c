/*
 * event_queue.cpp --
 *
 *	The notifier's queue of events.  Besides head and tail it keeps a
 *	mark: events queued at the mark stand in their own order ahead of
 *	everything queued at the tail since, which is how the core puts the
 *	focus and crossing events it synthesizes before pending input.
 */
#include "binding/zelperl.h"
#include "zel/api.h"
#include "zel/notifier.h"

#include "binding/notifier/fifo.h"

static MoxFifo<Mox_Event> queue;
static Mox_Event *queueMark; /* the event last queued at the mark, or null */

static int
NormaliseFlags(int flags)
{
    return (flags & ~DONT_WAIT) == 0 ? flags | ALL_EVENTS : flags;
}

/*
 * UnlinkEvent --
 *
 *	Takes ev, whose predecessor is prev (null for the head), out of the
 *	queue; the mark and the tail pass to the predecessor.
 */
static void
UnlinkEvent(Mox_Event *prev, Mox_Event *ev)
{
    queue.Unlink(prev, ev);
    if (queueMark == ev) {
        queueMark = prev;
    }
}

/* Whether ev is still queued, with its predecessor in *prevPtr.  Only
 * addresses are compared: ev may have been freed. */
static int
FindEvent(Mox_Event *ev, Mox_Event **prevPtr)
{
    Mox_Event *prev = NULL;
    for (Mox_Event *e = queue.head; e != NULL; prev = e, e = e->next) {
        if (e == ev) {
            *prevPtr = prev;
            return 1;
        }
    }
    return 0;
}

extern "C" void
Mox_QueueEvent(Mox_Event *ev, int position)
{
    switch (position) {
    case MOX_QUEUE_TAIL:
        queue.Append(ev);
        break;
    case MOX_QUEUE_HEAD:
        ev->next = queue.head;
        if (queue.head == NULL) {
            queue.tail = ev;
        }
        queue.head = ev;
        break;
    case MOX_QUEUE_MARK:
        if (queueMark == NULL) {
            ev->next = queue.head;
            queue.head = ev;
        } else {
            ev->next = queueMark->next;
            queueMark->next = ev;
        }
        queueMark = ev;
        if (ev->next == NULL) {
            queue.tail = ev;
        }
        break;
    default:
        break;
    }
}

/*
 * MoxServiceEvent --
 *
 *	An event's procedure is cleared while it runs, so that a nested step
 *	skips it.  The procedure may serve or delete other events, even this
 *	one, so its place is looked up again afterwards.
 */
extern "C" int
MoxServiceEvent(int flags)
{
    flags = NormaliseFlags(flags);
    Mox_Event *ev = queue.head;
    while (ev != NULL) {
        Mox_EventProc *proc = ev->proc;
        if (proc == NULL) {
            ev = ev->next;
            continue;
        }
        ev->proc = NULL;
        int handled = proc(ev, flags);
        Mox_Event *prev;
        if (!FindEvent(ev, &prev)) {
            if (handled) {
                return 1;
            }
            ev = queue.head;
            continue;
        }
        if (handled) {
            UnlinkEvent(prev, ev);
            safefree(ev);
            return 1;
        }
        ev->proc = proc;
        ev = ev->next;
    }
    return 0;
}

extern "C" void
Mox_DeleteEvents(Mox_EventDeleteProc *proc, ClientData clientData)
{
    Mox_Event *prev = NULL;
    Mox_Event *ev = queue.head;
    while (ev != NULL) {
        Mox_Event *next = ev->next;
        if (proc(ev, clientData)) {
            UnlinkEvent(prev, ev);
            safefree(ev);
        } else {
            prev = ev;
        }
        ev = next;
    }
}
