/*
 * dc.cpp --
 *
 *	Device contexts.  Only memory contexts can be opened; every context
 *	(and the display's own, behind window presentation spaces) answers
 *	the configured display's capabilities.
 */
#include "../../shared.h"
#include "../gfx.h"

using namespace pm::gfx;

namespace {

/* The capability array of the display. */
void Capabilities(LONG caps[CAPS_COUNT])
{
    const PMTESTDEVICE d = Device();
    for (int i = 0; i < CAPS_COUNT; i++)
        caps[i] = 0;
    caps[CAPS_WIDTH] = pm::shared::ScreenWidth();
    caps[CAPS_HEIGHT] = pm::shared::ScreenHeight();
    caps[CAPS_HORIZONTAL_RESOLUTION] = d.lHorzResolution;
    caps[CAPS_VERTICAL_RESOLUTION] = d.lVertResolution;
    caps[CAPS_HORIZONTAL_FONT_RES] = d.lHorzFontRes;
    caps[CAPS_VERTICAL_FONT_RES] = d.lVertFontRes;
    caps[CAPS_COLOR_PLANES] = 1;
    caps[CAPS_COLOR_BITCOUNT] = d.lBitCount;
    caps[CAPS_COLORS] = d.lBitCount >= 24 ? 0x1000000L : 1L << d.lBitCount;
    caps[CAPS_PHYS_COLORS] = d.lBitCount >= 24 ? 0x1000000L : 1L << d.lBitCount;
    caps[CAPS_COLOR_INDEX] = ColorIndexMax();
    caps[CAPS_COLOR_TABLE_SUPPORT] = d.fColorTable ? CAPS_COLTABL_RGB_8 : 0;
    caps[CAPS_ADDITIONAL_GRAPHICS] = d.fPaletteManager ? CAPS_PALETTE_MANAGER : 0;
    caps[CAPS_CHAR_WIDTH] = 8;
    caps[CAPS_CHAR_HEIGHT] = 16;
    caps[CAPS_FOREGROUND_MIX_SUPPORT] = 0xFFFF;
    caps[CAPS_BACKGROUND_MIX_SUPPORT] = 0xFFFF;
    caps[CAPS_BITMAP_FORMATS] = 6; /* 1, 4, 8, 16, 24, 32 bits per pel */
    caps[CAPS_TECHNOLOGY] = CAPS_TECH_RASTER_DISPLAY;
}

} // namespace

extern "C" {

HDC DevOpenDC(HAB hab, LONG lType, PCSZ pszToken, LONG lCount, PDEVOPENDATA pdopData,
              HDC hdcComp)
{
    if (lType != OD_MEMORY || lCount < 0 || lCount > 9)
        return Fail(PMERR_INV_GPI_PARM, (HDC)DEV_ERROR);
    if (hdcComp && !G().dcs.Get(hdcComp))
        return Fail(PMERR_INV_HDC, (HDC)DEV_ERROR);
    DC *dc = new DC;
    dc->handle = G().dcs.Add(dc);
    return dc->handle;
}

LONG DevCloseDC(HDC hdc)
{
    DC *dc = G().dcs.Get(hdc);
    if (!dc || dc->screen)
        return Fail(PMERR_INV_HDC, DEV_ERROR);
    /* A presentation space still associated goes with its context; its
     * bitmap is taken out and survives. */
    if (dc->ps)
        DestroyPS(dc->ps);
    G().dcs.Remove(hdc);
    delete dc;
    return DEV_OK;
}

BOOL DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, LONG *alArray)
{
    if (!G().dcs.Get(hdc))
        return Fail(PMERR_INV_HDC, (BOOL)FALSE);
    if (lStart < 0 || lStart > CAPS_COUNT || lCount < 0 || lCount > CAPS_COUNT - lStart ||
        (lCount && !alArray))
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    LONG caps[CAPS_COUNT];
    Capabilities(caps);
    for (LONG i = 0; i < lCount; i++)
        alArray[i] = caps[lStart + i];
    return TRUE;
}

} // extern "C"
