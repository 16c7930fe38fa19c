/*
 * font_query.cpp --
 *
 *	The X11 metrics of a font: the font structure with its character
 *	widths, and the predefined font properties, all read from the
 *	platform's font metrics.
 */
#include "os2/font/font.h"

#include "os2/zelos2.h"

#include <stdlib.h>
#include <string.h>

namespace {

/* Character codes per_char can describe. */
const int kMaxPerChar = 255;

/* The widths of n characters from the first: measured one by one as the
 * advance of a string for an outline font, from the width table for a
 * bitmap font. */
bool
characterWidths(HPS ps, const ZelOS2FontEntry *entry, int first, int n, LONG *widths)
{
    // An id that is not in use has no entry and takes the width table path, as does font 0, whose
    // entry is never marked as outline.
    if (entry == NULL || !entry->outlineFlag) {
        return GpiQueryWidthTable(ps, first, n, widths) != FALSE;
    }
    for (int i = 0; i < n; i++) {
        char c = (char)(first + i);
        POINTL positions[2];
        // One character yields two positions, its start and the point after it, hence the array of
        // two; starting at 20 and ending at 27 gives a width of 7.
        if (!GpiQueryCharStringPos(ps, 0, 1, &c, NULL, positions)) {
            return false;
        }
        widths[i] = positions[1].x - positions[0].x;
    }
    return true;
}

/* One XCharStruct per character, each a copy of max_bounds with its own
 * width; min_bounds takes the smallest. */
bool
fillPerChar(HPS ps, const ZelOS2FontEntry *entry, XFontStruct *fs, const FONTMETRICS *fm)
{
    // sLastChar counts from sFirstChar, so the number of characters is sLastChar + 1: 223 gives
    // 224 entries, while 255 would give 256 and is cut to 255.
    int n = fm->sLastChar + 1 < kMaxPerChar ? fm->sLastChar + 1 : kMaxPerChar;
    LONG *widths = (LONG *)calloc((size_t)n, sizeof(LONG));
    XCharStruct *perChar = (XCharStruct *)calloc((size_t)n, sizeof(XCharStruct));
    if (widths == NULL || perChar == NULL ||
        !characterWidths(ps, entry, fm->sFirstChar, n, widths)) {
        free(widths);
        free(perChar);
        return false;
    }
    short smallest = 30000;
    for (int i = 0; i < n; i++) {
        // fillStruct must have set max_bounds before this copy; only the width then differs from
        // one character to the next.
        perChar[i] = fs->max_bounds;
        perChar[i].width = (short)widths[i];
        if (perChar[i].width < smallest) {
            smallest = perChar[i].width;
        }
    }
    fs->min_bounds.width = smallest;
    fs->per_char = perChar;
    free(widths);
    return true;
}

// Sets both bounds to the same font-wide maximum. For a fixed font they stay equal, otherwise
// fillPerChar lowers the minimum width afterwards.
void
fillStruct(XFontStruct *fs, const FONTMETRICS *fm)
{
    fs->direction = (unsigned char)(fm->sInlineDir & 0xFF) > 89 ? 1 : 0;
    fs->min_char_or_byte2 = (unsigned)fm->sFirstChar;
    // The last code is stored relative to the first: 32 and 223 give 255.
    fs->max_char_or_byte2 = (unsigned)(fm->sFirstChar + fm->sLastChar);
    fs->min_byte1 = 0;
    fs->max_byte1 = 0;
    fs->all_chars_exist = True;
    fs->default_char = (unsigned)fm->sDefaultChar;
    fs->n_properties = 0;
    fs->properties = NULL;
    fs->ascent = (int)fm->lMaxAscender;
    fs->descent = (int)fm->lMaxDescender;
    XCharStruct bounds = {};
    bounds.rbearing = bounds.width = (short)fm->lMaxCharInc;
    bounds.ascent = (short)fm->lMaxAscender;
    bounds.descent = (short)fm->lMaxDescender;
    fs->max_bounds = fs->min_bounds = bounds;
}

/* Resolution of a font as the RESOLUTION property counts it. */
unsigned long
resolution(const ZelOS2FontEntry *entry)
{
    const FONTMETRICS *fm = &entry->metrics;
    return (fm->fsDefn & FM_DEFN_OUTLINE) ? (unsigned long)fm->sXDeviceRes * 100
                                          : (unsigned long)fm->sXDeviceRes * 7227;
}

} // namespace

// The caller owns the result and gives it back through XFreeFont, which also frees per_char. Null
// comes back when memory runs out or the metrics or widths cannot be read.
extern "C" XFontStruct *
XQueryFont(Display *display, Font font)
{
    ZelOS2FontEntry *entry = ZelOS2FontEntryOf(font);
    XFontStruct *fs = (XFontStruct *)calloc(1, sizeof(XFontStruct));
    if (fs == NULL) {
        return NULL;
    }
    fs->fid = font;
    HPS ps = zelOS2.memPS;
    // The metrics and width queries read whatever font is current in the shared memory space, so
    // the font stays selected until both are done.
    LONG savedSet = ZelOS2SelectFont(ps, font);
    FONTMETRICS fm;
    bool ok = GpiQueryFontMetrics(ps, sizeof fm, &fm) != FALSE;
    if (ok) {
        if (entry != NULL) {
            // Kept in the table because XGetFontProperty and XTextExtents read the metrics from
            // there later.
            entry->metrics = fm;
        }
        fillStruct(fs, &fm);
        // A fixed font needs no width array: per_char stays null and max_bounds holds the common
        // width.
        ok = (fm.fsType & FM_TYPE_FIXED) || fillPerChar(ps, entry, fs, &fm);
    }
    // Comes before the failure check, so the previous character set returns on either outcome.
    ZelOS2DeselectFont(ps, font, savedSet);
    if (!ok) {
        // A failed fillPerChar has freed its own arrays and left per_char null, so the structure
        // alone remains.
        free(fs);
        return NULL;
    }
    return fs;
}

// Answers from the metrics that XQueryFont stored. For an id not in use or an atom not listed it
// returns 0 and leaves *valuePtr untouched.
extern "C" int
XGetFontProperty(XFontStruct *fontStruct, Atom atom, unsigned long *valuePtr)
{
    ZelOS2FontEntry *entry = ZelOS2FontEntryOf(fontStruct->fid);
    if (entry == NULL) {
        return 0;
    }
    const FONTMETRICS *fm = &entry->metrics;
    long value;
    switch (atom) {
    case XA_SUPERSCRIPT_X: value = fm->lSuperscriptXOffset; break;
    case XA_SUPERSCRIPT_Y: value = fm->lSuperscriptYOffset; break;
    case XA_SUBSCRIPT_X: value = fm->lSubscriptXOffset; break;
    case XA_SUBSCRIPT_Y: value = fm->lSubscriptYOffset; break;
    case XA_UNDERLINE_POSITION: value = fm->lUnderscorePosition; break;
    case XA_UNDERLINE_THICKNESS: value = fm->lUnderscoreSize; break;
    case XA_STRIKEOUT_ASCENT: value = fm->lStrikeoutPosition; break;
    // Measured downward from the baseline, so usually negative: position 10 and size 2 give -8,
    // and ascent plus descent is again the thickness 2.
    case XA_STRIKEOUT_DESCENT: value = fm->lStrikeoutSize - fm->lStrikeoutPosition; break;
    // X counts this angle in 64ths of a degree, so a slope of 0 gives 5760, an upright 90 degrees.
    case XA_ITALIC_ANGLE: value = 5760 - (fm->sCharSlope >> 2); break;
    case XA_X_HEIGHT: value = fm->lXHeight; break;
    case XA_QUAD_WIDTH: value = fm->lEmInc; break;
    case XA_WEIGHT: value = (long)fm->usWeightClass * 100; break;
    case XA_POINT_SIZE: value = fm->sNominalPointSize; break;
    case XA_RESOLUTION: value = (long)resolution(entry); break;
    case XA_CAP_HEIGHT: value = fm->lMaxAscender; break;
    default: return 0;
    }
    *valuePtr = (unsigned long)value;
    return 1;
}
