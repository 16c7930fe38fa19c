/*
 * gc.cpp --
 *
 *	Graphics contexts.  A GC is a record of X11 graphics values and
 *	nothing more: every drawing call applies the values it needs to the
 *	presentation space it draws in, so creating, changing and freeing a
 *	GC never reaches the platform.
 */
#include "zel/api.h"

#include <stddef.h>
#include <stdlib.h>
#include <string.h>

namespace {

/* The X11 defaults of every value whose mask bit is clear.  Note the
 * winding fill rule, the pie-slice arc mode and the white background. */
const XGCValues kDefaults = {
    GXcopy,       /* function */
    ~0UL,         /* plane_mask */
    0,            /* foreground */
    0xFFFFFF,     /* background */
    0,            /* line_width */
    LineSolid,    /* line_style */
    CapNotLast,   /* cap_style */
    JoinMiter,    /* join_style */
    FillSolid,    /* fill_style */
    WindingRule,  /* fill_rule */
    ArcPieSlice,  /* arc_mode */
    None,         /* tile */
    None,         /* stipple */
    0, 0,         /* ts_x_origin, ts_y_origin */
    None,         /* font */
    ClipByChildren, /* subwindow_mode */
    True,         /* graphics_exposures */
    0, 0,         /* clip_x_origin, clip_y_origin */
    None,         /* clip_mask */
    0,            /* dash_offset */
    4,            /* dashes */
};

/* Where each value-mask bit's field lives. */
struct GCField {
    unsigned long bit;
    size_t offset;
    size_t size;
};

#define GC_FIELD(bit, field) \
    {bit, offsetof(XGCValues, field), sizeof(((XGCValues *)0)->field)}

const GCField kFields[] = {
    GC_FIELD(GCFunction, function),
    GC_FIELD(GCPlaneMask, plane_mask),
    GC_FIELD(GCForeground, foreground),
    GC_FIELD(GCBackground, background),
    GC_FIELD(GCLineWidth, line_width),
    GC_FIELD(GCLineStyle, line_style),
    GC_FIELD(GCCapStyle, cap_style),
    GC_FIELD(GCJoinStyle, join_style),
    GC_FIELD(GCFillStyle, fill_style),
    GC_FIELD(GCFillRule, fill_rule),
    GC_FIELD(GCTile, tile),
    GC_FIELD(GCStipple, stipple),
    GC_FIELD(GCTileStipXOrigin, ts_x_origin),
    GC_FIELD(GCTileStipYOrigin, ts_y_origin),
    GC_FIELD(GCFont, font),
    GC_FIELD(GCSubwindowMode, subwindow_mode),
    GC_FIELD(GCGraphicsExposures, graphics_exposures),
    GC_FIELD(GCClipXOrigin, clip_x_origin),
    GC_FIELD(GCClipYOrigin, clip_y_origin),
    GC_FIELD(GCClipMask, clip_mask),
    GC_FIELD(GCDashOffset, dash_offset),
    GC_FIELD(GCDashList, dashes),
    GC_FIELD(GCArcMode, arc_mode),
};

#undef GC_FIELD

/* Copies the fields named by mask from values into the GC. */
void
storeValues(GC gc, unsigned long mask, const XGCValues *values)
{
    if (values == NULL) {
        return;
    }
    for (const GCField &f : kFields) {
        if (mask & f.bit) {
            memcpy((char *)(XGCValues *)gc + f.offset,
                   (const char *)values + f.offset, f.size);
        }
    }
}

} // namespace

extern "C" GC
XCreateGC(Display *display, Drawable d, unsigned long mask, XGCValues *values)
{
    GC gc = (GC)malloc(sizeof(struct _XGC));
    if (gc == NULL) {
        return NULL;
    }
    *(XGCValues *)gc = kDefaults;
    storeValues(gc, mask, values);
    return gc;
}

extern "C" int
XFreeGC(Display *display, GC gc)
{
    free(gc);
    return 1;
}

extern "C" int
XSetForeground(Display *display, GC gc, unsigned long foreground)
{
    gc->foreground = foreground;
    return 1;
}

extern "C" int
XSetBackground(Display *display, GC gc, unsigned long background)
{
    gc->background = background;
    return 1;
}

extern "C" int
XSetTSOrigin(Display *display, GC gc, int x, int y)
{
    gc->ts_x_origin = x;
    gc->ts_y_origin = y;
    return 1;
}

extern "C" int
XSetClipMask(Display *display, GC gc, Pixmap pixmap)
{
    gc->clip_mask = pixmap;
    return 1;
}

extern "C" int
XSetClipOrigin(Display *display, GC gc, int x, int y)
{
    gc->clip_x_origin = x;
    gc->clip_y_origin = y;
    return 1;
}
