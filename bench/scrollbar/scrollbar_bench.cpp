/*
 * scrollbar_bench.cpp --
 *
 *	How fast a kit widget follows a change: "set" followed by the idle
 *	display pass it queues, per second, for a vertical scrollbar 400
 *	pixels long on the platform stand-in.  Beside it, the least such a
 *	pass can cost: the stand-in making a pixmap of the window's size,
 *	filling it, copying it to the window and freeing it.
 */
#include <stdio.h>

#include "os2/zelos2.h"
#include "bench/support/perl.h"
#include "bench/support/rate.h"
#include "ext/Scrollbar/scrollbar.h"

namespace {

constexpr double kSeconds = 0.5; /* per measurement */

void
drain()
{
    while (Mox_DoOneEvent(DONT_WAIT) != 0) {
    }
}

/* The scrollbar, mapped at its size in a mapped main window. */
ZelScrollbar *
makeScrollbar(Mox_Interp *interp, Zel_Window *mainWindow, int width, int height)
{
    Arg words[] = {LangStringArg("scrollbar"), LangStringArg(".bar")};
    if (Zel_ScrollbarCmd(mainWindow, interp, 2, words) != MOX_OK) {
        fprintf(stderr, "scrollbar: %s\n", Mox_GetResult(interp));
        exit(1);
    }
    Zel_Window *winPtr = Zel_NameToWindow(interp, ".bar", mainWindow);
    Zel_MoveResizeWindow(winPtr, 0, 0, width, height);
    Zel_MapWindow(winPtr);
    drain();
    for (ZelEventHandler *h = winPtr->handlers; h != NULL; h = h->next) {
        if (h->proc == ZelKitHandleEvent) {
            return (ZelScrollbar *)h->clientData;
        }
    }
    exit(1);
}

} // namespace

int
main()
{
    ZelBenchStartPerl();
    if (ZelOS2DllInitTerm(NULLHANDLE, 0) != 1) {
        fprintf(stderr, "the platform does not start\n");
        return 1;
    }
    Mox_Interp *interp = Mox_CreateInterp();
    Arg mainWords[] = {LangStringArg("MainWindow"), LangStringArg(".")};
    if (ZelCreateFrame(NULL, interp, 2, mainWords, 1, "kitbench") != MOX_OK) {
        fprintf(stderr, "no main window: %s\n", Mox_GetResult(interp));
        return 1;
    }
    Zel_Window *mainWindow = Zel_MainWindow(interp);
    Zel_GeometryRequest(mainWindow, 100, 420);
    drain();

    const int width = 23, length = 400;
    ZelScrollbar *bar = makeScrollbar(interp, mainWindow, width, length);
    Arg setWords[] = {LangStringArg(".bar"), LangStringArg("set"), NULL, NULL};
    long step = 0;
    double passes = ZelBenchRate(kSeconds, [&] {
        double first = (step++ % 90) / 100.0;
        LangSetDouble(&setWords[2], first);
        LangSetDouble(&setWords[3], first + 0.1);
        ZelKitWidgetCmd(bar, interp, 4, setWords);
        drain();
    });

    Zel_Window *winPtr = bar->kit.window;
    Display *display = winPtr->display;
    XGCValues values = {};
    values.graphics_exposures = False;
    GC gc = Zel_GetGC(winPtr, GCGraphicsExposures, &values);
    double floor = ZelBenchRate(kSeconds, [&] {
        Pixmap pixmap = Zel_GetPixmap(display, winPtr->windowId, width, length, winPtr->depth);
        XFillRectangle(display, pixmap, gc, 0, 0, width, length);
        XCopyArea(display, pixmap, winPtr->windowId, gc, 0, 0, width, length, 0, 0);
        Zel_FreePixmap(display, pixmap);
    });

    printf("scrollbar %d x %d: \"set\" and its display pass\n", width, length);
    printf("  %10.0f passes/s\n", passes);
    printf("  %10.0f pixmap, fill and copy of the same area/s (the drawing path's limit)\n",
           floor);
    printf("  %10.1f times the limit per pass\n", floor / passes);
    return 0;
}
