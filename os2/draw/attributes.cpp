/*
 * attributes.cpp --
 *
 *	Presentation space attributes that the shape calls set from a GC and
 *	put back afterwards: the line bundle of outlines and the area
 *	attributes of stippled fills.
 */
#include "os2/draw/draw.h"

void
ZelOS2SetLineBundle(HPS ps, GC gc, LONG lineType, LINEBUNDLE *saved)
{
    GpiQueryAttrs(ps, PRIM_LINE, ZEL_OS2_LINE_ATTRS, saved);
    LINEBUNDLE bundle = {};
    bundle.lColor = (LONG)gc->foreground;
    /* A width of 0 is the device's own, as X11's thin lines. */
    bundle.fxWidth = (FIXED)gc->line_width << 16;
    bundle.usType = (USHORT)lineType;
    GpiSetAttrs(ps, PRIM_LINE, ZEL_OS2_LINE_ATTRS, 0, &bundle);
}

void
ZelOS2RestoreLineBundle(HPS ps, LINEBUNDLE *saved)
{
    GpiSetAttrs(ps, PRIM_LINE, ZEL_OS2_LINE_ATTRS, 0, saved);
}

void
ZelOS2BeginStippledFill(HPS ps, GC gc, LONG H, ZelOS2AreaState *state)
{
    state->color = GpiQueryColor(ps);
    state->backColor = GpiQueryBackColor(ps);
    state->mix = GpiQueryMix(ps);
    state->backMix = GpiQueryBackMix(ps);
    /* The stipple's top-left pel lands on the GC's origin. */
    ZelOS2InstallStipple(ps, gc, gc->ts_x_origin, H - gc->ts_y_origin, &state->stipple);
    GpiSetColor(ps, (LONG)gc->foreground);
    GpiSetBackColor(ps, (LONG)gc->background);
    GpiSetMix(ps, ZelOS2GCMix(gc));
    GpiSetBackMix(ps, gc->fill_style == FillOpaqueStippled ? BM_OVERPAINT : BM_LEAVEALONE);
}

void
ZelOS2EndStippledFill(HPS ps, ZelOS2AreaState *state)
{
    ZelOS2RemoveStipple(ps, &state->stipple);
    GpiSetBackMix(ps, state->backMix);
    GpiSetMix(ps, state->mix);
    GpiSetBackColor(ps, state->backColor);
    GpiSetColor(ps, state->color);
}
