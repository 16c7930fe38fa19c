/*
 * blit.cpp --
 *
 *	Bit-block transfers: bitwise on the pixel values (24-bit colours, or
 *	palette indices), clipped to the target's clip region.
 */
/* The pel loops are the stand-in's hot path; let GCC vectorise them. */
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("tree-vectorize")
#endif

#include <string.h>

#include <algorithm>

#include "blit.h"

namespace pm::gfx {

namespace {

struct Conv {
    bool monoToColourCopy = false; /* 0xCC or 0x33 with the mono rules */
    bool invert = false;           /* 0x33 */
    bool monoToColourMask = false;
    bool colourToMono = false;
    uint32_t fg = 0, bg = 0, mask = 0;

    uint32_t Source(uint32_t v) const
    {
        if (monoToColourMask)
            return v ? mask : 0;
        if (colourToMono)
            return v & 1;
        return v;
    }
};

/* A copy of the source area when it shares the target's store, so that
 * overlapping transfers read what was there before.  Only the part inside
 * the store is copied, addressed as before: what lies outside reads as
 * outside the copy, as it would outside another store.  Null when no pel
 * of the source exists (or no memory for the copy). */
const Surface *Snapshot(const Surface *src, const Surface *dst, int64_t *scol, int64_t *srow,
                        int64_t sw, int64_t sh, Surface *tmp)
{
    if (src != dst)
        return src;
    int64_t x0 = std::max<int64_t>(*scol, 0), y0 = std::max<int64_t>(*srow, 0);
    int64_t x1 = std::min<int64_t>(*scol + sw, src->width);
    int64_t y1 = std::min<int64_t>(*srow + sh, src->height);
    if (x1 <= x0 || y1 <= y0 || !tmp->Resize((int)(x1 - x0), (int)(y1 - y0), src->mask))
        return nullptr;
    for (int64_t r = y0; r < y1; r++)
        memcpy(tmp->Row((int)(r - y0)), src->Row((int)r) + x0, (size_t)(x1 - x0) * sizeof(uint32_t));
    *scol -= x0;
    *srow -= y0;
    return tmp;
}

} // namespace

void Blit(Target &t, BlitRect r, const Surface *src, int64_t scol, int64_t srow, int64_t sw,
          int64_t sh, unsigned rop, bool monoRules)
{
    if (r.w <= 0 || r.h <= 0 || (src && (sw <= 0 || sh <= 0)))
        return;
    bool stretch = src && (sw != r.w || sh != r.h);
    if (src && !stretch) {
        /* Only the part whose source lies inside the source store. */
        int64_t dx0 = std::max<int64_t>(0, -scol), dy0 = std::max<int64_t>(0, -srow);
        int64_t dx1 = std::min<int64_t>(r.w, src->width - scol);
        int64_t dy1 = std::min<int64_t>(r.h, src->height - srow);
        if (dx1 <= dx0 || dy1 <= dy0)
            return;
        r.col += dx0;
        scol += dx0;
        r.row += dy0;
        srow += dy0;
        r.w = sw = dx1 - dx0;
        r.h = sh = dy1 - dy0;
    }
    Surface tmp;
    if (src && !(src = Snapshot(src, t.s, &scol, &srow, sw, sh, &tmp)))
        return;

    Conv cv;
    cv.mask = t.s->mask;
    if (src && src->Mono() && !t.s->Mono()) {
        if (monoRules && (rop == ROP_SRCCOPY || rop == ROP_NOTSRCCOPY)) {
            cv.monoToColourCopy = true;
            cv.invert = rop == ROP_NOTSRCCOPY;
            cv.fg = PixelOf(t.ps, t.ps->a.imageColor, t.s);
            cv.bg = PixelOf(t.ps, t.ps->a.imageBack, t.s);
        } else {
            cv.monoToColourMask = true;
        }
    } else if (src && !src->Mono() && t.s->Mono()) {
        cv.colourToMono = true;
    }
    Ink pat;
    bool usePattern = RopUsesPattern(rop);
    if (usePattern)
        AreaInk(t, &pat);
    bool plain = src && !stretch && !cv.monoToColourCopy && !cv.monoToColourMask &&
                 !cv.colourToMono && src->mask == t.s->mask;

    int n;
    const pixman_box32_t *b = pixman_region32_rectangles(&t.clip, &n);
    for (int i = 0; i < n; i++) {
        int64_t r0 = std::max<int64_t>(r.row, b[i].y1), r1 = std::min<int64_t>(r.row + r.h, b[i].y2);
        int64_t c0 = std::max<int64_t>(r.col, b[i].x1), c1 = std::min<int64_t>(r.col + r.w, b[i].x2);
        if (c0 >= c1)
            continue;
        for (int64_t ty = r0; ty < r1; ty++) {
            uint32_t *d = t.s->Row((int)ty);
            const uint32_t *s = nullptr;
            if (src) {
                int64_t sy = srow + (stretch ? (ty - r.row) * sh / r.h : ty - r.row);
                if (sy < 0 || sy >= src->height)
                    continue;
                s = src->Row((int)sy);
            }
            if (plain && rop == ROP_SRCCOPY) {
                memcpy(d + c0, s + scol + (c0 - r.col), (size_t)(c1 - c0) * sizeof *d);
                continue;
            }
            if (plain && rop == ROP_SRCINVERT) {
                const uint32_t *sp = s + scol + (c0 - r.col);
                for (int64_t x = 0; x < c1 - c0; x++)
                    d[c0 + x] ^= sp[x];
                continue;
            }
            for (int64_t tx = c0; tx < c1; tx++) {
                uint32_t sv = 0;
                if (src) {
                    int64_t sx = scol + (stretch ? (tx - r.col) * sw / r.w : tx - r.col);
                    if (sx < 0 || sx >= src->width)
                        continue;
                    sv = s[sx];
                    if (cv.monoToColourCopy) {
                        d[tx] = ((sv != 0) != cv.invert) ? cv.fg : cv.bg;
                        continue;
                    }
                    sv = cv.Source(sv);
                }
                uint32_t pv = 0;
                if (usePattern) {
                    bool bit = pat.pat == Ink::kSolid ||
                               (pat.pat == Ink::kBitmap && pat.PatternBit(tx, ty));
                    pv = bit ? pat.fg : pat.bg;
                }
                d[tx] = Rop3(rop, pv, sv, d[tx]) & cv.mask;
            }
        }
    }
}

} // namespace pm::gfx
