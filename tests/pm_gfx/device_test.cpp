/*
 * device_test.cpp --
 *
 *	Device contexts and presentation spaces: the configured
 *	capabilities, creation failures, leaks counted.
 */
#include <limits.h>

#include "gfx_fixture.h"
#include "shared.h"

namespace {

class DeviceTest : public GfxTest {};

TEST_F(DeviceTest, CapabilitiesFollowTheConfiguredDevice)
{
    struct Case {
        LONG bits;
        BOOL palette;
        LONG colorIndex, additional;
    };
    // The expected colour index is the largest pel value of the depth, 2^bits - 1: 16 bits give
    // 0xFFFF, 4 bits give 15.
    const Case cases[] = {
        {24, FALSE, 0xFFFFFF, 0},
        {16, FALSE, 0xFFFF, 0},
        {8, TRUE, 255, CAPS_PALETTE_MANAGER},
        {4, FALSE, 15, 0},
    };
    for (const Case &c : cases) {
        // The lambda queries the device first so that fields it does not set keep their values. It
        // runs inside the Restart call, so capturing c by reference holds.
        Restart([&] {
            PMTESTDEVICE dev;
            PmTestQueryDevice(&dev);
            dev.lBitCount = c.bits;
            dev.fPaletteManager = c.palette;
            return PmTestSetDevice(&dev) != FALSE;
        });
        // Made after Restart, which would wipe it, and destroyed at the end of each pass, before
        // the next Restart.
        MemPS m(1, 1);
        LONG caps[CAPS_COUNT];
        ASSERT_TRUE(DevQueryCaps(m.dc, 0, CAPS_COUNT, caps));
        EXPECT_EQ(caps[CAPS_COLOR_BITCOUNT], c.bits);
        EXPECT_EQ(caps[CAPS_COLOR_INDEX], c.colorIndex) << c.bits;
        EXPECT_EQ(caps[CAPS_ADDITIONAL_GRAPHICS] & CAPS_PALETTE_MANAGER, c.additional);
        EXPECT_EQ(caps[CAPS_WIDTH], 160);
        EXPECT_EQ(caps[CAPS_HEIGHT], 120);
        EXPECT_EQ(caps[CAPS_VERTICAL_FONT_RES], 96);
        // Pels per metre: 96 per inch / 0.0254 is 3779.5, rounded up.
        EXPECT_EQ(caps[CAPS_HORIZONTAL_RESOLUTION], 3780);
    }
    PmTestReset();
    PMTESTDEVICE dev;
    PmTestQueryDevice(&dev);
    dev.fPaletteManager = TRUE;
    EXPECT_FALSE(PmTestSetDevice(&dev)) << "a palette manager needs 8 bits or fewer";
    dev.fPaletteManager = FALSE;
    dev.lBitCount = 12;
    EXPECT_FALSE(PmTestSetDevice(&dev)) << "no such depth";
    Restart();
    MemPS m(1, 1);
    LONG one;
    // The first index is the last valid one, so a count of 2 runs past the end. The call has to
    // refuse before writing, as there is room for one value only.
    EXPECT_FALSE(DevQueryCaps(m.dc, CAPS_COUNT - 1, 2, &one));
    /* Ranges whose end does not fit in a LONG are refused, not wrapped. */
    const LONG kBadRanges[][2] = {{1, LONG_MAX}, {LONG_MAX, 1}, {LONG_MAX, LONG_MAX}};
    for (const auto &r : kBadRanges)
        EXPECT_FALSE(DevQueryCaps(m.dc, r[0], r[1], &one)) << r[0] << " + " << r[1];
    HPS win = WinGetScreenPS(HWND_DESKTOP);
    EXPECT_TRUE(DevQueryCaps(GpiQueryDevice(win), CAPS_WIDTH, 1, &one));
    EXPECT_EQ(one, 160);
    EXPECT_FALSE(GpiDestroyPS(win)) << "a screen PS is released, not destroyed";
    EXPECT_TRUE(pm::shared::ReleaseWindowPS(win));
}

TEST_F(DeviceTest, CreatePSFailureSwitchAndCounts)
{
    DEVOPENSTRUC dop = {nullptr, (PSZ) "DISPLAY"};
    HDC dc = DevOpenDC(0, OD_MEMORY, "*", 5, (PDEVOPENDATA)&dop, 0);
    ASSERT_NE(dc, (HDC)0);
    SIZEL size = {0, 0};
    // One failure is armed and the next creation uses it up, so the identical call after it
    // succeeds. PMFAIL_PRESENTATION_SPACE further down holds until it is switched off.
    PmTestGfxFailCreatePS(1);
    EXPECT_EQ(GpiCreatePS(0, dc, &size, PU_PELS | GPIA_ASSOC), (HPS)0);
    EXPECT_EQ(LastError(), (ERRORID)PMERR_PS_CREATE_FAILED);
    HPS ps = GpiCreatePS(0, dc, &size, PU_PELS | GPIA_ASSOC);
    ASSERT_NE(ps, (HPS)0);
    EXPECT_EQ(GpiQueryDevice(ps), dc);
    EXPECT_EQ(GpiCreatePS(0, dc, &size, PU_PELS | GPIA_ASSOC), (HPS)0) << "one PS per context";
    EXPECT_EQ(PmTestCountPresentationSpaces(), 1u);
    /* Closing the context takes its PS along. */
    EXPECT_EQ(DevCloseDC(dc), DEV_OK);
    EXPECT_EQ(PmTestCountPresentationSpaces(), 0u);
    // The handle died with its context, so destroying it again fails.
    EXPECT_FALSE(GpiDestroyPS(ps));
    EXPECT_EQ(DevOpenDC(0, 2, "*", 0, nullptr, 0), (HDC)0) << "only memory contexts";

    /* The switch refuses every presentation space while it is on. */
    dc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
    PmTestSetFailure(PMFAIL_PRESENTATION_SPACE, TRUE);
    EXPECT_EQ(GpiCreatePS(0, dc, &size, PU_PELS | GPIA_ASSOC), (HPS)0);
    EXPECT_EQ(LastError(), (ERRORID)PMERR_PS_CREATE_FAILED);
    EXPECT_EQ(WinGetScreenPS(HWND_DESKTOP), (HPS)0);
    PmTestSetFailure(PMFAIL_PRESENTATION_SPACE, FALSE);
    // This also shows that the refused creation left nothing attached to the context, which takes
    // only one space.
    EXPECT_NE(GpiCreatePS(0, dc, &size, PU_PELS | GPIA_ASSOC), (HPS)0);
    EXPECT_EQ(PmTestCountPresentationSpaces(), 1u);
}

TEST_F(DeviceTest, ResetFreesEverything)
{
    HDC dc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
    SIZEL size = {4, 4};
    HPS ps = GpiCreatePS(0, dc, &size, PU_PELS | GPIA_ASSOC);
    BITMAPINFOHEADER2 hdr = {};
    hdr.cbFix = 16;
    hdr.cx = hdr.cy = 4;
    hdr.cPlanes = 1;
    hdr.cBitCount = 24;
    HBITMAP bm = GpiCreateBitmap(ps, &hdr, 0, nullptr, nullptr);
    GpiSetBitmap(ps, bm);
    // The handle is dropped on purpose: the space stays open and makes the count 2, together with
    // ps.
    WinGetScreenPS(HWND_DESKTOP);
    EXPECT_EQ(PmTestCountPresentationSpaces(), 2u);
    EXPECT_EQ(PmTestCountBitmaps(), 1u);
    PmTestGfxReset();
    EXPECT_EQ(PmTestCountPresentationSpaces(), 0u);
    EXPECT_EQ(PmTestCountBitmaps(), 0u);
    EXPECT_FALSE(GpiDeleteBitmap(bm));
    EXPECT_EQ(DevCloseDC(dc), DEV_ERROR);

    /* The whole stand-in's reset takes the graphics along. */
    MemPS m(2, 2);
    EXPECT_EQ(PmTestCountBitmaps(), 1u);
    // The destructor of m runs after this reset, so its calls are made on handles that no longer
    // exist.
    PmTestReset();
    EXPECT_EQ(PmTestCountBitmaps(), 0u);
    EXPECT_EQ(PmTestCountPresentationSpaces(), 0u);
}

} // namespace
