/*
 * color_int.h --
 *
 *	What the colour cache shares with the closest-colour search and the
 *	colormap bookkeeping: the records a display keeps of its stressed
 *	colormaps and of the colormaps the core made.
 */
#ifndef ZEL_CORE_COLOR_INT_H
#define ZEL_CORE_COLOR_INT_H

#include "core/window/window_int.h"

/*
 * ZelStressedCmap --
 *
 *	A colormap that ran out of free cells, with its cells as they were
 *	read then; allocations in it pick the nearest of those cells.
 */
struct ZelStressedCmap {
    Colormap colormap;
    int numColors;              /* cells still worth trying */
    XColor *colorPtr;           /* cell i holds pixel i when read */
    ZelStressedCmap *nextPtr;
};

/*
 * ZelColormap --
 *
 *	A colormap the core created, counted by its users.  The screen's
 *	default colormap is never on the list.
 */
struct ZelColormap {
    Colormap colormap;
    Visual *visual;
    int refCount;
    int shareable;              /* made for a visual; others may share it */
    ZelColormap *nextPtr;
};

/* Fills actualPtr with the nearest colour that can be allocated in the
 * window's colormap (closest.cpp). */
extern "C" void ZelFindClosestColor(Zel_Window *winPtr, XColor *desiredPtr,
                                    XColor *actualPtr);

/* Forgets the cells read from a colormap once it has room again. */
extern "C" void ZelDeleteStressedCmap(Display *display, Colormap colormap);

#endif /* ZEL_CORE_COLOR_INT_H */
