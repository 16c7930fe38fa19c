/*
 * pixmaps.cpp --
 *
 *	Off-screen drawables: a memory bitmap set into a presentation space
 *	on a memory device context.  A pixmap remembers the colormap and the
 *	window it was made for, so that drawing into it selects the right
 *	palette.
 */
#include "os2/zelos2.h"

#include <stdlib.h>

namespace {

/* The colormap and window that a pixmap made for drawable d inherits. */
void
inheritFrom(Display *display, ZelOS2Drawable *d, ZelOS2Drawable *pixmap)
{
    if (d == NULL) {
        pixmap->owner.colormap = display->screens[display->default_screen].cmap;
        return;
    }
    if (d->kind == ZEL_OS2_PIXMAP) {
        pixmap->owner.colormap = d->owner.colormap;
        pixmap->window = d->window;
        return;
    }
    Zel_Window *winPtr = ZelOS2Owner(d);
    pixmap->window = (HWND)d->handle;
    pixmap->owner.colormap = winPtr != NULL
        ? winPtr->attributes.colormap
        : display->screens[display->default_screen].cmap;
}

void
releasePixmap(ZelOS2Drawable *pixmap)
{
    if (pixmap->ps != NULLHANDLE) {
        GpiSetBitmap(pixmap->ps, NULLHANDLE);
        GpiDestroyPS(pixmap->ps);
    }
    if (pixmap->handle != NULLHANDLE) GpiDeleteBitmap((HBITMAP)pixmap->handle);
    if (pixmap->dc != NULLHANDLE) DevCloseDC(pixmap->dc);
    free(pixmap);
}

} // namespace

extern "C" Pixmap
Zel_GetPixmap(Display *display, Drawable d, int width, int height, int depth)
{
    display->request++;
    ZelOS2Drawable *pixmap = (ZelOS2Drawable *)calloc(1, sizeof(ZelOS2Drawable));
    if (pixmap == NULL) return None;
    pixmap->kind = ZEL_OS2_PIXMAP;
    pixmap->depth = depth;
    inheritFrom(display, ZelOS2DrawableOf(d), pixmap);

    PSZ data[5] = {NULL, (PSZ) "DISPLAY", NULL, NULL, NULL};
    pixmap->dc = DevOpenDC(zelOS2.hab, OD_MEMORY, "*", 5, data, NULLHANDLE);
    if (pixmap->dc == NULLHANDLE) {
        releasePixmap(pixmap);
        return None;
    }
    SIZEL size = {width, height};
    pixmap->ps = GpiCreatePS(zelOS2.hab, pixmap->dc, &size, PU_PELS | GPIA_ASSOC);
    if (pixmap->ps == NULLHANDLE) {
        releasePixmap(pixmap);
        return None;
    }
    BITMAPINFOHEADER2 header = {};
    header.cbFix = 16;
    header.cx = width;
    header.cy = height;
    header.cPlanes = 1;
    header.cBitCount = (USHORT)depth;
    HBITMAP bitmap = GpiCreateBitmap(pixmap->ps, &header, 0, NULL, NULL);
    if (bitmap == NULLHANDLE || bitmap == HBM_ERROR) {
        releasePixmap(pixmap);
        return None;
    }
    pixmap->handle = bitmap;
    /* The y flip reads the height back from the dimension. */
    GpiSetBitmapDimension(bitmap, &size);
    if (GpiSetBitmap(pixmap->ps, bitmap) == HBM_ERROR) {
        releasePixmap(pixmap);
        return None;
    }
    return (Pixmap)pixmap;
}

extern "C" void
Zel_FreePixmap(Display *display, Pixmap pixmap)
{
    display->request++;
    if (pixmap == None) return;
    releasePixmap(ZelOS2DrawableOf(pixmap));
}

extern "C" void
ZelSetPixmapColormap(Pixmap pixmap, Colormap colormap)
{
    ZelOS2DrawableOf(pixmap)->owner.colormap = colormap;
}
