/*
 * geom.cpp --
 *
 *	Distances, area tests, box growth, cap and miter corners, and Bezier
 *	smoothing for the item types.  They run for every pointer motion
 *	over a canvas and every redisplay of a line, so they allocate
 *	nothing and call only the math library and the point conversion.
 */
#include "geom.h"

#include <math.h>

namespace {

/* 11 degrees in radians, as the single-precision value the joints have
 * always been compared with. */
const float kMiterLimit = 0.19198621809482574f;

/* The distance of the oval's centre below which a point counts as on it. */
const double kAtCentre = 1e-10;

double
clampTo(double value, double a, double b)
{
    double low = a < b ? a : b, high = a < b ? b : a;
    return value < low ? low : value > high ? high : value;
}

bool
pointInRect(const double *point, const double *rect)
{
    return point[0] >= rect[0] && point[0] <= rect[2] && point[1] >= rect[1]
           && point[1] <= rect[3];
}

bool
between(double value, double low, double high)
{
    return value >= low && value <= high;
}

/* The point of the segment closest to the point. */
void
closestOnSegment(const double *end1, const double *end2, const double *point, double *closest)
{
    double x1 = end1[0], y1 = end1[1], x2 = end2[0], y2 = end2[1];

    if (x1 == x2) {
        closest[0] = x1;
        closest[1] = clampTo(point[1], y1, y2);
        return;
    }
    if (y1 == y2) {
        closest[0] = clampTo(point[0], x1, x2);
        closest[1] = y1;
        return;
    }
    double m1 = (y2 - y1) / (x2 - x1);
    double b1 = y1 - m1 * x1;
    double m2 = -1.0 / m1;
    double b2 = point[1] - m2 * point[0];
    double x = (b2 - b1) / (m1 - m2);
    const double *end = NULL;
    if (x1 > x2) {
        end = x > x1 ? end1 : x < x2 ? end2 : NULL;
    } else {
        end = x > x2 ? end2 : x < x1 ? end1 : NULL;
    }
    closest[0] = end != NULL ? end[0] : x;
    closest[1] = end != NULL ? end[1] : m1 * x + b1;
}

void
copyPoint(double *to, const double *from)
{
    to[0] = from[0];
    to[1] = from[1];
}

/* Whether the edge counts as crossed by the ray straight down from the
 * point: its x range includes its left end and excludes its right one,
 * so a ray through a vertex counts once. */
bool
crossesBelow(const double *p0, const double *p1, const double *point)
{
    double low = p0[0] < p1[0] ? p0[0] : p1[0];
    double high = p0[0] < p1[0] ? p1[0] : p0[0];

    if (p0[0] == p1[0] || point[0] < low || point[0] >= high) {
        return false;
    }
    if (p0[1] == p1[1]) {
        return point[1] < p0[1];
    }
    double m1 = (p1[1] - p0[1]) / (p1[0] - p0[0]);
    double b1 = p0[1] - m1 * p0[0];
    return m1 * point[0] + b1 > point[1];
}

/* The square box of the radius around the point, as an oval. */
int
roundAreaTest(const double *point, double radius, const double *rect)
{
    double oval[4] = {point[0] - radius, point[1] - radius, point[0] + radius,
                      point[1] + radius};
    return GeomOvalAreaTest(oval, rect);
}

/* The direction from `from` to `to`, exact for the axis directions. */
double
direction(const double *from, const double *to)
{
    if (from[1] == to[1]) {
        return to[0] > from[0] ? 0 : M_PI;
    }
    if (from[0] == to[0]) {
        return to[1] > from[1] ? M_PI / 2 : -M_PI / 2;
    }
    return atan2(to[1] - from[1], to[0] - from[0]);
}

/* One point of the Bezier curve at t. */
void
bezierPoint(const double *control, double t, double *point)
{
    double u = 1.0 - t;
    double t2 = t * t, t3 = t2 * t, u2 = u * u, u3 = u2 * u;
    for (int i = 0; i < 2; i++) {
        point[i] = control[i] * u3
                   + 3.0 * (control[2 + i] * t * u2 + control[4 + i] * t2 * u)
                   + control[6 + i] * t3;
    }
}

/* a * p + b * q, into out. */
void
mix(double a, const double *p, double b, const double *q, double *out)
{
    out[0] = a * p[0] + b * q[0];
    out[1] = a * p[1] + b * q[1];
}

/* Where smoothing writes its points. */
struct SmoothOutput {
    ZelCanvas *canvas;
    XPoint *xPoints;
    double *dblPoints;
    int count;
};

void
emitPoint(SmoothOutput *outPtr, const double *point)
{
    if (outPtr->xPoints != NULL) {
        XPoint *xPtr = &outPtr->xPoints[outPtr->count];
        Zel_CanvasToDrawablePoint(outPtr->canvas, point[0], point[1], &xPtr->x, &xPtr->y);
    }
    if (outPtr->dblPoints != NULL) {
        copyPoint(&outPtr->dblPoints[2 * outPtr->count], point);
    }
    outPtr->count++;
}

void
emitBezier(SmoothOutput *outPtr, const double *control, int steps)
{
    if (outPtr->xPoints != NULL) {
        GeomBezierDrawablePoints(outPtr->canvas, control, steps, outPtr->xPoints + outPtr->count);
    }
    if (outPtr->dblPoints != NULL) {
        GeomBezierDoublePoints(control, steps, outPtr->dblPoints + 2 * outPtr->count);
    }
    outPtr->count += steps > 0 ? steps : 0;
}

bool
samePoint(const double *p, const double *q)
{
    return p[0] == q[0] && p[1] == q[1];
}

} // namespace

double
GeomSegmentDistance(const double *end1, const double *end2, const double *point)
{
    double closest[2];
    closestOnSegment(end1, end2, point, closest);
    return hypot(point[0] - closest[0], point[1] - closest[1]);
}

int
GeomSegmentAreaTest(const double *end1, const double *end2, const double *rect)
{
    bool inside1 = pointInRect(end1, rect), inside2 = pointInRect(end2, rect);

    if (inside1 != inside2) {
        return 0;
    }
    if (inside1) {
        return 1;
    }
    double x1 = end1[0], y1 = end1[1], x2 = end2[0], y2 = end2[1];
    if (x1 == x2) {
        return ((y1 >= rect[1]) != (y2 >= rect[1])) && between(x1, rect[0], rect[2]) ? 0 : -1;
    }
    if (y1 == y2) {
        return ((x1 >= rect[0]) != (x2 >= rect[0])) && between(y1, rect[1], rect[3]) ? 0 : -1;
    }
    double m = (y2 - y1) / (x2 - x1);
    double xMin = x1 < x2 ? x1 : x2, xMax = x1 < x2 ? x2 : x1;
    double low = y1 < y2 ? y1 : y2, high = y1 < y2 ? y2 : y1;

    double y = y1 + (rect[0] - x1) * m;
    if (between(rect[0], xMin, xMax) && between(y, rect[1], rect[3])) {
        return 0;
    }
    y += (rect[2] - rect[0]) * m;
    if (between(rect[2], xMin, xMax) && between(y, rect[1], rect[3])) {
        return 0;
    }
    double x = x1 + (rect[1] - y1) / m;
    if (between(x, rect[0], rect[2]) && between(rect[1], low, high)) {
        return 0;
    }
    x += (rect[3] - rect[1]) / m;
    if (between(x, rect[0], rect[2]) && between(rect[3], low, high)) {
        return 0;
    }
    return -1;
}

/*
 * GeomThickLineAreaTest --
 *
 *	The drawn line is a chain of pieces (a quadrilateral per segment,
 *	round caps and joints, bevel wedges); the answer is the classification
 *	they share, or 0 as soon as one differs from the first point's.  The
 *	corners live in one array: start s1, s2, end e1, e2, and s1 again to
 *	close it; a bevel wedge is tested after s1 and s2 are replaced and
 *	before e1 and e2 are, so it joins the previous segment's end corners.
 */
int
GeomThickLineAreaTest(const double *points, int numPoints, double width, int capStyle,
                      int joinStyle, const double *rect)
{
    double radius = width / 2.0;
    int inside = pointInRect(points, rect) ? 1 : -1;
    double poly[10];
    bool bevelled = false;

    for (int k = 0; k + 1 < numPoints; k++) {
        const double *p = points + 2 * k, *q = p + 2;
        bool first = k == 0, last = k + 2 == numPoints;

        if (((capStyle == CapRound && first) || (joinStyle == JoinRound && !first))
            && roundAreaTest(p, radius, rect) != inside) {
            return 0;
        }
        if (first) {
            GeomCapPoints(q, p, width, capStyle == CapProjecting, poly, poly + 2);
        } else if (joinStyle == JoinMiter && !bevelled) {
            copyPoint(poly, poly + 6);
            copyPoint(poly + 2, poly + 4);
        } else {
            GeomCapPoints(q, p, width, 0, poly, poly + 2);
            if (joinStyle == JoinBevel || bevelled) {
                copyPoint(poly + 8, poly);
                if (GeomPolygonAreaTest(poly, 5, rect) != inside) {
                    return 0;
                }
                bevelled = false;
            }
        }
        if (last) {
            GeomCapPoints(p, q, width, capStyle == CapProjecting, poly + 4, poly + 6);
        } else if (joinStyle == JoinMiter) {
            if (!GeomMiterJoinPoints(p, q, q + 2, width, poly + 4, poly + 6)) {
                bevelled = true;
                GeomCapPoints(p, q, width, 0, poly + 4, poly + 6);
            }
        } else {
            GeomCapPoints(p, q, width, 0, poly + 4, poly + 6);
        }
        copyPoint(poly + 8, poly);
        if (GeomPolygonAreaTest(poly, 5, rect) != inside) {
            return 0;
        }
    }
    if (capStyle == CapRound && numPoints > 0
        && roundAreaTest(points + 2 * (numPoints - 1), radius, rect) != inside) {
        return 0;
    }
    return inside;
}

double
GeomPolygonDistance(const double *points, int numPoints, const double *point)
{
    double best = 1.0e36;
    int crossings = 0;

    for (int i = 0; i + 1 < numPoints; i++) {
        const double *p0 = points + 2 * i, *p1 = p0 + 2;
        double closest[2];
        closestOnSegment(p0, p1, point, closest);
        crossings += crossesBelow(p0, p1, point);
        double dist = hypot(point[0] - closest[0], point[1] - closest[1]);
        if (dist < best) {
            best = dist;
        }
    }
    return (crossings & 1) ? 0.0 : best;
}

int
GeomPolygonAreaTest(const double *points, int numPoints, const double *rect)
{
    int state = numPoints > 1 ? GeomSegmentAreaTest(points, points + 2, rect) : -1;

    if (state == 0) {
        return 0;
    }
    for (int i = 1; i + 1 < numPoints; i++) {
        if (GeomSegmentAreaTest(points + 2 * i, points + 2 * i + 2, rect) != state) {
            return 0;
        }
    }
    if (state == 1) {
        return 1;
    }
    /* Every edge lies outside: the rectangle may still lie inside. */
    return GeomPolygonDistance(points, numPoints, rect) == 0.0 ? 0 : -1;
}

double
GeomOvalDistance(const double *oval, double width, int filled, const double *point)
{
    double dx = point[0] - (oval[0] + oval[2]) / 2;
    double dy = point[1] - (oval[1] + oval[3]) / 2;
    double toCentre = hypot(dx, dy);
    double scaled = hypot(dx / ((oval[2] + width - oval[0]) / 2),
                          dy / ((oval[3] + width - oval[1]) / 2));

    if (scaled > 1.0) {
        return (toCentre / scaled) * (scaled - 1.0);
    }
    if (filled) {
        return 0.0;
    }
    double dist;
    if (scaled > kAtCentre) {
        dist = (toCentre / scaled) * (1.0 - scaled) - width;
    } else {
        double xDiam = oval[2] - oval[0], yDiam = oval[3] - oval[1];
        dist = ((xDiam < yDiam ? xDiam : yDiam) - width) / 2;
    }
    return dist < 0.0 ? 0.0 : dist;
}

int
GeomOvalAreaTest(const double *oval, const double *rect)
{
    if (rect[0] <= oval[0] && rect[2] >= oval[2] && rect[1] <= oval[1] && rect[3] >= oval[3]) {
        return 1;
    }
    if (rect[2] < oval[0] || rect[0] > oval[2] || rect[3] < oval[1] || rect[1] > oval[3]) {
        return -1;
    }
    double cx = (oval[0] + oval[2]) / 2, cy = (oval[1] + oval[3]) / 2;
    double rx = (oval[2] - oval[0]) / 2, ry = (oval[3] - oval[1]) / 2;

    /* The nearest point of each vertical side, then of each horizontal
     * one, against the ellipse's equation. */
    double dy = rect[1] - cy;
    if (dy < 0) {
        dy = cy - rect[3];
        if (dy < 0) {
            dy = 0;
        }
    }
    dy = (dy / ry) * (dy / ry);
    for (int i = 0; i <= 2; i += 2) {
        double t = (rect[i] - cx) / rx;
        if (t * t + dy <= 1.0) {
            return 0;
        }
    }
    double dx = rect[0] - cx;
    if (dx < 0) {
        dx = cx - rect[2];
        if (dx < 0) {
            dx = 0;
        }
    }
    dx = (dx / rx) * (dx / rx);
    for (int i = 1; i <= 3; i += 2) {
        double t = (rect[i] - cy) / ry;
        if (dx + t * t < 1.0) {
            return 0;
        }
    }
    return -1;
}

void
GeomBboxAddPoint(Zel_CanvasItem *itemPtr, const double *point)
{
    int x = ZelCanvasTruncate(point[0] + 0.5);
    int y = ZelCanvasTruncate(point[1] + 0.5);

    if (x < itemPtr->x1) {
        itemPtr->x1 = x;
    }
    if (x > itemPtr->x2) {
        itemPtr->x2 = x;
    }
    if (y < itemPtr->y1) {
        itemPtr->y1 = y;
    }
    if (y > itemPtr->y2) {
        itemPtr->y2 = y;
    }
}

void
GeomBezierDrawablePoints(ZelCanvas *canvas, const double *control, int steps, XPoint *xPoints)
{
    for (int i = 1; i <= steps; i++) {
        double point[2];
        bezierPoint(control, (double)i / steps, point);
        Zel_CanvasToDrawablePoint(canvas, point[0], point[1], &xPoints[i - 1].x,
                                  &xPoints[i - 1].y);
    }
}

void
GeomBezierDoublePoints(const double *control, int steps, double *points)
{
    for (int i = 1; i <= steps; i++) {
        bezierPoint(control, (double)i / steps, points + 2 * (i - 1));
    }
}

/*
 * GeomSmoothPoints --
 *
 *	One cubic piece around each interior point, its ends halfway to the
 *	neighbours; an open list starts and ends at its end points, a closed
 *	one also goes round its first point.  A piece with two coincident
 *	points is one straight point.
 */
int
GeomSmoothPoints(ZelCanvas *canvas, const double *points, int numPoints, int steps,
                 XPoint *xPoints, double *dblPoints)
{
    SmoothOutput out = {canvas, xPoints, dblPoints, 0};
    double control[8];

    if (numPoints <= 0) {
        return 0;
    }
    const double *lastPoint = points + 2 * (numPoints - 1);
    bool closed = numPoints > 2 && samePoint(points, lastPoint);
    if (closed) {
        const double *before = lastPoint - 2;
        mix(0.5, before, 0.5, points, control);
        mix(0.167, before, 0.833, points, control + 2);
        mix(0.833, points, 0.167, points + 2, control + 4);
        mix(0.5, points, 0.5, points + 2, control + 6);
        emitPoint(&out, control);
        emitBezier(&out, control, steps);
    } else {
        emitPoint(&out, points);
    }
    for (int i = 2; i < numPoints; i++) {
        const double *a = points + 2 * (i - 2), *b = a + 2, *c = b + 2;
        if (!closed && i == 2) {
            copyPoint(control, a);
            mix(0.333, a, 0.667, b, control + 2);
        } else {
            mix(0.5, a, 0.5, b, control);
            mix(0.167, a, 0.833, b, control + 2);
        }
        if (!closed && i == numPoints - 1) {
            mix(0.667, b, 0.333, c, control + 4);
            copyPoint(control + 6, c);
        } else {
            mix(0.833, b, 0.167, c, control + 4);
            mix(0.5, b, 0.5, c, control + 6);
        }
        if (samePoint(a, b) || samePoint(b, c)) {
            emitPoint(&out, control + 6);
        } else {
            emitBezier(&out, control, steps);
        }
    }
    return out.count;
}

/*
 * GeomMiterJoinPoints --
 *
 *	The corners lie on the bisector of the joint, as far from the vertex
 *	as half the width over the sine of half the angle.
 */
int
GeomMiterJoinPoints(const double *p1, const double *p2, const double *p3, double width,
                    double *m1, double *m2)
{
    double theta1 = direction(p2, p1);
    double theta2 = direction(p2, p3);
    double theta = theta1 - theta2;

    if (theta > M_PI) {
        theta -= 2 * M_PI;
    } else if (theta < -M_PI) {
        theta += 2 * M_PI;
    }
    if (theta < kMiterLimit && theta > -kMiterLimit) {
        return 0;
    }
    double dist = fabs(0.5 * width / sin(0.5 * theta));
    double theta3 = (theta1 + theta2) / 2;
    if (sin(theta3 - (theta1 + M_PI)) < 0) {
        theta3 += M_PI;
    }
    double dx = dist * cos(theta3), dy = dist * sin(theta3);
    m1[0] = p2[0] + dx;
    m1[1] = p2[1] + dy;
    m2[0] = p2[0] - dx;
    m2[1] = p2[1] - dy;
    return 1;
}

void
GeomCapPoints(const double *p1, const double *p2, double width, int project, double *m1,
              double *m2)
{
    double half = width / 2;
    double length = hypot(p2[0] - p1[0], p2[1] - p1[1]);

    if (length == 0) {
        copyPoint(m1, p2);
        copyPoint(m2, p2);
        return;
    }
    double dX = -half * (p2[1] - p1[1]) / length;
    double dY = half * (p2[0] - p1[0]) / length;
    m1[0] = p2[0] + dX;
    m1[1] = p2[1] + dY;
    m2[0] = p2[0] - dX;
    m2[1] = p2[1] - dY;
    if (project) {
        m1[0] += dY;
        m2[0] += dY;
        m1[1] -= dX;
        m2[1] -= dX;
    }
}
