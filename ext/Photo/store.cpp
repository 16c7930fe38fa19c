/*
 * store.cpp --
 *
 *	The programming interface of a photo: storing blocks of pixels,
 *	plainly (a smaller block repeated over the area) or zoomed and
 *	subsampled, and clearing, growing, sizing and finding a photo.
 *	Sizes are counted in 64 bits; a store that would take the image
 *	beyond the size limit, or whose buffer cannot be had, stores
 *	nothing.
 */
#include "ext/Photo/photo_int.h"

#include <stdlib.h>
#include <string.h>

namespace {

/* The bytes a block's pixels span, from lo to hi around firstPixel. */
void
blockSpan(const Zel_PhotoBlock *b, long long *loPtr, long long *hiPtr)
{
    long long rows = (long long)(b->height - 1) * b->pitch;
    long long across = (long long)(b->width - 1) * b->pixelSize;
    const int offsets[] = {b->redOffset, b->greenOffset, b->blueOffset};
    int lowOffset = offsets[0], highOffset = offsets[0];

    for (int offset : offsets) {
        lowOffset = offset < lowOffset ? offset : lowOffset;
        highOffset = offset > highOffset ? offset : highOffset;
    }
    *loPtr = (rows < 0 ? rows : 0) + (across < 0 ? across : 0) + (lowOffset < 0 ? lowOffset : 0);
    *hiPtr = (rows > 0 ? rows : 0) + (across > 0 ? across : 0) + highOffset + 1;
}

bool
overlaps(const unsigned char *a, long long aLength, const unsigned char *b, long long bLength)
{
    uintptr_t aStart = (uintptr_t)a, bStart = (uintptr_t)b;
    return aStart < bStart + (uintptr_t)bLength && bStart < aStart + (uintptr_t)aLength;
}

/*
 * Store --
 *
 *	Steps a store takes before and after its pixels are copied: the area
 *	clipped to a fixed size, the image grown to hold it, the dither
 *	origin and the colour flag; afterwards the valid region, dithering
 *	and the users told.
 */
struct Store {
    PhotoMasterRecord *master;
    Zel_PhotoBlock block;       /* the caller's, or its copy set aside */
    unsigned char *aside;       /* that copy's memory */
    int x, y, width, height;
};

/*
 * beginStore --
 *
 *	-1 when there is nothing to store, 1 when the image cannot grow to
 *	hold the area, else 0 with the store ready.  A block inside the
 *	photo's own buffer is copied aside first when the buffer is to be
 *	replaced, so the store reads the pixels as they were.
 */
int
beginStore(Store *s, PhotoMasterRecord *master, const Zel_PhotoBlock *blockPtr, int x,
           int y, int width, int height)
{
    long long right, bottom;

    s->master = master;
    s->block = *blockPtr;
    s->aside = NULL;
    if (master->userWidth > 0 && (long long)x + width > master->userWidth) {
        width = (int)(master->userWidth - (long long)x);
    }
    if (master->userHeight > 0 && (long long)y + height > master->userHeight) {
        height = (int)(master->userHeight - (long long)y);
    }
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || blockPtr->width <= 0
            || blockPtr->height <= 0) {
        return -1;
    }
    s->x = x;
    s->y = y;
    s->width = width;
    s->height = height;

    right = (long long)x + width;
    bottom = (long long)y + height;
    if (right > master->width || bottom > master->height) {
        if (master->pix24 != NULL) {
            long long lo, hi;
            blockSpan(blockPtr, &lo, &hi);
            if (overlaps(blockPtr->firstPixel + lo, hi - lo, master->pix24,
                         (long long)master->width * master->height * 3)) {
                s->aside = (unsigned char *)malloc((size_t)(hi - lo));
                if (s->aside == NULL) {
                    return 1;
                }
                memcpy(s->aside, blockPtr->firstPixel + lo, (size_t)(hi - lo));
                s->block.firstPixel = s->aside - lo;
            }
        }
        if (ImgPhotoResize(master, right > master->width ? right : master->width,
                           bottom > master->height ? bottom : master->height) != 0) {
            free(s->aside);
            return 1;
        }
    }
    if (y < master->ditherY || (y == master->ditherY && x < master->ditherX)) {
        master->ditherX = x;
        master->ditherY = y;
    }
    if (blockPtr->greenOffset != blockPtr->redOffset
            || blockPtr->blueOffset != blockPtr->redOffset) {
        master->flags |= PHOTO_COLOR_IMAGE;
    }
    return 0;
}

void
endStore(Store *s)
{
    PhotoMasterRecord *master = s->master;

    free(s->aside);
    PhotoRegionAdd(&master->validRegion, s->x, s->y, s->width, s->height);
    DitherArea(master, s->x, s->y, s->width, s->height);
    Zel_ImageChanged(master->token, s->x, s->y, s->width, s->height, master->width,
                     master->height);
}

unsigned char *
destination(const Store *s)
{
    return s->master->pix24 + ((size_t)s->y * s->master->width + (size_t)s->x) * 3;
}

/* One copy when the block's rows run on as the area's do. */
bool
copyWhole(Store *s)
{
    const Zel_PhotoBlock *b = &s->block;
    PhotoMasterRecord *master = s->master;
    long long bytes = (long long)s->width * s->height * 3;
    unsigned char *dst = destination(s);
    const unsigned char *src = b->firstPixel + b->redOffset;

    if (b->pixelSize != 3 || b->greenOffset != b->redOffset + 1
            || b->blueOffset != b->redOffset + 2 || b->width < s->width
            || b->height < s->height
            || !(s->height == 1
                 || (s->x == 0 && s->width == master->width
                     && b->pitch == s->width * 3))
            || overlaps(src, bytes, dst, bytes)) {
        return false;
    }
    memcpy(dst, src, (size_t)bytes);
    return true;
}

/* Pixel by pixel from the top-left, the block repeated over the area. */
void
copyRepeated(Store *s)
{
    const Zel_PhotoBlock *b = &s->block;
    size_t pitch = (size_t)s->master->width * 3;
    unsigned char *dstLine = destination(s);
    const unsigned char *srcLine = b->firstPixel;
    int blockRow = 0;

    for (int row = 0; row < s->height; row++, dstLine += pitch) {
        unsigned char *dst = dstLine;
        const unsigned char *src = srcLine;
        int blockCol = 0;

        for (int col = 0; col < s->width; col++) {
            *dst++ = src[b->redOffset];
            *dst++ = src[b->greenOffset];
            *dst++ = src[b->blueOffset];
            if (++blockCol == b->width) {
                blockCol = 0;
                src = srcLine;
            } else {
                src += b->pixelSize;
            }
        }
        if (++blockRow == b->height) {
            blockRow = 0;
            srcLine = b->firstPixel;
        } else {
            srcLine += b->pitch;
        }
    }
}

/* Destination pixels that one pass over the block covers in a direction. */
long long
passLength(int blockSize, int zoom, int subsample, int area)
{
    if (subsample == 0) {
        return area;
    }
    long long step = subsample > 0 ? subsample : -(long long)subsample;
    return (blockSize + step - 1) / step * zoom;
}

/*
 * copyScaled --
 *
 *	Each source pixel written zoom times across and down, the source
 *	moving by the subsample step (backwards from the last column or row
 *	for a negative one) and starting again after each pass.
 */
void
copyScaled(Store *s, int zoomX, int zoomY, int subsampleX, int subsampleY)
{
    const Zel_PhotoBlock *b = &s->block;
    long long passWidth = passLength(b->width, zoomX, subsampleX, s->width);
    long long passHeight = passLength(b->height, zoomY, subsampleY, s->height);
    long long xSkip = (long long)subsampleX * b->pixelSize;
    long long ySkip = (long long)subsampleY * b->pitch;
    const unsigned char *origin = b->firstPixel;
    size_t pitch = (size_t)s->master->width * 3;
    unsigned char *dstLine = destination(s);

    if (passWidth <= 0 || passHeight <= 0) {
        return;
    }
    if (subsampleX < 0) {
        origin += (long long)(b->width - 1) * b->pixelSize;
    }
    if (subsampleY < 0) {
        origin += (long long)(b->height - 1) * b->pitch;
    }
    for (long long rowsLeft = s->height; rowsLeft > 0;) {
        long long rows = rowsLeft < passHeight ? rowsLeft : passHeight;
        const unsigned char *srcLine = origin;
        int yRepeat = zoomY;

        rowsLeft -= rows;
        for (; rows > 0; rows--, dstLine += pitch) {
            unsigned char *dst = dstLine;
            for (long long colsLeft = s->width; colsLeft > 0;) {
                long long cols = colsLeft < passWidth ? colsLeft : passWidth;
                const unsigned char *src = srcLine;

                colsLeft -= cols;
                for (; cols > 0; cols -= zoomX, src += xSkip) {
                    for (long long n = cols < zoomX ? cols : zoomX; n > 0; n--) {
                        *dst++ = src[b->redOffset];
                        *dst++ = src[b->greenOffset];
                        *dst++ = src[b->blueOffset];
                    }
                }
            }
            if (--yRepeat <= 0) {
                srcLine += ySkip;
                yRepeat = zoomY;
            }
        }
    }
}

} // namespace

/*
 * PhotoSizeAfterStore --
 *
 *	1 when a store of the area (after clipping to a fixed size) leaves
 *	the image a size it may take, else 0.
 */
int
PhotoSizeAfterStore(PhotoMasterRecord *master, long long x, long long y, long long width,
                    long long height)
{
    if (master->userWidth > 0 && x + width > master->userWidth) {
        width = master->userWidth - x;
    }
    if (master->userHeight > 0 && y + height > master->userHeight) {
        height = master->userHeight - y;
    }
    if (width <= 0 || height <= 0) {
        return 1;
    }
    long long right = x + width > master->width ? x + width : master->width;
    long long bottom = y + height > master->height ? y + height : master->height;
    return ZelImageSizeFits(master->userWidth > 0 ? master->userWidth : right,
                            master->userHeight > 0 ? master->userHeight : bottom);
}

int
PhotoStoreBlock(PhotoMasterRecord *master, Zel_PhotoBlock *blockPtr, int x, int y,
                int width, int height)
{
    Store s;
    int status = beginStore(&s, master, blockPtr, x, y, width, height);

    if (status != 0) {
        return status > 0;
    }
    if (!copyWhole(&s)) {
        copyRepeated(&s);
    }
    endStore(&s);
    return 0;
}

int
PhotoStoreScaledBlock(PhotoMasterRecord *master, Zel_PhotoBlock *blockPtr, int x, int y,
                      int width, int height, int zoomX, int zoomY, int subsampleX,
                      int subsampleY)
{
    Store s;
    int status;

    if (zoomX == 1 && zoomY == 1 && subsampleX == 1 && subsampleY == 1) {
        return PhotoStoreBlock(master, blockPtr, x, y, width, height);
    }
    if (zoomX <= 0 || zoomY <= 0) {
        return 0;
    }
    status = beginStore(&s, master, blockPtr, x, y, width, height);
    if (status != 0) {
        return status > 0;
    }
    copyScaled(&s, zoomX, zoomY, subsampleX, subsampleY);
    endStore(&s);
    return 0;
}

/* The table's operations. */

extern "C" void
Zel_PhotoStoreBlock(Zel_PhotoHandle handle, Zel_PhotoBlock *blockPtr, int x, int y,
                    int width, int height)
{
    PhotoStoreBlock(handle, blockPtr, x, y, width, height);
}

extern "C" void
Zel_PhotoStoreScaledBlock(Zel_PhotoHandle handle, Zel_PhotoBlock *blockPtr, int x, int y,
                          int width, int height, int zoomX, int zoomY, int subsampleX,
                          int subsampleY)
{
    PhotoStoreScaledBlock(handle, blockPtr, x, y, width, height, zoomX, zoomY, subsampleX,
                          subsampleY);
}

/* Every pixel 0 and nothing written; the size stays. */
extern "C" void
Zel_PhotoClear(Zel_PhotoHandle master)
{
    master->ditherX = 0;
    master->ditherY = 0;
    master->flags = 0;
    PhotoRegionClear(&master->validRegion);
    if (master->pix24 != NULL) {
        memset(master->pix24, 0, (size_t)master->width * (size_t)master->height * 3);
    }
    for (PhotoInstanceRecord *instance = master->instances; instance != NULL;
         instance = instance->next) {
        PhotoClearInstance(instance);
    }
    Zel_ImageChanged(master->token, 0, 0, master->width, master->height, master->width,
                     master->height);
}

/* At least width x height; the users hear of the size only. */
extern "C" void
Zel_PhotoGrow(Zel_PhotoHandle master, int width, int height)
{
    if (master->width >= width && master->height >= height) {
        return;
    }
    if (ImgPhotoResize(master, width > master->width ? width : master->width,
                       height > master->height ? height : master->height) != 0) {
        return;
    }
    Zel_ImageChanged(master->token, 0, 0, 0, 0, master->width, master->height);
}

extern "C" void
Zel_PhotoSize(Zel_PhotoHandle master, int *widthPtr, int *heightPtr)
{
    *widthPtr = master->width;
    *heightPtr = master->height;
}

/* Fixes the size as "-width" and "-height" do; below 1 follows the data. */
extern "C" void
Zel_PhotoFixSize(Zel_PhotoHandle master, int width, int height)
{
    int oldWidth = master->userWidth, oldHeight = master->userHeight;

    master->userWidth = width;
    master->userHeight = height;
    if (ImgPhotoResize(master, width < 1 ? master->width : width,
                       height < 1 ? master->height : height) != 0) {
        master->userWidth = oldWidth;
        master->userHeight = oldHeight;
        return;
    }
    Zel_ImageChanged(master->token, 0, 0, 0, 0, master->width, master->height);
}

/* The photo's own pixels as a block. */
extern "C" int
Zel_PhotoPixels(Zel_PhotoHandle master, Zel_PhotoBlock *blockPtr)
{
    blockPtr->firstPixel = master->pix24;
    blockPtr->width = master->width;
    blockPtr->height = master->height;
    blockPtr->pitch = master->width * 3;
    blockPtr->pixelSize = 3;
    blockPtr->redOffset = 0;
    blockPtr->greenOffset = 1;
    blockPtr->blueOffset = 2;
    return 1;
}

extern "C" Zel_PhotoHandle
Zel_LookupPhoto(const char *imageName)
{
    return PhotoLookupMaster(imageName);
}
