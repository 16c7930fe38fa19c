/*
 * image.cpp --
 *
 *	X11 images and their transfer into pixmaps.  Image rows run top to
 *	bottom, platform bitmap data bottom to top with every row padded to
 *	4 bytes and 1-bit rows with the leftmost pel in the most significant
 *	bit; 24-bit pels are blue, green, red in both.
 */
#include "os2/gc/gc.h"

#include "os2/color/color.h"
#include "os2/copy/image.h"

#include <stdlib.h>
#include <string.h>

namespace {

/* Bit b of entry i is bit 7 - b of i: least significant bit first to
 * most significant bit first. */
struct BitReversal {
    unsigned char table[256];
    BitReversal()
    {
        for (int i = 0; i < 256; i++) {
            unsigned char r = 0;
            for (int b = 0; b < 8; b++) {
                if (i & (1 << b)) {
                    r |= (unsigned char)(0x80 >> b);
                }
            }
            table[i] = r;
        }
    }
};
const BitReversal kBitReversal;

/* Bytes of a row of the platform's bitmap data. */
size_t
platformStride(int bitsPerPixel, int width)
{
    return ((size_t)bitsPerPixel * (size_t)width + 31) / 32 * 4;
}

/* A bitmap header with room for a colour table of `tableEntries`. */
BITMAPINFO2 *
allocInfo(int tableEntries)
{
    size_t size = sizeof(BITMAPINFO2) + (size_t)tableEntries * sizeof(RGB2);
    return (BITMAPINFO2 *)calloc(1, size);
}

void
setTableEntry(BITMAPINFO2 *info, int i, LONG rgb)
{
    info->argbColor[i].bBlue = (BYTE)rgb;
    info->argbColor[i].bGreen = (BYTE)(rgb >> 8);
    info->argbColor[i].bRed = (BYTE)(rgb >> 16);
    info->argbColor[i].fcOptions = 0;
}

/* A 1-bit image: on a colour pixmap its 1-bits take the GC's foreground
 * and its 0-bits the background, as X11 puts a bitmap. */
BITMAPINFO2 *
monoInfo(HPS ps, GC gc, const XImage *image)
{
    BITMAPINFO2 *info = allocInfo(2);
    if (info == NULL) {
        return NULL;
    }
    info->cbFix = 16;
    info->cx = (ULONG)image->width;
    info->cy = (ULONG)image->height;
    info->cPlanes = 1;
    info->cBitCount = 1;
    setTableEntry(info, 0, ZelOS2PixelRGB(ps, gc->background));
    setTableEntry(info, 1, ZelOS2PixelRGB(ps, gc->foreground));
    return info;
}

/* Deeper images: a colour table of the pixels of `colors` up to 23 bits
 * per pel, none from 24 on. */
BITMAPINFO2 *
colorInfo(HPS ps, const unsigned long *colors, int ncolors, const XImage *image)
{
    int bits = image->bits_per_pixel;
    bool table = bits < 24;
    int entries = 0;
    if (table) {
        int indices = bits <= 8 ? 1 << bits : 0;
        entries = ncolors > indices ? ncolors : indices;
    }
    BITMAPINFO2 *info = allocInfo(entries);
    if (info == NULL) {
        return NULL;
    }
    info->cbFix = table ? 64 : 36;
    info->cx = (ULONG)image->width;
    info->cy = (ULONG)image->height;
    info->cPlanes = 1;
    info->cBitCount = (USHORT)bits;
    info->cxResolution = (ULONG)zelOS2.caps[CAPS_HORIZONTAL_RESOLUTION];
    info->cyResolution = (ULONG)zelOS2.caps[CAPS_VERTICAL_RESOLUTION];
    if (table) {
        info->cclrUsed = (ULONG)ncolors;
        for (int i = 0; i < ncolors; i++) {
            setTableEntry(info, i, ZelOS2PixelRGB(ps, colors[i]));
        }
    }
    return info;
}

} // namespace

extern "C" char *
ZelAlignImageData(XImage *image, int alignment, int bitOrder)
{
    if (image->bits_per_pixel != 1) {
        Mox_Panic("ZelAlignImageData: Can't handle image depths greater than 1.");
    }
    size_t line = (size_t)image->bytes_per_line;
    size_t row = (line + (size_t)alignment - 1) / (size_t)alignment * (size_t)alignment;
    size_t height = (size_t)image->height;
    unsigned char *data = (unsigned char *)calloc(row * height + 1, 1);
    if (data == NULL) {
        return NULL;
    }
    bool reverse = bitOrder != image->bitmap_bit_order;
    for (size_t y = 0; y < height; y++) {
        const unsigned char *src = (const unsigned char *)image->data + y * line;
        unsigned char *dst = data + (height - 1 - y) * row;
        for (size_t i = 0; i < line; i++) {
            dst[i] = reverse ? kBitReversal.table[src[i]] : src[i];
        }
    }
    return (char *)data;
}

/* Rows last to first, each as long as the platform's row of that width
 * (cut or padded with 0 when the image's rows are another length). */
extern "C" char *
ZelOS2FlipImageRows(XImage *image)
{
    size_t line = (size_t)image->bytes_per_line;
    size_t row = platformStride(image->bits_per_pixel, image->width);
    size_t copy = line < row ? line : row;
    size_t height = (size_t)image->height;
    char *data = (char *)calloc(row * height + 1, 1);
    if (data == NULL) {
        return NULL;
    }
    for (size_t y = 0; y < height; y++) {
        memcpy(data + (height - 1 - y) * row, image->data + y * line, copy);
    }
    return data;
}

extern "C" int
ZelOS2DestroyImage(XImage *image)
{
    free(image->data);
    free(image);
    return 0;
}

/* The pixel's colour from the memory presentation space's colour table,
 * stored blue, green, red as the platform reads 24-bit pels. */
extern "C" int
ZelOS2PutPixel24(XImage *image, int x, int y, unsigned long pixel)
{
    LONG rgb = (LONG)pixel;
    GpiQueryLogColorTable(zelOS2.memPS, 0, (LONG)pixel, 1, &rgb);
    unsigned char *p = (unsigned char *)image->data + (size_t)y * image->bytes_per_line +
                       (size_t)x * 3;
    p[0] = (unsigned char)rgb;
    p[1] = (unsigned char)(rgb >> 8);
    p[2] = (unsigned char)(rgb >> 16);
    return 0;
}

extern "C" XImage *
XCreateImage(Display *display, Visual *visual, unsigned int depth, int format, int offset,
             char *data, unsigned int width, unsigned int height, int bitmapPad,
             int bytesPerLine)
{
    XImage *image = (XImage *)calloc(1, sizeof(XImage));
    if (image == NULL) {
        return NULL;
    }
    image->width = (int)width;
    image->height = (int)height;
    image->xoffset = offset;
    image->format = format;
    image->data = data;
    image->bitmap_pad = bitmapPad;
    image->depth = (int)depth;
    image->byte_order = MSBFirst;
    image->bitmap_unit = 32;
    image->bitmap_bit_order = MSBFirst;
    if (depth == 1) {
        image->bits_per_pixel = 1;
    } else {
        image->bits_per_pixel = visual->c_class == TrueColor ? 24 : 8;
    }
    /* Rows are padded to 32 bits; counted by the pel size, so that a
     * TrueColor row of less than 24 bits of depth still holds its pels. */
    image->bytes_per_line = bytesPerLine != 0
        ? bytesPerLine
        : (int)platformStride(image->bits_per_pixel, (int)width);
    image->red_mask = visual->red_mask;
    image->green_mask = visual->green_mask;
    image->blue_mask = visual->blue_mask;
    image->f.destroy_image = ZelOS2DestroyImage;
    image->f.put_pixel = image->bits_per_pixel == 24 ? ZelOS2PutPixel24 : NULL;
    return image;
}

extern "C" void
ZelPutImage(unsigned long *colors, int ncolors, Display *display, Drawable d, GC gc,
            XImage *image, int srcX, int srcY, int dstX, int dstY, unsigned int width,
            unsigned int height)
{
    display->request++;
    ZelOS2Drawing drawing;
    if (!ZelOS2BeginDrawing(display, d, gc, &drawing)) {
        return;
    }
    HPS ps = drawing.ps;
    bool mono = image->bits_per_pixel == 1;
    char *data = mono ? ZelAlignImageData(image, 4, MSBFirst) : ZelOS2FlipImageRows(image);
    BITMAPINFO2 *info = mono ? monoInfo(ps, gc, image) : colorInfo(ps, colors, ncolors, image);
    if (data != NULL && info != NULL) {
        LONG h = image->height;
        RECTL target = ZelOS2FlipRect(drawing.height, dstX, dstY, width, height);
        POINTL points[4] = {
            {target.xLeft, target.yBottom},
            {target.xRight, target.yTop},
            {srcX, h - srcY - (LONG)height},
            {srcX + (LONG)width, h - srcY}};
        GpiDrawBits(ps, data, info, 4, points, ZelOS2GCRop(gc), BBO_IGNORE);
    }
    free(info);
    free(data);
    ZelOS2EndDrawing(&drawing);
}
