/*
 * async.cpp --
 *
 *	Async handlers: marked at any moment (marking only sets two words),
 *	run at the start of the next step, in creation order.
 */
#include "binding/zelperl.h"
#include "zel/api.h"
#include "zel/notifier.h"

struct Mox_AsyncHandler_ {
    volatile int ready;
    Mox_AsyncHandler_ *next;
    Mox_AsyncProc *proc;
    ClientData clientData;
};

static Mox_AsyncHandler asyncHead;
static Mox_AsyncHandler asyncTail;
static volatile int asyncReady; /* some handler is marked */
static int asyncActive;         /* handlers are being run */

extern "C" Mox_AsyncHandler
Mox_AsyncCreate(Mox_AsyncProc *proc, ClientData clientData)
{
    Mox_AsyncHandler async = (Mox_AsyncHandler)safemalloc(sizeof(*async));
    async->ready = 0;
    async->next = NULL;
    async->proc = proc;
    async->clientData = clientData;
    if (asyncHead == NULL) {
        asyncHead = async;
    } else {
        asyncTail->next = async;
    }
    asyncTail = async;
    return async;
}

extern "C" void
Mox_AsyncDelete(Mox_AsyncHandler async)
{
    Mox_AsyncHandler prev = NULL;
    for (Mox_AsyncHandler h = asyncHead; h != NULL; prev = h, h = h->next) {
        if (h != async) {
            continue;
        }
        if (prev == NULL) {
            asyncHead = h->next;
        } else {
            prev->next = h->next;
        }
        if (asyncTail == h) {
            asyncTail = prev;
        }
        safefree(h);
        return;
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
        Mox_AsyncHandler h = asyncHead;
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
