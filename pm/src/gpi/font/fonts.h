/*
 * fonts.h --
 *
 *	The font set and its rendering.  The set follows the configured
 *	faces (else our own eight face names), each in six bitmap sizes and
 *	as one outline font, drawn from three families of font files found
 *	through fontconfig.  A strike is one
 *	rendered size of one file (with a shear): its glyphs, 1 bit per pel,
 *	and its metrics.
 */
#ifndef PM_GPI_FONTS_H
#define PM_GPI_FONTS_H

#include <stdint.h>

#include <vector>

#include "../gfx.h"

struct FT_FaceRec_;

namespace pm::gfx {

struct FontDef {
    const char *face;
    int family;   /* index of the font files' family */
    bool outline; /* else a bitmap font of `points` points */
    int points;
    LONG match;   /* its lMatch: the index in the set + 1 */
};

struct LogFont {
    const FontDef *def;
    USHORT selection; /* FATTR_SEL_ITALIC, _UNDERSCORE, _STRIKEOUT, _BOLD */
};

struct Glyph {
    int left = 0, top = 0; /* bitmap origin from the pen, top above the baseline */
    int width = 0, rows = 0;
    int advance = 0;
    std::vector<uint8_t> bits; /* width x rows, 0 or 1 */
};

struct Strike {
    FT_FaceRec_ *face = nullptr;
    int emW = 0, emH = 0;
    double shear = 0; /* x offset per pel of height */
    int asc = 0, desc = 0, height = 0; /* pels above and below the baseline */
    bool have[256] = {};
    Glyph glyphs[256];
};

const std::vector<FontDef> &FontSet();
const FontDef *DefaultFont();
const FontDef *FindFont(LONG match);
bool SameFace(const char *a, const char *b, size_t bLen);

/* The default character box: the default font's em, as FIXED pels. */
SIZEF DefaultCharBox();

/* The strike a presentation space draws text with: the font of its
 * character set (the default font for LCID_DEFAULT), at the character box
 * for an outline font, with the character shear.  Null only when no font
 * file could be loaded at all. */
Strike *StrikeOf(const PS *ps, const LogFont **font);
/* A font's strike at its own size (outline fonts at the default box). */
Strike *StrikeOfDef(const FontDef *def, USHORT selection);

const Glyph &GlyphOf(Strike *s, unsigned char c);
/* The metrics of a strike as the font of def with the selection. */
void MetricsOf(Strike *s, const FontDef *def, USHORT selection, FONTMETRICS *fm);

} // namespace pm::gfx

#endif /* PM_GPI_FONTS_H */
