/*
 * unimplemented.cpp --
 *
 *	X11 calls that have no platform part here.  Each answers the way the
 *	core copes with best: no properties, no foreign selections or
 *	windows, no names for atoms or keysyms, no error handlers, and
 *	outputs left untouched unless the call is documented to clear them.
 */
#include "zel/api.h"
#include "zel/os2port.h"

#include <stdlib.h>

/* Window properties: the platform keeps none. */

extern "C" int
XChangeProperty(Display *display, Window w, Atom property, Atom type,
                int format, int mode, const unsigned char *data, int count)
{
    return 0;
}

extern "C" int
XDeleteProperty(Display *display, Window w, Atom property)
{
    return 0;
}

/* Every property read finds no property: all five outputs are cleared. */
extern "C" int
XGetWindowProperty(Display *display, Window w, Atom property, long offset,
                   long length, int del, Atom reqType, Atom *actualType,
                   int *actualFormat, unsigned long *nitems,
                   unsigned long *bytesAfter, unsigned char **prop)
{
    *actualType = None;
    *actualFormat = 0;
    *nitems = 0;
    *bytesAfter = 0;
    *prop = NULL;
    return Success;
}

extern "C" Atom *
XListProperties(Display *display, Window w, int *count)
{
    *count = 0;
    return NULL;
}

/* Selections and other programs' windows. */

extern "C" Window
XGetSelectionOwner(Display *display, Atom selection)
{
    return None;
}

extern "C" int
XSendEvent(Display *display, Window w, int propagate, long mask, XEvent *event)
{
    return 0;
}

/* No other host can reach the display: access control is on and lets
 * none in. */
extern "C" XHostAddress *
XListHosts(Display *display, int *count, int *enabled)
{
    *count = 0;
    *enabled = True;
    return NULL;
}

extern "C" int
XGetWMColormapWindows(Display *display, Window w, Window **windows, int *count)
{
    return 0;
}

extern "C" int
XSetWMColormapWindows(Display *display, Window w, Window *windows, int count)
{
    return 0;
}

/* Queries that answer nothing; the callers keep what they passed. */

extern "C" char *
XGetAtomName(Display *display, Atom atom)
{
    return NULL;
}

extern "C" int
XGetGeometry(Display *display, Drawable d, Window *root, int *x, int *y,
             unsigned int *width, unsigned int *height,
             unsigned int *borderWidth, unsigned int *depth)
{
    return 0;
}

extern "C" XImage *
XGetImage(Display *display, Drawable d, int x, int y, unsigned int width,
          unsigned int height, unsigned long planeMask, int format)
{
    return NULL;
}

extern "C" int
XGetWindowAttributes(Display *display, Window w, XWindowAttributes *attributes)
{
    return 0;
}

extern "C" int
XQueryTree(Display *display, Window w, Window *root, Window *parent,
           Window **children, unsigned int *count)
{
    return 0;
}

extern "C" int
XTranslateCoordinates(Display *display, Window src, Window dest, int srcX,
                      int srcY, int *destX, int *destY, Window *child)
{
    return 0;
}

extern "C" int
XLookupColor(Display *display, Colormap colormap, const char *name,
             XColor *exact, XColor *screen)
{
    return 0;
}

extern "C" int
XStringListToTextProperty(char **list, int count, XTextProperty *property)
{
    return 0;
}

/* Top-level windows are made with parent 0. */
extern "C" Window
XRootWindow(Display *display, int screen)
{
    return None;
}

/* Window-manager hints the port's own window manager does not read. */

extern "C" int
XSetCommand(Display *display, Window w, char **argv, int argc)
{
    return 0;
}

extern "C" int
XSetIconName(Display *display, Window w, const char *name)
{
    return 0;
}

extern "C" int
XSetTransientForHint(Display *display, Window w, Window master)
{
    return 0;
}

extern "C" void
XSetWMClientMachine(Display *display, Window w, XTextProperty *property)
{
}

extern "C" int
XIconifyWindow(Display *display, Window w, int screen)
{
    return 0;
}

extern "C" int
XWithdrawWindow(Display *display, Window w, int screen)
{
    return 0;
}

/* Window attributes the core keeps in its window record. */

extern "C" int
XSetWindowBackground(Display *display, Window w, unsigned long pixel)
{
    return 0;
}

extern "C" int
XSetWindowBackgroundPixmap(Display *display, Window w, Pixmap pixmap)
{
    return 0;
}

extern "C" int
XSetWindowBorder(Display *display, Window w, unsigned long pixel)
{
    return 0;
}

extern "C" int
XSetWindowBorderPixmap(Display *display, Window w, Pixmap pixmap)
{
    return 0;
}

extern "C" int
XSetWindowBorderWidth(Display *display, Window w, unsigned int width)
{
    return 0;
}

extern "C" int
XSetWindowColormap(Display *display, Window w, Colormap colormap)
{
    return 0;
}

/* Calls without callers. */

extern "C" Cursor
XCreateGlyphCursor(Display *display, Font sourceFont, Font maskFont,
                   unsigned int sourceChar, unsigned int maskChar,
                   const XColor *foreground, const XColor *background)
{
    return 1;
}

extern "C" Cursor
XCreatePixmapCursor(Display *display, Pixmap source, Pixmap mask,
                    XColor *foreground, XColor *background, unsigned int x,
                    unsigned int y)
{
    return None;
}

extern "C" int
XFreeCursor(Display *display, Cursor cursor)
{
    return 0;
}

extern "C" int
XNextEvent(Display *display, XEvent *event)
{
    return 0;
}

extern "C" int
XPutImage(Display *display, Drawable d, GC gc, XImage *image, int srcX,
          int srcY, int destX, int destY, unsigned int width,
          unsigned int height)
{
    return 0;
}

extern "C" int
XSelectInput(Display *display, Window w, long mask)
{
    return 0;
}

extern "C" int
XWarpPointer(Display *display, Window src, Window dest, int srcX, int srcY,
             unsigned int srcWidth, unsigned int srcHeight, int destX,
             int destY)
{
    return 0;
}

/*
 * XChangeGC --
 *
 *	A GC is a record of X11 values in the order of XGCValues, so the
 *	masked values are copied over.
 */
extern "C" int
XChangeGC(Display *display, GC gc, unsigned long mask, XGCValues *values)
{
    XGCValues *to = (XGCValues *)gc;
#define ZEL_OS2_COPY(bit, field) \
    if (mask & (bit)) to->field = values->field;
    ZEL_OS2_COPY(GCFunction, function)
    ZEL_OS2_COPY(GCPlaneMask, plane_mask)
    ZEL_OS2_COPY(GCForeground, foreground)
    ZEL_OS2_COPY(GCBackground, background)
    ZEL_OS2_COPY(GCLineWidth, line_width)
    ZEL_OS2_COPY(GCLineStyle, line_style)
    ZEL_OS2_COPY(GCCapStyle, cap_style)
    ZEL_OS2_COPY(GCJoinStyle, join_style)
    ZEL_OS2_COPY(GCFillStyle, fill_style)
    ZEL_OS2_COPY(GCFillRule, fill_rule)
    ZEL_OS2_COPY(GCTile, tile)
    ZEL_OS2_COPY(GCStipple, stipple)
    ZEL_OS2_COPY(GCTileStipXOrigin, ts_x_origin)
    ZEL_OS2_COPY(GCTileStipYOrigin, ts_y_origin)
    ZEL_OS2_COPY(GCFont, font)
    ZEL_OS2_COPY(GCSubwindowMode, subwindow_mode)
    ZEL_OS2_COPY(GCGraphicsExposures, graphics_exposures)
    ZEL_OS2_COPY(GCClipXOrigin, clip_x_origin)
    ZEL_OS2_COPY(GCClipYOrigin, clip_y_origin)
    ZEL_OS2_COPY(GCClipMask, clip_mask)
    ZEL_OS2_COPY(GCDashOffset, dash_offset)
    ZEL_OS2_COPY(GCDashList, dashes)
    ZEL_OS2_COPY(GCArcMode, arc_mode)
#undef ZEL_OS2_COPY
    return 0;
}

/* Errors and resource ids: there is no server to report or reuse them. */

extern "C" XErrorHandler
XSetErrorHandler(XErrorHandler handler)
{
    return NULL;
}

extern "C" GContext
XGContextFromGC(GC gc)
{
    return 0;
}

extern "C" void
Zel_FreeXId(Display *display, XID xid)
{
}

/* The image keeps the procedures XCreateImage gave it. */
extern "C" int
_XInitImageFuncPtrs(XImage *image)
{
    return 0;
}

extern "C" int
XSync(Display *display, int discard)
{
    display->request++;
    return 0;
}

/* GCs carry no clip region here. */
extern "C" void
ZelSetRegion(Display *display, GC gc, Region rgn)
{
}

extern "C" void
ZelBellHook(Display *display, int percent)
{
}

/* Importing into the option database has no platform part. */
extern "C" void
ZelXrmImport(const char *className)
{
}
