/*
 * lines.cpp --
 *
 *	The current position, lines, polylines, boxes and partial arcs.  A
 *	line lights every pel on its way, both end points included; a width
 *	of w >= 2 pels is a square pen w pels wide centred on each of them.
 *	Inside an area bracket the same calls add to the area's figures.
 */
#include <math.h>

#include <algorithm>

#include "draw.h"

namespace pm::gfx {

namespace {

/* Segments that reach this far outside the store are cut to it first, so
 * that the pels walked stay bounded. */
constexpr int64_t kFarAway = 1 << 20;

struct Seg {
    int64_t x0, y0, x1, y1; /* store columns and rows */
};

bool Far(int64_t v, int64_t lo, int64_t hi) { return v < lo - kFarAway || v > hi + kFarAway; }

/* Cuts a segment to [lo, hi] in both axes (Liang-Barsky); false when
 * nothing is left. */
bool CutSegment(Seg *s, int64_t xlo, int64_t ylo, int64_t xhi, int64_t yhi)
{
    double x0 = (double)s->x0, y0 = (double)s->y0;
    double dx = (double)(s->x1 - s->x0), dy = (double)(s->y1 - s->y0);
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - (double)xlo, (double)xhi - x0, y0 - (double)ylo, (double)yhi - y0};
    for (int i = 0; i < 4; i++) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    *s = {llround(x0 + t0 * dx), llround(y0 + t0 * dy), llround(x0 + t1 * dx),
          llround(y0 + t1 * dy)};
    return true;
}

void Stamp(PixelSet &set, int64_t x, int64_t y, int64_t w)
{
    if (w <= 1)
        set.Add(x, y);
    else
        set.AddRect(x - w / 2, y - w / 2, x - w / 2 + w, y - w / 2 + w);
}

/* Bresenham from (x0, y0) to (x1, y1), both ends included. */
void Walk(PixelSet &set, Seg s, int64_t w)
{
    int64_t dx = llabs(s.x1 - s.x0), dy = -llabs(s.y1 - s.y0);
    int64_t sx = s.x0 < s.x1 ? 1 : -1, sy = s.y0 < s.y1 ? 1 : -1;
    int64_t err = dx + dy, x = s.x0, y = s.y0;
    for (;;) {
        Stamp(set, x, y, w);
        if (x == s.x1 && y == s.y1)
            return;
        int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

/* The points of an arc: t from start through start + sweep (degrees)
 * on the ellipse of the arc parameters around c, scaled by m. */
std::vector<DPoint> ArcPoints(const ARCPARAMS &ap, DPoint c, double m, double start, double sweep)
{
    double a0 = start * M_PI / 180, da = sweep * M_PI / 180;
    double radius = std::max(fabs((double)ap.lP) + fabs((double)ap.lR),
                             fabs((double)ap.lS) + fabs((double)ap.lQ)) * fabs(m);
    int64_t n = (int64_t)ceil(fabs(da) * radius);
    n = std::clamp<int64_t>(n, 1, 100000);
    std::vector<DPoint> pts;
    for (int64_t i = 0; i <= n; i++) {
        double t = a0 + da * (double)i / (double)n;
        double ct = cos(t), st = sin(t);
        pts.push_back({c.x + m * (ap.lP * ct + ap.lR * st), c.y + m * (ap.lS * ct + ap.lQ * st)});
    }
    return pts;
}

POINTL Round(DPoint p)
{
    const double lim = (double)kCoordLimit;
    return {(LONG)llround(std::clamp(p.x, -lim, lim)), (LONG)llround(std::clamp(p.y, -lim, lim))};
}

/* The line primitives' common ending: in an area they add to the figure,
 * otherwise they draw; the current position moves to the last point. */
void Lines(PS *ps, const std::vector<DPoint> &exact)
{
    if (exact.empty())
        return;
    if (ps->area) {
        for (const DPoint &p : exact)
            AreaAdd(ps, p, Round(p));
    } else {
        std::vector<POINTL> pts = {ps->a.pos};
        for (const DPoint &p : exact) {
            POINTL q = Round(p);
            if (q.x != pts.back().x || q.y != pts.back().y)
                pts.push_back(q);
        }
        DrawPolyline(ps, pts, false);
    }
    ps->a.pos = Round(exact.back());
}

DPoint D(POINTL p) { return {(double)p.x, (double)p.y}; }

} // namespace

int64_t LineWidthPels(FIXED fx)
{
    int64_t w = ((int64_t)fx + 0x8000) >> 16;
    return std::clamp<int64_t>(w, 1, 1 << 12);
}

void DrawPolyline(PS *ps, const std::vector<POINTL> &pts, bool closed)
{
    if (ps->a.lineType == LINETYPE_INVISIBLE || pts.empty())
        return;
    Target t;
    if (!t.Open(ps) || t.Empty())
        return;
    int64_t w = LineWidthPels(ps->a.lineWidth);
    int64_t x0 = INT64_MAX, y0 = INT64_MAX, x1 = INT64_MIN, y1 = INT64_MIN;
    std::vector<std::pair<int64_t, int64_t>> dev;
    for (const POINTL &p : pts) {
        int64_t x = t.Col(p.x), y = t.PointRow(p.y);
        dev.push_back({x, y});
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    if (closed || dev.size() == 1)
        dev.push_back(dev.front());
    PixelSet set(t, x0 - w, y0 - w, x1 + w + 1, y1 + w + 1);
    const pixman_box32_t *e = pixman_region32_extents(&t.clip);
    for (size_t i = 0; i + 1 < dev.size(); i++) {
        Seg s = {dev[i].first, dev[i].second, dev[i + 1].first, dev[i + 1].second};
        if (Far(s.x0, e->x1, e->x2) || Far(s.x1, e->x1, e->x2) || Far(s.y0, e->y1, e->y2) ||
            Far(s.y1, e->y1, e->y2)) {
            if (!CutSegment(&s, e->x1 - w - 1, e->y1 - w - 1, e->x2 + w, e->y2 + w))
                continue;
        }
        Walk(set, s, w);
    }
    Ink ink;
    LineInk(t, &ink);
    set.Paint(t, ink);
}

} // namespace pm::gfx

using namespace pm::gfx;

extern "C" {

BOOL GpiMove(HPS hps, PPOINTL pptlPoint)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return FALSE;
    if (!pptlPoint)
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    ps->a.pos = *pptlPoint;
    if (ps->area)
        AreaMove(ps);
    return TRUE;
}

BOOL GpiSetCurrentPosition(HPS hps, PPOINTL pptlPoint) { return GpiMove(hps, pptlPoint); }

BOOL GpiQueryCurrentPosition(HPS hps, PPOINTL pptlPoint)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return FALSE;
    if (!pptlPoint)
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    *pptlPoint = ps->a.pos;
    return TRUE;
}

LONG GpiLine(HPS hps, PPOINTL pptlEndPoint) { return GpiPolyLine(hps, 1, pptlEndPoint); }

LONG GpiPolyLine(HPS hps, LONG lCount, PPOINTL aptlPoints)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return GPI_ERROR;
    if (lCount < 0 || (lCount && !aptlPoints))
        return Fail(PMERR_INV_GPI_PARM, GPI_ERROR);
    std::vector<DPoint> pts;
    for (LONG i = 0; i < lCount; i++)
        pts.push_back(D(aptlPoints[i]));
    Lines(ps, pts);
    return GPI_OK;
}

LONG GpiBox(HPS hps, LONG lControl, PPOINTL pptlPoint, LONG lHRound, LONG lVRound)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return GPI_ERROR;
    if (!pptlPoint || lControl < DRO_FILL || lControl > DRO_OUTLINEFILL)
        return Fail(PMERR_INV_GPI_PARM, GPI_ERROR);
    POINTL a = ps->a.pos, b = *pptlPoint;
    std::vector<POINTL> corners = {a, {b.x, a.y}, b, {a.x, b.y}};
    Figure fig;
    for (const POINTL &p : corners) {
        fig.exact.push_back(D(p));
        fig.lines.push_back(p);
    }
    if (ps->area) {
        AreaMove(ps);
        for (const POINTL &p : corners)
            AreaAdd(ps, D(p), p);
        AreaAdd(ps, D(a), a);
        AreaMove(ps);
        return GPI_OK;
    }
    if (lControl & DRO_FILL)
        FillFigures(ps, {fig}, false);
    if (lControl & DRO_OUTLINE)
        DrawPolyline(ps, corners, true);
    return GPI_OK;
}

LONG GpiPartialArc(HPS hps, PPOINTL pptlCenter, FIXED fxMultiplier, FIXED fxStartAngle,
                   FIXED fxSweepAngle)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return GPI_ERROR;
    if (!pptlCenter || fxMultiplier < 0)
        return Fail(PMERR_INV_GPI_PARM, GPI_ERROR);
    std::vector<DPoint> pts = ArcPoints(ps->a.arc, D(*pptlCenter), fxMultiplier / 65536.0,
                                        fxStartAngle / 65536.0, fxSweepAngle / 65536.0);
    /* The line from the current position to the arc's start comes first:
     * it is pts[0] itself. */
    Lines(ps, pts);
    return GPI_OK;
}

} // extern "C"
