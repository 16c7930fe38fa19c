// Pointer emulation: crossings between toolkit windows and out of them,
// the implicit grab of a button, the active pointer grab, and the pointer
// and focus queries.
#include "port_fixture.h"

#include <time.h>

namespace {

// On the screen, a covers x 100 to 199 and b x 200 to 299, both at y 50 to 149. So (120, 60) lies
// in a, (230, 60) in b and (900, 700) outside both. SetUp ends with Forget so that events from
// mapping the windows do not count.
class PointerTest : public PortTest {
  protected:
    // Side by side in a top-level at X (100, 50): a at x 0, b at x 100.
    Zel_Window *top = NULL, *a = NULL, *b = NULL;

    void SetUp() override
    {
        PortTest::SetUp();
        top = MappedWindow(NULL, 100, 50, 200, 100);
        a = MappedWindow(top, 0, 0, 100, 100);
        b = MappedWindow(top, 100, 0, 100, 100);
        Forget();
    }

    // Moves the pointer and then serves what that queued, so the events are recorded by the time
    // it returns. PmTestWarpPointer is the call for a move without a message.
    void MoveTo(LONG x, LONG y)
    {
        PmTestMovePointer(x, y);
        Drain();
    }

    // The pointer events, as (type, window) pairs.
    std::vector<std::pair<int, Window>> Trail() const
    {
        std::vector<std::pair<int, Window>> out;
        for (const XEvent &e : events) {
            // The X event types from ButtonPress (4) to LeaveNotify (8) are consecutive: press,
            // release, motion, enter and leave. The range test thus drops key, focus and all other
            // events.
            if (e.type >= ButtonPress && e.type <= LeaveNotify) {
                out.push_back({e.type, e.xany.window});
            }
        }
        return out;
    }
};

using Steps = std::vector<std::pair<int, Window>>;

TEST_F(PointerTest, SiblingToSiblingIsALeaveThenAnEnter)
{
    // The first move only puts the pointer into a. Its events are forgotten so that the trail
    // starts with the crossing.
    MoveTo(120, 60);
    Forget();
    MoveTo(230, 60);
    EXPECT_EQ(Trail(), (Steps{{LeaveNotify, a->windowId}, {EnterNotify, b->windowId}}))
        << "and the motion that crossed is dropped";
    MoveTo(240, 60);
    EXPECT_EQ(Trail().back(), (std::pair<int, Window>{MotionNotify, b->windowId}));
}

TEST_F(PointerTest, LeavingWithoutAMessageIsNoticedByThePoll)
{
    MoveTo(120, 60);
    Forget();
    struct timespec before, after;
    clock_gettime(CLOCK_MONOTONIC, &before);
    PmTestWarpPointer(900, 700); // over the desktop: no message comes
    // The limit of 2000 ms only keeps a failing test from hanging. The real demand is the 500 ms
    // below, twice the poll's period.
    ASSERT_TRUE(ServeUntil([this] { return !Events(LeaveNotify).empty(); }, 2000));
    clock_gettime(CLOCK_MONOTONIC, &after);
    long ms = (after.tv_sec - before.tv_sec) * 1000 + (after.tv_nsec - before.tv_nsec) / 1000000;
    EXPECT_LE(ms, 500) << "the poll runs every 250 ms";
    EXPECT_EQ(Events(LeaveNotify).front().xcrossing.window, a->windowId);
}

TEST_F(PointerTest, AReleaseGoesWhereThePressWentThenThePointerCrosses)
{
    MoveTo(120, 60);
    PmTestPress(1);
    Drain();
    Forget();
    MoveTo(230, 60);
    // The pointer is already over b, but while the button is down its events must still name a.
    for (const auto &[type, window] : Trail()) {
        EXPECT_EQ(window, a->windowId) << "the press's window has the pointer: " << type;
    }
    Forget();
    PmTestRelease(1);
    Drain();
    // The order is the point: the release goes to a first, and only then do the leave and the
    // enter catch up with where the pointer really is.
    EXPECT_EQ(Trail(), (Steps{{ButtonRelease, a->windowId},
                              {LeaveNotify, a->windowId},
                              {EnterNotify, b->windowId}}));
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE) << "the implicit grab is over";
}

TEST_F(PointerTest, APointerGrabTakesPressesOutsideIt)
{
    // The pointer starts in b, outside the window that will hold the grab, so presses reach a only
    // through the grab.
    MoveTo(230, 60); // in b
    ASSERT_EQ(XGrabPointer(display, a->windowId, False, 0, GrabModeAsync, GrabModeAsync,
                           None, None, CurrentTime),
              GrabSuccess);
    Forget();
    PmTestPress(1);
    PmTestRelease(1);
    Drain();
    std::vector<XEvent> buttons = Events(ButtonPress), releases = Events(ButtonRelease);
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(buttons[0].xbutton.window, a->windowId);
    EXPECT_EQ(releases[0].xbutton.window, a->windowId);
    // The window's left edge is at 100, so 230 becomes 130. That lies beyond its width of 100, and
    // the value is not clipped.
    EXPECT_EQ(buttons[0].xbutton.x, 130) << "relative to the grab window";

    Forget();
    MoveTo(235, 60);
    EXPECT_EQ(Trail(), (Steps{{MotionNotify, b->windowId}})) << "motion over a toolkit window";
    Forget();
    // Two moves are needed: the first leaves b and yields the crossing, the second yields the
    // motion to look at.
    MoveTo(900, 700); // leaves b: the crossing takes this motion's place
    MoveTo(905, 705);
    ASSERT_FALSE(Events(MotionNotify).empty());
    EXPECT_EQ(Events(MotionNotify).back().xmotion.window, a->windowId)
        << "motion over no toolkit window goes to the grab";
    XUngrabPointer(display, CurrentTime);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
}

TEST_F(PointerTest, ARefusedCaptureFailsTheGrab)
{
    // A capture the platform refuses is reported to the caller as AlreadyGrabbed. The refusal is
    // switched off again once it has been seen.
    PmTestSetFailure(PMFAIL_CAPTURE, TRUE);
    EXPECT_EQ(XGrabPointer(display, a->windowId, False, 0, GrabModeAsync, GrabModeAsync,
                           None, None, CurrentTime),
              AlreadyGrabbed);
    PmTestSetFailure(PMFAIL_CAPTURE, FALSE);
}

TEST_F(PointerTest, ADestroyedWindowEndsItsGrab)
{
    MoveTo(120, 60);
    PmTestPress(1);
    Drain();
    // Make sure the press really gave a the capture. Otherwise the check after the destruction
    // would pass without proving anything.
    ASSERT_EQ(WinQueryCapture(HWND_DESKTOP), Hwnd(a));
    XDestroyWindow(display, a->windowId);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
    // The button is still down when its window goes, so the release arrives with no window left to
    // take it.
    PmTestRelease(1);
    Drain(); // nothing left that names a
}

TEST_F(PointerTest, QueryPointerFillsEveryOutput)
{
    PmTestWarpPointer(230, 60);
    // Every output starts with a value the call must not leave there, so one that was not written
    // would show up below.
    Window root = 1, child = 1;
    int rootX = -1, rootY = -1, winX = -1, winY = -1;
    unsigned int mask = 1;
    EXPECT_EQ(XQueryPointer(display, b->windowId, &root, &child, &rootX, &rootY, &winX,
                            &winY, &mask),
              True);
    EXPECT_EQ(root, display->screens[0].root);
    EXPECT_EQ(child, None);
    EXPECT_EQ(rootX, 230);
    EXPECT_EQ(rootY, 60);
    // b's left edge is at 100 + 100 = 200 on the screen, so 230 becomes 30.
    EXPECT_EQ(winX, 30);
    EXPECT_EQ(winY, 10) << "b's top is at 50 on the screen";
    // No button or modifier is held, so the state is empty.
    EXPECT_EQ(mask, 0u);
    int x, y;
    // The toolkit's own query must agree with XQueryPointer on the root coordinates.
    ZelGetPointerCoords(NULL, &x, &y);
    EXPECT_EQ(x, rootX);
    EXPECT_EQ(y, rootY);
}

TEST_F(PointerTest, InputFocusIsNoneWhenAnotherProgramHasIt)
{
    // First give the focus to a toolkit window, so that focus holds a real window id and the None
    // further down must come from the second query.
    XSetInputFocus(display, b->windowId, RevertToParent, CurrentTime);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    EXPECT_EQ(focus, b->windowId);
    EXPECT_EQ(revert, RevertToParent);

    // This window belongs to another program, so there is no toolkit window to name while it has
    // the focus.
    HWND foreign = PmTestCreateForeignWindow(500, 500, 50, 50, TRUE);
    PmTestSetFocus(foreign);
    XGetInputFocus(display, &focus, &revert);
    EXPECT_EQ(focus, None);
    EXPECT_EQ(revert, RevertToParent);
}

} // namespace
