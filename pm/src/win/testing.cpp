/*
 * testing.cpp --
 *
 *	The test interface's life cycle and observation: reset, the window
 *	tree as tests see it, other programs' windows, the beep log and the
 *	leak counts.
 */
#include <string.h>

#include "../dos/dos.h"
#include "../shared.h"
#include "internal.h"

using namespace pm::win;

// The order matters: windows go before the queues they belong to, and handles only after the
// resets that still free their own. g is replaced after those steps because they may still read
// it.
extern "C" void
PmTestReset(void)
{
    ResetPaints();
    ResetWindows();
    ResetQueues();
    ResetPointers();
    ResetClipboard();
    pm::dos::Reset();
    ResetConfig();
    ResetHandles();
    g = State{};
    /* Last: the screen is made again from the default set-up. */
    pm::shared::ResetGraphics();
}

extern "C" BOOL
PmTestStarted(void)
{
    return g.started;
}

extern "C" HWND
PmTestCreateForeignWindow(LONG x, LONG y, LONG cx, LONG cy, BOOL fVisible)
{
    if (!g.started || cx < 0 || cy < 0) {
        return 0;
    }
    // Tests give y from the top, windows keep it from the bottom. On a screen 768 high, y 10 and
    // cy 100 give 658.
    LONG pmY = SysValue(SV_CYSCREEN) - y - cy;
    Window *w = CreateWindowRecord(g.desktop, "", nullptr, nullptr, 0, x, pmY, cx, cy, HWND_TOP);
    if (!w) {
        return 0;
    }
    w->foreign = true;
    if (fVisible) {
        // The window is made hidden and then shown as a tree change of its own.
        BeginTreeChange(w);
        w->style |= WS_VISIBLE;
        EndTreeChange();
    }
    return w->hwnd;
}

extern "C" BOOL
PmTestQueryWindow(HWND hwnd, PMTESTWINDOW *pinfo)
{
    Window *w = WindowOf(hwnd);
    if (!w || !pinfo) {
        return FALSE;
    }
    // Besides clearing unset fields, this supplies the final zero byte of szClass, which strncpy
    // leaves off when a name is too long.
    memset(pinfo, 0, sizeof *pinfo);
    pinfo->hwndParent = w->parent ? w->parent->hwnd : 0;
    pinfo->hwndOwner = WinQueryWindow(w->hwnd, QW_OWNER);
    WinQueryWindowPos(w->hwnd, &pinfo->swp);
    LONG left, bottom;
    ScreenOrigin(w, &left, &bottom);
    pinfo->rclScreen = {left, bottom, left + w->cx, bottom + w->cy};
    pinfo->xTop = left;
    // The reverse of the conversion in PmTestCreateForeignWindow, so a window reports the y it was
    // created with.
    pinfo->yTop = SysValue(SV_CYSCREEN) - (bottom + w->cy);
    pinfo->fVisible = (w->style & WS_VISIBLE) != 0;
    pinfo->fShowing = Showing(w);
    // Counts the siblings above, so the topmost window has 0.
    for (Window *a = w->above; a; a = a->above) {
        pinfo->ulZOrder++;
    }
    pinfo->id = w->id;
    pinfo->flStyle = w->style;
    pinfo->pWord0 = w->cWords ? w->words[0] : nullptr;
    pinfo->fForeign = w->foreign;
    pinfo->fHasUpdate = WinQueryUpdateRect(w->hwnd, &pinfo->rclUpdate);
    // Only the desktop and foreign windows are expected to lack a class, so they get names of
    // their own.
    const char *cls = w->cls ? w->cls->name : w == g.desktop ? "#desktop" : "#foreign";
    strncpy(pinfo->szClass, cls, sizeof pinfo->szClass - 1);
    return TRUE;
}

extern "C" ULONG
PmTestCountWindows(void)
{
    return g.windows;
}

extern "C" ULONG
PmTestBeepCount(void)
{
    return pm::dos::BeepCount();
}

extern "C" BOOL
PmTestBeep(ULONG i, PULONG pfrequency, PULONG pduration)
{
    // Fetched into locals first, so the caller may pass null for either value it does not want.
    ULONG f, d;
    if (!pm::dos::BeepAt(i, &f, &d)) {
        return FALSE;
    }
    if (pfrequency) {
        *pfrequency = f;
    }
    if (pduration) {
        *pduration = d;
    }
    return TRUE;
}

extern "C" void
PmTestClearBeeps(void)
{
    pm::dos::ClearBeeps();
}

extern "C" ULONG
PmTestCountPresentationSpaces(void)
{
    return pm::shared::OpenPresentationSpaces();
}

extern "C" ULONG
PmTestCountBitmaps(void)
{
    return pm::shared::LiveBitmaps();
}

extern "C" ULONG
PmTestCountSharedMem(void)
{
    return pm::dos::SharedBlockCount();
}

