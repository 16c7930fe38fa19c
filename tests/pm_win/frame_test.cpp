// Frame windows: decoration sizes by the creation flags, the client kept
// inside, tracking limited by WM_QUERYTRACKINFO, closing, minimising and
// restoring, and palette notices.
#include <string.h>

#include "fixture.h"
#include "shared.h"

namespace {

// Puts a frame window with a client on the desktop and checks where both end up and which messages
// the frame gets. Make starts the queue, builds the two windows and, unless told not to, puts
// Subclass in front of the frame's own procedure. After that, frame messages land in frameLog and
// tracking queries can be answered from limits. Subclass finds the test through the static self,
// so Make sets that before installing it.
class Frames : public PmWinTest {
  protected:
    HWND frame = 0, client = 0;
    std::vector<Logged> frameLog;
    std::vector<ULONG> positionFlags; // of each WM_WINDOWPOSCHANGED
    // While ptlMaxTrackSize.x is 0 the query goes on to the frame's own procedure, so a test opts
    // in by setting that field, and refuseTracking has no effect without it.
    TRACKINFO limits = {};
    bool refuseTracking = false;
    inline static PFNWP framePrevious;
    inline static Frames *self;

    // What a subclassing procedure sees; tracking answered by the test.
    static MRESULT Subclass(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
    {
        self->frameLog.push_back({hwnd, msg, mp1, mp2});
        if (msg == WM_WINDOWPOSCHANGED) {
            self->positionFlags.push_back(((PSWP)mp1)->fl); // mp1 lives only this long
        }
        // The whole TRACKINFO is replaced by limits, whose fs is 0, so fs is put back from mp1,
        // which carries the TF_ flags of the query.
        if (msg == WM_QUERYTRACKINFO && self->limits.ptlMaxTrackSize.x) {
            if (self->refuseTracking) {
                return MRFROMLONG(FALSE);
            }
            *(PTRACKINFO)mp2 = self->limits;
            ((PTRACKINFO)mp2)->fs = SHORT1FROMMP(mp1);
            return MRFROMLONG(TRUE);
        }
        return framePrevious(hwnd, msg, mp1, mp2);
    }

    // A frame with a client of 200 x 100, sized as client + decoration.
    void Make(ULONG fcf, bool subclass = true)
    {
        Start();
        self = this;
        FRAMECDATA fd = {sizeof fd, fcf, 0, 0};
        // Created with no size: the size that leaves the client 200 x 100 is set at the end, when
        // there is a client to lay out.
        frame = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "Title", WS_VISIBLE | 0x30000000, 0, 0, 0,
                                0, 0, HWND_TOP, 1, &fd, nullptr);
        ASSERT_NE(frame, 0u);
        client = Child(frame, 0, 0, 0, 0, WS_VISIBLE, FID_CLIENT);
        // Goes in before the final sizing, so that sizing is already logged when Make returns.
        // Tests that count entries clear the logs first.
        if (subclass) {
            framePrevious = WinSubclassWindow(frame, Subclass);
        }
        LONG bx, by, title;
        Decoration(fcf, &bx, &by, &title);
        WinSetWindowPos(frame, 0, 100, 100, 200 + 2 * bx, 100 + 2 * by + title,
                        SWP_MOVE | SWP_SIZE);
    }

    // The rule the port computes with, from the system values.
    static void Decoration(ULONG fcf, LONG *bx, LONG *by, LONG *title)
    {
        LONG sx = 0, sy = 0;
        // The first match wins: a sizing border hides a dialog one, which hides a thin one. With
        // none of them sx and sy stay 0 and no system value is asked for.
        if (fcf & FCF_SIZEBORDER) {
            sx = SV_CXSIZEBORDER, sy = SV_CYSIZEBORDER;
        } else if (fcf & FCF_DLGBORDER) {
            sx = SV_CXDLGFRAME, sy = SV_CYDLGFRAME;
        } else if (fcf & FCF_BORDER) {
            sx = SV_CXBORDER, sy = SV_CYBORDER;
        }
        *bx = sx ? WinQuerySysValue(HWND_DESKTOP, sx) : 0;
        *by = sy ? WinQuerySysValue(HWND_DESKTOP, sy) : 0;
        *title = (fcf & FCF_TITLEBAR) ? WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) : 0;
    }

    SWP Pos(HWND hwnd)
    {
        SWP swp;
        WinQueryWindowPos(hwnd, &swp);
        return swp;
    }

    std::vector<ULONG> FrameFlagsSeen()
    {
        std::vector<ULONG> out = positionFlags;
        positionFlags.clear();
        return out;
    }
};

TEST_F(Frames, ClientSitsInsideTheDecorationOfTheCreationFlags)
{
    struct {
        ULONG fcf;
        LONG bx, by, title;
    } cases[] = {
        {0x183B, 6, 5, 22},                      // title, sizing border, buttons, task list
        {0x1200, 2, 1, 0},                       // thin border
        {0x1000, 0, 0, 0},                       // nothing
        {FCF_DLGBORDER | FCF_TITLEBAR, 3, 4, 22}, // dialog border
        {FCF_SIZEBORDER | FCF_BORDER, 6, 5, 0},  // a sizing border wins
    };
    for (const auto &c : cases) {
        // Set before Make, which reads them to size the frame. SV_CYBORDER is left alone, so the
        // height of 1 wanted for 0x1200 is the default.
        PmTestSetSysValue(SV_CXSIZEBORDER, 6);
        PmTestSetSysValue(SV_CYSIZEBORDER, 5);
        PmTestSetSysValue(SV_CXDLGFRAME, 3);
        PmTestSetSysValue(SV_CYDLGFRAME, 4);
        PmTestSetSysValue(SV_CXBORDER, 2);
        PmTestSetSysValue(SV_CYTITLEBAR, 22);
        Make(c.fcf);
        LONG bx, by, title;
        Decoration(c.fcf, &bx, &by, &title);
        EXPECT_EQ(bx, c.bx) << std::hex << c.fcf;
        EXPECT_EQ(by, c.by) << std::hex << c.fcf;
        EXPECT_EQ(title, c.title) << std::hex << c.fcf;
        SWP f = Pos(frame), k = Pos(client);
        EXPECT_EQ(f.cx, 200 + 2 * c.bx);
        EXPECT_EQ(f.cy, 100 + 2 * c.by + c.title);
        EXPECT_EQ(k.x, c.bx) << std::hex << c.fcf;
        EXPECT_EQ(k.y, c.by) << std::hex << c.fcf;
        EXPECT_EQ(k.cx, 200) << std::hex << c.fcf;
        EXPECT_EQ(k.cy, 100) << std::hex << c.fcf;
        // The framework resets only between tests, so each case ends and renews the fixture by
        // hand before Make starts another queue.
        TearDown();
        SetUp();
    }
}

TEST_F(Frames, UserSizingIsClampedToTheTrackingLimits)
{
    Make(0x183B);
    limits.ptlMinTrackSize = {150, 120};
    limits.ptlMaxTrackSize = {300, 250};
    limits.rclBoundary = {0, 0, 1024, 768};
    // 208 x 126 with its top edge at 526, room to grow downwards.
    WinSetWindowPos(frame, 0, 100, 400, 208, 126, SWP_MOVE | SWP_SIZE);
    SWP before = Pos(frame);
    // PmTestUserSize counts rows from the top of the screen: 768 - (400 + 126) = 242.
    LONG top = 768 - (before.y + before.cy);
    // With the top edge held at 526, a height cut to 250 puts y at 276. In the last case the right
    // edge is 0 + 308 = 100 + 208, unmoved, so cutting the width to 300 gives x = 8.
    struct {
        const char *name;
        LONG x, cx, cy;
        LONG wantX, wantCx, wantCy;
    } cases[] = {
        {"too large", 100, 1000, 1000, 100, 300, 250},
        {"too small", 100, 10, 10, 100, 150, 120},
        // Dragging the left edge keeps the right edge where it is.
        {"left edge too far", 0, 308, 126, 8, 300, 126},
    };
    for (const auto &c : cases) {
        WinSetWindowPos(frame, 0, before.x, before.y, before.cx, before.cy, SWP_MOVE | SWP_SIZE);
        frameLog.clear();
        positionFlags.clear();
        ASSERT_TRUE(PmTestUserSize(frame, c.x, top, c.cx, c.cy)) << c.name;
        SWP got = Pos(frame);
        EXPECT_EQ(got.x, c.wantX) << c.name;
        EXPECT_EQ(got.cx, c.wantCx) << c.name;
        EXPECT_EQ(got.cy, c.wantCy) << c.name;
        EXPECT_EQ(got.y + got.cy, before.y + before.cy) << c.name << ": the top edge stays";
        ASSERT_FALSE(frameLog.empty());
        EXPECT_EQ(frameLog[0].msg, (ULONG)WM_QUERYTRACKINFO);
        EXPECT_EQ(FrameFlagsSeen(), (std::vector<ULONG>{SWP_MOVE | SWP_SIZE})) << c.name;
        EXPECT_EQ(Pos(client).cx, got.cx - 8) << c.name; // the client follows
    }
}

TEST_F(Frames, UserMovesStayInsideTheBoundary)
{
    Make(0x183B);
    limits.ptlMaxTrackSize = {1024, 768};
    limits.rclBoundary = {0, 0, 1024, 768};
    frameLog.clear();
    // Asked for x = 2000, the 208 wide frame is stopped with its right edge at 1024, so x = 816.
    // Row 50 fits and is kept.
    ASSERT_TRUE(PmTestUserMove(frame, 2000, 50));
    SWP got = Pos(frame);
    EXPECT_EQ(got.x + got.cx, 1024);
    EXPECT_EQ(got.y + got.cy, 768 - 50);
    EXPECT_EQ(SHORT1FROMMP(frameLog[0].mp1), TF_MOVE);
    ASSERT_TRUE(PmTestUserMove(frame, 10, 20));
    got = Pos(frame);
    EXPECT_EQ(got.x, 10);
    EXPECT_EQ(got.y + got.cy, 768 - 20);
}

TEST_F(Frames, TrackingCanBeRefusedAndNeedsASizingBorder)
{
    Make(0x183B);
    limits.ptlMaxTrackSize = {1024, 768};
    refuseTracking = true;
    SWP before = Pos(frame);
    EXPECT_FALSE(PmTestUserMove(frame, 0, 0));
    EXPECT_EQ(Pos(frame).x, before.x);
    TearDown();
    SetUp();
    Make(0x1200);
    EXPECT_FALSE(PmTestUserSize(frame, 0, 0, 50, 50));
}

TEST_F(Frames, TheFrameAnswersTrackingItself)
{
    Make(0x183B, false);
    TRACKINFO ti = {};
    ASSERT_TRUE(WinSendMsg(frame, WM_QUERYTRACKINFO, MPFROMSHORT(TF_MOVE), &ti));
    EXPECT_EQ(ti.rclTrack, (RECTL{100, 100, 308, 226}));
    EXPECT_EQ(ti.ptlMaxTrackSize.x, 1024);
    EXPECT_EQ(ti.fs, (ULONG)TF_MOVE);
    // Row 542 is the present top edge (768 - 226), so only the width changes: 400 less two borders
    // of 4 leaves 392.
    ASSERT_TRUE(PmTestUserSize(frame, 100, 768 - 226, 400, 126));
    EXPECT_EQ(Pos(client).cx, 392);
}

TEST_F(Frames, ASecondCreateIsIgnored)
{
    Make(0x183B);
    // Flags without a border: had the frame taken them, the next layout would put the client at x
    // = 0 instead of 4.
    FRAMECDATA other = {sizeof other, 0x1000, 0, 0};
    CREATESTRUCT cs = {};
    EXPECT_EQ(WinSendMsg(frame, WM_CREATE, &other, &cs), nullptr);
    WinSetWindowPos(frame, 0, 0, 0, 300, 300, SWP_SIZE);
    EXPECT_EQ(Pos(client).x, 4); // still the sizing border
}

TEST_F(Frames, CloseReachesTheClient)
{
    Make(0x183B);
    ASSERT_TRUE(PmTestClose(frame));
    QMSG q;
    // The filter passes over the paints of the new windows. The close waits in the queue and
    // reaches nobody until it is dispatched.
    ASSERT_TRUE(WinPeekMsg(hab, &q, 0, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    EXPECT_EQ(q.hwnd, frame);
    log.clear();
    handlers[WM_CLOSE] = [](HWND, ULONG, MPARAM, MPARAM) { return MRFROMLONG(0); };
    WinDispatchMsg(hab, &q);
    EXPECT_EQ(Messages(client), (std::vector<ULONG>{WM_CLOSE}));
}

TEST_F(Frames, MinimiseAndRestore)
{
    Make(0x183B);
    SWP before = Pos(frame);
    positionFlags.clear();
    ASSERT_TRUE(PmTestMinimize(frame));
    EXPECT_EQ(Pos(frame).fl & SWP_MINIMIZE, (ULONG)SWP_MINIMIZE);
    EXPECT_FALSE(WinIsWindowVisible(client));
    ASSERT_TRUE(PmTestRestore(frame));
    SWP after = Pos(frame);
    EXPECT_EQ(after.fl & SWP_MINIMIZE, 0u);
    EXPECT_EQ(after.cx, before.cx);
    EXPECT_EQ(after.y, before.y);
    EXPECT_TRUE(WinIsWindowVisible(client));
    auto flags = FrameFlagsSeen();
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_TRUE(flags[0] & 0x400);
    EXPECT_TRUE(flags[1] & 0x8);
    PmTestMinimize(frame);
    EXPECT_FALSE(PmTestUserMove(frame, 0, 0)); // a minimised frame is not dragged
}

TEST_F(Frames, PaletteChangesReachTheOtherTopWindows)
{
    Make(0x183B);
    HWND second = Child(HWND_DESKTOP, 0, 0, 10, 10);
    // A child of second: the notice has to be traced from the window that realised the palette to
    // its top window, which is then left out.
    HWND inner = Child(second, 0, 0, 5, 5);
    log.clear();
    frameLog.clear();
    pm::shared::PaletteChanged(inner); // second realised it
    EXPECT_TRUE(Messages(second).empty());
    ASSERT_EQ(frameLog.size(), 1u);
    EXPECT_EQ(frameLog[0].msg, (ULONG)WM_REALIZEPALETTE);
    // Names no window, so second hears it this time; inner, not a top window, still does not.
    PmTestPaletteChanged();
    EXPECT_EQ(Messages(second), (std::vector<ULONG>{WM_REALIZEPALETTE}));
    EXPECT_TRUE(Messages(inner).empty());
}

TEST_F(Frames, IconAndTitle)
{
    Make(0x183B);
    HPTR icon = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
    EXPECT_TRUE(WinSendMsg(frame, WM_SETICON, (MPARAM)icon, nullptr));
    EXPECT_EQ((HPTR)WinSendMsg(frame, WM_QUERYICON, nullptr, nullptr), icon);
    // Takes the paints left from creation, so the update region found below can come only from the
    // new title.
    Drain();
    WinSetWindowText(frame, "New");
    RECTL r;
    EXPECT_TRUE(WinQueryUpdateRect(frame, &r)); // the title bar is drawn again
}

} // namespace
