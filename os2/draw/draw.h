/*
 * draw.h --
 *
 *	What the line and shape calls share: the line attributes a GC gives
 *	outlines, and the polygon and arc drawers.
 */
#ifndef ZEL_OS2_DRAW_DRAW_H
#define ZEL_OS2_DRAW_DRAW_H

#include "os2/gc/gc.h"

/* The line attributes that a GC sets: colour, width and line type. */
#define ZEL_OS2_LINE_ATTRS (LBB_COLOR | LBB_WIDTH | LBB_TYPE)

/* Saves the line attributes into `saved` and sets the GC's foreground
 * and width with the given line type (solid, or invisible for fills). */
void ZelOS2SetLineBundle(HPS ps, GC gc, LONG lineType, LINEBUNDLE *saved);
void ZelOS2RestoreLineBundle(HPS ps, LINEBUNDLE *saved);

enum { ZEL_OS2_FILLED_POLYGON = 1, ZEL_OS2_POLYLINE = 2 };

void ZelOS2DrawPolygon(HPS ps, GC gc, Drawable d, const XPoint *points, int count, int mode,
                       LONG lineType, int kind);

int ZelOS2DrawOrFillArc(Display *display, Drawable d, GC gc, int x, int y, unsigned int width,
                        unsigned int height, int angle1, int angle2, int fill);

/* Area attributes that a stippled fill changes, saved and put back. */
struct ZelOS2AreaState {
    LONG color, backColor, mix, backMix;
    ZelOS2StippleState stipple;
};

/* Sets the area attributes of a stippled fill: foreground through the
 * stipple's 1-bits with the GC function; the 0-bits left alone, or in
 * the background for an opaque stipple. */
void ZelOS2BeginStippledFill(HPS ps, GC gc, LONG H, ZelOS2AreaState *state);
void ZelOS2EndStippledFill(HPS ps, ZelOS2AreaState *state);

#endif /* ZEL_OS2_DRAW_DRAW_H */
