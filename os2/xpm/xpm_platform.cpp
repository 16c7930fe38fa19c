/*
 * xpm_platform.cpp --
 *
 *	The platform side of XPM pixmap images (OrbimgxpmVtab): the pixels
 *	that the pixmap module decides go into the instance's pixmap and a
 *	1-bit transparency mask; the picture is then copied into a bitmap of
 *	its own and the mask turned into a platform bitmap, each set into a
 *	memory presentation space.  Drawing ANDs the mask onto the drawable
 *	(opaque pixels become 0, transparent ones keep the drawable's
 *	contents) and ORs the picture over it, whose transparent pixels were
 *	made 0; a picture without transparent pixels is copied plainly.
 *
 *	With the environment variable ZEL_DEBUG_XPM set, the platform calls
 *	that make and release the presentation spaces, and their failures,
 *	are traced on the standard error.  The standard output is the
 *	program's own.
 */
#include "os2/gc/gc.h"
#include "zel/xpm.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

void
trace(const char *format, ...)
{
    if (getenv("ZEL_DEBUG_XPM") == NULL) {
        return;
    }
    va_list args;
    va_start(args, format);
    vfprintf(stderr, format, args);
    va_end(args);
    fflush(stderr);
}

unsigned long
lastError(void)
{
    return (unsigned long)WinGetLastError(zelOS2.hab);
}

OrbXpmPlatformData *
platformOf(OrbXpmInstance *instance)
{
    return (OrbXpmPlatformData *)instance->platformData;
}

/* A presentation space on a new memory device context compatible with
 * the pixmap's; 0 when either cannot be had. */
HPS
openMemoryPS(HDC compatible)
{
    PSZ data[5] = {NULL, (PSZ) "DISPLAY", NULL, NULL, NULL};
    HDC dc = DevOpenDC(zelOS2.hab, OD_MEMORY, "*", 5, data, compatible);
    if (dc == NULLHANDLE) {
        trace("DevOpenDC ERROR\n");
    } else {
        trace("DevOpenDC(?) = %lx\n", (unsigned long)dc);
    }
    SIZEL size = {0, 0};
    HPS ps = GpiCreatePS(zelOS2.hab, dc, &size, PU_PELS | GPIA_ASSOC);
    if (ps == NULLHANDLE) {
        trace("GpiCreatePS(%lx, %lx, {0,0}, ?) GPI_ERROR: %lx\n", (unsigned long)zelOS2.hab,
              (unsigned long)dc, lastError());
        if (dc != NULLHANDLE) {
            DevCloseDC(dc);
        }
    } else {
        trace("GpiCreatePS(?) = %lx\n", (unsigned long)ps);
    }
    return ps;
}

bool
validBitmap(HBITMAP bitmap)
{
    return bitmap != NULLHANDLE && bitmap != HBM_ERROR;
}

/* The picture: a bitmap of the pixmap's depth holding a copy of it. */
HBITMAP
pictureBitmap(HPS ps, ZelOS2Drawable *pixmap, int width, int height)
{
    BITMAPINFOHEADER2 header = {};
    header.cbFix = 16;
    header.cx = (ULONG)width;
    header.cy = (ULONG)height;
    header.cPlanes = 1;
    header.cBitCount = (USHORT)pixmap->depth;
    HBITMAP bitmap = GpiCreateBitmap(ps, &header, 0, NULL, NULL);
    if (!validBitmap(bitmap)) {
        trace("GpiCreateBitmap(%lx, %lx, {?,?}, 0,0,0) GPI_ERROR: %lx\n",
              (unsigned long)zelOS2.hab, (unsigned long)ps, lastError());
        return NULLHANDLE;
    }
    return bitmap;
}

/*
 * maskBitmap --
 *
 *	The mask as a platform bitmap of 1 bit per pel: the temporary mask's
 *	rows run top to bottom padded to 16 bits, the platform's bottom to
 *	top padded to 32 bits; both put the leftmost pixel in the most
 *	significant bit and 1 for an opaque pixel.
 */
HBITMAP
maskBitmap(HPS ps, const XImage *mask)
{
    size_t stride = ((size_t)mask->width + 31) / 32 * 4;
    unsigned char *rows = (unsigned char *)calloc(stride * (size_t)mask->height + 1, 1);
    if (rows == NULL) {
        return NULLHANDLE;
    }
    for (int y = 0; y < mask->height; y++) {
        memcpy(rows + (size_t)(mask->height - 1 - y) * stride,
               mask->data + (size_t)y * (size_t)mask->bytes_per_line, (size_t)mask->bytes_per_line);
    }
    struct {
        BITMAPINFOHEADER2 header;
        RGB2 colors[2];
    } info = {};
    info.header.cbFix = 16;
    info.header.cx = (ULONG)mask->width;
    info.header.cy = (ULONG)mask->height;
    info.header.cPlanes = 1;
    info.header.cBitCount = 1;
    info.colors[1] = {0xFF, 0xFF, 0xFF, 0};
    HBITMAP bitmap =
        GpiCreateBitmap(ps, &info.header, CBM_INIT, rows, (PBITMAPINFO2)&info);
    free(rows);
    if (!validBitmap(bitmap)) {
        trace("GpiCreateBitmap(%lx, %lx, {?,?}, CBM_INIT,?,?) GPI_ERROR: %lx\n",
              (unsigned long)zelOS2.hab, (unsigned long)ps, lastError());
        return NULLHANDLE;
    }
    return bitmap;
}

/* Sets a bitmap into a presentation space; answers the one it held. */
uintptr_t
setBitmap(HPS ps, HBITMAP bitmap)
{
    if (ps == NULLHANDLE || bitmap == NULLHANDLE) {
        return NULLHANDLE;
    }
    HBITMAP old = GpiSetBitmap(ps, bitmap);
    return old != HBM_ERROR ? old : NULLHANDLE;
}

/* Gives back one presentation space of the record with its bitmap and
 * device context. */
void
releaseSpace(uintptr_t *psField, uintptr_t *bitmapField, uintptr_t oldBitmap)
{
    HPS ps = *psField;
    if (ps == NULLHANDLE) {
        return;
    }
    HBITMAP out = GpiSetBitmap(ps, oldBitmap);
    if (validBitmap(out)) {
        GpiDeleteBitmap(out);
    } else if (validBitmap(*bitmapField)) {
        GpiDeleteBitmap(*bitmapField);
    }
    *bitmapField = NULLHANDLE;
    HDC dc = GpiQueryDevice(ps);
    if (dc == NULLHANDLE) {
        trace("GpiQueryDevice(%lx) ERROR = %lx\n", (unsigned long)ps, lastError());
    } else {
        trace("GpiQueryDevice(%lx) = %lx\n", (unsigned long)ps, (unsigned long)dc);
    }
    if (GpiSetBitmap(ps, NULLHANDLE) == HBM_ERROR) {
        trace("GpiSetBitmap(%lx,0) ERROR = %lx\n", (unsigned long)ps, lastError());
    }
    if (!GpiDestroyPS(ps)) {
        trace("GpiDestroyPS(%lx) ERROR = %lx\n", (unsigned long)ps, lastError());
    }
    if (dc != NULLHANDLE && DevCloseDC(dc) == DEV_ERROR) {
        trace("DevCloseDC(%lx) ERROR = %lx\n", (unsigned long)dc, lastError());
    }
    *psField = NULLHANDLE;
}

} // namespace

extern "C" void
OrbXpmAllocInstanceData(OrbXpmMaster *master, OrbXpmInstance *instance)
{
    instance->platformData = calloc(1, sizeof(OrbXpmPlatformData));
}

extern "C" int
OrbXpmAllocTmpImage(OrbXpmMaster *master, OrbXpmInstance *instance, XImage **imagePtr,
                    XImage **maskPtr)
{
    Zel_Window *winPtr = instance->window;
    XImage *mask = (XImage *)calloc(1, sizeof(XImage));

    instance->pixmap = Zel_GetPixmap(winPtr->display, winPtr->windowId, master->width,
                                     master->height, winPtr->depth);
    *imagePtr = NULL;
    *maskPtr = NULL;
    if (mask == NULL) {
        return 1;
    }
    mask->width = master->width;
    mask->height = master->height;
    mask->bytes_per_line = OrbXpmMaskBytesPerLine(master->width);
    mask->data = (char *)calloc((size_t)mask->bytes_per_line * (size_t)master->height + 1, 1);
    if (mask->data == NULL) {
        free(mask);
        return 1;
    }
    *maskPtr = mask;
    return 0;
}

extern "C" void
OrbXpmSetPixel(OrbXpmInstance *instance, XImage *image, XImage *mask, int x, int y,
               OrbXpmColor *colorPtr, int *isTranspPtr)
{
    unsigned char bit = (unsigned char)(0x80 >> (x % 8));
    unsigned char *maskByte =
        mask != NULL ? (unsigned char *)mask->data + (size_t)y * (size_t)mask->bytes_per_line + x / 8
                     : NULL;

    if (colorPtr == NULL || colorPtr->color == NULL) {
        if (maskByte != NULL) {
            *maskByte &= (unsigned char)~bit;
        }
        *isTranspPtr = 1;
        return;
    }
    if (instance->pixmap != None) {
        Display *display = instance->window->display;
        XGCValues values;
        values.foreground = colorPtr->color->pixel;
        GC gc = Zel_GetGC(instance->window, GCForeground, &values);
        XFillRectangle(display, instance->pixmap, gc, x, y, 1, 1);
        Zel_FreeGC(display, gc);
    }
    if (maskByte != NULL) {
        *maskByte |= bit;
    }
}

extern "C" void
OrbXpmRealizePixmap(OrbXpmMaster *master, OrbXpmInstance *instance, XImage *image,
                    XImage *mask, int isTransparent)
{
    OrbXpmPlatformData *data = platformOf(instance);
    if (data == NULL || instance->pixmap == None) {
        return;
    }
    Display *display = instance->window->display;
    ZelOS2Drawable *pixmap = ZelOS2DrawableOf(instance->pixmap);
    HPAL palette;
    HPS pixmapPS = ZelOS2GetDrawablePS(display, instance->pixmap, &palette);
    POINTL whole[3] = {{0, 0}, {master->width, master->height}, {0, 0}};

    HPS imagePS = openMemoryPS(pixmap->dc);
    HBITMAP picture =
        imagePS != NULLHANDLE ? pictureBitmap(imagePS, pixmap, master->width, master->height)
                              : NULLHANDLE;
    data->imageOldBitmap = setBitmap(imagePS, picture);
    if (picture != NULLHANDLE) {
        GpiBitBlt(imagePS, pixmapPS, 3, whole, ROP_SRCCOPY, BBO_IGNORE);
    }
    data->maskPS = NULLHANDLE;
    if (isTransparent && mask != NULL) {
        HPS maskPS = openMemoryPS(pixmap->dc);
        HBITMAP bits = maskPS != NULLHANDLE ? maskBitmap(maskPS, mask) : NULLHANDLE;
        data->maskOldBitmap = setBitmap(maskPS, bits);
        if (bits != NULLHANDLE) {
            /* Transparent pixels of the picture become 0, so that the OR
             * of drawing leaves the drawable there. */
            if (picture != NULLHANDLE) {
                GpiBitBlt(imagePS, maskPS, 3, whole, ROP_SRCAND, BBO_IGNORE);
            }
            GpiBitBlt(maskPS, maskPS, 3, whole, ROP_NOTSRCCOPY, BBO_IGNORE);
        }
        data->maskPS = maskPS;
        data->maskBitmap = bits;
    }
    ZelOS2ReleaseDrawablePS(instance->pixmap, pixmapPS, palette);
    data->imagePS = imagePS;
    data->imageBitmap = picture;
}

extern "C" void
OrbXpmDisplay(OrbXpmInstance *instance, Display *display, Drawable drawable, int imageX,
              int imageY, int width, int height, int drawableX, int drawableY)
{
    OrbXpmPlatformData *data = platformOf(instance);
    if (data == NULL || data->imagePS == NULLHANDLE || drawable == None) {
        return;
    }
    HPAL palette;
    HPS ps = ZelOS2GetDrawablePS(display, drawable, &palette);
    RECTL target = ZelOS2FlipRect(ZelOS2DrawableHeight(drawable), drawableX, drawableY,
                                  (unsigned)width, (unsigned)height);
    POINTL points[3] = {{target.xLeft, target.yBottom},
                        {target.xRight, target.yTop},
                        {imageX, instance->master->height - imageY - height}};
    if (data->maskPS != NULLHANDLE) {
        GpiBitBlt(ps, data->maskPS, 3, points, ROP_SRCAND, BBO_IGNORE);
        GpiBitBlt(ps, data->imagePS, 3, points, ROP_SRCPAINT, BBO_IGNORE);
    } else {
        GpiBitBlt(ps, data->imagePS, 3, points, ROP_SRCCOPY, BBO_IGNORE);
    }
    ZelOS2ReleaseDrawablePS(drawable, ps, palette);
}

extern "C" void
OrbXpmFreeInstanceData(OrbXpmInstance *instance, int freeRecord)
{
    OrbXpmPlatformData *data = platformOf(instance);
    if (data == NULL) {
        return;
    }
    releaseSpace(&data->maskPS, &data->maskBitmap, data->maskOldBitmap);
    releaseSpace(&data->imagePS, &data->imageBitmap, data->imageOldBitmap);
    if (freeRecord) {
        free(data);
        instance->platformData = NULL;
    }
}

extern "C" void
OrbXpmFreeTmpImage(OrbXpmMaster *master, OrbXpmInstance *instance, XImage *image,
                   XImage *mask)
{
    if (image != NULL) {
        free(image->data);
        image->data = NULL;
        image->f.destroy_image(image);
    }
    if (mask != NULL) {
        free(mask->data);
        free(mask);
    }
}
