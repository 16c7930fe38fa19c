// Window trees without a platform: a display record over a display the
// test made up, and windows linked and named by the core's own steps.
// Nothing here creates platform windows, so only what works without them
// can be tested with it: records, handlers, dispatch, the queue, geometry
// bookkeeping.  Ids given with giveId are made up too and must never
// reach a platform call.
#ifndef ZEL_TESTS_CORE_WINDOW_FIXTURE_H
#define ZEL_TESTS_CORE_WINDOW_FIXTURE_H

#include "core/window/window_int.h"

struct FakeApp {
    Display display;
    Screen screen;
    Visual visual;
    ZelDisplay *dispPtr;
    Zel_Window *mainWindow;
};

// A new display with one screen, and the main window "." of an
// application on it (no interpreter).
FakeApp *newFakeApp(const char *displayName);

// A named child of parent; NULL when naming fails.
Zel_Window *newChild(Zel_Window *parent, const char *name);

// Enters a made-up platform id for the window in its display's table, so
// that events addressed to the id reach it.
void giveId(Zel_Window *winPtr, Window id);

// An event of the given type for the window's made-up id.
XEvent eventFor(Zel_Window *winPtr, int type);

// Serves everything queued and idle until nothing is left.
void drainEvents();

#endif
