/*
 * gc.cpp --
 *
 *	GCs made from Perl with named values, and their foreground.  The
 *	dash offset and the dash list cannot be set this way.
 */
#include "ext/Xlib/xlib_module.h"

#include <stddef.h>
#include <string.h>

namespace {

// The order is fixed by handleClass in storeValue, which is indexed by kind: kPixmap is 2 and
// kFont is 3. A new kind needs an entry there and a case in the switch.
enum GCValueKind { kInt, kPixel, kPixmap, kFont };

// One row ties a Perl name to its mask bit, to the byte offset of its field in XGCValues and to
// the kind that decides how the field is written.
struct GCValueName {
    const char *name;
    unsigned long bit;
    size_t offset;
    GCValueKind kind;
};

// The kind must fit the C type of the field, since storeValue writes through a cast that the
// compiler cannot check: kPixel on an int field would write past it where long is wider.
#define GC_VALUE(name, bit, field, kind) {name, bit, offsetof(XGCValues, field), kind}

const GCValueName kValueNames[] = {
    GC_VALUE("Function", GCFunction, function, kInt),
    GC_VALUE("PlaneMask", GCPlaneMask, plane_mask, kPixel),
    GC_VALUE("Foreground", GCForeground, foreground, kPixel),
    GC_VALUE("Background", GCBackground, background, kPixel),
    GC_VALUE("LineWidth", GCLineWidth, line_width, kInt),
    GC_VALUE("LineStyle", GCLineStyle, line_style, kInt),
    GC_VALUE("CapStyle", GCCapStyle, cap_style, kInt),
    GC_VALUE("JoinStyle", GCJoinStyle, join_style, kInt),
    GC_VALUE("FillStyle", GCFillStyle, fill_style, kInt),
    GC_VALUE("FillRule", GCFillRule, fill_rule, kInt),
    GC_VALUE("Tile", GCTile, tile, kPixmap),
    GC_VALUE("Stipple", GCStipple, stipple, kPixmap),
    GC_VALUE("TileStipXOrigin", GCTileStipXOrigin, ts_x_origin, kInt),
    GC_VALUE("TileStipYOrigin", GCTileStipYOrigin, ts_y_origin, kInt),
    GC_VALUE("Font", GCFont, font, kFont),
    GC_VALUE("SubwindowMode", GCSubwindowMode, subwindow_mode, kInt),
    GC_VALUE("GraphicsExposures", GCGraphicsExposures, graphics_exposures, kInt),
    GC_VALUE("ClipXOrigin", GCClipXOrigin, clip_x_origin, kInt),
    GC_VALUE("ClipYOrigin", GCClipYOrigin, clip_y_origin, kInt),
    GC_VALUE("ClipMask", GCClipMask, clip_mask, kPixmap),
    GC_VALUE("ArcMode", GCArcMode, arc_mode, kInt),
};

#undef GC_VALUE

// The match is exact and case-sensitive, so "foreground" finds nothing; NULL makes GC::new croak.
const GCValueName *
findValueName(const char *name)
{
    for (const GCValueName &v : kValueNames) {
        if (strcmp(v.name, name) == 0) {
            return &v;
        }
    }
    return NULL;
}

/* A pixmap or font value must be a handle of its class; pixels and ids
 * fill their full unsigned long. */
void
storeValue(pTHX_ XGCValues *values, const GCValueName *v, SV *value)
{
    // The offset counts bytes, hence the char pointer.
    char *field = (char *)values + v->offset;
    static const char *const handleClass[] = {NULL, NULL, "Pixmap", "Font"};
    IV handle;
    switch (v->kind) {
    case kInt:
        *(int *)field = (int)SvIV(value);
        break;
    case kPixel:
        *(unsigned long *)field = (unsigned long)SvUV(value);
        break;
    case kPixmap:
    case kFont:
        // A croak here leaves no GC behind, because GC::new calls XCreateGC only after all its
        // pairs are stored.
        if (!XlibHandleValue(aTHX_ value, handleClass[v->kind], &handle)) {
            croak("Not of type %s", handleClass[v->kind]);
        }
        *(XID *)field = (XID)handle;
        break;
    }
}

} // namespace

/* GC::new(CLASS, dpy, win, name => value, ...): CLASS is not used; the
 * GC is always a "GC". */
XSPROTO(XS_GC_new)
{
    dXSARGS;
    if (items < 3) croak_xs_usage(cv, "CLASS, dpy,win,...");
    Display *display = XLIB_DISPLAY(ST(1));
    Window window = XLIB_WINDOW(ST(2), "win");
    XGCValues values;
    memset(&values, 0, sizeof(values));
    unsigned long mask = 0;
    // Pairs start at ST(3), after class, display and window. With a lone "Foreground" items is 4,
    // so i + 1 reaches 4 and the call croaks before reading a missing value.
    for (int i = 3; i < items; i += 2) {
        const char *name = SvPV_nolen(ST(i));
        if (i + 1 >= items) {
            croak("No value for %s", name);
        }
        const GCValueName *v = findValueName(name);
        if (v == NULL) {
            croak("Setting GC %s not implemented", name);
        }
        storeValue(aTHX_ &values, v, ST(i + 1));
        // Only fields whose bit is set are used by XCreateGC; the zeroes in the others are
        // ignored. A repeated name sets the same bit again and its last value wins.
        mask |= v->bit;
    }
    GC gc = XCreateGC(display, window, mask, &values);
    if (gc == NULL) {
        XSRETURN_UNDEF;
    }
    ST(0) = XlibNewHandle(aTHX_ "GC", PTR2IV(gc));
    XSRETURN(1);
}

XSPROTO(XS_GC_Foreground)
{
    dXSARGS;
    if (items != 3) croak_xs_usage(cv, "dpy,gc,val");
    Display *display = XLIB_DISPLAY(ST(0));
    GC gc = XLIB_GC(ST(1));
    // Changes the GC in place, so other handles to the same GC draw with the new pixel too.
    XSetForeground(display, gc, (unsigned long)SvUV(ST(2)));
    XSRETURN_EMPTY;
}
