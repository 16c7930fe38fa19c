/*
 * display.cpp --
 *
 *	Damage and redraw.  A change never draws: it adds its rectangle, in
 *	canvas coordinates, to the canvas's damage and asks the kit for the
 *	display pass, which any number of changes share.  The pass picks the
 *	current item again when the display list changed, then redraws only
 *	the damaged part of the drawing area through a pixmap with a margin
 *	of 30 pixels (so that items are drawn whole at its edges), copies it
 *	to the window, draws the frame and the focus ring over it when they
 *	were damaged, and tells the scroll commands of a changed view.
 */
#include "canvas.h"

namespace {

/* The pixmap's margin around the area it redraws. */
const int kMargin = 30;

struct Area {
    int x1, y1, x2, y2;
};

int
maxOf(int a, int b)
{
    return a > b ? a : b;
}

int
minOf(int a, int b)
{
    return a < b ? a : b;
}

/* Whether an item's box meets an area: boxes touching at an edge meet. */
bool
boxMeets(const Zel_CanvasItem *itemPtr, const Area &area)
{
    return itemPtr->x1 < area.x2 && itemPtr->y1 < area.y2 && itemPtr->x2 >= area.x1
           && itemPtr->y2 >= area.y1;
}

/* The damage, handed over to the pass that draws it: damage made from
 * here on belongs to the next pass. */
Area
takeDamage(ZelCanvas *canvasPtr)
{
    Area damage = {canvasPtr->redrawX1, canvasPtr->redrawY1, canvasPtr->redrawX2,
                   canvasPtr->redrawY2};
    if (!(canvasPtr->kit.flags & ZEL_CANVAS_DAMAGED)) {
        damage = Area{0, 0, 0, 0};
    }
    canvasPtr->kit.flags &= ~ZEL_CANVAS_DAMAGED;
    canvasPtr->redrawX1 = canvasPtr->redrawY1 = canvasPtr->redrawX2 = canvasPtr->redrawY2 = 0;
    return damage;
}

/* Picks the current item again while the display list keeps changing
 * under the pointer; false once the window is gone (its bindings may
 * destroy it). */
bool
repick(ZelCanvas *canvasPtr)
{
    while (canvasPtr->kit.flags & ZEL_CANVAS_REPICK_NEEDED) {
        canvasPtr->kit.flags &= ~ZEL_CANVAS_REPICK_NEEDED;
        CanvasPickCurrentItem(canvasPtr, &canvasPtr->pickEvent);
        if (canvasPtr->kit.window == NULL) {
            return false;
        }
    }
    return true;
}

/*
 * drawItems --
 *
 *	The visible part of the damage, from the bottom item up, into a
 *	pixmap whose corner is drawableXOrigin, drawableYOrigin; an item of
 *	a type that is always redrawn is drawn whenever it meets the damage.
 */
void
drawItems(ZelCanvas *canvasPtr, const Area &damage)
{
    Zel_Window *winPtr = canvasPtr->kit.window;
    Display *display = canvasPtr->kit.display;
    long long inset = canvasPtr->kit.inset;
    Area screen = {
        maxOf(ZelCanvasClampInt(canvasPtr->xOrigin + inset), damage.x1),
        maxOf(ZelCanvasClampInt(canvasPtr->yOrigin + inset), damage.y1),
        minOf(ZelCanvasClampInt(canvasPtr->xOrigin + (long long)winPtr->winChanges.width - inset),
              damage.x2),
        minOf(ZelCanvasClampInt(canvasPtr->yOrigin + (long long)winPtr->winChanges.height - inset),
              damage.y2),
    };
    if (screen.x1 >= screen.x2 || screen.y1 >= screen.y2) {
        return;
    }
    int width = ZelCanvasClampInt((long long)screen.x2 - screen.x1);
    int height = ZelCanvasClampInt((long long)screen.y2 - screen.y1);
    Pixmap pixmap = Zel_GetPixmap(display, winPtr->windowId, width + 2 * kMargin,
                                  height + 2 * kMargin, winPtr->depth);
    if (pixmap == None) {
        return;
    }
    canvasPtr->drawableXOrigin = ZelCanvasClampInt((long long)screen.x1 - kMargin);
    canvasPtr->drawableYOrigin = ZelCanvasClampInt((long long)screen.y1 - kMargin);
    XFillRectangle(display, pixmap, canvasPtr->pixmapGC, kMargin, kMargin, (unsigned)width,
                   (unsigned)height);
    for (Zel_CanvasItem *itemPtr = canvasPtr->firstItem; itemPtr != NULL;
         itemPtr = itemPtr->next) {
        if (boxMeets(itemPtr, screen)
            || (itemPtr->typePtr->alwaysRedraw && boxMeets(itemPtr, damage))) {
            itemPtr->typePtr->displayProc(canvasPtr, itemPtr, display, pixmap, screen.x1,
                                          screen.y1, width, height);
        }
    }
    XCopyArea(display, pixmap, winPtr->windowId, canvasPtr->pixmapGC, kMargin, kMargin,
              (unsigned)width, (unsigned)height,
              ZelCanvasClampInt((long long)screen.x1 - canvasPtr->xOrigin),
              ZelCanvasClampInt((long long)screen.y1 - canvasPtr->yOrigin));
    Zel_FreePixmap(display, pixmap);
}

} // namespace

/*
 * Zel_CanvasRedrawArea --
 *
 *	[x1, x2) x [y1, y2) joins the damage; an empty rectangle changes
 *	nothing.  The kit's display pass is asked for whatever the window's
 *	mapping: an unmapped canvas drops its damage at idle time but still
 *	tells its scroll commands.
 */
void
Zel_CanvasRedrawArea(ZelCanvas *canvasPtr, int x1, int y1, int x2, int y2)
{
    if (x1 >= x2 || y1 >= y2) {
        return;
    }
    if (!(canvasPtr->kit.flags & ZEL_CANVAS_DAMAGED)) {
        canvasPtr->kit.flags |= ZEL_CANVAS_DAMAGED;
        canvasPtr->redrawX1 = x1;
        canvasPtr->redrawY1 = y1;
        canvasPtr->redrawX2 = x2;
        canvasPtr->redrawY2 = y2;
    } else {
        canvasPtr->redrawX1 = minOf(canvasPtr->redrawX1, x1);
        canvasPtr->redrawY1 = minOf(canvasPtr->redrawY1, y1);
        canvasPtr->redrawX2 = maxOf(canvasPtr->redrawX2, x2);
        canvasPtr->redrawY2 = maxOf(canvasPtr->redrawY2, y2);
    }
    ZelKitSchedule(&canvasPtr->kit, ZEL_KIT_DISPLAY, ZEL_KIT_REDRAW_ALL);
}

void
CanvasDamageItem(ZelCanvas *canvasPtr, Zel_CanvasItem *itemPtr)
{
    Zel_CanvasRedrawArea(canvasPtr, itemPtr->x1, itemPtr->y1, itemPtr->x2, itemPtr->y2);
}

void
CanvasDamageWindow(ZelCanvas *canvasPtr)
{
    Zel_Window *winPtr = canvasPtr->kit.window;
    if (winPtr == NULL) {
        return;
    }
    Zel_CanvasRedrawArea(
        canvasPtr, canvasPtr->xOrigin, canvasPtr->yOrigin,
        ZelCanvasClampInt((long long)canvasPtr->xOrigin + winPtr->winChanges.width),
        ZelCanvasClampInt((long long)canvasPtr->yOrigin + winPtr->winChanges.height));
}

/*
 * CanvasDisplay --
 *
 *	The kit's display pass (the record is held while it runs).  What it
 *	is asked to do is in the canvas's own state: the damage and the
 *	flags.
 */
void
CanvasDisplay(ZelKitWidget *widgetPtr, unsigned what)
{
    ZelCanvas *canvasPtr = (ZelCanvas *)widgetPtr;

    if (widgetPtr->window == NULL) {
        return;
    }
    if (ZelKitViewable(widgetPtr)) {
        if (!repick(canvasPtr)) {
            return;
        }
        Area damage = takeDamage(canvasPtr);
        if (damage.x1 < damage.x2 && damage.y1 < damage.y2) {
            drawItems(canvasPtr, damage);
        }
        if (widgetPtr->flags & ZEL_CANVAS_REDRAW_BORDERS) {
            widgetPtr->flags &= ~ZEL_CANVAS_REDRAW_BORDERS;
            ZelKitDrawBorder(widgetPtr, widgetPtr->window->windowId);
        }
    } else {
        takeDamage(canvasPtr);
    }
    if (widgetPtr->flags & ZEL_CANVAS_UPDATE_SCROLLBARS) {
        CanvasUpdateScrollbars(canvasPtr);
    }
}

/* The window item places its window on every redraw; unmapped, it is
 * told with no drawable and no area. */
void
CanvasUnmapItems(ZelCanvas *canvasPtr)
{
    for (Zel_CanvasItem *itemPtr = canvasPtr->firstItem; itemPtr != NULL;
         itemPtr = itemPtr->next) {
        if (itemPtr->typePtr->alwaysRedraw) {
            itemPtr->typePtr->displayProc(canvasPtr, itemPtr, canvasPtr->kit.display, None, 0,
                                          0, 0, 0);
        }
    }
}
