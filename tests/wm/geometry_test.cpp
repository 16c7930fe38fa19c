// Top-level geometry: the client size from the request and the size
// asked for, gridding, places counted from either screen edge, when an
// update reaches the frame, the limits of the user's sizing, and root
// coordinates against the stand-in's own idea of where windows are.
#include "wm_fixture.h"

#include "../hash/embedded_perl.h"

namespace {

// The difference between a frame's width and its client's, with a sizing border on each side.
LONG
decorWidth()
{
    return 2 * zelOS2.sizeBorderWidth;
}

// The difference between a frame's height and its client's: two sizing borders and the title bar.
LONG
decorHeight()
{
    return 2 * zelOS2.sizeBorderHeight + zelOS2.titleBarHeight;
}

// Asks the frame for its limits as the platform does when the user starts to drag the right and
// bottom edges. The frame's procedure fills in the structure; the sizes in it are the frame's,
// with decoration.
TRACKINFO
trackInfo(HWND frame)
{
    TRACKINFO info = {};
    EXPECT_TRUE(WinSendMsg(frame, WM_QUERYTRACKINFO, MPFROMSHORT(TF_RIGHT | TF_BOTTOM), &info));
    return info;
}

// The window that moveChild acts on. It is kept here because the test passes NULL as the
// callback's argument.
Zel_Window *childOfTopLevel;

void
moveChild(void *)
{
    Zel_MoveToplevelWindow(childOfTopLevel, 1, 2);
}

} // namespace

TEST_F(WmTest, GriddedSizeCountsGridUnitsFromTheRequest)
{
    Zel_Window *top = Toplevel("t", 100, 50);
    // The request of 100 by 50 is declared to be 8 by 4 units of 7 by 5 pixels, so a size in units
    // is turned into pixels by its difference from 8 and 4.
    Zel_SetGrid(top, 8, 4, 7, 5);
    ASSERT_EQ(Wm({"geometry", ".t", "10x6"}), 0) << Result();
    Map(top);
    EXPECT_EQ(top->winChanges.width, 114) << "(10 - 8) x 7 + 100";
    EXPECT_EQ(top->winChanges.height, 60) << "(6 - 4) x 5 + 50";
    PMTESTWINDOW client = Query(Client(top));
    EXPECT_EQ(client.swp.cx, 114);
    EXPECT_EQ(client.swp.cy, 60);
    ASSERT_EQ(Wm({"geometry", ".t"}), 0);
    // Only the size is compared, because the place was left to the platform.
    EXPECT_EQ(Result().substr(0, 5), "10x6+") << "the query answers grid units";
}

TEST_F(WmTest, MinusZeroPutsTheFrameAtTheBottomRight)
{
    Zel_Window *top = Toplevel("t", 200, 100);
    ASSERT_EQ(Wm({"geometry", ".t", "-0-0"}), 0) << Result();
    Map(top);
    PMTESTWINDOW frame = Query(Frame(top));
    // It is the outer edge of the frame, not the client, that touches the screen's edges. The
    // bottom is 0 because the platform counts upwards.
    EXPECT_EQ(frame.rclScreen.xRight, zelOS2.screenWidth);
    EXPECT_EQ(frame.rclScreen.yBottom, 0);
    EXPECT_EQ(frame.swp.cx, 200 + decorWidth());
    ASSERT_EQ(Wm({"geometry", ".t"}), 0);
    EXPECT_EQ(Result(), "200x100-0-0");
}

TEST_F(WmTest, AnUnchangedSizeReachesTheFrameOnlyWithAMovePending)
{
    Zel_Window *top = Toplevel("t");
    ASSERT_EQ(Wm({"geometry", ".t", "+10+20"}), 0) << Result();
    Map(top);
    Forget();
    // The update is run directly, with the size as it was and no move waiting, and must not
    // configure the window again.
    ZelWmUpdateNow(Record(top));
    Drain();
    EXPECT_TRUE(Events(ConfigureNotify).empty()) << "nothing changed";

    // The size is still the same here, so only the pending move can carry the update through to
    // the frame.
    Zel_MoveToplevelWindow(top, 50, 60);
    Drain();
    std::vector<XEvent> configures = Events(ConfigureNotify);
    ASSERT_EQ(configures.size(), 1u) << "moved at once, with the same size";
    EXPECT_EQ(configures[0].xconfigure.x, 50);
    EXPECT_EQ(configures[0].xconfigure.y, 60);
    EXPECT_EQ(configures[0].xconfigure.width, 200);
    PMTESTWINDOW frame = Query(Frame(top));
    EXPECT_EQ(frame.xTop, 50);
    EXPECT_EQ(frame.yTop, 60);

    // Once the move has been carried out it must no longer count as pending, or each later update
    // would configure the window again.
    Forget();
    ZelWmUpdateNow(Record(top));
    Drain();
    EXPECT_TRUE(Events(ConfigureNotify).empty()) << "the move is done";
}

TEST_F(WmTest, AnAxisThatIsNotResizableHasEqualTrackingLimits)
{
    Zel_Window *top = Toplevel("t", 200, 100);
    // The two flags are for width and height in that order: the width is fixed and the height
    // stays free.
    ASSERT_EQ(Wm({"resizable", ".t", "0", "1"}), 0) << Result();
    Map(top);
    TRACKINFO info = trackInfo(Frame(top));
    EXPECT_EQ(info.ptlMinTrackSize.x, 200 + decorWidth());
    EXPECT_EQ(info.ptlMaxTrackSize.x, 200 + decorWidth());
    EXPECT_LT(info.ptlMinTrackSize.y, info.ptlMaxTrackSize.y);

    PMTESTWINDOW frame = Query(Frame(top));
    // The user drags both edges, by 50 and 30. The fixed width is brought back to 200, while the
    // height becomes 100 + 30 = 130.
    ASSERT_TRUE(PmTestUserSize(Frame(top), frame.xTop, frame.yTop, frame.swp.cx + 50,
                               frame.swp.cy + 30));
    Drain();
    EXPECT_EQ(top->winChanges.width, 200) << "the width stays";
    EXPECT_EQ(top->winChanges.height, 130) << "the height follows the user";
}

TEST_F(WmTest, AUserResizeIsClampedAndStoredInGridUnits)
{
    Zel_Window *top = Toplevel("t", 100, 50);
    Zel_SetGrid(top, 8, 4, 7, 5);
    // With a grid the limits are in units too: at most 12 by 8 and at least 9 by 5.
    ASSERT_EQ(Wm({"maxsize", ".t", "12", "8"}), 0) << Result();
    ASSERT_EQ(Wm({"minsize", ".t", "9", "5"}), 0) << Result();
    Map(top);
    HWND frame = Frame(top);
    PMTESTWINDOW before = Query(frame);

    // Far more than the maximum is asked for. The client is held at 44 + 7 x 12 = 128 by 30 + 5 x
    // 8 = 70, and the record keeps the units, not the pixels.
    ASSERT_TRUE(PmTestUserSize(frame, before.xTop, before.yTop, 2000, 1000));
    Drain();
    // The base below the grid is 100 - 8 x 7 = 44 wide and 50 - 4 x 5 = 30 high.
    PMTESTWINDOW big = Query(frame);
    EXPECT_EQ(big.swp.cx, 44 + decorWidth() + 7 * 12);
    EXPECT_EQ(big.swp.cy, 30 + decorHeight() + 5 * 8);
    EXPECT_EQ(Record(top)->width, 12);
    EXPECT_EQ(Record(top)->height, 8);
    EXPECT_EQ(top->winChanges.width, 128);

    // Smaller than even the decoration and base, so the minimum applies: 44 + 7 x 9 = 107 by 30 +
    // 5 x 5 = 55 for the client.
    ASSERT_TRUE(PmTestUserSize(frame, before.xTop, before.yTop, 10, 10));
    Drain();
    PMTESTWINDOW small = Query(frame);
    EXPECT_EQ(small.swp.cx, 44 + decorWidth() + 7 * 9);
    EXPECT_EQ(small.swp.cy, 30 + decorHeight() + 5 * 5);
    ASSERT_EQ(Wm({"geometry", ".t"}), 0);
    EXPECT_EQ(Result().substr(0, 4), "9x5+");
}

TEST_F(WmTest, RootCoordinatesAreWhereTheStandInShowsTheWindow)
{
    Zel_Window *top = Toplevel("t", 300, 200);
    ASSERT_EQ(Wm({"geometry", ".t", "+30+40"}), 0) << Result();
    Map(top);
    Zel_Window *inner = Child(top, "c", 5, 7, 100, 80);
    Zel_Window *innermost = Child(inner, "d", 11, 13, 20, 20);
    Drain();
    // The top-level and two levels of children are checked, so an error in adding up the parents'
    // offsets shows at the depth where it arises.
    for (Zel_Window *w : {top, inner, innermost}) {
        int x, y;
        Zel_GetRootCoords(w, &x, &y);
        PMTESTWINDOW shown = Query(Client(w));
        EXPECT_EQ(x, shown.xTop) << w->path;
        EXPECT_EQ(y, shown.yTop) << w->path << ": below the title bar";
    }
}

TEST_F(WmTest, CoordsToWindowFindsWindowsOfTheSameApplicationOnly)
{
    Zel_Window *top = Toplevel("t", 300, 200);
    ASSERT_EQ(Wm({"geometry", ".t", "+30+40"}), 0) << Result();
    Map(top);
    Zel_Window *inner = Child(top, "c", 5, 7, 100, 80);
    Drain();
    int x, y;
    Zel_GetRootCoords(inner, &x, &y);
    EXPECT_EQ(Zel_CoordsToWindow(x + 5, y + 5, app), inner);
    // 150 to the right is past the child, which is 100 wide, but still inside the client of 300.
    EXPECT_EQ(Zel_CoordsToWindow(x + 150, y + 5, app), top);
    EXPECT_EQ(Zel_CoordsToWindow(900, 700, app), nullptr) << "the desktop";
    // The frame's top is at 40, so 42 falls into its border: a point on the decoration belongs to
    // no window of the toolkit.
    EXPECT_EQ(Zel_CoordsToWindow(x + 150, 40 + 2, app), nullptr) << "the frame's own border";

    // A second main window in its own interpreter asks about the same point, which the first
    // application's child covers, and must not be given that foreign window.
    Mox_Interp *other = Mox_CreateInterp();
    Zel_Window *otherApp = ZelCreateMainWindow(other, "PM:0", "other");
    ASSERT_NE(otherApp, nullptr);
    EXPECT_EQ(Zel_CoordsToWindow(x + 5, y + 5, otherApp), nullptr) << "another application's";
    Zel_DestroyWindow(otherApp);
}

TEST_F(WmTest, MovingAChildAsATopLevelIsAPanic)
{
    childOfTopLevel = Child(app, "c", 0, 0, 10, 10);
    // The panic leaves the call as a Perl error. Running it inside an eval lets the test go on and
    // look at both the error and the text written out.
    EvalOutcome outcome = runInPerlEval(moveChild, NULL);
    EXPECT_NE(outcome.error.find("Mox_Panic"), std::string::npos);
    EXPECT_EQ(outcome.errorOutput, "Zel_MoveToplevelWindow called with non-toplevel window\n");
}
