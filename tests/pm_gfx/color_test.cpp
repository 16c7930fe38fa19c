/*
 * color_test.cpp --
 *
 *	Colours: RGB mode's identities, system colours, palettes on a
 *	palette device (pixels are indices; realisation loads the device
 *	palette), and logical colour tables.
 */
#include "gfx_fixture.h"

namespace {

class ColorTest : public GfxTest {};

TEST_F(ColorTest, RgbModeIsTheIdentity)
{
    MemPS m(2, 2);
    EXPECT_EQ(GpiQueryNearestColor(m.ps, 0, 0x123456), 0x123456);
    EXPECT_EQ(GpiQueryColorIndex(m.ps, 0, 0xABCDEF), 0xABCDEF);
    LONG entry[3];
    ASSERT_EQ(GpiQueryLogColorTable(m.ps, 0, 0x808080, 3, entry), 3);
    EXPECT_EQ(entry[0], 0x808080);
    EXPECT_EQ(entry[2], 0x808082);
    LONG data[3];
    ASSERT_TRUE(GpiQueryColorData(m.ps, 3, data));
    EXPECT_EQ(data[0], LCOLF_RGB);
    // The third value is the highest loaded index: -1 with no table, and 2 once
    // LogicalColourTableIndexesColours has loaded three entries.
    EXPECT_EQ(data[2] + 1, 0) << "no table loaded";
    m.Fill(0x89ABCD);
    EXPECT_EQ(m.At(1, 1), 0x89ABCD);
}

TEST_F(ColorTest, SystemColoursAreConfigurable)
{
    EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, SYSCLR_WINDOW, 0), 0xFFFFFF);
    EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, SYSCLR_WINDOWTEXT, 0), 0);
    EXPECT_FALSE(PmTestSetSysColor(SYSCLR_BUTTONFACE, 0x102030)) << "only before start";
    Restart([] {
        return PmTestSetSysColor(SYSCLR_BUTTONFACE, 0x102030) &&
               PmTestSetSysColor(SYSCLR_BACKGROUND, 0x405060) && !PmTestSetSysColor(-51, 0);
    });
    EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONFACE, 0), 0x102030);
    EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, 5, 0), 0);
    /* The desktop is painted in its system colour. */
    EXPECT_EQ(PmTestGfxScreenPixel(0, 0), 0x405060);
    PmTestReset();
    EXPECT_NE(WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONFACE, 0), 0x102030);
    // Comparing the pel with the queried colour keeps the default's value out of the test.
    EXPECT_EQ(PmTestGfxScreenPixel(0, 0), WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0));
}

TEST_F(ColorTest, PaletteLifeCycle)
{
    UsePaletteDevice();
    MemPS m(4, 4, 8);
    ULONG rgb[2] = {0x000000, 0xFF8000};
    HPAL pal = GpiCreatePalette(0, 0, LCOLF_CONSECRGB, 2, rgb);
    ASSERT_NE(pal, (HPAL)0);
    EXPECT_EQ(GpiSelectPalette(m.ps, pal), (HPAL)0) << "the default palette was selected";
    EXPECT_EQ(GpiQueryPalette(m.ps), pal);
    EXPECT_FALSE(GpiDeletePalette(pal)) << "still selected";
    EXPECT_EQ(LastError(), (ERRORID)PMERR_PALETTE_SELECTED);

    ULONG more[2] = {0x00FF00, 0x0000FF};
    // Starting at index 2, just past the two entries given at creation, this grows the palette to
    // four: black, orange, green, blue. The indices used below rest on that order.
    ASSERT_TRUE(GpiSetPaletteEntries(pal, LCOLF_CONSECRGB, 2, 2, more));
    ULONG got[8] = {};
    EXPECT_EQ(GpiQueryPaletteInfo(pal, 0, 0, 0, 8, got), 4);
    EXPECT_EQ(got[1], 0xFF8000u);
    EXPECT_EQ(got[3], 0x0000FFu);
    EXPECT_EQ(GpiQueryNearestColor(m.ps, 0, 0x10F010), 0x00FF00);
    // The nearest-colour query answers with an RGB value, this one with an index: 0xF07000 lies
    // closest to entry 1, 0xFF8000.
    EXPECT_EQ(GpiQueryColorIndex(m.ps, 0, 0xF07000), 1);

    /* Pixels are indices; the device palette turns them into colours
     * once realised. */
    m.Fill(3);
    EXPECT_EQ(m.At(0, 0), 3);
    ULONG n = 0;
    LONG changed = WinRealizePalette(0, m.ps, &n);
    EXPECT_EQ(n, 4u);
    // A lower bound only, since the device may already hold the black of entry 0.
    EXPECT_GE(changed, 3);
    EXPECT_EQ(WinRealizePalette(0, m.ps, &n), 0) << "nothing changes twice";
    EXPECT_EQ(PmTestGfxPixelRGB(3), 0x0000FF);
    EXPECT_EQ(PmTestGfxPixelRGB(1), 0xFF8000);

    /* XOR works on the indices. */
    GpiSetMix(m.ps, FM_XOR);
    RECTL rc = {0, 0, 1, 1};
    WinFillRect(m.ps, &rc, 1);
    // The rectangle covers the bottom-left pel, which is row 3 counted from the top of a bitmap 4
    // high; 3 XOR 1 leaves index 2.
    EXPECT_EQ(m.At(0, 3), 2);

    // Selecting 0 hands back the old palette and frees it for deletion; after that its handle is
    // refused.
    EXPECT_EQ(GpiSelectPalette(m.ps, 0), pal);
    EXPECT_TRUE(GpiDeletePalette(pal));
    EXPECT_EQ(GpiSelectPalette(m.ps, pal), (HPAL)PAL_ERROR);
}

TEST_F(ColorTest, FullPaletteSwitchStopsGrowth)
{
    UsePaletteDevice();
    ULONG rgb[1] = {0};
    HPAL pal = GpiCreatePalette(0, 0, LCOLF_CONSECRGB, 1, rgb);
    PmTestSetFailure(PMFAIL_PALETTE_FULL, TRUE);
    ULONG one = 0x112233;
    // The palette has one entry, so writing index 0 replaces it, while index 1 below would add a
    // second and meets the switch.
    EXPECT_TRUE(GpiSetPaletteEntries(pal, LCOLF_CONSECRGB, 0, 1, &one)) << "rewriting is fine";
    EXPECT_FALSE(GpiSetPaletteEntries(pal, LCOLF_CONSECRGB, 1, 1, &one));
    EXPECT_EQ(LastError(), (ERRORID)PMERR_PALETTE_FULL);
    PmTestSetFailure(PMFAIL_PALETTE_FULL, FALSE);
    EXPECT_TRUE(GpiSetPaletteEntries(pal, LCOLF_CONSECRGB, 1, 1, &one));
    EXPECT_FALSE(GpiSetPaletteEntries(pal, LCOLF_CONSECRGB, 256, 1, &one)) << "at most 256";
    GpiDeletePalette(pal);
}

TEST_F(ColorTest, LogicalColourTableIndexesColours)
{
    MemPS m(4, 4);
    LONG table[3] = {0x0000FF, 0x00FF00, 0xFF0000};
    ASSERT_TRUE(GpiCreateLogColorTable(m.ps, LCOL_RESET, LCOLF_CONSECRGB, 0, 3, table));
    m.Fill(2);
    EXPECT_EQ(m.At(0, 0), 0xFF0000);
    // No entry equals 0x00F000; the closest is 0x00FF00 at index 1.
    EXPECT_EQ(GpiQueryColorIndex(m.ps, 0, 0x00F000), 1);
    EXPECT_EQ(GpiQueryRGBColor(m.ps, 0, 0), 0x0000FF);
    LONG data[3];
    GpiQueryColorData(m.ps, 3, data);
    EXPECT_EQ(data[2], 2);
    LONG extra = 0x777777;
    // Without LCOL_RESET the three earlier entries stay, and index 3 is added behind them.
    ASSERT_TRUE(GpiCreateLogColorTable(m.ps, 0, LCOLF_CONSECRGB, 3, 1, &extra));
    LONG back[4];
    EXPECT_EQ(GpiQueryLogColorTable(m.ps, 0, 0, 4, back), 4);
    EXPECT_EQ(back[3], 0x777777);
    ASSERT_TRUE(GpiCreateLogColorTable(m.ps, 0, LCOLF_RGB, 0, 0, nullptr));
    m.Fill(2);
    EXPECT_EQ(m.At(0, 0), 2) << "back in RGB mode";
}

} // namespace
