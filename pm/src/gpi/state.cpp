/*
 * state.cpp --
 *
 *	The process-wide state of the graphics: the configured device, the
 *	framebuffer, handle lookup with error recording, and the test
 *	interface's reset, failure switch and counts.
 */
#include "../shared.h"
#include "gfx.h"
#include "raster/raster.h"

namespace pm::gfx {

namespace {

/* The largest pixel store: keeps sizes far from overflow. */
constexpr int64_t kMaxPels = (int64_t)1 << 28;

} // namespace

// The state is built on first use and lives until the process ends. ResetColors gets the new state
// as an argument because calling G() inside its own initialiser would enter that initialiser
// again.
State &G()
{
    static State *state = [] {
        State *s = new State;
        ResetColors(*s);
        return s;
    }();
    return *state;
}

void RecordFail(ERRORID id) { pm::shared::RecordError(id); }

namespace {

/* An object of a table, or null with the error recorded. */
template <class T, Kind K> T *Lookup(const HandleTable<T, K> &table, LHANDLE h, ERRORID bad)
{
    T *obj = table.Get(h);
    if (!obj)
        RecordFail(bad);
    return obj;
}

} // namespace

PS *LookupPS(HPS hps) { return Lookup(G().pss, hps, PMERR_INV_HPS); }
Bitmap *LookupBitmap(HBITMAP hbm) { return Lookup(G().bitmaps, hbm, PMERR_INV_HBITMAP); }
Palette *LookupPalette(HPAL hpal) { return Lookup(G().palettes, hpal, PMERR_INV_HPAL); }
Region *LookupRegion(HRGN hrgn) { return Lookup(G().regions, hrgn, PMERR_INV_HRGN); }

// Sizes the store and sets every pixel to 0, even when the size stays the same. The product is
// taken in 64 bits before the test: 16384 x 16384 is exactly 2^28 and passes, one more column
// fails. On failure the old size, mask and pixels stay.
bool Surface::Resize(int w, int h, uint32_t pixelMask)
{
    if (w <= 0 || h <= 0 || (int64_t)w * h > kMaxPels)
        return false;
    width = w;
    height = h;
    mask = pixelMask;
    px.assign((size_t)w * h, 0);
    return true;
}

PMTESTDEVICE Device()
{
    PMTESTDEVICE d;
    pm::shared::QueryDevice(&d);
    return d;
}

bool PaletteDevice() { return Device().fPaletteManager != FALSE; }

uint32_t DeviceMask() { return PaletteDevice() ? 0xFF : 0xFFFFFF; }

// A configured highest index wins; 0 means it is derived from the bit count, so 8 bits give 255
// and 4 bits give 15. Depths from 24 up stop at 0xFFFFFF, the largest RGB value.
LONG ColorIndexMax()
{
    const PMTESTDEVICE d = Device();
    if (d.lHighestColorIndex > 0)
        return d.lHighestColorIndex;
    if (d.lBitCount >= 24)
        return 0xFFFFFF;
    return (1L << d.lBitCount) - 1;
}

Surface &Screen()
{
    State &g = G();
    int w = pm::shared::ScreenWidth(), h = pm::shared::ScreenHeight();
    /* The set-up may change the screen until the stand-in starts. */
    if (!g.screenReady || g.screen.width != w || g.screen.height != h ||
        g.screen.mask != DeviceMask()) {
        if (!g.screen.Resize(w, h, DeviceMask()))
            g.screen.Resize(1, 1, DeviceMask());
        // Marked ready before the desktop is painted, so that painting can find the screen already
        // set up.
        g.screenReady = true;
        // The region uses the size the surface really has, which is 1 x 1 when the wanted size was
        // refused.
        pixman_region32_t all;
        pixman_region32_init_rect(&all, 0, 0, (unsigned)g.screen.width,
                                  (unsigned)g.screen.height);
        pm::shared::PaintDesktop(&all);
        pixman_region32_fini(&all);
    }
    return g.screen;
}

// Made on first use and entered in the DC table, so it is freed with the other DCs and made again
// on the next call.
DC *ScreenDC()
{
    State &g = G();
    if (!g.screenDC) {
        g.screenDC = new DC;
        g.screenDC->screen = true;
        g.screenDC->handle = g.dcs.Add(g.screenDC);
    }
    return g.screenDC;
}

namespace {

void FreeEverything()
{
    State &g = G();
    for (PS *ps : g.pss.All()) {
        DestroyPS(ps);
    }
    // Spaces kept for reuse are held in a list of their own, so they need freeing apart from the
    // table.
    for (PS *ps : g.freeWindowPS) {
        ResetPSState(ps);
        delete ps;
    }
    g.freeWindowPS.clear();
    for (DC *dc : g.dcs.All()) {
        g.dcs.Remove(dc->handle);
        delete dc;
    }
    // The loop has just deleted the screen DC too; a pointer left here would make ScreenDC return
    // freed memory.
    g.screenDC = nullptr;
    for (Bitmap *bm : g.bitmaps.All())
        FreeBitmap(bm);
    for (Palette *pal : g.palettes.All()) {
        g.palettes.Remove(pal->handle);
        delete pal;
    }
    for (Region *rgn : g.regions.All()) {
        g.regions.Remove(rgn->handle);
        pixman_region32_fini(&rgn->r);
        delete rgn;
    }
}

} // namespace

} // namespace pm::gfx

using namespace pm::gfx;

extern "C" {

// Colours go back to their defaults before the screen is painted again. Clearing screenReady makes
// Screen() rebuild even when size and mask have not changed.
void PmTestGfxReset(void)
{
    State &g = G();
    FreeEverything();
    ResetColors(g);
    g.failCreatePS = 0;
    g.screenReady = false;
    Screen();
}

void PmTestGfxFailCreatePS(LONG lCount) { G().failCreatePS = lCount > 0 ? lCount : 0; }

} // extern "C"

namespace pm::shared {

ULONG OpenPresentationSpaces() { return (ULONG)G().pss.Count(); }

ULONG LiveBitmaps() { return (ULONG)G().bitmaps.Count(); }

void ResetGraphics() { PmTestGfxReset(); }

} // namespace pm::shared
