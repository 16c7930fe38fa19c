/*
 * visibility.cpp --
 *
 *	What each window shows, and what it must paint.
 *
 *	A window's visible region is its rectangle within its ancestors,
 *	less the showing siblings above it at every level that clips its
 *	siblings (top windows always do), less its showing children when it
 *	clips them.  Regions on the screen are in device coordinates (rows
 *	counted down from the top), as the graphics half wants them; update
 *	regions are in the window's own coordinates, so that they move with
 *	the window.
 *
 *	Geometry changes are bracketed by BeginTreeChange and EndTreeChange,
 *	which do nothing when the change happens inside windows that show
 *	nothing (a hierarchy is usually built before it is shown).
 *	The second compares every window's visible region with the one it
 *	had, in the window's own coordinates: what is new is exposed and
 *	joins the update region; what was visible before and still is keeps
 *	its pixels, which the graphics half moves along when the window
 *	moved (a class with CS_SIZEREDRAW is exposed whole when its size
 *	changed).  An update region never reaches beyond what the window
 *	shows; parts that get covered are exposed again when uncovered.
 */
#include <stdlib.h>

#include "../shared.h"
#include "internal.h"

namespace pm::win {

namespace {

LONG ScreenCy() { return SysValue(SV_CYSCREEN); }

/* Shows by itself: visible, not minimised, not being destroyed. */
bool
SelfShowing(const Window *w)
{
    return (w->style & WS_VISIBLE) && !w->minimized && !w->destroying;
}

/* x' = x + dx, y' = base - y: from device to window coordinates and back
 * (the flip is its own inverse). */
void
Flip(const pixman_region32_t *in, pixman_region32_t *out, LONG dx, LONG base)
{
    int n;
    const pixman_box32_t *b = pixman_region32_rectangles((pixman_region32_t *)in, &n);
    pixman_box32_t *boxes = n ? (pixman_box32_t *)malloc(n * sizeof *boxes) : nullptr;
    pixman_region32_fini(out);
    if (!boxes) {
        pixman_region32_init(out);
        return;
    }
    for (int i = 0; i < n; i++) {
        boxes[i] = {(int32_t)(b[i].x1 + dx), (int32_t)(base - b[i].y2), (int32_t)(b[i].x2 + dx),
                    (int32_t)(base - b[i].y1)};
    }
    pixman_region32_init_rects(out, boxes, n);
    free(boxes);
}

/* Adds to the update region what the window shows of a window region. */
void
AddUpdate(Window *w, const pixman_region32_t *win)
{
    pixman_region32_t vis, r;
    pixman_region32_init(&vis);
    pixman_region32_init(&r);
    VisibleRegion(w, &vis);
    DeviceToWindow(w, &vis, &vis);
    pixman_region32_intersect(&r, (pixman_region32_t *)win, &vis);
    if (w->queue) {
        pixman_region32_union(&w->update, &w->update, &r);
    } else {
        /* The desktop and other programs' windows: nobody paints them. */
        WindowToDevice(w, &r, &r);
        shared::PaintDesktop(&r);
    }
    pixman_region32_fini(&r);
    pixman_region32_fini(&vis);
}

void
SubtractShowing(pixman_region32_t *out, const Window *w)
{
    if (!SelfShowing(w)) {
        return;
    }
    pixman_box32_t box = DeviceBox(w);
    const pixman_box32_t *e = pixman_region32_extents(out);
    if (box.x1 < e->x2 && box.x2 > e->x1 && box.y1 < e->y2 && box.y2 > e->y1) {
        pixman_region32_t r;
        pixman_region32_init_rects(&r, &box, 1);
        pixman_region32_subtract(out, out, &r);
        pixman_region32_fini(&r);
    }
}

bool
SizeRedraws(const Window *w)
{
    return w->cls && (w->cls->style & CS_SIZEREDRAW) &&
           (w->cx != w->snapCx || w->cy != w->snapCy);
}

struct Moved {
    pixman_region32_t keep;
    bool any;
    int dx, dy;
};

/* One window's part of EndTreeChange; exposed is in device coordinates. */
void
Compare(Window *w, Moved *moved, pixman_region32_t *exposed)
{
    pixman_region32_t now, before, kept;
    pixman_region32_init(&now);
    pixman_region32_init(&before);
    pixman_region32_init(&kept);
    VisibleRegion(w, &now);
    LONG left, bottom;
    ScreenOrigin(w, &left, &bottom);
    int dx = left - w->snapLeft, dy = -(bottom - w->snapBottom);
    pixman_region32_copy(&before, &w->snapVisible);
    pixman_region32_translate(&before, dx, dy);
    if (SizeRedraws(w)) {
        pixman_region32_copy(exposed, &now);
    } else {
        pixman_region32_subtract(exposed, &now, &before);
        pixman_region32_intersect(&kept, &now, &before);
        if ((dx || dy) && pixman_region32_not_empty(&kept)) {
            if (!moved->any) {
                moved->any = true;
                moved->dx = dx;
                moved->dy = dy;
            }
            if (moved->dx == dx && moved->dy == dy) {
                pixman_region32_union(&moved->keep, &moved->keep, &kept);
            } else {
                pixman_region32_union(exposed, exposed, &kept); /* no second copy */
            }
        }
    }
    /* The update region keeps only what the window still shows. */
    DeviceToWindow(w, &now, &now);
    pixman_region32_intersect(&w->update, &w->update, &now);
    pixman_region32_fini(&kept);
    pixman_region32_fini(&before);
    pixman_region32_fini(&now);
}

Window *
FindPaintable(Window *w, Queue *q)
{
    if (w->queue == q && pixman_region32_not_empty(&w->update) && Showing(w)) {
        return w;
    }
    for (Window *c = w->top; c; c = c->below) {
        Window *r = FindPaintable(c, q);
        if (r) {
            return r;
        }
    }
    return nullptr;
}

} // namespace

bool
Showing(const Window *w)
{
    for (; w; w = w->parent) {
        if (w == g.desktop) {
            return true;
        }
        if (!SelfShowing(w)) {
            return false;
        }
    }
    return false;
}

void
ScreenOrigin(const Window *w, LONG *left, LONG *bottom)
{
    *left = *bottom = 0;
    for (; w && w != g.desktop; w = w->parent) {
        *left += w->x;
        *bottom += w->y;
    }
}

pixman_box32_t
DeviceBox(const Window *w)
{
    LONG left, bottom;
    ScreenOrigin(w, &left, &bottom);
    LONG top = ScreenCy() - (bottom + w->cy);
    return {(int32_t)left, (int32_t)top, (int32_t)(left + w->cx), (int32_t)(top + w->cy)};
}

void
VisibleRegion(const Window *w, pixman_region32_t *out)
{
    pixman_region32_fini(out);
    pixman_region32_init(out);
    if (!Showing(w)) {
        return;
    }
    pixman_box32_t box = DeviceBox(w);
    pixman_region32_init_rects(out, &box, 1);
    for (const Window *a = w; a != g.desktop && pixman_region32_not_empty(out); a = a->parent) {
        box = DeviceBox(a->parent);
        pixman_region32_intersect_rect(out, out, box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1);
        if (a->parent == g.desktop || (a->style & WS_CLIPSIBLINGS)) {
            for (const Window *s = a->above; s; s = s->above) {
                SubtractShowing(out, s);
            }
        }
    }
    if (w->style & WS_CLIPCHILDREN) {
        for (const Window *c = w->top; c; c = c->below) {
            SubtractShowing(out, c);
        }
    }
}

/* Between device and window coordinates: sign -1 leaves the screen for
 * the window, +1 comes back. */
static void
Convert(const Window *w, const pixman_region32_t *in, pixman_region32_t *out, LONG sign)
{
    LONG left, bottom;
    ScreenOrigin(w, &left, &bottom);
    pixman_region32_t copy;
    pixman_region32_init(&copy);
    pixman_region32_copy(&copy, (pixman_region32_t *)in);
    Flip(&copy, out, sign * left, ScreenCy() - bottom);
    pixman_region32_fini(&copy);
}

void
DeviceToWindow(const Window *w, const pixman_region32_t *dev, pixman_region32_t *out)
{
    Convert(w, dev, out, -1);
}

void
WindowToDevice(const Window *w, const pixman_region32_t *win, pixman_region32_t *out)
{
    Convert(w, win, out, 1);
}

/* Whether the change under way can show on the screen. */
static bool tracking;

void
BeginTreeChange(const Window *where, const Window *alsoWhere)
{
    tracking = Showing(where) || (alsoWhere && Showing(alsoWhere));
    if (!tracking) {
        return;
    }
    ForEachWindow(g.desktop, [](Window *w) {
        VisibleRegion(w, &w->snapVisible);
        ScreenOrigin(w, &w->snapLeft, &w->snapBottom);
        w->snapCx = w->cx;
        w->snapCy = w->cy;
    });
}

void
EndTreeChange()
{
    if (!tracking) {
        return;
    }
    tracking = false;
    Moved moved;
    pixman_region32_init(&moved.keep);
    moved.any = false;
    moved.dx = moved.dy = 0;
    /* Exposures are added only after the pixels have moved. */
    ULONG n = 0;
    ForEachWindow(g.desktop, [&](Window *) { n++; });
    pixman_region32_t *exposed = (pixman_region32_t *)malloc(n * sizeof *exposed);
    ULONG i = 0;
    ForEachWindow(g.desktop, [&](Window *w) {
        if (exposed) {
            pixman_region32_init(&exposed[i]);
            Compare(w, &moved, &exposed[i++]);
        }
    });
    if (moved.any) {
        shared::CopyScreenPixels(&moved.keep, moved.dx, moved.dy);
    }
    pixman_region32_fini(&moved.keep);
    if (!exposed) {
        return;
    }
    i = 0;
    ForEachWindow(g.desktop, [&](Window *w) {
        if (!w->queue) {
            shared::PaintDesktop(&exposed[i]);
        } else {
            DeviceToWindow(w, &exposed[i], &exposed[i]);
            pixman_region32_union(&w->update, &w->update, &exposed[i]);
        }
        pixman_region32_fini(&exposed[i++]);
    });
    free(exposed);
}

/* Calls fn for each child with the part of a window region over it, in
 * the child's coordinates. */
template <typename F> static void
ForChildren(Window *w, const pixman_region32_t *win, F fn)
{
    pixman_region32_t r;
    pixman_region32_init(&r);
    for (Window *c = w->top; c; c = c->below) {
        pixman_region32_copy(&r, (pixman_region32_t *)win);
        pixman_region32_translate(&r, -c->x, -c->y);
        fn(c, &r);
    }
    pixman_region32_fini(&r);
}

void
InvalidateWindow(Window *w, const pixman_region32_t *win, bool includeChildren)
{
    if (!Showing(w)) {
        return;
    }
    AddUpdate(w, win);
    /* Without clip-children the parent paints over its children. */
    if (includeChildren || !(w->style & WS_CLIPCHILDREN)) {
        ForChildren(w, win, [&](Window *c, const pixman_region32_t *r) {
            InvalidateWindow(c, r, includeChildren);
        });
    }
}

void
ValidateWindow(Window *w, const pixman_region32_t *win, bool includeChildren)
{
    pixman_region32_subtract(&w->update, &w->update, (pixman_region32_t *)win);
    if (includeChildren) {
        ForChildren(w, win, [](Window *c, const pixman_region32_t *r) {
            ValidateWindow(c, r, true);
        });
    }
}

Window *
FirstPaintable(Queue *q, Window *filter)
{
    return FindPaintable(filter ? filter : g.desktop, q);
}

} // namespace pm::win

using namespace pm::win;

namespace pm::shared {

bool
IsLiveWindow(HWND hwnd)
{
    return WindowOf(hwnd) != nullptr;
}

bool
WindowScreenBox(HWND hwnd, pixman_box32_t *box)
{
    Window *w = WindowOf(hwnd);
    if (!w) {
        return false;
    }
    *box = DeviceBox(w);
    return true;
}

void
WindowVisibleRegion(HWND hwnd, pixman_region32_t *out)
{
    Window *w = WindowOf(hwnd);
    if (w) {
        VisibleRegion(w, out);
    } else {
        pixman_region32_fini(out);
        pixman_region32_init(out);
    }
}

void
InvalidateScreenRegion(const pixman_region32_t *screen)
{
    if (!g.desktop) {
        return;
    }
    pixman_region32_t r;
    pixman_region32_init(&r);
    ForEachWindow(g.desktop, [&](Window *w) {
        DeviceToWindow(w, screen, &r);
        if (Showing(w)) {
            AddUpdate(w, &r);
        }
    });
    pixman_region32_fini(&r);
}

} // namespace pm::shared
