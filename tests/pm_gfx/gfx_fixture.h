/*
 * gfx_fixture.h --
 *
 *	What the graphics tests share: a fresh device and screen for every
 *	test, memory presentation spaces with a bitmap set in, and pixel
 *	read-back in drawable rows.
 */
#ifndef TESTS_PM_GFX_FIXTURE_H
#define TESTS_PM_GFX_FIXTURE_H

#include <gtest/gtest.h>

#include "fake_windows.h"
#include "pm/pmgpi.h"
#include "pm/pmtest_gfx.h"

/* A memory presentation space on its own device context with a bitmap. */
struct MemPS {
    HDC dc = 0;
    HPS ps = 0;
    HBITMAP bm = 0;
    LONG w = 0, h = 0;

    MemPS(LONG width, LONG height, USHORT bitCount = 24) : w(width), h(height)
    {
        DEVOPENSTRUC dop = {nullptr, (PSZ) "DISPLAY"};
        dc = DevOpenDC(0, OD_MEMORY, "*", 5, (PDEVOPENDATA)&dop, 0);
        SIZEL size = {width, height};
        ps = GpiCreatePS(0, dc, &size, PU_PELS | GPIA_ASSOC);
        BITMAPINFOHEADER2 hdr = {};
        hdr.cbFix = 16;
        hdr.cx = (ULONG)width;
        hdr.cy = (ULONG)height;
        hdr.cPlanes = 1;
        hdr.cBitCount = bitCount;
        bm = GpiCreateBitmap(ps, &hdr, 0, nullptr, nullptr);
        GpiSetBitmap(ps, bm);
    }
    ~MemPS()
    {
        GpiSetBitmap(ps, 0);
        GpiDeleteBitmap(bm);
        GpiDestroyPS(ps);
        DevCloseDC(dc);
    }
    MemPS(const MemPS &) = delete;
    MemPS &operator=(const MemPS &) = delete;

    /* The pel at column x, row counted down from the top. */
    LONG At(LONG x, LONG row) const { return PmTestGfxBitmapPixel(bm, x, row); }
    void Fill(LONG color) const
    {
        RECTL all = {0, 0, w, h};
        WinFillRect(ps, &all, color);
    }
};

/* A bitmap header followed by room for a 256-entry colour table, laid
 * out as one block as the bits calls read it. */
struct BitsInfo {
    alignas(BITMAPINFO2) unsigned char buf[sizeof(BITMAPINFO2) + 255 * sizeof(RGB2)] = {};
    BITMAPINFO2 *info = (BITMAPINFO2 *)buf;

    BitsInfo(ULONG cx, ULONG cy, USHORT bits)
    {
        info->cbFix = 16;
        info->cx = cx;
        info->cy = cy;
        info->cPlanes = 1;
        info->cBitCount = bits;
    }
    BitsInfo(const BitsInfo &) = delete;
    BitsInfo &operator=(const BitsInfo &) = delete;
    RGB2 &Color(int i) { return info->argbColor[i]; }
};

class GfxTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        fakewin::Reset(160, 120);
        PmTestGfxSetDevice(nullptr);
    }
};

/* The palette device of the palette tests: 8 bits, palette manager. */
inline void UsePaletteDevice()
{
    PMTESTDEVICE dev;
    PmTestGfxGetDevice(&dev);
    dev.bitCount = 8;
    dev.paletteManager = TRUE;
    ASSERT_TRUE(PmTestGfxSetDevice(&dev));
}

#endif /* TESTS_PM_GFX_FIXTURE_H */
