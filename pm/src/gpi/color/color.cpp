/*
 * color.cpp --
 *
 *	Colours: how a colour value becomes a device pixel, system colours,
 *	palettes (on a device with a palette manager, pixels are indices into
 *	the palette of the presentation space; the device palette, loaded by
 *	realisation, turns screen pixels into RGB for pictures) and logical
 *	colour tables (a presentation space that loads one takes colour values
 *	as indices into it; otherwise it is in RGB mode, where the nearest
 *	colour, the colour index and the table are the identity).
 */
#include <stdint.h>

#include <algorithm>

#include "../../shared.h"
#include "../gfx.h"

namespace pm::gfx {

namespace {

/* Every palette and logical colour table ends at this many entries. */
constexpr ULONG kMaxPaletteEntries = 256;
// GpiCreateLogColorTable takes the smaller of this and the device's own index range.
constexpr LONG kMaxLogColorEntries = 65536;

// Fallback colour, as 0xRRGGBB, for a system colour that has no configured value.
struct SysColorDefault {
    LONG index;
    LONG rgb;
};

const SysColorDefault kSysColors[] = {
    {SYSCLR_APPWORKSPACE, 0xCCCCCC},   {SYSCLR_INACTIVEBORDER, 0xCCCCCC},
    {SYSCLR_ACTIVEBORDER, 0xFFFF80},   {SYSCLR_CAPTIONTEXT, 0xFFFFFF},
    {SYSCLR_WINDOWTEXT, 0x000000},     {SYSCLR_BUTTONTEXT, 0x000000},
    {SYSCLR_WINDOWFRAME, 0x000000},    {SYSCLR_WINDOW, 0xFFFFFF},
    {SYSCLR_MENU, 0xCCCCCC},           {SYSCLR_INACTIVECAPTION, 0xCCCCCC},
    {SYSCLR_ACTIVECAPTION, 0x000080},  {SYSCLR_BACKGROUND, 0x008080},
    {SYSCLR_SCROLLBAR, 0xC0C0C0},      {SYSCLR_INACTIVECAPTIONTEXT, 0x808080},
    {SYSCLR_HIGHLIGHT, 0x000080},      {SYSCLR_HIGHLIGHTTEXT, 0xFFFFFF},
    {SYSCLR_BUTTONSHADOW, 0x808080},   {SYSCLR_BUTTONFACE, 0xCCCCCC},
    {SYSCLR_BUTTONHIGHLIGHT, 0xFFFFFF}, {SYSCLR_DISABLEDTEXT, 0x808080},
};

// Built once and kept apart from the device palette in the global state, so realising a palette
// does not alter what a presentation space without one uses.
const std::vector<uint32_t> &DefaultPalette()
{
    static const std::vector<uint32_t> pal = [] {
        uint32_t p[256];
        DefaultDevicePalette(p);
        return std::vector<uint32_t>(p, p + 256);
    }();
    return pal;
}

// System colours are the negative values from SYSCLR_FIRST up. ColorValue relies on this to tell
// them from ordinary colours and indices.
bool InSysRange(LONG index) { return index >= SYSCLR_FIRST && index < 0; }

} // namespace

/* A 6x6x6 colour cube, then greys, with white last: index 0 is black and
 * 255 white, as the default colours 0 and 0xFFFFFF land there. */
void DefaultDevicePalette(uint32_t out[256])
{
    // The index is read as three base-6 digits, red first, each a step of 51: 100 is 2, 4, 4 and
    // gives 0x66CCCC. Entry 215 is white as well, so NearestIndex answers 215 for white, not 255.
    for (int i = 0; i < 216; i++) {
        uint32_t r = (uint32_t)(i / 36) * 51, g = (uint32_t)(i / 6 % 6) * 51,
                 b = (uint32_t)(i % 6) * 51;
        out[i] = (r << 16) | (g << 8) | b;
    }
    for (int i = 216; i < 255; i++) {
        // Forty steps from black to white without the two ends: entry 216 is 0x060606 and entry
        // 254 is 0xF8F8F8.
        uint32_t v = (uint32_t)(i - 215) * 255 / 40;
        out[i] = (v << 16) | (v << 8) | v;
    }
    out[255] = 0xFFFFFF;
}

void ResetColors(State &g) { DefaultDevicePalette(g.devicePalette); }

// A configured colour wins over the built-in table; an index that neither knows comes out light
// grey. The result is RGB, whatever the device.
LONG SysColor(LONG index)
{
    LONG rgb;
    if (pm::shared::ConfiguredSysColor(index, &rgb))
        return rgb;
    for (const SysColorDefault &d : kSysColors)
        if (d.index == index)
            return d.rgb;
    return 0xCCCCCC;
}

// Answers a reference into the selected palette, so later changes to its entries show through it,
// and it must not be kept beyond the palette's life. A null presentation space gets the default
// palette.
const std::vector<uint32_t> &PSPalette(const PS *ps)
{
    return ps && ps->palette ? ps->palette->rgb : DefaultPalette();
}

// Turns a system colour into the kind of value this presentation space takes: a palette index, a
// colour table index or plain RGB. Other values pass unchanged, which makes it harmless to call
// twice on one value.
LONG ColorValue(const PS *ps, LONG color)
{
    if (!InSysRange(color))
        return color;
    uint32_t rgb = (uint32_t)SysColor(color);
    if (PaletteDevice())
        return (LONG)NearestIndex(PSPalette(ps), rgb);
    if (ps && ps->lctMode && !ps->lct.empty())
        return (LONG)NearestIndex(ps->lct, rgb);
    return (LONG)rgb;
}

// Expects system colours to have gone through ColorValue already, as a negative value is merely
// masked or treated as out of range here. On a palette device the low byte is the index, so
// 0xFFFFFF becomes 255. With a colour table, an index outside it gives 0.
uint32_t PixelOf(const PS *ps, LONG color, const Surface *target)
{
    uint32_t v;
    if (PaletteDevice())
        v = (uint32_t)color & 0xFF;
    else if (ps && ps->lctMode)
        v = (color >= 0 && (size_t)color < ps->lct.size()) ? ps->lct[(size_t)color] : 0;
    else
        v = (uint32_t)color & 0xFFFFFF;
    // Applied after the table lookup, so the lowest bit of the final value decides: 0xFFFFFF
    // becomes 1, but 0x808080 becomes 0.
    if (target && target->Mono())
        v &= 1;
    return v;
}

// The reverse of PixelOf for pictures and read-back. On a palette device a pixel means nothing
// without a palette: the given one is used, or with null the device palette, which is what the
// screen shows. An index past the end of the given palette reads as black.
uint32_t PixelRGB(uint32_t pixel, const Palette *pal)
{
    if (!PaletteDevice())
        return pixel & 0xFFFFFF;
    if (pal)
        return pixel < pal->rgb.size() ? pal->rgb[pixel] : 0;
    return G().devicePalette[pixel & 0xFF];
}

// Smallest sum of squared channel differences wins. In the default palette 0x808080 gives 235,
// whose 0x7F7F7F is off by one in each channel, a distance of 3. An empty table answers 0, so
// callers that go on to index with the result must rule that out.
uint32_t NearestIndex(const std::vector<uint32_t> &rgb, uint32_t color)
{
    uint32_t best = 0;
    int64_t bestDist = INT64_MAX;
    for (size_t i = 0; i < rgb.size(); i++) {
        int64_t dr = (int64_t)((rgb[i] >> 16) & 0xFF) - ((color >> 16) & 0xFF);
        int64_t dg = (int64_t)((rgb[i] >> 8) & 0xFF) - ((color >> 8) & 0xFF);
        int64_t db = (int64_t)(rgb[i] & 0xFF) - (color & 0xFF);
        int64_t d = dr * dr + dg * dg + db * db;
        // Strictly less, so the lowest index wins among equal colours.
        if (d < bestDist) {
            bestDist = d;
            best = (uint32_t)i;
        }
    }
    return best;
}

} // namespace pm::gfx

using namespace pm::gfx;

namespace {

/* Grows or writes entries [start, start + count) of a table of at most
 * limit entries; refuses to grow while the full-palette switch is on. */
bool WriteEntries(std::vector<uint32_t> *table, size_t limit, ULONG start, ULONG count,
                  const ULONG *values)
{
    // Written as a subtraction because start + count could wrap around. Both refusals come before
    // any change, so a failed call leaves the table as it was.
    if (start > limit || count > limit - start)
        return Fail(PMERR_INV_GPI_PARM, false);
    if (start + count > table->size()) {
        if (pm::shared::FailureOn(PMFAIL_PALETTE_FULL))
            return Fail(PMERR_PALETTE_FULL, false);
        // A gap before start is filled with black: writing 2 entries at 6 into a table of 4 makes
        // it 8 long, with 4 and 5 zero.
        table->resize(start + count, 0);
    }
    for (ULONG i = 0; i < count; i++)
        (*table)[start + i] = (uint32_t)values[i] & 0xFFFFFF;
    return true;
}

} // namespace

extern "C" {

LONG WinQuerySysColor(HWND hwndDesktop, LONG lColor, LONG lReserved)
{
    // The 0 answered here is also a valid black; the recorded error tells them apart.
    if (!InSysRange(lColor))
        return Fail(PMERR_INV_GPI_PARM, 0L);
    return SysColor(lColor);
}

LONG PmTestGfxPixelRGB(LONG lPixel) { return (LONG)PixelRGB((uint32_t)lPixel, nullptr); }

HPAL GpiCreatePalette(HAB hab, ULONG flOptions, ULONG ulFormat, ULONG ulCount, PULONG aulTable)
{
    // At least one entry is required, so GpiQueryNearestColor can index the palette without
    // testing for an empty one.
    if (ulFormat != (ULONG)LCOLF_CONSECRGB || ulCount == 0 || ulCount > kMaxPaletteEntries ||
        !aulTable)
        return Fail(PMERR_INV_GPI_PARM, (HPAL)0);
    Palette *pal = new Palette;
    for (ULONG i = 0; i < ulCount; i++)
        pal->rgb.push_back((uint32_t)aulTable[i] & 0xFFFFFF);
    pal->handle = G().palettes.Add(pal);
    return pal->handle;
}

BOOL GpiDeletePalette(HPAL hpal)
{
    Palette *pal = LookupPalette(hpal);
    if (!pal)
        return FALSE;
    // Presentation spaces hold a bare pointer to their palette, so it has to stay while the
    // selection count is above zero.
    if (pal->selected > 0)
        return Fail(PMERR_PALETTE_SELECTED, (BOOL)FALSE);
    G().palettes.Remove(hpal);
    delete pal;
    return TRUE;
}

HPAL GpiSelectPalette(HPS hps, HPAL hpal)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return (HPAL)PAL_ERROR;
    Palette *pal = nullptr;
    // Looked up before anything changes, so a bad handle keeps the current palette. Zero goes back
    // to the default palette.
    if (hpal && !(pal = LookupPalette(hpal)))
        return (HPAL)PAL_ERROR;
    HPAL old = ps->palette ? ps->palette->handle : 0;
    // Released before the new one is counted; selecting the same palette again therefore ends at
    // the same count. The device palette is untouched until WinRealizePalette.
    if (ps->palette)
        ps->palette->selected--;
    ps->palette = pal;
    if (pal)
        pal->selected++;
    return old;
}

HPAL GpiQueryPalette(HPS hps)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return (HPAL)PAL_ERROR;
    return ps->palette ? ps->palette->handle : 0;
}

LONG GpiQueryPaletteInfo(HPAL hpal, HPS hps, ULONG flOptions, ULONG ulStart, ULONG ulCount,
                         PULONG aulArray)
{
    const std::vector<uint32_t> *rgb;
    if (hpal) {
        Palette *pal = LookupPalette(hpal);
        if (!pal)
            return PAL_ERROR;
        rgb = &pal->rgb;
    } else {
        PS *ps = LookupPS(hps);
        if (!ps)
            return PAL_ERROR;
        rgb = &PSPalette(ps);
    }
    if (ulCount && !aulArray)
        return Fail(PMERR_INV_GPI_PARM, PAL_ERROR);
    // Entries past the end are not written: with 16 entries, asking for 10 from 10 fills 6 and
    // leaves the rest of the array alone.
    for (ULONG i = 0; i < ulCount && ulStart + i < rgb->size(); i++)
        aulArray[i] = (*rgb)[ulStart + i];
    // The full size, not the number copied, so a count of 0 with a null array serves to ask for
    // it.
    return (LONG)rgb->size();
}

BOOL GpiSetPaletteEntries(HPAL hpal, ULONG ulFormat, ULONG ulStart, ULONG ulCount,
                          PULONG aulTable)
{
    Palette *pal = LookupPalette(hpal);
    if (!pal)
        return FALSE;
    if (ulFormat != (ULONG)LCOLF_CONSECRGB || (ulCount && !aulTable))
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    // Can also lengthen the palette, up to 256 entries. Screen pixels take on the new colours once
    // the palette is realised.
    return WriteEntries(&pal->rgb, kMaxPaletteEntries, ulStart, ulCount, aulTable);
}

// Loads the palette into the device palette and answers how many device entries changed; pcclr
// receives the palette's size instead. Device entries beyond that size keep their old colours.
LONG WinRealizePalette(HWND hwnd, HPS hps, PULONG pcclr)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return PAL_ERROR;
    // Cleared early so that the caller gets a defined count on a device without a palette manager
    // too.
    if (pcclr)
        *pcclr = 0;
    if (!PaletteDevice())
        return 0;
    const std::vector<uint32_t> &rgb = PSPalette(ps);
    LONG changed = 0;
    for (size_t i = 0; i < rgb.size() && i < 256; i++) {
        if (G().devicePalette[i] != rgb[i]) {
            G().devicePalette[i] = rgb[i];
            changed++;
        }
    }
    if (pcclr)
        *pcclr = (ULONG)rgb.size();
    /* The other windows realise theirs in turn; their realising, inside
     * this notification, notifies nobody again. */
    static bool notifying = false;
    // Realising an unchanged palette notifies nobody.
    if (changed && !notifying) {
        notifying = true;
        pm::shared::PaletteChanged(hwnd);
        notifying = false;
    }
    return changed;
}

LONG GpiQueryNearestColor(HPS hps, ULONG flOptions, LONG lRgbIn)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return GPI_ALTERROR;
    uint32_t rgb = (uint32_t)lRgbIn & 0xFFFFFF;
    if (PaletteDevice()) {
        const std::vector<uint32_t> &pal = PSPalette(ps);
        // Answers the colour itself; GpiQueryColorIndex makes the same search but answers the
        // index.
        return (LONG)pal[NearestIndex(pal, rgb)];
    }
    if (ps->lctMode && !ps->lct.empty())
        return (LONG)ps->lct[NearestIndex(ps->lct, rgb)];
    return (LONG)rgb;
}

LONG GpiQueryColorIndex(HPS hps, ULONG flOptions, LONG lRgbColor)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return GPI_ALTERROR;
    uint32_t rgb = (uint32_t)lRgbColor & 0xFFFFFF;
    if (PaletteDevice())
        return (LONG)NearestIndex(PSPalette(ps), rgb);
    if (ps->lctMode && !ps->lct.empty())
        return (LONG)NearestIndex(ps->lct, rgb);
    return (LONG)rgb;
}

LONG GpiQueryRGBColor(HPS hps, ULONG flOptions, LONG lColorIndex)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return GPI_ALTERROR;
    if (PaletteDevice() || ps->lctMode) {
        const std::vector<uint32_t> &t = PaletteDevice() ? PSPalette(ps) : ps->lct;
        // Unlike PixelOf, which draws such an index as 0, a query outside the table is an error.
        if (lColorIndex < 0 || (size_t)lColorIndex >= t.size())
            return Fail(PMERR_INV_GPI_PARM, GPI_ALTERROR);
        return (LONG)t[(size_t)lColorIndex];
    }
    return lColorIndex & 0xFFFFFF;
}

BOOL GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG lStart, LONG lCount,
                            PLONG alTable)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return FALSE;
    if (PaletteDevice() || lStart < 0 || lCount < 0 || (lCount && !alTable))
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    // Drops the table and returns to RGB mode; the start, count and array have been checked but
    // are not used.
    if (lFormat == LCOLF_RGB) {
        ps->lctMode = false;
        ps->lct.clear();
        return TRUE;
    }
    // Works on a copy, so an error halfway through the entries leaves the loaded table intact.
    // Without LCOL_RESET the new entries are laid over the existing ones.
    std::vector<uint32_t> lct = (flOptions & LCOL_RESET) ? std::vector<uint32_t>() : ps->lct;
    size_t limit = (size_t)std::min<LONG>(ColorIndexMax() + 1, kMaxLogColorEntries);
    if (lFormat == LCOLF_CONSECRGB) {
        if (!WriteEntries(&lct, limit, (ULONG)lStart, (ULONG)lCount, (const ULONG *)alTable))
            return FALSE;
    } else if (lFormat == LCOLF_INDRGB) {
        // The array holds pairs of index and colour. An odd value at the end is ignored: a count
        // of 5 loads two pairs.
        for (LONG i = 0; i + 1 < lCount; i += 2) {
            ULONG rgb = (ULONG)alTable[i + 1];
            if (alTable[i] < 0 || !WriteEntries(&lct, limit, (ULONG)alTable[i], 1, &rgb))
                return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
        }
    } else {
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    }
    // Reached once every entry is accepted; table and mode change together.
    ps->lct = std::move(lct);
    ps->lctMode = true;
    return TRUE;
}

LONG GpiQueryLogColorTable(HPS hps, ULONG flOptions, LONG lStart, LONG lCount, PLONG alArray)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return QLCT_ERROR;
    if (lStart < 0 || lCount < 0 || (lCount && !alArray))
        return Fail(PMERR_INV_GPI_PARM, QLCT_ERROR);
    if (!PaletteDevice() && !ps->lctMode) {
        // In RGB mode the table is the identity: 3 entries from 10 read as 10, 11, 12.
        for (LONG i = 0; i < lCount; i++)
            alArray[i] = (lStart + i) & 0xFFFFFF;
        return lCount;
    }
    const std::vector<uint32_t> &t = PaletteDevice() ? PSPalette(ps) : ps->lct;
    LONG n = 0;
    // Stops at the end of the table, so the answer can be less than asked for, down to 0 for a
    // start beyond it.
    for (; n < lCount && (size_t)(lStart + n) < t.size(); n++)
        alArray[n] = (LONG)t[(size_t)(lStart + n)];
    return n;
}

/* Format, low index and high index of the colour table; RGB mode has no
 * table loaded (high index -1). */
BOOL GpiQueryColorData(HPS hps, LONG lCount, PLONG alArray)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return FALSE;
    if (lCount < 0 || (lCount && !alArray))
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    LONG data[3] = {LCOLF_RGB, 0, -1};
    if (PaletteDevice()) {
        data[0] = LCOLF_CONSECRGB;
        data[2] = (LONG)PSPalette(ps).size() - 1;
    } else if (ps->lctMode) {
        data[0] = LCOLF_CONSECRGB;
        // An empty table also gives a high index of -1; the format is what sets it apart from RGB
        // mode.
        data[2] = (LONG)ps->lct.size() - 1;
    }
    // A short array gets just the first values, and elements after the third are zeroed.
    for (LONG i = 0; i < lCount; i++)
        alArray[i] = i < 3 ? data[i] : 0;
    return TRUE;
}

} // extern "C"
