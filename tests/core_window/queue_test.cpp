// The queue holds back pointer motion so that a burst costs one dispatch,
// but must never reorder a motion behind a later event that would make
// it stale (a press), nor lose it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

// What a handler was given, reduced to what the tests compare: the order in seen is the order of
// dispatch.
struct Seen {
    int type;
    Window window;
    int x;
};

std::vector<Seen> seen;

void
recordEvent(ClientData, XEvent *eventPtr)
{
    // Key, button and motion events keep x at the same place in the event, so xmotion serves for
    // all of them. Expose has its own layout and must be read through xexpose.
    seen.push_back({eventPtr->type, eventPtr->xany.window,
                    eventPtr->type == Expose ? eventPtr->xexpose.x
                                             : eventPtr->xmotion.x});
}

const unsigned long kMask =
    PointerMotionMask | ButtonPressMask | ExposureMask | KeyPressMask;

class Queue : public ::testing::Test {
protected:
    // The ids are entered before any event is made, because eventFor copies windowId into the
    // event and dispatch finds the window by it.
    void SetUp() override
    {
        seen.clear();
        app = newFakeApp("queue:0");
        a = newChild(app->mainWindow, "a");
        b = newChild(app->mainWindow, "b");
        giveId(a, 0x6001);
        giveId(b, 0x6002);
        Zel_CreateEventHandler(a, kMask, recordEvent, NULL);
        Zel_CreateEventHandler(b, kMask, recordEvent, NULL);
    }
    // An event left in the queue would otherwise be served during the next test and land in its
    // list.
    void TearDown() override { drainEvents(); }
    void queue(Zel_Window *w, int type, int x, int position = MOX_QUEUE_TAIL)
    {
        XEvent event = eventFor(w, type);
        event.xmotion.x = x;
        if (type == Expose) {
            event.xexpose.x = x;
        }
        Zel_QueueWindowEvent(&event, position);
    }
    FakeApp *app;
    Zel_Window *a, *b;
};

TEST_F(Queue, MotionBurstForOneWindowIsOneDispatchWithTheLastPosition)
{
    // The second and third motion take the place of the held one, so positions 1, 2 and 3 come out
    // as a single dispatch at 3. Serving the queue also has to let go of the held motion.
    queue(a, MotionNotify, 1);
    queue(a, MotionNotify, 2);
    queue(a, MotionNotify, 3);
    drainEvents();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, MotionNotify);
    EXPECT_EQ(seen[0].x, 3);
    EXPECT_EQ(app->dispPtr->delayedMotion, nullptr);
}

// The Expose passes the held motion, since it does not depend on where the pointer is. The press
// forces the motion into the queue ahead of itself, which gives Expose, motion at 5, press.
TEST_F(Queue, HeldMotionGoesBeforeAPressAndStaysHeldOverAnExpose)
{
    queue(a, MotionNotify, 5);
    queue(a, Expose, 7);
    EXPECT_NE(app->dispPtr->delayedMotion, nullptr);
    queue(a, ButtonPress, 9);
    EXPECT_EQ(app->dispPtr->delayedMotion, nullptr);
    drainEvents();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].type, Expose);
    EXPECT_EQ(seen[1].type, MotionNotify);
    EXPECT_EQ(seen[1].x, 5);
    EXPECT_EQ(seen[2].type, ButtonPress);
}

TEST_F(Queue, MotionForAnotherWindowReleasesTheHeldOne)
{
    queue(a, MotionNotify, 1);
    // Motions merge only within one window. This one pushes out the held motion of a at 1 and is
    // then itself replaced by 3, so two dispatches remain.
    queue(b, MotionNotify, 2);
    queue(b, MotionNotify, 3);
    drainEvents();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].window, a->windowId);
    EXPECT_EQ(seen[0].x, 1);
    EXPECT_EQ(seen[1].window, b->windowId);
    EXPECT_EQ(seen[1].x, 3);
}

TEST_F(Queue, MotionQueuedAtTheHeadIsNeverHeld)
{
    queue(a, MotionNotify, 1, MOX_QUEUE_HEAD);
    EXPECT_EQ(app->dispPtr->delayedMotion, nullptr);
    // The second event goes in front of the first, so 2 is dispatched before 1 and neither is
    // merged away.
    queue(a, MotionNotify, 2, MOX_QUEUE_HEAD);
    drainEvents();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].x, 2);
    EXPECT_EQ(seen[1].x, 1);
}

TEST_F(Queue, EventOfAnUnknownDisplayIsDropped)
{
    XEvent event = eventFor(a, ButtonPress);
    // No display record was made for this one, so the event has no queue owner. Zero from the next
    // call means that nothing was there to serve.
    Display other = {};
    event.xany.display = &other;
    Zel_QueueWindowEvent(&event, MOX_QUEUE_TAIL);
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT | WINDOW_EVENTS), 0);
}

// Defers presses, drops key events, serves the rest.
Zel_RestrictAction
restrictProc(ClientData arg, XEvent *eventPtr)
{
    ++*(int *)arg;
    switch (eventPtr->type) {
    case ButtonPress:
        return 0;
    case KeyPress:
        return 2;
    default:
        return 1;
    }
}

TEST_F(Queue, RestrictionDefersDropsOrServes)
{
    int asked = 0;
    // Starts as something other than NULL, so the check below proves that the call wrote the
    // previous argument.
    ClientData prevArg = &asked;
    Zel_RestrictProc *prev = Zel_RestrictEvents(restrictProc, &asked, &prevArg);
    EXPECT_EQ(prev, nullptr);
    EXPECT_EQ(prevArg, nullptr);

    queue(a, ButtonPress, 1);
    queue(a, KeyPress, 2);
    queue(a, Expose, 3);
    // Ends only if a deferred event does not count as served: the press stays in the queue
    // throughout, and counting it would keep the loop going forever.
    while (Mox_DoOneEvent(DONT_WAIT | WINDOW_EVENTS)) {
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, Expose);

    ClientData ours;
    // The restriction has to be taken off before the drain, or the press would be deferred again,
    // and before asked goes out of scope, as the procedure writes to it.
    EXPECT_EQ(Zel_RestrictEvents(prev, prevArg, &ours), restrictProc);
    EXPECT_EQ(ours, &asked);
    drainEvents();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].type, ButtonPress);  // deferred, not lost
}

TEST_F(Queue, WindowEventsWaitWhileOnlyOtherEventsAreServed)
{
    queue(a, ButtonPress, 1);
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT | TIMER_EVENTS), 0);
    EXPECT_TRUE(seen.empty());
    drainEvents();
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(Queue, EventForAllChildrenSkipsTopLevelsDepthFirst)
{
    Zel_Window *a1 = newChild(a, "a1");
    // Only top is marked as a top-level. Its child is not, but must be missed too, because the
    // walk does not go down into a top-level.
    Zel_Window *top = newChild(a, "top");
    Zel_Window *topChild = newChild(top, "c");
    top->flags |= ZEL_TOP_LEVEL;
    giveId(a1, 0x6011);
    giveId(top, 0x6012);
    giveId(topChild, 0x6013);
    Zel_CreateEventHandler(a1, kMask, recordEvent, NULL);
    Zel_CreateEventHandler(top, kMask, recordEvent, NULL);
    Zel_CreateEventHandler(topChild, kMask, recordEvent, NULL);

    XEvent event = eventFor(app->mainWindow, Expose);
    ZelQueueEventForAllChildren(app->mainWindow, &event);
    drainEvents();

    std::vector<Window> order;
    for (const Seen &s : seen) {
        order.push_back(s.window);
    }
    // "." has no id here, so its own copy goes nowhere.
    EXPECT_EQ(order, (std::vector<Window>{a->windowId, a1->windowId,
                                          b->windowId}));
}

TEST(MainLoop, ReturnsAtOnceWithoutMainWindows)
{
    // With a main window counted, the loop would wait for events and the test would hang, so this
    // is asserted first.
    ASSERT_EQ(Zel_GetNumMainWindows(), 0);
    Zel_MainLoop();
}

} // namespace
