/*
 * gc.h --
 *
 *	What the drawing calls of the port share: the GC function as a
 *	platform mix and raster operation, the presentation space of a
 *	drawable with its colormap selected, X points turned into platform
 *	points, and a stipple installed as an area pattern.
 *
 *	X measures y down from the top of a drawable, the platform up from
 *	its bottom: for a drawable of height H the X point (x, y) is the
 *	platform point (x, H - y), and the X rectangle (x, y, w, h) runs
 *	from (x, H - y - h) to (x + w, H - y).
 */
#ifndef ZEL_OS2_GC_GC_H
#define ZEL_OS2_GC_GC_H

#include "os2/zelos2.h"

/* GC function (GXclear .. GXset) to foreground mix and to raster
 * operation (source 0xCC, destination 0xAA). */
extern "C" const LONG ZelOS2MixTable[16];
extern "C" const LONG ZelOS2RopTable[16];

/* The mix and raster operation of a GC, for any function value. */
LONG ZelOS2GCMix(GC gc);
LONG ZelOS2GCRop(GC gc);

/* The height that flips y for a drawable id. */
LONG ZelOS2DrawableHeight(Drawable d);

/* The X rectangle as a platform rectangle on a drawable of height H. */
RECTL ZelOS2FlipRect(LONG H, int x, int y, unsigned int width, unsigned int height);

/*
 * The presentation space to draw into a drawable: a pixmap's own, or a
 * window's from the platform, with the drawable's colormap selected.
 * The release puts the palette back (and gives a window's presentation
 * space back).
 */
HPS ZelOS2GetDrawablePS(Display *display, Drawable d, HPAL *savedPalette);
void ZelOS2ReleaseDrawablePS(Drawable d, HPS ps, HPAL savedPalette);

/*
 * One drawing call's hold on a drawable: its presentation space with the
 * colormap selected and the GC function as the mix, and its height.
 * Begin answers false (draw nothing) for a null drawable; End puts the
 * mix back and releases the presentation space.
 */
struct ZelOS2Drawing {
    Drawable d;
    HPS ps;
    HPAL palette;
    LONG height;
    LONG savedMix;
};
bool ZelOS2BeginDrawing(Display *display, Drawable d, GC gc, ZelOS2Drawing *drawing);
void ZelOS2EndDrawing(ZelOS2Drawing *drawing);

/*
 * X points as platform points in the process's one point buffer, valid
 * until the next conversion; with `relative` each point is an offset
 * from the one before (CoordModePrevious).  The bounds are the smallest
 * and largest coordinates met.  Null (nothing to draw) for no points or
 * when the buffer cannot grow.
 */
PPOINTL ZelOS2ConvertPoints(Drawable d, const XPoint *points, int count, int relative,
                            RECTL *bounds);

/*
 * A stipple pixmap as the area pattern of a presentation space, its
 * bottom-left pel at the reference point; undone by the restore.
 */
struct ZelOS2StippleState {
    HPS stipplePS;
    HBITMAP stipple;
    LONG savedSet;
    POINTL savedRef;
};
void ZelOS2SetStipplePattern(HPS ps, HPS stipplePS, HBITMAP stipple, LONG refX, LONG refY,
                             LONG *savedSet, POINTL *savedRef);
void ZelOS2RestoreStipplePattern(HPS ps, HPS stipplePS, HBITMAP stipple, LONG savedSet,
                                 const POINTL *savedRef);

/* Whether a GC fills through its stipple, and the stipple's record (a
 * panic when the stipple is not a pixmap). */
bool ZelOS2HasStipple(GC gc);
ZelOS2Drawable *ZelOS2StippleOf(GC gc);

/* Installs the GC's stipple with its bottom-left pel at the platform
 * point (refX, refY), and takes it out again.  The GC's tile and stipple
 * origin on a drawable of height H is (ts_x_origin, H - ts_y_origin). */
void ZelOS2InstallStipple(HPS ps, GC gc, LONG refX, LONG refY, ZelOS2StippleState *state);
void ZelOS2RemoveStipple(HPS ps, ZelOS2StippleState *state);

/* A depth-1 pixmap for the temporaries of masked drawing, cleared to 0. */
Pixmap ZelOS2GetMaskPixmap(Display *display, Drawable d, int width, int height);

/* Paints `color` through the GC function where a 1-bit mask has 1-bits:
 * the mask area from (maskX, maskY) (platform coordinates of the mask)
 * onto the target rectangle. */
void ZelOS2PaintMask(HPS ps, HPS maskPS, const RECTL *target, LONG maskX, LONG maskY,
                     LONG color, int function);

#endif /* ZEL_OS2_GC_GC_H */
