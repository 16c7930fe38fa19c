/*
 * blit.h --
 *
 *	The bit-block transfer shared by GpiBitBlt and GpiDrawBits: a
 *	ternary raster operation of the target's pattern, a source store and
 *	the target, with the rules for 1-bit sources on colour targets.
 */
#ifndef PM_GPI_BLIT_H
#define PM_GPI_BLIT_H

#include "raster.h"

namespace pm::gfx {

/* A rectangle of the target's store. */
struct BlitRect {
    int64_t col = 0, row = 0, w = 0, h = 0;
};

/* Paints r from the area [scol, scol + sw) x [srow, srow + sh) of src
 * (null when the operation has no source), stretched to r's size by
 * nearest pels.  With monoRules a 1-bit source on a colour target takes
 * the target's image colour for 1 and back colour for 0 under 0xCC (the
 * other way round under 0x33), and acts as an all-ones or all-zeros mask
 * under any other operation. */
void Blit(Target &t, BlitRect r, const Surface *src, int64_t scol, int64_t srow, int64_t sw,
          int64_t sh, unsigned rop, bool monoRules);

inline bool RopUsesSource(unsigned rop) { return (((rop >> 2) ^ rop) & 0x33) != 0; }
inline bool RopUsesPattern(unsigned rop) { return (((rop >> 4) ^ rop) & 0x0F) != 0; }

} // namespace pm::gfx

#endif /* PM_GPI_BLIT_H */
