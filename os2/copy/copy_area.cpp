/*
 * copy_area.cpp --
 *
 *	Copying between drawables: areas through the GC function's raster
 *	operation, and 1-bit planes in the GC's colours.  A drawable copied
 *	onto itself uses one presentation space; the platform reads
 *	overlapping areas before it writes them.
 */
#include "os2/gc/gc.h"

namespace {

/* Pattern where the source is 1, destination elsewhere. */
const LONG kRopPatternWhereSource = 0xE2;

/* The presentation spaces of a copy: one when source and destination
 * are the same drawable. */
struct CopyPS {
    Drawable src, dst;
    HPS srcPS, dstPS;
    HPAL srcPalette, dstPalette;
};

void
releaseCopyPS(CopyPS *c)
{
    if (c->dst != c->src) {
        ZelOS2ReleaseDrawablePS(c->dst, c->dstPS, c->dstPalette);
    }
    ZelOS2ReleaseDrawablePS(c->src, c->srcPS, c->srcPalette);
}

/* The presentation spaces of a copy, its target rectangle and its
 * source point in platform terms; false when a drawable is missing. */
bool
beginCopy(Display *display, Drawable src, Drawable dst, int srcX, int srcY,
          unsigned int width, unsigned int height, int dstX, int dstY, POINTL points[3],
          CopyPS *c)
{
    if (src == None || dst == None) {
        return false;
    }
    RECTL target = ZelOS2FlipRect(ZelOS2DrawableHeight(dst), dstX, dstY, width, height);
    points[0] = {target.xLeft, target.yBottom};
    points[1] = {target.xRight, target.yTop};
    points[2] = {srcX, ZelOS2DrawableHeight(src) - srcY - (LONG)height};
    c->src = src;
    c->dst = dst;
    c->srcPS = ZelOS2GetDrawablePS(display, src, &c->srcPalette);
    c->dstPS = c->srcPS;
    if (dst != src) {
        c->dstPS = ZelOS2GetDrawablePS(display, dst, &c->dstPalette);
    }
    return true;
}

void
blitInColor(HPS dstPS, HPS srcPS, POINTL points[3], LONG color)
{
    GpiSetColor(dstPS, color);
    GpiSetPattern(dstPS, PATSYM_SOLID);
    GpiBitBlt(dstPS, srcPS, 3, points, kRopPatternWhereSource, BBO_IGNORE);
}

/* Only the source's 1-bits, in the foreground. */
void
copyOnes(CopyPS *c, GC gc, POINTL points[3])
{
    LONG color = GpiQueryColor(c->dstPS), pattern = GpiQueryPattern(c->dstPS);
    blitInColor(c->dstPS, c->srcPS, points, (LONG)gc->foreground);
    GpiSetPattern(c->dstPS, pattern);
    GpiSetColor(c->dstPS, color);
}

/* 1-bits in the foreground, 0-bits in the background. */
void
copyBothColors(CopyPS *c, GC gc, POINTL points[3])
{
    HPS ps = c->dstPS;
    LONG color = GpiQueryColor(ps), back = GpiQueryBackColor(ps);
    LONG mix = GpiQueryMix(ps), backMix = GpiQueryBackMix(ps);
    GpiSetColor(ps, (LONG)gc->foreground);
    GpiSetBackColor(ps, (LONG)gc->background);
    GpiSetMix(ps, FM_OVERPAINT);
    GpiSetBackMix(ps, BM_OVERPAINT);
    GpiBitBlt(ps, c->srcPS, 3, points, ROP_SRCCOPY, BBO_IGNORE);
    GpiSetBackMix(ps, backMix);
    GpiSetMix(ps, mix);
    GpiSetBackColor(ps, back);
    GpiSetColor(ps, color);
}

/*
 * Through a clip mask other than the source: the source's 1-bits inside
 * the mask in the foreground, then its 0-bits inside the mask in the
 * background, each built in a temporary 1-bit bitmap first.
 */
void
copyThroughMask(Display *display, CopyPS *c, GC gc, POINTL points[3], unsigned int width,
                unsigned int height, int dstX, int dstY)
{
    Pixmap temp = ZelOS2GetMaskPixmap(display, c->src, (int)width, (int)height);
    if (temp == None) {
        return;
    }
    HPS tempPS = ZelOS2DrawableOf(temp)->ps;
    HPAL maskPalette;
    HPS maskPS = ZelOS2GetDrawablePS(display, gc->clip_mask, &maskPalette);
    int maskX = dstX - gc->clip_x_origin, maskY = dstY - gc->clip_y_origin;
    POINTL fromSource[3] = {{0, 0}, {(LONG)width, (LONG)height}, points[2]};
    POINTL fromMask[3] = {
        {0, 0},
        {(LONG)width, (LONG)height},
        {maskX, ZelOS2DrawableHeight(gc->clip_mask) - maskY - (LONG)height}};
    LONG color = GpiQueryColor(c->dstPS), pattern = GpiQueryPattern(c->dstPS);

    GpiBitBlt(tempPS, c->srcPS, 3, fromSource, ROP_SRCCOPY, BBO_IGNORE);
    GpiBitBlt(tempPS, maskPS, 3, fromMask, ROP_SRCAND, BBO_IGNORE);
    POINTL toTarget[3] = {points[0], points[1], {0, 0}};
    blitInColor(c->dstPS, tempPS, toTarget, (LONG)gc->foreground);
    GpiBitBlt(tempPS, c->srcPS, 3, fromSource, ROP_NOTSRCCOPY, BBO_IGNORE);
    GpiBitBlt(tempPS, maskPS, 3, fromMask, ROP_SRCAND, BBO_IGNORE);
    blitInColor(c->dstPS, tempPS, toTarget, (LONG)gc->background);

    ZelOS2ReleaseDrawablePS(gc->clip_mask, maskPS, maskPalette);
    GpiSetPattern(c->dstPS, pattern);
    GpiSetColor(c->dstPS, color);
    Zel_FreePixmap(display, temp);
}

} // namespace

extern "C" int
XCopyArea(Display *display, Drawable src, Drawable dst, GC gc, int srcX, int srcY,
          unsigned int width, unsigned int height, int dstX, int dstY)
{
    POINTL points[3];
    CopyPS c;
    if (!beginCopy(display, src, dst, srcX, srcY, width, height, dstX, dstY, points, &c)) {
        return 0;
    }
    GpiBitBlt(c.dstPS, c.srcPS, 3, points, ZelOS2GCRop(gc), BBO_IGNORE);
    releaseCopyPS(&c);
    return 0;
}

extern "C" int
XCopyPlane(Display *display, Drawable src, Drawable dst, GC gc, int srcX, int srcY,
           unsigned int width, unsigned int height, int dstX, int dstY, unsigned long plane)
{
    display->request++;
    if (plane != 1) {
        Mox_Panic("Unexpected plane specified for XCopyPlane");
    }
    POINTL points[3];
    CopyPS c;
    if (!beginCopy(display, src, dst, srcX, srcY, width, height, dstX, dstY, points, &c)) {
        return 0;
    }
    if (gc->clip_mask == src) {
        copyOnes(&c, gc, points);
    } else if (gc->clip_mask == None) {
        copyBothColors(&c, gc, points);
    } else {
        copyThroughMask(display, &c, gc, points, width, height, dstX, dstY);
    }
    releaseCopyPS(&c);
    return 0;
}
