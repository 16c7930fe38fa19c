/*
 * gfx.h --
 *
 *	The inside of the stand-in's graphics: handle tables, pixel stores,
 *	the objects behind the handles (device contexts, presentation
 *	spaces, bitmaps, palettes, regions) and the process-wide state.
 *
 *	Pixel stores hold one 32-bit word per pel, rows top down.  A colour
 *	store holds device pixels (0xRRGGBB, or a palette index on a device
 *	with a palette manager); a 1-bit store holds 0 or 1.
 */
#ifndef PM_GPI_GFX_H
#define PM_GPI_GFX_H

#include <pixman.h>
#include <stddef.h>
#include <stdint.h>

#include <map>
#include <vector>

#include "pm/pmgpi.h"
#include "pm/pmtest.h"
#include "pm/pmtest_gfx.h"

namespace pm::gfx {

/* --- handles --- */

enum class Kind : uint8_t { DC = 1, PS, Bitmap, Palette, Region };

/* Handles carry their kind, a slot and the slot's generation, so a handle
 * of the wrong kind or one whose object is gone is refused. */
template <class T, Kind K> class HandleTable {
  public:
    LHANDLE Add(T *obj)
    {
        uint32_t i;
        if (!free_.empty()) {
            i = free_.back();
            free_.pop_back();
        } else {
            i = (uint32_t)slots_.size();
            slots_.push_back({nullptr, 0});
        }
        slots_[i].obj = obj;
        live_++;
        return ((LHANDLE)K << 56) | ((LHANDLE)(slots_[i].gen & 0xFFFFFF) << 32) | (i + 1);
    }
    T *Get(LHANDLE h) const
    {
        if ((h >> 56) != (LHANDLE)K)
            return nullptr;
        uint64_t i = (h & 0xFFFFFFFFu);
        if (i == 0 || i > slots_.size())
            return nullptr;
        const Slot &s = slots_[i - 1];
        if (((h >> 32) & 0xFFFFFF) != (s.gen & 0xFFFFFF))
            return nullptr;
        return s.obj;
    }
    void Remove(LHANDLE h)
    {
        if (!Get(h))
            return;
        uint32_t i = (uint32_t)(h & 0xFFFFFFFFu) - 1;
        slots_[i].obj = nullptr;
        slots_[i].gen++;
        free_.push_back(i);
        live_--;
    }
    size_t Count() const { return live_; }
    std::vector<T *> All() const
    {
        std::vector<T *> out;
        for (const Slot &s : slots_)
            if (s.obj)
                out.push_back(s.obj);
        return out;
    }

  private:
    struct Slot {
        T *obj;
        uint32_t gen;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

/* --- objects --- */

struct Surface {
    int width = 0, height = 0;
    uint32_t mask = 0xFFFFFF; /* 1 for a 1-bit store */
    std::vector<uint32_t> px;

    bool Resize(int w, int h, uint32_t pixelMask);
    uint32_t *Row(int y) { return px.data() + (size_t)y * width; }
    const uint32_t *Row(int y) const { return px.data() + (size_t)y * width; }
    bool Mono() const { return mask == 1; }
};

struct PS;

struct Palette {
    LHANDLE handle = 0;
    std::vector<uint32_t> rgb;
    int selected = 0; /* presentation spaces it is selected into */
};

struct Bitmap {
    LHANDLE handle = 0;
    Surface surf;
    int bitCount = 0;
    SIZEL dim = {0, 0};
    PS *in = nullptr;  /* the presentation space it is set into */
    int tags = 0;      /* local ids naming it */
};

struct DC {
    LHANDLE handle = 0;
    bool screen = false;
    PS *ps = nullptr;
};

struct Region {
    LHANDLE handle = 0;
    pixman_region32_t r; /* x right, y up, right and top exclusive */
};

struct LogFont;
struct AreaBuild;

/* A local id names a logical font or a bitmap (pattern). */
struct SetId {
    LogFont *font = nullptr;
    Bitmap *bitmap = nullptr;
};

struct Attrs {
    LONG lineColor, lineMix, lineType;
    FIXED lineWidth;
    LONG charColor, charBack, charMix, charBackMix, charSet;
    SIZEF charBox;
    POINTL charShear;
    LONG alignH, alignV;
    LONG areaColor, areaBack, areaMix, areaBackMix, patternSet, patternSymbol;
    POINTL patternRef;
    LONG imageColor, imageBack, imageMix, imageBackMix;
    ARCPARAMS arc;
    POINTL pos;
};

enum class PsKind { Memory, Window, Screen };

struct PS {
    LHANDLE handle = 0;
    PsKind kind = PsKind::Memory;
    DC *dc = nullptr;        /* memory PSs */
    HWND hwnd = 0;           /* window PSs */
    bool held = false;       /* window and screen PSs: handed out */
    Bitmap *bitmap = nullptr;
    Attrs a;
    LONG charMode = CM_DEFAULT;
    Palette *palette = nullptr;
    bool lctMode = false;    /* colours index lct */
    std::vector<uint32_t> lct;
    std::map<LONG, SetId> ids;
    AreaBuild *area = nullptr;
    pixman_region32_t *paintClip = nullptr; /* window PSs being painted: screen */
};

/* --- process-wide state --- */

struct State {
    HandleTable<DC, Kind::DC> dcs;
    HandleTable<PS, Kind::PS> pss;
    HandleTable<Bitmap, Kind::Bitmap> bitmaps;
    HandleTable<Palette, Kind::Palette> palettes;
    HandleTable<Region, Kind::Region> regions;
    Surface screen;
    bool screenReady = false;
    DC *screenDC = nullptr;
    std::vector<PS *> freeWindowPS;
    uint32_t devicePalette[256];
    LONG failCreatePS = 0;
};

State &G();

/* Records the error of a failing call; returns its second argument so a
 * call can end with `return Fail(PMERR_..., FALSE)`. */
template <class R> R Fail(ERRORID id, R result);
void RecordFail(ERRORID id);
template <class R> R Fail(ERRORID id, R result)
{
    RecordFail(id);
    return result;
}

PS *LookupPS(HPS hps);             /* records PMERR_INV_HPS when bad */
Bitmap *LookupBitmap(HBITMAP hbm); /* records PMERR_INV_HBITMAP */
Palette *LookupPalette(HPAL hpal); /* records PMERR_INV_HPAL */
Region *LookupRegion(HRGN hrgn);   /* records PMERR_INV_HRGN */

/* The device, as the window half's set-up holds it. */
PMTESTDEVICE Device();
bool PaletteDevice();
uint32_t DeviceMask(); /* the bits of a colour pixel */
LONG ColorIndexMax();
Surface &Screen();     /* sized to the screen; created on first use */
DC *ScreenDC();
void DefaultDevicePalette(uint32_t out[256]);

/* Colours. */
uint32_t PixelOf(const PS *ps, LONG color, const Surface *target);
uint32_t PixelRGB(uint32_t pixel, const Palette *pal); /* device pixel -> RGB */
uint32_t NearestIndex(const std::vector<uint32_t> &rgb, uint32_t color);
const std::vector<uint32_t> &PSPalette(const PS *ps); /* selected or device */
LONG SysColor(LONG index); /* SYSCLR_FIRST .. -1: set up, else the default */
/* The colour value a PS takes for a colour, system colour indices
 * resolved to the nearest colour the PS can draw. */
LONG ColorValue(const PS *ps, LONG color);
void ResetColors(State &g); /* the device palette */

/* Presentation spaces. */
void DefaultAttrs(Attrs *a);
void ResetPSState(PS *ps); /* attributes, palette, ids, area: as new */
void DestroyPS(PS *ps);
void DetachBitmap(PS *ps);
void DeleteSetIds(PS *ps, LONG lcid); /* LCID_ALL: every id */
void FreeLogFont(LogFont *font);
void FreeArea(PS *ps);                 /* drops an unfinished area */

/* Objects' teardown (PmTestGfxReset). */
void FreeBitmap(Bitmap *bm);

} // namespace pm::gfx

#endif /* PM_GPI_GFX_H */
