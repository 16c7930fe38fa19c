/*
 * error_handler.cpp --
 *
 *	Ranges of requests whose errors the caller wants to see or to
 *	swallow.  A handler covers the requests made from its creation to
 *	its deletion; it stays on its display's list until the display has
 *	processed the last of them, because their errors may still arrive.
 */
#include "core/error_handler/error_handler_int.h"

namespace {

/* Deletions between two clean-ups of a display's list. */
const int kCleanUpInterval = 10;

/* lastRequest of a handler whose range is still open. */
const unsigned long kOpenRange = ~0UL;

/* What handled errors before the toolkit's procedure was installed. */
XErrorHandler previousHandler = NULL;

bool
applies(const Zel_ErrorHandler_ *h, const XErrorEvent *e)
{
    return h->firstRequest <= e->serial &&
           (h->error == -1 || h->error == e->error_code) &&
           (h->request == -1 || h->request == e->request_code) &&
           (h->minorCode == -1 || h->minorCode == e->minor_code) &&
           (h->lastRequest == kOpenRange || h->lastRequest >= e->serial);
}

/* Frees the closed handlers whose requests the display has processed. */
void
cleanUp(ZelDisplay *dispPtr)
{
    unsigned long processed = dispPtr->display->last_request_read;
    Zel_ErrorHandler *linkPtr = &dispPtr->errorHandlers;
    while (*linkPtr != NULL) {
        Zel_ErrorHandler h = *linkPtr;
        if (h->lastRequest != kOpenRange && h->lastRequest <= processed) {
            *linkPtr = h->nextPtr;
            ZelFree(h);
        } else {
            linkPtr = &h->nextPtr;
        }
    }
}

} // namespace

extern "C" int
ZelErrorProc(Display *display, XErrorEvent *errEventPtr)
{
    ZelDisplay *dispPtr = ZelGetDisplay(display);
    if (dispPtr != NULL) {
        for (Zel_ErrorHandler h = dispPtr->errorHandlers; h != NULL; h = h->nextPtr) {
            if (!applies(h, errEventPtr)) {
                continue;
            }
            if (h->errorProc == NULL || h->errorProc(h->clientData, errEventPtr) == 0) {
                return 0;
            }
        }
        /* The toolkit destroys windows before the server hears of it. */
        if (errEventPtr->error_code == BadWindow &&
            Zel_IdToWindow(display, (Window)errEventPtr->resourceid) != NULL) {
            return 0;
        }
    }
    return previousHandler != NULL ? previousHandler(display, errEventPtr) : 0;
}

extern "C" Zel_ErrorHandler
Zel_CreateErrorHandler(Display *display, int error, int request, int minorCode,
                       Zel_ErrorProc *errorProc, ClientData clientData)
{
    ZelDisplay *dispPtr = ZelGetDisplay(display);
    if (dispPtr == NULL) {
        Mox_Panic("Unknown display passed to Zel_CreateErrorHandler");
    }
    if (previousHandler == NULL) {
        previousHandler = XSetErrorHandler(ZelErrorProc);
    }
    Zel_ErrorHandler h = ZelNew(Zel_ErrorHandler_);
    h->dispPtr = dispPtr;
    h->firstRequest = ZelNextRequest(display);
    h->lastRequest = kOpenRange;
    h->error = error;
    h->request = request;
    h->minorCode = minorCode;
    h->errorProc = errorProc;
    h->clientData = clientData;
    h->nextPtr = dispPtr->errorHandlers;
    dispPtr->errorHandlers = h;
    return h;
}

extern "C" void
Zel_DeleteErrorHandler(Zel_ErrorHandler handler)
{
    ZelDisplay *dispPtr = handler->dispPtr;
    handler->lastRequest = ZelNextRequest(dispPtr->display) - 1;
    if (++dispPtr->deleteCount >= kCleanUpInterval) {
        dispPtr->deleteCount = 0;
        cleanUp(dispPtr);
    }
}
