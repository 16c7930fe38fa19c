/*
 * frame.cpp --
 *
 *	The frame class: a top window that draws its decoration (a flat
 *	border and a title bar in the system colours) around its client, the
 *	child with id FID_CLIENT, which it keeps placed inside the border
 *	and below the title bar.  The decoration sizes follow the creation
 *	flags: a sizing border, else a dialog border, else a thin border,
 *	plus the title bar.
 *
 *	Also the user's part: dragging and sizing a frame (with the
 *	WM_QUERYTRACKINFO round trip), minimising and restoring it, and the
 *	palette notification.
 */
#include <stdlib.h>
#include <string.h>

#include "../shared.h"
#include "internal.h"

namespace pm::win {

namespace {

/* System colours of the decoration. */
constexpr LONG kActiveBorder = SYSCLR_ACTIVEBORDER;
constexpr LONG kInactiveBorder = SYSCLR_INACTIVEBORDER;
constexpr LONG kActiveTitle = SYSCLR_ACTIVECAPTION;
constexpr LONG kInactiveTitle = SYSCLR_INACTIVECAPTION;
constexpr LONG kActiveTitleText = SYSCLR_CAPTIONTEXT;
constexpr LONG kInactiveTitleText = SYSCLR_INACTIVECAPTIONTEXT;

constexpr LONG kKeyboardStep = 8;

void
PaintFrame(Window *w)
{
    HPS hps = WinBeginPaint(w->hwnd, 0, nullptr);
    if (!hps) {
        WinValidateRect(w->hwnd, nullptr, FALSE);
        return;
    }
    bool active = g.active == w->hwnd;
    LONG bx, by, title;
    FrameBorder(w->frame->fcf, &bx, &by, &title);
    RECTL all = {0, 0, w->cx, w->cy};
    shared::FillRectColor(hps, &all, active ? kActiveBorder : kInactiveBorder);
    if (title) {
        RECTL bar = {bx, w->cy - by - title, w->cx - bx, w->cy - by};
        shared::FillRectColor(hps, &bar, active ? kActiveTitle : kInactiveTitle);
        shared::DrawTextCentred(hps, &bar, w->text, active ? kActiveTitleText : kInactiveTitleText);
    }
    WinEndPaint(hps);
}

void
DefaultTrackInfo(Window *w, ULONG fs, TRACKINFO *ti)
{
    LONG bx, by, title;
    FrameBorder(w->frame->fcf, &bx, &by, &title);
    memset(ti, 0, sizeof *ti);
    ti->cxBorder = bx;
    ti->cyBorder = by;
    ti->cxGrid = ti->cyGrid = 1;
    ti->cxKeyboard = ti->cyKeyboard = kKeyboardStep;
    ti->rclTrack = {w->x, w->y, w->x + w->cx, w->y + w->cy};
    ti->rclBoundary = {0, 0, SysValue(SV_CXSCREEN), SysValue(SV_CYSCREEN)};
    ti->ptlMinTrackSize = {2 * bx, 2 * by + title};
    ti->ptlMaxTrackSize = {SysValue(SV_CXSCREEN), SysValue(SV_CYSCREEN)};
    ti->fs = fs;
}

LONG
Clamp(LONG v, LONG lo, LONG hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

/* One axis of a tracked rectangle: [*lo, *hi) is wanted, with the low
 * or the high edge dragged (a move drags both), within the size limits
 * (a maximum of 0 is none) and the boundary (none when empty). */
void
TrackAxis(LONG *lo, LONG *hi, bool move, bool dragLo, bool dragHi, LONG minSize, LONG maxSize,
          LONG bLo, LONG bHi)
{
    bool bounded = bHi > bLo;
    if (move) {
        LONG size = *hi - *lo;
        if (bounded && *hi > bHi) {
            *lo -= *hi - bHi;
        }
        if (bounded && *lo < bLo) {
            *lo = bLo;
        }
        *hi = *lo + size;
        return;
    }
    if (bounded && dragLo && *lo < bLo) {
        *lo = bLo;
    }
    if (bounded && dragHi && *hi > bHi) {
        *hi = bHi;
    }
    LONG size = Clamp(*hi - *lo, minSize, maxSize > 0 ? maxSize : 0x7FFFFFFF);
    if (dragLo && !dragHi) {
        *lo = *hi - size;
    } else {
        *hi = *lo + size;
    }
}

BOOL
Track(HWND hwnd, RECTL want, ULONG fs, bool move)
{
    Window *w = WindowOf(hwnd);
    if (!w || !w->frame || w->minimized || w->destroying) {
        return FALSE;
    }
    TRACKINFO ti;
    memset(&ti, 0, sizeof ti);
    if (!WinSendMsg(hwnd, WM_QUERYTRACKINFO, MPFROMSHORT(fs), &ti) || !WindowOf(hwnd)) {
        return FALSE;
    }
    TrackAxis(&want.xLeft, &want.xRight, move, fs & TF_LEFT, fs & TF_RIGHT, ti.ptlMinTrackSize.x,
              ti.ptlMaxTrackSize.x, ti.rclBoundary.xLeft, ti.rclBoundary.xRight);
    TrackAxis(&want.yBottom, &want.yTop, move, fs & TF_BOTTOM, fs & TF_TOP, ti.ptlMinTrackSize.y,
              ti.ptlMaxTrackSize.y, ti.rclBoundary.yBottom, ti.rclBoundary.yTop);
    return WinSetWindowPos(hwnd, 0, want.xLeft, want.yBottom, want.xRight - want.xLeft,
                           want.yTop - want.yBottom, SWP_MOVE | SWP_SIZE);
}

/* Only top windows are frames that the user can reach. */
Window *
UserFrame(HWND hwnd)
{
    Window *w = WindowOf(hwnd);
    return w && w->frame && w->parent == g.desktop && !w->destroying ? w : nullptr;
}

/* Keeps the client inside the border and below the title bar. */
void
FormatFrame(Window *frame)
{
    if (frame->minimized) {
        return;
    }
    Window *client = WindowOf(WinWindowFromID(frame->hwnd, FID_CLIENT));
    if (!client) {
        return;
    }
    LONG bx, by, title;
    FrameBorder(frame->frame->fcf, &bx, &by, &title);
    LONG cx = frame->cx - 2 * bx, cy = frame->cy - 2 * by - title;
    cx = cx > 0 ? cx : 0;
    cy = cy > 0 ? cy : 0;
    if (client->x != bx || client->y != by || client->cx != cx || client->cy != cy) {
        WinSetWindowPos(client->hwnd, 0, bx, by, cx, cy, SWP_MOVE | SWP_SIZE | SWP_NOADJUST);
    }
}

} // namespace

MRESULT
FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Window *w = WindowOf(hwnd);
    if (!w || !w->frame) {
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
    FrameInfo *fi = w->frame;
    switch (msg) {
    case WM_CREATE:
        if (!fi->created) {
            fi->created = true;
            if (mp1) {
                fi->fcf = ((PFRAMECDATA)mp1)->flCreateFlags;
            }
        }
        return nullptr;
    case WM_PAINT:
        PaintFrame(w);
        return nullptr;
    case WM_CLOSE: {
        HWND client = WinWindowFromID(hwnd, FID_CLIENT);
        return client ? WinSendMsg(client, WM_CLOSE, mp1, mp2)
                      : WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
    case WM_QUERYTRACKINFO:
        if (!mp2) {
            return nullptr;
        }
        DefaultTrackInfo(w, SHORT1FROMMP(mp1), (PTRACKINFO)mp2);
        return MRFROMLONG(TRUE);
    case WM_WINDOWPOSCHANGED:
        if (mp1 && (((PSWP)mp1)->fl & (SWP_SIZE | SWP_RESTORE))) {
            FormatFrame(w);
        }
        return nullptr;
    case WM_SETICON:
        fi->icon = (HPTR)mp1;
        return MRFROMLONG(TRUE);
    case WM_QUERYICON:
        return (MRESULT)fi->icon;
    default:
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

} // namespace pm::win

using namespace pm::win;

namespace pm::shared {

void
PaletteChanged(HWND hwndRealizer)
{
    Window *except = TopWindowOf(WindowOf(hwndRealizer));
    ULONG n = 0;
    for (Window *w = g.desktop ? g.desktop->top : nullptr; w; w = w->below) {
        n++;
    }
    HWND *tops = n ? (HWND *)malloc(n * sizeof(HWND)) : nullptr;
    if (!tops) {
        return;
    }
    n = 0;
    for (Window *w = g.desktop->top; w; w = w->below) {
        if (w != except && w->queue && !w->destroying) {
            tops[n++] = w->hwnd;
        }
    }
    /* Handles: a procedure may destroy windows meanwhile. */
    for (ULONG i = 0; i < n; i++) {
        WinSendMsg(tops[i], WM_REALIZEPALETTE, nullptr, nullptr);
    }
    free(tops);
}

} // namespace pm::shared

extern "C" void
PmTestPaletteChanged(void)
{
    pm::shared::PaletteChanged(0);
}

extern "C" BOOL
PmTestUserMove(HWND hwndFrame, LONG x, LONG y)
{
    Window *w = UserFrame(hwndFrame);
    if (!w) {
        return FALSE;
    }
    LONG top = SysValue(SV_CYSCREEN) - y;
    return Track(w->hwnd, {x, top - w->cy, x + w->cx, top}, TF_MOVE, true);
}

extern "C" BOOL
PmTestUserSize(HWND hwndFrame, LONG x, LONG y, LONG cx, LONG cy)
{
    Window *w = UserFrame(hwndFrame);
    if (!w || !(w->frame->fcf & FCF_SIZEBORDER) || cx < 0 || cy < 0) {
        return FALSE;
    }
    RECTL want = {x, SysValue(SV_CYSCREEN) - y - cy, x + cx, SysValue(SV_CYSCREEN) - y};
    ULONG fs = (want.xLeft != w->x ? TF_LEFT : 0) | (want.xRight != w->x + w->cx ? TF_RIGHT : 0) |
               (want.yBottom != w->y ? TF_BOTTOM : 0) |
               (want.yTop != w->y + w->cy ? TF_TOP : 0);
    return fs ? Track(w->hwnd, want, fs, false) : TRUE;
}

extern "C" BOOL
PmTestMinimize(HWND hwndFrame)
{
    Window *w = UserFrame(hwndFrame);
    return w && WinSetWindowPos(w->hwnd, 0, 0, 0, 0, 0, SWP_MINIMIZE);
}

extern "C" BOOL
PmTestRestore(HWND hwndFrame)
{
    Window *w = UserFrame(hwndFrame);
    return w && WinSetWindowPos(w->hwnd, 0, 0, 0, 0, 0, SWP_RESTORE | SWP_SHOW);
}
