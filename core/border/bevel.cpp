/*
 * bevel.cpp --
 *
 *	Bevels and rectangles in a relief.  A rectangle's frame is two
 *	vertical bevels for its sides and two horizontal ones for its top
 *	and bottom, whose slanted ends meet the sides at the corners.
 */
#include "core/border/border_int.h"

namespace {

// A None GC draws nothing, which is how horizontalGCs makes an unknown relief a no-op. Sizes are
// cast to unsigned, so a negative width or height would become a huge one; callers must keep them
// at zero or more.
void
fill(Zel_Window *winPtr, Drawable drawable, GC gc, int x, int y, int width, int height)
{
    if (gc != None) {
        XFillRectangle(winPtr->display, drawable, gc, x, y, (unsigned)width, (unsigned)height);
    }
}

/* The GCs of the top and bottom halves of a horizontal bevel. */
void
horizontalGCs(const Zel_3DBorder *b, int topBevel, int relief, GC *topPtr, GC *bottomPtr)
{
    // A relief that matches no case leaves both GCs None, and fill then skips every line.
    GC top = None, bottom = None;
    switch (relief) {
    case ZEL_RELIEF_FLAT: top = bottom = b->bgGC; break;
    case ZEL_RELIEF_RAISED: top = bottom = topBevel ? b->lightGC : b->darkGC; break;
    case ZEL_RELIEF_SUNKEN: top = bottom = topBevel ? b->darkGC : b->lightGC; break;
    // For a ridge or groove topBevel plays no part here: both bevels have the same light and dark
    // halves, and only the split row differs.
    case ZEL_RELIEF_RIDGE: top = b->lightGC; bottom = b->darkGC; break;
    case ZEL_RELIEF_GROOVE: top = b->darkGC; bottom = b->lightGC; break;
    }
    *topPtr = top;
    *bottomPtr = bottom;
}

} // namespace

extern "C" void
Zel_3DVerticalBevel(Zel_Window *winPtr, Drawable drawable, Zel_3DBorder *borderPtr, int x,
                    int y, int width, int height, int leftBevel, int relief)
{
    // The shadow GCs may not exist yet, so they must be made before lightGC or darkGC is read.
    // Flat uses bgGC alone and so never allocates shadow colours.
    if (relief != ZEL_RELIEF_FLAT) {
        ZelBorderShadows(borderPtr, winPtr);
    }
    GC left, right;
    switch (relief) {
    case ZEL_RELIEF_RAISED:
        fill(winPtr, drawable, leftBevel ? borderPtr->lightGC : borderPtr->darkGC, x, y, width,
             height);
        return;
    case ZEL_RELIEF_SUNKEN:
        fill(winPtr, drawable, leftBevel ? borderPtr->darkGC : borderPtr->lightGC, x, y, width,
             height);
        return;
    case ZEL_RELIEF_FLAT:
        fill(winPtr, drawable, borderPtr->bgGC, x, y, width, height);
        return;
    case ZEL_RELIEF_RIDGE:
        left = borderPtr->lightGC;
        right = borderPtr->darkGC;
        break;
    case ZEL_RELIEF_GROOVE:
        left = borderPtr->darkGC;
        right = borderPtr->lightGC;
        break;
    default:
        return;
    }
    /* The odd column of a ridge or groove goes to the half nearer the
     * inside. */
    int half = width / 2;
    // Width 5 gives a left bevel 2 columns in the left colour and 3 in the right; for a right
    // bevel half becomes 3, so it gets 3 and 2.
    if (!leftBevel && (width & 1)) {
        half++;
    }
    fill(winPtr, drawable, left, x, y, half, height);
    fill(winPtr, drawable, right, x + half, y, width - half, height);
}

extern "C" void
Zel_3DHorizontalBevel(Zel_Window *winPtr, Drawable drawable, Zel_3DBorder *borderPtr, int x,
                      int y, int width, int height, int leftIn, int rightIn, int topBevel,
                      int relief)
{
    if (relief != ZEL_RELIEF_FLAT) {
        ZelBorderShadows(borderPtr, winPtr);
    }
    GC topGC, bottomGC;
    horizontalGCs(borderPtr, topBevel, relief, &topGC, &bottomGC);

    /* Each line is one pixel shorter or longer at each end than the one
     * above it, which slants the ends. */
    int x1 = leftIn ? x : x + height;
    // With x 0, width 10 and height 2, both ends "in" cover columns 0-9, then 1-8. Both ends "out"
    // start at 2-7 and widen to 1-8, so the last line still stops one pixel short of each side.
    int x2 = rightIn ? x + width : x + width - height;
    int x1Delta = leftIn ? 1 : -1;
    int x2Delta = rightIn ? -1 : 1;
    int halfway = y + height / 2;
    // Lines above halfway use topGC. At height 5 a top bevel splits 2 and 3, a bottom bevel 3 and
    // 2, which puts the odd line nearer the inside as in the vertical bevels.
    if (!topBevel && (height & 1)) {
        halfway++;
    }
    for (int line = y; line < y + height; line++) {
        // On a short bevel the slanted ends can cross; those lines are skipped, since fill can't
        // take a negative width.
        if (x1 < x2) {
            fill(winPtr, drawable, line < halfway ? topGC : bottomGC, x1, line, x2 - x1, 1);
        }
        x1 += x1Delta;
        x2 += x2Delta;
    }
}

extern "C" void
Zel_Draw3DRectangle(Zel_Window *winPtr, Drawable drawable, Zel_3DBorder *borderPtr, int x,
                    int y, int width, int height, int borderWidth, int relief)
{
    if (width < 2 * borderWidth) {
        borderWidth = width / 2;
    }
    // This tests the border width already cut to fit the width, so the result fits both ways: 5 by
    // 2 with a border of 4 gives 2, then 1.
    if (height < 2 * borderWidth) {
        borderWidth = height / 2;
    }
    // The sides go first at full height. The horizontal bevels then paint over the corners, and
    // their slanted ends leave the diagonal joins; in the reverse order the sides would cover
    // them.
    Zel_3DVerticalBevel(winPtr, drawable, borderPtr, x, y, borderWidth, height, 1, relief);
    Zel_3DVerticalBevel(winPtr, drawable, borderPtr, x + width - borderWidth, y, borderWidth,
                        height, 0, relief);
    Zel_3DHorizontalBevel(winPtr, drawable, borderPtr, x, y, width, borderWidth, 1, 1, 1,
                          relief);
    Zel_3DHorizontalBevel(winPtr, drawable, borderPtr, x, y + height - borderWidth, width,
                          borderWidth, 0, 0, 0, relief);
}

extern "C" void
Zel_Fill3DRectangle(Zel_Window *winPtr, Drawable drawable, Zel_3DBorder *borderPtr, int x,
                    int y, int width, int height, int borderWidth, int relief)
{
    // The background also covers the frame's area, so a flat relief needs nothing more.
    fill(winPtr, drawable, borderPtr->bgGC, x, y, width, height);
    if (relief != ZEL_RELIEF_FLAT) {
        Zel_Draw3DRectangle(winPtr, drawable, borderPtr, x, y, width, height, borderWidth,
                            relief);
    }
}
