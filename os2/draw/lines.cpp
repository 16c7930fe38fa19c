/*
 * lines.cpp --
 *
 *	Points, lines, polylines and filled polygons.
 */
#include "os2/draw/draw.h"

namespace {

// Converts X points to platform points and draws them as one open polyline or one filled polygon.
// The X calls bracket the work with ZelOS2BeginDrawing and ZelOS2EndDrawing, and in between
// ZelOS2DrawPolygon sets the line attributes, picks a stippled or a solid drawing and puts the
// line attributes back. Single lines and points are passed on as two-point polylines.
void
drawFigure(HPS ps, GC gc, PPOINTL pts, int count, int kind)
{
    GpiMove(ps, &pts[0]);
    if (kind == ZEL_OS2_FILLED_POLYGON) {
        // The move above already supplies the first vertex, so only the rest are passed: a
        // triangle's 3 points become a move and 2 vertices.
        POLYGON polygon = {(ULONG)count - 1, pts + 1};
        ULONG rule = gc->fill_rule != EvenOddRule ? POLYGON_WINDING : POLYGON_ALTERNATE;
        GpiPolygons(ps, 1, &polygon, rule, 0);
    } else {
        GpiPolyLine(ps, count - 1, pts + 1);
    }
}

/* The platform patterns areas only: a stippled polyline is drawn solid. */
void
drawSolid(HPS ps, GC gc, PPOINTL pts, int count, int kind)
{
    LONG pattern = GpiQueryPattern(ps), color = GpiQueryColor(ps);
    GpiSetColor(ps, (LONG)gc->foreground);
    GpiSetPattern(ps, PATSYM_SOLID);
    GpiSetMix(ps, ZelOS2GCMix(gc));
    drawFigure(ps, gc, pts, count, kind);
    GpiSetColor(ps, color);
    GpiSetPattern(ps, pattern);
}

} // namespace

void
ZelOS2DrawPolygon(HPS ps, GC gc, Drawable d, const XPoint *points, int count, int mode,
                  LONG lineType, int kind)
{
    RECTL bounds;
    PPOINTL pts = ZelOS2ConvertPoints(d, points, count, mode == CoordModePrevious, &bounds);
    // Leaving here is balanced, since no attribute of the presentation space has been changed yet.
    if (pts == NULL) {
        return;
    }
    LINEBUNDLE saved;
    ZelOS2SetLineBundle(ps, gc, lineType, &saved);
    if (kind == ZEL_OS2_FILLED_POLYGON && ZelOS2HasStipple(gc)) {
        ZelOS2AreaState area;
        // The drawable's height lets the stipple's origin, counted from the top in X, be turned
        // into a platform position counted from the bottom.
        ZelOS2BeginStippledFill(ps, gc, ZelOS2DrawableHeight(d), &area);
        drawFigure(ps, gc, pts, count, kind);
        ZelOS2EndStippledFill(ps, &area);
    } else {
        drawSolid(ps, gc, pts, count, kind);
    }
    ZelOS2RestoreLineBundle(ps, &saved);
}

extern "C" int
XDrawLines(Display *display, Drawable d, GC gc, XPoint *points, int count, int mode)
{
    ZelOS2Drawing drawing;
    // ZelOS2EndDrawing runs only after a successful begin; otherwise nothing is drawn and the
    // result is still 0.
    if (ZelOS2BeginDrawing(display, d, gc, &drawing)) {
        ZelOS2DrawPolygon(drawing.ps, gc, d, points, count, mode, LINETYPE_SOLID,
                          ZEL_OS2_POLYLINE);
        ZelOS2EndDrawing(&drawing);
    }
    return 0;
}

extern "C" int
XDrawLine(Display *display, Drawable d, GC gc, int x1, int y1, int x2, int y2)
{
    XPoint points[2] = {{(short)x1, (short)y1}, {(short)x2, (short)y2}};
    return XDrawLines(display, d, gc, points, 2, CoordModeOrigin);
}

/* Every point is a line from itself to itself; the mode is not used. */
extern "C" int
XDrawPoints(Display *display, Drawable d, GC gc, XPoint *points, int count, int mode)
{
    for (int i = 0; i < count; i++) {
        XDrawLine(display, d, gc, points[i].x, points[i].y, points[i].x, points[i].y);
    }
    return 0;
}

/* The shape hint is not needed: every polygon is filled as complex. */
extern "C" int
XFillPolygon(Display *display, Drawable d, GC gc, XPoint *points, int count, int shape,
             int mode)
{
    ZelOS2Drawing drawing;
    if (ZelOS2BeginDrawing(display, d, gc, &drawing)) {
        // The invisible line type keeps the polygon's edge from being stroked over the fill.
        ZelOS2DrawPolygon(drawing.ps, gc, d, points, count, mode, LINETYPE_INVISIBLE,
                          ZEL_OS2_FILLED_POLYGON);
        ZelOS2EndDrawing(&drawing);
    }
    return 0;
}
