/*
 * bits.h --
 *
 *	Bitmap data in memory as the bits-transfer calls and bitmap
 *	creation see it: rows bottom to top, each padded to 4 bytes; 1, 4 and
 *	8 bits per pel through a colour table of (blue, green, red, 0)
 *	entries, 1-bit rows with the most significant bit leftmost; 24 and 32
 *	bits per pel in blue, green, red order.
 */
#ifndef PM_GPI_BITS_H
#define PM_GPI_BITS_H

#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "../gfx.h"

namespace pm::gfx {

/* The header fields that cbFix covers (others read as 0). */
struct Header {
    ULONG cx = 0, cy = 0;
    USHORT cPlanes = 0, cBitCount = 0;
    ULONG cclrUsed = 0;
};
bool ReadHeader(const BITMAPINFOHEADER2 *h, Header *out);

struct BitsFormat {
    int bitCount = 0;
    int64_t width = 0, height = 0;
    size_t stride = 0;
    std::vector<uint32_t> table; /* 0xRRGGBB, for up to 8 bits per pel */
};

/* Describes data of the given header; false (with the error recorded) for
 * a format the stand-in does not read or a size that does not fit. */
bool ReadFormat(const BITMAPINFO2 *info, BitsFormat *f);

/* Pel x of a data row as a target pixel of a store: table colours (or raw
 * indices into a 1-bit store), 24-bit colours as they are, turned into
 * palette indices on a palette device. */
uint32_t DataPel(const BitsFormat &f, const uint8_t *row, int64_t x, const PS *ps,
                 const Surface &target);

/* Writes rows [scanStart, scanStart + scans) of s, counted from the
 * bottom, from data of format f; answers the rows written. */
LONG WriteScans(const PS *ps, Surface &s, LONG scanStart, LONG scans, const uint8_t *data,
                const BitsFormat &f);

} // namespace pm::gfx

#endif /* PM_GPI_BITS_H */
