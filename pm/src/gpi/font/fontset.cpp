/*
 * fontset.cpp --
 *
 *	The font set behind the face names, rendered by FreeType without
 *	antialiasing from the files that fontconfig finds for three families
 *	of Debian's font packages.  The faces are the configured ones, else
 *	our own eight; for one configuration the set and its order never
 *	change, so lMatch numbers and metrics are stable from run to run.
 */
#include <ctype.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "../../shared.h"
#include "fonts.h"

namespace pm::gfx {

// The values index kFamilyNames and the file table in File, so their order must agree with both;
// kFamilies is the count.
enum { kSans, kMono, kSerif, kFamilies };

namespace {

const char *const kFamilyNames[kFamilies] = {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"};

struct FaceName {
    const char *name;
    int family;
};

// The order is part of the font numbering. A face takes seven numbers, six bitmap sizes and one
// outline, so Helv, the fourth, has lMatch 22 to 28. The first face also provides the default
// font.
const FaceName kFaces[] = {
    {"System Proportional", kSans}, {"System Monospaced", kMono}, {"System VIO", kMono},
    {"Helv", kSans},                {"Helvetica", kSans},         {"Courier", kMono},
    {"Times New Roman", kSerif},    {"Tms Rmn", kSerif},
};

const int kBitmapPoints[] = {8, 10, 12, 14, 18, 24};
constexpr int kDefaultPoints = 10;        /* the default font: System Proportional */
constexpr int kOutlinePoints = 12;        /* an outline font's own size */
constexpr int kFirstChar = 32, kLastChar = 255;
constexpr size_t kStrikeCacheLimit = 512; /* strikes kept before the cache is emptied */

// Bit flags: bold and italic together make 3, so kStyles covers the four combinations as array
// indexes.
enum { kBold = 1, kItalic = 2, kStyles = 4 };

// One file's state, shared by all strikes made from it. Once tried is set, a null face means the
// file could not be loaded.
struct FontFile {
    bool tried = false;
    std::string path;
    FT_Face face = nullptr;
    int sizeW = 0, sizeH = 0; /* the size set on the face */
};

FT_Library Library()
{
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0)
            l = nullptr;
        return l;
    }();
    return lib;
}

/* The file fontconfig picks for a family and style. */
bool Locate(const char *family, int style, std::string *path, int *index)
{
    FcPattern *pat = FcPatternCreate();
    if (!pat)
        return false;
    FcPatternAddString(pat, FC_FAMILY, (const FcChar8 *)family);
    FcPatternAddInteger(pat, FC_WEIGHT, (style & kBold) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, (style & kItalic) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Strikes are rendered at arbitrary pel sizes, so the match should prefer scalable files.
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    // Fontconfig expects both substitutions to be done on the pattern before FcFontMatch. The
    // match is the closest font installed, which may belong to another family.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern *match = FcFontMatch(nullptr, pat, &res);
    FcPatternDestroy(pat);
    if (!match)
        return false;
    FcChar8 *file = nullptr;
    int idx = 0;
    bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    // The string belongs to the match, so it is copied before the match is destroyed.
    if (ok) {
        *path = (const char *)file;
        FcPatternGetInteger(match, FC_INDEX, 0, &idx);
        *index = idx;
    }
    FcPatternDestroy(match);
    return ok;
}

FontFile &File(int family, int style)
{
    // The table is static and its entries stay in place, so the cache can use their addresses as
    // keys and FT_Face pointers remain valid.
    static FontFile files[kFamilies][kStyles];
    FontFile &f = files[family][style];
    if (!f.tried) {
        // Set before the attempt so that a failure is remembered too and fontconfig is not asked
        // again.
        f.tried = true;
        int index = 0;
        if (Library() && FcInit() && Locate(kFamilyNames[family], style, &f.path, &index) &&
            FT_New_Face(Library(), f.path.c_str(), index, &f.face) != 0)
            f.face = nullptr;
    }
    return f;
}

/* A face of the family in the style, else its regular face. */
FontFile *Usable(int family, int style)
{
    FontFile *f = &File(family, style);
    if (!f->face)
        f = &File(family, 0);
    return f->face ? f : nullptr;
}

// A face has one current size but serves many strikes, so this must run before a glyph is loaded
// or size metrics are read. The stored size saves calls that would change nothing.
void UseSize(FontFile *f, int w, int h)
{
    if (f->sizeW != w || f->sizeH != h) {
        FT_Set_Pixel_Sizes(f->face, (FT_UInt)w, (FT_UInt)h);
        f->sizeW = w;
        f->sizeH = h;
    }
}

// Strikes are keyed by file, em width, em height and the two shear terms. The file stands for the
// style, so an italic that fell back to the regular file shares the regular strike. The second map
// leads from a strike's face back to its size record.
struct Cache {
    std::map<std::tuple<FontFile *, int, int, LONG, LONG>, std::unique_ptr<Strike>> strikes;
    std::map<FT_Face, FontFile *> files;
};

Cache &Strikes()
{
    static Cache c;
    return c;
}

Strike *MakeStrike(int family, int style, int emW, int emH, POINTL shear)
{
    FontFile *f = Usable(family, style);
    if (!f)
        return nullptr;
    // Clamping comes before the key is built, so requests beyond the limits share one strike.
    emW = std::clamp(emW, 1, 2000);
    emH = std::clamp(emH, 1, 2000);
    // A zero y would divide by zero below and is taken as no shear.
    if (shear.y == 0)
        shear = {0, 1};
    Cache &c = Strikes();
    auto key = std::make_tuple(f, emW, emH, (LONG)shear.x, (LONG)shear.y);
    auto it = c.strikes.find(key);
    if (it != c.strikes.end())
        return it->second.get();
    // Emptying the cache destroys all strikes, so a Strike pointer must not be kept across a later
    // call that may add one.
    if (c.strikes.size() >= kStrikeCacheLimit)
        c.strikes.clear();
    Strike *s = new Strike;
    s->face = f->face;
    s->emW = emW;
    s->emH = emH;
    s->shear = (double)shear.x / (double)shear.y;
    UseSize(f, emW, emH);
    const FT_Size_Metrics &m = f->face->size->metrics;
    // FreeType gives these in 64ths of a pel, rounded up here: 705 becomes 768 >> 6 = 12. The
    // descender is negative below the baseline, hence the sign change.
    s->asc = (int)((m.ascender + 63) >> 6);
    s->desc = (int)((-m.descender + 63) >> 6);
    s->height = (int)((m.height + 63) >> 6);
    c.strikes[key].reset(s);
    c.files[f->face] = f;
    return s;
}

// Points to pels, rounded to nearest by adding half of 72: 10 points at 96 per inch give 996 / 72
// = 13.
int EmPels(int points, LONG res) { return (int)((points * res + 36) / 72); }

/* Code points the font has no glyph for take the default character. */
unsigned Unicode(unsigned char c)
{
    if (c < kFirstChar || (c >= 0x7F && c < 0xA0))
        return '?';
    return c;
}

LONG Scaled(FT_Face face, FT_Short units, int em)
{
    // Font units to pels with the sign kept: 150 units at em 32 in a 2048-unit font are 2.34, so
    // 2. A face that states no units is taken to have 2048.
    return (LONG)lround((double)units * em / (face->units_per_EM ? face->units_per_EM : 2048));
}

} // namespace

namespace {

/* A font set with the names its faces point into. */
struct Set {
    std::vector<std::string> config; /* the configured names it was built for */
    // The definitions hold pointers into these strings, so the list must not change once defs is
    // filled.
    std::vector<std::string> names;
    std::vector<FontDef> defs;
};

/* The family a configured name stands for: one of our faces, or a
 * family of the font files; -1 for anything else. */
int FamilyOf(const char *name, const char **canonical)
{
    for (const FaceName &f : kFaces) {
        if (SameFace(f.name, name, strlen(name))) {
            *canonical = f.name;
            return f.family;
        }
    }
    for (int i = 0; i < kFamilies; i++) {
        if (SameFace(kFamilyNames[i], name, strlen(name))) {
            *canonical = name;
            return i;
        }
    }
    return -1;
}

std::unique_ptr<Set> Build(const std::vector<std::string> &config)
{
    auto set = std::make_unique<Set>();
    set->config = config;
    std::vector<int> families;
    for (const std::string &c : config) {
        const char *name;
        int family = FamilyOf(c.c_str(), &name);
        // Unknown names are skipped; if none is left, the built-in faces take over below. A name
        // listed twice gets two sets of entries.
        if (family >= 0) {
            set->names.push_back(name);
            families.push_back(family);
        }
    }
    if (set->names.empty()) {
        for (const FaceName &f : kFaces) {
            set->names.push_back(f.name);
            families.push_back(f.family);
        }
    }
    std::vector<FontDef> &v = set->defs;
    // This loop starts when names is complete, since a growing vector could move the strings and
    // leave earlier face pointers dangling.
    for (size_t i = 0; i < set->names.size(); i++) {
        const char *face = set->names[i].c_str();
        // The size is read before the entry is added, so numbering starts at 1 and FindFont can
        // subtract 1 to get the index.
        for (int pt : kBitmapPoints)
            v.push_back({face, families[i], false, pt, (LONG)v.size() + 1});
        v.push_back({face, families[i], true, kOutlinePoints, (LONG)v.size() + 1});
    }
    return set;
}

} // namespace

const std::vector<FontDef> &FontSet()
{
    /* Every set built stays, so that a logical font made under an earlier
     * configuration still points at its definition. */
    static std::vector<std::unique_ptr<Set>> sets;
    std::vector<std::string> config;
    for (ULONG i = 0; i < pm::shared::ConfiguredFontCount(); i++)
        config.push_back(pm::shared::ConfiguredFont(i));
    // The comparison is with the latest set alone, so going back to an earlier configuration
    // builds a new one. Sets live on the heap, so growing the list does not move their
    // definitions.
    if (sets.empty() || sets.back()->config != config)
        sets.push_back(Build(config));
    return sets.back()->defs;
}

const FontDef *DefaultFont()
{
    // Picks the first face's 10-point bitmap font, so a configured list changes the default
    // through its first usable name.
    for (const FontDef &d : FontSet())
        if (!d.outline && d.points == kDefaultPoints)
            return &d;
    return &FontSet()[0];
}

const FontDef *FindFont(LONG match)
{
    const std::vector<FontDef> &set = FontSet();
    return match >= 1 && (size_t)match <= set.size() ? &set[(size_t)match - 1] : nullptr;
}

// a must end in a null; b may fill its field of bLen bytes without one. Case is ignored, but the
// lengths must agree.
bool SameFace(const char *a, const char *b, size_t bLen)
{
    size_t n = strnlen(b, bLen);
    if (strlen(a) != n)
        return false;
    for (size_t i = 0; i < n; i++)
        if (tolower((unsigned char)a[i]) != tolower((unsigned char)b[i]))
            return false;
    return true;
}

SIZEF DefaultCharBox()
{
    const PMTESTDEVICE d = Device();
    return {(FIXED)EmPels(kDefaultPoints, d.lHorzFontRes) << 16,
            (FIXED)EmPels(kDefaultPoints, d.lVertFontRes) << 16};
}

// Underscore and strikeout are dropped because they do not change which font file is used.
static int Style(USHORT selection)
{
    return ((selection & FATTR_SEL_BOLD) ? kBold : 0) | ((selection & FATTR_SEL_ITALIC) ? kItalic : 0);
}

Strike *StrikeOfDef(const FontDef *def, USHORT selection)
{
    const PMTESTDEVICE d = Device();
    return MakeStrike(def->family, Style(selection), EmPels(def->points, d.lHorzFontRes),
                      EmPels(def->points, d.lVertFontRes), {0, 1});
}

Strike *StrikeOf(const PS *ps, const LogFont **font)
{
    const LogFont *lf = nullptr;
    if (ps->a.charSet != LCID_DEFAULT) {
        auto it = ps->ids.find(ps->a.charSet);
        if (it != ps->ids.end())
            lf = it->second.font;
    }
    // Null tells the caller that the default font is in use, also when the character set has no
    // entry.
    if (font)
        *font = lf;
    const FontDef *def = lf ? lf->def : DefaultFont();
    USHORT sel = lf ? lf->selection : 0;
    const PMTESTDEVICE d = Device();
    int w = EmPels(def->points, d.lHorzFontRes), h = EmPels(def->points, d.lVertFontRes);
    // A bitmap font keeps its own size whatever the character box says; the shear below applies to
    // both kinds.
    if (def->outline) {
        SIZEF box = ps->a.charBox;
        if (box.cx == 0 && box.cy == 0)
            box = DefaultCharBox();
        h = (int)((llabs(box.cy) + 0x8000) >> 16);
        // A zero width means as wide as high: a box of 0 by 20 pels gives a 20 by 20 em.
        w = box.cx ? (int)((llabs(box.cx) + 0x8000) >> 16) : h;
    }
    return MakeStrike(def->family, Style(sel), w, h, ps->a.charShear);
}

const Glyph &GlyphOf(Strike *s, unsigned char c)
{
    if (s->have[c])
        return s->glyphs[c];
    // Marked before loading, so a glyph that fails stays empty with no advance and is not tried
    // again.
    s->have[c] = true;
    Glyph &g = s->glyphs[c];
    FontFile *f = Strikes().files[s->face];
    // Another strike may have changed the shared face's size since this one was made.
    UseSize(f, s->emW, s->emH);
    // The matrix is 16.16 fixed point: a shear of 0.5 becomes 0x8000 and moves a point half a pel
    // right for each pel of height.
    FT_Matrix shear = {0x10000, (FT_Fixed)lround(s->shear * 65536.0), 0, 0x10000};
    FT_Set_Transform(s->face, s->shear != 0 ? &shear : nullptr, nullptr);
    FT_Error err = FT_Load_Char(s->face, Unicode(c), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO);
    // The transform belongs to the shared face and would slant the next strike's glyphs if left
    // set.
    FT_Set_Transform(s->face, nullptr, nullptr);
    if (err)
        return g;
    FT_GlyphSlot slot = s->face->glyph;
    g.advance = (int)((slot->advance.x + 32) >> 6);
    const FT_Bitmap &bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_MONO)
        return g;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = (int)bm.width;
    g.rows = (int)bm.rows;
    // The slot's bitmap is overwritten by the next load, so the pels are copied out, one byte for
    // each.
    g.bits.assign((size_t)g.width * g.rows, 0);
    for (int r = 0; r < g.rows; r++) {
        const uint8_t *src = bm.buffer + (ptrdiff_t)r * bm.pitch;
        // The leftmost pel is the highest bit: x = 10 is in byte 1, shifted right by 5. Rows are
        // stepped by pitch because they may be padded.
        for (int x = 0; x < g.width; x++)
            g.bits[(size_t)r * g.width + x] = (src[x >> 3] >> (7 - (x & 7))) & 1;
    }
    return g;
}

void MetricsOf(Strike *s, const FontDef *def, USHORT selection, FONTMETRICS *fm)
{
    memset(fm, 0, sizeof *fm);
    snprintf(fm->szFamilyname, sizeof fm->szFamilyname, "%s", def->face);
    snprintf(fm->szFacename, sizeof fm->szFacename, "%s", def->face);
    fm->usCodePage = 850;
    const PMTESTDEVICE d = Device();
    fm->lEmHeight = s->emH;
    fm->lEmInc = s->emW;
    fm->lMaxAscender = s->asc;
    fm->lMaxDescender = s->desc;
    fm->lMaxBaselineExt = s->asc + s->desc;
    fm->lInternalLeading = s->asc + s->desc - s->emH;
    fm->lExternalLeading = std::max(0, s->height - s->asc - s->desc);
    // These heights are measured on the rendered glyphs, so they fit the pels at this size. For
    // the descent, a p of 10 rows with its top at 7 reaches 3 below the baseline.
    fm->lXHeight = GlyphOf(s, 'x').top;
    fm->lLowerCaseAscent = GlyphOf(s, 'd').top;
    fm->lLowerCaseDescent = GlyphOf(s, 'p').rows - GlyphOf(s, 'p').top;
    LONG sum = 0, widest = 0;
    // Renders whatever glyphs the strike still lacks, so the first call for a strike costs the
    // most.
    for (int c = kFirstChar; c <= kLastChar; c++) {
        int adv = GlyphOf(s, (unsigned char)c).advance;
        if (c < 127)
            sum += adv;
        widest = std::max<LONG>(widest, adv);
    }
    // The average covers the 95 characters from 32 to 126, rounded: a sum of 570 gives 617 / 95 =
    // 6.
    fm->lAveCharWidth = (sum + (127 - kFirstChar) / 2) / (127 - kFirstChar);
    fm->lMaxCharInc = widest;
    fm->usWeightClass = (selection & FATTR_SEL_BOLD) ? 7 : 5;
    fm->usWidthClass = 5;
    fm->sXDeviceRes = (SHORT)d.lHorzFontRes;
    fm->sYDeviceRes = (SHORT)d.lVertFontRes;
    fm->sFirstChar = kFirstChar;
    // This and the next two are offsets from the first character: 223, 31 and 0.
    fm->sLastChar = kLastChar - kFirstChar;
    fm->sDefaultChar = '?' - kFirstChar;
    fm->sBreakChar = ' ' - kFirstChar;
    // An outline font's size follows from its em: 16 pels at 96 per inch give 1200 / 96 = 12
    // points. The fields below hold tenths of a point, so 120.
    int points = def->outline ? (int)((s->emH * 72 + d.lVertFontRes / 2) / d.lVertFontRes) : def->points;
    fm->sNominalPointSize = (SHORT)(points * 10);
    fm->sMinimumPointSize = def->outline ? 10 : fm->sNominalPointSize;
    fm->sMaximumPointSize = def->outline ? 7200 : fm->sNominalPointSize;
    fm->fsType = def->family == kMono ? FM_TYPE_FIXED : 0;
    fm->fsDefn = def->outline ? FM_DEFN_OUTLINE : 0;
    fm->fsSelection = selection;
    fm->lSubscriptXSize = fm->lSuperscriptXSize = (LONG)lround(s->emW * 0.6);
    fm->lSubscriptYSize = fm->lSuperscriptYSize = (LONG)lround(s->emH * 0.6);
    fm->lSubscriptYOffset = (LONG)lround(s->emH * 0.15);
    fm->lSuperscriptYOffset = (LONG)lround(s->emH * 0.45);
    FT_Face face = s->face;
    fm->lUnderscoreSize = std::max<LONG>(1, Scaled(face, face->underline_thickness, s->emH));
    // FreeType's position is negative below the baseline, while this field counts downwards.
    fm->lUnderscorePosition = std::max<LONG>(1, -Scaled(face, face->underline_position, s->emH));
    const TT_OS2 *os2 = (const TT_OS2 *)FT_Get_Sfnt_Table(face, FT_SFNT_OS2);
    // A font file need not have this table; the strikeout then takes the underscore's thickness
    // and sits at half the x height.
    if (os2) {
        fm->lStrikeoutSize = std::max<LONG>(1, Scaled(face, os2->yStrikeoutSize, s->emH));
        fm->lStrikeoutPosition = std::max<LONG>(1, Scaled(face, os2->yStrikeoutPosition, s->emH));
    } else {
        fm->lStrikeoutSize = std::max<LONG>(1, fm->lUnderscoreSize);
        fm->lStrikeoutPosition = std::max<LONG>(1, fm->lXHeight / 2);
    }
    fm->lMatch = def->match;
}

} // namespace pm::gfx

using namespace pm::gfx;

extern "C" {

PCSZ PmTestGfxFontFile(PCSZ pszFacename)
{
    if (!pszFacename)
        return nullptr;
    for (const FontDef &d : FontSet()) {
        // The first entry with the name decides, and the regular style is looked up. The returned
        // path lies in the static file table, so the caller must not free it.
        if (SameFace(d.face, pszFacename, strlen(pszFacename))) {
            FontFile *file = Usable(d.family, 0);
            return file ? file->path.c_str() : nullptr;
        }
    }
    return nullptr;
}

} // extern "C"
