/*
 * region.cpp --
 *
 *	The valid region of a photo: the rectangles written since the last
 *	blank, in int coordinates.  Stores of whole rows or columns next to
 *	each other merge into one rectangle, so a picture read row by row
 *	stays one rectangle.
 */
#include "ext/Photo/photo_int.h"

namespace {

/*
 * Past this many rectangles the region is held as its bounding box: a
 * store pattern that never merges (single pixels far apart) must not
 * make the list grow with every store.
 */
const int kMaxRects = 4096;

bool
contains(const PhotoRect &outer, const PhotoRect &inner)
{
    return inner.x >= outer.x && inner.y >= outer.y
           && (long long)inner.x + inner.width <= (long long)outer.x + outer.width
           && (long long)inner.y + inner.height <= (long long)outer.y + outer.height;
}

/* The union of a and b when it is a rectangle itself (they share a full
 * side and touch or overlap across it), else false. */
bool
mergeable(const PhotoRect &a, const PhotoRect &b, PhotoRect *merged)
{
    long long aRight = (long long)a.x + a.width, bRight = (long long)b.x + b.width;
    long long aBottom = (long long)a.y + a.height, bBottom = (long long)b.y + b.height;

    if (a.x == b.x && a.width == b.width && b.y <= aBottom && a.y <= bBottom) {
        merged->x = a.x;
        merged->width = a.width;
        merged->y = a.y < b.y ? a.y : b.y;
        merged->height = (int)((aBottom > bBottom ? aBottom : bBottom) - merged->y);
        return true;
    }
    if (a.y == b.y && a.height == b.height && b.x <= aRight && a.x <= bRight) {
        merged->y = a.y;
        merged->height = a.height;
        merged->x = a.x < b.x ? a.x : b.x;
        merged->width = (int)((aRight > bRight ? aRight : bRight) - merged->x);
        return true;
    }
    return false;
}

void
removeAt(PhotoRegion *region, int i)
{
    region->rects[i] = region->rects[--region->count];
}

/* Room for one more rectangle, from Perl's allocator like the records of
 * the core: the list is small, and running out of memory ends the process. */
void
append(PhotoRegion *region, const PhotoRect &rect)
{
    if (region->count == region->space) {
        region->space = region->space == 0 ? 4 : region->space * 2;
        region->rects = (PhotoRect *)saferealloc(region->rects,
                                                 (size_t)region->space * sizeof(PhotoRect));
    }
    region->rects[region->count++] = rect;
}

} // namespace

/* Adds a rectangle. */
void
PhotoRegionAdd(PhotoRegion *region, int x, int y, int width, int height)
{
    PhotoRect rect = {x, y, width, height};

    if (width <= 0 || height <= 0) {
        return;
    }
    for (int i = 0; i < region->count;) {
        PhotoRect merged;

        if (contains(region->rects[i], rect)) {
            return;
        }
        if (contains(rect, region->rects[i])) {
            removeAt(region, i);
        } else if (mergeable(region->rects[i], rect, &merged)) {
            removeAt(region, i);
            rect = merged;
            i = 0;          /* the larger rectangle may merge again */
        } else {
            i++;
        }
    }
    if (region->count >= kMaxRects) {
        PhotoRect box;

        append(region, rect);
        PhotoRegionBox(region, &box);
        region->count = 0;
        rect = box;
    }
    append(region, rect);
}

/* Intersects the region with the rectangle (0, 0, width, height). */
void
PhotoRegionClip(PhotoRegion *region, int width, int height)
{
    for (int i = 0; i < region->count;) {
        PhotoRect *r = &region->rects[i];
        long long right = (long long)r->x + r->width;
        long long bottom = (long long)r->y + r->height;

        if (right > width) {
            right = width;
        }
        if (bottom > height) {
            bottom = height;
        }
        if (r->x < 0) {
            r->x = 0;
        }
        if (r->y < 0) {
            r->y = 0;
        }
        if (right <= r->x || bottom <= r->y) {
            removeAt(region, i);
            continue;
        }
        r->width = (int)(right - r->x);
        r->height = (int)(bottom - r->y);
        i++;
    }
}

/* The bounding box; 0 x 0 at the origin for an empty region. */
void
PhotoRegionBox(const PhotoRegion *region, PhotoRect *box)
{
    long long left = 0, top = 0, right = 0, bottom = 0;

    for (int i = 0; i < region->count; i++) {
        const PhotoRect &r = region->rects[i];
        long long rRight = (long long)r.x + r.width, rBottom = (long long)r.y + r.height;

        if (i == 0 || r.x < left) {
            left = r.x;
        }
        if (i == 0 || r.y < top) {
            top = r.y;
        }
        if (i == 0 || rRight > right) {
            right = rRight;
        }
        if (i == 0 || rBottom > bottom) {
            bottom = rBottom;
        }
    }
    box->x = (int)left;
    box->y = (int)top;
    box->width = (int)(right - left);
    box->height = (int)(bottom - top);
}

/* Empties the region and gives back its memory. */
void
PhotoRegionClear(PhotoRegion *region)
{
    safefree(region->rects);
    region->rects = NULL;
    region->count = 0;
    region->space = 0;
}
