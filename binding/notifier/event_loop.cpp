/*
 * event_loop.cpp --
 *
 *	The one-event step on which every loop of the toolkit is built, and
 *	the event sources it consults around the wait.  Window events have no
 *	source: the platform's wait dispatches its messages and the core
 *	queues what they become.
 */
#include "binding/zelperl.h"
#include "zel/api.h"
#include "zel/notifier.h"

#include "binding/notifier/mox_time.h"

struct MoxEventSource {
    Mox_EventSetupProc *setupProc;
    Mox_EventCheckProc *checkProc;
    ClientData clientData;
    MoxEventSource *next;
};

static MoxEventSource *sources; /* newest first */

/* The block time of the current pass, lowered by the setup procedures. */
static Mox_Time blockTime;
static int blockTimeSet;

extern "C" void
Mox_CreateEventSource(Mox_EventSetupProc *setupProc,
                      Mox_EventCheckProc *checkProc, ClientData clientData)
{
    MoxEventSource *src = (MoxEventSource *)safemalloc(sizeof(*src));
    src->setupProc = setupProc;
    src->checkProc = checkProc;
    src->clientData = clientData;
    src->next = sources;
    sources = src;
}

extern "C" void
Mox_DeleteEventSource(Mox_EventSetupProc *setupProc,
                      Mox_EventCheckProc *checkProc, ClientData clientData)
{
    for (MoxEventSource **link = &sources; *link != NULL;
         link = &(*link)->next) {
        MoxEventSource *src = *link;
        if (src->setupProc == setupProc && src->checkProc == checkProc
            && src->clientData == clientData) {
            *link = src->next;
            safefree(src);
            return;
        }
    }
}

extern "C" void
Mox_SetMaxBlockTime(Mox_Time *interval)
{
    if (!blockTimeSet || MoxTimeCompare(interval, &blockTime) < 0) {
        blockTime = *interval;
        blockTimeSet = 1;
    }
}

static void
SetupSources(int flags)
{
    for (MoxEventSource *src = sources; src != NULL; src = src->next) {
        src->setupProc(src->clientData, flags);
    }
}

static void
CheckSources(int flags)
{
    for (MoxEventSource *src = sources; src != NULL; src = src->next) {
        src->checkProc(src->clientData, flags);
    }
}

/*
 * Mox_DoOneEvent --
 *
 *	Does one piece of work of the kinds flags allows: ready async
 *	handlers, else one queued event, else (after the sources' setup, the
 *	wait and their check) one event, else one generation of idle
 *	callbacks.  Without DONT_WAIT it waits until something is done.
 *	Returns 1 when something was done, 0 when nothing was under
 *	DONT_WAIT or there was nothing to wait for.
 */
extern "C" int
Mox_DoOneEvent(int flags)
{
    if ((flags & ~DONT_WAIT) == 0) {
        flags |= ALL_EVENTS;
    }
    for (;;) {
        if (Mox_AsyncReady()) {
            Mox_AsyncInvoke(NULL, 0);
            return 1;
        }
        if (flags == IDLE_EVENTS) {
            /* Idle work alone never waits. */
            flags = IDLE_EVENTS | DONT_WAIT;
        } else {
            if (MoxServiceEvent(flags)) {
                return 1;
            }
            blockTimeSet = 0;
            SetupSources(flags);
            /* A copy: a nested step inside the wait sets its own. */
            Mox_Time limit = blockTime;
            Mox_Time *interval = blockTimeSet ? &limit : NULL;
            if ((flags & DONT_WAIT) || ((flags & IDLE_EVENTS) && MoxIdlePending())) {
                limit.sec = limit.usec = 0;
                interval = &limit;
            }
            if (Mox_WaitForEvent(interval) == 1) {
                return 0;
            }
            CheckSources(flags);
            if (MoxServiceEvent(flags)) {
                return 1;
            }
        }
        if ((flags & IDLE_EVENTS) && MoxServiceIdle()) {
            return 1;
        }
        if (flags & DONT_WAIT) {
            return 0;
        }
    }
}
