/*
 * error_handler_int.h --
 *
 *	The error-handler record and the toolkit's error procedure, which
 *	the display calls with every error it reports.
 */
#ifndef ZEL_CORE_ERROR_HANDLER_INT_H
#define ZEL_CORE_ERROR_HANDLER_INT_H

#include "core/window/window_int.h"

/* One per registered handler, on its display's list, newest first. */
struct Zel_ErrorHandler_ {
    ZelDisplay *dispPtr;
    unsigned long firstRequest;  /* serial of the first request covered */
    unsigned long lastRequest;   /* of the last; all ones while open */
    int error;                   /* codes to match, -1 for any */
    int request;
    int minorCode;
    Zel_ErrorProc *errorProc;    /* NULL: swallow the error */
    ClientData clientData;
    Zel_ErrorHandler_ *nextPtr;
};

extern "C" int ZelErrorProc(Display *display, XErrorEvent *errEventPtr);

#endif /* ZEL_CORE_ERROR_HANDLER_INT_H */
