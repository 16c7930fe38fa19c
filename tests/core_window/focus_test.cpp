// Focus events between two windows carry details that tell each window
// how the focus moved relative to it; a wrong detail makes widgets draw
// or drop their focus ring at the wrong time.  These run in focus mode,
// which needs no platform positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

// Each focus event a window receives becomes one line of text here, with its send_event value at
// the same position in sendEvents. Tests either call ZelInOutEvents directly or feed platform
// events to Zel_HandleEvent. The resulting focus events are queued, so drainEvents has to run
// before the lists are read. The fixture builds the tree . with children .a and .c, and .a.b below
// .a, with a recorder on all four, so an unexpected event shows as clearly as a missing one.
std::vector<std::string> focusSeen;  // "In .a.b Ancestor"
std::vector<int> sendEvents;

void
recordFocus(ClientData, XEvent *eventPtr)
{
    // Indexed by the event's detail, so the order must follow the X constants, from NotifyAncestor
    // as 0 to NotifyNonlinearVirtual as 4.
    static const char *details[] = {"Ancestor", "Virtual", "Inferior",
                                    "Nonlinear", "NonlinearVirtual"};
    // The event carries only an id, so a window must have been given one before its path can be
    // logged.
    Zel_Window *w = Zel_IdToWindow(eventPtr->xany.display,
                                   eventPtr->xfocus.window);
    focusSeen.push_back(std::string(eventPtr->type == FocusIn ? "In " : "Out ")
                        + w->path + " " + details[eventPtr->xfocus.detail]);
    sendEvents.push_back(eventPtr->xfocus.send_event);
}

class Focus : public ::testing::Test {
protected:
    void SetUp() override
    {
        focusSeen.clear();
        sendEvents.clear();
        app = newFakeApp("focus:0");
        main = app->mainWindow;
        a = newChild(main, "a");
        b = newChild(a, "b");
        c = newChild(main, "c");
        // Ids run from 0x7001 for the main window to 0x7004 for .c.
        Window id = 0x7001;
        for (Zel_Window *w : {main, a, b, c}) {
            giveId(w, id++);
            Zel_CreateEventHandler(w, FocusChangeMask, recordFocus, NULL);
        }
    }
    void TearDown() override
    {
        // The display record must not go on naming windows of a finished test.
        app->dispPtr->focusWindow = nullptr;
        app->dispPtr->implicitFocusWindow = nullptr;
    }
    // The platform tells the top-level it gained or lost the focus.
    void platformFocus(int type, unsigned long serial)
    {
        XEvent event = eventFor(main, type);
        // A detail that counts as a real focus change; pointer and inferior details are ignored.
        event.xfocus.detail = NotifyNonlinear;
        // Decides whether the event is older than a focus request the application made itself.
        event.xfocus.serial = serial;
        Zel_HandleEvent(&event);
        drainEvents();
    }
    FakeApp *app;
    Zel_Window *main, *a, *b, *c;
};

TEST_F(Focus, SequencesCarryTheDetailsOfTheRelation)
{
    // From .a.b up to the main window the source hears Ancestor, .a in between hears Virtual and
    // the destination hears Inferior; the way down mirrors this. Between .a.b and .c the main
    // window is the common ancestor and hears nothing, while .a, which is left on the way, hears
    // NonlinearVirtual.
    struct Case {
        Zel_Window *source, *dest;
        std::vector<std::string> expected;
    } cases[] = {
        {b, main,
         {"Out .a.b Ancestor", "Out .a Virtual", "In . Inferior"}},
        {main, b,
         {"Out . Inferior", "In .a Virtual", "In .a.b Ancestor"}},
        {b, c,
         {"Out .a.b Nonlinear", "Out .a NonlinearVirtual", "In .c Nonlinear"}},
    };
    for (const Case &k : cases) {
        // Only the texts start afresh; sendEvents collects the nine events of all three cases for
        // the check at the end.
        focusSeen.clear();
        // The type 0 is a placeholder, since ZelInOutEvents is given the types for leaving and
        // entering.
        XEvent event = eventFor(main, 0);
        event.xfocus.send_event = ZEL_FOCUS_EVENT_MARKER;
        ZelInOutEvents(&event, k.source, k.dest, FocusOut,
                       FocusIn, MOX_QUEUE_MARK);
        drainEvents();
        EXPECT_EQ(focusSeen, k.expected);
    }
    // The marker is consumed before handlers see the events.
    for (int s : sendEvents) {
        EXPECT_EQ(s, 0);
    }
}

TEST_F(Focus, FromAndToNothingRunsThroughTheTopLevel)
{
    XEvent event = eventFor(main, 0);
    event.xfocus.send_event = ZEL_FOCUS_EVENT_MARKER;
    // With no source, the path begins at the top-level, which counts as passed through and hears
    // Virtual.
    ZelInOutEvents(&event, NULL, b, FocusOut, FocusIn, MOX_QUEUE_MARK);
    drainEvents();
    EXPECT_EQ(focusSeen, (std::vector<std::string>{
                             "In . Virtual", "In .a Virtual", "In .a.b Ancestor"}));

    focusSeen.clear();
    // The same three windows in reverse order, with .a.b told first and the top-level last.
    ZelInOutEvents(&event, b, NULL, FocusOut, FocusIn, MOX_QUEUE_MARK);
    drainEvents();
    EXPECT_EQ(focusSeen, (std::vector<std::string>{
                             "Out .a.b Ancestor", "Out .a Virtual", "Out . Virtual"}));
}

TEST_F(Focus, WindowsNotYetOnThePlatformGetNoEvents)
{
    // Lies on the path between .a.b and the leaf, so with an id it would be told Virtual. It is
    // skipped, but the walk still goes on to the leaf below it.
    Zel_Window *hidden = newChild(b, "hidden");  // no id
    Zel_Window *leaf = newChild(hidden, "leaf");
    giveId(leaf, 0x7100);
    Zel_CreateEventHandler(leaf, FocusChangeMask, recordFocus, NULL);
    XEvent event = eventFor(main, 0);
    event.xfocus.send_event = ZEL_FOCUS_EVENT_MARKER;
    ZelInOutEvents(&event, a, leaf, FocusOut, FocusIn, MOX_QUEUE_MARK);
    drainEvents();
    EXPECT_EQ(focusSeen, (std::vector<std::string>{
                             "Out .a Inferior", "In .a.b Virtual",
                             "In .a.b.hidden.leaf Ancestor"}));
}

TEST_F(Focus, PlatformFocusGoesToTheRememberedWindowUnlessOlderThanARequest)
{
    // No window has been asked for yet, so the top-level keeps the focus itself.
    platformFocus(FocusIn, 20);
    EXPECT_EQ(app->dispPtr->focusWindow, main);
    EXPECT_EQ(focusSeen, (std::vector<std::string>{"In . Ancestor"}));

    // A request for .a.b was made at serial 30 while the focus was away.
    platformFocus(FocusOut, 21);
    EXPECT_EQ(app->dispPtr->focusWindow, nullptr);
    // Written directly to stand for a request, so that its serial can be chosen freely.
    main->mainRec->lastFocusRequest = b;
    main->mainRec->focusRequestSerial = 30;

    focusSeen.clear();
    // 29 comes before the request's 30, so the platform did not yet know of the request and the
    // remembered .a.b gets the focus.
    platformFocus(FocusIn, 29);
    EXPECT_EQ(app->dispPtr->focusWindow, b);
    EXPECT_EQ(focusSeen.back(), "In .a.b Ancestor");

    platformFocus(FocusOut, 31);
    focusSeen.clear();
    // 31 comes after 30, so the platform's choice is the newer one and the focus stays on the
    // top-level.
    platformFocus(FocusIn, 31);
    EXPECT_EQ(app->dispPtr->focusWindow, main);
}

TEST_F(Focus, PointerAndInferiorDetailsAreNotFocusChanges)
{
    // None of the three may set focusWindow or produce an event, even though the type is FocusIn.
    for (int detail : {NotifyPointer, NotifyPointerRoot, NotifyInferior}) {
        XEvent event = eventFor(main, FocusIn);
        event.xfocus.detail = detail;
        Zel_HandleEvent(&event);
    }
    drainEvents();
    EXPECT_TRUE(focusSeen.empty());
    EXPECT_EQ(app->dispPtr->focusWindow, nullptr);
}

TEST_F(Focus, EnteringWithTheFocusFlagGivesImplicitFocusUntilLeaving)
{
    // The handler does nothing; it is there to make the main window select crossing events.
    Zel_CreateEventHandler(main, EnterWindowMask | LeaveWindowMask,
                           [](ClientData, XEvent *) {}, NULL);
    XEvent enter = eventFor(main, EnterNotify);
    // Says that the platform's focus follows the pointer here, which makes entering count as
    // gaining the focus.
    enter.xcrossing.focus = True;
    enter.xcrossing.detail = NotifyNonlinear;
    Zel_HandleEvent(&enter);
    drainEvents();
    EXPECT_EQ(app->dispPtr->focusWindow, main);
    // Marks the focus as owed to the pointer alone, so that leaving can take it back.
    EXPECT_EQ(app->dispPtr->implicitFocusWindow, main);

    XEvent leave = eventFor(main, LeaveNotify);
    leave.xcrossing.detail = NotifyNonlinear;
    Zel_HandleEvent(&leave);
    drainEvents();
    EXPECT_EQ(app->dispPtr->focusWindow, nullptr);
    EXPECT_EQ(app->dispPtr->implicitFocusWindow, nullptr);
    EXPECT_EQ(focusSeen, (std::vector<std::string>{"In . Ancestor",
                                                   "Out . Ancestor"}));
}

TEST_F(Focus, KeysGoNowhereWhileTheApplicationHasNoFocus)
{
    int keys = 0;
    Zel_CreateEventHandler(b, KeyPressMask,
                           [](ClientData cd, XEvent *) { ++*(int *)cd; }, &keys);
    // Addressed straight to .a.b, which has a key handler, but focusWindow is null, so the key is
    // dropped and not sent to the window it names.
    XEvent key = eventFor(b, KeyPress);
    Zel_HandleEvent(&key);
    EXPECT_EQ(keys, 0);
}

} // namespace
