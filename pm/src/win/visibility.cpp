/*
 * visibility.cpp --
 *
 *	What each window shows, and what it must paint.
 *
 *	A window's visible region is its rectangle within its ancestors,
 *	less the showing siblings above it at every level that clips its
 *	siblings (top windows always do), less its showing children when it
 *	clips them.  Each window keeps its visible region, in screen device
 *	coordinates (rows counted down from the top) as the graphics half
 *	wants it; update regions are in the window's own coordinates, so
 *	that they move with the window.
 *
 *	Every change of the tree (one window shown, hidden, moved, sized,
 *	restacked, reparented or destroyed) runs between BeginTreeChange and
 *	EndTreeChange.  Only some regions can depend on the changed window:
 *	a region is cut only by the window's own children and by the
 *	siblings of the window and of its ancestors, and it lies within the
 *	rectangle of every ancestor.  So the second recomputes the changed
 *	window's subtree whole, and, only within the rectangles the window
 *	covered before and covers now (the damage), its old and new parent
 *	and the showing windows inside them whose rectangles meet the
 *	damage; nothing changes elsewhere.  A change where the window shows
 *	neither before nor after touches nothing (a hierarchy is usually
 *	built before it is shown).  The cost of a change thus follows the
 *	windows it can reach, plus one look at each sibling's rectangle.
 *
 *	What a window shows now and did not is exposed and joins the update
 *	region; what it showed before and still shows keeps its pixels,
 *	which the graphics half moves along when the window moved (a class
 *	with CS_SIZEREDRAW is exposed whole when its size changed).  An
 *	update region never reaches beyond what the window shows; parts that
 *	get covered are exposed again when uncovered.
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

bool
Overlaps(const pixman_box32_t &a, const pixman_box32_t &b)
{
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

/* Where the children of one window lie on the screen: walks over many
 * siblings place each from this instead of from the desktop down. */
struct ChildOrigin {
    LONG left, bottom, screenCy;
};

ChildOrigin
ChildOriginOf(const Window *parent)
{
    ChildOrigin o;
    ScreenOrigin(parent, &o.left, &o.bottom);
    o.screenCy = ScreenCy();
    return o;
}

pixman_box32_t
BoxAt(const Window *w, const ChildOrigin &o)
{
    LONG left = o.left + w->x, top = o.screenCy - (o.bottom + w->y + w->cy);
    return {(int32_t)left, (int32_t)top, (int32_t)(left + w->cx), (int32_t)(top + w->cy)};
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
    DeviceToWindow(w, &w->visible, &vis);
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

/* Takes from out the rectangles of the showing windows from s on, going
 * up through the siblings above or down through the children.  The
 * rectangles go in batches: one subtraction of their union costs about
 * what one of a single rectangle does, and a parent may have thousands
 * of children. */
void
CutShowing(pixman_region32_t *out, const Window *s, bool up)
{
    constexpr int kBatch = 64;
    pixman_box32_t batch[kBatch];
    ChildOrigin o = s ? ChildOriginOf(s->parent) : ChildOrigin{};
    while (s && pixman_region32_not_empty(out)) {
        pixman_box32_t e = *pixman_region32_extents(out);
        int n = 0;
        for (; s && n < kBatch; s = up ? s->above : s->below) {
            if (SelfShowing(s)) {
                pixman_box32_t box = BoxAt(s, o);
                if (Overlaps(box, e)) {
                    batch[n++] = box;
                }
            }
        }
        if (n) {
            pixman_region32_t r;
            pixman_region32_init_rects(&r, batch, n);
            pixman_region32_subtract(out, out, &r);
            pixman_region32_fini(&r);
        }
    }
}

/* The visible region of w within a device region (null: all of it). */
void
ComputeVisible(const Window *w, const pixman_region32_t *within, pixman_region32_t *out)
{
    pixman_region32_fini(out);
    pixman_region32_init(out);
    if (!Showing(w)) {
        return;
    }
    pixman_box32_t box = DeviceBox(w);
    pixman_region32_fini(out);
    pixman_region32_init_rects(out, &box, 1);
    if (within) {
        pixman_region32_intersect(out, out, (pixman_region32_t *)within);
    }
    for (const Window *a = w; a != g.desktop && pixman_region32_not_empty(out); a = a->parent) {
        box = DeviceBox(a->parent);
        pixman_region32_intersect_rect(out, out, box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1);
        if (a->parent == g.desktop || (a->style & WS_CLIPSIBLINGS)) {
            CutShowing(out, a->above, true);
        }
    }
    if (w->style & WS_CLIPCHILDREN) {
        CutShowing(out, w->top, false);
    }
}

/* The change under way, as the tree was at BeginTreeChange. */
struct TreeChange {
    Window *changed; /* null: none */
    Window *oldParent;
    bool wasShowing;
    pixman_box32_t oldBox;
    LONG oldLeft, oldBottom, oldCx, oldCy;
};
TreeChange change;

/* Stamps the windows that one EndTreeChange has brought up to date. */
ULONG epoch;

/* What one EndTreeChange gathers for the screen. */
struct Exposure {
    int dx, dy;                /* how far the changed subtree moved, device pels */
    pixman_region32_t keep;    /* its pixels that stay visible, where they go */
    pixman_region32_t desktop; /* newly shown parts of windows nobody paints */
};

bool
SizeRedraws(const Window *w)
{
    return w == change.changed && w->cls && (w->cls->style & CS_SIZEREDRAW) &&
           (w->cx != change.oldCx || w->cy != change.oldCy);
}

/* Hands a newly shown device region of w to whoever paints it. */
void
Expose(Window *w, pixman_region32_t *dev, Exposure *ex)
{
    if (!pixman_region32_not_empty(dev)) {
        return;
    }
    if (!w->queue) {
        pixman_region32_union(&ex->desktop, &ex->desktop, dev);
    } else {
        DeviceToWindow(w, dev, dev);
        pixman_region32_union(&w->update, &w->update, dev);
    }
}

/* A window of the changed subtree: its whole region is made again. */
void
RecomputeWhole(Window *w, Exposure *ex)
{
    pixman_region32_t now, before, exposed;
    pixman_region32_init(&now);
    pixman_region32_init(&before);
    pixman_region32_init(&exposed);
    ComputeVisible(w, nullptr, &now);
    pixman_region32_copy(&before, &w->visible);
    pixman_region32_translate(&before, ex->dx, ex->dy);
    if (SizeRedraws(w)) {
        pixman_region32_copy(&exposed, &now);
    } else {
        pixman_region32_subtract(&exposed, &now, &before);
        if (ex->dx || ex->dy) {
            pixman_region32_intersect(&before, &now, &before);
            pixman_region32_union(&ex->keep, &ex->keep, &before);
        }
    }
    pixman_region32_copy(&w->visible, &now);
    /* The update region keeps only what the window still shows. */
    DeviceToWindow(w, &now, &now);
    pixman_region32_intersect(&w->update, &w->update, &now);
    Expose(w, &exposed, ex);
    pixman_region32_fini(&exposed);
    pixman_region32_fini(&before);
    pixman_region32_fini(&now);
}

/* Any other window: only its region within the damage can change.  Its
 * update region lies within what it showed, so taking what it lost is
 * enough to keep the update within what it shows. */
void
RecomputeWithin(Window *w, const pixman_region32_t *damage, Exposure *ex)
{
    pixman_region32_t now, before, r;
    pixman_region32_init(&now);
    pixman_region32_init(&before);
    pixman_region32_init(&r);
    ComputeVisible(w, damage, &now);
    pixman_region32_intersect(&before, &w->visible, (pixman_region32_t *)damage);
    pixman_region32_subtract(&r, &before, &now);
    if (pixman_region32_not_empty(&r)) {
        pixman_region32_subtract(&w->visible, &w->visible, &r);
        DeviceToWindow(w, &r, &r);
        pixman_region32_subtract(&w->update, &w->update, &r);
    }
    pixman_region32_subtract(&r, &now, &before);
    if (pixman_region32_not_empty(&r)) {
        pixman_region32_union(&w->visible, &w->visible, &r);
        Expose(w, &r, ex);
    }
    pixman_region32_fini(&r);
    pixman_region32_fini(&before);
    pixman_region32_fini(&now);
}

/* Brings w and the showing windows below it that meet the damage up to
 * date, once each. */
void
RecomputeAround(Window *w, const pixman_region32_t *damage, Exposure *ex)
{
    if (w->mark == epoch) {
        return;
    }
    w->mark = epoch;
    RecomputeWithin(w, damage, ex);
    ChildOrigin o = ChildOriginOf(w);
    const pixman_box32_t e = *pixman_region32_extents((pixman_region32_t *)damage);
    for (Window *c = w->top; c; c = c->below) {
        if (c->mark == epoch || !SelfShowing(c)) {
            continue;
        }
        pixman_box32_t box = BoxAt(c, o);
        if (Overlaps(box, e) && pixman_region32_contains_rectangle(
                                    (pixman_region32_t *)damage, &box) != PIXMAN_REGION_OUT) {
            RecomputeAround(c, damage, ex);
        }
    }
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
    return BoxAt(w, ChildOriginOf(w->parent));
}

void
VisibleRegion(const Window *w, pixman_region32_t *out)
{
    pixman_region32_copy(out, (pixman_region32_t *)&w->visible);
}

void
StartVisibility()
{
    ComputeVisible(g.desktop, nullptr, &g.desktop->visible);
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

void
BeginTreeChange(Window *changed)
{
    change.changed = changed;
    change.oldParent = changed->parent;
    change.wasShowing = Showing(changed);
    change.oldBox = DeviceBox(changed);
    ScreenOrigin(changed, &change.oldLeft, &change.oldBottom);
    change.oldCx = changed->cx;
    change.oldCy = changed->cy;
}

/* Brings every region the change can reach up to date; the damage is
 * where the changed window showed before or shows now. */
static void
Recompute(Window *w, const pixman_region32_t *damage, Exposure *ex)
{
    epoch++;
    ForEachWindow(w, [&](Window *x) {
        x->mark = epoch;
        RecomputeWhole(x, ex);
    });
    Window *parents[] = {change.oldParent, w->parent};
    for (Window *p : parents) {
        if (p && Showing(p)) {
            RecomputeAround(p, damage, ex);
        }
    }
}

void
EndTreeChange()
{
    Window *w = change.changed;
    bool showing = w && Showing(w);
    if (w && (change.wasShowing || showing)) {
        pixman_box32_t boxes[2];
        int n = 0;
        if (change.wasShowing) {
            boxes[n++] = change.oldBox;
        }
        if (showing) {
            boxes[n++] = DeviceBox(w);
        }
        pixman_region32_t damage;
        pixman_region32_init_rects(&damage, boxes, n);
        Exposure ex;
        LONG left, bottom;
        ScreenOrigin(w, &left, &bottom);
        ex.dx = left - change.oldLeft;
        ex.dy = -(bottom - change.oldBottom);
        pixman_region32_init(&ex.keep);
        pixman_region32_init(&ex.desktop);
        Recompute(w, &damage, &ex);
        /* Uncovered desktop is painted only after the pixels have moved. */
        if (pixman_region32_not_empty(&ex.keep)) {
            shared::CopyScreenPixels(&ex.keep, ex.dx, ex.dy);
        }
        if (pixman_region32_not_empty(&ex.desktop)) {
            shared::PaintDesktop(&ex.desktop);
        }
        pixman_region32_fini(&ex.desktop);
        pixman_region32_fini(&ex.keep);
        pixman_region32_fini(&damage);
    }
    change.changed = nullptr;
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
