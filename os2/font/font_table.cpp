/*
 * font_table.cpp --
 *
 *	Loading and freeing fonts.  A name is parsed into the attributes of
 *	a logical font, and among the public fonts of its face the closest
 *	bitmap font is chosen, or the face's outline font when no bitmap
 *	font is close, and defined in the memory presentation space under
 *	the font id.  A freed id is handed out again, so a program may load
 *	and free fonts without end.
 */
#include "os2/font/font.h"

#include "os2/zelos2.h"

#include <stdlib.h>
#include <string.h>

namespace {

ZelOS2FontEntry fontTable[ZEL_OS2_MAX_FONTS];
bool fontInUse[ZEL_OS2_MAX_FONTS];

/* The lowest id not in use, 0 when all are. */
Font
freeFontId(void)
{
    for (Font id = 1; id < ZEL_OS2_MAX_FONTS; id++) {
        if (!fontInUse[id]) {
            return id;
        }
    }
    return 0;
}

LONG
absolute(LONG v)
{
    return v < 0 ? -v : v;
}

/* How far a bitmap font is from the request; 0 is an exact match. */
LONG
closeness(const ZelOS2FontRequest *request, const FONTMETRICS *fm)
{
    const FATTRS *want = &request->entry.fattrs;
    LONG score = request->pointSizeGiven
        ? absolute(fm->sNominalPointSize - 10 * want->lMaxBaselineExt)
        : absolute(10 * fm->lMaxBaselineExt - 10 * want->lMaxBaselineExt);
    if (want->lAveCharWidth != 0) {
        score += 3 * absolute(want->lAveCharWidth - fm->lAveCharWidth);
    }
    if (fm->sXDeviceRes != zelOS2.caps[CAPS_HORIZONTAL_FONT_RES] ||
        fm->sYDeviceRes != zelOS2.caps[CAPS_VERTICAL_FONT_RES]) {
        score += 1;
    }
    return score;
}

void
takeFont(ZelOS2FontEntry *entry, const FONTMETRICS *fm, bool outline)
{
    FATTRS *fat = &entry->fattrs;
    fat->lMatch = fm->lMatch;
    fat->idRegistry = fm->idRegistry;
    memcpy(fat->szFacename, fm->szFacename, FACESIZE);
    fat->szFacename[FACESIZE - 1] = '\0';
    if (outline) {
        fat->lMaxBaselineExt = 0;
        fat->lAveCharWidth = 0;
        fat->fsFontUse |= FATTR_FONTUSE_OUTLINE;
        entry->outlineFlag = 1;
    } else {
        fat->lMaxBaselineExt = fm->lMaxBaselineExt;
        fat->lAveCharWidth = fm->lAveCharWidth;
    }
}

/* The closest of the face's fonts into the entry. */
void
chooseFont(ZelOS2FontRequest *request, const FONTMETRICS *fonts, LONG count)
{
    const FONTMETRICS *best = NULL, *outline = NULL;
    LONG bestScore = 0;
    for (LONG i = 0; i < count; i++) {
        const FONTMETRICS *fm = &fonts[i];
        if (fm->fsDefn & FM_DEFN_OUTLINE) {
            outline = fm;
            continue;
        }
        LONG score = closeness(request, fm);
        if (best == NULL || score < bestScore) {
            best = fm;
            bestScore = score;
            if (score == 0) {
                break;
            }
        }
    }
    if (best != NULL && (bestScore <= 1 || outline == NULL)) {
        takeFont(&request->entry, best, false);
    } else if (outline != NULL) {
        takeFont(&request->entry, outline, true);
    }
}

/*
 * A face without fonts: the platform picks its default font, whose
 * attributes the entry then takes.  False when it will not.
 */
bool
takeDefaultFont(Font id, ZelOS2FontEntry *entry)
{
    FATTRS *fat = &entry->fattrs;
    memset(fat->szFacename, 0, FACESIZE);
    HPS ps = zelOS2.memPS;
    LONG result = GpiCreateLogFont(ps, NULL, (LONG)id, fat);
    if (result == GPI_ERROR) {
        return false;
    }
    LONG saved = GpiQueryCharSet(ps);
    GpiSetCharSet(ps, (LONG)id);
    FONTMETRICS fm;
    bool ok = result == FONT_DEFAULT && GpiQueryFontMetrics(ps, sizeof fm, &fm);
    GpiSetCharSet(ps, saved);
    GpiDeleteSetId(ps, (LONG)id);
    if (ok) {
        memcpy(fat->szFacename, fm.szFacename, FACESIZE);
        fat->szFacename[FACESIZE - 1] = '\0';
        fat->idRegistry = fm.idRegistry;
        fat->usCodePage = fm.usCodePage;
        fat->lMaxBaselineExt = fm.lMaxBaselineExt;
        fat->lAveCharWidth = fm.lAveCharWidth;
        fat->lMatch = 0;
        fat->fsType = 0;
        fat->fsFontUse = 0;
    }
    return ok;
}

/* Chooses among the public fonts of the request's face; false when the
 * font cannot be had. */
bool
resolveFont(Font id, ZelOS2FontRequest *request)
{
    HPS ps = zelOS2.memPS;
    const char *face = request->entry.fattrs.szFacename;
    LONG count = 0;
    LONG total = GpiQueryFonts(ps, QF_PUBLIC, face, &count, sizeof(FONTMETRICS), NULL);
    if (total <= 0) {
        return takeDefaultFont(id, &request->entry);
    }
    FONTMETRICS *fonts = (FONTMETRICS *)calloc((size_t)total, sizeof(FONTMETRICS));
    if (fonts == NULL) {
        return false;
    }
    count = total;
    GpiQueryFonts(ps, QF_PUBLIC, face, &count, sizeof(FONTMETRICS), fonts);
    chooseFont(request, fonts, count);
    free(fonts);
    return true;
}

bool
defineFont(Font id, ZelOS2FontEntry *entry)
{
    HPS ps = zelOS2.memPS;
    if (GpiCreateLogFont(ps, NULL, (LONG)id, &entry->fattrs) != GPI_ERROR) {
        return true;
    }
    memset(entry->fattrs.szFacename, 0, FACESIZE);
    return GpiCreateLogFont(ps, NULL, (LONG)id, &entry->fattrs) != GPI_ERROR;
}

} // namespace

ZelOS2FontEntry *
ZelOS2FontEntryOf(Font font)
{
    if (font >= ZEL_OS2_MAX_FONTS || (font != 0 && !fontInUse[font])) {
        return NULL;
    }
    return &fontTable[font];
}

/* Character boxes are whole pels, rounded from tenths. */
void
ZelOS2SetCharBox(HPS ps, LONG height, LONG width)
{
    SIZEF box;
    box.cx = MAKEFIXED(((width != 0 ? width : height) + 5) / 10, 0);
    box.cy = MAKEFIXED((height + 5) / 10, 0);
    GpiSetCharBox(ps, &box);
}

LONG
ZelOS2SelectFont(HPS ps, Font font)
{
    LONG saved = GpiQueryCharSet(ps);
    ZelOS2FontEntry *entry = ZelOS2FontEntryOf(font);
    GpiSetCharSet(ps, (LONG)font);
    if (entry != NULL && entry->shearFlag) {
        GpiSetCharShear(ps, &entry->shear);
    }
    if (entry != NULL && entry->outlineFlag) {
        ZelOS2SetCharBox(ps, entry->size, 0);
    }
    return saved;
}

void
ZelOS2DeselectFont(HPS ps, Font font, LONG savedSet)
{
    ZelOS2FontEntry *entry = ZelOS2FontEntryOf(font);
    if (entry != NULL && entry->shearFlag) {
        POINTL upright = {0, 1};
        GpiSetCharShear(ps, &upright);
    }
    GpiSetCharSet(ps, savedSet);
}

extern "C" Font
XLoadFont(Display *display, const char *name)
{
    Font id = freeFontId();
    if (id == 0) {
        return 0;
    }
    ZelOS2FontRequest request;
    ZelOS2ParseFontName(name, zelOS2.caps[CAPS_VERTICAL_FONT_RES], &request);
    if (!resolveFont(id, &request) || !defineFont(id, &request.entry)) {
        return 0;
    }
    fontTable[id] = request.entry;
    fontInUse[id] = true;
    if (request.entry.outlineFlag) {
        ZelOS2SetCharBox(zelOS2.memPS, request.entry.size, 0);
    }
    return id;
}

/* Font 0 stands for the presentation space's default font. */
extern "C" XFontStruct *
XLoadQueryFont(Display *display, const char *name)
{
    return XQueryFont(display, XLoadFont(display, name));
}

extern "C" int
XFreeFont(Display *display, XFontStruct *fontStruct)
{
    Font id = fontStruct->fid;
    if (id != 0 && ZelOS2FontEntryOf(id) != NULL) {
        GpiDeleteSetId(zelOS2.memPS, (LONG)id);
        fontInUse[id] = false;
    }
    free(fontStruct->per_char);
    free(fontStruct);
    return 1;
}
