/*
 * arcs.cpp --
 *
 *	Arcs, chords and pie slices of the ellipse inscribed in a rectangle.
 *	X11 gives the start angle counter-clockwise from three o'clock and a
 *	signed extent, both in 64ths of a degree.  The platform's partial
 *	arc sweeps counter-clockwise from its start; a negative extent turns
 *	the ellipse over (its Q parameter negative), so that it sweeps the
 *	other way, and the start angle is turned over with it.
 */
#include "os2/draw/draw.h"

#include <math.h>
#include <stdlib.h>

namespace {

struct Arc {
    POINTL centre;
    POINTL start;      /* the first point of the arc */
    FIXED startAngle;  /* platform degrees */
    FIXED sweepAngle;
    ARCPARAMS params;
};

Arc
arcOf(LONG H, int x, int y, unsigned int width, unsigned int height, int angle1, int angle2)
{
    Arc arc;
    int direction = angle2 < 0 ? -1 : 1;
    long start = (long)direction * angle1 / 64 % 360;
    if (start < 0) {
        start += 360;
    }
    long sweep = labs((long)angle2) / 64;
    arc.params.lP = (LONG)width / 2;
    arc.params.lQ = direction * ((LONG)height / 2);
    arc.params.lR = 0;
    arc.params.lS = 0;
    arc.centre.x = (LONG)(x + width * 0.5);
    arc.centre.y = (LONG)((H - y) - height * 0.5);
    /* Where the platform's arc begins, so that moving there first draws
     * no line before it. */
    double t = (double)start * M_PI / 180.0;
    arc.start.x = (LONG)llround(arc.centre.x + arc.params.lP * cos(t));
    arc.start.y = (LONG)llround(arc.centre.y + arc.params.lQ * sin(t));
    arc.startAngle = (FIXED)(start << 16);
    arc.sweepAngle = (FIXED)(sweep << 16);
    return arc;
}

void
partialArc(HPS ps, Arc *arc)
{
    GpiPartialArc(ps, &arc->centre, MAKEFIXED(1, 0), arc->startAngle, arc->sweepAngle);
}

void
outline(HPS ps, GC gc, Arc *arc)
{
    LINEBUNDLE saved;
    ZelOS2SetLineBundle(ps, gc, LINETYPE_SOLID, &saved);
    LONG pattern = GpiQueryPattern(ps);
    GpiSetPattern(ps, PATSYM_NOSHADE);
    GpiMove(ps, &arc->start);
    partialArc(ps, arc);
    ZelOS2RestoreLineBundle(ps, &saved);
    GpiSetPattern(ps, pattern);
}

/* A chord: the area closed by the line from the arc's end back to its
 * start; a pie slice: the area closed through the centre. */
void
fill(HPS ps, GC gc, Arc *arc)
{
    LONG pattern = GpiQueryPattern(ps);
    GpiSetPattern(ps, PATSYM_SOLID);
    GpiSetColor(ps, (LONG)gc->foreground);
    LINEBUNDLE saved;
    ZelOS2SetLineBundle(ps, gc, LINETYPE_SOLID, &saved);
    if (gc->arc_mode == ArcChord) {
        GpiSetLineType(ps, LINETYPE_INVISIBLE);
        GpiMove(ps, &arc->start);
        partialArc(ps, arc);
        GpiSetLineType(ps, LINETYPE_SOLID);
        GpiBeginArea(ps, BA_BOUNDARY);
        partialArc(ps, arc);
        GpiEndArea(ps);
    } else if (gc->arc_mode == ArcPieSlice) {
        GpiMove(ps, &arc->centre);
        GpiBeginArea(ps, BA_BOUNDARY);
        partialArc(ps, arc);
        GpiLine(ps, &arc->centre);
        GpiEndArea(ps);
    }
    ZelOS2RestoreLineBundle(ps, &saved);
    GpiSetPattern(ps, pattern);
}

} // namespace

int
ZelOS2DrawOrFillArc(Display *display, Drawable d, GC gc, int x, int y, unsigned int width,
                    unsigned int height, int angle1, int angle2, int filled)
{
    ZelOS2Drawing drawing;
    if (!ZelOS2BeginDrawing(display, d, gc, &drawing)) {
        return 0;
    }
    Arc arc = arcOf(drawing.height, x, y, width, height, angle1, angle2);
    ARCPARAMS savedParams;
    GpiQueryArcParams(drawing.ps, &savedParams);
    GpiSetArcParams(drawing.ps, &arc.params);
    if (filled) {
        fill(drawing.ps, gc, &arc);
    } else {
        outline(drawing.ps, gc, &arc);
    }
    GpiSetArcParams(drawing.ps, &savedParams);
    ZelOS2EndDrawing(&drawing);
    return 0;
}

extern "C" int
XDrawArc(Display *display, Drawable d, GC gc, int x, int y, unsigned int width,
         unsigned int height, int angle1, int angle2)
{
    display->request++;
    return ZelOS2DrawOrFillArc(display, d, gc, x, y, width, height, angle1, angle2, 0);
}

extern "C" int
XFillArc(Display *display, Drawable d, GC gc, int x, int y, unsigned int width,
         unsigned int height, int angle1, int angle2)
{
    display->request++;
    return ZelOS2DrawOrFillArc(display, d, gc, x, y, width, height, angle1, angle2, 1);
}
