/*
 * colormap.cpp --
 *
 *	Colormaps and pixel allocation in the two modes of color.h.
 *
 *	In palette mode a pixel is a palette index that other pixels do not
 *	move: when the last allocation of a pixel is freed its entry stays
 *	where it is, and a later allocation of a new colour takes that entry
 *	before the palette grows.
 */
#include "os2/color/color.h"

#include <stdlib.h>
#include <string.h>

namespace {

/* The largest palette the platform keeps. */
const int kMaxPaletteEntries = 256;

LONG
rgbOf(const XColor *color)
{
    return ((LONG)(color->red >> 8) << 16) | ((LONG)(color->green >> 8) << 8) |
           (color->blue >> 8);
}

bool
isAllocated(ZelOS2Colormap *cmap, unsigned long pixel)
{
    return Mox_FindHashEntry(&cmap->refCounts, (const char *)pixel) != NULL;
}

void
addReference(ZelOS2Colormap *cmap, unsigned long pixel)
{
    int isNew;
    Mox_HashEntry *entry = Mox_CreateHashEntry(&cmap->refCounts, (const char *)pixel, &isNew);
    Mox_SetHashValue(entry, (intptr_t)Mox_GetHashValue(entry) + 1);
}

/* The last entry of the colour, else -1. */
int
findEntry(const ULONG *entries, int count, LONG rgb)
{
    int found = -1;
    for (int i = 0; i < count; i++) {
        if ((LONG)entries[i] == rgb) {
            found = i;
        }
    }
    return found;
}

/* An entry whose pixel nobody holds any more, else -1. */
int
freeEntry(ZelOS2Colormap *cmap)
{
    for (int i = 0; i < cmap->count; i++) {
        if (!isAllocated(cmap, (unsigned long)i)) {
            return i;
        }
    }
    return -1;
}

/* A place for a colour the palette lacks: a freed entry, or a new one at
 * the end while the device has indices left.  -1 when the platform
 * refuses or the palette is full. */
int
placeColor(ZelOS2Colormap *cmap, ULONG *entries, LONG rgb)
{
    int index = freeEntry(cmap);
    if (index >= 0) {
        ULONG value = (ULONG)rgb;
        return GpiSetPaletteEntries(cmap->palette, LCOLF_CONSECRGB, (ULONG)index, 1, &value)
                   ? index : -1;
    }
    if (cmap->count >= zelOS2.caps[CAPS_COLOR_INDEX] || cmap->count >= kMaxPaletteEntries) {
        return -1;
    }
    entries[cmap->count] = (ULONG)rgb;
    if (!GpiSetPaletteEntries(cmap->palette, LCOLF_CONSECRGB, 0, (ULONG)cmap->count + 1,
                              entries)) {
        return -1;
    }
    return cmap->count++;
}

int
allocPaletteColor(ZelOS2Colormap *cmap, XColor *color)
{
    HPS screen = WinGetScreenPS(HWND_DESKTOP);
    HPAL previous = GpiSelectPalette(screen, cmap->palette);
    if (previous == (HPAL)PAL_ERROR) {
        WinReleasePS(screen);
        return 0;
    }
    ULONG entries[kMaxPaletteEntries];
    LONG rgb = rgbOf(color);
    int index = -1;
    if (GpiQueryPaletteInfo(cmap->palette, screen, 0, 0, (ULONG)cmap->count, entries) !=
        PAL_ERROR) {
        index = findEntry(entries, cmap->count, rgb);
        if (index < 0) {
            index = placeColor(cmap, entries, rgb);
        }
    }
    GpiSelectPalette(screen, previous);
    WinReleasePS(screen);
    if (index < 0) {
        return 0;
    }
    color->pixel = (unsigned long)index;
    addReference(cmap, color->pixel);
    return 1;
}

bool
hasColorTable(void)
{
    return (zelOS2.caps[CAPS_COLOR_TABLE_SUPPORT] & CAPS_COLTABL_RGB_8) != 0;
}

/* The nearest colour of the shared table, added to it while it has room
 * when the table lacks it exactly. */
int
allocTableColor(XColor *color)
{
    HPS ps = zelOS2.memPS;
    LONG nearest = GpiQueryNearestColor(ps, 0, rgbOf(color));
    ZelOS2SetColorRGB(color, (nearest >> 16) & 0xFF, (nearest >> 8) & 0xFF, nearest & 0xFF);
    LONG index = GpiQueryColorIndex(ps, 0, nearest);
    LONG entry = -1;
    GpiQueryLogColorTable(ps, 0, index, 1, &entry);
    if (entry != nearest && hasColorTable() &&
        zelOS2.lctEntries <= zelOS2.caps[CAPS_COLOR_INDEX] &&
        GpiCreateLogColorTable(ps, 0, LCOLF_CONSECRGB, zelOS2.lctEntries, 1, &nearest)) {
        color->pixel = (unsigned long)zelOS2.lctEntries++;
        return 1;
    }
    color->pixel = (unsigned long)index;
    return 1;
}

} // namespace

bool
ZelOS2PaletteMode(void)
{
    return (zelOS2.caps[CAPS_ADDITIONAL_GRAPHICS] & CAPS_PALETTE_MANAGER) != 0;
}

LONG
ZelOS2PixelRGB(HPS ps, unsigned long pixel)
{
    ULONG rgb = 0;
    if (ZelOS2PaletteMode()) {
        GpiQueryPaletteInfo(GpiQueryPalette(ps), ps, 0, (ULONG)pixel, 1, &rgb);
    } else {
        GpiQueryLogColorTable(ps, 0, (LONG)pixel, 1, (PLONG)&rgb);
    }
    return (LONG)(rgb & 0xFFFFFF);
}

extern "C" Colormap
XCreateColormap(Display *display, Window w, Visual *visual, int alloc)
{
    ZelOS2Colormap *cmap = (ZelOS2Colormap *)calloc(1, sizeof(ZelOS2Colormap));
    if (cmap == NULL) {
        return None;
    }
    if (ZelOS2PaletteMode()) {
        /* One black entry, which the first allocation replaces. */
        ULONG black = 0;
        cmap->palette = GpiCreatePalette(zelOS2.hab, 0, LCOLF_CONSECRGB, 1, &black);
    }
    Mox_InitHashTable(&cmap->refCounts, MOX_ONE_WORD_KEYS);
    return (Colormap)cmap;
}

extern "C" int
XFreeColormap(Display *display, Colormap colormap)
{
    ZelOS2Colormap *cmap = ZelOS2ColormapOf(colormap);
    if (cmap->palette != NULLHANDLE && !GpiDeletePalette(cmap->palette)) {
        free(cmap);
        Mox_Panic("Unable to free colormap, palette is still selected.");
    }
    Mox_DeleteHashTable(&cmap->refCounts);
    free(cmap);
    return 1;
}

extern "C" int
XAllocColor(Display *display, Colormap colormap, XColor *color)
{
    if (ZelOS2PaletteMode()) {
        return allocPaletteColor(ZelOS2ColormapOf(colormap), color);
    }
    return allocTableColor(color);
}

extern "C" int
XAllocNamedColor(Display *display, Colormap colormap, const char *name, XColor *screenDef,
                 XColor *exactDef)
{
    if (!ZelOS2LookupColorName(name, exactDef)) {
        return 0;
    }
    *screenDef = *exactDef;
    return XAllocColor(display, colormap, exactDef);
}

extern "C" int
XFreeColors(Display *display, Colormap colormap, unsigned long *pixels, int count,
            unsigned long planes)
{
    if (!ZelOS2PaletteMode()) {
        return 1;
    }
    ZelOS2Colormap *cmap = ZelOS2ColormapOf(colormap);
    for (int i = 0; i < count; i++) {
        Mox_HashEntry *entry = Mox_FindHashEntry(&cmap->refCounts, (const char *)pixels[i]);
        if (entry == NULL) {
            Mox_Panic("Tried to free a color that isn't allocated.");
        }
        intptr_t refs = (intptr_t)Mox_GetHashValue(entry);
        if (refs > 1) {
            Mox_SetHashValue(entry, refs - 1);
        } else {
            Mox_DeleteHashEntry(entry);
        }
    }
    return 1;
}

/*
 * XQueryColors --
 *
 *	The colours the cells really hold, so that the core's search for the
 *	nearest colour of a full colormap has something to compare: palette
 *	entries in palette mode, else the shared table's colour of the pixel
 *	(on a device without a table, the pixel's RGB value itself).  A pixel
 *	outside the palette reads as black.
 */
extern "C" int
XQueryColors(Display *display, Colormap colormap, XColor *colors, int count)
{
    ULONG entries[kMaxPaletteEntries];
    int known = 0;
    HPS screen = NULLHANDLE;
    HPAL previous = NULLHANDLE;
    bool palette = ZelOS2PaletteMode() && colormap != None;
    if (palette) {
        ZelOS2Colormap *cmap = ZelOS2ColormapOf(colormap);
        screen = WinGetScreenPS(HWND_DESKTOP);
        previous = GpiSelectPalette(screen, cmap->palette);
        if (previous != (HPAL)PAL_ERROR &&
            GpiQueryPaletteInfo(cmap->palette, screen, 0, 0, (ULONG)cmap->count, entries) !=
                PAL_ERROR) {
            known = cmap->count;
        }
    }
    for (int i = 0; i < count; i++) {
        unsigned long pixel = colors[i].pixel;
        LONG rgb = 0;
        if (!palette) {
            rgb = ZelOS2PixelRGB(zelOS2.memPS, pixel);
        } else if (pixel < (unsigned long)known) {
            rgb = (LONG)(entries[pixel] & 0xFFFFFF);
        }
        colors[i].red = (unsigned short)(((rgb >> 16) & 0xFF) << 8);
        colors[i].green = (unsigned short)(((rgb >> 8) & 0xFF) << 8);
        colors[i].blue = (unsigned short)((rgb & 0xFF) << 8);
        colors[i].flags = DoRed | DoGreen | DoBlue;
    }
    if (palette) {
        if (previous != (HPAL)PAL_ERROR) {
            GpiSelectPalette(screen, previous);
        }
        WinReleasePS(screen);
    }
    return 1;
}

/*
 * ZelOS2SelectColormap --
 *
 *	Makes a presentation space show the colormap's pixels: selects its
 *	palette (answering the one selected before), or loads the shared
 *	logical colour table (answering 0).
 */
extern "C" HPAL
ZelOS2SelectColormap(HPS ps, Colormap colormap)
{
    if (ZelOS2PaletteMode()) {
        HPAL palette = colormap != None ? ZelOS2ColormapOf(colormap)->palette : NULLHANDLE;
        return GpiSelectPalette(ps, palette);
    }
    LONG count = zelOS2.lctEntries;
    if (count > 0) {
        PLONG table = (PLONG)malloc((size_t)count * sizeof(LONG));
        if (table != NULL) {
            LONG n = GpiQueryLogColorTable(zelOS2.memPS, 0, 0, count, table);
            if (n > 0) {
                GpiCreateLogColorTable(ps, 0, LCOLF_CONSECRGB, 0, n, table);
            }
            free(table);
        }
    }
    return NULLHANDLE;
}
