// The window tree: destruction, stale handles, subclassing, words, text,
// parents, owners, z-order, window from point and mapping points.
#include <string.h>

#include "fixture.h"

namespace {

// Builds small window trees and checks what the window calls answer, what they leave in the tree
// and which messages they send. Windows mostly come from the fixture's Child and belong to the
// Logging class, whose procedure records messages in log and takes its answers from handlers. Two
// conventions carry most of the expected numbers: y counts upwards from the parent's bottom edge,
// and a new child goes on top of its siblings. Refused calls are checked by their result and, in
// several cases, by LastError() right after, before another call can change it.
class Windows : public PmWinTest {};

TEST_F(Windows, DestroyingAParentSendsWmDestroyToEveryDescendantOnce)
{
    Start();
    HWND parent = Child(HWND_DESKTOP, 0, 0, 100, 100);
    HWND a = Child(parent, 0, 0, 50, 50);
    HWND b = Child(parent, 50, 0, 50, 50);
    HWND a1 = Child(a, 0, 0, 10, 10);
    HWND a2 = Child(a, 10, 0, 10, 10);
    // A procedure destroying a descendant itself must not make it hear twice.
    handlers[WM_DESTROY] = [&](HWND hwnd, ULONG, MPARAM, MPARAM) -> MRESULT {
        EXPECT_TRUE(WinIsWindow(hab, hwnd)); // still valid while it hears
        // a hears before its children, so at this point the outer destruction has yet to reach a1.
        if (hwnd == a) {
            EXPECT_TRUE(WinDestroyWindow(a1));
        }
        return nullptr;
    };
    log.clear();
    EXPECT_TRUE(WinDestroyWindow(parent));
    std::vector<HWND> heard;
    for (const Logged &l : log) {
        if (l.msg == WM_DESTROY) {
            heard.push_back(l.hwnd);
        }
    }
    // Parents hear before children, and the topmost child first. a1 comes after a2 although a
    // destroyed it earlier: the nested call succeeds without sending the message itself, and the
    // outer one delivers it in its turn.
    EXPECT_EQ(heard, (std::vector<HWND>{parent, b, a, a2, a1}) /* z-order: b is on top */);
    for (HWND h : {parent, a, b, a1, a2}) {
        EXPECT_FALSE(WinIsWindow(hab, h));
    }
    EXPECT_EQ(PmTestCountWindows(), 0u);
}

TEST_F(Windows, StaleHandleIsRefused)
{
    Start();
    HWND w = Child(HWND_DESKTOP, 0, 0, 10, 10);
    // Left in the queue on purpose, for the peek further down to show that destroying the window
    // removes it.
    WinPostMsg(w, WM_USER, nullptr, nullptr);
    ASSERT_TRUE(WinDestroyWindow(w));
    log.clear();
    RECTL r;
    SWP swp;
    // The calls run while the array is being filled, in the order written; the loop afterwards
    // reports each by name. The failure values differ, FALSE, 0 or null, so each entry turns its
    // own into refused.
    struct Call {
        const char *name;
        bool refused;
    } calls[] = {
        {"WinDestroyWindow", !WinDestroyWindow(w)},
        {"WinSetWindowPos", !WinSetWindowPos(w, 0, 1, 1, 1, 1, SWP_MOVE)},
        {"WinShowWindow", !WinShowWindow(w, TRUE)},
        {"WinPostMsg", !WinPostMsg(w, WM_USER, nullptr, nullptr)},
        {"WinSendMsg", WinSendMsg(w, WM_USER, nullptr, nullptr) == nullptr},
        {"WinSetWindowText", !WinSetWindowText(w, "x")},
        {"WinSetWindowPtr", !WinSetWindowPtr(w, 0, &r)},
        {"WinQueryWindowPos", !WinQueryWindowPos(w, &swp)},
        {"WinQueryWindowRect", !WinQueryWindowRect(w, &r)},
        {"WinInvalidateRect", !WinInvalidateRect(w, nullptr, FALSE)},
        {"WinBeginPaint", WinBeginPaint(w, 0, &r) == 0},
        {"WinSetFocus", !WinSetFocus(HWND_DESKTOP, w)},
        {"WinSetCapture", !WinSetCapture(HWND_DESKTOP, w)},
        {"WinSetParent", !WinSetParent(w, HWND_DESKTOP, FALSE)},
        {"WinStartTimer", WinStartTimer(hab, w, 1, 10) == 0},
        {"WinCreateWindow", Child(w, 0, 0, 1, 1) == 0},
    };
    for (const Call &c : calls) {
        EXPECT_TRUE(c.refused) << c.name;
    }
    EXPECT_EQ(LastError(), PMERR_INVALID_HWND);
    // No window heard anything, so the refused calls did not reach the old procedure either.
    EXPECT_TRUE(log.empty());
    QMSG q;
    EXPECT_FALSE(WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE)); // its message went with it
    // Builds a message for the dead window by hand, as if it had been taken before the
    // destruction; dispatching it must do nothing.
    EXPECT_EQ(WinDispatchMsg(hab, &(q = {w, WM_USER, nullptr, nullptr, 0, {0, 0}})), nullptr);
    EXPECT_NE(Child(HWND_DESKTOP, 0, 0, 10, 10), w); // handles are not reused
    EXPECT_FALSE(WinIsWindow(hab, 12345));
}

TEST_F(Windows, HandlesFromBeforeAResetAreStale)
{
    Start();
    HWND w = Child(HWND_DESKTOP, 0, 0, 10, 10);
    // Drops the windows together with the queue, so Start() has to run again before the next
    // calls.
    PmTestReset();
    Start();
    EXPECT_FALSE(WinIsWindow(hab, w));
    EXPECT_EQ(PmTestCountWindows(), 0u);
}

// Lets the earlier procedure answer first and adds 1 for WM_USER, so a result of 11 from a handler
// that gives 10 proves that both ran, and in this order. Other messages pass through unchanged.
MRESULT
Outer(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    // Names the variable defined below this function, which needs it before that point.
    extern PFNWP previous;
    if (msg == WM_USER) {
        return MRFROMLONG(LONGFROMMR(previous(hwnd, msg, mp1, mp2)) + 1);
    }
    return previous(hwnd, msg, mp1, mp2);
}
// Must hold the earlier procedure before the first message reaches Outer, which calls it without a
// check.
PFNWP previous;

TEST_F(Windows, SubclassingReturnsThePreviousProcedure)
{
    Start();
    HWND w = Child(HWND_DESKTOP, 0, 0, 10, 10);
    handlers[WM_USER] = [](HWND, ULONG, MPARAM, MPARAM) { return MRFROMLONG(10); };
    // No message is sent between installing Outer and storing the result, so previous is set in
    // time.
    previous = WinSubclassWindow(w, Outer);
    EXPECT_EQ(previous, (PFNWP)LoggingProc);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(w, WM_USER, nullptr, nullptr)), 11);
    // Puts the first procedure back; the answer is now Outer, the one being replaced.
    EXPECT_EQ(WinSubclassWindow(w, LoggingProc), (PFNWP)Outer);
}

TEST_F(Windows, WindowWordsArePointerSized)
{
    Start();
    ASSERT_TRUE(WinRegisterClass(hab, "Words", LoggingProc, 0, 4)); // one word, rounded up
    HWND w = WinCreateWindow(HWND_DESKTOP, "Words", "", 0, 0, 0, 1, 1, 0, HWND_TOP, 0, nullptr,
                             nullptr);
    int x;
    EXPECT_EQ(WinQueryWindowPtr(w, 0), nullptr);
    EXPECT_TRUE(WinSetWindowPtr(w, 0, &x));
    EXPECT_EQ(WinQueryWindowPtr(w, 0), &x);
    // The same word read as a number: ULONG is as wide as a pointer here, so no bits are lost.
    EXPECT_EQ(WinQueryWindowULong(w, 0), (ULONG)&x);
    // The single word starts at 0. sizeof(PVOID) is already past it, 1 would run over its end, and
    // -1 lies before it.
    EXPECT_FALSE(WinSetWindowPtr(w, sizeof(PVOID), &x));
    EXPECT_FALSE(WinSetWindowPtr(w, 1, &x));
    EXPECT_FALSE(WinSetWindowPtr(w, -1, &x));
    EXPECT_EQ(LastError(), PMERR_INVALID_PARAMETER);
}

TEST_F(Windows, ClassRegistrationCanBeMadeToFail)
{
    Start();
    PmTestSetFailure(PMFAIL_CLASS_REGISTRATION, TRUE);
    EXPECT_FALSE(WinRegisterClass(hab, "Other", LoggingProc, 0, 0));
    EXPECT_EQ(LastError(), PMERR_CLASS_REGISTRATION_FAILED);
    // The switch stays on until it is cleared. Registering the same name afterwards works, so the
    // failed attempt left no half-made class behind.
    PmTestSetFailure(PMFAIL_CLASS_REGISTRATION, FALSE);
    EXPECT_TRUE(WinRegisterClass(hab, "Other", LoggingProc, 0, 0));
    EXPECT_EQ(WinCreateWindow(HWND_DESKTOP, "Missing", "", 0, 0, 0, 1, 1, 0, HWND_TOP, 0, nullptr,
                              nullptr),
              0u);
    EXPECT_EQ(LastError(), PMERR_INVALID_CLASS);
}

TEST_F(Windows, TextIsCopiedAndTruncated)
{
    Start();
    HWND w = WinCreateWindow(HWND_DESKTOP, "Logging", "title", 0, 0, 0, 1, 1, 0, HWND_TOP, 0,
                             nullptr, nullptr);
    char buf[4];
    EXPECT_EQ(WinQueryWindowTextLength(w), 5);
    // The buffer of 4 holds three characters and the final NUL; the count returned leaves out the
    // NUL.
    EXPECT_EQ(WinQueryWindowText(w, sizeof buf, buf), 3);
    EXPECT_STREQ(buf, "tit");
    EXPECT_TRUE(WinSetWindowText(w, "ab"));
    EXPECT_EQ(WinQueryWindowText(w, sizeof buf, buf), 2);
    EXPECT_STREQ(buf, "ab");
}

TEST_F(Windows, ParentOwnerAndSiblingQueries)
{
    Start();
    HWND p = Child(HWND_DESKTOP, 0, 0, 100, 100);
    HWND a = Child(p, 0, 0, 10, 10, WS_VISIBLE, 1);
    HWND b = Child(p, 0, 0, 10, 10, WS_VISIBLE, 2);
    HWND c = Child(p, 0, 0, 10, 10, WS_VISIBLE, 3);
    // Made last, c is on top, so the order from the top is c, b, a. QW_NEXT goes down this order
    // and QW_PREV goes up.
    EXPECT_EQ(WinQueryWindow(p, QW_TOP), c);
    EXPECT_EQ(WinQueryWindow(p, QW_BOTTOM), a);
    EXPECT_EQ(WinQueryWindow(c, QW_NEXT), b);
    EXPECT_EQ(WinQueryWindow(a, QW_PREV), b);
    EXPECT_EQ(WinQueryWindow(a, QW_PARENT), p);
    // Compared with the queried handle, as the parent of a top window comes back as the real
    // desktop window.
    EXPECT_EQ(WinQueryWindow(p, QW_PARENT), WinQueryDesktopWindow(hab, 0));
    EXPECT_EQ(WinWindowFromID(p, 2), b);

    // The owner is separate from the parent: here it is a sibling, and a keeps p as its parent.
    EXPECT_TRUE(WinSetOwner(a, c));
    EXPECT_EQ(WinQueryWindow(a, QW_OWNER), c);
    WinDestroyWindow(c);
    EXPECT_EQ(WinQueryWindow(a, QW_OWNER), 0u); // a dead owner is none

    HWND q = Child(HWND_DESKTOP, 200, 0, 100, 100);
    EXPECT_TRUE(WinSetParent(a, q, TRUE));
    EXPECT_EQ(WinQueryWindow(a, QW_PARENT), q);
    EXPECT_EQ(WinQueryWindow(q, QW_TOP), a);
    // a is a child of q by now, so putting q under a would close a loop.
    EXPECT_FALSE(WinSetParent(q, a, TRUE)); // no cycles
    EXPECT_EQ(LastError(), PMERR_INVALID_WINDOW_OPERATION);
}

TEST_F(Windows, ZOrderTopBottomAndBehindASibling)
{
    Start();
    HWND p = Child(HWND_DESKTOP, 0, 0, 100, 100);
    HWND a = Child(p, 0, 0, 10, 10);
    HWND b = Child(p, 0, 0, 10, 10);
    HWND c = Child(p, 0, 0, 10, 10); // c b a
    // Walks from the topmost child down until QW_NEXT gives 0, so the lists below read from top to
    // bottom.
    auto order = [&] {
        std::vector<HWND> out;
        for (HWND h = WinQueryWindow(p, QW_TOP); h; h = WinQueryWindow(h, QW_NEXT)) {
            out.push_back(h);
        }
        return out;
    };
    WinSetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    EXPECT_EQ(order(), (std::vector<HWND>{a, c, b}));
    WinSetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_ZORDER);
    EXPECT_EQ(order(), (std::vector<HWND>{c, b, a}));
    // The second argument names the sibling to go directly behind: from c, b, a, moving c behind a
    // gives b, a, c.
    WinSetWindowPos(c, a, 0, 0, 0, 0, SWP_ZORDER); // behind a
    EXPECT_EQ(order(), (std::vector<HWND>{b, a, c}));
    // The window named here has another parent, so it gives no place among the children of p, and
    // their order stays.
    WinSetWindowPos(c, Child(HWND_DESKTOP, 0, 0, 1, 1), 0, 0, 0, 0, SWP_ZORDER); // no sibling
    EXPECT_EQ(order(), (std::vector<HWND>{b, a, c}));
}

TEST_F(Windows, PositionChangeCarriesTheNewAndOldPosition)
{
    Start();
    HWND w = Child(HWND_DESKTOP, 10, 20, 30, 40);
    SWP seen[2] = {};
    handlers[WM_WINDOWPOSCHANGED] = [&](HWND, ULONG, MPARAM mp1, MPARAM) -> MRESULT {
        // mp1 points at two SWPs in a row, the new position first and the old one second, and one
        // copy takes both.
        memcpy(seen, mp1, sizeof seen);
        return nullptr;
    };
    ASSERT_TRUE(WinSetWindowPos(w, 0, 5, 6, 70, 80, SWP_MOVE | SWP_SIZE));
    EXPECT_EQ(seen[0].fl, (ULONG)(SWP_MOVE | SWP_SIZE));
    EXPECT_EQ(seen[0].x, 5);
    EXPECT_EQ(seen[0].y, 6);
    EXPECT_EQ(seen[0].cx, 70);
    EXPECT_EQ(seen[0].cy, 80);
    EXPECT_EQ(seen[1].x, 10);
    EXPECT_EQ(seen[1].cy, 40);
    SWP now;
    WinQueryWindowPos(w, &now);
    EXPECT_EQ(now.x, 5);
    // A query reports the window's state in the flags as well: this one is visible, so SWP_SHOW is
    // set.
    EXPECT_EQ(now.fl & SWP_SHOW, (ULONG)SWP_SHOW);
    RECTL r;
    WinQueryWindowRect(w, &r);
    // The rectangle is in the window's own coordinates, so it starts at 0,0 although the window
    // stands at 5,6.
    EXPECT_EQ(r, (RECTL{0, 0, 70, 80}));
}

TEST_F(Windows, WindowFromPointFindsTheDeepestShowingChild)
{
    Start();
    HWND top = Child(HWND_DESKTOP, 100, 100, 200, 200);
    HWND mid = Child(top, 10, 10, 100, 100);
    // On the screen top spans 100 to 300, mid 110 to 210 and deep 120 to 140, both ways. So
    // 125,125 is in deep, 150,150 in mid and 105,105 in top alone.
    HWND deep = Child(mid, 10, 10, 20, 20);
    Child(top, 0, 0, 200, 200, 0); // on top of the others, but hidden
    struct {
        LONG x, y;
        // FALSE stops at the desktop's direct children, which is why 125,125 then gives top and
        // not deep.
        BOOL children;
        HWND want;
    } cases[] = {
        {125, 125, TRUE, deep}, {125, 125, FALSE, top}, {150, 150, TRUE, mid},
        {105, 105, TRUE, top},  {50, 50, TRUE, WinQueryDesktopWindow(hab, 0)},
        {-1, 5, TRUE, 0},
        // A point holds the row below it: a window's top edge is its own,
        // its bottom edge and right edge are not.
        {100, 300, TRUE, top},  {100, 100, TRUE, WinQueryDesktopWindow(hab, 0)},
        {299, 200, TRUE, top},  {300, 200, TRUE, WinQueryDesktopWindow(hab, 0)},
        {5, 0, TRUE, 0},        {5, 768, TRUE, WinQueryDesktopWindow(hab, 0)},
    };
    for (const auto &c : cases) {
        POINTL pt = {c.x, c.y};
        // For top this means x from 100 to 299 and y from 101 to 300, and for the screen y from 1
        // to 768: 5,0 is off it and gives 0, while 5,768 is still the desktop.
        EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &pt, c.children), c.want)
            << c.x << "," << c.y;
    }
}

TEST_F(Windows, TestsSeeTheTree)
{
    Start();
    HWND top = Child(HWND_DESKTOP, 100, 500, 200, 100);
    HWND kid = Child(top, 10, 20, 30, 40, WS_VISIBLE, 9);
    HWND hidden = Child(top, 0, 0, 5, 5, 0);
    int word;
    WinSetWindowPtr(kid, 0, &word);
    PMTESTWINDOW info;
    ASSERT_TRUE(PmTestQueryWindow(kid, &info));
    EXPECT_EQ(info.hwndParent, top);
    EXPECT_EQ(info.swp.x, 10);
    EXPECT_EQ(info.swp.cy, 40);
    // The positions add up: 100 + 10 = 110 and 500 + 20 = 520 for the lower left corner, then 30
    // and 40 more for the upper right.
    EXPECT_EQ(info.rclScreen, (RECTL{110, 520, 140, 560}));
    EXPECT_EQ(info.xTop, 110);
    // Counted down from the top of the 768 rows to the window's top edge at 560, which gives 208.
    EXPECT_EQ(info.yTop, 768 - 560);
    EXPECT_TRUE(info.fVisible);
    EXPECT_TRUE(info.fShowing);
    EXPECT_EQ(info.ulZOrder, 1u); // below the hidden one, made later
    EXPECT_EQ(info.id, 9u);
    EXPECT_EQ(info.pWord0, &word);
    EXPECT_STREQ(info.szClass, "Logging");
    EXPECT_FALSE(info.fForeign);
    EXPECT_TRUE(info.fHasUpdate); // not painted yet
    EXPECT_EQ(info.rclUpdate, (RECTL{0, 0, 30, 40}));

    ASSERT_TRUE(PmTestQueryWindow(hidden, &info));
    EXPECT_FALSE(info.fShowing);
    // 0 is the topmost place, and a hidden window keeps its place in the order.
    EXPECT_EQ(info.ulZOrder, 0u);
    ASSERT_TRUE(PmTestQueryWindow(HWND_DESKTOP, &info));
    EXPECT_STREQ(info.szClass, "#desktop");
    ASSERT_TRUE(PmTestQueryWindow(PmTestCreateForeignWindow(0, 0, 1, 1, FALSE), &info));
    EXPECT_TRUE(info.fForeign);
    // top, kid, hidden and the foreign window; the desktop is not counted.
    EXPECT_EQ(PmTestCountWindows(), 4u);
    WinDestroyWindow(kid);
    EXPECT_FALSE(PmTestQueryWindow(kid, &info));
}

TEST_F(Windows, MappingPointsBetweenWindows)
{
    Start();
    HWND a = Child(HWND_DESKTOP, 100, 50, 100, 100);
    HWND a1 = Child(a, 10, 20, 10, 10);
    HWND b = Child(HWND_DESKTOP, 300, 0, 100, 100);
    POINTL pts[2] = {{0, 0}, {5, 5}};
    // Adds the origin of a1 on the desktop, 100 + 10 = 110 and 50 + 20 = 70, to both points in
    // place.
    ASSERT_TRUE(WinMapWindowPoints(a1, HWND_DESKTOP, pts, 2));
    EXPECT_EQ(pts[0].x, 110);
    EXPECT_EQ(pts[0].y, 70);
    // The count of 1 maps the first point alone: 110 - 300 = -190. The second keeps its 5 + 110 =
    // 115 from the call before.
    ASSERT_TRUE(WinMapWindowPoints(HWND_DESKTOP, b, pts, 1));
    EXPECT_EQ(pts[0].x, -190);
    EXPECT_EQ(pts[0].y, 70);
    EXPECT_EQ(pts[1].x, 115);
}

} // namespace
