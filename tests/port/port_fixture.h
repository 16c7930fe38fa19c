// The platform port on a freshly reset stand-in: the stand-in set up as a
// test asks, the port started again on it, the one display of the
// process, window records made and linked by hand (no application, no
// interpreter), and every event the core dispatches recorded in order.
#ifndef ZEL_TESTS_PORT_FIXTURE_H
#define ZEL_TESTS_PORT_FIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "os2/zelos2.h"
#include "pm/pmtest_gfx.h"

// The core's own steps that the fixture makes its records with.
extern "C" ZelDisplay *ZelNewDisplayRecord(Display *display, const char *name, int length);
extern "C" Zel_Window *ZelAllocWindow(ZelDisplay *dispPtr, int screenNum, Zel_Window *parent);


class PortTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Stand-in set-up that must come before the platform starts.
    virtual void Configure() {}

    // A window record with its platform window at the given X geometry:
    // a top-level (parent null) or a child linked on top of its siblings.
    Zel_Window *MakeWindow(Zel_Window *parent, int x, int y, int width, int height);
    // A window made and mapped, with its map events served.
    Zel_Window *MappedWindow(Zel_Window *parent, int x, int y, int width, int height);

    HWND Hwnd(Zel_Window *winPtr) { return (HWND)ZelOS2DrawableOf(winPtr->windowId)->handle; }
    PMTESTWINDOW Query(Zel_Window *winPtr);

    // Serves messages, queued events and idle callbacks until none is left.
    void Drain();
    // Serves with waiting until pred holds or ms milliseconds have passed.
    bool ServeUntil(const std::function<bool()> &pred, int ms);

    // The recorded events of one type, or all.
    std::vector<XEvent> Events(int type = 0) const;
    std::vector<int> Types() const;
    void Forget() { events.clear(); }

    static Display *display;
    static ZelDisplay *dispPtr;
    std::vector<XEvent> events;

  private:
    static int Record(ClientData clientData, XEvent *eventPtr);
    std::vector<Zel_Window *> windows;
};

#endif
