/*
 * fake_windows.cpp --
 *
 *	The window half's side of the contract, for the graphics tests.
 */
#include <stddef.h>

#include <vector>

#include "fake_windows.h"
#include "shared.h"

namespace fakewin {

namespace {

// Answers the graphics code's questions about windows from a plain list of boxes in screen rows,
// whose order is the stacking order. A test sets the scene with Reset, Add and Destroy; the
// pm::shared functions then read that same file-wide state and note invalidations and the last
// error in it. Reset has to come first, because it initialises the region that invalidations are
// merged into.
struct Win {
    HWND hwnd;
    pixman_box32_t box;
};

int gWidth = 160, gHeight = 120;
std::vector<Win> gWindows; /* bottom to top */
// Handles start after the desktop's 1. Reset leaves this counter alone, so a handle from before a
// reset does not name a new window.
HWND gNext = 2;
pixman_region32_t gInvalid;
bool gInvalidReady = false;
ERRORID gLastError = 0;

const Win *Find(HWND hwnd)
{
    for (const Win &w : gWindows)
        if (w.hwnd == hwnd)
            return &w;
    return nullptr;
}

} // namespace

void Reset(int width, int height)
{
    gWidth = width;
    gHeight = height;
    gWindows.clear();
    if (gInvalidReady)
        pixman_region32_fini(&gInvalid);
    pixman_region32_init(&gInvalid);
    gInvalidReady = true;
    gLastError = 0;
}

HWND Add(int x, int row, int w, int h)
{
    gWindows.push_back({gNext, {x, row, x + w, row + h}});
    return gNext++;
}

void Destroy(HWND hwnd)
{
    // Going on after the erase skips one element, which does no harm because handles are unique.
    for (size_t i = 0; i < gWindows.size(); i++)
        if (gWindows[i].hwnd == hwnd)
            gWindows.erase(gWindows.begin() + (long)i);
}

pixman_region32_t *Invalidated() { return &gInvalid; }

ERRORID LastError() { return gLastError; }

} // namespace fakewin

namespace pm::shared {

using namespace fakewin;

int ScreenWidth() { return gWidth; }
int ScreenHeight() { return gHeight; }

bool IsLiveWindow(HWND hwnd) { return hwnd == kDesktop || Find(hwnd); }

// For a handle that is not live, box is left untouched.
bool WindowScreenBox(HWND hwnd, pixman_box32_t *box)
{
    if (hwnd == kDesktop) {
        *box = {0, 0, gWidth, gHeight};
        return true;
    }
    const Win *w = Find(hwnd);
    if (w)
        *box = w->box;
    return w != nullptr;
}

// The caller passes an initialised region, since its old contents are released first. A window
// that is not live gives an empty region.
void WindowVisibleRegion(HWND hwnd, pixman_region32_t *out)
{
    pixman_region32_fini(out);
    pixman_region32_init(out);
    pixman_box32_t box;
    if (!WindowScreenBox(hwnd, &box))
        return;
    pixman_region32_fini(out);
    pixman_region32_init_rect(out, box.x1, box.y1, (unsigned)(box.x2 - box.x1),
                              (unsigned)(box.y2 - box.y1));
    bool above = hwnd == kDesktop;
    for (const Win &w : gWindows) {
        if (above) {
            pixman_region32_t r;
            pixman_region32_init_rect(&r, w.box.x1, w.box.y1, (unsigned)(w.box.x2 - w.box.x1),
                                      (unsigned)(w.box.y2 - w.box.y1));
            pixman_region32_subtract(out, out, &r);
            pixman_region32_fini(&r);
        }
        // Set only after the subtraction, so a window is not cut out of itself, only those later
        // in the list are. For the desktop the flag starts true and every window is cut out.
        if (w.hwnd == hwnd)
            above = true;
    }
    pixman_region32_intersect_rect(out, out, 0, 0, (unsigned)gWidth, (unsigned)gHeight);
}

void InvalidateScreenRegion(const pixman_region32_t *screen)
{
    pixman_region32_union(&gInvalid, &gInvalid, (pixman_region32_t *)screen);
}

void RecordError(ERRORID id) { gLastError = id; }

} // namespace pm::shared
