/*
 * scroll.cpp --
 *
 *	Window scrolling: the visible pels of a rectangle move; what they
 *	leave behind (and what moved in from covered parts) is the update
 *	area, handed back in the window's coordinates.
 */
#include <string.h>

#include <algorithm>

#include "../../shared.h"
#include "../raster/raster.h"

namespace pm::gfx {

namespace {

// Half the 32-bit range is the limit so that the difference of two clamped values, at most
// 2147483647, still fits an int32_t when ScreenRect computes a width or height.
int32_t Clamp32(int64_t v) { return (int32_t)std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2); }

/* A window rectangle [xl, xr) x [yb, yt) as screen rows. */
void ScreenRect(const pixman_box32_t &win, const RECTL &r, pixman_region32_t *out)
{
    int64_t h = win.y2 - win.y1;
    int64_t x0 = win.x1 + ClampCoord(r.xLeft), x1 = win.x1 + ClampCoord(r.xRight);
    // The top edge gives the smaller row: in a window on rows 100 to 300, yBottom = 20 and yTop =
    // 50 become rows 250 to 280.
    int64_t y0 = win.y1 + h - ClampCoord(r.yTop), y1 = win.y1 + h - ClampCoord(r.yBottom);
    // The old contents are released first, so out must already be an initialised region.
    pixman_region32_fini(out);
    // An empty or inverted rectangle becomes an empty region; its negative size would otherwise
    // turn into a huge unsigned one.
    if (x0 < x1 && y0 < y1)
        pixman_region32_init_rect(out, Clamp32(x0), Clamp32(y0), (unsigned)(Clamp32(x1) - Clamp32(x0)),
                                  (unsigned)(Clamp32(y1) - Clamp32(y0)));
    else
        pixman_region32_init(out);
}

/* Copies the pels of `moved` from where they were, (-dx, -drow) away. */
void MovePels(Surface &s, pixman_region32_t *moved, int64_t dx, int64_t drow)
{
    const pixman_box32_t *e = pixman_region32_extents(moved);
    int64_t w = e->x2 - e->x1, h = e->y2 - e->y1;
    if (w <= 0 || h <= 0)
        return;
    /* The sources, read before any pel is written. */
    std::vector<uint32_t> tmp((size_t)(w * h));
    // The whole extents are read, gaps between boxes included, so the extents shifted back by (dx,
    // drow) must lie on the surface. Both callers see to that by cutting their regions to the
    // screen.
    for (int64_t r = 0; r < h; r++)
        memcpy(&tmp[(size_t)(r * w)], s.Row((int)(e->y1 + r - drow)) + (e->x1 - dx),
               (size_t)w * sizeof(uint32_t));
    int n;
    const pixman_box32_t *b = pixman_region32_rectangles(moved, &n);
    // Just the region's own boxes are written back; pels in the gaps keep their values.
    for (int i = 0; i < n; i++)
        for (int64_t r = b[i].y1; r < b[i].y2; r++)
            memcpy(s.Row((int)r) + b[i].x1, &tmp[(size_t)((r - e->y1) * w + (b[i].x1 - e->x1))],
                   (size_t)(b[i].x2 - b[i].x1) * sizeof(uint32_t));
}

/* Screen rows to window coordinates (y up), box by box. */
void ToWindow(const pixman_box32_t &win, pixman_region32_t *screen, pixman_region32_t *out)
{
    int64_t h = win.y2 - win.y1;
    int n;
    const pixman_box32_t *b = pixman_region32_rectangles(screen, &n);
    std::vector<pixman_box32_t> boxes;
    // The flip exchanges the roles of y1 and y2: in a window on rows 100 to 300, rows 250 to 280
    // become y 20 to 50.
    for (int i = 0; i < n; i++)
        boxes.push_back({Clamp32(b[i].x1 - win.x1), Clamp32(win.y1 + h - b[i].y2),
                         Clamp32(b[i].x2 - win.x1), Clamp32(win.y1 + h - b[i].y1)});
    pixman_region32_fini(out);
    // Flipped boxes are no longer in the top-down order pixman keeps, so the region is rebuilt
    // from the list instead of being edited.
    pixman_region32_init_rects(out, boxes.data(), (int)boxes.size());
}

} // namespace

} // namespace pm::gfx

using namespace pm::gfx;

namespace pm::shared {

// Here dy counts screen rows, positive downwards, unlike the dy of WinScrollWindow. A destination
// pel whose source lies off the screen is left alone.
void CopyScreenPixels(const pixman_region32_t *dst, int dx, int dy)
{
    Surface &s = Screen();
    pixman_region32_t moved;
    pixman_region32_init_rect(&moved, 0, 0, (unsigned)s.width, (unsigned)s.height);
    pixman_region32_translate(&moved, dx, dy); /* where on-screen sources go */
    pixman_region32_intersect(&moved, &moved, (pixman_region32_t *)dst);
    pixman_region32_intersect_rect(&moved, &moved, 0, 0, (unsigned)s.width, (unsigned)s.height);
    MovePels(s, &moved, dx, dy);
    pixman_region32_fini(&moved);
}

} // namespace pm::shared

extern "C" {

LONG WinScrollWindow(HWND hwnd, LONG dx, LONG dy, PRECTL prclScroll, PRECTL prclClip,
                     HRGN hrgnUpdate, PRECTL prclUpdate, ULONG fsScroll)
{
    pixman_box32_t win;
    if (!pm::shared::IsLiveWindow(hwnd) || !pm::shared::WindowScreenBox(hwnd, &win))
        return Fail(PMERR_INVALID_HWND, RGN_ERROR);
    Region *update = nullptr;
    // The handle is checked before any pel moves, so a bad one leaves the screen unchanged.
    if (hrgnUpdate && !(update = LookupRegion(hrgnUpdate)))
        return RGN_ERROR;
    Surface &s = Screen();
    RECTL whole = {0, 0, win.x2 - win.x1, win.y2 - win.y1};

    pixman_region32_t area, clip, moved, vacated;
    // All four must be initialised here, because ScreenRect releases what it is given before
    // filling it.
    pixman_region32_init(&area);
    pixman_region32_init(&clip);
    pixman_region32_init(&moved);
    pixman_region32_init(&vacated);
    ScreenRect(win, prclScroll ? *prclScroll : whole, &area);
    pm::shared::WindowVisibleRegion(hwnd, &clip);
    pixman_region32_intersect(&area, &area, &clip);
    if (prclClip) {
        ScreenRect(win, *prclClip, &clip);
        pixman_region32_intersect(&area, &area, &clip);
    }
    pixman_region32_intersect_rect(&area, &area, 0, 0, (unsigned)s.width, (unsigned)s.height);

    /* Pels go dx to the right and dy up, which is -dy rows. */
    int64_t drow = -ClampCoord(dy);
    pixman_region32_copy(&moved, &area);
    pixman_region32_translate(&moved, Clamp32(ClampCoord(dx)), Clamp32(drow));
    // A pel moves only if both its old and new places lie in the area, so nothing is drawn over
    // other windows or taken from them.
    pixman_region32_intersect(&moved, &moved, &area);
    MovePels(s, &moved, ClampCoord(dx), drow);
    // In an area 100 pels wide with dx = 10, columns 10 to 99 are moved and 0 to 9 vacated. With
    // dx = 100 or more nothing moves and the whole area is vacated.
    pixman_region32_subtract(&vacated, &area, &moved);

    // Invalidation takes screen rows, so it uses the region before ToWindow converts it.
    if (fsScroll & SW_INVALIDATERGN)
        pm::shared::InvalidateScreenRegion(&vacated);
    pixman_region32_t local;
    pixman_region32_init(&local);
    ToWindow(win, &vacated, &local);
    int n = pixman_region32_n_rects(&local);
    if (prclUpdate) {
        const pixman_box32_t *e = pixman_region32_extents(&local);
        *prclUpdate = n ? RECTL{e->x1, e->y1, e->x2, e->y2} : RECTL{0, 0, 0, 0};
    }
    if (update)
        pixman_region32_copy(&update->r, &local);
    pixman_region32_fini(&local);
    pixman_region32_fini(&area);
    pixman_region32_fini(&clip);
    pixman_region32_fini(&moved);
    pixman_region32_fini(&vacated);
    return n == 0 ? RGN_NULL : n == 1 ? RGN_RECT : RGN_COMPLEX;
}

} // extern "C"
