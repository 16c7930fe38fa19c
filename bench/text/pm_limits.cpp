/*
 * pm_limits.cpp --
 *
 *	The stand-in's fills and bit-block transfers over memory bitmaps
 *	of a given size.
 */
#include "bench/text/pm_limits.h"

#include "bench/support/pm_memory.h"
#include "bench/support/rate.h"

// Bitmaps are made before the timing starts and freed after it, so the calls per second answered
// cover the drawing alone.
double
PmFillRate(int width, int height, double seconds)
{
    ZelBenchMemory a = ZelBenchMakeMemory(width, height);
    RECTL all = {0, 0, width, height};
    LONG color = 0;
    // The mask keeps the colour within 24 bits: after 0xFFFFFF comes 0.
    double rate = ZelBenchRate(seconds, [&] { WinFillRect(a.ps, &all, color++ & 0xFFFFFF); });
    ZelBenchFreeMemory(a);
    return rate;
}

double
PmCopyRate(int width, int height, double seconds)
{
    ZelBenchMemory a = ZelBenchMakeMemory(width, height), b = ZelBenchMakeMemory(width, height);
    // Two corners of the target, then the source's origin; with three points the area is copied
    // unscaled.
    POINTL pts[3] = {{0, 0}, {width, height}, {0, 0}};
    double rate =
        ZelBenchRate(seconds, [&] { GpiBitBlt(a.ps, b.ps, 3, pts, ROP_SRCCOPY, BBO_IGNORE); });
    ZelBenchFreeMemory(a);
    ZelBenchFreeMemory(b);
    return rate;
}
