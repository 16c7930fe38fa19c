/*
 * draw.h --
 *
 *	What the line, arc, box and area calls share: the line rasteriser,
 *	the polygon filler, and the area being built between GpiBeginArea
 *	and GpiEndArea.
 */
#ifndef PM_GPI_DRAW_H
#define PM_GPI_DRAW_H

#include <vector>

#include "../raster/raster.h"

namespace pm::gfx {

/* A point in the drawable's own coordinates (y up), not rounded. */
struct DPoint {
    double x, y;
};

/* One closed figure: its exact outline for filling and its rounded
 * points for the boundary lines. */
struct Figure {
    std::vector<DPoint> exact;
    std::vector<POINTL> lines;
};

struct AreaBuild {
    ULONG options = 0;
    std::vector<Figure> figures;
    bool open = false; /* the last figure still takes points */
};

/* Lines through pts (connected, both ends lit), in the line attributes;
 * each pixel is painted once. */
void DrawPolyline(PS *ps, const std::vector<POINTL> &pts, bool closed);

/* Fills closed figures by pixel centres with the even-odd or the winding
 * rule, in the area attributes. */
void FillFigures(PS *ps, const std::vector<Figure> &figs, bool winding);

/* While an area is open: a move starts a new figure; lines and arcs add
 * to the current one, which starts at the current position. */
void AreaMove(PS *ps);
void AreaAdd(PS *ps, DPoint exact, POINTL line);

/* Pels of a FIXED line width (at least 1). */
int64_t LineWidthPels(FIXED fx);

} // namespace pm::gfx

#endif /* PM_GPI_DRAW_H */
