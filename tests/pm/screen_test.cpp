// The stand-in end to end: windows made, shown, painted and moved through
// the window calls, their pixels read back from the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "pm/os2.h"
#include "pm/pmtest_gfx.h"

namespace {

constexpr LONG kScreenW = 320, kScreenH = 240;
constexpr LONG kBorder = 0x808000, kCaption = 0x000080, kCaptionText = 0xFFFF00;
constexpr LONG kClient = 0x2040C0, kSibling = 0xC02020, kMark = 0x00FF00;

// Paints itself in the colour of its window word 0.
MRESULT
SolidProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg != WM_PAINT) {
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
    RECTL all;
    HPS hps = WinBeginPaint(hwnd, 0, nullptr);
    WinQueryWindowRect(hwnd, &all);
    WinFillRect(hps, &all, (LONG)(uintptr_t)WinQueryWindowPtr(hwnd, 0));
    WinEndPaint(hps);
    return nullptr;
}

class Screen : public testing::Test {
  protected:
    HAB hab = 0;
    HWND frame = 0, client = 0;

    void SetUp() override
    {
        PmTestReset();
        // Both frame states in one colour each, so the active one does not
        // matter here.
        ASSERT_TRUE(PmTestSetScreenSize(kScreenW, kScreenH));
        ASSERT_TRUE(PmTestSetSysColor(SYSCLR_ACTIVEBORDER, kBorder));
        ASSERT_TRUE(PmTestSetSysColor(SYSCLR_INACTIVEBORDER, kBorder));
        ASSERT_TRUE(PmTestSetSysColor(SYSCLR_ACTIVECAPTION, kCaption));
        ASSERT_TRUE(PmTestSetSysColor(SYSCLR_INACTIVECAPTION, kCaption));
        ASSERT_TRUE(PmTestSetSysColor(SYSCLR_CAPTIONTEXT, kCaptionText));
        ASSERT_TRUE(PmTestSetSysColor(SYSCLR_INACTIVECAPTIONTEXT, kCaptionText));
        hab = WinInitialize(0);
        ASSERT_NE(WinCreateMsgQueue(hab, 0), 0u);
        ASSERT_TRUE(WinRegisterClass(hab, "Solid", SolidProc, 0, sizeof(PVOID)));

        // A frame at (20, 40), 200 x 120: sizing border 4, title bar 18.
        FRAMECDATA fd = {sizeof fd, FCF_TITLEBAR | FCF_SIZEBORDER, 0, 0};
        frame = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "Title",
                                WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 20, 40, 200, 120,
                                0, HWND_TOP, 1, &fd, nullptr);
        ASSERT_NE(frame, 0u);
        client = Solid(frame, 0, 0, 0, 0, kClient, FID_CLIENT);
        WinSetWindowPos(frame, 0, 20, 40, 200, 120, SWP_MOVE | SWP_SIZE);
        Drain();
    }
    void TearDown() override { PmTestReset(); }

    HWND Solid(HWND parent, LONG x, LONG y, LONG cx, LONG cy, LONG color, ULONG id = 0)
    {
        HWND hwnd = WinCreateWindow(parent, "Solid", "", WS_CLIPSIBLINGS, x, y, cx, cy, 0,
                                    HWND_TOP, id, nullptr, nullptr);
        EXPECT_NE(hwnd, 0u);
        WinSetWindowPtr(hwnd, 0, (PVOID)(uintptr_t)color);
        WinShowWindow(hwnd, TRUE);
        return hwnd;
    }

    void Drain()
    {
        QMSG q;
        for (int i = 0; i < 100 && WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE); i++) {
            WinDispatchMsg(hab, &q);
        }
    }

    // The screen pixel at platform coordinates (y up).
    static LONG Pixel(LONG x, LONG y) { return PmTestGfxScreenPixel(x, kScreenH - 1 - y); }

    static LONG Desktop() { return WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0); }

    // Every pixel of a rectangle (platform coordinates) in one colour.
    static void ExpectArea(const RECTL &r, LONG color, const char *what)
    {
        for (LONG y = r.yBottom; y < r.yTop; y++) {
            for (LONG x = r.xLeft; x < r.xRight; x++) {
                ASSERT_EQ(Pixel(x, y), color) << what << " at " << x << "," << y;
            }
        }
    }
};

TEST_F(Screen, AFrameShowsItsDecorationAroundThePaintedClient)
{
    // Frame [20, 220) x [40, 160); client inside the border, below the bar.
    ExpectArea({24, 44, 216, 138}, kClient, "client");
    for (LONG x = 20; x < 220; x++) {
        EXPECT_EQ(Pixel(x, 40), kBorder) << x;  // bottom border
        EXPECT_EQ(Pixel(x, 159), kBorder) << x; // top border
    }
    for (LONG y = 40; y < 160; y++) {
        EXPECT_EQ(Pixel(20, y), kBorder) << y;
        EXPECT_EQ(Pixel(219, y), kBorder) << y;
    }
    // The title bar [24, 216) x [138, 156): caption, with the text in its
    // middle.
    LONG left = 216, right = 0, caption = 0;
    for (LONG y = 138; y < 156; y++) {
        for (LONG x = 24; x < 216; x++) {
            LONG p = Pixel(x, y);
            ASSERT_TRUE(p == kCaption || p == kCaptionText) << x << "," << y;
            caption += p == kCaption;
            if (p == kCaptionText) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
        }
    }
    ASSERT_LT(left, right) << "the title is drawn";
    EXPECT_LE(std::abs((left + right) - (24 + 216)), 4) << "centred: " << left << ".." << right;
    EXPECT_GT(caption, 150 * 18);
    // Around the frame: the desktop.
    EXPECT_EQ(Pixel(19, 100), Desktop());
    EXPECT_EQ(Pixel(220, 100), Desktop());
    EXPECT_EQ(Pixel(100, 160), Desktop());
    EXPECT_EQ(Pixel(100, 39), Desktop());
}

TEST_F(Screen, ASiblingAboveClipsTheClientAndMovingItExposesTheClient)
{
    // A top window over the client's right part: [150, 250) x [60, 100).
    HWND sibling = Solid(HWND_DESKTOP, 150, 60, 100, 40, kSibling);
    Drain();
    HPS hps = WinGetPS(sibling);
    RECTL corner = {0, 0, 1, 1};
    WinFillRect(hps, &corner, kMark);
    WinReleasePS(hps);

    // The client repainted whole keeps out of the sibling.
    WinInvalidateRect(client, nullptr, FALSE);
    Drain();
    ExpectArea({151, 60, 250, 100}, kSibling, "sibling");
    EXPECT_EQ(Pixel(150, 60), kMark);
    ExpectArea({24, 44, 150, 138}, kClient, "client left of the sibling");
    ExpectArea({150, 100, 216, 138}, kClient, "client above the sibling");

    // Moved right by 50 and up by 10: its pixels come along, the part of
    // the client it uncovers waits for the client's paint.
    WinSetWindowPos(sibling, 0, 200, 70, 0, 0, SWP_MOVE);
    EXPECT_EQ(Pixel(200, 70), kMark) << "moved, not repainted";
    ExpectArea({201, 70, 300, 110}, kSibling, "moved sibling");
    RECTL update;
    ASSERT_TRUE(WinQueryUpdateRect(client, &update));
    // The box of the L uncovered within the client, which starts at (24,
    // 44) and ends at x 216.
    EXPECT_EQ(update.xLeft, 150 - 24);
    EXPECT_EQ(update.yBottom, 60 - 44);
    EXPECT_EQ(update.xRight, 216 - 24);
    EXPECT_EQ(update.yTop, 100 - 44);
    Drain();
    ExpectArea({150, 60, 200, 100}, kClient, "uncovered client");
    ExpectArea({200, 60, 216, 70}, kClient, "uncovered client below the sibling");
    EXPECT_EQ(Pixel(200, 70), kMark) << "the client's paint keeps out of the sibling";
    // The sibling's part beyond the frame uncovered the desktop.
    ExpectArea({250, 60, 300, 70}, Desktop(), "uncovered desktop");
}

TEST_F(Screen, MovingTheFrameTakesDecorationAndClientAlong)
{
    WinSetWindowPos(frame, 0, 60, 20, 0, 0, SWP_MOVE); // 40 right, 20 down
    RECTL update;
    EXPECT_FALSE(WinQueryUpdateRect(client, &update)) << "nothing of it to repaint";
    ExpectArea({64, 24, 256, 118}, kClient, "client");
    EXPECT_EQ(Pixel(60, 20), kBorder);
    EXPECT_EQ(Pixel(259, 139), kBorder);
    ExpectArea({20, 120, 60, 160}, Desktop(), "uncovered desktop");
}

// Realising a palette that changes the system palette tells the other
// top windows; their realising in turn tells nobody again.
struct Realizer {
    HWND hwnd;
    HPAL palette;
    int notices;
};
Realizer realizers[2];

MRESULT
RealizerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    for (Realizer &r : realizers) {
        if (msg == WM_REALIZEPALETTE && r.hwnd == hwnd) {
            r.notices++;
            HPS hps = WinGetPS(hwnd);
            GpiSelectPalette(hps, r.palette);
            WinRealizePalette(hwnd, hps, nullptr);
            GpiSelectPalette(hps, 0);
            WinReleasePS(hps);
            return nullptr;
        }
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

TEST(Palette, RealisingTellsTheOtherTopWindowsOnce)
{
    PmTestReset();
    PMTESTDEVICE dev;
    PmTestQueryDevice(&dev);
    dev.lBitCount = 8;
    dev.fPaletteManager = TRUE;
    ASSERT_TRUE(PmTestSetDevice(&dev));
    HAB hab = WinInitialize(0);
    ASSERT_NE(WinCreateMsgQueue(hab, 0), 0u);
    ASSERT_TRUE(WinRegisterClass(hab, "Realizer", RealizerProc, 0, 0));
    ULONG colors[2][2] = {{0x112233, 0x445566}, {0x778899, 0xAABBCC}};
    for (int i = 0; i < 2; i++) {
        realizers[i].hwnd = WinCreateWindow(HWND_DESKTOP, "Realizer", "", WS_VISIBLE, 10 * i, 0,
                                            50, 50, 0, HWND_TOP, 0, nullptr, nullptr);
        realizers[i].palette = GpiCreatePalette(hab, 0, LCOLF_CONSECRGB, 2, colors[i]);
        realizers[i].notices = 0;
    }

    // The first realises its own: the second hears of it and realises its
    // own over it, which the first does not hear of.
    HPS hps = WinGetPS(realizers[0].hwnd);
    GpiSelectPalette(hps, realizers[0].palette);
    EXPECT_EQ(WinRealizePalette(realizers[0].hwnd, hps, nullptr), 2);
    EXPECT_EQ(realizers[0].notices, 0);
    EXPECT_EQ(realizers[1].notices, 1);
    EXPECT_EQ(PmTestGfxPixelRGB(1), 0xAABBCC);
    // Realised again, nothing changes: nobody is told.
    GpiSelectPalette(hps, realizers[1].palette);
    EXPECT_EQ(WinRealizePalette(realizers[0].hwnd, hps, nullptr), 0);
    EXPECT_EQ(realizers[1].notices, 1);
    GpiSelectPalette(hps, 0);
    WinReleasePS(hps);
    PmTestReset();
}

} // namespace
