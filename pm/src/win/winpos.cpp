/*
 * winpos.cpp --
 *
 *	Position, size, z-order, showing, minimising and restoring windows;
 *	queries of position and rectangle, window from point, mapping points
 *	between windows, and the frame decoration sizes.
 */
#include <string.h>

#include "internal.h"

namespace pm::win {

namespace {

// Changes to a window's place, size, stacking and visibility pass through WinSetWindowPos, which
// lets the window procedure adjust the request, applies it to the Window record, then reports the
// new and old states. The queries read that same record. Hit testing walks siblings from the top
// down, turning the point into each child's coordinates as it descends. Window procedures called
// midway may destroy the window, so the handle is looked up again after such calls.
constexpr ULONG kChanges =
    SWP_SIZE | SWP_MOVE | SWP_ZORDER | SWP_SHOW | SWP_HIDE | SWP_MINIMIZE | SWP_RESTORE;

SWP
PositionOf(const Window *w)
{
    SWP swp;
    swp.fl = (w->minimized ? SWP_MINIMIZE : 0) | ((w->style & WS_VISIBLE) ? SWP_SHOW : SWP_HIDE);
    swp.cy = w->cy;
    swp.cx = w->cx;
    swp.y = w->y;
    swp.x = w->x;
    // The sibling directly above identifies the place in the z-order; HWND_TOP means there is
    // none.
    swp.hwndInsertBehind = w->above ? w->above->hwnd : HWND_TOP;
    swp.hwnd = w->hwnd;
    return swp;
}

// The caller must check that w is not yet minimised, or the icon rectangle would overwrite the
// saved one that Restore needs.
void
Minimize(Window *w)
{
    w->rx = w->x;
    w->ry = w->y;
    w->rcx = w->cx;
    w->rcy = w->cy;
    w->minimized = true;
    w->x = 0;
    w->y = 0;
    w->cx = SysValue(SV_CXICON);
    w->cy = SysValue(SV_CYICON);
}

void
Restore(Window *w)
{
    w->minimized = false;
    w->x = w->rx;
    w->y = w->ry;
    w->cx = w->rcx;
    w->cy = w->rcy;
}

void
Restack(Window *w, HWND behind)
{
    if (behind != HWND_TOP && behind != HWND_BOTTOM) {
        Window *s = WindowOf(behind);
        // This must come before unlinking: w cannot be placed behind itself once it is out of the
        // list.
        if (!s || s->parent != w->parent || s == w) {
            return; /* not a sibling: the z-order stays */
        }
    }
    Window *parent = w->parent;
    UnlinkChild(w);
    LinkChild(parent, w, behind);
}

void
Apply(Window *w, const SWP *swp)
{
    ULONG fl = swp->fl;
    // Minimising or restoring takes the whole rectangle from the record, so a move or size in the
    // same request is ignored.
    if ((fl & SWP_MINIMIZE) && w->frame && !w->minimized) {
        Minimize(w);
    } else if ((fl & SWP_RESTORE) && w->minimized) {
        Restore(w);
    } else {
        /* A minimised frame moves and sizes the rectangle it restores to. */
        LONG *x = w->minimized ? &w->rx : &w->x, *y = w->minimized ? &w->ry : &w->y;
        LONG *cx = w->minimized ? &w->rcx : &w->cx, *cy = w->minimized ? &w->rcy : &w->cy;
        if (fl & SWP_MOVE) {
            *x = Coord(swp->x);
            *y = Coord(swp->y);
        }
        if (fl & SWP_SIZE) {
            *cx = Size(swp->cx);
            *cy = Size(swp->cy);
        }
    }
    if (fl & SWP_ZORDER) {
        Restack(w, swp->hwndInsertBehind);
    }
    if (fl & SWP_SHOW) {
        w->style |= WS_VISIBLE;
    }
    // Hiding is handled last, so it wins when both flags are set.
    if (fl & SWP_HIDE) {
        w->style &= ~WS_VISIBLE;
    }
}

/* Whether a point lies in the area [x, x+cx) x [y, y+cy): a point (px, py)
 * addresses the row below the line py, so the area holds yb < py <= yt. */
bool
HoldsPoint(LONG x, LONG y, LONG cx, LONG cy, LONG px, LONG py)
{
    // With y = 10 and cy = 5, rows 11 to 15 are inside and 10 is not.
    return px >= x && px < x + cx && py > y && py <= y + cy;
}

/* The deepest showing window below w holding a point in w's coordinates. */
Window *
Deepest(Window *w, LONG x, LONG y, bool children)
{
    for (Window *c = w->top; c; c = c->below) {
        if ((c->style & WS_VISIBLE) && !c->minimized && !c->destroying &&
            HoldsPoint(c->x, c->y, c->cx, c->cy, x, y)) {
            // The topmost match is final: siblings beneath it are not tried, even if none of its
            // own children holds the point.
            return children ? Deepest(c, x - c->x, y - c->y, true) : c;
        }
    }
    return w;
}

} // namespace

void
FrameBorder(ULONG fcf, LONG *cx, LONG *cy, LONG *cyTitle)
{
    static const struct {
        ULONG flag;
        LONG svX, svY;
    } kBorders[] = {
        {FCF_SIZEBORDER, SV_CXSIZEBORDER, SV_CYSIZEBORDER},
        {FCF_DLGBORDER, SV_CXDLGFRAME, SV_CYDLGFRAME},
        {FCF_BORDER, SV_CXBORDER, SV_CYBORDER},
    };
    *cx = *cy = 0;
    // The first match wins, so a frame with both FCF_SIZEBORDER and FCF_BORDER gets the sizing
    // border's widths.
    for (const auto &b : kBorders) {
        if (fcf & b.flag) {
            *cx = SysValue(b.svX);
            *cy = SysValue(b.svY);
            break;
        }
    }
    *cyTitle = (fcf & FCF_TITLEBAR) ? SysValue(SV_CYTITLEBAR) : 0;
}

Window *
WindowAtScreenPoint(LONG x, LONG y)
{
    return Deepest(g.desktop, x, y, true);
}

} // namespace pm::win

using namespace pm::win;

extern "C" BOOL
WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl)
{
    Window *w = CheckWindow(hwnd);
    if (!w) {
        return FALSE;
    }
    hwnd = w->hwnd;
    if (w == g.desktop || w->destroying) {
        SetError(PMERR_INVALID_WINDOW_OPERATION);
        return FALSE;
    }
    SWP swp = {fl, cy, cx, y, x, hwndInsertBehind, hwnd};
    if ((fl & (SWP_MOVE | SWP_SIZE)) && !(fl & SWP_NOADJUST)) {
        // The procedure receives the address of swp, so its edits are what Apply carries out.
        CallProc(w, WM_ADJUSTWINDOWPOS, &swp, nullptr);
        if (!(w = WindowOf(hwnd)) || w->destroying) {
            return FALSE;
        }
    }
    // Entry 0 is the new state and entry 1 the old, which must be captured before Apply.
    SWP change[2];
    change[1] = PositionOf(w);
    BeginTreeChange(w);
    Apply(w, &swp);
    EndTreeChange();
    change[0] = PositionOf(w);
    change[0].fl = fl;
    if (fl & (SWP_SHOW | SWP_HIDE | SWP_ZORDER)) {
        NoteActiveChange();
    }
    if ((fl & SWP_ACTIVATE) && w->parent == g.desktop && !w->minimized) {
        Window *focus = WindowOf(WinQueryFocus(HWND_DESKTOP));
        // Focus already within the window stays where it is.
        if (!focus || !IsInside(focus, w)) {
            WinSetFocus(HWND_DESKTOP, hwnd);
        }
        if (!(w = WindowOf(hwnd))) {
            // The position change has already taken place, so this is still success.
            return TRUE;
        }
    }
    // A request that merely activates sends no message.
    if (fl & kChanges) {
        CallProc(w, WM_WINDOWPOSCHANGED, change, nullptr);
    }
    return TRUE;
}

extern "C" BOOL
WinShowWindow(HWND hwnd, BOOL fShow)
{
    // Without move, size or z-order flags, the zero arguments are ignored and no adjustment
    // message is sent.
    return WinSetWindowPos(hwnd, 0, 0, 0, 0, 0, fShow ? SWP_SHOW : SWP_HIDE);
}

extern "C" BOOL
WinIsWindowVisible(HWND hwnd)
{
    Window *w = WindowOf(hwnd);
    return w && Showing(w);
}

extern "C" BOOL
WinQueryWindowPos(HWND hwnd, PSWP pswp)
{
    Window *w = CheckWindow(hwnd);
    if (!w || !pswp) {
        return FALSE;
    }
    *pswp = PositionOf(w);
    return TRUE;
}

extern "C" BOOL
WinQueryWindowRect(HWND hwnd, PRECTL prcl)
{
    Window *w = CheckWindow(hwnd);
    if (!w || !prcl) {
        return FALSE;
    }
    *prcl = {0, 0, w->cx, w->cy};
    return TRUE;
}

extern "C" HWND
WinWindowFromPoint(HWND hwndParent, PPOINTL pptl, BOOL fChildren)
{
    Window *p = CheckWindow(hwndParent);
    if (!p || !pptl) {
        return 0;
    }
    // Deepest falls back to its starting window, so without this test a point outside the parent
    // would return the parent.
    if (!HoldsPoint(0, 0, p->cx, p->cy, pptl->x, pptl->y)) {
        return 0;
    }
    return Deepest(p, pptl->x, pptl->y, fChildren != FALSE)->hwnd;
}

extern "C" BOOL
WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, PPOINTL prgptl, LONG cwpt)
{
    Window *from = CheckWindow(hwndFrom);
    Window *to = from ? CheckWindow(hwndTo) : nullptr;
    // A null array is accepted when the count is zero.
    if (!to || cwpt < 0 || (cwpt && !prgptl)) {
        return FALSE;
    }
    LONG fx, fy, tx, ty;
    ScreenOrigin(from, &fx, &fy);
    ScreenOrigin(to, &tx, &ty);
    for (LONG i = 0; i < cwpt; i++) {
        // With origins at x = 100 and x = 30, a point at 5 becomes 75.
        prgptl[i].x += fx - tx;
        prgptl[i].y += fy - ty;
    }
    return TRUE;
}
