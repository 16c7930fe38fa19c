/*
 * async.cpp --
 *
 *	Async handlers: marked at any moment (marking only sets two words),
 *	run at the start of the next step, in creation order.
 */
#include "binding/zelperl.h"
#include "zel/api.h"
#include "zel/notifier.h"

#include "binding/notifier/fifo.h"

struct Mox_AsyncHandler_ {
    volatile int ready;
    Mox_AsyncHandler_ *next;
    Mox_AsyncProc *proc;
    ClientData clientData;
};

static MoxFifo<Mox_AsyncHandler_> asyncHandlers;
static volatile int asyncReady; /* some handler is marked */
static int asyncActive;         /* handlers are being run */

extern "C" Mox_AsyncHandler
Mox_AsyncCreate(Mox_AsyncProc *proc, ClientData clientData)
{
    Mox_AsyncHandler async = (Mox_AsyncHandler)safemalloc(sizeof(*async));
    async->ready = 0;
    async->proc = proc;
    async->clientData = clientData;
    asyncHandlers.Append(async);
    return async;
}

extern "C" void
Mox_AsyncDelete(Mox_AsyncHandler async)
{
    Mox_AsyncHandler prev = NULL;
    for (Mox_AsyncHandler h = asyncHandlers.head; h != NULL; prev = h, h = h->next) {
        if (h == async) {
            asyncHandlers.Unlink(prev, h);
            safefree(h);
            return;
        }
    }
}

extern "C" void
Mox_AsyncMark(Mox_AsyncHandler async)
{
    async->ready = 1;
    if (!asyncActive) {
        asyncReady = 1;
    }
}

/*
 * Mox_AsyncInvoke --
 *
 *	Runs every marked handler, passing the code from one to the next.
 *	The walk restarts from the head after each, so that marks made
 *	meanwhile are served in this same invocation.
 */
extern "C" int
Mox_AsyncInvoke(Mox_Interp *interp, int code)
{
    if (!asyncReady) {
        return code;
    }
    asyncReady = 0;
    asyncActive = 1;
    if (interp == NULL) {
        code = 0;
    }
    for (;;) {
        Mox_AsyncHandler h = asyncHandlers.head;
        while (h != NULL && !h->ready) {
            h = h->next;
        }
        if (h == NULL) {
            break;
        }
        h->ready = 0;
        code = h->proc(h->clientData, interp, code);
    }
    asyncActive = 0;
    return code;
}

extern "C" int
Mox_AsyncReady(void)
{
    return asyncReady;
}
