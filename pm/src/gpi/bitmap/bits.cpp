/*
 * bits.cpp --
 *
 *	Reading and writing bitmap data: the format of a header, the bits
 *	transfers into and out of the bitmap of a presentation space, and
 *	drawing data straight into a presentation space.
 */
#include <string.h>

#include <algorithm>

#include "../raster/blit.h"
#include "../raster/raster.h"
#include "bits.h"

namespace pm::gfx {

namespace {

/* A data width or height beyond this is refused before any size is
 * computed from it. */
constexpr ULONG kMaxSide = 1u << 16;

/* The end of each field, counted as the header's nominal 4-byte ULONGs
 * and 2-byte USHORTs. */
constexpr ULONG kEndCy = 12, kEndBitCount = 16, kEndClrUsed = 36;

bool ValidBitCount(int n) { return n == 1 || n == 4 || n == 8 || n == 24 || n == 32; }

uint32_t RgbOfTable(const RGB2 &c) { return ((uint32_t)c.bRed << 16) | ((uint32_t)c.bGreen << 8) | c.bBlue; }

} // namespace

bool ReadHeader(const BITMAPINFOHEADER2 *h, Header *out)
{
    if (!h || h->cbFix < kEndBitCount)
        return Fail(PMERR_INV_GPI_PARM, false);
    out->cx = h->cx;
    out->cy = h->cbFix >= kEndCy ? h->cy : 0;
    out->cPlanes = h->cPlanes;
    out->cBitCount = h->cBitCount;
    out->cclrUsed = h->cbFix >= kEndClrUsed ? h->cclrUsed : 0;
    return true;
}

bool ReadFormat(const BITMAPINFO2 *info, BitsFormat *f)
{
    Header h;
    if (!ReadHeader((const BITMAPINFOHEADER2 *)info, &h))
        return false;
    if (h.cPlanes != 1 || !ValidBitCount(h.cBitCount) || h.cx == 0 || h.cy == 0 ||
        h.cx > kMaxSide || h.cy > kMaxSide)
        return Fail(PMERR_INV_GPI_PARM, false);
    f->bitCount = h.cBitCount;
    f->width = (int64_t)h.cx;
    f->height = (int64_t)h.cy;
    f->stride = (size_t)((f->bitCount * f->width + 31) / 32) * 4;
    f->table.clear();
    if (f->bitCount <= 8) {
        ULONG n = h.cclrUsed ? std::min<ULONG>(h.cclrUsed, 1u << f->bitCount) : 1u << f->bitCount;
        for (ULONG i = 0; i < n; i++)
            f->table.push_back(RgbOfTable(info->argbColor[i]));
    }
    return true;
}

uint32_t DataPel(const BitsFormat &f, const uint8_t *row, int64_t x, const PS *ps,
                 const Surface &target)
{
    uint32_t rgb;
    if (f.bitCount <= 8) {
        uint32_t index;
        if (f.bitCount == 1)
            index = (row[x >> 3] >> (7 - (x & 7))) & 1;
        else if (f.bitCount == 4)
            index = (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
        else
            index = row[x];
        if (target.Mono())
            return index & 1;
        rgb = index < f.table.size() ? f.table[index] : 0;
    } else {
        const uint8_t *p = row + x * (f.bitCount / 8);
        rgb = ((uint32_t)p[2] << 16) | ((uint32_t)p[1] << 8) | p[0];
        if (target.Mono())
            return rgb & 1;
    }
    if (PaletteDevice())
        return NearestIndex(PSPalette(ps), rgb);
    return rgb;
}

/* The rows [scanStart, scanStart + scans) counted from the bottom that
 * both the bitmap and the data have. */
static LONG ClipScans(const Surface &s, const BitsFormat &f, LONG scanStart, LONG scans)
{
    if (scanStart < 0 || scans < 0 || scanStart >= s.height)
        return 0;
    return (LONG)std::min<int64_t>({(int64_t)scans, (int64_t)s.height - scanStart, f.height});
}

LONG WriteScans(const PS *ps, Surface &s, LONG scanStart, LONG scans, const uint8_t *data,
                const BitsFormat &f)
{
    LONG n = ClipScans(s, f, scanStart, scans);
    int64_t w = std::min<int64_t>(f.width, s.width);
    for (LONG k = 0; k < n; k++) {
        const uint8_t *src = data + (size_t)k * f.stride;
        uint32_t *dst = s.Row(s.height - 1 - (scanStart + k));
        for (int64_t x = 0; x < w; x++)
            dst[x] = DataPel(f, src, x, ps, s);
    }
    return n;
}

} // namespace pm::gfx

using namespace pm::gfx;

namespace {

/* The bitmap of a PS and the format of data for it; null (with the error
 * recorded) when either is missing. */
Bitmap *ScansTarget(HPS hps, PBYTE buffer, PBITMAPINFO2 info, PS **psOut, BitsFormat *f)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return nullptr;
    if (!ps->bitmap)
        return Fail(PMERR_INV_HBITMAP, (Bitmap *)nullptr);
    if (!ReadFormat(info, f))
        return nullptr;
    if (!buffer)
        return Fail(PMERR_INV_GPI_PARM, (Bitmap *)nullptr);
    *psOut = ps;
    return ps->bitmap;
}

} // namespace

extern "C" {

LONG GpiSetBitmapBits(HPS hps, LONG lScanStart, LONG lScans, PBYTE pbBuffer,
                      PBITMAPINFO2 pbmiInfoTable)
{
    PS *ps;
    BitsFormat f;
    Bitmap *bm = ScansTarget(hps, pbBuffer, pbmiInfoTable, &ps, &f);
    if (!bm)
        return GPI_ALTERROR;
    return WriteScans(ps, bm->surf, lScanStart, lScans, pbBuffer, f);
}

LONG GpiQueryBitmapBits(HPS hps, LONG lScanStart, LONG lScans, PBYTE pbBuffer,
                        PBITMAPINFO2 pbmiInfoTable)
{
    PS *ps;
    BitsFormat f;
    Bitmap *bm = ScansTarget(hps, pbBuffer, pbmiInfoTable, &ps, &f);
    if (!bm)
        return GPI_ALTERROR;
    bool indices = PaletteDevice() || bm->surf.Mono(); /* 8 bits read back raw pels */
    if ((f.bitCount != 1 && f.bitCount != 24 && !(f.bitCount == 8 && indices)))
        return Fail(PMERR_INV_GPI_PARM, GPI_ALTERROR);
    Surface &s = bm->surf;
    LONG n = ClipScans(s, f, lScanStart, lScans);
    int64_t w = std::min<int64_t>(f.width, s.width);
    for (LONG k = 0; k < n; k++) {
        uint8_t *dst = pbBuffer + (size_t)k * f.stride;
        memset(dst, 0, f.stride);
        const uint32_t *src = s.Row(s.height - 1 - (lScanStart + k));
        for (int64_t x = 0; x < w; x++) {
            uint32_t v = src[x];
            if (f.bitCount == 1) {
                dst[x >> 3] |= (uint8_t)((v & 1) << (7 - (x & 7)));
            } else if (f.bitCount == 8) {
                dst[x] = (uint8_t)v;
            } else {
                uint32_t rgb = s.Mono() ? (v ? 0xFFFFFF : 0) : PixelRGB(v, ps->palette);
                dst[x * 3] = (uint8_t)rgb;
                dst[x * 3 + 1] = (uint8_t)(rgb >> 8);
                dst[x * 3 + 2] = (uint8_t)(rgb >> 16);
            }
        }
    }
    if (f.bitCount == 1) {
        pbmiInfoTable->argbColor[0] = {0, 0, 0, 0};
        pbmiInfoTable->argbColor[1] = {0xFF, 0xFF, 0xFF, 0};
    }
    return n;
}

LONG GpiDrawBits(HPS hps, PVOID pBits, PBITMAPINFO2 pbmiInfoTable, LONG lCount,
                 PPOINTL aptlPoints, LONG lRop, ULONG flOptions)
{
    PS *ps = LookupPS(hps);
    BitsFormat f;
    if (!ps || !ReadFormat(pbmiInfoTable, &f))
        return GPI_ERROR;
    if (!pBits || lCount != 4 || !aptlPoints || lRop < 0 || lRop > 0xFF)
        return Fail(PMERR_INV_GPI_PARM, GPI_ERROR);
    POINTL p[4];
    for (int i = 0; i < 4; i++)
        p[i] = {ClampCoord(aptlPoints[i].x), ClampCoord(aptlPoints[i].y)};
    Target t;
    if (!t.Open(ps))
        return GPI_OK;
    /* The source rectangle, clipped to the data, becomes a store of the
     * target's kind; then it is an ordinary transfer.  What the clip
     * cuts off the source's left and bottom moves the target's corner
     * along, so that every pel keeps its place. */
    int64_t sx0 = std::max<LONG>(p[2].x, 0), sy0 = std::max<LONG>(p[2].y, 0);
    int64_t sx1 = std::min<int64_t>(p[3].x, f.width), sy1 = std::min<int64_t>(p[3].y, f.height);
    int64_t tx0 = p[0].x + (sx0 - p[2].x), ty0 = p[0].y + (sy0 - p[2].y);
    int64_t w = std::min<int64_t>(sx1 - sx0, p[1].x - tx0);
    int64_t h = std::min<int64_t>(sy1 - sy0, p[1].y - ty0);
    if (w <= 0 || h <= 0)
        return GPI_OK;
    Surface src;
    if (!src.Resize((int)w, (int)h, t.s->mask))
        return Fail(PMERR_GPI_NO_MEMORY, GPI_ERROR);
    const uint8_t *data = (const uint8_t *)pBits;
    for (int64_t r = 0; r < h; r++) {
        /* Store row r (top down) is data row sy0 + h - 1 - r (bottom up). */
        const uint8_t *row = data + (size_t)(sy0 + h - 1 - r) * f.stride;
        uint32_t *out = src.Row((int)r);
        for (int64_t x = 0; x < w; x++)
            out[x] = DataPel(f, row, sx0 + x, ps, *t.s);
    }
    BlitRect rect;
    rect.col = t.Col(tx0);
    rect.row = t.AreaTopRow(ty0 + h);
    rect.w = w;
    rect.h = h;
    Blit(t, rect, &src, 0, 0, w, h, (unsigned)lRop, false);
    return GPI_OK;
}

} // extern "C"
