/*
 * pm_memory.h --
 *
 *	A memory bitmap of the platform stand-in with its presentation
 *	space, for the benchmarks that time the stand-in's own drawing.  A
 *	bitmap that cannot be made ends the program.
 */
#ifndef ZEL_BENCH_SUPPORT_PM_MEMORY_H
#define ZEL_BENCH_SUPPORT_PM_MEMORY_H

#include <stdio.h>
#include <stdlib.h>

#include "pm/pmgpi.h"

struct ZelBenchMemory {
    HDC dc;
    HPS ps;
    HBITMAP bm;
};

/* A width x height bitmap of 24 bits, selected into its presentation space. */
static inline ZelBenchMemory
ZelBenchMakeMemory(LONG width, LONG height)
{
    ZelBenchMemory m;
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

static inline void
ZelBenchFreeMemory(ZelBenchMemory m)
{
    GpiSetBitmap(m.ps, NULLHANDLE);
    GpiDeleteBitmap(m.bm);
    GpiDestroyPS(m.ps);
    DevCloseDC(m.dc);
}

#endif /* ZEL_BENCH_SUPPORT_PM_MEMORY_H */
