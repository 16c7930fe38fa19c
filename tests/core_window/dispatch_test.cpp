// Dispatch must survive handlers that change what it is walking: handlers
// deleted or windows dying in the middle of a dispatch.  The handlers here
// record what ran, so each case shows which ones the dispatch still called.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

// Events built by hand go through Zel_HandleEvent, and record, the procedure behind the ordinary
// handlers here, appends its Recorder's name to this list before it runs that Recorder's action.
// Tests compare the whole list, so a handler that is skipped, repeated or out of order shows up.
// The actions delete a handler or kill the window while the dispatch is still walking. Generic
// handlers and the time reader keep their results elsewhere, in Generic counters and in seenTime.
// The fixture empties the list before each test.
std::vector<std::string> calls;

struct Recorder {
    const char *name;
    Zel_Window *winPtr;   // the window the handler is on
    // Null for a handler that only records; an initializer such as {"a"} leaves this, winPtr and
    // other null.
    void (*action)(Recorder *self, XEvent *eventPtr);
    Recorder *other;      // what the action works on
};

void
record(ClientData clientData, XEvent *eventPtr)
{
    Recorder *r = (Recorder *)clientData;
    // Logged before the action runs, so a handler that deletes others or loses its window still
    // appears in the list.
    calls.push_back(r->name);
    if (r->action != nullptr) {
        r->action(r, eventPtr);
    }
}

void
deleteOther(Recorder *self, XEvent *)
{
    // The mask is part of what identifies a handler, so the other Recorder must have been
    // registered with exactly ButtonPressMask, the default of handle.
    Zel_DeleteEventHandler(self->other->winPtr, ButtonPressMask, record,
                           self->other);
}

void
windowDies(Recorder *self, XEvent *)
{
    // Takes the window's handlers away but leaves the Zel_Window readable, which lets a test look
    // at win->handlers afterwards.
    ZelEventDeadWindow(self->winPtr);
}

// The Recorder's address becomes the client data, so it must stay in place until the last dispatch
// that can reach it.
void
handle(Zel_Window *winPtr, Recorder *r, unsigned long mask = ButtonPressMask)
{
    // The actions find their window through this field, so it has to be set before an event
    // arrives.
    r->winPtr = winPtr;
    Zel_CreateEventHandler(winPtr, mask, record, r);
}

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        calls.clear();
        app = newFakeApp("dispatch:0");
        win = newChild(app->mainWindow, "w");
        // The id is what ties an incoming event to this window; events naming an id that no window
        // has are dropped.
        giveId(win, 0x5001);
    }
    void dispatch(int type)
    {
        XEvent event = eventFor(win, type);
        Zel_HandleEvent(&event);
    }
    FakeApp *app;
    Zel_Window *win;
};

TEST_F(Dispatch, ReRegisteringSameProcAndDataChangesOnlyTheMask)
{
    Recorder a = {"a"}, b = {"b"};
    handle(win, &a, KeyPressMask);
    handle(win, &b, KeyPressMask);
    // The pair record and &a is already on the list, so its entry gets the new mask and no third
    // entry is added.
    handle(win, &a, ButtonPressMask);

    int count = 0;
    for (ZelEventHandler *h = win->handlers; h; h = h->next) {
        count++;
    }
    EXPECT_EQ(count, 2);
    EXPECT_EQ(win->handlers->mask, (unsigned long)ButtonPressMask);
    EXPECT_EQ(win->handlers->clientData, &a);  // kept its place

    // b still asks only for key presses and a no longer does, so this press reaches a alone.
    dispatch(ButtonPress);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(Dispatch, HandlerDeletingTheNextOneStopsItInThisDispatch)
{
    Recorder a = {"a"}, b = {"b"}, c = {"c"};
    handle(win, &a);
    handle(win, &b);
    handle(win, &c);
    a.action = deleteOther;
    // b directly follows a, so it is the very entry the walk would step to next; the walk must
    // move on to c instead.
    a.other = &b;

    dispatch(ButtonPress);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(Dispatch, DeletingAnUnknownHandlerChangesNothing)
{
    Recorder a = {"a"};
    handle(win, &a);
    // Procedure and data match but the mask does not: a was registered for ButtonPressMask, so it
    // stays and still hears the press.
    Zel_DeleteEventHandler(win, KeyPressMask, record, &a);  // other mask
    dispatch(ButtonPress);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(Dispatch, WindowDyingInAHandlerEndsTheWalk)
{
    Recorder a = {"a"}, b = {"b"};
    handle(win, &a);
    handle(win, &b);
    a.action = windowDies;

    dispatch(ButtonPress);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_EQ(win->handlers, nullptr);
}

TEST_F(Dispatch, NestedDispatchOfTheDyingWindowLeavesTheOuterSafe)
{
    // a dispatches an Expose (which runs b) and then the window dies; the
    // outer dispatch, which was about to run b, must not run the freed b.
    Recorder a = {"a"}, b = {"b"};
    handle(win, &a);
    // b asks for both event types and a only for presses, so the inner Expose runs b alone. The
    // list then reads a, b; a second b would mean that the outer walk went on into the freed
    // handler.
    handle(win, &b, ButtonPressMask | ExposureMask);
    a.action = [](Recorder *self, XEvent *eventPtr) {
        if (eventPtr->type == ButtonPress) {
            XEvent expose = eventFor(self->winPtr, Expose);
            Zel_HandleEvent(&expose);
            ZelEventDeadWindow(self->winPtr);
        }
    };
    dispatch(ButtonPress);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Dispatch, DeadWindowReceivesOnlyDestroyNotify)
{
    Recorder a = {"a"};
    handle(win, &a, ButtonPressMask | StructureNotifyMask);
    // Set by hand while the handlers are still in place, so it is the flag that stops the press
    // and not an empty list. Of the two dispatches only DestroyNotify gets through, which gives a
    // single "a".
    win->flags |= ZEL_ALREADY_DEAD;
    dispatch(ButtonPress);
    dispatch(DestroyNotify);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    win->flags &= ~ZEL_ALREADY_DEAD;
}

TEST_F(Dispatch, NotificationAboutAnotherWindowIsSubstructure)
{
    Recorder own = {"own"}, sub = {"sub"};
    handle(win, &own, StructureNotifyMask);
    handle(win, &sub, SubstructureNotifyMask);

    XEvent event = eventFor(win, ConfigureNotify);
    Zel_HandleEvent(&event);
    // Only the window the event is about changes; the window it is reported to is a separate field
    // and still names win. The first event therefore matches StructureNotifyMask and this one
    // SubstructureNotifyMask.
    event.xconfigure.window = 0x9999;  // a child's notification
    Zel_HandleEvent(&event);
    EXPECT_EQ(calls, (std::vector<std::string>{"own", "sub"}));
}

TEST_F(Dispatch, EventsForUnknownWindowsAreDropped)
{
    Recorder a = {"a"};
    handle(win, &a);
    XEvent event = eventFor(win, ButtonPress);
    // The lookup goes by this field, and no window here was given the id 0x7777.
    event.xany.window = 0x7777;
    Zel_HandleEvent(&event);
    EXPECT_TRUE(calls.empty());
}

// Generic handlers see every event first; a non-zero answer consumes it.
struct Generic {
    int calls;
    // Returned as the handler's answer: 1 keeps the event from the window's handlers, 0 lets it
    // pass.
    int consume;
    Generic *toDelete;
};

int
genericProc(ClientData clientData, XEvent *)
{
    Generic *g = (Generic *)clientData;
    g->calls++;
    // Runs on every call while toDelete is set, so a later dispatch asks again for a handler that
    // is already gone; that has to be harmless.
    if (g->toDelete != nullptr) {
        Zel_DeleteGenericHandler(genericProc, g->toDelete);
    }
    return g->consume;
}

TEST_F(Dispatch, GenericHandlerThatConsumesEndsTheDispatch)
{
    Recorder a = {"a"};
    handle(win, &a);
    Generic g = {0, 1, nullptr};
    Zel_CreateGenericHandler(genericProc, &g);
    dispatch(ButtonPress);
    // With g gone the second press reaches a, so g.calls stays at 1 and the single "a" comes from
    // the second dispatch.
    Zel_DeleteGenericHandler(genericProc, &g);
    dispatch(ButtonPress);

    EXPECT_EQ(g.calls, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(Dispatch, GenericHandlerDeletedDuringDispatchIsNeverCalledAgain)
{
    Generic second = {0, 0, nullptr};
    Generic first = {0, 0, &second};
    Zel_CreateGenericHandler(genericProc, &first);
    // Registered after first, so it is still ahead in the walk when first deletes it.
    Zel_CreateGenericHandler(genericProc, &second);

    dispatch(ButtonPress);
    dispatch(ButtonPress);
    first.toDelete = nullptr;
    // first has seen two dispatches by now and misses the rest. later is added before the fourth
    // and sees just that one, hence the counts 2, 0 and 1.
    Zel_DeleteGenericHandler(genericProc, &first);
    dispatch(ButtonPress);
    Generic later = {0, 0, nullptr};
    Zel_CreateGenericHandler(genericProc, &later);  // the list is still sound
    dispatch(ButtonPress);
    Zel_DeleteGenericHandler(genericProc, &later);

    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(later.calls, 1);
}

Time seenTime;

void
readTime(ClientData clientData, XEvent *)
{
    ZelDisplay *dispPtr = (ZelDisplay *)clientData;
    // Overwritten before the time is read, so that 42 can come only from the event and 9000 only
    // from the display record.
    dispPtr->lastEventTime = 9000;  // newer than the event
    seenTime = ZelCurrentTime(dispPtr);
}

TEST_F(Dispatch, CurrentTimeIsTheDispatchedEventsTime)
{
    Zel_CreateEventHandler(win, ButtonPressMask | StructureNotifyMask,
                           readTime, app->dispPtr);
    XEvent press = eventFor(win, ButtonPress);
    press.xbutton.time = 42;
    Zel_HandleEvent(&press);
    EXPECT_EQ(seenTime, 42u);

    XEvent configure = eventFor(win, ConfigureNotify);  // carries no time
    Zel_HandleEvent(&configure);
    EXPECT_EQ(seenTime, 9000u);

    // No event is being dispatched here, so the display's last time is the answer.
    app->dispPtr->lastEventTime = 77;
    EXPECT_EQ(ZelCurrentTime(app->dispPtr), 77u);
    Zel_DeleteEventHandler(win, ButtonPressMask | StructureNotifyMask,
                           readTime, app->dispPtr);
}

} // namespace
