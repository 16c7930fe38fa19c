/*
 * dither.cpp --
 *
 *	Dithering an area of a photo's 24-bit pixels into the pixmap of an
 *	instance: Floyd-Steinberg error diffusion to the instance's colour
 *	table, in strips of about 65536 pixels carried by the instance's
 *	image record, and the dither origin that tells how far the image has
 *	been dithered in row order.
 */
#include "ext/Photo/photo_int.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

/* One dithering pass over an area: what every row of it needs. */
struct Dither {
    PhotoMasterRecord *master;
    PhotoColorTable *colors;
    XImage *image;
    bool diffuse;               /* false: pixels are used as they are */
    bool colorImage;            /* grey from all three channels, else from red */
    size_t lineLength;          /* bytes of a row of pixels and of errors */
    unsigned long firstBit;     /* of a bitmap word */
};

/* A pixel value written into the strip at (x, y). */
void
storePixel(Dither *d, unsigned char **dstPtr, int x, int y, unsigned long value)
{
    switch (d->image->bits_per_pixel) {
    case 8:
        *(*dstPtr)++ = (unsigned char)value;
        break;
    case 32: {
        uint32_t word = (uint32_t)value;
        memcpy(*dstPtr, &word, sizeof(word));
        *dstPtr += sizeof(word);
        break;
    }
    default:
        if (d->image->f.put_pixel != NULL) {
            d->image->f.put_pixel(d->image, x, y, value);
        }
        break;
    }
}

/*
 * corrected --
 *
 *	A channel value with the errors of its earlier neighbours added:
 *	7/16 from the left, 1/16, 5/16 and 3/16 from the row above.  err
 *	points at the pixel's own error byte; step is the distance between
 *	neighbours in the error array.
 */
int
corrected(const Dither *d, const signed char *err, int step, int x, int y, int value)
{
    long lineLength = (long)d->lineLength;
    int sum = x > 0 ? err[-step] * 7 : 0;

    if (y > 0) {
        if (x > 0) {
            sum += err[-lineLength - step];
        }
        sum += err[-lineLength] * 5;
        if (x + 1 < d->master->width) {
            sum += err[-lineLength + step] * 3;
        }
    }
    value += ((sum + 2056) >> 4) - 128;
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

/* The grey value of a source pixel. */
int
greyOf(const Dither *d, const unsigned char *src)
{
    return d->colorImage ? (11 * src[0] + 16 * src[1] + 5 * src[2] + 16) >> 5 : src[0];
}

/* A row of a colour palette: three errors per pixel. */
void
colorRow(Dither *d, int xStart, int width, int y, int row, const unsigned char *src,
         signed char *err, unsigned char *dst)
{
    const PhotoColorTable *c = d->colors;

    for (int x = xStart; x < xStart + width; x++, src += 3, err += 3) {
        int q[3];
        for (int i = 0; i < 3; i++) {
            if (d->diffuse) {
                int value = corrected(d, err + i, 3, x, y, src[i]);
                q[i] = c->colorQuant[i][value];
                err[i] = (signed char)(value - q[i]);
            } else {
                q[i] = src[i];
            }
        }
        unsigned long value = c->redValues[q[0]] + c->greenValues[q[1]] + c->blueValues[q[2]];
        if (c->flags & PHOTO_MAP_COLORS) {
            value = c->pixelMap[value];
        }
        storePixel(d, &dst, x - xStart, row, value);
    }
}

/* A row of a grey palette: one error per pixel. */
void
greyRow(Dither *d, int xStart, int width, int y, int row, const unsigned char *src,
        signed char *err, unsigned char *dst)
{
    const PhotoColorTable *c = d->colors;

    for (int x = xStart; x < xStart + width; x++, src += 3, err++) {
        int value = greyOf(d, src);
        if (d->diffuse) {
            value = corrected(d, err, 1, x, y, value);
        }
        int q = c->colorQuant[0][value];
        *err = (signed char)(value - q);
        storePixel(d, &dst, x - xStart, row, c->redValues[q]);
    }
}

/* Stores a bitmap word most significant byte first, so that the pel of
 * its first bit comes first whatever the machine's byte order. */
void
storeWord(unsigned char **dstPtr, uint32_t word)
{
    unsigned char *dst = *dstPtr;
    dst[0] = (unsigned char)(word >> 24);
    dst[1] = (unsigned char)(word >> 16);
    dst[2] = (unsigned char)(word >> 8);
    dst[3] = (unsigned char)word;
    *dstPtr = dst + 4;
}

/* A row of a black-and-white table: one bit per pixel, 1 for white. */
void
bitmapRow(Dither *d, int xStart, int width, int y, const unsigned char *src,
          signed char *err, unsigned char *dst)
{
    bool msbFirst = d->image->bitmap_bit_order == MSBFirst;
    uint32_t word = 0, mask = (uint32_t)d->firstBit;

    for (int x = xStart; x < xStart + width; x++, src += 3, err++) {
        int value = greyOf(d, src);
        if (d->diffuse) {
            value = corrected(d, err, 1, x, y, value);
        }
        if (value >= 128) {
            word |= mask;
            *err = (signed char)(value - 255);
        } else {
            *err = (signed char)value;
        }
        mask = msbFirst ? mask >> 1 : mask << 1;
        if (mask == 0) {
            storeWord(&dst, word);
            mask = (uint32_t)d->firstBit;
            word = 0;
        }
    }
    if (mask != (uint32_t)d->firstBit) {
        storeWord(&dst, word);
    }
}

/* Pixels are used as they are on a TrueColor or DirectColor visual whose
 * palette has at least 256 levels in every channel. */
bool
needsDiffusion(const PhotoInstanceRecord *instance)
{
    int nRed = 0, nGreen = 0, nBlue = 0;
    int c_class = instance->colorTable->visInfo.c_class;

    if (c_class != TrueColor && c_class != DirectColor) {
        return true;
    }
    if (sscanf(instance->colorTable->key.palette, "%d/%d/%d", &nRed, &nGreen, &nBlue) < 2) {
        nGreen = nBlue = nRed;
    }
    return nRed < 256 || nGreen < 256 || nBlue < 256;
}

} // namespace

/*
 * DitherIntoInstance --
 *
 *	Dithers an area of the master into the instance's pixmap.  An
 *	instance without a pixmap, error array or image record (memory ran
 *	out) is left alone.
 */
void
DitherIntoInstance(PhotoInstanceRecord *instance, int xStart, int yStart, int width,
                   int height)
{
    PhotoMasterRecord *master = instance->master;
    XImage *image = instance->image;
    Dither d;

    if (image == NULL || instance->pixels == None || instance->error == NULL
            || width <= 0 || height <= 0) {
        return;
    }
    d.master = master;
    d.colors = instance->colorTable;
    d.image = image;
    d.diffuse = needsDiffusion(instance);
    d.colorImage = (master->flags & PHOTO_COLOR_IMAGE) != 0;
    d.lineLength = (size_t)master->width * 3;
    d.firstBit = image->bitmap_bit_order == MSBFirst ? 1UL << (image->bitmap_unit - 1) : 1;

    int nLines = (65535 + width) / width;
    nLines = nLines < 1 ? 1 : nLines > height ? height : nLines;
    size_t bytesPerLine = (((size_t)image->bits_per_pixel * (size_t)width + 31) / 8) & ~(size_t)3;
    unsigned char *data = (unsigned char *)calloc(bytesPerLine * (size_t)nLines, 1);
    if (data == NULL) {
        return;
    }
    image->width = width;
    image->bytes_per_line = (int)bytesPerLine;
    image->data = (char *)data;

    bool bitmap = image->bits_per_pixel == 1;
    bool colorWindow = (d.colors->flags & PHOTO_COLOR_WINDOW) != 0;
    for (int stripY = yStart; stripY < yStart + height; stripY += nLines) {
        int lines = yStart + height - stripY < nLines ? yStart + height - stripY : nLines;
        image->height = lines;
        for (int row = 0; row < lines; row++) {
            int y = stripY + row;
            const unsigned char *src = master->pix24 + (y * d.lineLength + (size_t)xStart * 3);
            signed char *err = instance->error + (y * d.lineLength + (size_t)xStart * 3);
            unsigned char *dst = data + (size_t)row * bytesPerLine;

            if (bitmap) {
                bitmapRow(&d, xStart, width, y, src, err, dst);
            } else if (colorWindow) {
                colorRow(&d, xStart, width, y, row, src, err, dst);
            } else {
                greyRow(&d, xStart, width, y, row, src, err, dst);
            }
        }
        ZelPutImage(d.colors->pixelMap, d.colors->numColors, instance->display,
                    instance->pixels, instance->gc, image, 0, 0, xStart, stripY,
                    (unsigned)width, (unsigned)lines);
    }
    free(data);
    image->data = NULL;
}

/*
 * DitherArea --
 *
 *	Dithers an area into every instance and moves the dither origin
 *	past it when the area continues the dithering in row order.
 */
void
DitherArea(PhotoMasterRecord *master, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    for (PhotoInstanceRecord *instance = master->instances; instance != NULL;
         instance = instance->next) {
        DitherIntoInstance(instance, x, y, width, height);
    }
    if ((y < master->ditherY || (y == master->ditherY && x <= master->ditherX))
            && y + height > master->ditherY) {
        if (x == 0 && width == master->width) {
            master->ditherX = 0;
            master->ditherY = y + height;
        } else if (x <= master->ditherX) {
            master->ditherX = x + width;
            if (master->ditherX >= master->width) {
                master->ditherX = 0;
                master->ditherY++;
            }
        }
    }
}
