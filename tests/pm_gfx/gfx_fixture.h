/*
 * gfx_fixture.h --
 *
 *	What the graphics tests share: a stand-in started afresh on a 160 x
 *	120 screen for every test (after whatever set-up the test asks for),
 *	top windows placed in X coordinates, memory presentation spaces with
 *	a bitmap set in, and pixel read-back in drawable rows.
 */
#ifndef TESTS_PM_GFX_FIXTURE_H
#define TESTS_PM_GFX_FIXTURE_H

#include <gtest/gtest.h>

#include <functional>

#include "pm/pmgpi.h"
#include "pm/pmtest_gfx.h"
#include "pm/pmwin.h"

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
    static constexpr LONG kScreenW = 160, kScreenH = 120;
    HAB hab = 0;

    void SetUp() override { Restart(); }
    void TearDown() override { PmTestReset(); }

    /* Starts afresh, after the set-up (made before start) succeeded. */
    void Restart(const std::function<bool()> &setUp = [] { return true; })
    {
        PmTestReset();
        ASSERT_TRUE(PmTestSetScreenSize(kScreenW, kScreenH));
        ASSERT_TRUE(setUp());
        hab = WinInitialize(0);
        ASSERT_NE(hab, 0u);
        ASSERT_NE(WinCreateMsgQueue(hab, 0), 0u);
        ASSERT_TRUE(WinRegisterClass(hab, "Plain", WinDefWindowProc, 0, 0));
    }

    /* The palette device of the palette tests: 8 bits, palette manager. */
    void UsePaletteDevice()
    {
        Restart([] {
            PMTESTDEVICE dev;
            PmTestQueryDevice(&dev);
            dev.lBitCount = 8;
            dev.fPaletteManager = TRUE;
            return PmTestSetDevice(&dev) != FALSE;
        });
    }

    /* A visible top window at screen columns [x, x + w) and rows [row,
     * row + h), above those made before it, with nothing to paint. */
    HWND AddWindow(LONG x, LONG row, LONG w, LONG h)
    {
        HWND hwnd = WinCreateWindow(HWND_DESKTOP, "Plain", "", WS_VISIBLE | WS_CLIPSIBLINGS, x,
                                    kScreenH - row - h, w, h, 0, HWND_TOP, 0, nullptr, nullptr);
        EXPECT_NE(hwnd, 0u);
        WinValidateRect(hwnd, nullptr, FALSE);
        return hwnd;
    }

    /* The error id of the last failing call, taken. */
    ERRORID LastError() { return ERRORIDERROR(WinGetLastError(hab)); }
};

#endif /* TESTS_PM_GFX_FIXTURE_H */
