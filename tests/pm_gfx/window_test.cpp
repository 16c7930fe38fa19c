/*
 * window_test.cpp --
 *
 *	Window presentation spaces on the screen: their defaults on every
 *	get, clipping to the visible region, and window scrolling.
 */
#include "gfx_fixture.h"
#include "shared.h"

namespace {

class WindowTest : public GfxTest {};

LONG Desktop() { return WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0); }

TEST_F(WindowTest, WindowPSStartsAtTheDefaultsOnEveryGet)
{
    HWND w = AddWindow(10, 10, 40, 30);
    HPS ps = pm::shared::GetWindowPS(w);
    ASSERT_NE(ps, (HPS)0);
    GpiSetColor(ps, 0x123456);
    GpiSetMix(ps, FM_XOR);
    GpiSetBackMix(ps, BM_OVERPAINT);
    POINTL p = {5, 5};
    GpiMove(ps, &p);
    ASSERT_TRUE(pm::shared::ReleaseWindowPS(ps));
    EXPECT_EQ(GpiQueryColor(ps), GPI_ALTERROR) << "a released handle is refused";

    HPS again = pm::shared::GetWindowPS(w);
    HPS other = pm::shared::GetWindowPS(w);
    EXPECT_NE(again, other) << "several can be held";
    EXPECT_EQ(GpiQueryColor(again), 0);
    EXPECT_EQ(GpiQueryBackColor(again), 0xFFFFFF);
    EXPECT_EQ(GpiQueryMix(again), FM_OVERPAINT);
    EXPECT_EQ(GpiQueryBackMix(again), BM_LEAVEALONE);
    EXPECT_EQ(GpiQueryPattern(again), PATSYM_SOLID);
    EXPECT_EQ(GpiQueryLineType(again), LINETYPE_SOLID);
    EXPECT_EQ(GpiQueryLineWidth(again), LINEWIDTH_NORMAL);
    EXPECT_EQ(GpiQueryCharSet(again), LCID_DEFAULT);
    LONG h, v;
    GpiQueryTextAlignment(again, &h, &v);
    EXPECT_EQ(h, TA_LEFT);
    EXPECT_EQ(v, TA_BASE);
    ARCPARAMS ap;
    GpiQueryArcParams(again, &ap);
    EXPECT_EQ(ap.lP, 1);
    EXPECT_EQ(ap.lQ, 1);
    EXPECT_EQ(ap.lR, 0);
    EXPECT_EQ(ap.lS, 0);
    POINTL ref, pos;
    GpiQueryPatternRefPoint(again, &ref);
    GpiQueryCurrentPosition(again, &pos);
    EXPECT_EQ(ref.x + ref.y + pos.x + pos.y, 0);
    EXPECT_EQ(PmTestCountPresentationSpaces(), 2u);
    pm::shared::ReleaseWindowPS(again);
    pm::shared::ReleaseWindowPS(other);
    EXPECT_EQ(PmTestCountPresentationSpaces(), 0u);
    EXPECT_FALSE(pm::shared::ReleaseWindowPS(other));
    EXPECT_EQ(pm::shared::GetWindowPS(999), (HPS)0);
}

/* A window behind a sibling draws only where the sibling leaves it
 * visible; its own coordinates start at its bottom-left corner. */
TEST_F(WindowTest, ClippingOfAWindowBehindASibling)
{
    HWND back = AddWindow(10, 10, 40, 30);  /* columns 10..49, rows 10..39 */
    HWND front = AddWindow(30, 20, 40, 30); /* columns 30..69, rows 20..49 */
    HPS fps = pm::shared::GetWindowPS(front);
    RECTL all = {0, 0, 40, 30};
    WinFillRect(fps, &all, 0x0000FF);
    HPS bps = pm::shared::GetWindowPS(back);
    WinFillRect(bps, &all, 0xFF0000);
    RECTL corner = {0, 0, 1, 1}; /* the back window's bottom-left pel */
    WinFillRect(bps, &corner, 0x00FF00);
    for (LONG row = 0; row < 60; row++)
        for (LONG x = 0; x < 80; x++) {
            bool inFront = x >= 30 && x < 70 && row >= 20 && row < 50;
            bool inBack = x >= 10 && x < 50 && row >= 10 && row < 40;
            LONG want = inFront ? 0x0000FF : inBack ? 0xFF0000 : Desktop();
            if (x == 10 && row == 39)
                want = 0x00FF00;
            ASSERT_EQ(PmTestGfxScreenPixel(x, row), want) << x << "," << row;
        }
    EXPECT_EQ(PmTestGfxWindowPixel(back, 0, 29), 0x00FF00);
    /* A window gone draws nothing; the desktop it uncovers is repainted. */
    WinDestroyWindow(front);
    WinDestroyWindow(back);
    EXPECT_TRUE(WinFillRect(bps, &all, 0));
    EXPECT_EQ(PmTestGfxScreenPixel(20, 20), Desktop());
    pm::shared::ReleaseWindowPS(fps);
    pm::shared::ReleaseWindowPS(bps);
}

/* The screen PS draws over every window. */
TEST_F(WindowTest, ScreenPSCoversWindows)
{
    AddWindow(0, 0, 50, 50);
    HPS ps = WinGetScreenPS(HWND_DESKTOP);
    RECTL rc = {0, 120 - 10, 10, 120}; /* the top-left 10 x 10 */
    WinFillRect(ps, &rc, 0xABCDEF);
    EXPECT_EQ(PmTestGfxScreenPixel(0, 0), 0xABCDEF);
    EXPECT_EQ(PmTestGfxScreenPixel(9, 9), 0xABCDEF);
    EXPECT_NE(PmTestGfxScreenPixel(10, 10), 0xABCDEF);
    EXPECT_TRUE(pm::shared::ReleaseWindowPS(ps));
}

/* Rows of a 40 x 30 window, each in its own colour. */
void Stripes(HWND w)
{
    HPS ps = pm::shared::GetWindowPS(w);
    for (LONG y = 0; y < 30; y++) {
        RECTL rc = {0, y, 40, y + 1};
        WinFillRect(ps, &rc, 0x010000 * (y + 1));
    }
    pm::shared::ReleaseWindowPS(ps);
}

LONG StripeAt(LONG y) { return 0x010000 * (y + 1); } /* window y, up */

TEST_F(WindowTest, ScrollReturnsTheVacatedBand)
{
    HWND w = AddWindow(20, 20, 40, 30);
    Stripes(w);
    HPS ps = pm::shared::GetWindowPS(w);
    HRGN update = GpiCreateRegion(ps, 0, nullptr);
    RECTL bound;
    /* Up by 10: window rows y move to y + 10; the band y 0..9 is left. */
    LONG c = WinScrollWindow(w, 0, 10, nullptr, nullptr, update, &bound, 0);
    EXPECT_EQ(c, RGN_RECT);
    EXPECT_EQ(bound.xLeft, 0);
    EXPECT_EQ(bound.yBottom, 0);
    EXPECT_EQ(bound.xRight, 40);
    EXPECT_EQ(bound.yTop, 10);
    RECTL box;
    EXPECT_EQ(GpiQueryRegionBox(ps, update, &box), RGN_RECT);
    EXPECT_EQ(box.yTop, 10);
    for (LONG y = 10; y < 30; y++)
        EXPECT_EQ(PmTestGfxWindowPixel(w, 5, 29 - y), StripeAt(y - 10)) << y;
    RECTL inv;
    EXPECT_FALSE(WinQueryUpdateRect(w, &inv)) << "flags 0: no invalidation";

    /* Down by 5 with invalidation: the band at the top is handed on. */
    c = WinScrollWindow(w, 0, -5, nullptr, nullptr, update, nullptr, SW_INVALIDATERGN);
    EXPECT_EQ(c, RGN_RECT);
    GpiQueryRegionBox(ps, update, &box);
    EXPECT_EQ(box.yBottom, 25);
    EXPECT_EQ(box.yTop, 30);
    ASSERT_TRUE(WinQueryUpdateRect(w, &inv));
    EXPECT_EQ(inv.yBottom, 25);
    EXPECT_EQ(inv.yTop, 30);
    EXPECT_EQ(inv.xLeft, 0);
    EXPECT_EQ(inv.xRight, 40);

    EXPECT_EQ(WinScrollWindow(w, 0, 0, nullptr, nullptr, update, nullptr, 0), RGN_NULL);
    GpiDestroyRegion(ps, update);
    pm::shared::ReleaseWindowPS(ps);
}

/* Pels that would come from under a covering window are not moved; they
 * join the update area. */
TEST_F(WindowTest, ScrollUnderASiblingUpdatesWhatWasHidden)
{
    HWND w = AddWindow(20, 20, 40, 30);
    Stripes(w);
    AddWindow(20, 20, 40, 5); /* covers the window's top five rows */
    HRGN update = GpiCreateRegion(0, 0, nullptr);
    RECTL rc = {0, 0, 40, 30};
    LONG c = WinScrollWindow(w, 0, -10, &rc, nullptr, update, nullptr, 0);
    EXPECT_EQ(c, RGN_RECT);
    RECTL box;
    GpiQueryRegionBox(0, update, &box);
    /* Visible: window y 0..24.  Moving down 10 fills y 0..14 from y
     * 10..24; y 15..24 came from under the sibling or above it. */
    EXPECT_EQ(box.yBottom, 15);
    EXPECT_EQ(box.yTop, 25);
    EXPECT_EQ(PmTestGfxWindowPixel(w, 0, 29), StripeAt(10));
    GpiDestroyRegion(0, update);
}

} // namespace
