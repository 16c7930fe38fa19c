/*
 * drawable_ps.cpp --
 *
 *	The presentation space of a drawable, with the drawable's colormap
 *	selected: a pixmap draws through its own memory presentation space,
 *	a window through one the platform hands out for the call.
 */
#include "os2/gc/gc.h"

#include "os2/color/color.h"

namespace {

/* The colormap and the platform window that realises its palette. */
Colormap
colormapOf(Display *display, ZelOS2Drawable *drawPtr, HWND *windowPtr)
{
    if (drawPtr->kind == ZEL_OS2_PIXMAP) {
        *windowPtr = drawPtr->window;
        return drawPtr->owner.colormap;
    }
    *windowPtr = (HWND)drawPtr->handle;
    Zel_Window *winPtr = drawPtr->owner.winPtr;
    // The owner can be NULL, as it is for a frame once its top-level lets go of it; such a window
    // uses the default screen's colormap.
    if (winPtr != NULL && winPtr->attributes.colormap != None) {
        return winPtr->attributes.colormap;
    }
    return display->screens[display->default_screen].cmap;
}

void
realize(HWND window, HPS ps)
{
    if (ZelOS2PaletteMode() && window != NULLHANDLE) {
        ULONG changed;
        WinRealizePalette(window, ps, &changed);
    }
}

} // namespace

LONG
ZelOS2DrawableHeight(Drawable d)
{
    return ZelOS2WindowHeight(ZelOS2DrawableOf(d));
}

// X11 counts y down from the top, the platform up from the bottom. With H 100, y 10 and height 20,
// yTop is 90 and yBottom 70.
RECTL
ZelOS2FlipRect(LONG H, int x, int y, unsigned int width, unsigned int height)
{
    RECTL rect;
    rect.xLeft = x;
    rect.yBottom = H - y - (LONG)height;
    rect.xRight = x + (LONG)width;
    rect.yTop = H - y;
    return rect;
}

// The caller hands the result and savedPalette back to ZelOS2ReleaseDrawablePS, which needs both
// to undo this call.
HPS
ZelOS2GetDrawablePS(Display *display, Drawable d, HPAL *savedPalette)
{
    ZelOS2Drawable *drawPtr = ZelOS2DrawableOf(d);
    HWND window;
    Colormap colormap = colormapOf(display, drawPtr, &window);
    HPS ps = drawPtr->kind == ZEL_OS2_PIXMAP ? drawPtr->ps : WinGetPS(window);
    *savedPalette = ZelOS2SelectColormap(ps, colormap);
    realize(window, ps);
    return ps;
}

void
ZelOS2ReleaseDrawablePS(Drawable d, HPS ps, HPAL savedPalette)
{
    ZelOS2Drawable *drawPtr = ZelOS2DrawableOf(d);
    bool pixmap = drawPtr->kind == ZEL_OS2_PIXMAP;
    // The earlier palette goes back while the presentation space is still held, and is realised in
    // the same window as before.
    if (ZelOS2PaletteMode()) {
        GpiSelectPalette(ps, savedPalette);
        realize(pixmap ? drawPtr->window : (HWND)drawPtr->handle, ps);
    }
    // A pixmap's presentation space belongs to its drawable and stays in use after the call.
    if (!pixmap) {
        WinReleasePS(ps);
    }
}

// On false nothing in drawing is set, so ZelOS2EndDrawing must be called only after true.
bool
ZelOS2BeginDrawing(Display *display, Drawable d, GC gc, ZelOS2Drawing *drawing)
{
    if (d == None) {
        return false;
    }
    drawing->d = d;
    drawing->height = ZelOS2DrawableHeight(d);
    drawing->ps = ZelOS2GetDrawablePS(display, d, &drawing->palette);
    drawing->savedMix = GpiQueryMix(drawing->ps);
    GpiSetMix(drawing->ps, ZelOS2GCMix(gc));
    return true;
}

void
ZelOS2EndDrawing(ZelOS2Drawing *drawing)
{
    // The mix is restored first, since a window's presentation space is gone after the release.
    GpiSetMix(drawing->ps, drawing->savedMix);
    ZelOS2ReleaseDrawablePS(drawing->d, drawing->ps, drawing->palette);
}
