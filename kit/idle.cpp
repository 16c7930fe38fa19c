/*
 * idle.cpp --
 *
 *	Idle passes and drawing.  Any number of requests before idle time
 *	make one pass, which is handed the bits of everything asked for.  A
 *	pass clears its pending bits as it starts, so that a request made
 *	while it runs, or while the window was unmapped, queues a new one.
 *	Drawing goes through a pixmap of the window's size, so the window
 *	never shows a half-drawn widget.
 */
#include "kit_int.h"

namespace {

void
runPass(ZelKitWidget *widgetPtr, ZelKitPass pass, ZelKitPassProc *proc)
{
    unsigned what = widgetPtr->pending[pass];

    widgetPtr->pending[pass] = 0;
    if (proc == NULL) {
        return;
    }
    ZelKitHold(widgetPtr);
    proc(widgetPtr, what);
    ZelKitRelease(widgetPtr);
}

void
runDisplay(ClientData clientData)
{
    ZelKitWidget *widgetPtr = (ZelKitWidget *)clientData;
    runPass(widgetPtr, ZEL_KIT_DISPLAY, widgetPtr->classPtr->display);
}

void
runLayout(ClientData clientData)
{
    ZelKitWidget *widgetPtr = (ZelKitWidget *)clientData;
    runPass(widgetPtr, ZEL_KIT_LAYOUT, widgetPtr->classPtr->idleLayout);
}

/* One idle procedure per pass: a cancellation names the procedure. */
Mox_IdleProc *const passRunners[ZEL_KIT_PASS_COUNT] = {runDisplay, runLayout};

GC
copyGC(ZelKitWidget *widgetPtr)
{
    if (widgetPtr->copyGC == NULL) {
        XGCValues values = {};
        values.graphics_exposures = False;
        widgetPtr->copyGC = Zel_GetGC(widgetPtr->window, GCGraphicsExposures, &values);
    }
    return widgetPtr->copyGC;
}

} // namespace

void
ZelKitSchedule(ZelKitWidget *widgetPtr, ZelKitPass pass, unsigned what)
{
    if (what == 0 || widgetPtr->window == NULL) {
        return;
    }
    if (widgetPtr->pending[pass] == 0) {
        Mox_DoWhenIdle(passRunners[pass], widgetPtr);
    }
    widgetPtr->pending[pass] |= what;
}

void
ZelKitScheduleRedraw(ZelKitWidget *widgetPtr, unsigned what)
{
    if (ZelKitViewable(widgetPtr)) {
        ZelKitSchedule(widgetPtr, ZEL_KIT_DISPLAY, what);
    }
}

void
ZelKitCancel(ZelKitWidget *widgetPtr, ZelKitPass pass)
{
    if (widgetPtr->pending[pass] != 0) {
        widgetPtr->pending[pass] = 0;
        Mox_CancelIdleCall(passRunners[pass], widgetPtr);
    }
}

void
ZelKitCancelPasses(ZelKitWidget *widgetPtr)
{
    for (int pass = 0; pass < ZEL_KIT_PASS_COUNT; pass++) {
        ZelKitCancel(widgetPtr, (ZelKitPass)pass);
    }
}

/*
 * ZelKitDrawBorder --
 *
 *	The 3-D border inside the highlight ring, and the ring in the
 *	highlight colour while the widget has the focus, else in the
 *	highlight background.
 */
void
ZelKitDrawBorder(ZelKitWidget *widgetPtr, Drawable drawable)
{
    Zel_Window *winPtr = widgetPtr->window;
    int ring = widgetPtr->highlightWidth;
    int width = winPtr->winChanges.width - 2 * ring;
    int height = winPtr->winChanges.height - 2 * ring;

    if (widgetPtr->border != NULL && width > 0 && height > 0) {
        Zel_Draw3DRectangle(winPtr, drawable, widgetPtr->border, ring, ring, width, height,
                            widgetPtr->borderWidth, widgetPtr->relief);
    }
    XColor *color = (widgetPtr->flags & ZEL_KIT_GOT_FOCUS) ? widgetPtr->highlightColor
                                                            : widgetPtr->highlightBgColor;
    if (ring > 0 && color != NULL) {
        Zel_DrawFocusHighlight(winPtr, Zel_GCForColor(color, drawable), ring, drawable);
    }
}

/*
 * ZelKitOffscreen --
 *
 *	Without a pixmap (the platform may refuse one) the pass draws
 *	nothing; the next change or exposure draws again.
 */
void
ZelKitOffscreen(ZelKitWidget *widgetPtr, ZelKitDrawProc *draw, unsigned what,
                ZelKitBorderOrder order)
{
    Zel_Window *winPtr = widgetPtr->window;

    if (!ZelKitViewable(widgetPtr)) {
        return;
    }
    Display *display = widgetPtr->display;
    ZelKitArea area = {0, 0, winPtr->winChanges.width, winPtr->winChanges.height};
    Pixmap pixmap = Zel_GetPixmap(display, winPtr->windowId, area.width, area.height,
                                  winPtr->depth);
    if (pixmap == None) {
        return;
    }
    if (order == ZEL_KIT_BORDER_BEFORE) {
        ZelKitDrawBorder(widgetPtr, pixmap);
    }
    draw(widgetPtr, pixmap, what, &area);
    if (order == ZEL_KIT_BORDER_AFTER) {
        ZelKitDrawBorder(widgetPtr, pixmap);
    }
    GC gc = copyGC(widgetPtr);
    if (gc != NULL && area.width > 0 && area.height > 0) {
        XCopyArea(display, pixmap, winPtr->windowId, gc, area.x, area.y,
                  (unsigned)area.width, (unsigned)area.height, area.x, area.y);
    }
    Zel_FreePixmap(display, pixmap);
}
