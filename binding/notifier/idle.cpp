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

struct Mox_IdleHandler {
    Mox_IdleProc *proc;
    ClientData clientData;
    unsigned generation;
    Mox_IdleHandler *next;
};

static Mox_IdleHandler *idleHead;
static Mox_IdleHandler *idleTail;
static unsigned idleGeneration;

extern "C" void
Mox_DoWhenIdle(Mox_IdleProc *proc, ClientData clientData)
{
    Mox_IdleHandler *idle = (Mox_IdleHandler *)safemalloc(sizeof(*idle));
    idle->proc = proc;
    idle->clientData = clientData;
    idle->generation = idleGeneration;
    idle->next = NULL;
    if (idleHead == NULL) {
        idleHead = idle;
    } else {
        idleTail->next = idle;
    }
    idleTail = idle;
}

extern "C" void
Mox_CancelIdleCall(Mox_IdleProc *proc, ClientData clientData)
{
    Mox_IdleHandler *prev = NULL;
    Mox_IdleHandler *idle = idleHead;
    while (idle != NULL) {
        Mox_IdleHandler *next = idle->next;
        if (idle->proc == proc && idle->clientData == clientData) {
            if (prev == NULL) {
                idleHead = next;
            } else {
                prev->next = next;
            }
            if (idleTail == idle) {
                idleTail = prev;
            }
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
    return idleHead != NULL;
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
    if (idleHead == NULL) {
        return 0;
    }
    unsigned generation = idleGeneration++;
    while (idleHead != NULL && (int)(generation - idleHead->generation) >= 0) {
        Mox_IdleHandler *idle = idleHead;
        Mox_IdleProc *proc = idle->proc;
        ClientData clientData = idle->clientData;
        idleHead = idle->next;
        if (idleHead == NULL) {
            idleTail = NULL;
        }
        safefree(idle);
        proc(clientData);
    }
    return 1;
}
