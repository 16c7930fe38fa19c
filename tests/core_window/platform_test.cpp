// Focus and grabs with input made through the platform stand-in, as a
// user would make it: the pointer moved and buttons pressed over real
// platform windows, the platform focus given to a top-level.  Another
// program's window shows whether a grab holds the platform's pointer.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "platform_start.h"
#include "os2/zelos2.h"
#include "zel/internal/zelmain.h"
#include "pm/pmtest.h"

namespace {

struct Delivered {
    Zel_Window *winPtr;
    int type;
};

std::vector<Delivered> delivered;

void
recordDelivery(ClientData clientData, XEvent *eventPtr)
{
    delivered.push_back({(Zel_Window *)clientData, eventPtr->type});
}

// Defers every window event: platform events wait in the queue.
Zel_RestrictAction
deferAll(ClientData, XEvent *)
{
    return 0;
}

class Platform : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startPlatform());
        delivered.clear();
        app = newApp("app", 0);
    }
    void TearDown() override
    {
        drain();
        if (app != nullptr) {
            Zel_DestroyWindow(app);
        }
        drain();
    }

    // A main window shown at (x, 0).  The window manager's part is not
    // there to map top-levels, so the platform window is shown directly.
    Zel_Window *newApp(const char *name, int x)
    {
        Mox_Interp *interp = Mox_CreateInterp();
        Zel_Window *winPtr = ZelCreateMainWindow(interp, "PM:0", name);
        EXPECT_NE(winPtr, nullptr) << Mox_GetResult(interp);
        if (winPtr == nullptr) {
            return nullptr;
        }
        Zel_MoveResizeWindow(winPtr, x, 0, 400, 300);
        Zel_MakeWindowExist(winPtr);
        XMapWindow(winPtr->display, winPtr->windowId);
        winPtr->flags |= ZEL_MAPPED;
        return winPtr;
    }
    // A mapped child whose deliveries of pointer and focus events are
    // recorded.
    Zel_Window *child(Zel_Window *app, const char *path, int x, int y)
    {
        Zel_Window *winPtr = Zel_CreateWindowFromPath(app->mainRec->interp,
                                                      app, path, NULL);
        EXPECT_NE(winPtr, nullptr);
        Zel_MoveResizeWindow(winPtr, x, y, 100, 100);
        Zel_MapWindow(winPtr);
        Zel_CreateEventHandler(winPtr,
                               ButtonPressMask | ButtonReleaseMask
                                   | PointerMotionMask | FocusChangeMask,
                               recordDelivery, winPtr);
        drain();
        return winPtr;
    }
    HWND hwnd(Zel_Window *winPtr)
    {
        return (HWND)ZelOS2DrawableOf(winPtr->windowId)->handle;
    }
    // Puts the pointer inside a platform window, by its place on the
    // screen.
    void pointTo(HWND window, int dx = 0)
    {
        PMTESTWINDOW info;
        memset(&info, 0, sizeof(info));
        ASSERT_TRUE(PmTestQueryWindow(window, &info));
        ASSERT_TRUE(PmTestMovePointer(info.xTop + 10 + dx, info.yTop + 10));
        drain();
    }
    void drain()
    {
        while (Mox_DoOneEvent(DONT_WAIT)) {
        }
    }
    int deliveries(Zel_Window *winPtr, int type)
    {
        int count = 0;
        for (const Delivered &d : delivered) {
            count += d.winPtr == winPtr && d.type == type;
        }
        return count;
    }
    int command(Mox_CmdProc *proc, Zel_Window *app, std::vector<const char *> words)
    {
        std::vector<Arg> args;
        for (const char *w : words) {
            args.push_back(LangStringArg(w));
        }
        int status = proc(app, app->mainRec->interp, (int)args.size(), args.data());
        for (Arg arg : args) {
            LangFreeArg(arg);
        }
        return status;
    }

    Zel_Window *app = nullptr;
};

TEST_F(Platform, FocusInOlderThanTheFocusCommandGoesToTheCommandsWindow)
{
    Zel_Window *e = child(app, ".e", 10, 10);
    ZelDisplay *dispPtr = app->displayRec;
    ASSERT_EQ(dispPtr->focusWindow, nullptr);

    // The platform gives the top-level the focus; the event is made and
    // queued, but not served before the application asks for .e.
    ClientData prevArg;
    Zel_RestrictProc *prev = Zel_RestrictEvents(deferAll, NULL, &prevArg);
    ASSERT_TRUE(PmTestSetFocus(hwnd(app)));
    drain();
    Zel_RestrictEvents(prev, prevArg, &prevArg);
    EXPECT_EQ(dispPtr->focusWindow, nullptr);

    ASSERT_EQ(command(Zel_FocusCmd, app, {"focus", ".e"}), 0);
    EXPECT_EQ(dispPtr->focusWindow, nullptr);  // the application had none
    drain();
    EXPECT_EQ(dispPtr->focusWindow, e);
    EXPECT_EQ(deliveries(e, FocusIn), 1);
}

TEST_F(Platform, LocalGrabWhileAButtonIsDownActsGloballyUntilTheRelease)
{
    Zel_Window *a = child(app, ".a", 10, 10);
    Zel_Window *g = child(app, ".g", 150, 10);
    HWND foreign = PmTestCreateForeignWindow(600, 100, 200, 200, TRUE);
    ZelDisplay *dispPtr = app->displayRec;

    pointTo(hwnd(a));
    ASSERT_TRUE(PmTestPress(1));
    drain();
    ASSERT_EQ(deliveries(a, ButtonPress), 1);

    ASSERT_EQ(Zel_Grab(app->mainRec->interp, g, 0), 0);
    drain();
    EXPECT_EQ(dispPtr->grabFlags, ZEL_GRAB_TEMP_GLOBAL) << "local, global for now";

    // Over another program's window the grab window still has the pointer.
    delivered.clear();
    pointTo(foreign);
    pointTo(foreign, 5);
    EXPECT_GT(deliveries(g, MotionNotify), 0);
    ASSERT_TRUE(PmTestRelease(1));
    drain();
    EXPECT_EQ(deliveries(g, ButtonRelease), 1);
    EXPECT_EQ(dispPtr->grabFlags, 0);
    EXPECT_EQ(dispPtr->eventualGrabWindow, g) << "the grab itself stays";

    // Once the button is up, the platform's pointer is free again.
    delivered.clear();
    pointTo(foreign, 10);
    EXPECT_EQ(deliveries(g, MotionNotify), 0);

    // Inside its own application the grab still holds: a press outside
    // its tree goes to the grab window.
    delivered.clear();
    pointTo(hwnd(a));
    ASSERT_TRUE(PmTestPress(1));
    ASSERT_TRUE(PmTestRelease(1));
    drain();
    EXPECT_EQ(deliveries(a, ButtonPress), 0);
    EXPECT_EQ(deliveries(g, ButtonPress), 1);
    EXPECT_EQ(deliveries(g, ButtonRelease), 1);
    Zel_Ungrab(g);
}

} // namespace
