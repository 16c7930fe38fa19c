/*
 * idle.cpp --
 *
 *	Callbacks run when the event loop has nothing else to do, first in
 *	first out.  Each carries the generation in which it was queued, so
 *	that one service runs only what was queued before it began: a
 *	callback that queues itself again waits for the next service.
 */
#include "binding/zelperl.h"
#include "zel/api.h"
#include "zel/notifier.h"

#include "binding/notifier/fifo.h"

struct Mox_IdleHandler {
    Mox_IdleProc *proc;
    ClientData clientData;
    unsigned generation;
    Mox_IdleHandler *next;
};

static MoxFifo<Mox_IdleHandler> idleQueue;
static unsigned idleGeneration;

extern "C" void
Mox_DoWhenIdle(Mox_IdleProc *proc, ClientData clientData)
{
    Mox_IdleHandler *idle = (Mox_IdleHandler *)safemalloc(sizeof(*idle));
    idle->proc = proc;
    idle->clientData = clientData;
    idle->generation = idleGeneration;
    idleQueue.Append(idle);
}

extern "C" void
Mox_CancelIdleCall(Mox_IdleProc *proc, ClientData clientData)
{
    Mox_IdleHandler *prev = NULL;
    Mox_IdleHandler *idle = idleQueue.head;
    while (idle != NULL) {
        Mox_IdleHandler *next = idle->next;
        if (idle->proc == proc && idle->clientData == clientData) {
            idleQueue.Unlink(prev, idle);
            safefree(idle);
        } else {
            prev = idle;
        }
        idle = next;
    }
}

extern "C" int
MoxIdlePending(void)
{
    return idleQueue.head != NULL;
}

/*
 * MoxServiceIdle --
 *
 *	Runs the callbacks queued before this call, each unlinked before it
 *	runs.  Generations are compared by their wrapping difference.
 */
extern "C" int
MoxServiceIdle(void)
{
    if (idleQueue.head == NULL) {
        return 0;
    }
    unsigned generation = idleGeneration++;
    while (idleQueue.head != NULL && (int)(generation - idleQueue.head->generation) >= 0) {
        Mox_IdleHandler *idle = idleQueue.head;
        Mox_IdleProc *proc = idle->proc;
        ClientData clientData = idle->clientData;
        idleQueue.Unlink(NULL, idle);
        safefree(idle);
        proc(clientData);
    }
    return 1;
}
