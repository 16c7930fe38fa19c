/*
 * paint.cpp --
 *
 *	Targets, inks and the painting of runs of pixels: every primitive
 *	ends here, clipped to its target's clip region.
 */
/* The pel loops are the stand-in's hot path; let GCC vectorise them. */
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("tree-vectorize")
#endif

#include <algorithm>

#include "../../shared.h"
#include "raster.h"

namespace pm::gfx {

namespace {

// The % operator keeps the sign of the dividend, so -1 % 8 gives -1, which becomes 7 here.
// Patterns thus repeat evenly to the left of and above their origin. m must be positive.
int64_t Mod(int64_t a, int64_t m)
{
    int64_t r = a % m;
    return r < 0 ? r + m : r;
}

/* One run with one mix: a loop per truth table, so the compiler sees a
 * constant function. */
template <unsigned TT> void MixRun(uint32_t *p, int64_t n, uint32_t s, uint32_t mask)
{
    for (int64_t i = 0; i < n; i++)
        p[i] = Mix2(TT, s, p[i]) & mask;
}

// Turns the run-time table into one of the constant loops. 0xA yields the target itself, so
// nothing is written, and 0xC yields the source alone, so a fill is enough.
void MixRunAny(unsigned tt, uint32_t *p, int64_t n, uint32_t s, uint32_t mask)
{
    switch (tt & 0xF) {
    case 0x0: MixRun<0x0>(p, n, s, mask); break;
    case 0x1: MixRun<0x1>(p, n, s, mask); break;
    case 0x2: MixRun<0x2>(p, n, s, mask); break;
    case 0x3: MixRun<0x3>(p, n, s, mask); break;
    case 0x4: MixRun<0x4>(p, n, s, mask); break;
    case 0x5: MixRun<0x5>(p, n, s, mask); break;
    case 0x6: MixRun<0x6>(p, n, s, mask); break;
    case 0x7: MixRun<0x7>(p, n, s, mask); break;
    case 0x8: MixRun<0x8>(p, n, s, mask); break;
    case 0x9: MixRun<0x9>(p, n, s, mask); break;
    case 0xA: break;
    case 0xB: MixRun<0xB>(p, n, s, mask); break;
    case 0xC: std::fill(p, p + n, s & mask); break;
    case 0xD: MixRun<0xD>(p, n, s, mask); break;
    case 0xE: MixRun<0xE>(p, n, s, mask); break;
    case 0xF: MixRun<0xF>(p, n, s, mask); break;
    }
}

// Does no clipping: the row and [x0, x1) must lie inside the store, which PaintRect ensures by
// cutting to the clip first.
void PaintRun(Surface &s, int64_t row, int64_t x0, int64_t x1, const Ink &ink)
{
    uint32_t *p = s.Row((int)row);
    switch (ink.pat) {
    case Ink::kSolid:
        MixRunAny(ink.mix, p + x0, x1 - x0, ink.fg, ink.mask);
        return;
    case Ink::kNoShade:
        // A no-shade pattern has no set bits, so the whole run takes the back colour and back mix.
        MixRunAny(ink.backMix, p + x0, x1 - x0, ink.bg, ink.mask);
        return;
    case Ink::kBitmap:
        for (int64_t x = x0; x < x1; x++) {
            if (ink.PatternBit(x, row))
                p[x] = Mix2(ink.mix, ink.fg, p[x]) & ink.mask;
            else if (ink.backMix != kMixLeaveAlone)
                p[x] = Mix2(ink.backMix, ink.bg, p[x]) & ink.mask;
        }
        return;
    }
}

// Picks solid, no-shade or bitmap. A set id that is unknown, or whose bitmap is missing or has no
// pels, falls back to solid.
void SetPattern(const Target &t, Ink *ink)
{
    const PS *ps = t.ps;
    ink->pat = Ink::kSolid;
    if (ps->a.patternSet != LCID_DEFAULT) {
        auto it = ps->ids.find(ps->a.patternSet);
        if (it != ps->ids.end() && it->second.bitmap && !it->second.bitmap->surf.px.empty()) {
            ink->pat = Ink::kBitmap;
            ink->bits = &it->second.bitmap->surf;
            ink->patCol = (int64_t)t.ox + ps->a.patternRef.x;
            // The reference point counts upwards from the target's bottom row, while store rows
            // count downwards. With oy 100, h 50 and y 10, the row is 100 + 50 - 1 - 10 = 139.
            ink->patRow = (int64_t)t.oy + t.h - 1 - ps->a.patternRef.y;
        }
        return;
    }
    if (ps->a.patternSymbol == PATSYM_NOSHADE)
        ink->pat = Ink::kNoShade;
}

} // namespace

unsigned MixTable(LONG mix, bool back)
{
    // Indexed by the mix value. Bit 2 * source + target of an entry is the result for that pair of
    // bits: 0x6 is binary 0110, set where the two differ, hence XOR.
    static const unsigned char kTables[18] = {
        kMixOverpaint, /* FM_DEFAULT */
        0xE,           /* FM_OR */
        0xC,           /* FM_OVERPAINT */
        kMixInvalid,
        0x6,           /* FM_XOR */
        0xA,           /* FM_LEAVEALONE */
        0x8,           /* FM_AND */
        0x2,           /* FM_SUBTRACT */
        0x4,           /* FM_MASKSRCNOT */
        0x0,           /* FM_ZERO */
        0x1,           /* FM_NOTMERGESRC */
        0x9,           /* FM_NOTXORSRC */
        0x5,           /* FM_INVERT */
        0xD,           /* FM_MERGESRCNOT */
        0x3,           /* FM_NOTCOPYSRC */
        0xB,           /* FM_MERGENOTSRC */
        0x7,           /* FM_NOTMASKSRC */
        0xF,           /* FM_ONE */
    };
    if (mix < 0 || mix > FM_ONE)
        return kMixInvalid;
    // The default differs by side: a back mix leaves the target alone, where a fore mix
    // overpaints.
    if (back && mix == BM_DEFAULT)
        return kMixLeaveAlone;
    return kTables[mix];
}

// The clip must already be an initialised region on entry, since it is finished first; this also
// lets a target be opened again. When this returns false the clip is empty.
bool Target::Open(PS *p)
{
    ps = p;
    pixman_region32_fini(&clip);
    pixman_region32_init(&clip);
    switch (p->kind) {
    case PsKind::Memory:
        if (!p->bitmap)
            return false;
        s = &p->bitmap->surf;
        ox = oy = 0;
        w = s->width;
        h = s->height;
        pixman_region32_fini(&clip);
        pixman_region32_init_rect(&clip, 0, 0, (unsigned)w, (unsigned)h);
        return true;
    case PsKind::Screen:
        s = &Screen();
        ox = oy = 0;
        w = s->width;
        h = s->height;
        pixman_region32_fini(&clip);
        pixman_region32_init_rect(&clip, 0, 0, (unsigned)w, (unsigned)h);
        return true;
    case PsKind::Window: {
        if (!pm::shared::IsLiveWindow(p->hwnd))
            return false;
        pixman_box32_t box;
        if (!pm::shared::WindowScreenBox(p->hwnd, &box))
            return false;
        s = &Screen();
        ox = box.x1;
        oy = box.y1;
        w = box.x2 - box.x1;
        h = box.y2 - box.y1;
        // The clip is in screen coordinates: the visible part of the window, cut by the paint clip
        // if there is one.
        pm::shared::WindowVisibleRegion(p->hwnd, &clip);
        if (p->paintClip)
            pixman_region32_intersect(&clip, &clip, p->paintClip);
        // A window may reach past the screen's edge, and the run painters index the store
        // unchecked, so the clip must end at the store.
        pixman_region32_intersect_rect(&clip, &clip, 0, 0, (unsigned)s->width,
                                       (unsigned)s->height);
        return true;
    }
    }
    return false;
}

// v counts pattern rows upwards from the reference row, but the bitmap is stored top row first,
// hence the flip. With height 8 and patRow 149, row 149 gives v = 0 and stored row 7, while row
// 150 gives v = 7 and stored row 0.
bool Ink::PatternBit(int64_t col, int64_t row) const
{
    int64_t u = Mod(col - patCol, bits->width);
    int64_t v = Mod(patRow - row, bits->height);
    return bits->Row(bits->height - 1 - (int)v)[u] != 0;
}

// A bitmap ink only borrows the surface of the pattern set's bitmap, so it must not be used after
// that bitmap is gone.
bool AreaInk(const Target &t, Ink *ink)
{
    const Attrs &a = t.ps->a;
    ink->fg = PixelOf(t.ps, a.areaColor, t.s);
    ink->bg = PixelOf(t.ps, a.areaBack, t.s);
    ink->mix = MixTable(a.areaMix, false);
    ink->backMix = MixTable(a.areaBackMix, true);
    ink->mask = t.s->mask;
    SetPattern(t, ink);
    return true;
}

// The back colour and back mix are left unset, as a solid run reads neither.
void LineInk(const Target &t, Ink *ink)
{
    const Attrs &a = t.ps->a;
    ink->pat = Ink::kSolid;
    ink->fg = PixelOf(t.ps, a.lineColor, t.s);
    ink->mix = MixTable(a.lineMix, false);
    ink->mask = t.s->mask;
}

void CharInk(const Target &t, Ink *ink)
{
    const Attrs &a = t.ps->a;
    ink->pat = Ink::kSolid;
    ink->fg = PixelOf(t.ps, a.charColor, t.s);
    ink->bg = PixelOf(t.ps, a.charBack, t.s);
    ink->mix = MixTable(a.charMix, false);
    ink->backMix = MixTable(a.charBackMix, true);
    ink->mask = t.s->mask;
}

// The ink is filled in even when the mix is out of range, so the caller must check the result
// before painting with it.
bool PlainInk(const Target &t, LONG color, LONG mix, Ink *ink)
{
    ink->pat = Ink::kSolid;
    ink->fg = PixelOf(t.ps, color, t.s);
    ink->mix = MixTable(mix, false);
    ink->mask = t.s->mask;
    return ink->mix != kMixInvalid;
}

// Both ranges are half-open. The boxes of a pixman region do not overlap, so each pixel is mixed
// once, which matters for XOR and invert.
void PaintRect(Target &t, int64_t row0, int64_t row1, int64_t x0, int64_t x1, const Ink &ink)
{
    if (row0 >= row1 || x0 >= x1)
        return;
    int n;
    const pixman_box32_t *b = pixman_region32_rectangles(&t.clip, &n);
    for (int i = 0; i < n; i++) {
        int64_t r0 = std::max<int64_t>(row0, b[i].y1), r1 = std::min<int64_t>(row1, b[i].y2);
        int64_t c0 = std::max<int64_t>(x0, b[i].x1), c1 = std::min<int64_t>(x1, b[i].x2);
        if (c0 >= c1)
            continue;
        for (int64_t r = r0; r < r1; r++)
            PaintRun(*t.s, r, c0, c1, ink);
    }
}

void PaintSpan(Target &t, int64_t row, int64_t x0, int64_t x1, const Ink &ink)
{
    PaintRect(t, row, row + 1, x0, x1, ink);
}

// The mask covers only the part of the area within the clip's extents: columns -5 to 20 against
// extents 0 to 100 give x0_ = 0 and w_ = 20. With no overlap the size is zero and later adds are
// dropped.
PixelSet::PixelSet(const Target &t, int64_t col0, int64_t row0, int64_t col1, int64_t row1)
{
    const pixman_box32_t *e = pixman_region32_extents(&t.clip);
    x0_ = std::max<int64_t>(col0, e->x1);
    y0_ = std::max<int64_t>(row0, e->y1);
    w_ = std::max<int64_t>(0, std::min<int64_t>(col1, e->x2) - x0_);
    h_ = std::max<int64_t>(0, std::min<int64_t>(row1, e->y2) - y0_);
    m_.assign((size_t)(w_ * h_), 0);
}

// Adding a pixel twice sets the same byte, so a figure whose parts overlap is still mixed once per
// pixel.
void PixelSet::Add(int64_t col, int64_t row)
{
    col -= x0_;
    row -= y0_;
    if (col < 0 || row < 0 || col >= w_ || row >= h_)
        return;
    m_[(size_t)(row * w_ + col)] = 1;
    any_ = true;
}

void PixelSet::AddRect(int64_t col0, int64_t row0, int64_t col1, int64_t row1)
{
    col0 = std::max<int64_t>(col0 - x0_, 0);
    col1 = std::min<int64_t>(col1 - x0_, w_);
    row0 = std::max<int64_t>(row0 - y0_, 0);
    row1 = std::min<int64_t>(row1 - y0_, h_);
    for (int64_t r = row0; r < row1; r++) {
        for (int64_t c = col0; c < col1; c++)
            m_[(size_t)(r * w_ + c)] = 1;
        // Reached only when a row is left after cutting, so a non-empty column range here means at
        // least one pixel was set.
        any_ = any_ || col0 < col1;
    }
}

// Joins neighbouring set pixels into spans: a row of 0 1 1 0 1 paints [1, 3) and [4, 5). The spans
// still go through PaintSpan, because the extents may cover gaps between the clip's boxes.
void PixelSet::Paint(Target &t, const Ink &ink) const
{
    if (!any_)
        return;
    for (int64_t r = 0; r < h_; r++) {
        const uint8_t *m = &m_[(size_t)(r * w_)];
        int64_t c = 0;
        while (c < w_) {
            while (c < w_ && !m[c])
                c++;
            int64_t start = c;
            while (c < w_ && m[c])
                c++;
            if (start < c)
                PaintSpan(t, y0_ + r, x0_ + start, x0_ + c, ink);
        }
    }
}

} // namespace pm::gfx
