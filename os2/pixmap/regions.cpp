/*
 * regions.cpp --
 *
 *	X11 regions as platform regions.  Region coordinates are kept
 *	flipped against the screen height, so that X rectangles of any
 *	drawable combine the same way: (x, y, width, height) is the platform
 *	rectangle from (x, SH - y - height) to (x + width, SH - y).
 */
#include "os2/zelos2.h"

namespace {

/* Region calls want a presentation space; the desktop's serves them all. */
struct DesktopPS {
    HPS hps;
    DesktopPS() : hps(WinGetPS(HWND_DESKTOP)) {}
    ~DesktopPS() { WinReleasePS(hps); }
};

RECTL
flipped(int x, int y, unsigned int width, unsigned int height)
{
    LONG sh = zelOS2.screenHeight;
    RECTL rect = {x, sh - y - (LONG)height, x + (LONG)width, sh - y};
    return rect;
}

} // namespace

extern "C" Region
ZelCreateRegion(void)
{
    DesktopPS ps;
    return (Region)GpiCreateRegion(ps.hps, 0, NULL);
}

extern "C" void
ZelDestroyRegion(Region rgn)
{
    DesktopPS ps;
    GpiDestroyRegion(ps.hps, (HRGN)rgn);
}

/* The box is left unwritten when the platform cannot give one. */
extern "C" void
ZelClipBox(Region rgn, XRectangle *rectPtr)
{
    DesktopPS ps;
    RECTL box;
    if (GpiQueryRegionBox(ps.hps, (HRGN)rgn, &box) == RGN_ERROR) return;
    rectPtr->x = (short)box.xLeft;
    rectPtr->y = (short)(zelOS2.screenHeight - box.yTop);
    rectPtr->width = (unsigned short)(box.xRight - box.xLeft);
    rectPtr->height = (unsigned short)(box.yTop - box.yBottom);
}

extern "C" void
ZelIntersectRegion(Region a, Region b, Region result)
{
    DesktopPS ps;
    GpiCombineRegion(ps.hps, (HRGN)result, (HRGN)a, (HRGN)b, CRGN_AND);
}

extern "C" void
ZelUnionRectWithRegion(XRectangle *rectangle, Region src, Region result)
{
    DesktopPS ps;
    RECTL rect = flipped(rectangle->x, rectangle->y, rectangle->width,
                         rectangle->height);
    HRGN temporary = GpiCreateRegion(ps.hps, 1, &rect);
    GpiCombineRegion(ps.hps, (HRGN)result, (HRGN)src, temporary, CRGN_OR);
    GpiDestroyRegion(ps.hps, temporary);
}

extern "C" int
ZelRectInRegion(Region rgn, int x, int y, unsigned int width, unsigned int height)
{
    DesktopPS ps;
    RECTL rect = flipped(x, y, width, height);
    switch (GpiRectInRegion(ps.hps, (HRGN)rgn, &rect)) {
    case RRGN_INSIDE: return 1;  /* RectangleIn */
    case RRGN_PARTIAL: return 2; /* RectanglePart */
    }
    return 0; /* RectangleOut */
}
