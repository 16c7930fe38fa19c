/*
 * rectangles.cpp --
 *
 *	Rectangle outlines and filled rectangles, solid or through a
 *	stipple.
 */
#include "os2/draw/draw.h"

namespace {

void
fillSolid(HPS ps, GC gc, LONG H, const XRectangle *rects, int count)
{
    for (int i = 0; i < count; i++) {
        const XRectangle &r = rects[i];
        RECTL rect = ZelOS2FlipRect(H, r.x, r.y, r.width, r.height);
        WinFillRect(ps, &rect, (LONG)gc->foreground);
    }
}

/* Each rectangle is an area filled through the stipple in one pass. */
void
fillStippled(HPS ps, GC gc, LONG H, const XRectangle *rects, int count)
{
    ZelOS2AreaState area;
    ZelOS2BeginStippledFill(ps, gc, H, &area);
    LINEBUNDLE saved;
    ZelOS2SetLineBundle(ps, gc, LINETYPE_INVISIBLE, &saved);
    for (int i = 0; i < count; i++) {
        const XRectangle &r = rects[i];
        RECTL rect = ZelOS2FlipRect(H, r.x, r.y, r.width, r.height);
        POINTL corner = {rect.xLeft, rect.yBottom}, opposite = {rect.xRight, rect.yTop};
        GpiMove(ps, &corner);
        GpiBox(ps, DRO_FILL, &opposite, 0, 0);
    }
    ZelOS2RestoreLineBundle(ps, &saved);
    ZelOS2EndStippledFill(ps, &area);
}

} // namespace

/*
 * XDrawRectangle --
 *
 *	The outline covers width + 1 by height + 1 pels, as in X11: the
 *	platform's box lights both of its corners, so the corners are the
 *	first and the last pel of the outline.
 */
extern "C" int
XDrawRectangle(Display *display, Drawable d, GC gc, int x, int y, unsigned int width,
               unsigned int height)
{
    ZelOS2Drawing drawing;
    if (!ZelOS2BeginDrawing(display, d, gc, &drawing)) {
        return 0;
    }
    HPS ps = drawing.ps;
    LONG H = drawing.height;
    LINEBUNDLE saved;
    ZelOS2SetLineBundle(ps, gc, LINETYPE_SOLID, &saved);
    LONG pattern = GpiQueryPattern(ps);
    GpiSetPattern(ps, PATSYM_NOSHADE);
    POINTL position;
    GpiQueryCurrentPosition(ps, &position);
    POINTL topLeft = {x, H - y};
    POINTL bottomRight = {x + (LONG)width, H - y - (LONG)height};
    GpiMove(ps, &topLeft);
    GpiBox(ps, DRO_OUTLINE, &bottomRight, 0, 0);
    GpiMove(ps, &position);
    ZelOS2RestoreLineBundle(ps, &saved);
    GpiSetPattern(ps, pattern);
    ZelOS2EndDrawing(&drawing);
    return 0;
}

extern "C" int
XFillRectangles(Display *display, Drawable d, GC gc, XRectangle *rects, int count)
{
    ZelOS2Drawing drawing;
    if (!ZelOS2BeginDrawing(display, d, gc, &drawing)) {
        return 0;
    }
    if (ZelOS2HasStipple(gc)) {
        fillStippled(drawing.ps, gc, drawing.height, rects, count);
    } else {
        /* Tiled fills are drawn solid. */
        fillSolid(drawing.ps, gc, drawing.height, rects, count);
    }
    ZelOS2EndDrawing(&drawing);
    return 0;
}

extern "C" int
XFillRectangle(Display *display, Drawable d, GC gc, int x, int y, unsigned int width,
               unsigned int height)
{
    XRectangle rect = {(short)x, (short)y, (unsigned short)width, (unsigned short)height};
    return XFillRectangles(display, d, gc, &rect, 1);
}
