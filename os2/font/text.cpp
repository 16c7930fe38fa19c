/*
 * text.cpp --
 *
 *	Measuring and drawing text.  Measuring happens in the memory
 *	presentation space, where every font is defined under its id;
 *	drawing defines the GC's font in the drawing presentation space for
 *	the length of one call.
 */
#include "os2/font/font.h"

#include "os2/gc/gc.h"

#include <stdlib.h>

namespace {

LONG
measure(HPS ps, Font font, const char *string, int count)
{
    if (count <= 0) {
        return 0;
    }
    LONG savedSet = ZelOS2SelectFont(ps, font);
    POINTL box[TXTBOX_COUNT];
    LONG width = 0;
    if (GpiQueryTextBox(ps, count, string, TXTBOX_COUNT, box)) {
        width = box[TXTBOX_CONCAT].x - box[TXTBOX_BOTTOMLEFT].x;
    }
    ZelOS2DeselectFont(ps, font, savedSet);
    return width;
}

/* Character attributes that drawing a string changes. */
struct TextState {
    LONG alignH, alignV;
    CHARBUNDLE saved;
    LONG savedSet;
};

const ULONG kTextAttrs = CBB_COLOR | CBB_BACK_MIX_MODE | CBB_BOX;

/*
 * Draws a string with its baseline starting at the platform point,
 * in `color`, with the font defined in the presentation space for the
 * time of the call.
 */
void
drawString(HPS ps, Font font, LONG color, POINTL start, const char *string, int count)
{
    ZelOS2FontEntry *entry = ZelOS2FontEntryOf(font);
    TextState state;
    GpiQueryTextAlignment(ps, &state.alignH, &state.alignV);
    GpiQueryAttrs(ps, PRIM_CHAR, kTextAttrs, &state.saved);
    GpiSetTextAlignment(ps, TA_LEFT, TA_BASE);
    CHARBUNDLE ink = {};
    ink.lColor = color;
    ink.usBackMixMode = BM_LEAVEALONE;
    GpiSetAttrs(ps, PRIM_CHAR, CBB_COLOR | CBB_BACK_MIX_MODE, 0, &ink);
    bool defined = font != 0 && entry != NULL &&
                   GpiCreateLogFont(ps, NULL, (LONG)font, &entry->fattrs) != GPI_ERROR;
    state.savedSet = defined ? ZelOS2SelectFont(ps, font) : GpiQueryCharSet(ps);

    GpiMove(ps, &start);
    for (int done = 0; done < count; done += GPI_MAX_CHARS) {
        int n = count - done < GPI_MAX_CHARS ? count - done : (int)GPI_MAX_CHARS;
        GpiCharString(ps, n, string + done);
    }

    if (defined) {
        GpiSetCharSet(ps, LCID_DEFAULT);
        GpiDeleteSetId(ps, (LONG)font);
        ZelOS2DeselectFont(ps, font, state.savedSet);
    }
    GpiSetAttrs(ps, PRIM_CHAR, kTextAttrs, 0, &state.saved);
    GpiSetTextAlignment(ps, state.alignH, state.alignV);
}

/*
 * Stippled text: the glyphs go into a 1-bit temporary first, which is
 * then cut down to the stipple's 1-bits (and, for an opaque stipple, to
 * its 0-bits) and painted through the GC function.
 */
void
drawStippledString(Display *display, Drawable d, HPS ps, GC gc, LONG H, int x, int y,
                   const char *string, int count)
{
    FONTMETRICS fm;
    HPS memPS = zelOS2.memPS;
    LONG savedSet = ZelOS2SelectFont(memPS, gc->font);
    BOOL known = GpiQueryFontMetrics(memPS, sizeof fm, &fm);
    ZelOS2DeselectFont(memPS, gc->font, savedSet);
    if (!known) {
        return;
    }
    LONG ascent = fm.lMaxAscender, descent = fm.lMaxDescender;
    /* Room around the text for slanted glyphs that reach past its box. */
    LONG pad = ascent + descent;
    LONG width = measure(memPS, gc->font, string, count) + 2 * pad;
    LONG height = ascent + descent + 2 * pad;
    Pixmap temp = ZelOS2GetMaskPixmap(display, d, (int)width, (int)height);
    if (temp == None) {
        return;
    }
    HPS tempPS = ZelOS2DrawableOf(temp)->ps;
    int left = x - (int)pad, top = y - (int)(ascent + pad);
    RECTL target = ZelOS2FlipRect(H, left, top, (unsigned)width, (unsigned)height);
    RECTL all = {0, 0, width, height};
    POINTL baseline = {pad, descent + pad};
    POINTL corners[3] = {{0, 0}, {width, height}, {0, 0}};

    const LONG passes[2][2] = {
        {0xA0, (LONG)gc->foreground}, /* glyphs where the stipple is 1 */
        {0x0A, (LONG)gc->background}, /* glyphs where it is 0 */
    };
    int n = gc->fill_style == FillOpaqueStippled ? 2 : 1;
    GpiSetColor(tempPS, 1);
    GpiSetBackColor(tempPS, 0);
    for (int i = 0; i < n; i++) {
        WinFillRect(tempPS, &all, 0);
        drawString(tempPS, gc->font, 1, baseline, string, count);
        /* The stipple goes in once the font has gone: both take a local
         * id, and they might take the same one. */
        ZelOS2StippleState stipple;
        ZelOS2InstallStipple(tempPS, gc, gc->ts_x_origin - left,
                             top + height - gc->ts_y_origin, &stipple);
        GpiBitBlt(tempPS, NULLHANDLE, 3, corners, passes[i][0], BBO_IGNORE);
        ZelOS2RemoveStipple(tempPS, &stipple);
        ZelOS2PaintMask(ps, tempPS, &target, 0, 0, passes[i][1], gc->function);
    }
    Zel_FreePixmap(display, temp);
}

} // namespace

extern "C" int
XTextWidth(XFontStruct *fontStruct, const char *string, int count)
{
    return (int)measure(zelOS2.memPS, fontStruct->fid, string, count);
}

extern "C" int
XTextExtents(XFontStruct *fontStruct, const char *string, int count, int *directionPtr,
             int *ascentPtr, int *descentPtr, XCharStruct *overall)
{
    *directionPtr = (int)fontStruct->direction;
    *ascentPtr = fontStruct->ascent;
    *descentPtr = fontStruct->descent;
    LONG width = measure(zelOS2.memPS, fontStruct->fid, string, count);
    ZelOS2FontEntry *entry = ZelOS2FontEntryOf(fontStruct->fid);
    overall->lbearing = 0;
    overall->rbearing = overall->width = (short)width;
    overall->ascent = (short)(entry != NULL ? entry->metrics.lMaxAscender : fontStruct->ascent);
    overall->descent =
        (short)(entry != NULL ? entry->metrics.lMaxDescender : fontStruct->descent);
    overall->attributes = 0;
    return 0;
}

extern "C" int
XDrawString(Display *display, Drawable d, GC gc, int x, int y, const char *string, int count)
{
    display->request++;
    ZelOS2Drawing drawing;
    if (count <= 0 || !ZelOS2BeginDrawing(display, d, gc, &drawing)) {
        return 0;
    }
    if (ZelOS2HasStipple(gc)) {
        drawStippledString(display, d, drawing.ps, gc, drawing.height, x, y, string, count);
    } else {
        POINTL start = {x, drawing.height - y};
        drawString(drawing.ps, gc->font, (LONG)gc->foreground, start, string, count);
    }
    ZelOS2EndDrawing(&drawing);
    return 0;
}
