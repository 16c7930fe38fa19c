/*
 * border_int.h --
 *
 *	The 3-D border record, shared by the border cache and the code that
 *	draws bevels, rectangles and polygons with it.
 */
#ifndef ZEL_CORE_BORDER_INT_H
#define ZEL_CORE_BORDER_INT_H

#include "core/window/window_int.h"
#include "zel/resources.h"

/*
 * Zel_3DBorder --
 *
 *	One per background colour name, colormap and screen.  The shadow
 *	colours and GCs are made the first time something is drawn in a
 *	relief; a None lightGC means they are still to be made.
 */
struct Zel_3DBorder {
    Screen *screen;
    Visual *visual;
    int depth;
    Colormap colormap;
    int refCount;
    XColor *bgColorPtr;
    XColor *darkColorPtr;       /* NULL while unmade and for stippled shadows */
    XColor *lightColorPtr;
    Pixmap shadow;              /* the stipple of stippled shadows, or None */
    GC bgGC;
    GC darkGC;
    GC lightGC;
    Mox_HashEntry *hashPtr;
};

/* Makes the shadow colours and GCs unless they exist (border.cpp). */
extern "C" void ZelBorderShadows(Zel_3DBorder *borderPtr, Zel_Window *winPtr);

#endif /* ZEL_CORE_BORDER_INT_H */
