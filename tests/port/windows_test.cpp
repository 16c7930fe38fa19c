// Window objects: X geometry flipped onto the platform, mapping and its
// structure events, stacking, clearing, and destruction in every order the
// toolkit and the platform can let go of a window.
#include "port_fixture.h"

namespace {

using WindowsTest = PortTest;

TEST_F(WindowsTest, ChildPositionsFlipAgainstTheParentHeight)
{
    Zel_Window *top = MakeWindow(NULL, 0, 0, 200, 100);
    Zel_Window *child = MakeWindow(top, 0, 0, 50, 20);
    PMTESTWINDOW info = Query(child);
    EXPECT_EQ(info.hwndParent, Hwnd(top));
    // Platform y counts from the parent's bottom edge to the window's bottom edge: parent height -
    // y - height = 100 - 0 - 20 = 80.
    EXPECT_EQ(info.swp.y, 80);
    EXPECT_EQ(info.swp.cy, 20);
    EXPECT_EQ(info.id, 0x8008u);
    EXPECT_STREQ(info.szClass, "ZelChild");
    // Window word 0 holds the X id, which leads from a platform handle back to the window.
    EXPECT_EQ(info.pWord0, (void *)child->windowId);
    EXPECT_EQ(Query(top).hwndParent, WinQueryDesktopWindow(zelOS2.hab, NULLHANDLE))
        << "a top-level starts on the desktop";
    // The same flip for a top-level uses the screen height, 768 here.
    EXPECT_EQ(Query(top).swp.y, 768 - 100);
}

TEST_F(WindowsTest, MovesAndSizesKeepXCoordinates)
{
    Zel_Window *top = MakeWindow(NULL, 0, 0, 200, 100);
    Zel_Window *child = MakeWindow(top, 0, 10, 50, 20);
    LONG topEdge = Query(child).yTop;

    // The record gets its new height before the call, in the order the core keeps.
    child->winChanges.height = 40;
    XResizeWindow(display, child->windowId, 50, 40);
    // The platform anchors a window at its bottom edge, so growing downwards in X terms also means
    // a new y: 100 - 20 - 10 = 70 before and 100 - 40 - 10 = 50 after. yTop counts from the top of
    // the screen and must not change.
    EXPECT_EQ(Query(child).yTop, topEdge) << "a resize keeps the top edge";
    EXPECT_EQ(Query(child).swp.cy, 40);
    EXPECT_EQ(Query(child).swp.y, 100 - 40 - 10);

    XMoveWindow(display, child->windowId, 5, 30);
    EXPECT_EQ(Query(child).swp.x, 5);
    // The flip has to use the current height of 40, not the 20 the window was made with: 100 - 40
    // - 30 = 30.
    EXPECT_EQ(Query(child).swp.y, 100 - 40 - 30);

    XMoveResizeWindow(display, child->windowId, 1, 2, 30, 60);
    PMTESTWINDOW info = Query(child);
    EXPECT_EQ(info.swp.x, 1);
    // Position and size change together, so the flip needs the new height: 100 - 60 - 2 = 38.
    EXPECT_EQ(info.swp.y, 100 - 60 - 2);
    EXPECT_EQ(info.swp.cx, 30);
    EXPECT_EQ(info.swp.cy, 60);
}

// The platform keeps children at their distance from the parent's bottom
// edge, X at theirs from its top: a parent's new height must not move them.
TEST_F(WindowsTest, ChildrenKeepTheirDistanceFromTheTopWhenTheParentsHeightChanges)
{
    // Three X calls can change a parent's height, and each must put the children back in place.
    enum Call { kResize, kMoveResize, kConfigure };
    const struct {
        const char *what;
        Call call;
        int height;
    } cases[] = {
        {"XResizeWindow, taller", kResize, 160},
        {"XMoveResizeWindow, taller", kMoveResize, 130},
        {"XConfigureWindow, taller", kConfigure, 250},
        {"XResizeWindow, shorter", kResize, 70},
        {"XConfigureWindow, shorter", kConfigure, 60},
    };
    for (const auto &c : cases) {
        Zel_Window *top = MakeWindow(NULL, 0, 0, 200, 100);
        Zel_Window *child = MakeWindow(top, 10, 20, 30, 40);
        // The child's own height never changes here, so the grandchild should move with it and
        // need no correction. It catches a fix-up that goes down more than one level.
        Zel_Window *grandchild = MakeWindow(child, 2, 3, 5, 5);
        // As the core does: the record first, then the platform.
        top->winChanges.height = c.height;
        switch (c.call) {
        case kResize:
            XResizeWindow(display, top->windowId, 200, c.height);
            break;
        case kMoveResize:
            XMoveResizeWindow(display, top->windowId, 0, 0, 200, c.height);
            break;
        case kConfigure: {
            XWindowChanges values = {};
            // Only CWHeight is in the mask, so the zeros in the other fields must not be taken as
            // geometry.
            values.height = c.height;
            XConfigureWindow(display, top->windowId, CWHeight, &values);
            break;
        }
        }
        // If the parent did not get its height, the positions below would mean nothing, so the
        // test stops here.
        ASSERT_EQ(Query(top).swp.cy, c.height) << c.what;
        PMTESTWINDOW placed = Query(child);
        // Measured against the parent's own corner, so the result does not depend on where the
        // top-level sits on the screen.
        EXPECT_EQ(placed.xTop - Query(top).xTop, 10) << c.what;
        EXPECT_EQ(placed.yTop - Query(top).yTop, 20) << c.what;
        // With the parent at 160 the child's y must become 160 - 20 - 40 = 100, where it was 40 at
        // the old height of 100. At height 60 it comes down to 0.
        EXPECT_EQ(placed.swp.y, c.height - 20 - 40) << c.what;
        EXPECT_EQ(placed.swp.cy, 40) << c.what << ": its own size stays";
        EXPECT_EQ(Query(grandchild).yTop - placed.yTop, 3)
            << c.what << ": a parent of unchanged height leaves its own children";
    }
}

TEST_F(WindowsTest, ConfigureTakesGeometryFromTheRecordAndIgnoresTheBorder)
{
    Zel_Window *top = MakeWindow(NULL, 0, 0, 200, 100);
    Zel_Window *child = MakeWindow(top, 10, 10, 50, 20);
    PMTESTWINDOW before = Query(child);
    // The record now disagrees with the platform window on purpose. A call that names only the
    // border must leave the window at its old x, although the record already says 70.
    child->winChanges.x = 70;
    child->winChanges.border_width = 3;
    XWindowChanges values = {};
    values.border_width = 3;
    XConfigureWindow(display, child->windowId, CWBorderWidth, &values);
    PMTESTWINDOW after = Query(child);
    EXPECT_EQ(after.swp.x, before.swp.x);
    EXPECT_EQ(after.swp.y, before.swp.y);
    EXPECT_EQ(after.swp.cx, before.swp.cx);
    EXPECT_EQ(after.ulZOrder, before.ulZOrder);

    values.x = 0; // not looked at: the record holds 70
    XConfigureWindow(display, child->windowId, CWX, &values);
    EXPECT_EQ(Query(child).swp.x, 70);
}

// One restacking request. window and sibling are indexes into the three windows made for the case,
// and topDown lists the indexes expected afterwards, topmost first.
struct StackCase {
    const char *what;
    int window;  // index into a, b, c
    int sibling; // -1: none
    int mode;
    std::vector<int> topDown;
};

TEST_F(WindowsTest, ConfigureStacks)
{
    // Each case starts from a, b, c made in that order: c on top.
    const StackCase cases[] = {
        {"above a sibling", 0, 1, Above, {2, 0, 1}},
        {"below a sibling", 2, 0, Below, {1, 0, 2}},
        {"on top", 0, -1, Above, {0, 2, 1}},
        {"at the bottom", 2, -1, Below, {1, 0, 2}},
    };
    // Newer siblings start on top, so every case begins as 2, 1, 0 from the top. Putting 0
    // directly above 1 gives 2, 0, 1; putting 2 directly below 0 gives 1, 0, 2.
    for (const StackCase &c : cases) {
        Zel_Window *top = MakeWindow(NULL, 0, 0, 100, 100);
        Zel_Window *w[3] = {MakeWindow(top, 0, 0, 10, 10), MakeWindow(top, 0, 0, 10, 10),
                            MakeWindow(top, 0, 0, 10, 10)};
        XWindowChanges values = {};
        values.stack_mode = c.mode;
        unsigned int mask = CWStackMode;
        // Without CWSibling the mode applies to the whole stack: Above means the very top, Below
        // the very bottom.
        if (c.sibling >= 0) {
            values.sibling = w[c.sibling]->windowId;
            mask |= CWSibling;
        }
        XConfigureWindow(display, w[c.window]->windowId, mask, &values);
        for (int z = 0; z < 3; z++) {
            // ulZOrder counts from 0 at the top of the siblings, so it matches the position in
            // topDown.
            EXPECT_EQ(Query(w[c.topDown[z]]).ulZOrder, (ULONG)z) << c.what;
        }
    }
}

TEST_F(WindowsTest, WindowsShowOnlyOnceMapped)
{
    Zel_Window *top = MappedWindow(NULL, 0, 0, 200, 100);
    Zel_Window *child = MakeWindow(top, 20, 20, 50, 20);
    EXPECT_FALSE(Query(child).fVisible);
    // The X point (30, 30), flipped for the platform. The child covers x 20 to 70 and X y 20 to
    // 40, so it lies under the point once it is mapped.
    POINTL inside = {30, 100 - 30};
    EXPECT_EQ(WinWindowFromPoint(Hwnd(top), &inside, TRUE), Hwnd(top))
        << "an unmapped window takes no pointer hit";
    XMapWindow(display, child->windowId);
    EXPECT_TRUE(Query(child).fShowing);
    EXPECT_EQ(WinWindowFromPoint(Hwnd(top), &inside, TRUE), Hwnd(child));
}

TEST_F(WindowsTest, MapAndUnmapQueueTheirNotifications)
{
    // The parent has to be mapped already, or the child would not be viewable and no
    // VisibilityNotify would come with its MapNotify.
    Zel_Window *top = MappedWindow(NULL, 0, 0, 200, 100);
    Zel_Window *child = MakeWindow(top, 0, 0, 50, 20);
    // Set in the record before mapping, since the event must report it.
    child->attributes.override_redirect = True;
    Forget();
    XMapWindow(display, child->windowId);
    // Read after the map call but before the event is served: the event carries the number of the
    // request that caused it, not of its delivery.
    unsigned long serial = display->request;
    Drain();
    ASSERT_EQ(Events(MapNotify).size(), 1u);
    ASSERT_EQ(Events(VisibilityNotify).size(), 1u);
    EXPECT_EQ(events[0].type, MapNotify) << "first, then its visibility";
    const XMapEvent &map = events[0].xmap;
    EXPECT_EQ(map.serial, serial);
    EXPECT_EQ(map.send_event, False);
    EXPECT_EQ(map.display, display);
    EXPECT_EQ(map.event, child->windowId);
    EXPECT_EQ(map.window, child->windowId);
    EXPECT_EQ(map.override_redirect, True);
    EXPECT_EQ(Events(VisibilityNotify)[0].xvisibility.state, VisibilityUnobscured);
    EXPECT_TRUE(child->flags & ZEL_MAPPED);

    Forget();
    XUnmapWindow(display, child->windowId);
    Drain();
    std::vector<XEvent> unmaps = Events(UnmapNotify);
    ASSERT_EQ(unmaps.size(), 1u);
    EXPECT_EQ(unmaps[0].xunmap.event, child->windowId);
    EXPECT_EQ(unmaps[0].xunmap.window, child->windowId);
    EXPECT_EQ(unmaps[0].xunmap.from_configure, False);
    EXPECT_FALSE(child->flags & ZEL_MAPPED);
    EXPECT_FALSE(Query(child).fVisible);
}

TEST_F(WindowsTest, VisibilityWaitsForTheTopLevelThenGoesDepthFirst)
{
    Zel_Window *top = MakeWindow(NULL, 0, 0, 200, 100);
    Zel_Window *a = MakeWindow(top, 0, 0, 50, 50);
    Zel_Window *a1 = MakeWindow(a, 0, 0, 10, 10);
    Zel_Window *b = MakeWindow(top, 60, 0, 50, 50);
    Zel_Window *b1 = MakeWindow(b, 0, 0, 10, 10);
    Zel_Window *c = MakeWindow(top, 120, 0, 50, 50);
    Zel_Window *c1 = MakeWindow(c, 0, 0, 10, 10);
    // c is left out, and the top-level is mapped only later. A window is viewable only when it and
    // all its ancestors are mapped, so these five get their MapNotify now but no visibility yet.
    for (Zel_Window *w : {a, a1, b, b1, c1}) XMapWindow(display, w->windowId);
    Drain();
    EXPECT_EQ(Events(MapNotify).size(), 5u);
    EXPECT_TRUE(Events(VisibilityNotify).empty()) << "no window is viewable yet";

    Forget();
    XMapWindow(display, top->windowId);
    Drain();
    std::vector<Window> seen;
    for (const XEvent &e : Events(VisibilityNotify)) seen.push_back(e.xvisibility.window);
    // Each parent comes before its children, and siblings come in the order they were made.
    EXPECT_EQ(seen, (std::vector<Window>{top->windowId, a->windowId, a1->windowId,
                                         b->windowId, b1->windowId}))
        << "c is unmapped, and c1 with it";
}

TEST_F(WindowsTest, ClearFillsTheBackground)
{
    Zel_Window *top = MappedWindow(NULL, 0, 0, 40, 30);
    top->attributes.background_pixel = 0x123456;
    XClearWindow(display, top->windowId);
    EXPECT_EQ(PmTestGfxWindowPixel(Hwnd(top), 0, 0), 0x123456);
    // The opposite corner of a 40 x 30 window, so the fill has to reach both ends.
    EXPECT_EQ(PmTestGfxWindowPixel(Hwnd(top), 39, 29), 0x123456);
}

// Destruction in every order; each must free the record exactly once
// (the address sanitizer of CI sees a double free or a leak).
TEST_F(WindowsTest, DestroyingAWindowDestroysItsPlatformWindow)
{
    Zel_Window *top = MappedWindow(NULL, 0, 0, 40, 30);
    Zel_Window *child = MakeWindow(top, 0, 0, 10, 10);
    // Fetched while the window exists: the handle is reached through the id, which must not be
    // followed after XDestroyWindow.
    HWND hwnd = Hwnd(child);
    XDestroyWindow(display, child->windowId);
    EXPECT_FALSE(WinIsWindow(zelOS2.hab, hwnd));
    EXPECT_EQ(ZelOS2LookupWindow(hwnd), nullptr);
}

TEST_F(WindowsTest, AChildDestroyedWithItsParentGoesWithTheParentsPlatformWindow)
{
    Zel_Window *top = MappedWindow(NULL, 0, 0, 40, 30);
    Zel_Window *child = MakeWindow(top, 0, 0, 10, 10);
    HWND childHwnd = Hwnd(child);
    // As the core does: the child's record goes without XDestroyWindow.
    child->flags |= ZEL_DESTROYED_WITH_PARENT;
    Mox_DeleteHashEntry(Mox_FindHashEntry(&dispPtr->windowTable, (char *)child->windowId));
    // Overwrites the record, so that destroying the parent fails visibly if it still reads the
    // child through it. TearDown then looks up a scrambled id and passes over it when the table
    // has no such entry.
    memset(child, 0x61, sizeof(*child));
    XDestroyWindow(display, top->windowId);
    EXPECT_FALSE(WinIsWindow(zelOS2.hab, childHwnd));
    EXPECT_EQ(ZelOS2LookupWindow(childHwnd), nullptr);
}

TEST_F(WindowsTest, AChildFlaggedButStillHeldIsLeftToThePlatform)
{
    Zel_Window *top = MappedWindow(NULL, 0, 0, 40, 30);
    Zel_Window *child = MakeWindow(top, 0, 0, 10, 10);
    HWND childHwnd = Hwnd(child);
    // Unlike the test above, the record stays in the table and XDestroyWindow is called for the
    // child itself. The flag alone must keep the platform window alive until the parent's goes.
    child->flags |= ZEL_DESTROYED_WITH_PARENT;
    XDestroyWindow(display, child->windowId);
    EXPECT_TRUE(WinIsWindow(zelOS2.hab, childHwnd)) << "left for the parent's destruction";
    XDestroyWindow(display, top->windowId);
    EXPECT_FALSE(WinIsWindow(zelOS2.hab, childHwnd));
}

TEST_F(WindowsTest, APlatformWindowDestroyedFirstLeavesTheRecordToTheToolkit)
{
    Zel_Window *top = MappedWindow(NULL, 0, 0, 40, 30);
    Zel_Window *child = MakeWindow(top, 0, 0, 10, 10);
    HWND childHwnd = Hwnd(child);
    WinDestroyWindow(childHwnd);
    // The id still leads to the drawable after the platform window has gone. Only the handle is
    // cleared, so a later call through the id does not reach a dead window.
    ZelOS2Drawable *drawPtr = ZelOS2DrawableOf(child->windowId);
    EXPECT_EQ(drawPtr->handle, NULLHANDLE);
    EXPECT_EQ(drawPtr->owner.winPtr, child) << "still the toolkit's";
    XDestroyWindow(display, child->windowId); // frees it
    EXPECT_EQ(ZelOS2LookupWindow(childHwnd), nullptr);
}

} // namespace

namespace {

TEST_F(WindowsTest, LowerAndReparent)
{
    Zel_Window *top = MappedWindow(NULL, 0, 0, 100, 100);
    Zel_Window *a = MakeWindow(top, 0, 0, 10, 10);
    Zel_Window *b = MakeWindow(top, 0, 0, 10, 10);
    // b was made last and so started on top; lowering it leaves a at 0 and b at 1.
    XLowerWindow(display, b->windowId);
    EXPECT_EQ(Query(a).ulZOrder, 0u);
    EXPECT_EQ(Query(b).ulZOrder, 1u);

    // None as the new parent puts the window on the desktop, and the position then counts from the
    // top left of the screen.
    XReparentWindow(display, b->windowId, None, 30, 40);
    PMTESTWINDOW info = Query(b);
    EXPECT_EQ(info.hwndParent, WinQueryDesktopWindow(zelOS2.hab, NULLHANDLE));
    EXPECT_EQ(info.xTop, 30);
    EXPECT_EQ(info.yTop, 40);
}

// A top-level's frame, made and subclassed as the window manager does.
class FrameTest : public PortTest {
  protected:
    Zel_Window *top = NULL;
    ZelOS2Drawable *wrapper = NULL;
    HWND frame = NULLHANDLE;

    void SetUp() override
    {
        PortTest::SetUp();
        top = MakeWindow(NULL, 0, 0, 200, 100);
        FRAMECDATA data = {sizeof(FRAMECDATA), 0x183B, NULLHANDLE, 0};
        frame = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "frame", WS_VISIBLE, 10, 300, 220, 140,
                                NULLHANDLE, HWND_TOP, 1, &data, NULL);
        ASSERT_NE(frame, NULLHANDLE);
        // Zeroed memory leaves the handle null, so the handle the first test finds must have been
        // filled in by the WM_CREATE sent below.
        wrapper = (ZelOS2Drawable *)calloc(1, sizeof(ZelOS2Drawable));
        wrapper->kind = ZEL_OS2_FRAME;
        wrapper->owner.winPtr = top;
        // The subclassing call returns the frame's former procedure, kept in a global so that the
        // new one can pass messages on to it.
        zelOS2OldFrameProc = WinSubclassWindow(frame, ZelOS2FrameProc);
        CREATESTRUCT create = {};
        // The frame's own WM_CREATE went by inside WinCreateWindow, before the new procedure was
        // in place. It is sent again by hand, with the wrapper as its first parameter, so that the
        // new procedure can tie wrapper and frame together. The wrapper's kind and owner are set
        // before this.
        WinSendMsg(frame, WM_CREATE, wrapper, &create);
        Drain();
        Forget();
    }
};

TEST_F(FrameTest, TheFrameEntersTheWindowTable)
{
    // Handle, wrapper and window word must all lead to one another, whichever of them a caller
    // starts from.
    EXPECT_EQ(ZelOS2LookupWindow(frame), wrapper);
    EXPECT_EQ((HWND)wrapper->handle, frame);
    EXPECT_EQ(WinQueryWindowPtr(frame, 0), wrapper);
}

TEST_F(FrameTest, KeysAtTheFrameAreTheTopLevels)
{
    WinSetFocus(HWND_DESKTOP, frame);
    Drain();
    Forget();
    PmTestKey('k', 0, KC_CHAR, 1);
    Drain();
    ASSERT_EQ(Types(), (std::vector<int>{KeyPress}));
    // The focus is on the frame, but the event must name the top-level, the window the wrapper's
    // owner field points to.
    EXPECT_EQ(events[0].xkey.window, top->windowId);
}

TEST_F(FrameTest, UserMovesStayOnTheScreen)
{
    ASSERT_TRUE(PmTestUserMove(frame, 50, 60));
    PMTESTWINDOW info;
    ASSERT_TRUE(PmTestQueryWindow(frame, &info));
    EXPECT_EQ(info.xTop, 50);
    EXPECT_EQ(info.yTop, 60);
    ASSERT_TRUE(PmTestUserMove(frame, 5000, 60));
    ASSERT_TRUE(PmTestQueryWindow(frame, &info));
    // The frame is 220 wide on a screen 1024 wide, so a move to 5000 stops at 804, where its right
    // edge meets the screen's.
    EXPECT_EQ(info.xTop, 1024 - 220) << "the boundary is the screen";
}

TEST_F(FrameTest, AFrameLetGoIsFreedWithItsPlatformWindow)
{
    wrapper->owner.winPtr = NULL; // as the window manager does when the top-level dies
    // Both steps come before the frame is destroyed: with the toolkit gone, the wrapper is freed
    // along with the platform window. It must not be touched after that.
    wrapper->state |= ZEL_OS2_TOOLKIT_GONE;
    WinDestroyWindow(frame);
    EXPECT_EQ(ZelOS2LookupWindow(frame), nullptr);
}

} // namespace

namespace {

TEST_F(WindowsTest, AWindowMadeByIdServesTheRecordThatHoldsTheId)
{
    Zel_Window *top = MappedWindow(NULL, 0, 0, 100, 100);
    // At this point no record exists for the id, so the geometry has to come from the arguments: y
    // becomes 100 - 20 - 40 = 40.
    Window id = XCreateWindow(display, top->windowId, 10, 20, 30, 40, 0, 0, InputOnly, NULL,
                              0, NULL);
    ASSERT_NE(id, None);
    HWND hwnd = (HWND)ZelOS2DrawableOf(id)->handle;
    PMTESTWINDOW info;
    ASSERT_TRUE(PmTestQueryWindow(hwnd, &info));
    EXPECT_EQ(info.hwndParent, Hwnd(top));
    EXPECT_EQ(info.swp.y, 100 - 20 - 40);
    EXPECT_FALSE(info.fVisible);

    // As the input-only widget does: its record takes the id.
    Zel_Window *winPtr = ZelAllocWindow(dispPtr, 0, top);
    winPtr->windowId = id;
    int isNew;
    // The record has to be in the table under this id before XMapWindow, which sets ZEL_MAPPED on
    // the record it finds there.
    Mox_SetHashValue(Mox_CreateHashEntry(&dispPtr->windowTable, (char *)id, &isNew), winPtr);
    XMapWindow(display, id);
    EXPECT_TRUE(winPtr->flags & ZEL_MAPPED);
    PmTestMovePointer(15, 25);
    PmTestMovePointer(16, 25);
    Forget();
    PmTestPress(1);
    PmTestRelease(1);
    Drain();
    // Picked out by type: nothing is drained between the pointer moves and Forget, so events from
    // the moves can still turn up in the list.
    ASSERT_EQ(Events(ButtonPress).size(), 1u);
    EXPECT_EQ(Events(ButtonPress)[0].xbutton.window, id);

    // This record was not made by MakeWindow, so TearDown does not know of it and the entry has to
    // be removed here.
    Mox_DeleteHashEntry(Mox_FindHashEntry(&dispPtr->windowTable, (char *)id));
    XDestroyWindow(display, id);
    EXPECT_FALSE(WinIsWindow(zelOS2.hab, hwnd));
}

} // namespace
