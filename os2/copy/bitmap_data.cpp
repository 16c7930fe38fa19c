/*
 * bitmap_data.cpp --
 *
 *	1-bit pixmaps from X bitmap data: bytes in memory, or an XBM file read
 *	with the reader the bitmap image type uses too.
 */
#include "os2/gc/gc.h"

#include "zel/xbm.h"

#include <stdlib.h>

namespace {

/* Results of XReadBitmapFile besides 0 (success). */
const int kBitmapFileInvalid = 2;
const int kBitmapNoMemory = 3;

} // namespace

extern "C" Pixmap
XCreateBitmapFromData(Display *display, Drawable d, const char *data, unsigned int width,
                      unsigned int height)
{
    Pixmap pixmap = Zel_GetPixmap(display, d, (int)width, (int)height, 1);
    if (pixmap == None) {
        return None;
    }
    GC gc = XCreateGC(display, pixmap, 0, NULL);
    if (gc == NULL) {
        Zel_FreePixmap(display, pixmap);
        return None;
    }
    /* The data as an XBM image: rows of whole bytes, leftmost pel in the
     * least significant bit. */
    XImage image = {};
    image.width = (int)width;
    image.height = (int)height;
    image.format = XYBitmap;
    image.data = (char *)data;
    image.byte_order = LSBFirst;
    image.bitmap_unit = 8;
    image.bitmap_bit_order = LSBFirst;
    image.bitmap_pad = 8;
    image.depth = 1;
    image.bits_per_pixel = 1;
    image.bytes_per_line = (int)((width + 7) / 8);
    ZelPutImage(NULL, 0, display, pixmap, gc, &image, 0, 0, 0, 0, width, height);
    XFreeGC(display, gc);
    return pixmap;
}

extern "C" int
XReadBitmapFile(Display *display, Drawable d, const char *fileName, unsigned int *widthPtr,
                unsigned int *heightPtr, Pixmap *bitmapPtr, int *hotXPtr, int *hotYPtr)
{
    /* The reader's messages go to an interpreter of their own, which
     * nobody reads. */
    Mox_Interp *interp = Mox_CreateInterp();
    int width, height, hotX, hotY;
    char *bits = XbmReadData(interp, NULL, fileName, &width, &height, &hotX, &hotY);
    Mox_DeleteInterp(interp);
    if (bits == NULL) {
        return kBitmapFileInvalid;
    }
    Pixmap bitmap = XCreateBitmapFromData(display, d, bits, (unsigned)width, (unsigned)height);
    free(bits);
    if (bitmap == None) {
        return kBitmapNoMemory;
    }
    *widthPtr = (unsigned)width;
    *heightPtr = (unsigned)height;
    *bitmapPtr = bitmap;
    if (hotXPtr != NULL) *hotXPtr = hotX;
    if (hotYPtr != NULL) *hotYPtr = hotY;
    return 0;
}
