/*
 * subregion.cpp --
 *
 *	Drawing an item into a cell smaller than the item: the cell's
 *	contents are copied into a pixmap of the cell's size, the item draws
 *	into it at shifted coordinates through the wrappers below, and the
 *	pixmap goes back over the cell, so nothing lands outside it.  An
 *	item that fits draws straight into the drawable.  Also the anchor
 *	outline and the temporary line of the Orb widgets.
 */
#include "os2/zelos2.h"
#include "zel/api.h"
#include "zel/orb.h"
#include "zel/window.h"

namespace {

/* The depth of a pixmap, or of the window a drawable is. */
int
depthOf(Display *display, Drawable drawable)
{
    ZelOS2Drawable *d = ZelOS2DrawableOf(drawable);
    if (d->kind == ZEL_OS2_PIXMAP) {
        return d->depth;
    }
    if (d->owner.winPtr != NULL) {
        return d->owner.winPtr->depth;
    }
    return display->screens[display->default_screen].root_depth;
}

/* The GC the cell is copied with: the caller's, or the screen's own when
 * the caller draws nothing in a foreground and gives none. */
GC
copyGC(Display *display, GC gc)
{
    return gc != NULL ? gc : display->screens[display->default_screen].default_gc;
}

/* Where drawing at x, y goes: the pixmap with the cell's origin taken
 * off, or the drawable itself. */
Drawable
target(const OrbpSubRegion *subRegPtr, Drawable drawable, int *xPtr, int *yPtr)
{
    if (subRegPtr->pixmap == None) {
        return drawable;
    }
    *xPtr -= subRegPtr->origin[0];
    *yPtr -= subRegPtr->origin[1];
    return subRegPtr->pixmap;
}

} // namespace

extern "C" void
OrbpStartSubRegionDraw(Display *display, Drawable drawable, GC gc, OrbpSubRegion *subRegPtr,
                       int origX, int origY, int x, int y, int width, int height,
                       int neededWidth, int neededHeight)
{
    subRegPtr->pixmap = None;
    if (neededWidth <= width && neededHeight <= height) {
        return;
    }
    subRegPtr->origX = origX;
    subRegPtr->origY = origY;
    subRegPtr->origin[0] = x;
    subRegPtr->origin[1] = y;
    subRegPtr->width = width;
    subRegPtr->height = height;
    subRegPtr->pixmap =
        Zel_GetPixmap(display, drawable, width, height, depthOf(display, drawable));
    if (subRegPtr->pixmap != None) {
        XCopyArea(display, drawable, subRegPtr->pixmap, copyGC(display, gc), x, y,
                  (unsigned)width, (unsigned)height, 0, 0);
    }
}

extern "C" void
OrbpEndSubRegionDraw(Display *display, Drawable drawable, GC gc, OrbpSubRegion *subRegPtr)
{
    if (subRegPtr->pixmap == None) {
        return;
    }
    XCopyArea(display, subRegPtr->pixmap, drawable, copyGC(display, gc), 0, 0,
              (unsigned)subRegPtr->width, (unsigned)subRegPtr->height, subRegPtr->origin[0],
              subRegPtr->origin[1]);
    Zel_FreePixmap(display, subRegPtr->pixmap);
    subRegPtr->pixmap = None;
}

extern "C" void
OrbpSubRegionFillRectangle(Display *display, Drawable drawable, GC gc,
                           OrbpSubRegion *subRegPtr, int x, int y, int width, int height)
{
    Drawable d = target(subRegPtr, drawable, &x, &y);
    XFillRectangle(display, d, gc, x, y, (unsigned)width, (unsigned)height);
}

extern "C" void
OrbpSubRegionDisplayText(Display *display, Drawable drawable, GC gc, OrbpSubRegion *subRegPtr,
                         XFontStruct *font, const char *string, int numChars, int x, int y,
                         int length, int justify, int underline)
{
    Drawable d = target(subRegPtr, drawable, &x, &y);
    ZelDisplayText(display, d, font, string, numChars, x, y, length, justify, underline, gc);
}

extern "C" void
OrbpSubRegionDrawImage(OrbpSubRegion *subRegPtr, Zel_Image *image, int imageX, int imageY,
                       int width, int height, Drawable drawable, int drawableX, int drawableY)
{
    Drawable d = target(subRegPtr, drawable, &drawableX, &drawableY);
    Zel_RedrawImage(image, imageX, imageY, width, height, d, drawableX, drawableY);
}

/* The clip origin follows the bitmap in the drawable's coordinates and
 * goes back to 0, 0 afterwards. */
extern "C" void
OrbpSubRegionDrawBitmap(Display *display, Drawable drawable, GC gc, OrbpSubRegion *subRegPtr,
                        Pixmap bitmap, int src_x, int src_y, int width, int height, int dest_x,
                        int dest_y, unsigned long plane)
{
    XSetClipOrigin(display, gc, dest_x, dest_y);
    Drawable d = target(subRegPtr, drawable, &dest_x, &dest_y);
    XCopyPlane(display, bitmap, d, gc, src_x, src_y, (unsigned)width, (unsigned)height, dest_x,
               dest_y, plane);
    XSetClipOrigin(display, gc, 0, 0);
}

extern "C" void
Orb_DrawAnchorLines(Display *display, Drawable drawable, GC gc, int x, int y, int width,
                    int height)
{
    OrbpDrawAnchorLines(display, drawable, gc, x, y, width, height);
}

/*
 * OrbpDrawAnchorLines --
 *
 *	The outline of the rectangle, its last column and row included, in
 *	the GC's lines.
 */
extern "C" void
OrbpDrawAnchorLines(Display *display, Drawable drawable, GC gc, int x, int y, int width,
                    int height)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    XDrawRectangle(display, drawable, gc, x, y, (unsigned)(width - 1), (unsigned)(height - 1));
}

/* This platform draws no temporary line. */
extern "C" void
OrbpDrawTmpLine(int x1, int y1, int x2, int y2, Zel_Window *winPtr)
{
}
