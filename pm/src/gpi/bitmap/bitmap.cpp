/*
 * bitmap.cpp --
 *
 *	Bitmaps: creation (zeroed, or from data), setting into a memory
 *	presentation space (one at a time), local ids for bitmap patterns,
 *	dimensions, deletion, and bit-block transfers between presentation
 *	spaces.
 */
#include <algorithm>

#include "../font/fonts.h"
#include "../raster/blit.h"
#include "bits.h"

namespace pm::gfx {

namespace {

// Keeps zero and negative numbers out of the ids map when GpiSetBitmapId adds a bitmap.
bool ValidLcid(LONG lcid) { return lcid >= 1 && lcid <= 254; }

/* Drops every local id that names the bitmap. */
void Untag(Bitmap *bm)
{
    // The tag count covers the ids of all presentation spaces, so zero saves walking them.
    if (!bm->tags)
        return;
    for (PS *ps : G().pss.All()) {
        std::vector<LONG> ids;
        for (auto &[lcid, set] : ps->ids)
            if (set.bitmap == bm)
                ids.push_back(lcid);
        // Deleting waits until the ids are collected, because it erases from the map that the loop
        // above walks.
        for (LONG lcid : ids)
            DeleteSetIds(ps, lcid);
    }
}

// Releases what one id holds and puts attributes that select it back to the default. The iterator
// is dead afterwards.
void DropId(PS *ps, std::map<LONG, SetId>::iterator it)
{
    if (it->second.font)
        FreeLogFont(it->second.font);
    // Balances the increment in GpiSetBitmapId. The bitmap itself lives on.
    if (it->second.bitmap)
        it->second.bitmap->tags--;
    if (ps->a.charSet == it->first)
        ps->a.charSet = LCID_DEFAULT;
    if (ps->a.patternSet == it->first)
        ps->a.patternSet = LCID_DEFAULT;
    // Must come last: the steps above still read the entry through the iterator.
    ps->ids.erase(it);
}

} // namespace

void DeleteSetIds(PS *ps, LONG lcid)
{
    if (lcid == LCID_ALL) {
        // Starts from begin() each time, since DropId invalidates the iterator it is given.
        while (!ps->ids.empty())
            DropId(ps, ps->ids.begin());
        return;
    }
    auto it = ps->ids.find(lcid);
    if (it != ps->ids.end())
        DropId(ps, it);
}

// Cuts the links from presentation spaces (selection first, then ids) before the handle and the
// memory go, so that none keeps a pointer to the dead bitmap.
void FreeBitmap(Bitmap *bm)
{
    if (bm->in)
        DetachBitmap(bm->in);
    Untag(bm);
    G().bitmaps.Remove(bm->handle);
    delete bm;
}

} // namespace pm::gfx

using namespace pm::gfx;

extern "C" {

HBITMAP GpiCreateBitmap(HPS hps, PBITMAPINFOHEADER2 pbmpNew, ULONG flOptions, PBYTE pbInitData,
                        PBITMAPINFO2 pbmiInfoTable)
{
    if (hps && !LookupPS(hps))
        return GPI_ERROR;
    Header h;
    if (!ReadHeader(pbmpNew, &h))
        return GPI_ERROR;
    static const int kCounts[] = {1, 4, 8, 16, 24, 32};
    // A 16-bit bitmap can be created, but ReadFormat refuses 16-bit initial data.
    if (h.cPlanes != 1 || std::find(std::begin(kCounts), std::end(kCounts), h.cBitCount) ==
                              std::end(kCounts))
        return Fail(PMERR_INV_GPI_PARM, (HBITMAP)GPI_ERROR);
    if ((flOptions & CBM_INIT) && (!pbInitData || !pbmiInfoTable))
        return Fail(PMERR_INV_GPI_PARM, (HBITMAP)GPI_ERROR);
    Bitmap *bm = new Bitmap;
    // The range test comes before the casts to int. Only 1-bit bitmaps get a store of their own
    // depth; the other counts share the device's mask, and the requested count is just remembered
    // for GpiQueryBitmapInfoHeader.
    if (h.cx > INT32_MAX || h.cy > INT32_MAX ||
        !bm->surf.Resize((int)h.cx, (int)h.cy, h.cBitCount == 1 ? 1 : DeviceMask())) {
        // Plain delete is enough here, as the bitmap has no handle yet. Once it has one, failure
        // must go through FreeBitmap.
        delete bm;
        return Fail(PMERR_INV_GPI_PARM, (HBITMAP)GPI_ERROR);
    }
    bm->bitCount = h.cBitCount;
    bm->handle = G().bitmaps.Add(bm);
    if (flOptions & CBM_INIT) {
        BitsFormat f;
        if (!ReadFormat(pbmiInfoTable, &f)) {
            FreeBitmap(bm);
            return GPI_ERROR;
        }
        // Data shorter than the bitmap fills it from the bottom: 4 data rows in a 10-row bitmap
        // land in store rows 9 down to 6. Without a presentation space, colours are matched to the
        // default palette on a palette device.
        WriteScans(hps ? G().pss.Get(hps) : nullptr, bm->surf, 0, (LONG)h.cy, pbInitData, f);
    }
    return bm->handle;
}

BOOL GpiDeleteBitmap(HBITMAP hbm)
{
    Bitmap *bm = LookupBitmap(hbm);
    if (!bm)
        return FALSE;
    FreeBitmap(bm);
    return TRUE;
}

HBITMAP GpiSetBitmap(HPS hps, HBITMAP hbm)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return HBM_ERROR;
    if (ps->kind != PsKind::Memory)
        return Fail(PMERR_INV_HPS, HBM_ERROR);
    Bitmap *bm = nullptr;
    if (hbm) {
        if (!(bm = LookupBitmap(hbm)))
            return HBM_ERROR;
        // A bitmap is either set in one space or tagged with ids, not both; GpiSetBitmapId checks
        // the other half. Setting it again into the space that already holds it is allowed.
        if ((bm->in && bm->in != ps) || bm->tags)
            return Fail(PMERR_BITMAP_IN_USE, HBM_ERROR);
    }
    HBITMAP old = ps->bitmap ? ps->bitmap->handle : 0;
    // Runs after every check, so a refused call leaves the old bitmap in place. A zero handle
    // stops here, with the space empty.
    DetachBitmap(ps);
    if (bm) {
        bm->in = ps;
        ps->bitmap = bm;
    }
    return old;
}

BOOL GpiSetBitmapId(HPS hps, HBITMAP hbm, LONG lLcid)
{
    PS *ps = LookupPS(hps);
    Bitmap *bm = ps ? LookupBitmap(hbm) : nullptr;
    if (!bm)
        return FALSE;
    if (!ValidLcid(lLcid))
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    if (bm->in)
        return Fail(PMERR_BITMAP_IN_USE, (BOOL)FALSE);
    if (ps->ids.count(lLcid))
        return Fail(PMERR_LCID_IN_USE, (BOOL)FALSE);
    // Creates the entry, which the test above has shown to be absent.
    ps->ids[lLcid].bitmap = bm;
    bm->tags++;
    return TRUE;
}

HBITMAP GpiQueryBitmapHandle(HPS hps, LONG lLcid)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return 0;
    auto it = ps->ids.find(lLcid);
    // An id that names a font answers 0, just like an unused one.
    return it != ps->ids.end() && it->second.bitmap ? it->second.bitmap->handle : 0;
}

BOOL GpiDeleteSetId(HPS hps, LONG lLcid)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return FALSE;
    // DeleteSetIds ignores an unknown id silently, so the error has to be raised here. LCID_ALL
    // succeeds even with no ids set.
    if (lLcid != LCID_ALL && !ps->ids.count(lLcid))
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    DeleteSetIds(ps, lLcid);
    return TRUE;
}

BOOL GpiSetBitmapDimension(HBITMAP hbm, PSIZEL psizlBitmapDimension)
{
    Bitmap *bm = LookupBitmap(hbm);
    if (!bm)
        return FALSE;
    if (!psizlBitmapDimension)
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    // Only recorded for the query below; the size in pels stays as it is.
    bm->dim = *psizlBitmapDimension;
    return TRUE;
}

BOOL GpiQueryBitmapDimension(HBITMAP hbm, PSIZEL psizlBitmapDimension)
{
    Bitmap *bm = LookupBitmap(hbm);
    if (!bm)
        return FALSE;
    if (!psizlBitmapDimension)
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    *psizlBitmapDimension = bm->dim;
    return TRUE;
}

BOOL GpiQueryBitmapInfoHeader(HBITMAP hbm, PBITMAPINFOHEADER2 pbmpData)
{
    Bitmap *bm = LookupBitmap(hbm);
    if (!bm)
        return FALSE;
    // Sixteen bytes reach through cBitCount (three 4-byte and two 2-byte fields), the last field
    // written here.
    if (!pbmpData || pbmpData->cbFix < 16)
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    pbmpData->cx = (ULONG)bm->surf.width;
    pbmpData->cy = (ULONG)bm->surf.height;
    pbmpData->cPlanes = 1;
    pbmpData->cBitCount = (USHORT)bm->bitCount;
    return TRUE;
}

LONG GpiBitBlt(HPS hpsTarget, HPS hpsSource, LONG lCount, PPOINTL aptlPoints, LONG lRop,
               ULONG flOptions)
{
    PS *dst = LookupPS(hpsTarget);
    if (!dst)
        return GPI_ERROR;
    if ((lCount != 3 && lCount != 4) || !aptlPoints || lRop < 0 || lRop > 0xFF)
        return Fail(PMERR_INV_GPI_PARM, GPI_ERROR);
    unsigned rop = (unsigned)lRop;
    PS *srcPS = nullptr;
    // The source handle is looked up only if the mix reads a source; otherwise it may be anything.
    if (RopUsesSource(rop) && !(srcPS = LookupPS(hpsSource)))
        return GPI_ERROR;
    int64_t p[4][2];
    for (LONG i = 0; i < lCount; i++) {
        p[i][0] = ClampCoord(aptlPoints[i].x);
        p[i][1] = ClampCoord(aptlPoints[i].y);
    }
    // An empty or inverted target is a successful no-op, whereas an inverted source rectangle
    // below is an error.
    if (p[1][0] <= p[0][0] || p[1][1] <= p[0][1])
        return GPI_OK;
    Target t, s;
    if (!t.Open(dst))
        return GPI_OK;
    BlitRect r;
    r.col = t.Col(p[0][0]);
    // Blit places rectangles by their top row, so the upper y goes in, not the lower one.
    r.row = t.AreaTopRow(p[1][1]);
    r.w = p[1][0] - p[0][0];
    r.h = p[1][1] - p[0][1];
    if (!srcPS) {
        Blit(t, r, nullptr, 0, 0, 0, 0, rop, true);
        return GPI_OK;
    }
    if (!s.Open(srcPS))
        return GPI_OK;
    // With three points the source has the target's size. A fourth point gives it its own: a
    // source 10 wide onto a target 20 wide is stretched to double.
    int64_t sw = r.w, sh = r.h;
    if (lCount == 4) {
        sw = p[3][0] - p[2][0];
        sh = p[3][1] - p[2][1];
        if (sw <= 0 || sh <= 0)
            return Fail(PMERR_INV_GPI_PARM, GPI_ERROR);
    }
    Blit(t, r, s.s, s.Col(p[2][0]), s.AreaTopRow(p[2][1] + sh), sw, sh, rop, true);
    return GPI_OK;
}

} // extern "C"
