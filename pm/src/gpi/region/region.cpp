/*
 * region.cpp --
 *
 *	Regions: sets of rectangles [xl, xr) x [yb, yt) in the coordinates
 *	the caller uses, kept as pixman regions (y up, so a box's y1 is its
 *	bottom edge).  The presentation space argument is accepted but not
 *	needed.
 */
#include <algorithm>

#include "../../shared.h"
#include "../gfx.h"

using namespace pm::gfx;

namespace pm::shared {

// Creates, changes, combines and tests regions that live in the shared handle table. Apart from
// creation, the Gpi calls turn a handle into a Region with LookupRegion, which records the error
// for a bad one, and then work on the pixman region inside it. Caller coordinates pass through
// Clamp32, lists of rectangles through SetRects, and the kind of a result comes from Complexity.
// RegionRects gives other code a copy of the same data; it records no error itself and needs out
// to be initialised, since the copy replaces its contents.
bool RegionRects(HRGN hrgn, pixman_region32_t *out)
{
    Region *rgn = G().regions.Get(hrgn);
    if (!rgn)
        return false;
    pixman_region32_copy(out, &rgn->r);
    return true;
}

} // namespace pm::shared

namespace {

// Half the 32-bit range keeps the width and height of a clamped box representable: 1073741823 -
// (-1073741824) is 2147483647, the largest int32_t. Values further out are pulled to the limit,
// not refused.
int32_t Clamp32(LONG v)
{
    return (int32_t)std::clamp<LONG>(v, INT32_MIN / 2, INT32_MAX / 2);
}

/* Replaces r with the union of the non-empty rectangles. */
void SetRects(pixman_region32_t *r, LONG count, const RECTL *rects)
{
    std::vector<pixman_box32_t> boxes;
    for (LONG i = 0; i < count; i++) {
        const RECTL &rc = rects[i];
        if (rc.xLeft < rc.xRight && rc.yBottom < rc.yTop)
            boxes.push_back({Clamp32(rc.xLeft), Clamp32(rc.yBottom), Clamp32(rc.xRight),
                             Clamp32(rc.yTop)});
    }
    // r must already be initialised, because its old storage is released here. An empty list, or
    // one with only empty rectangles, leaves an empty region.
    pixman_region32_fini(r);
    if (boxes.empty())
        pixman_region32_init(r);
    else
        pixman_region32_init_rects(r, boxes.data(), (int)boxes.size());
}

// Pixman keeps a region as disjoint boxes and merges those that line up, so two equal squares side
// by side count as one rectangle, while an L shape needs two boxes and is complex.
LONG Complexity(pixman_region32_t *r)
{
    int n = pixman_region32_n_rects(r);
    return n == 0 ? RGN_NULL : n == 1 ? RGN_RECT : RGN_COMPLEX;
}

} // namespace

extern "C" {

HRGN GpiCreateRegion(HPS hps, LONG lCount, PRECTL arclRectangles)
{
    if (lCount < 0 || (lCount && !arclRectangles))
        return Fail(PMERR_INV_GPI_PARM, (HRGN)0);
    Region *rgn = new Region;
    // SetRects releases what it replaces, so the new region needs a valid empty value first.
    pixman_region32_init(&rgn->r);
    SetRects(&rgn->r, lCount, arclRectangles);
    rgn->handle = G().regions.Add(rgn);
    return rgn->handle;
}

BOOL GpiDestroyRegion(HPS hps, HRGN hrgn)
{
    Region *rgn = LookupRegion(hrgn);
    if (!rgn)
        return FALSE;
    G().regions.Remove(hrgn);
    pixman_region32_fini(&rgn->r);
    delete rgn;
    return TRUE;
}

BOOL GpiSetRegion(HPS hps, HRGN hrgn, LONG lCount, PRECTL arclRectangles)
{
    Region *rgn = LookupRegion(hrgn);
    if (!rgn)
        return FALSE;
    if (lCount < 0 || (lCount && !arclRectangles))
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    SetRects(&rgn->r, lCount, arclRectangles);
    return TRUE;
}

LONG GpiCombineRegion(HPS hps, HRGN hrgnDest, HRGN hrgnSrc1, HRGN hrgnSrc2, LONG lMode)
{
    Region *dst = LookupRegion(hrgnDest), *a = LookupRegion(hrgnSrc1);
    // A copy has one source, so hrgnSrc2 is not looked at and may be a bad handle.
    Region *b = lMode == CRGN_COPY ? a : LookupRegion(hrgnSrc2);
    if (!dst || !a || !b)
        return RGN_ERROR;
    // The result is built apart from the operands, because hrgnDest may name the same region as
    // either source.
    pixman_region32_t out;
    pixman_region32_init(&out);
    switch (lMode) {
    case CRGN_OR:
        pixman_region32_union(&out, &a->r, &b->r);
        break;
    case CRGN_COPY:
        pixman_region32_copy(&out, &a->r);
        break;
    case CRGN_XOR: {
        pixman_region32_t ab, ba;
        pixman_region32_init(&ab);
        pixman_region32_init(&ba);
        // Exclusive or is the union of what only a covers and what only b covers.
        pixman_region32_subtract(&ab, &a->r, &b->r);
        pixman_region32_subtract(&ba, &b->r, &a->r);
        pixman_region32_union(&out, &ab, &ba);
        pixman_region32_fini(&ab);
        pixman_region32_fini(&ba);
        break;
    }
    case CRGN_AND:
        pixman_region32_intersect(&out, &a->r, &b->r);
        break;
    case CRGN_DIFF:
        pixman_region32_subtract(&out, &a->r, &b->r);
        break;
    default:
        // An unknown mode leaves the destination as it was.
        pixman_region32_fini(&out);
        return Fail(PMERR_INV_GPI_PARM, RGN_ERROR);
    }
    pixman_region32_fini(&dst->r);
    // The assignment hands the storage of out over to dst, so out must not be released afterwards.
    dst->r = out;
    return Complexity(&dst->r);
}

LONG GpiQueryRegionBox(HPS hps, HRGN hrgn, PRECTL prclBound)
{
    Region *rgn = LookupRegion(hrgn);
    if (!rgn)
        return RGN_ERROR;
    if (!prclBound)
        return Fail(PMERR_INV_GPI_PARM, RGN_ERROR);
    LONG c = Complexity(&rgn->r);
    if (c == RGN_NULL) {
        *prclBound = {0, 0, 0, 0};
    } else {
        const pixman_box32_t *e = pixman_region32_extents(&rgn->r);
        *prclBound = {e->x1, e->y1, e->x2, e->y2};
    }
    return c;
}

LONG GpiRectInRegion(HPS hps, HRGN hrgn, PRECTL prclRect)
{
    Region *rgn = LookupRegion(hrgn);
    if (!rgn)
        return RRGN_ERROR;
    if (!prclRect)
        return Fail(PMERR_INV_GPI_PARM, RRGN_ERROR);
    const RECTL &rc = *prclRect;
    if (rc.xLeft >= rc.xRight || rc.yBottom >= rc.yTop)
        return RRGN_OUTSIDE;
    pixman_box32_t box = {Clamp32(rc.xLeft), Clamp32(rc.yBottom), Clamp32(rc.xRight),
                          Clamp32(rc.yTop)};
    switch (pixman_region32_contains_rectangle(&rgn->r, &box)) {
    case PIXMAN_REGION_IN:
        return RRGN_INSIDE;
    case PIXMAN_REGION_PART:
        return RRGN_PARTIAL;
    default:
        return RRGN_OUTSIDE;
    }
}

/* A point (px, py) lies in [xl, xr) x [yb, yt) when xl <= px < xr and
 * yb < py <= yt. */
LONG GpiPtInRegion(HPS hps, HRGN hrgn, PPOINTL pptlPoint)
{
    Region *rgn = LookupRegion(hrgn);
    if (!rgn)
        return PRGN_ERROR;
    if (!pptlPoint)
        return Fail(PMERR_INV_GPI_PARM, PRGN_ERROR);
    // Boxes include their lower y and exclude their upper one, the reverse of the rule above, so y
    // is lowered by one. With yb = 0 and yt = 10, py = 10 tests as 9 and is inside, while py = 0
    // tests as -1 and is outside.
    bool in = pixman_region32_contains_point(&rgn->r, Clamp32(pptlPoint->x),
                                             Clamp32(pptlPoint->y) - 1, nullptr);
    return in ? PRGN_INSIDE : PRGN_OUTSIDE;
}

BOOL GpiOffsetRegion(HPS hps, HRGN hrgn, PPOINTL pptlOffset)
{
    Region *rgn = LookupRegion(hrgn);
    if (!rgn)
        return FALSE;
    if (!pptlOffset)
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    pixman_region32_translate(&rgn->r, Clamp32(pptlOffset->x), Clamp32(pptlOffset->y));
    return TRUE;
}

} // extern "C"
