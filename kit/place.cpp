/*
 * place.cpp --
 *
 *	Where a widget's contents (a text, a bitmap, an image) sit in its
 *	window: by their anchor, at an edge or in the middle.
 */
#include "kit_int.h"

namespace {

/* Per anchor, in the order of ZEL_ANCHOR_N ... ZEL_ANCHOR_CENTER: the
 * side taken across (-1 west, 0 middle, 1 east) and down (-1 north, 0
 * middle, 1 south). */
struct Sides {
    signed char across, down;
};

const Sides anchorSides[] = {
    /* n */ {0, -1},  /* ne */ {1, -1}, /* e */ {1, 0},  /* se */ {1, 1},
    /* s */ {0, 1},   /* sw */ {-1, 1}, /* w */ {-1, 0}, /* nw */ {-1, -1},
    /* center */ {0, 0},
};

int
alongSide(int side, int window, int margin, int lead, int size)
{
    if (side < 0) {
        return margin + lead;
    }
    if (side > 0) {
        return window - margin - size;
    }
    return (window + lead - size) / 2;
}

} // namespace

void
ZelKitAnchor(int anchor, int windowWidth, int windowHeight, int marginX, int marginY, int lead,
             int width, int height, int *xPtr, int *yPtr)
{
    Sides sides = anchor >= 0 && anchor <= ZEL_ANCHOR_CENTER ? anchorSides[anchor]
                                                             : anchorSides[ZEL_ANCHOR_CENTER];
    *xPtr = alongSide(sides.across, windowWidth, marginX, lead, width);
    *yPtr = alongSide(sides.down, windowHeight, marginY, 0, height);
}
