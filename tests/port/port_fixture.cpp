#include "port_fixture.h"

#include <string.h>
#include <time.h>

#include "../hash/embedded_perl.h"

Display *PortTest::display;
ZelDisplay *PortTest::dispPtr;

namespace {

void
nothing(void *)
{
}

} // namespace

void
PortTest::SetUp()
{
    static bool perlMade = runInPerlEval(nothing, NULL).error.empty();
    ASSERT_TRUE(perlMade);
    // Configure has to come after the reset, which would undo its settings, and before the port
    // starts on them.
    PmTestReset();
    Configure();
    // The first test loads the module as the loader would; the others
    // start it again on the reset stand-in.
    static bool loaded;
    if (!loaded) {
        ASSERT_EQ(ZelOS2DllInitTerm(NULLHANDLE, 0), 1u);
        loaded = true;
    } else {
        ZelOS2Restart();
    }
    if (display == NULL) {
        display = XOpenDisplay("PM:0");
        ASSERT_NE(display, nullptr);
        dispPtr = ZelNewDisplayRecord(display, "PM:0", 4);
    }
    Zel_CreateGenericHandler(Record, this);
}

void
PortTest::TearDown()
{
    Drain();
    // The handler was given a pointer to this test object, so it must go before the object does.
    Zel_DeleteGenericHandler(Record, this);
    for (Zel_Window *winPtr : windows) {
        Mox_HashEntry *entry =
            Mox_FindHashEntry(&dispPtr->windowTable, (char *)winPtr->windowId);
        // A test may already have removed the entry itself.
        if (entry != NULL) Mox_DeleteHashEntry(entry);
    }
    windows.clear();
}

int
PortTest::Record(ClientData clientData, XEvent *eventPtr)
{
    ((PortTest *)clientData)->events.push_back(*eventPtr);
    return 0;
}

Zel_Window *
PortTest::MakeWindow(Zel_Window *parent, int x, int y, int width, int height)
{
    Zel_Window *winPtr = ZelAllocWindow(dispPtr, 0, parent);
    if (parent == NULL) {
        winPtr->flags |= ZEL_TOP_LEVEL;
    } else {
        winPtr->parent = parent;
        if (parent->firstChild == NULL) {
            parent->firstChild = winPtr;
        } else {
            parent->lastChild->nextSibling = winPtr;
        }
        parent->lastChild = winPtr;
    }
    // The geometry has to be in the record before the platform window is made from it.
    winPtr->winChanges.x = x;
    winPtr->winChanges.y = y;
    winPtr->winChanges.width = width;
    winPtr->winChanges.height = height;
    Zel_MakeWindowExist(winPtr);
    windows.push_back(winPtr);
    return winPtr;
}

Zel_Window *
PortTest::MappedWindow(Zel_Window *parent, int x, int y, int width, int height)
{
    Zel_Window *winPtr = MakeWindow(parent, x, y, width, height);
    XMapWindow(display, winPtr->windowId);
    Drain();
    return winPtr;
}

PMTESTWINDOW
PortTest::Query(Zel_Window *winPtr)
{
    PMTESTWINDOW info;
    memset(&info, 0, sizeof(info));
    EXPECT_TRUE(PmTestQueryWindow(Hwnd(winPtr), &info));
    return info;
}

void
PortTest::Drain()
{
    while (Mox_DoOneEvent(DONT_WAIT)) {
    }
}

bool
PortTest::ServeUntil(const std::function<bool()> &pred, int ms)
{
    struct timespec start, now;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        if (pred()) return true;
        clock_gettime(CLOCK_MONOTONIC, &now);
        // The nanosecond part can be negative: from 1.9 s to 2.1 s gives 1000 - 800 = 200 ms.
        long elapsed = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (elapsed > ms) return false;
        Mox_DoOneEvent(ALL_EVENTS | DONT_WAIT);
        struct timespec pause = {0, 2000000};
        nanosleep(&pause, NULL);
    }
}

std::vector<XEvent>
PortTest::Events(int type) const
{
    std::vector<XEvent> out;
    for (const XEvent &e : events) {
        if (type == 0 || e.type == type) out.push_back(e);
    }
    return out;
}

std::vector<int>
PortTest::Types() const
{
    std::vector<int> out;
    for (const XEvent &e : events) out.push_back(e.type);
    return out;
}
