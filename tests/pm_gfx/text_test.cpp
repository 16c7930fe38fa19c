/*
 * text_test.cpp --
 *
 *	Fonts and text: the font set and its enumeration, logical font
 *	matching, metrics that agree with each other, strings drawn in the
 *	character colour without antialiasing, underscore, background box.
 */
#include <limits.h>
#include <string.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gfx_fixture.h"

namespace {

// Checks fonts and text on memory presentation spaces: a font is enumerated or defined under a
// local id, selected, and then its metrics, widths and drawn pels are compared with one another.
// Fonts and Define do the enumeration and the logical font set-up for the tests. A local id has to
// be defined before GpiSetCharSet can select it, and the metrics read afterwards are those of the
// selected font.
class TextTest : public GfxTest {};

constexpr LONG kInk = 0x2040C0, kPaper = 0xFFFFFF;

// Asks twice: with room for none the call returns how many fonts match, and with room for all of
// them it must return 0 left over. n goes in as the room and comes out as the number delivered. An
// unknown face gives an empty vector without the second call.
std::vector<FONTMETRICS> Fonts(HPS ps, const char *face)
{
    LONG n = 0;
    LONG total = GpiQueryFonts(ps, QF_PUBLIC, face, &n, sizeof(FONTMETRICS), nullptr);
    std::vector<FONTMETRICS> fm((size_t)total);
    n = total;
    if (total) {
        EXPECT_EQ(GpiQueryFonts(ps, QF_PUBLIC, face, &n, sizeof(FONTMETRICS), fm.data()), 0);
    }
    EXPECT_EQ(n, total);
    return fm;
}

// Returns the result of GpiCreateLogFont, so callers can tell a match from a fallback or an error.
// A match or ext of 0 leaves that criterion open.
LONG Define(HPS ps, LONG lcid, const char *face, LONG match = 0, LONG ext = 0, USHORT sel = 0)
{
    FATTRS fat = {};
    fat.usRecordLength = 56;
    fat.lMatch = match;
    // The terminating zero is not copied; it comes from fat being cleared first. The length is
    // capped at FACESIZE so a long name cannot run past the field.
    memcpy(fat.szFacename, face, std::min(strlen(face), (size_t)FACESIZE));
    fat.lMaxBaselineExt = ext;
    fat.fsSelection = sel;
    return GpiCreateLogFont(ps, nullptr, lcid, &fat);
}

TEST_F(TextTest, EveryFaceComesInBitmapSizesAndAsOutline)
{
    MemPS m(4, 4);
    for (const char *face : {"System Proportional", "System Monospaced", "System VIO", "Helv",
                             "Helvetica", "Courier", "Times New Roman", "Tms Rmn"}) {
        std::vector<FONTMETRICS> fm = Fonts(m.ps, face);
        int outline = 0, bitmap = 0;
        std::set<LONG> matches;
        for (const FONTMETRICS &f : fm) {
            EXPECT_STREQ(f.szFacename, face);
            (f.fsDefn & FM_DEFN_OUTLINE ? outline : bitmap)++;
            matches.insert(f.lMatch);
            EXPECT_EQ(f.lMaxBaselineExt, f.lMaxAscender + f.lMaxDescender);
        }
        EXPECT_EQ(outline, 1) << face;
        EXPECT_GE(bitmap, 4) << face;
        // The set drops duplicates, so equal sizes mean that no two fonts of the face share an
        // lMatch.
        EXPECT_EQ(matches.size(), fm.size()) << face << ": lMatch numbers differ";
    }
    EXPECT_TRUE(Fonts(m.ps, "No Such Face").empty());
    EXPECT_NE(PmTestGfxFontFile("Courier"), nullptr);
}

/* A configured set replaces our faces: our face names and font families
 * are taken, other names left out; the first face gives the default font. */
TEST_F(TextTest, TheConfiguredFontSetIsTheSet)
{
    // The names are set in the callback given to Restart, as the font set has to be configured
    // before start. The lower-case "courier" must still be reported as "Courier".
    Restart([] {
        const char *names[] = {"courier", "DejaVu Serif", "No Such Face"};
        return PmTestSetFonts(names, 3) != FALSE;
    });
    MemPS m(4, 4);
    std::vector<FONTMETRICS> courier = Fonts(m.ps, "Courier");
    ASSERT_FALSE(courier.empty());
    EXPECT_STREQ(courier[0].szFacename, "Courier");
    EXPECT_EQ(courier[0].lMatch, 1);
    std::vector<FONTMETRICS> serif = Fonts(m.ps, "DejaVu Serif");
    ASSERT_FALSE(serif.empty());
    // Match numbers run on from one face to the next in configured order: if Courier had 5 fonts,
    // numbered 1 to 5, DejaVu Serif would begin at 6.
    EXPECT_EQ(serif[0].lMatch, (LONG)courier.size() + 1);
    EXPECT_TRUE(Fonts(m.ps, "Helv").empty());
    EXPECT_TRUE(Fonts(m.ps, "No Such Face").empty());
    EXPECT_EQ(PmTestGfxFontFile("Helv"), nullptr);
    EXPECT_NE(PmTestGfxFontFile("DejaVu Serif"), nullptr);
    FONTMETRICS fm;
    ASSERT_TRUE(GpiQueryFontMetrics(m.ps, sizeof fm, &fm));
    EXPECT_STREQ(fm.szFacename, "Courier") << "the default font";

    PmTestReset();
    // The faces are read through a new presentation space made after the reset, not through m.
    MemPS again(4, 4);
    EXPECT_FALSE(Fonts(again.ps, "Helv").empty()) << "our own faces are back";
}

TEST_F(TextTest, LogicalFontResults)
{
    MemPS m(4, 4);
    std::vector<FONTMETRICS> helv = Fonts(m.ps, "Helv");
    ASSERT_FALSE(helv.empty());
    // The outline font may end the list, in which case the entry before it is taken, so that big
    // is a bitmap font with a fixed size. This needs at least two fonts in the face.
    const FONTMETRICS &big = helv.back().fsDefn & FM_DEFN_OUTLINE ? helv[helv.size() - 2]
                                                                   : helv.back();
    EXPECT_EQ(Define(m.ps, 1, ""), FONT_DEFAULT);
    EXPECT_EQ(Define(m.ps, 2, "Symbol"), FONT_DEFAULT) << "unknown faces fall back";
    // The face name is matched without regard to case. Here the match number picks the font; the
    // next call reaches the same font by its baseline extent alone, which the loop below confirms.
    EXPECT_EQ(Define(m.ps, 3, "helv", big.lMatch), FONT_MATCH);
    EXPECT_EQ(Define(m.ps, 4, "Helv", 0, big.lMaxBaselineExt), FONT_MATCH);
    EXPECT_EQ(Define(m.ps, 4, "Helv"), GPI_ERROR) << "local id in use";
    // 255 is refused even though no font has been defined under it.
    EXPECT_EQ(Define(m.ps, 255, "Helv"), GPI_ERROR);
    for (LONG lcid : {3, 4}) {
        ASSERT_TRUE(GpiSetCharSet(m.ps, lcid));
        FONTMETRICS fm;
        ASSERT_TRUE(GpiQueryFontMetrics(m.ps, sizeof fm, &fm));
        EXPECT_EQ(fm.lMatch, big.lMatch) << "lcid " << lcid;
        EXPECT_EQ(fm.lMaxBaselineExt, big.lMaxBaselineExt);
    }
    /* An outline font follows the character box. */
    const FONTMETRICS &outline = helv.back();
    ASSERT_TRUE(outline.fsDefn & FM_DEFN_OUTLINE);
    ASSERT_EQ(Define(m.ps, 5, "Helv", outline.lMatch), FONT_MATCH);
    GpiSetCharSet(m.ps, 5);
    // The box is in fixed point, with 30 as the whole part. The em height follows it exactly,
    // while ascent plus descent comes out larger than the em.
    SIZEF box = {MAKEFIXED(30, 0), MAKEFIXED(30, 0)};
    GpiSetCharBox(m.ps, &box);
    FONTMETRICS fm;
    GpiQueryFontMetrics(m.ps, sizeof fm, &fm);
    EXPECT_EQ(fm.lEmHeight, 30);
    EXPECT_GT(fm.lMaxBaselineExt, 30);
    /* Deleting the selected font's id falls back to the default set. */
    EXPECT_TRUE(GpiDeleteSetId(m.ps, 5));
    EXPECT_EQ(GpiQueryCharSet(m.ps), LCID_DEFAULT);
}

TEST_F(TextTest, WidthTableTextBoxAndDrawnTextAgree)
{
    // y counts up from the bottom but rows count down from the top, so a baseline at y 12 in a
    // height of 40 lies at row 28.
    const LONG W = 120, H = 40, x0 = 5, base = 12;
    const char *text = "Zel, text!";
    const LONG n = (LONG)strlen(text);
    for (const char *face : {"Helv", "Courier", "Tms Rmn"}) {
        MemPS m(W, H);
        m.Fill(kPaper);
        ASSERT_EQ(Define(m.ps, 1, face, 0, 0), FONT_MATCH);
        GpiSetCharSet(m.ps, 1);
        SIZEF box = {MAKEFIXED(14, 0), MAKEFIXED(14, 0)};
        GpiSetCharBox(m.ps, &box);
        LONG widths[256];
        ASSERT_TRUE(GpiQueryWidthTable(m.ps, 0, 256, widths));
        // The table is indexed by character code from 0. The cast to unsigned char keeps codes
        // above 127 from becoming negative indexes.
        LONG sum = 0;
        for (LONG i = 0; i < n; i++)
            sum += widths[(unsigned char)text[i]];
        POINTL tb[TXTBOX_COUNT];
        ASSERT_TRUE(GpiQueryTextBox(m.ps, n, text, TXTBOX_COUNT, tb));
        // TXTBOX_CONCAT is where a following string would start, so its distance from the left
        // edge is the full advance, not the extent of the ink.
        EXPECT_EQ(tb[TXTBOX_CONCAT].x - tb[TXTBOX_BOTTOMLEFT].x, sum) << face;
        FONTMETRICS fm;
        GpiQueryFontMetrics(m.ps, sizeof fm, &fm);
        EXPECT_EQ(tb[TXTBOX_TOPLEFT].y, fm.lMaxAscender);
        EXPECT_EQ(tb[TXTBOX_BOTTOMLEFT].y, -fm.lMaxDescender);

        GpiSetColor(m.ps, kInk);
        POINTL at = {x0, base};
        ASSERT_EQ(GpiCharStringAt(m.ps, &at, n, text), GPI_OK);
        POINTL pos;
        GpiQueryCurrentPosition(m.ps, &pos);
        EXPECT_EQ(pos.x, x0 + sum) << face;
        /* Every pel is the ink or untouched, and the ink stays in the
         * string's box: columns x0 .. x0 + sum, rows of the ascent above
         * the baseline row H - base and of the descent from it. */
        LONG inked = 0, left = W, right = -1;
        for (LONG row = 0; row < H; row++)
            for (LONG x = 0; x < W; x++) {
                LONG v = m.At(x, row);
                // A blended edge pel would be neither colour and fail here. ASSERT ends the test
                // at the first such pel instead of reporting thousands.
                ASSERT_TRUE(v == kInk || v == kPaper) << face << " " << x << "," << row;
                if (v != kInk)
                    continue;
                inked++;
                left = std::min(left, x);
                right = std::max(right, x);
                // With an ascent of 11 and a descent of 3, for example, ink may fall in rows 17 to
                // 30.
                EXPECT_GE(row, H - base - fm.lMaxAscender) << face;
                EXPECT_LT(row, H - base + fm.lMaxDescender) << face;
            }
        EXPECT_GT(inked, 20) << face;
        EXPECT_GE(left, x0) << face;
        EXPECT_LT(right, x0 + sum) << face;
        // The ink must also reach well along the string: with a sum of 60, the last inked column
        // has to lie beyond 50 and before 65.
        EXPECT_GT(right, x0 + sum * 3 / 4) << face;
    }
}

TEST_F(TextTest, UnderscoreAndBackgroundBox)
{
    const LONG W = 60, H = 30, base = 10;
    MemPS m(W, H);
    m.Fill(kPaper);
    ASSERT_EQ(Define(m.ps, 1, "System Proportional", 0, 0, FATTR_SEL_UNDERSCORE), FONT_MATCH);
    GpiSetCharSet(m.ps, 1);
    GpiSetColor(m.ps, kInk);
    GpiSetBackColor(m.ps, 0x00FF00);
    // Without overpaint as the background mix the green would not be painted behind the
    // characters.
    GpiSetBackMix(m.ps, BM_OVERPAINT);
    POINTL at = {2, base};
    GpiCharStringAt(m.ps, &at, 2, "ii");
    FONTMETRICS fm;
    GpiQueryFontMetrics(m.ps, sizeof fm, &fm);
    // Row H - base, here 20, is the first row of the descent, so an underscore position of 1 means
    // that row; hence the 1 taken off.
    LONG uRow = H - base + fm.lUnderscorePosition - 1;
    POINTL pos;
    GpiQueryCurrentPosition(m.ps, &pos);
    // The line must be unbroken from the start point up to the current position, across the gaps
    // between the letters, and stop before pos.x.
    for (LONG x = 2; x < pos.x; x++)
        EXPECT_EQ(m.At(x, uRow), kInk) << "underscore at " << x;
    EXPECT_EQ(m.At(pos.x, uRow), kPaper);
    /* The background box spans the ascent and descent. */
    EXPECT_EQ(m.At(2, H - base - fm.lMaxAscender), 0x00FF00);
    EXPECT_EQ(m.At(2, H - base - fm.lMaxAscender - 1), kPaper);
}

TEST_F(TextTest, AtMost512CharactersAtOnce)
{
    MemPS m(8, 8);
    std::string s(513, 'x');
    EXPECT_EQ(GpiCharString(m.ps, 513, s.c_str()), GPI_ERROR);
    EXPECT_EQ(LastError(), (ERRORID)PMERR_TOO_MANY_CHARS);
    EXPECT_EQ(GpiCharString(m.ps, 512, s.c_str()), GPI_OK);
}

TEST_F(TextTest, WidthTableRangeMustLieInTheCodePage)
{
    MemPS m(8, 8);
    LONG widths[2] = {-1, -1};
    // Pairs are first code and count. 255 with 2 and 0 with 257 both run one past code 255. The
    // LONG_MAX pairs would overflow a check that simply added the two.
    const LONG kBad[][2] = {{-1, 1}, {255, 2}, {0, 257}, {1, LONG_MAX}, {LONG_MAX, 1}};
    for (const auto &r : kBad) {
        EXPECT_FALSE(GpiQueryWidthTable(m.ps, r[0], r[1], widths)) << r[0] << " + " << r[1];
        EXPECT_EQ(LastError(), (ERRORID)PMERR_INV_GPI_PARM);
    }
    EXPECT_EQ(widths[0], -1) << "nothing written for a refused range";
    // The last code on its own is the upper limit of what is accepted.
    EXPECT_TRUE(GpiQueryWidthTable(m.ps, 255, 1, widths));
    EXPECT_GT(widths[0], 0);
}

TEST_F(TextTest, MetricsAreStable)
{
    MemPS a(4, 4);
    std::vector<FONTMETRICS> first = Fonts(a.ps, "Courier");
    PmTestGfxReset();
    MemPS b(4, 4);
    std::vector<FONTMETRICS> again = Fonts(b.ps, "Courier");
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); i++) {
        // The comparison covers whole structures, including padding and unused fields, so the
        // bytes there have to be the same after a reset as well.
        EXPECT_EQ(memcmp(&first[i], &again[i], sizeof(FONTMETRICS)), 0) << i;
        EXPECT_TRUE(first[i].fsType & FM_TYPE_FIXED) << "Courier is fixed pitch";
    }
}

} // namespace
