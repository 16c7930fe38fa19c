/*
 * scroll.cpp --
 *
 *	Scrolling part of a window's contents, for widgets that move what
 *	they show instead of drawing it again.
 */
#include "os2/draw/draw.h"

/*
 * ZelScrollWindow --
 *
 *	Moves the pels of the X rectangle by (dx, dy) and adds the area left
 *	behind to the damage region, as an X rectangle in the screen-flipped
 *	form that every region of the port has.  Answers 1 when an area was
 *	uncovered, else 0.
 */
extern "C" int
ZelScrollWindow(Zel_Window *winPtr, GC gc, int x, int y, int width, int height, int dx,
                int dy, Region damageRgn)
{
    ZelOS2Drawable *drawPtr = ZelOS2DrawableOf(winPtr->windowId);
    HWND hwnd = (HWND)drawPtr->handle;
    LONG H = ZelOS2WindowHeight(drawPtr);
    RECTL scroll = ZelOS2FlipRect(H, x, y, (unsigned)width, (unsigned)height);
    RECTL update = {0, 0, 0, 0};
    WinShowCursor(hwnd, FALSE);
    LONG complexity = WinScrollWindow(hwnd, dx, -dy, &scroll, NULL, NULLHANDLE, &update, 0);
    WinShowCursor(hwnd, TRUE);
    if (complexity == RGN_NULL || complexity == RGN_ERROR) {
        return 0;
    }
    XRectangle damage;
    damage.x = (short)update.xLeft;
    damage.y = (short)(H - update.yTop);
    damage.width = (unsigned short)(update.xRight - update.xLeft);
    damage.height = (unsigned short)(update.yTop - update.yBottom);
    ZelUnionRectWithRegion(&damage, damageRgn, damageRgn);
    return 1;
}
