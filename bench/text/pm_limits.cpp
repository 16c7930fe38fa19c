/*
 * pm_limits.cpp --
 *
 *	The stand-in's fills and bit-block transfers over memory bitmaps
 *	of a given size.
 */
#include "bench/text/pm_limits.h"

#include <stdio.h>
#include <stdlib.h>

#include "bench/support/rate.h"
#include "pm/pmgpi.h"

namespace {

struct Mem {
    HDC dc;
    HPS ps;
    HBITMAP bm;
};

Mem
MakeMem(LONG width, LONG height)
{
    Mem m;
    m.dc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
    SIZEL size = {width, height};
    m.ps = GpiCreatePS(0, m.dc, &size, PU_PELS | GPIA_ASSOC);
    BITMAPINFOHEADER2 hdr = {};
    hdr.cbFix = 16;
    hdr.cx = width;
    hdr.cy = height;
    hdr.cPlanes = 1;
    hdr.cBitCount = 24;
    m.bm = GpiCreateBitmap(m.ps, &hdr, 0, nullptr, nullptr);
    GpiSetBitmap(m.ps, m.bm);
    if (!m.dc || !m.ps || !m.bm) {
        fprintf(stderr, "cannot make a %ldx%ld memory bitmap\n", width, height);
        exit(1);
    }
    return m;
}

void
FreeMem(Mem m)
{
    GpiSetBitmap(m.ps, NULLHANDLE);
    GpiDeleteBitmap(m.bm);
    GpiDestroyPS(m.ps);
    DevCloseDC(m.dc);
}

} // namespace

double
PmFillRate(int width, int height, double seconds)
{
    Mem a = MakeMem(width, height);
    RECTL all = {0, 0, width, height};
    LONG color = 0;
    double rate = ZelBenchRate(seconds, [&] { WinFillRect(a.ps, &all, color++ & 0xFFFFFF); });
    FreeMem(a);
    return rate;
}

double
PmCopyRate(int width, int height, double seconds)
{
    Mem a = MakeMem(width, height), b = MakeMem(width, height);
    POINTL pts[3] = {{0, 0}, {width, height}, {0, 0}};
    double rate = ZelBenchRate(seconds, [&] { GpiBitBlt(a.ps, b.ps, 3, pts, ROP_SRCCOPY, BBO_IGNORE); });
    FreeMem(a);
    FreeMem(b);
    return rate;
}
