/*
 * points.cpp --
 *
 *	X points to platform points.  One buffer serves the process: it grows
 *	to exactly the number of points asked for when more are needed and
 *	never shrinks, so drawing many short lines allocates nothing.
 */
#include "os2/gc/gc.h"

#include <stdlib.h>

namespace {

PPOINTL pointBuffer;
int pointCapacity = -1;

bool
reserve(int count)
{
    if (count <= pointCapacity) {
        return true;
    }
    free(pointBuffer);
    pointBuffer = (PPOINTL)malloc((size_t)count * sizeof(POINTL));
    if (pointBuffer == NULL) {
        pointCapacity = -1;
        return false;
    }
    pointCapacity = count;
    return true;
}

void
widen(RECTL *bounds, const POINTL &p)
{
    if (p.x < bounds->xLeft) bounds->xLeft = p.x;
    if (p.x > bounds->xRight) bounds->xRight = p.x;
    if (p.y < bounds->yBottom) bounds->yBottom = p.y;
    if (p.y > bounds->yTop) bounds->yTop = p.y;
}

} // namespace

PPOINTL
ZelOS2ConvertPoints(Drawable d, const XPoint *points, int count, int relative,
                    RECTL *bounds)
{
    if (count <= 0 || !reserve(count)) {
        return NULL;
    }
    LONG H = ZelOS2DrawableHeight(d);
    pointBuffer[0].x = points[0].x;
    pointBuffer[0].y = H - points[0].y;
    bounds->xLeft = bounds->xRight = pointBuffer[0].x;
    bounds->yBottom = bounds->yTop = pointBuffer[0].y;
    for (int i = 1; i < count; i++) {
        POINTL &p = pointBuffer[i];
        if (relative) {
            p.x = pointBuffer[i - 1].x + points[i].x;
            p.y = pointBuffer[i - 1].y - points[i].y;
        } else {
            p.x = points[i].x;
            p.y = H - points[i].y;
        }
        widen(bounds, p);
    }
    return pointBuffer;
}
