/*
 * polygon.cpp --
 *
 *	Polygons in a relief.  The border runs along the left side of the
 *	path from each point to the next (the right side for a negative
 *	width): each edge is shifted sideways by the border width, and the
 *	quadrilateral between an edge and its shifted copy, cut where the
 *	shifted copies of neighbouring edges cross, is filled light or dark
 *	by the direction the edge faces.
 */
#include "core/border/border_int.h"

#include <math.h>
#include <stdint.h>

namespace {

/* shiftTable[i]: 128 / cos(atan(i / 128)), rounded; the length of a
 * line of slope i/128 per 128 units of its longer extent. */
int shiftTable[129];

void
fillShiftTable(void)
{
    if (shiftTable[0] != 0) {
        return;
    }
    for (int i = 0; i <= 128; i++) {
        shiftTable[i] = (int)(128.0 / cos(atan(i / 128.0)) + 0.5);
    }
}

/*
 * shiftLine --
 *
 *	The point p1 moved perpendicular to the line p1-p2 by distance, to
 *	the left of the direction from p1 to p2.  The line's points differ.
 */
XPoint
shiftLine(const XPoint *p1, const XPoint *p2, int distance)
{
    fillShiftTable();
    XPoint p3 = *p1;
    int dx = p2->x - p1->x;
    int dy = p2->y - p1->y;
    bool dxNeg = dx < 0, dyNeg = dy < 0;
    if (dxNeg) dx = -dx;
    if (dyNeg) dy = -dy;
    if (dy <= dx) {
        int d = (distance * shiftTable[(dy << 7) / dx] + 64) >> 7;
        p3.y = (short)(p3.y + (dxNeg ? d : -d));
    } else {
        int d = (distance * shiftTable[(dx << 7) / dy] + 64) >> 7;
        p3.x = (short)(p3.x + (dyNeg ? -d : d));
    }
    return p3;
}

/* p / q rounded to the nearest integer, halves away from zero, held in a
 * coordinate. */
short
roundedQuotient(int64_t p, int64_t q)
{
    if (q < 0) {
        p = -p;
        q = -q;
    }
    int64_t v = p >= 0 ? (p + q / 2) / q : -((q / 2 - p) / q);
    /* Nearly parallel lines cross far away: keep the point on the line's
     * side of the coordinate range instead of letting it wrap. */
    if (v > INT16_MAX) v = INT16_MAX;
    if (v < INT16_MIN) v = INT16_MIN;
    return (short)v;
}

/*
 * intersect --
 *
 *	Where the line a1-a2 crosses the line b1-b2, into *iPtr.  Answers
 *	false for parallel lines, leaving *iPtr alone.  The products of
 *	coordinate differences overflow an int at ordinary sizes, so they
 *	are 64-bit.
 */
bool
intersect(const XPoint *a1, const XPoint *a2, const XPoint *b1, const XPoint *b2, XPoint *iPtr)
{
    int64_t dxa = a2->x - a1->x, dya = a2->y - a1->y;
    int64_t dxb = b2->x - b1->x, dyb = b2->y - b1->y;
    int64_t dxadyb = dxa * dyb, dxbdya = dxb * dya;
    int64_t dxadxb = dxa * dxb, dyadyb = dya * dyb;
    if (dxadyb == dxbdya) {
        return false;
    }
    int64_t p = a1->x * dxbdya - b1->x * dxadyb + (int64_t)(b1->y - a1->y) * dxadxb;
    iPtr->x = roundedQuotient(p, dxbdya - dxadyb);
    p = a1->y * dxadyb - b1->y * dxbdya + (int64_t)(b1->x - a1->x) * dyadyb;
    iPtr->y = roundedQuotient(p, dxadyb - dxbdya);
    return true;
}

bool
samePoint(const XPoint *a, const XPoint *b)
{
    return a->x == b->x && a->y == b->y;
}

XPoint
offset(const XPoint *base, const XPoint *from, const XPoint *to)
{
    XPoint p;
    p.x = (short)(base->x + (to->x - from->x));
    p.y = (short)(base->y + (to->y - from->y));
    return p;
}

} // namespace

extern "C" void
Zel_Draw3DPolygon(Zel_Window *winPtr, Drawable drawable, Zel_3DBorder *borderPtr,
                  XPoint *pointPtr, int numPoints, int borderWidth, int leftRelief)
{
    ZelBorderShadows(borderPtr, winPtr);
    if (leftRelief == ZEL_RELIEF_GROOVE || leftRelief == ZEL_RELIEF_RIDGE) {
        int half = borderWidth / 2;
        bool groove = leftRelief == ZEL_RELIEF_GROOVE;
        Zel_Draw3DPolygon(winPtr, drawable, borderPtr, pointPtr, numPoints, half,
                          groove ? ZEL_RELIEF_RAISED : ZEL_RELIEF_SUNKEN);
        Zel_Draw3DPolygon(winPtr, drawable, borderPtr, pointPtr, numPoints, -half,
                          groove ? ZEL_RELIEF_SUNKEN : ZEL_RELIEF_RAISED);
        return;
    }
    if (numPoints > 0 && samePoint(&pointPtr[numPoints - 1], &pointPtr[0])) {
        numPoints--;
    }
    if (numPoints < 2) {
        return;
    }

    XPoint poly[4] = {}, b1 = {}, b2 = {}, c = {};
    int pointsSeen = 0;
    XPoint *p1 = &pointPtr[numPoints - 2];
    XPoint *p2 = p1 + 1;
    for (int i = -2; i < numPoints; i++, p1 = p2, p2++) {
        if (i == -1 || i == numPoints - 1) {
            p2 = pointPtr;
        }
        if (samePoint(p1, p2)) {
            continue;
        }
        XPoint newB1 = shiftLine(p1, p2, borderWidth);
        XPoint newB2 = offset(&newB1, p1, p2);
        poly[3] = *p1;
        bool parallel = false;
        if (pointsSeen >= 1) {
            parallel = !intersect(&newB1, &newB2, &b1, &b2, &poly[2]);
            if (parallel) {
                /* Edges in one line: close the piece with a cut square to
                 * the path at p1. */
                XPoint perp;
                perp.x = (short)(p1->x + (p2->y - p1->y));
                perp.y = (short)(p1->y - (p2->x - p1->x));
                intersect(p1, &perp, &b1, &b2, &poly[2]);
                intersect(p1, &perp, &newB1, &newB2, &c);
                XPoint shift1 = shiftLine(p1, &perp, borderWidth);
                XPoint shift2 = offset(&shift1, p1, &perp);
                intersect(p1, p2, &shift1, &shift2, &poly[3]);
            }
        }
        if (pointsSeen >= 2) {
            int dx = poly[3].x - poly[0].x;
            int dy = poly[3].y - poly[0].y;
            bool lightOnLeft = dx > 0 ? dy <= dx : dy < dx;
            GC gc = lightOnLeft != (leftRelief == ZEL_RELIEF_RAISED) ? borderPtr->lightGC
                                                                     : borderPtr->darkGC;
            XFillPolygon(winPtr->display, drawable, gc, poly, 4, Convex, CoordModeOrigin);
        }
        b1 = newB1;
        b2 = newB2;
        poly[0] = poly[3];
        if (parallel) {
            poly[1] = c;
        } else if (pointsSeen >= 1) {
            poly[1] = poly[2];
        }
        pointsSeen++;
    }
}

extern "C" void
Zel_Fill3DPolygon(Zel_Window *winPtr, Drawable drawable, Zel_3DBorder *borderPtr,
                  XPoint *pointPtr, int numPoints, int borderWidth, int leftRelief)
{
    XFillPolygon(winPtr->display, drawable, borderPtr->bgGC, pointPtr, numPoints, Complex,
                 CoordModeOrigin);
    if (leftRelief != ZEL_RELIEF_FLAT) {
        Zel_Draw3DPolygon(winPtr, drawable, borderPtr, pointPtr, numPoints, borderWidth,
                          leftRelief);
    }
}
