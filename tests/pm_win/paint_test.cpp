// Exposure: what each change of the tree adds to update regions, the
// synthesized WM_PAINT, begin-paint and end-paint, and what becomes of
// the pixels meanwhile.
#include "fixture.h"

namespace {

// Changes the window tree or the screen and checks what has to be painted afterwards. Scene builds
// overlapping windows and throws away the paints of their creation, so what PendingPaints or
// WinQueryUpdateRect reports later comes from the change alone. Boxes are in the coordinates of
// the window they belong to. Where pixels matter, tests draw marks and read them back from the
// screen with Pixel, which shows what was moved, erased or left stale.
class Paint : public PmWinTest {
  public:
    // Public because the case table's lambdas reach them through a Paint pointer, which a class
    // derived from Paint may not do with protected members.
    HWND a = 0, b = 0, c = 0;
  protected:

    // Two top windows, b over a's upper right corner, and a hidden one:
    //   a (0,0)-(100,100), b (50,50)-(150,150), c (200,200)-(230,230).
    void Scene(ULONG classStyle = 0)
    {
        Start(classStyle);
        a = Child(HWND_DESKTOP, 0, 0, 100, 100);
        b = Child(HWND_DESKTOP, 50, 50, 100, 100);
        c = Child(HWND_DESKTOP, 200, 200, 30, 30, 0);
        PendingPaints();
    }

    // Fills a whole window through a presentation space of its own.
    static void Fill(HWND hwnd, LONG color)
    {
        // WinGetPS does not wait for a paint and leaves the update region alone, unlike
        // WinBeginPaint.
        HPS hps = WinGetPS(hwnd);
        RECTL all;
        WinQueryWindowRect(hwnd, &all);
        WinFillRect(hps, &all, color);
        WinReleasePS(hps);
    }

    // The screen pixel at platform coordinates (x, y).
    static LONG Pixel(LONG x, LONG y) { return PmTestGfxScreenPixel(x, 767 - y); }
};

TEST_F(Paint, EachChangePaintsWhatItExposes)
{
    using Paints = std::map<char, RECTL>;
    // a reaches to x = 100 and b starts at 50, so moving b to 60 bares a strip 50..60 of a. Moving
    // a left by 10 bares the same strip in a's own coordinates; the rest of a is moved as pixels,
    // not painted. Shrinking b to 80 still covers a, as b then reaches x = 130, and uncovers only
    // desktop.
    struct Case {
        const char *name;
        std::function<void(Paint *)> change;
        Paints want;
    } cases[] = {
        {"show", [](Paint *t) { WinShowWindow(t->c, TRUE); }, {{'c', {0, 0, 30, 30}}}},
        {"raise", [](Paint *t) { WinSetWindowPos(t->a, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER); },
         {{'a', {50, 50, 100, 100}}}},
        {"move the top one", [](Paint *t) { WinSetWindowPos(t->b, 0, 60, 50, 0, 0, SWP_MOVE); },
         {{'a', {50, 50, 60, 100}}}},
        {"move the covered one",
         [](Paint *t) { WinSetWindowPos(t->a, 0, -10, 0, 0, 0, SWP_MOVE); },
         {{'a', {50, 50, 60, 100}}}},
        {"grow", [](Paint *t) { WinSetWindowPos(t->b, 0, 0, 0, 120, 100, SWP_SIZE); },
         {{'b', {100, 0, 120, 100}}}},
        {"shrink", [](Paint *t) { WinSetWindowPos(t->b, 0, 0, 0, 80, 100, SWP_SIZE); }, {}},
        {"hide", [](Paint *t) { WinShowWindow(t->b, FALSE); }, {{'a', {50, 50, 100, 100}}}},
        {"destroy", [](Paint *t) { WinDestroyWindow(t->b); }, {{'a', {50, 50, 100, 100}}}},
    };
    for (const Case &k : cases) {
        Scene();
        k.change(this);
        // Handles may differ from run to run, so boxes are filed under letters. A window not
        // listed here gets character 0 and fails the comparison.
        std::map<HWND, char> names = {{a, 'a'}, {b, 'b'}, {c, 'c'}};
        Paints got;
        for (const auto &[hwnd, box] : PendingPaints()) {
            got[names[hwnd]] = box;
        }
        EXPECT_EQ(got, k.want) << k.name;
        TearDown();
        SetUp();
    }
}

TEST_F(Paint, SizeRedrawClassRepaintsTheWholeWindow)
{
    Scene(CS_SIZEREDRAW);
    // b gets smaller, which exposes nothing and without CS_SIZEREDRAW asks for no paint, as the
    // shrink case shows.
    WinSetWindowPos(b, 0, 0, 0, 80, 90, SWP_SIZE);
    auto paints = PendingPaints();
    EXPECT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[b], (RECTL{0, 0, 80, 90}));
}

TEST_F(Paint, AMovedWindowKeepsItsPixels)
{
    Scene();
    Fill(b, 0x3366CC);
    HPS hps = WinGetPS(b);
    // One odd pixel in the lower left corner: a plain fill alone could look the same if it were
    // moved by a wrong distance. It goes from (50, 50) to (60, 40).
    RECTL corner = {0, 0, 1, 1};
    WinFillRect(hps, &corner, 0xFF0000);
    WinReleasePS(hps);
    WinSetWindowPos(b, 0, 60, 40, 0, 0, SWP_MOVE); // 10 right, 10 down
    EXPECT_EQ(Pixel(60, 40), 0xFF0000);
    EXPECT_EQ(Pixel(159, 139), 0x3366CC);
    EXPECT_EQ(PendingPaints().count(b), 0u) << "nothing of b is left to paint";
}

TEST_F(Paint, UncoveredDesktopIsRepainted)
{
    Scene();
    Fill(b, 0xFF0000);
    WinShowWindow(b, FALSE);
    // Both points lay under b alone: a ends before x = 100, so (100, 50) is the first pixel past
    // it.
    EXPECT_EQ(Pixel(149, 149), WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0));
    EXPECT_EQ(Pixel(100, 50), WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0));
    EXPECT_EQ(Pixel(99, 99), 0xFF0000) << "a's part waits for a's paint";
}

TEST_F(Paint, ChildrenAndTheClipStyles)
{
    Start();
    HWND clipping = Child(HWND_DESKTOP, 0, 0, 200, 200, WS_VISIBLE | WS_CLIPCHILDREN);
    HWND kid = Child(clipping, 10, 10, 50, 50, 0);
    HWND plain = Child(HWND_DESKTOP, 300, 0, 200, 200);
    HWND under = Child(plain, 10, 10, 50, 50);
    PendingPaints();

    WinShowWindow(kid, TRUE);
    auto paints = PendingPaints();
    EXPECT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[kid], (RECTL{0, 0, 50, 50}));

    WinShowWindow(kid, FALSE);
    paints = PendingPaints();
    EXPECT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[clipping], (RECTL{10, 10, 60, 60}));

    WinShowWindow(kid, TRUE);
    PendingPaints();
    WinInvalidateRect(clipping, nullptr, FALSE);
    EXPECT_EQ(PendingPaints().count(kid), 0u);
    WinInvalidateRect(clipping, nullptr, TRUE);
    EXPECT_EQ(PendingPaints().count(kid), 1u);

    // A parent that does not clip its children paints over them.
    RECTL part = {0, 0, 20, 20};
    // FALSE leaves children out only where the parent clips them. Here 0..20 of plain overlaps
    // under, which starts at 10, by 10 pixels each way.
    WinInvalidateRect(plain, &part, FALSE);
    paints = PendingPaints();
    EXPECT_EQ(paints[plain], part);
    EXPECT_EQ(paints[under], (RECTL{0, 0, 10, 10}));
}

TEST_F(Paint, InvalidatingCoversOnlyWhatShows)
{
    Scene();
    WinInvalidateRect(a, nullptr, FALSE);
    WinInvalidateRect(c, nullptr, FALSE); // hidden: nothing
    RECTL r;
    ASSERT_TRUE(WinQueryUpdateRect(a, &r));
    EXPECT_EQ(r, (RECTL{0, 0, 100, 100})); // an L shape, but its box is all of a
    RECTL covered = {60, 60, 90, 90};
    WinValidateRect(a, nullptr, FALSE);
    WinInvalidateRect(a, &covered, FALSE); // under b
    EXPECT_FALSE(WinQueryUpdateRect(a, &r));
    EXPECT_FALSE(WinQueryUpdateRect(c, &r));
}

TEST_F(Paint, ContentLostOnTheScreenReachesTheWindowsThere)
{
    Scene();
    PmTestInvalidate(40, 768 - 60, 20, 20); // X coordinates: rows 708..727
    auto paints = PendingPaints();
    EXPECT_EQ(paints[a], (RECTL{40, 40, 60, 60})); // less the corner under b
    EXPECT_EQ(paints[b], (RECTL{0, 0, 10, 10}));
}

TEST_F(Paint, BeginPaintHandsTheBoxAndEndPaintValidatesIt)
{
    Scene();
    RECTL part = {10, 20, 30, 40};
    WinInvalidateRect(a, &part, FALSE);
    RECTL got = {};
    bool painted = false;
    handlers[WM_PAINT] = [&](HWND hwnd, ULONG, MPARAM, MPARAM) -> MRESULT {
        HPS hps = WinBeginPaint(hwnd, 0, &got);
        EXPECT_NE(hps, 0u);
        // Larger than the update region on purpose: the pixel checks below show that the drawing
        // was cut to it, with the right and top edges exclusive.
        RECTL all = {0, 0, 100, 100};
        WinFillRect(hps, &all, 0x00FF00);
        RECTL later = {0, 0, 5, 5};
        // WinBeginPaint has already taken the old region, so ending the paint must not sweep this
        // new part away with it.
        WinInvalidateRect(hwnd, &later, FALSE); // made while painting: stays
        EXPECT_TRUE(WinEndPaint(hps));
        painted = true;
        return nullptr;
    };
    QMSG q;
    ASSERT_TRUE(WinGetMsg(hab, &q, 0, 0, 0));
    EXPECT_EQ(q.msg, (ULONG)WM_PAINT);
    WinDispatchMsg(hab, &q);
    EXPECT_TRUE(painted);
    EXPECT_EQ(got, part);
    // Drawing kept to the update region.
    EXPECT_EQ(Pixel(10, 20), 0x00FF00);
    EXPECT_EQ(Pixel(29, 39), 0x00FF00);
    EXPECT_NE(Pixel(9, 20), 0x00FF00);
    EXPECT_NE(Pixel(30, 39), 0x00FF00);
    EXPECT_NE(Pixel(10, 40), 0x00FF00);
    RECTL left;
    ASSERT_TRUE(WinQueryUpdateRect(a, &left));
    EXPECT_EQ(left, (RECTL{0, 0, 5, 5}));
    EXPECT_FALSE(WinEndPaint(12345));
}

TEST_F(Paint, WithoutPresentationSpacesPaintsStillEnd)
{
    Scene();
    WinInvalidateRect(a, nullptr, FALSE);
    PmTestSetFailure(PMFAIL_PRESENTATION_SPACE, TRUE);
    EXPECT_EQ(WinGetPS(a), 0u);
    // The failed begin leaves the update region as it was, which is why the WM_PAINT can still be
    // taken below. If nothing validated it, the message would be made again and again.
    EXPECT_EQ(WinBeginPaint(a, 0, nullptr), 0u);
    EXPECT_EQ(LastError(), PMERR_PS_CREATE_FAILED);
    QMSG q;
    ASSERT_TRUE(WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE));
    WinDispatchMsg(hab, &q); // the default procedure validates anyway
    EXPECT_FALSE(WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE));
}

TEST_F(Paint, AMinimisedFrameShowsNothing)
{
    Start();
    FRAMECDATA fd = {sizeof fd, FCF_TITLEBAR | FCF_SIZEBORDER, 0, 0};
    HWND frame = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "f", WS_VISIBLE, 0, 0, 100, 100, 0,
                                 HWND_TOP, 1, &fd, nullptr);
    // Placed by hand: 100 less two borders of 4 is 92, and less the title bar of 18 as well is 74.
    HWND client = Child(frame, 4, 4, 92, 74, WS_VISIBLE, FID_CLIENT);
    Drain();
    WinSetWindowPos(frame, 0, 0, 0, 0, 0, SWP_MINIMIZE);
    EXPECT_FALSE(WinIsWindowVisible(client));
    WinInvalidateRect(client, nullptr, FALSE);
    EXPECT_TRUE(PendingPaints().empty());
    WinSetWindowPos(frame, 0, 0, 0, 0, 0, SWP_RESTORE);
    EXPECT_TRUE(WinIsWindowVisible(client));
    EXPECT_EQ(PendingPaints()[client], (RECTL{0, 0, 92, 74}));
}

} // namespace
