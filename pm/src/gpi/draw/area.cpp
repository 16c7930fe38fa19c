/*
 * area.cpp --
 *
 *	Filled shapes: polygons and areas, filled by pixel centres (a pel is
 *	inside when its centre is; a centre exactly on an edge belongs to the
 *	span on its right), rectangle fills, and the desktop's colour.
 */
#include <math.h>

#include <algorithm>

#include "../../shared.h"
#include "draw.h"

namespace pm::gfx {

namespace {

struct Edge {
    double x0, y0, x1, y1; /* store coordinates: x right, y down */
};

struct Crossing {
    double x;
    int dir;
};

/* The first column whose centre lies right of x, held to the coordinate
 * limit: a crossing far outside the store must not overflow the cast. */
int64_t Column(double x)
{
    const double lim = (double)kCoordLimit;
    // With x = 3.5 this gives 3, so a centre exactly on the crossing counts as right of it; x =
    // 3.6 gives 4. Both ends of a span go through here, so two shapes that share an edge neither
    // overlap nor leave a gap.
    return (int64_t)ceil(std::clamp(x - 0.5, -lim, lim));
}

/* The spans of one row, by the even-odd or the winding rule. */
void FillRow(Target &t, int64_t row, const std::vector<Edge> &edges, bool winding, const Ink &ink,
             std::vector<Crossing> *xs)
{
    double yc = (double)row + 0.5;
    xs->clear();
    for (const Edge &e : edges) {
        // The upper end of an edge counts and the lower does not, so a vertex joining two downward
        // edges yields one crossing, not two. A horizontal edge passes neither test, which keeps
        // the division below from dividing by zero.
        bool down = e.y0 <= yc && yc < e.y1, up = e.y1 <= yc && yc < e.y0;
        if (!down && !up)
            continue;
        double x = e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0);
        xs->push_back({x, down ? 1 : -1});
    }
    std::sort(xs->begin(), xs->end(), [](const Crossing &a, const Crossing &b) { return a.x < b.x; });
    int wind = 0;
    for (size_t i = 0; i + 1 < xs->size(); i++) {
        // For two nested squares drawn in the same direction the sums run 1, 2, 1 with winding,
        // which fills the inner square, and 1, 2, 3 with even-odd, which leaves it empty.
        wind += winding ? (*xs)[i].dir : 1;
        bool inside = winding ? wind != 0 : (wind & 1);
        if (!inside)
            continue;
        int64_t c0 = Column((*xs)[i].x), c1 = Column((*xs)[i + 1].x);
        PaintSpan(t, row, c0, c1, ink);
    }
}

} // namespace

// Turns the figures into edges in store rows, then fills row by row within the clip's extents. All
// figures share one edge list, so an outline inside another can cut a hole.
void FillFigures(PS *ps, const std::vector<Figure> &figs, bool winding)
{
    Target t;
    if (!t.Open(ps) || t.Empty())
        return;
    std::vector<Edge> edges;
    double top = INFINITY, bottom = -INFINITY;
    for (const Figure &f : figs) {
        size_t n = f.exact.size();
        // Fewer than three points enclose nothing. The modulo supplies the edge from the last
        // point back to the first.
        for (size_t i = 0; i < n && n >= 3; i++) {
            const DPoint &a = f.exact[i], &b = f.exact[(i + 1) % n];
            // Flips y up to rows down: with t.oy = 0 and t.h = 100, y = 30 becomes 70.
            Edge e = {t.ox + a.x, t.oy + t.h - a.y, t.ox + b.x, t.oy + t.h - b.y};
            top = std::min({top, e.y0, e.y1});
            bottom = std::max({bottom, e.y0, e.y1});
            if (e.y0 != e.y1)
                edges.push_back(e);
        }
    }
    if (edges.empty())
        return;
    const pixman_box32_t *ext = pixman_region32_extents(&t.clip);
    // The double is limited before the cast, since casting one that is out of range is undefined.
    int64_t r0 = std::max<int64_t>(ext->y1, (int64_t)std::max(floor(top), -1e12));
    int64_t r1 = std::min<int64_t>(ext->y2, (int64_t)std::min(ceil(bottom), 1e12));
    Ink ink;
    AreaInk(t, &ink);
    std::vector<Crossing> xs;
    for (int64_t r = r0; r < r1; r++)
        FillRow(t, r, edges, winding, ink, &xs);
}

// Needs ps->area to be set. The first point after a move also puts in the current position as the
// figure's start, so a caller must update ps->a.pos after this call and not before, as Lines does.
void AreaAdd(PS *ps, DPoint exact, POINTL line)
{
    AreaBuild *a = ps->area;
    if (!a->open) {
        a->figures.push_back({});
        a->figures.back().exact.push_back({(double)ps->a.pos.x, (double)ps->a.pos.y});
        a->figures.back().lines.push_back(ps->a.pos);
        a->open = true;
    }
    a->figures.back().exact.push_back(exact);
    a->figures.back().lines.push_back(line);
}

// The next figure is created by the first AreaAdd, so several moves in a row leave no empty
// figures behind.
void AreaMove(PS *ps) { ps->area->open = false; }

void FreeArea(PS *ps)
{
    delete ps->area;
    ps->area = nullptr;
}

} // namespace pm::gfx

using namespace pm::gfx;

namespace pm::shared {

void FillRectColor(HPS hps, const RECTL *rcl, LONG color)
{
    PS *ps = G().pss.Get(hps);
    Target t;
    Ink ink;
    if (!ps || !rcl || !t.Open(ps))
        return;
    PlainInk(t, ColorValue(ps, color), FM_OVERPAINT, &ink);
    PaintRect(t, t.AreaTopRow(rcl->yTop), t.AreaTopRow(rcl->yBottom), t.Col(rcl->xLeft),
              t.Col(rcl->xRight), ink);
}

void PaintDesktop(const pixman_region32_t *screen)
{
    Surface &s = Screen();
    uint32_t rgb = (uint32_t)SysColor(SYSCLR_BACKGROUND);
    uint32_t px = rgb;
    // On a palette device a pel holds an index, so the colour becomes the nearest of the 256
    // entries.
    if (PaletteDevice())
        px = NearestIndex(std::vector<uint32_t>(G().devicePalette, G().devicePalette + 256), rgb);
    int n;
    const pixman_box32_t *b = pixman_region32_rectangles((pixman_region32_t *)screen, &n);
    for (int i = 0; i < n; i++) {
        // A box wholly outside the surface gives reversed bounds here; without the x0 < x1 test
        // std::fill would run past the row.
        int x0 = std::max(b[i].x1, 0), x1 = std::min(b[i].x2, s.width);
        for (int r = std::max(b[i].y1, 0); r < std::min(b[i].y2, s.height) && x0 < x1; r++)
            std::fill(s.Row(r) + x0, s.Row(r) + x1, px);
    }
}

} // namespace pm::shared

extern "C" {

LONG GpiPolygons(HPS hps, ULONG ulCount, PPOLYGON aplgn, ULONG flOptions, ULONG flModel)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return GPI_ERROR;
    if (ulCount && !aplgn)
        return Fail(PMERR_INV_GPI_PARM, GPI_ERROR);
    /* The first polygon starts at the current position; every polygon is
     * closed. */
    std::vector<Figure> figs;
    for (ULONG i = 0; i < ulCount; i++) {
        if (aplgn[i].ulPoints && !aplgn[i].aPointl)
            return Fail(PMERR_INV_GPI_PARM, GPI_ERROR);
        Figure f;
        if (i == 0) {
            f.exact.push_back({(double)ps->a.pos.x, (double)ps->a.pos.y});
            f.lines.push_back(ps->a.pos);
        }
        for (ULONG k = 0; k < aplgn[i].ulPoints; k++) {
            const POINTL &p = aplgn[i].aPointl[k];
            f.exact.push_back({(double)p.x, (double)p.y});
            f.lines.push_back(p);
        }
        if (!f.lines.empty())
            ps->a.pos = f.lines.back();
        figs.push_back(std::move(f));
    }
    // One call for all polygons lets the fill rule work across them. The outlines come afterwards
    // so that they lie over the fill.
    FillFigures(ps, figs, (flOptions & POLYGON_WINDING) != 0);
    for (const Figure &f : figs)
        DrawPolyline(ps, f.lines, true);
    return GPI_OK;
}

BOOL GpiBeginArea(HPS hps, ULONG flOptions)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return FALSE;
    if (ps->area)
        return Fail(PMERR_NOT_IN_AREA, (BOOL)FALSE);
    ps->area = new AreaBuild;
    ps->area->options = flOptions;
    return TRUE;
}

LONG GpiEndArea(HPS hps)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return GPI_ERROR;
    if (!ps->area)
        return Fail(PMERR_NOT_IN_AREA, GPI_ERROR);
    AreaBuild *a = ps->area;
    // The bracket is closed before anything is drawn; from here the local pointer owns the area
    // until the delete.
    ps->area = nullptr;
    FillFigures(ps, a->figures, (a->options & BA_WINDING) != 0);
    if (a->options & BA_BOUNDARY)
        for (const Figure &f : a->figures)
            DrawPolyline(ps, f.lines, true);
    delete a;
    return GPI_OK;
}

BOOL WinFillRect(HPS hps, PRECTL prcl, LONG lColor)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return FALSE;
    if (!prcl)
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    Target t;
    Ink ink;
    if (!t.Open(ps))
        return TRUE;
    PlainInk(t, lColor, ps->a.areaMix, &ink);
    PaintRect(t, t.AreaTopRow(prcl->yTop), t.AreaTopRow(prcl->yBottom), t.Col(prcl->xLeft),
              t.Col(prcl->xRight), ink);
    return TRUE;
}

} // extern "C"
