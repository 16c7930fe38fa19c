/*
 * platform.h --
 *
 *	The platform stand-in of a benchmark that runs zelmain's widgets:
 *	the platform started with the main window of an application, the
 *	event loop run dry, and the least a widget's redraw can cost there
 *	(a pixmap of its size made, filled, copied to the window and freed).
 *	Include after bench/support/perl.h and os2/zelos2.h.
 */
#ifndef ZEL_BENCH_SUPPORT_PLATFORM_H
#define ZEL_BENCH_SUPPORT_PLATFORM_H

#include <stdio.h>
#include <stdlib.h>

#include "bench/support/rate.h"
#include "zel/lang.h"

/* Serves messages, queued events and idle callbacks until none is left. */
static inline void
ZelBenchDrain()
{
    while (Mox_DoOneEvent(DONT_WAIT) != 0) {
    }
}

/* The platform started and a main window of width x height made for a
 * new interpreter; a failure ends the program. */
static inline Zel_Window *
ZelBenchMainWindow(Mox_Interp **interpPtr, const char *appName, int width, int height)
{
    if (ZelOS2DllInitTerm(NULLHANDLE, 0) != 1) {
        fprintf(stderr, "the platform does not start\n");
        exit(1);
    }
    Mox_Interp *interp = Mox_CreateInterp();
    Arg words[] = {LangStringArg("MainWindow"), LangStringArg(".")};
    if (ZelCreateFrame(NULL, interp, 2, words, 1, appName) != MOX_OK) {
        fprintf(stderr, "no main window: %s\n", Mox_GetResult(interp));
        exit(1);
    }
    Zel_Window *mainWindow = Zel_MainWindow(interp);
    Zel_GeometryRequest(mainWindow, width, height);
    ZelBenchDrain();
    *interpPtr = interp;
    return mainWindow;
}

/* Pixmaps of width x height made, filled, copied to the window and
 * freed, per second. */
static inline double
ZelBenchPixmapFloor(double seconds, Zel_Window *winPtr, int width, int height)
{
    Display *display = winPtr->display;
    XGCValues values = {};
    values.graphics_exposures = False;
    GC gc = Zel_GetGC(winPtr, GCGraphicsExposures, &values);
    double rate = ZelBenchRate(seconds, [&] {
        Pixmap pixmap = Zel_GetPixmap(display, winPtr->windowId, width, height, winPtr->depth);
        XFillRectangle(display, pixmap, gc, 0, 0, (unsigned)width, (unsigned)height);
        XCopyArea(display, pixmap, winPtr->windowId, gc, 0, 0, (unsigned)width,
                  (unsigned)height, 0, 0);
        Zel_FreePixmap(display, pixmap);
    });
    Zel_FreeGC(display, gc);
    return rate;
}

#endif /* ZEL_BENCH_SUPPORT_PLATFORM_H */
