/*
 * paint.cpp --
 *
 *	Update regions through the calls that change them, begin-paint and
 *	end-paint, and the presentation spaces of windows, which the
 *	graphics half makes.
 */
#include <stdlib.h>

#include "../shared.h"
#include "internal.h"

namespace pm::win {

namespace {

/* A paint between WinBeginPaint and WinEndPaint. */
struct Paint {
    HPS hps;
    HWND hwnd;
    // True when WinBeginPaint was given no space and got one itself; WinEndPaint then releases it,
    // while a space passed in stays with the caller.
    bool ownPS;
    pixman_region32_t validates; /* the update region at begin-paint */
    Paint *next;
};

// Newest first. Records are keyed by presentation space, so paints of several windows can be open
// at once.
Paint *paints;

/* The region of a rectangle in window coordinates (null: the window). */
void
RectRegion(const Window *w, const RECTL *prcl, pixman_region32_t *out)
{
    // The caller must pass an initialised region: it is finished here and then set up again by one
    // of the three branches.
    pixman_region32_fini(out);
    if (!prcl) {
        pixman_region32_init_rect(out, 0, 0, w->cx, w->cy);
    } else if (prcl->xRight > prcl->xLeft && prcl->yTop > prcl->yBottom) {
        // Both edges are clamped before subtracting, so the extents stay small enough for 32-bit
        // regions. For example, xLeft 10 and xRight 2000000 give x1 = 10, x2 = 1048576 and a width
        // of 1048566.
        LONG x1 = Coord(prcl->xLeft), y1 = Coord(prcl->yBottom);
        LONG x2 = Coord(prcl->xRight), y2 = Coord(prcl->yTop);
        pixman_region32_init_rect(out, x1, y1, x2 - x1, y2 - y1);
    } else {
        // An empty or inverted rectangle gives an empty region, so the call still succeeds.
        pixman_region32_init(out);
    }
}

/* Applies a change to the update regions over a rectangle of hwnd. */
BOOL
OverRect(HWND hwnd, const RECTL *prcl, BOOL fIncludeChildren,
         void (*change)(Window *, const pixman_region32_t *, bool))
{
    Window *w = CheckWindow(hwnd);
    if (!w) {
        return FALSE;
    }
    pixman_region32_t r;
    pixman_region32_init(&r);
    RectRegion(w, prcl, &r);
    change(w, &r, fIncludeChildren != FALSE);
    pixman_region32_fini(&r);
    return TRUE;
}

bool
MayPaint(const Window *w)
{
    if (!w->queue) {
        SetError(PMERR_INVALID_WINDOW_OPERATION);
        return false;
    }
    if (Failing(PMFAIL_PRESENTATION_SPACE)) {
        SetError(PMERR_PS_CREATE_FAILED);
        return false;
    }
    return true;
}

} // namespace

} // namespace pm::win

using namespace pm::win;

extern "C" BOOL
WinInvalidateRect(HWND hwnd, const RECTL *prcl, BOOL fIncludeChildren)
{
    return OverRect(hwnd, prcl, fIncludeChildren, InvalidateWindow);
}

extern "C" BOOL
WinInvalidateRegion(HWND hwnd, HRGN hrgn, BOOL fIncludeChildren)
{
    Window *w = CheckWindow(hwnd);
    if (!w) {
        return FALSE;
    }
    if (!hrgn) {
        return WinInvalidateRect(hwnd, nullptr, fIncludeChildren);
    }
    pixman_region32_t r;
    pixman_region32_init(&r);
    // The handle is turned into a region in r first, so the update region is touched only when
    // that succeeds.
    bool ok = pm::shared::RegionRects(hrgn, &r);
    if (ok) {
        InvalidateWindow(w, &r, fIncludeChildren != FALSE);
    } else {
        SetError(PMERR_INVALID_PARAMETER);
    }
    pixman_region32_fini(&r);
    return ok;
}

extern "C" BOOL
WinValidateRect(HWND hwnd, const RECTL *prcl, BOOL fIncludeChildren)
{
    return OverRect(hwnd, prcl, fIncludeChildren, ValidateWindow);
}

extern "C" BOOL
WinQueryUpdateRect(HWND hwnd, PRECTL prcl)
{
    Window *w = CheckWindow(hwnd);
    if (!w) {
        return FALSE;
    }
    // The bounding box of the update region. Window coordinates run upwards, so y1 is the bottom
    // edge and y2 the top.
    const pixman_box32_t *e = pixman_region32_extents(&w->update);
    bool any = pixman_region32_not_empty(&w->update);
    if (prcl) {
        *prcl = any ? RECTL{e->x1, e->y1, e->x2, e->y2} : RECTL{0, 0, 0, 0};
    }
    return any;
}

extern "C" HPS
WinBeginPaint(HWND hwnd, HPS hps, PRECTL prclPaint)
{
    Window *w = CheckWindow(hwnd);
    if (!w || !MayPaint(w)) {
        return 0;
    }
    Paint *p = (Paint *)calloc(1, sizeof *p);
    if (!p) {
        return 0;
    }
    p->ownPS = !hps;
    p->hps = hps ? hps : pm::shared::GetWindowPS(w->hwnd);
    if (!p->hps) {
        free(p);
        SetError(PMERR_PS_CREATE_FAILED);
        return 0;
    }
    p->hwnd = w->hwnd;
    pixman_region32_init(&p->validates);
    // A snapshot, because the update region can grow before WinEndPaint, which removes just this
    // part.
    pixman_region32_copy(&p->validates, &w->update);
    pixman_region32_t clip;
    pixman_region32_init(&clip);
    // The update region is in window coordinates but the clip needs screen device coordinates, so
    // drawing through this space is confined to what was invalid at this moment.
    WindowToDevice(w, &w->update, &clip);
    pm::shared::ClipWindowPS(p->hps, &clip);
    pixman_region32_fini(&clip);
    // The update region is not emptied until WinEndPaint, so the query still reports the area to
    // paint.
    if (prclPaint) {
        WinQueryUpdateRect(hwnd, prclPaint);
    }
    p->next = paints;
    paints = p;
    return p->hps;
}

extern "C" BOOL
WinEndPaint(HPS hps)
{
    Paint **pp = &paints;
    // Stops at the link that points to the record, so the head and later entries are unlinked
    // alike. If a space was begun twice, the latest paint ends first.
    while (*pp && (*pp)->hps != hps) {
        pp = &(*pp)->next;
    }
    Paint *p = *pp;
    if (!p) {
        SetError(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    *pp = p->next;
    // The record holds a handle, not a pointer, since the window may be destroyed during painting;
    // the rest of the clean-up still runs.
    Window *w = WindowOf(p->hwnd);
    if (w) {
        // Areas outside the snapshot that were invalidated while painting remain and cause another
        // paint.
        pixman_region32_subtract(&w->update, &w->update, &p->validates);
    }
    // Done before the release, while the handle is still valid, and also for a caller's space,
    // which outlives this paint.
    pm::shared::ClipWindowPS(hps, nullptr);
    if (p->ownPS) {
        pm::shared::ReleaseWindowPS(hps);
    }
    pixman_region32_fini(&p->validates);
    free(p);
    return TRUE;
}

extern "C" HPS
WinGetPS(HWND hwnd)
{
    Window *w = CheckWindow(hwnd);
    if (!w) {
        return 0;
    }
    if (Failing(PMFAIL_PRESENTATION_SPACE)) {
        SetError(PMERR_PS_CREATE_FAILED);
        return 0;
    }
    HPS hps = pm::shared::GetWindowPS(w->hwnd);
    if (!hps) {
        SetError(PMERR_PS_CREATE_FAILED);
    }
    return hps;
}

extern "C" BOOL
WinReleasePS(HPS hps)
{
    return pm::shared::ReleaseWindowPS(hps) ? TRUE : FALSE;
}

extern "C" BOOL
WinShowCursor(HWND hwnd, BOOL)
{
    return CheckWindow(hwnd) ? TRUE : FALSE;
}

namespace pm::win {

void
ResetPaints()
{
    while (paints) {
        Paint *p = paints;
        // The head moves on before the record is freed, leaving the list empty at the end.
        paints = p->next;
        pixman_region32_fini(&p->validates);
        free(p);
    }
}

} // namespace pm::win
