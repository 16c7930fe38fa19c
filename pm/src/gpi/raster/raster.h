/*
 * raster.h --
 *
 *	Where a drawing call puts its pixels: the target of a presentation
 *	space (its pixel store, the drawable's place in it and the clip), the
 *	ink that paints a run of pixels (colour and mix for pattern 1-bits,
 *	back colour and back mix for 0-bits), and the boolean functions of
 *	mixes and raster operations.
 */
#ifndef PM_GPI_RASTER_H
#define PM_GPI_RASTER_H

#include <stdint.h>

#include <vector>

#include "../gfx.h"

namespace pm::gfx {

/* A mix as a function of source s and destination d: bit (2s + d) of the
 * truth table is the result for one bit. */
inline uint32_t Mix2(unsigned tt, uint32_t s, uint32_t d)
{
    uint32_t r = 0;
    if (tt & 8)
        r |= s & d;
    if (tt & 4)
        r |= s & ~d;
    if (tt & 2)
        r |= ~s & d;
    if (tt & 1)
        r |= ~s & ~d;
    return r;
}

/* A ternary raster operation on pattern p, source s, destination d: bit
 * (4p + 2s + d) of rop. */
inline uint32_t Rop3(unsigned rop, uint32_t p, uint32_t s, uint32_t d)
{
    uint32_t r = 0;
    for (unsigned m = 0; m < 8; m++) {
        if (!(rop & (1u << m)))
            continue;
        r |= ((m & 4) ? p : ~p) & ((m & 2) ? s : ~s) & ((m & 1) ? d : ~d);
    }
    return r;
}

constexpr unsigned kMixLeaveAlone = 0xA;
constexpr unsigned kMixOverpaint = 0xC;
constexpr unsigned kMixInvalid = 0xFF;

/* FM_* (or BM_*) to truth table; kMixInvalid for an unknown mix. */
unsigned MixTable(LONG mix, bool back);

/* Coordinates are held to +-2^40 before any arithmetic, far outside every
 * store, so that no sum or difference of them overflows. */
constexpr int64_t kCoordLimit = (int64_t)1 << 40;
inline int64_t ClampCoord(int64_t v) { return v < -kCoordLimit ? -kCoordLimit : v > kCoordLimit ? kCoordLimit : v; }

/* The drawable of a presentation space within its pixel store. */
struct Target {
    Surface *s = nullptr;
    PS *ps = nullptr;
    int ox = 0, oy = 0; /* the drawable's top-left in the store */
    int w = 0, h = 0;   /* the drawable's size (h drives the y flip) */
    pixman_region32_t clip; /* store coordinates */

    Target() { pixman_region32_init(&clip); }
    ~Target() { pixman_region32_fini(&clip); }
    Target(const Target &) = delete;
    Target &operator=(const Target &) = delete;

    /* False when the PS has nothing to draw on (no bitmap, dead window). */
    bool Open(PS *ps);
    bool Empty() const { return !pixman_region32_not_empty(&clip); }

    /* Drawable coordinates (y up) to store columns and rows. */
    int64_t Col(int64_t px) const { return (int64_t)ox + ClampCoord(px); }
    int64_t PointRow(int64_t py) const { return (int64_t)oy + h - ClampCoord(py); }
    int64_t AreaTopRow(int64_t yt) const { return (int64_t)oy + h - ClampCoord(yt); }
};

/* How a run of pixels is painted. */
struct Ink {
    enum PatKind { kSolid, kNoShade, kBitmap } pat = kSolid;
    uint32_t fg = 0, bg = 0;          /* store pixels */
    unsigned mix = kMixOverpaint;     /* for pattern 1-bits */
    unsigned backMix = kMixLeaveAlone; /* for pattern 0-bits */
    uint32_t mask = 0xFFFFFF;
    const Surface *bits = nullptr; /* kBitmap: the pattern */
    int64_t patCol = 0, patRow = 0; /* pattern origin, see PatternBit */

    bool PatternBit(int64_t col, int64_t row) const;
};

/* The ink of area primitives (colour, pattern and mixes of the PS), of
 * lines, of text and of a plain colour. */
bool AreaInk(const Target &t, Ink *ink);
void LineInk(const Target &t, Ink *ink);
void CharInk(const Target &t, Ink *ink);
bool PlainInk(const Target &t, LONG color, LONG mix, Ink *ink);

/* Paint [x0, x1) x [row0, row1) and one row's run, in store coordinates,
 * clipped. */
void PaintRect(Target &t, int64_t row0, int64_t row1, int64_t x0, int64_t x1, const Ink &ink);
void PaintSpan(Target &t, int64_t row, int64_t x0, int64_t x1, const Ink &ink);

/* A set of pixels collected before painting, so that a primitive paints
 * each pixel once whatever its mix. */
class PixelSet {
  public:
    /* Covers [col0, col1) x [row0, row1) of the store, as far as the
     * clip's extents reach. */
    PixelSet(const Target &t, int64_t col0, int64_t row0, int64_t col1, int64_t row1);
    void Add(int64_t col, int64_t row);
    void AddRect(int64_t col0, int64_t row0, int64_t col1, int64_t row1);
    void Paint(Target &t, const Ink &ink) const;
    bool Any() const { return any_; }

  private:
    int64_t x0_ = 0, y0_ = 0, w_ = 0, h_ = 0;
    std::vector<uint8_t> m_;
    bool any_ = false;
};

} // namespace pm::gfx

#endif /* PM_GPI_RASTER_H */
