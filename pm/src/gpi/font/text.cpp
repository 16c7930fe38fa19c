/*
 * text.cpp --
 *
 *	Logical fonts, font enumeration and metrics, text measuring and
 *	character strings.  A string starts at the current position, its
 *	baseline on the point's row (pels of the ascent lie above that row,
 *	the descent from it down), and is drawn in the character colour and
 *	mix; the background box is painted only when the back mix is not
 *	leave-alone.
 */
#include <string.h>

#include <algorithm>

#include "../../shared.h"
#include "../raster/raster.h"
#include "fonts.h"

namespace pm::gfx {

namespace {

// Matches a FATTRS request to a font definition, keeps it under a local id of the presentation
// space, and measures and paints strings with the strike that StrikeOf gives for that space.
// Measuring and painting take their character widths from the same glyph advances, so a measured
// width equals the distance a drawn string moves. Painting starts at the current position and
// leaves it at the string's right end, so a second string continues the first. The exported calls
// check the handle before the other arguments and end a refused call through Fail.
constexpr USHORT kSelectionBits =
    FATTR_SEL_ITALIC | FATTR_SEL_UNDERSCORE | FATTR_SEL_STRIKEOUT | FATTR_SEL_BOLD;

/* The font a FATTRS asks for, and whether it is a match or the default:
 * lMatch names one font exactly; otherwise the face's bitmap font of the
 * requested maximum baseline extent (and average width, when given), or
 * its outline font when an outline is asked for, no size is given or no
 * size fits. */
const FontDef *Choose(const FATTRS &fat, LONG *result)
{
    *result = FONT_MATCH;
    // A hit on lMatch wins over face and size, which are then not looked at. A number that names
    // no font falls through to the search by face.
    if (const FontDef *d = FindFont(fat.lMatch))
        return d;
    const FontDef *outline = nullptr;
    // Both sizes must be zero to count as no size given.
    bool wantOutline = (fat.fsFontUse & FATTR_FONTUSE_OUTLINE) ||
                       (fat.lMaxBaselineExt == 0 && fat.lAveCharWidth == 0);
    for (const FontDef &d : FontSet()) {
        if (!SameFace(d.face, fat.szFacename, FACESIZE))
            continue;
        // The outline font is only remembered here, because a bitmap font later in the set may
        // still fit the size and is preferred.
        if (d.outline) {
            outline = &d;
            continue;
        }
        if (wantOutline)
            continue;
        FONTMETRICS fm;
        MetricsOf(StrikeOfDef(&d, 0), &d, 0, &fm);
        // A request of 16 with width 0 takes the first font of extent 16; with width 8 the average
        // width must be 8 as well.
        if (fm.lMaxBaselineExt == fat.lMaxBaselineExt &&
            (fat.lAveCharWidth == 0 || fm.lAveCharWidth == fat.lAveCharWidth))
            return &d;
    }
    // The result is still FONT_MATCH here, even when a bitmap size was asked for and none fitted.
    // Only the default font reports FONT_DEFAULT.
    if (outline)
        return outline;
    *result = FONT_DEFAULT;
    return DefaultFont();
}

int Advance(Strike *s, unsigned char c) { return GlyphOf(s, c).advance; }

// A count of 0 gives 0 without reading str, which may then be null.
LONG Width(Strike *s, const char *str, LONG n)
{
    LONG w = 0;
    for (LONG i = 0; i < n; i++)
        w += Advance(s, (unsigned char)str[i]);
    return w;
}

bool ValidString(LONG count, PCSZ str) { return count >= 0 && (count == 0 || str); }

/* Narrows a target's clip to a rectangle in drawable coordinates. */
void LimitClip(Target *t, const RECTL &r)
{
    // Half the int range on each side keeps x1 - x0 and r1 - r0 within an int: at the extremes the
    // difference is 1073741823 + 1073741824 = 2147483647.
    auto store = [](int64_t v) { return (int)std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2); };
    int x0 = store(t->Col(r.xLeft)), x1 = store(t->Col(r.xRight));
    int r0 = store(t->AreaTopRow(r.yTop)), r1 = store(t->AreaTopRow(r.yBottom));
    // An empty or inverted rectangle must clear the clip. Its negative size would turn into a huge
    // unsigned extent in the intersect call.
    if (x0 < x1 && r0 < r1)
        pixman_region32_intersect_rect(&t->clip, &t->clip, x0, r0, (unsigned)(x1 - x0),
                                       (unsigned)(r1 - r0));
    else
        pixman_region32_clear(&t->clip);
}

/* Paints one string at the current position and moves past it; nothing
 * outside the rectangle limit (drawable coordinates), when given. */
void DrawString(PS *ps, Strike *s, const LogFont *lf, const char *str, LONG n,
                const RECTL *limit = nullptr)
{
    USHORT selection = lf ? lf->selection : 0;
    // Measured before the target is opened, since the position has to move even when nothing can
    // be painted.
    LONG width = Width(s, str, n);
    Target t;
    bool open = t.Open(ps);
    if (open && limit)
        LimitClip(&t, *limit);
    if (open && !t.Empty()) {
        int64_t x = t.Col(ps->a.pos.x), base = t.PointRow(ps->a.pos.y);
        Ink ink;
        CharInk(t, &ink);
        // The box goes down before the glyphs, which would otherwise be covered by it. With a
        // baseline on row 100, ascent 12 and descent 4 it starts at row 88 and ends before row
        // 104.
        if (ink.backMix != kMixLeaveAlone) {
            Ink back = ink;
            back.pat = Ink::kNoShade;
            PaintRect(t, base - s->asc, base + s->desc, x, x + width, back);
        }
        // Glyph pels can lie outside the advance box, for instance with a negative left offset, so
        // the set's bounds are widened on all four sides.
        int64_t pad = s->emH + s->emW;
        PixelSet set(t, x - pad, base - s->asc - pad, x + width + pad, base + s->desc + pad);
        int64_t pen = x;
        for (LONG i = 0; i < n; i++) {
            const Glyph &g = GlyphOf(s, (unsigned char)str[i]);
            // Glyph bits are stored row by row, g.width entries each. A glyph with top 10 on
            // baseline row 100 has its first row on row 90.
            for (int r = 0; r < g.rows; r++)
                for (int c = 0; c < g.width; c++)
                    if (g.bits[(size_t)r * g.width + c])
                        set.Add(pen + g.left + c, base - g.top + r);
            pen += g.advance;
        }
        if (selection & (FATTR_SEL_UNDERSCORE | FATTR_SEL_STRIKEOUT)) {
            FONTMETRICS fm;
            MetricsOf(s, lf ? lf->def : DefaultFont(), selection, &fm);
            if (selection & FATTR_SEL_UNDERSCORE) {
                // The position counts down from the baseline, with 1 meaning the baseline row
                // itself: on row 100, position 2 starts the line at row 101.
                int64_t top = base + fm.lUnderscorePosition - 1;
                set.AddRect(x, top, x + width, top + fm.lUnderscoreSize);
            }
            if (selection & FATTR_SEL_STRIKEOUT) {
                // This position counts upwards instead: on baseline row 100, position 5 starts the
                // line at row 95.
                int64_t top = base - fm.lStrikeoutPosition;
                set.AddRect(x, top, x + width, top + fm.lStrikeoutSize);
            }
        }
        set.Paint(t, ink);
    }
    // Outside the test above on purpose: a string that is clipped away or has no target still
    // advances the position.
    ps->a.pos.x = ClampCoord(ps->a.pos.x) + width;
}

} // namespace

// Lives here because gfx.h only declares LogFont, and delete needs the complete type.
void FreeLogFont(LogFont *font) { delete font; }

} // namespace pm::gfx

using namespace pm::gfx;

namespace pm::shared {

// Borrows the presentation space: its attributes are saved whole, set for plain text in the
// default font, and put back at the end. The handle is looked up directly in the table, so this
// function itself records no error for a bad one.
void DrawTextCentred(HPS hps, const RECTL *rcl, PCSZ text, LONG color)
{
    PS *ps = G().pss.Get(hps);
    if (!ps || !rcl || !text)
        return;
    Attrs saved = ps->a;
    ps->a.charSet = LCID_DEFAULT;
    ps->a.charShear = {0, 1};
    ps->a.charColor = ColorValue(ps, color);
    ps->a.charMix = FM_OVERPAINT;
    ps->a.charBackMix = BM_LEAVEALONE;
    Strike *s = StrikeOf(ps, nullptr);
    if (s) {
        LONG n = (LONG)strnlen(text, GPI_MAX_CHARS);
        LONG width = Width(s, text, n);
        /* The ascent above the baseline, the descent below it. */
        LONG free = (rcl->yTop - rcl->yBottom) - (s->asc + s->desc);
        // In a rectangle from y 0 to 20 with ascent 12 and descent 4, 4 pels are free and the
        // baseline lands on 0 + 2 + 4 = 6. Text larger than the rectangle gives negative halves
        // and overhangs both sides, where the limit passed below cuts it off.
        ps->a.pos = {rcl->xLeft + (rcl->xRight - rcl->xLeft - width) / 2,
                     rcl->yBottom + free / 2 + s->desc};
        DrawString(ps, s, nullptr, text, n, rcl);
    }
    // Also undoes the move of the current position made by DrawString.
    ps->a = saved;
}

} // namespace pm::shared

extern "C" {

LONG GpiCreateLogFont(HPS hps, PCSZ pszName, LONG lLcid, PFATTRS pfatAttrs)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return GPI_ERROR;
    if (!pfatAttrs || lLcid < 1 || lLcid > 254)
        return Fail(PMERR_INV_GPI_PARM, GPI_ERROR);
    // Fonts and pattern bitmaps share this map, so an id that names a bitmap is in use too.
    if (ps->ids.count(lLcid))
        return Fail(PMERR_LCID_IN_USE, GPI_ERROR);
    LONG result;
    const FontDef *def = Choose(*pfatAttrs, &result);
    // The strike is tried before the id is stored, so a font that cannot be had leaves no entry
    // behind.
    if (!StrikeOfDef(def, 0))
        return Fail(PMERR_INV_GPI_PARM, GPI_ERROR);
    ps->ids[lLcid].font = new LogFont{def, (USHORT)(pfatAttrs->fsSelection & kSelectionBits)};
    return result;
}

LONG GpiQueryFonts(HPS hps, ULONG flOptions, PCSZ pszFacename, PLONG plReqFonts,
                   LONG lMetricsLength, PFONTMETRICS afmMetrics)
{
    if (!LookupPS(hps))
        return GPI_ALTERROR;
    // A request for 0 fonts only asks how many there are and needs no buffer.
    if (!plReqFonts || *plReqFonts < 0 || (*plReqFonts && (lMetricsLength <= 0 || !afmMetrics)))
        return Fail(PMERR_INV_GPI_PARM, GPI_ALTERROR);
    LONG total = 0, filled = 0;
    bool all = !pszFacename || !*pszFacename;
    if (flOptions & QF_PUBLIC) {
        size_t len = std::min<size_t>((size_t)lMetricsLength, sizeof(FONTMETRICS));
        for (const FontDef &d : FontSet()) {
            if (!all && !SameFace(d.face, pszFacename, strlen(pszFacename)))
                continue;
            total++;
            // Fonts beyond the request are still counted, for the return value.
            if (filled >= *plReqFonts)
                continue;
            Strike *s = StrikeOfDef(&d, 0);
            if (!s)
                return Fail(PMERR_INV_GPI_PARM, GPI_ALTERROR);
            FONTMETRICS fm;
            MetricsOf(s, &d, 0, &fm);
            // Records lie lMetricsLength bytes apart, whatever the size of FONTMETRICS: a shorter
            // length cuts each record, a longer one leaves its tail unwritten.
            memcpy((char *)afmMetrics + (size_t)filled * (size_t)lMetricsLength, &fm, len);
            filled++;
        }
    }
    *plReqFonts = filled;
    // With 5 matching fonts and room for 2, *plReqFonts becomes 2 and 3 is returned.
    return total - filled;
}

BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, PFONTMETRICS pfmMetrics)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return FALSE;
    if (lMetricsLength <= 0 || !pfmMetrics)
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    const LogFont *lf;
    Strike *s = StrikeOf(ps, &lf);
    if (!s)
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    FONTMETRICS fm;
    MetricsOf(s, lf ? lf->def : DefaultFont(), lf ? lf->selection : 0, &fm);
    // A caller with a shorter structure gets just its leading bytes.
    memcpy(pfmMetrics, &fm, std::min<size_t>((size_t)lMetricsLength, sizeof fm));
    return TRUE;
}

BOOL GpiQueryWidthTable(HPS hps, LONG lFirstChar, LONG lCount, PLONG alData)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return FALSE;
    // Comparing with 256 - lFirstChar avoids a sum that could overflow. From character 200 at most
    // 56 widths can be asked for; 256 is accepted only with a count of 0.
    if (lFirstChar < 0 || lFirstChar > 256 || lCount < 0 || lCount > 256 - lFirstChar ||
        (lCount && !alData))
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    Strike *s = StrikeOf(ps, nullptr);
    if (!s)
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    for (LONG i = 0; i < lCount; i++)
        alData[i] = Advance(s, (unsigned char)(lFirstChar + i));
    return TRUE;
}

BOOL GpiQueryTextBox(HPS hps, LONG lCount1, PCSZ pchString, LONG lCount2, PPOINTL aptlPoints)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return FALSE;
    if (!ValidString(lCount1, pchString) || lCount2 < 0 || lCount2 > TXTBOX_COUNT ||
        (lCount2 && !aptlPoints))
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    Strike *s = StrikeOf(ps, nullptr);
    if (!s)
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    LONG w = Width(s, pchString, lCount1);
    // Relative to the string's start, with y upwards. Width 40, ascent 12 and descent 4 give
    // (0,12), (0,-4), (40,12), (40,-4) and, as the point where the next string would start,
    // (40,0).
    const POINTL box[TXTBOX_COUNT] = {
        {0, s->asc}, {0, -s->desc}, {w, s->asc}, {w, -s->desc}, {w, 0},
    };
    for (LONG i = 0; i < lCount2; i++)
        aptlPoints[i] = box[i];
    return TRUE;
}

BOOL GpiQueryCharStringPos(HPS hps, ULONG flOptions, LONG lCount, PCSZ pchString,
                           PLONG alXincrements, PPOINTL aptlPositions)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return FALSE;
    // The position array is needed even for an empty string, since the end point is always stored.
    if (!ValidString(lCount, pchString) || !aptlPositions ||
        ((flOptions & CHS_VECTOR) && lCount && !alXincrements))
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    Strike *s = StrikeOf(ps, nullptr);
    if (!s)
        return Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
    POINTL p = ps->a.pos;
    for (LONG i = 0; i < lCount; i++) {
        aptlPositions[i] = p;
        LONG inc = (flOptions & CHS_VECTOR) ? alXincrements[i] : Advance(s, (unsigned char)pchString[i]);
        p.x = ClampCoord(p.x) + ClampCoord(inc);
    }
    // The array therefore needs lCount + 1 entries: advances of 8 and 6 from x 10 give 10, 18 and
    // 24. The space's own position stays where it was.
    aptlPositions[lCount] = p;
    return TRUE;
}

LONG GpiCharString(HPS hps, LONG lCount, PCSZ pchString)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return GPI_ERROR;
    if (!ValidString(lCount, pchString))
        return Fail(PMERR_INV_GPI_PARM, GPI_ERROR);
    if (lCount > GPI_MAX_CHARS)
        return Fail(PMERR_TOO_MANY_CHARS, GPI_ERROR);
    const LogFont *lf;
    Strike *s = StrikeOf(ps, &lf);
    if (!s)
        return Fail(PMERR_INV_GPI_PARM, GPI_ERROR);
    DrawString(ps, s, lf, pchString, lCount);
    return GPI_OK;
}

LONG GpiCharStringAt(HPS hps, PPOINTL pptlStart, LONG lCount, PCSZ pchString)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return GPI_ERROR;
    if (!pptlStart)
        return Fail(PMERR_INV_GPI_PARM, GPI_ERROR);
    // GpiCharString draws from the current position, so it must be set first.
    ps->a.pos = *pptlStart;
    return GpiCharString(hps, lCount, pchString);
}

} // extern "C"
