/*
 * stipple.cpp --
 *
 *	Stipples and masks.  A stipple becomes the area pattern of the
 *	presentation space being drawn in: the platform paints pattern 1-bits
 *	in the area colour with the mix and 0-bits in the back colour with
 *	the back mix, so one pass gives both X11 stippled fills.  A 1-bit
 *	mask is painted through the GC function with a raster operation that
 *	keeps the destination wherever the mask is 0.
 */
#include "os2/gc/gc.h"

/* The local id under which a stipple is the pattern while one call draws. */
#define ZEL_OS2_STIPPLE_LCID LCID_PATTERN_BITMAP

void
ZelOS2SetStipplePattern(HPS ps, HPS stipplePS, HBITMAP stipple, LONG refX, LONG refY,
                        LONG *savedSet, POINTL *savedRef)
{
    POINTL ref = {refX, refY};
    GpiQueryPatternRefPoint(ps, savedRef);
    GpiSetPatternRefPoint(ps, &ref);
    *savedSet = GpiQueryPatternSet(ps);
    /* A bitmap set into a presentation space cannot be a pattern. */
    GpiSetBitmap(stipplePS, NULLHANDLE);
    GpiSetBitmapId(ps, stipple, ZEL_OS2_STIPPLE_LCID);
    GpiSetPatternSet(ps, ZEL_OS2_STIPPLE_LCID);
}

void
ZelOS2RestoreStipplePattern(HPS ps, HPS stipplePS, HBITMAP stipple, LONG savedSet,
                            const POINTL *savedRef)
{
    GpiSetPatternSet(ps, savedSet);
    GpiSetPatternRefPoint(ps, (PPOINTL)savedRef);
    GpiDeleteSetId(ps, ZEL_OS2_STIPPLE_LCID);
    GpiSetBitmap(stipplePS, stipple);
}

bool
ZelOS2HasStipple(GC gc)
{
    return (gc->fill_style == FillStippled || gc->fill_style == FillOpaqueStippled) &&
           gc->stipple != None;
}

ZelOS2Drawable *
ZelOS2StippleOf(GC gc)
{
    ZelOS2Drawable *stipple = ZelOS2DrawableOf(gc->stipple);
    if (stipple->kind != ZEL_OS2_PIXMAP) {
        Mox_Panic("unexpected drawable type in stipple");
    }
    return stipple;
}

void
ZelOS2InstallStipple(HPS ps, GC gc, LONG refX, LONG refY, ZelOS2StippleState *state)
{
    ZelOS2Drawable *stipple = ZelOS2StippleOf(gc);
    state->stipplePS = stipple->ps;
    state->stipple = (HBITMAP)stipple->handle;
    ZelOS2SetStipplePattern(ps, state->stipplePS, state->stipple, refX, refY,
                            &state->savedSet, &state->savedRef);
}

void
ZelOS2RemoveStipple(HPS ps, ZelOS2StippleState *state)
{
    ZelOS2RestoreStipplePattern(ps, state->stipplePS, state->stipple, state->savedSet,
                                &state->savedRef);
}

Pixmap
ZelOS2GetMaskPixmap(Display *display, Drawable d, int width, int height)
{
    Pixmap mask = Zel_GetPixmap(display, d, width, height, 1);
    if (mask != None) {
        HPS ps = ZelOS2DrawableOf(mask)->ps;
        RECTL all = {0, 0, width, height};
        WinFillRect(ps, &all, 0);
    }
    return mask;
}

/*
 * The raster operation "where the source is 1, the GC function of the
 * pattern and the destination; elsewhere the destination".  Bit
 * 4p + 2s + d of a raster operation is its result for pattern p, source
 * s and destination d; bit 3 - (2 src + dst) of an X11 function is its
 * result for src and dst.
 */
static LONG
maskedRop(int function)
{
    LONG rop = 0;
    for (int bit = 0; bit < 8; bit++) {
        int p = (bit >> 2) & 1, s = (bit >> 1) & 1, d = bit & 1;
        int result = s ? (function >> (3 - (2 * p + d))) & 1 : d;
        rop |= (LONG)result << bit;
    }
    return rop;
}

void
ZelOS2PaintMask(HPS ps, HPS maskPS, const RECTL *target, LONG maskX, LONG maskY,
                LONG color, int function)
{
    LONG savedColor = GpiQueryColor(ps);
    LONG savedPattern = GpiQueryPattern(ps);
    GpiSetColor(ps, color);
    GpiSetPattern(ps, PATSYM_SOLID);
    POINTL points[3] = {
        {target->xLeft, target->yBottom}, {target->xRight, target->yTop}, {maskX, maskY}};
    GpiBitBlt(ps, maskPS, 3, points, maskedRop(function & 0xF), BBO_IGNORE);
    GpiSetPattern(ps, savedPattern);
    GpiSetColor(ps, savedColor);
}
