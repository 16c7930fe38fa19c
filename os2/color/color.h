/*
 * color.h --
 *
 *	Colours and colormaps of the port.  The display fixes the mode for
 *	the process: with a palette manager a colormap is a platform palette
 *	and a pixel an index into it, with reference counts per pixel;
 *	otherwise every colormap shares the logical colour table of the
 *	port's memory presentation space, which grows as colours are
 *	allocated and is copied into every presentation space that draws.
 */
#ifndef ZEL_OS2_COLOR_COLOR_H
#define ZEL_OS2_COLOR_COLOR_H

#include "os2/zelos2.h"
#include "zel/hash.h"

/* Names are looked up through keys of this many bytes, the terminating
 * zero included. */
#define ZEL_OS2_COLOR_KEY_SIZE 32

struct ZelOS2Colormap {
    HPAL palette;           /* palette mode; 0 otherwise */
    int count;              /* palette entries in use */
    long reserved;          /* always 0 */
    Mox_HashTable refCounts; /* pixel -> allocations (palette mode) */
};

#define ZelOS2ColormapOf(id) ((ZelOS2Colormap *)(id))

/* Whether colormaps are palettes (the display has a palette manager). */
bool ZelOS2PaletteMode(void);

/* The name table's colour of a name ("#" forms are not names). */
int ZelOS2LookupColorName(const char *name, XColor *color);

/* Sets pixel and components from 8-bit red, green and blue. */
void ZelOS2SetColorRGB(XColor *color, unsigned red, unsigned green, unsigned blue);

/* The 0xRRGGBB of a pixel as a presentation space shows it: through the
 * palette selected in it, or its logical colour table. */
LONG ZelOS2PixelRGB(HPS ps, unsigned long pixel);

#endif /* ZEL_OS2_COLOR_COLOR_H */
