/*
 * color_table.cpp --
 *
 *	The colour tables that photo instances share, one per display,
 *	colormap, palette and gamma: the palette tested against a visual,
 *	its colours allocated (taking colours from tables nobody uses, and
 *	shrinking the palette while the colormap is full), and the tables
 *	that turn quantised channel values into pixel values.
 *
 *	On visuals other than TrueColor and DirectColor the dithered strips
 *	hold indices into the table's pixels, not pixels: the port's
 *	ZelPutImage translates every value below 24 bits through the pixel
 *	table it is handed, which is the table's pixelMap.
 */
#include "ext/Photo/photo_int.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

/* Key -> colour table, for every colour table of the process. */
Mox_HashTable colorTables;
bool colorTablesMade;

bool
isTrueColor(const XVisualInfo *visInfo)
{
    return visInfo->c_class == TrueColor || visInfo->c_class == DirectColor;
}

/* A count of a palette string: decimal digits, held at 1000 when longer
 * so that it is out of range without overflowing. */
bool
readCount(const char **textPtr, int *countPtr)
{
    const char *p = *textPtr;
    int count = 0;

    if (*p < '0' || *p > '9') {
        return false;
    }
    for (; *p >= '0' && *p <= '9'; p++) {
        count = count * 10 + (*p - '0');
        if (count > 1000) {
            count = 1000;
        }
    }
    *textPtr = p;
    *countPtr = count;
    return true;
}

bool
inRange(int count)
{
    return count >= 2 && count <= 256;
}

/* 2^bits as a palette count can reach it: anything from 2^9 on is more
 * than every count. */
long
levelsOf(int bits)
{
    return bits >= 9 ? 512 : 1L << bits;
}

/* Level i of a ramp of n levels, 0 to 65535; levels past the ramp's top
 * stay at its top. */
unsigned short
rampLevel(int i, int n, double igam)
{
    if (i >= n - 1) {
        return 65535;
    }
    if (igam == 1.0) {
        return (unsigned short)((long)i * 65535 / (n - 1));
    }
    return (unsigned short)(pow((double)i / (n - 1), igam) * 65535);
}

/* A 16-bit channel quantised to the 0..255 scale of the picture. */
unsigned char
quantised(unsigned short value, double gamma)
{
    if (gamma == 1.0) {
        return (unsigned char)(value / 65535.0 * 255.99);
    }
    return (unsigned char)(pow(value / 65535.0, gamma) * 255.99);
}

/* The colours a palette of these levels asks for, in allocation order. */
XColor *
wantedColors(const PhotoColorTable *colorPtr, bool mono, int nRed, int nGreen,
             int nBlue, double igam, int *countPtr)
{
    XColor *colors;
    int count;

    if (isTrueColor(&colorPtr->visInfo)) {
        count = mono ? nRed : nRed > nGreen ? (nRed > nBlue ? nRed : nBlue)
                                           : (nGreen > nBlue ? nGreen : nBlue);
        colors = (XColor *)safecalloc((size_t)count, sizeof(XColor));
        for (int i = 0; i < count; i++) {
            colors[i].red = rampLevel(i, nRed, igam);
            colors[i].green = rampLevel(i, mono ? nRed : nGreen, igam);
            colors[i].blue = rampLevel(i, mono ? nRed : nBlue, igam);
        }
    } else if (mono) {
        count = nRed;
        colors = (XColor *)safecalloc((size_t)count, sizeof(XColor));
        for (int i = 0; i < count; i++) {
            colors[i].red = colors[i].green = colors[i].blue = rampLevel(i, nRed, igam);
        }
    } else {
        count = nRed * nGreen * nBlue;
        colors = (XColor *)safecalloc((size_t)count, sizeof(XColor));
        for (int r = 0; r < nRed; r++) {
            for (int g = 0; g < nGreen; g++) {
                for (int b = 0; b < nBlue; b++) {
                    XColor *c = &colors[(r * nGreen + g) * nBlue + b];
                    c->red = rampLevel(r, nRed, igam);
                    c->green = rampLevel(g, nGreen, igam);
                    c->blue = rampLevel(b, nBlue, igam);
                }
            }
        }
    }
    for (int i = 0; i < count; i++) {
        colors[i].flags = DoRed | DoGreen | DoBlue;
    }
    *countPtr = count;
    return colors;
}

/*
 * allocateAll --
 *
 *	Allocates the colours in order into pixels, taking colours from
 *	unused tables when the colormap is full; the number allocated.
 */
int
allocateAll(PhotoColorTable *colorPtr, XColor *colors, int count, unsigned long *pixels)
{
    Display *display = colorPtr->key.display;
    Colormap colormap = colorPtr->key.colormap;
    int i;

    for (i = 0; i < count; i++) {
        if (!XAllocColor(display, colormap, &colors[i])
                && (!ReclaimColors(&colorPtr->key, count - i)
                    || !XAllocColor(display, colormap, &colors[i]))) {
            break;
        }
        pixels[i] = colors[i].pixel;
    }
    return i;
}

/* The value and quantisation tables of an allocated palette. */
void
fillTables(PhotoColorTable *colorPtr, const XColor *colors, bool mono, int nRed,
           int nGreen, int nBlue)
{
    const unsigned long *pixels = colorPtr->pixelMap;
    const XVisualInfo *vis = &colorPtr->visInfo;
    double gamma = colorPtr->key.gamma;

    for (int k = 0; k < 256; k++) {
        int r = (k * (nRed - 1) + 127) / 255;
        int g = (k * (nGreen - 1) + 127) / 255;
        int b = (k * (nBlue - 1) + 127) / 255;

        if (mono) {
            colorPtr->redValues[k] = isTrueColor(vis) ? pixels[r] : (unsigned long)r;
            colorPtr->colorQuant[0][k] = quantised(colors[r].red, gamma);
        } else if (isTrueColor(vis)) {
            colorPtr->redValues[k] = pixels[r] & vis->red_mask;
            colorPtr->greenValues[k] = pixels[g] & vis->green_mask;
            colorPtr->blueValues[k] = pixels[b] & vis->blue_mask;
            colorPtr->colorQuant[0][k] = quantised(colors[r].red, gamma);
            colorPtr->colorQuant[1][k] = quantised(colors[g].green, gamma);
            colorPtr->colorQuant[2][k] = quantised(colors[b].blue, gamma);
        } else {
            colorPtr->redValues[k] = (unsigned long)(r * nGreen * nBlue);
            colorPtr->greenValues[k] = (unsigned long)(g * nBlue);
            colorPtr->blueValues[k] = (unsigned long)b;
            colorPtr->colorQuant[0][k] = quantised(colors[r * nGreen * nBlue].red, gamma);
            colorPtr->colorQuant[1][k] = quantised(colors[g * nBlue].green, gamma);
            colorPtr->colorQuant[2][k] = quantised(colors[b].blue, gamma);
        }
    }
}

} // namespace

int
BitsInMask(unsigned long mask)
{
    int count = 0;

    for (; mask != 0; mask &= mask - 1) {
        count++;
    }
    return count;
}

/*
 * PaletteFitsVisual --
 *
 *	1 when the palette string is well formed ("n" or "r/g/b", each count
 *	2 to 256) and the instance's visual can show that many levels.
 */
int
PaletteFitsVisual(PhotoInstanceRecord *instance, const char *palette)
{
    const char *p = palette;
    int nRed, nGreen, nBlue;
    bool mono;
    const XVisualInfo *vis = &instance->visInfo;

    if (!readCount(&p, &nRed) || (*p != '\0' && *p != '/') || !inRange(nRed)) {
        return 0;
    }
    mono = *p == '\0';
    if (mono) {
        nGreen = nBlue = nRed;
    } else {
        p++;
        if (!readCount(&p, &nGreen) || *p != '/' || !inRange(nGreen)) {
            return 0;
        }
        p++;
        if (!readCount(&p, &nBlue) || *p != '\0' || !inRange(nBlue)) {
            return 0;
        }
    }
    long colors = levelsOf(vis->depth);
    switch (vis->c_class) {
    case StaticGray:
    case GrayScale:
        return mono && nRed <= colors;
    case StaticColor:
    case PseudoColor:
        return (mono ? (long)nRed : (long)nRed * nGreen * nBlue) <= colors;
    case TrueColor:
    case DirectColor:
        return nRed <= levelsOf(BitsInMask(vis->red_mask))
               && nGreen <= levelsOf(BitsInMask(vis->green_mask))
               && nBlue <= levelsOf(BitsInMask(vis->blue_mask));
    default:
        return 1;
    }
}

/*
 * FindColorTable --
 *
 *	Gives the instance the table of its display, colormap, palette and
 *	gamma, made and filled when needed.
 */
void
FindColorTable(PhotoInstanceRecord *instance)
{
    PhotoColorKey key;
    PhotoColorTable *colorPtr;
    Mox_HashEntry *entry;
    int isNew;

    memset(&key, 0, sizeof(key));
    key.display = instance->display;
    key.colormap = instance->colormap;
    key.gamma = instance->gamma;
    key.palette = instance->palette;
    if (!colorTablesMade) {
        Mox_InitHashTable(&colorTables, PHOTO_COLOR_KEY_WORDS);
        colorTablesMade = true;
    }
    entry = Mox_CreateHashEntry(&colorTables, (const char *)&key, &isNew);
    if (isNew) {
        colorPtr = (PhotoColorTable *)safecalloc(1, sizeof(PhotoColorTable));
        colorPtr->key = key;
        Zel_PreserveColormap(key.display, key.colormap);
        colorPtr->visInfo = instance->visInfo;
        Mox_SetHashValue(entry, colorPtr);
    } else {
        colorPtr = (PhotoColorTable *)Mox_GetHashValue(entry);
    }
    colorPtr->refCount++;
    colorPtr->liveRefCount++;
    instance->colorTable = colorPtr;
    if (colorPtr->flags & PHOTO_DISPOSE_PENDING) {
        Mox_CancelIdleCall(DisposeColorTable, colorPtr);
        colorPtr->flags &= ~PHOTO_DISPOSE_PENDING;
    }
    if (colorPtr->numColors == 0 && !(colorPtr->flags & PHOTO_BLACK_AND_WHITE)) {
        AllocColorTable(colorPtr);
    }
}

/* Drops one holder of the table; the last one's going frees it at idle time. */
void
ReleaseColorTable(PhotoColorTable *colorPtr)
{
    if (--colorPtr->refCount <= 0 && !(colorPtr->flags & PHOTO_DISPOSE_PENDING)) {
        Mox_DoWhenIdle(DisposeColorTable, colorPtr);
        colorPtr->flags |= PHOTO_DISPOSE_PENDING;
    }
}

/*
 * DisposeColorTable --
 *
 *	Frees a table nobody holds, with its colours and the colormap
 *	reference it took when it was made.
 */
void
DisposeColorTable(ClientData clientData)
{
    PhotoColorTable *colorPtr = (PhotoColorTable *)clientData;
    Mox_HashEntry *entry;

    if (colorPtr->pixelMap != NULL) {
        if (colorPtr->numColors > 0) {
            XFreeColors(colorPtr->key.display, colorPtr->key.colormap, colorPtr->pixelMap,
                        colorPtr->numColors, 0);
        }
        free(colorPtr->pixelMap);
    }
    Zel_FreeColormap(colorPtr->key.display, colorPtr->key.colormap);
    entry = colorTablesMade ? Mox_FindHashEntry(&colorTables, (const char *)&colorPtr->key)
                            : NULL;
    if (entry == NULL) {
        Mox_Panic("DisposeColorTable couldn't find hash entry");
    }
    Mox_DeleteHashEntry(entry);
    safefree(colorPtr);
}

/*
 * AllocColorTable --
 *
 *	Allocates the palette's colours, shrinking the palette until they
 *	fit and ending at black and white, and fills the tables that
 *	dithering reads.
 */
void
AllocColorTable(PhotoColorTable *colorPtr)
{
    int nRed = 2, nGreen = 2, nBlue = 2;
    bool mono = sscanf(colorPtr->key.palette, "%d/%d/%d", &nRed, &nGreen, &nBlue) < 2;
    double igam = 1.0 / colorPtr->key.gamma;

    for (;;) {
        int count, allocated;
        XColor *colors;
        unsigned long *pixels;

        if (mono && nRed <= 2) {
            colorPtr->flags |= PHOTO_BLACK_AND_WHITE;
            return;
        }
        colors = wantedColors(colorPtr, mono, nRed, nGreen, nBlue, igam, &count);
        pixels = (unsigned long *)calloc((size_t)(unsigned)count, sizeof(unsigned long));
        allocated = pixels != NULL ? allocateAll(colorPtr, colors, count, pixels) : 0;
        if (allocated == count) {
            if (!mono) {
                colorPtr->flags |= PHOTO_COLOR_WINDOW;
            }
            colorPtr->numColors = count;
            colorPtr->pixelMap = pixels;
            if (mono) {
                nGreen = nBlue = nRed;
            }
            fillTables(colorPtr, colors, mono, nRed, nGreen, nBlue);
            safefree(colors);
            return;
        }
        if (allocated > 0) {
            XFreeColors(colorPtr->key.display, colorPtr->key.colormap, pixels, allocated, 0);
        }
        free(pixels);
        safefree(colors);
        if (mono) {
            nRed /= 2;
        } else if (nRed == 2 && nGreen == 2 && nBlue == 2) {
            colorPtr->flags |= PHOTO_BLACK_AND_WHITE;
            return;
        } else {
            nRed = (3 * nRed + 2) / 4;
            nGreen = (3 * nGreen + 2) / 4;
            nBlue = (3 * nBlue + 2) / 4;
        }
    }
}

/*
 * ReclaimColors --
 *
 *	Frees the colours of tables on the same colormap that nobody uses
 *	and that another palette or gamma made, when together they give at
 *	least `count`; 1 when they were freed, 0 (nothing freed) otherwise.
 */
int
ReclaimColors(PhotoColorKey *keyPtr, int count)
{
    Mox_HashSearch search;
    long available = 0;

    for (int pass = 0; pass < 2; pass++) {
        for (Mox_HashEntry *entry = Mox_FirstHashEntry(&colorTables, &search);
             entry != NULL; entry = Mox_NextHashEntry(&search)) {
            PhotoColorTable *colorPtr = (PhotoColorTable *)Mox_GetHashValue(entry);

            if (colorPtr->key.display != keyPtr->display
                    || colorPtr->key.colormap != keyPtr->colormap
                    || colorPtr->liveRefCount != 0 || colorPtr->numColors <= 0
                    || (colorPtr->key.palette == keyPtr->palette
                        && colorPtr->key.gamma == keyPtr->gamma)) {
                continue;
            }
            if (pass == 0) {
                available += colorPtr->numColors;
                continue;
            }
            if (count <= 0) {
                break;
            }
            XFreeColors(colorPtr->key.display, colorPtr->key.colormap, colorPtr->pixelMap,
                        colorPtr->numColors, 0);
            count -= colorPtr->numColors;
            colorPtr->numColors = 0;
            free(colorPtr->pixelMap);
            colorPtr->pixelMap = NULL;
        }
        if (pass == 0 && available < count) {
            return 0;
        }
    }
    return 1;
}
