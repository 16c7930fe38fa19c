/*
 * ps.cpp --
 *
 *	Presentation spaces: memory ones made on memory device contexts,
 *	which keep their attributes, and the cached window and screen ones,
 *	whose attributes start at the defaults on every get.  While a window
 *	is painted, its presentation space also keeps to the paint's clip.
 */
#include "../../shared.h"
#include "../gfx.h"

namespace pm::gfx {

namespace {

/* Released window PSs kept for reuse. */
constexpr size_t kWindowPSCache = 16;

/* The unit bits of GpiCreatePS's options. */
constexpr ULONG kUnitMask = 0x00FC;

/* Whether the failure switch refuses presentation spaces (recorded). */
bool Refused()
{
    // Each of the three calls that hand out a space asks this before it allocates or counts
    // anything, so a refusal leaves nothing to undo. The error is recorded here, and the caller
    // only returns its own failure value.
    if (!pm::shared::FailureOn(PMFAIL_PRESENTATION_SPACE))
        return false;
    RecordFail(PMERR_PS_CREATE_FAILED);
    return true;
}

// The space owns its clip region. The region is finished before the delete because pixman may hold
// its rectangles in a separate allocation, and the null lets this run again on a space without a
// clip.
void DropPaintClip(PS *ps)
{
    if (ps->paintClip) {
        pixman_region32_fini(ps->paintClip);
        delete ps->paintClip;
        ps->paintClip = nullptr;
    }
}

// Window and screen spaces share one free list, so a reused space may have been of the other kind,
// and kind and window are set on every get.
PS *HandOut(PsKind kind, HWND hwnd)
{
    State &g = G();
    PS *ps;
    if (!g.freeWindowPS.empty()) {
        ps = g.freeWindowPS.back();
        g.freeWindowPS.pop_back();
    } else {
        ps = new PS;
    }
    ps->kind = kind;
    ps->hwnd = hwnd;
    ps->held = true;
    ResetPSState(ps);
    ps->handle = g.pss.Add(ps);
    return ps;
}

} // namespace

void DefaultAttrs(Attrs *a)
{
    *a = Attrs{};
    a->lineColor = a->charColor = a->areaColor = a->imageColor = 0;
    a->charBack = a->areaBack = a->imageBack = 0xFFFFFF;
    a->lineMix = a->charMix = a->areaMix = a->imageMix = FM_OVERPAINT;
    a->charBackMix = a->areaBackMix = a->imageBackMix = BM_LEAVEALONE;
    a->lineType = LINETYPE_SOLID;
    a->lineWidth = LINEWIDTH_NORMAL;
    a->charSet = LCID_DEFAULT;
    a->charBox = {0, 0}; /* the default font's own box */
    // An upright shear: the vector runs 0 across for 1 up.
    a->charShear = {0, 1};
    a->alignH = TA_LEFT;
    a->alignV = TA_BASE;
    a->patternSet = LCID_DEFAULT;
    a->patternSymbol = PATSYM_SOLID;
    a->patternRef = {0, 0};
    a->arc = {1, 1, 0, 0};
    a->pos = {0, 0};
}

// Resets what drawing calls may have changed. The handle, kind, device context, selected bitmap
// and paint clip stay as they are.
void ResetPSState(PS *ps)
{
    DefaultAttrs(&ps->a);
    ps->charMode = CM_DEFAULT;
    // The palette counts the spaces that hold it, so the count drops before the pointer is lost.
    if (ps->palette) {
        ps->palette->selected--;
        ps->palette = nullptr;
    }
    ps->lctMode = false;
    ps->lct.clear();
    DeleteSetIds(ps, LCID_ALL);
    FreeArea(ps);
}

// Space and bitmap point at each other, so both ends are cleared together.
void DetachBitmap(PS *ps)
{
    if (ps->bitmap) {
        ps->bitmap->in = nullptr;
        ps->bitmap = nullptr;
    }
}

// Every pointer back to the space is cut before the delete; a device context left pointing here
// would also be refused by a later associate.
void DestroyPS(PS *ps)
{
    ResetPSState(ps);
    DropPaintClip(ps);
    DetachBitmap(ps);
    if (ps->dc)
        ps->dc->ps = nullptr;
    G().pss.Remove(ps->handle);
    delete ps;
}

} // namespace pm::gfx

using namespace pm::gfx;

namespace pm::shared {

HPS GetWindowPS(HWND hwnd)
{
    if (!IsLiveWindow(hwnd))
        return gfx::Fail(PMERR_INVALID_HWND, (HPS)0);
    if (Refused())
        return 0;
    return HandOut(PsKind::Window, hwnd)->handle;
}

bool ReleaseWindowPS(HPS hps)
{
    State &g = G();
    PS *ps = g.pss.Get(hps);
    if (!ps || ps->kind == PsKind::Memory)
        return gfx::Fail(PMERR_INV_HPS, false);
    // HandOut resets again, but doing it here keeps an idle space from holding a palette count or
    // set ids while it waits.
    ResetPSState(ps);
    DropPaintClip(ps);
    g.pss.Remove(hps);
    ps->held = false;
    ps->hwnd = 0;
    // With 16 spaces already waiting, the next one released is deleted.
    if (g.freeWindowPS.size() < kWindowPSCache)
        g.freeWindowPS.push_back(ps);
    else
        delete ps;
    return true;
}

void ClipWindowPS(HPS hps, const pixman_region32_t *screen)
{
    PS *ps = G().pss.Get(hps);
    if (!ps || ps->kind != PsKind::Window)
        return;
    // A new clip replaces the old one instead of narrowing it, and a null region lifts the clip.
    // The caller keeps its own region, as the rectangles are copied.
    DropPaintClip(ps);
    if (screen) {
        ps->paintClip = new pixman_region32_t;
        pixman_region32_init(ps->paintClip);
        pixman_region32_copy(ps->paintClip, (pixman_region32_t *)screen);
    }
}

} // namespace pm::shared

extern "C" {

HPS WinGetScreenPS(HWND hwndDesktop)
{
    return Refused() ? 0 : HandOut(PsKind::Screen, 0)->handle;
}

HPS GpiCreatePS(HAB hab, HDC hdc, PSIZEL psizlSize, ULONG flOptions)
{
    State &g = G();
    if (Refused())
        return (HPS)GPI_ERROR;
    // A countdown: at 2, the next two calls that get this far fail and the third goes on.
    if (g.failCreatePS > 0) {
        g.failCreatePS--;
        return Fail(PMERR_PS_CREATE_FAILED, (HPS)GPI_ERROR);
    }
    if ((flOptions & kUnitMask) != (ULONG)PU_PELS)
        return Fail(PMERR_INV_GPI_PARM, (HPS)GPI_ERROR);
    DC *dc = nullptr;
    // Without GPIA_ASSOC the hdc is ignored and the space starts with no device context. A context
    // pairs with at most one space.
    if (flOptions & GPIA_ASSOC) {
        dc = g.dcs.Get(hdc);
        if (!dc || dc->screen || dc->ps)
            return Fail(PMERR_INV_HDC, (HPS)GPI_ERROR);
    }
    PS *ps = new PS;
    ps->kind = PsKind::Memory;
    ResetPSState(ps);
    ps->dc = dc;
    if (dc)
        dc->ps = ps;
    ps->handle = g.pss.Add(ps);
    return ps->handle;
}

BOOL GpiDestroyPS(HPS hps)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return FALSE;
    if (ps->kind != PsKind::Memory)
        return Fail(PMERR_INV_HPS, (BOOL)FALSE);
    DestroyPS(ps);
    return TRUE;
}

BOOL GpiAssociate(HPS hps, HDC hdc)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return FALSE;
    if (ps->kind != PsKind::Memory)
        return Fail(PMERR_INV_HPS, (BOOL)FALSE);
    if (!hdc) {
        DetachBitmap(ps);
        if (ps->dc)
            ps->dc->ps = nullptr;
        ps->dc = nullptr;
        return TRUE;
    }
    DC *dc = G().dcs.Get(hdc);
    // Both sides must be free, so moving a space to another context takes a call with a null hdc
    // first.
    if (!dc || dc->screen || dc->ps || ps->dc)
        return Fail(PMERR_INV_HDC, (BOOL)FALSE);
    dc->ps = ps;
    ps->dc = dc;
    return TRUE;
}

HDC GpiQueryDevice(HPS hps)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return 0;
    if (ps->kind != PsKind::Memory)
        return ScreenDC()->handle;
    return ps->dc ? ps->dc->handle : 0;
}

BOOL GpiSetCharMode(HPS hps, LONG lMode)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return FALSE;
    if (lMode < CM_DEFAULT || lMode > CM_MODE3)
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    ps->charMode = lMode;
    return TRUE;
}

LONG GpiQueryCharMode(HPS hps)
{
    PS *ps = LookupPS(hps);
    return ps ? ps->charMode : GPI_ALTERROR;
}

} // extern "C"
