/*
 * font_test.cpp --
 *
 *	The font registry and the text routines on the port's fonts:
 *	sharing and freeing, tab stops, escapes, word breaks at a limit,
 *	widths beyond a byte, underlines at the font's position, and
 *	multi-line text.
 */
#include "resources_fixture.h"

#include "core/font/font_int.h"
#include "interp/embedded_perl.h"
#include "zel/config.h"

#include <stdlib.h>
#include <string.h>

namespace {

// Pixel values as the default device holds them, white and black; the drawing tests compare just
// where kInk lands.
const unsigned long kPaper = 0xFFFFFF, kInk = 0x000000;

// Fonts taken through Get are given back after the test. A test that counts frees itself must call
// Zel_GetFontStruct directly.
class FontTest : public ResourcesTest {
  protected:
    void TearDown() override
    {
        // fonts_ has an entry per successful Get, not per font, so a font got twice is freed twice
        // and its count comes out even.
        for (XFontStruct *font : fonts_) {
            Zel_FreeFontStruct(font);
        }
        ResourcesTest::TearDown();
    }

    XFontStruct *Get(const char *name)
    {
        XFontStruct *font = Zel_GetFontStruct(interp, win, Zel_GetUid(name));
        EXPECT_NE(font, nullptr) << name << ": " << Result();
        // A failed lookup is reported above but not stored, so TearDown never hands a null font to
        // Zel_FreeFontStruct.
        if (font != nullptr) {
            fonts_.push_back(font);
        }
        return font;
    }

    /* A fixed font whose "0" is `width` pixels wide. */
    XFontStruct *FixedFontWithDigitWidth(int width)
    {
        // Each size is loaded straight from the port, measured and freed again, so the sizes that
        // do not match never enter the registry. A size that fails to load counts as 0 pixels wide
        // and cannot match a positive width.
        for (int points = 4; points <= 40; points++) {
            std::string name = std::to_string(points) + ".Courier";
            XFontStruct *font = XLoadQueryFont(display, name.c_str());
            int digit = font != nullptr ? XTextWidth(font, "0", 1) : 0;
            if (font != nullptr) {
                XFreeFont(display, font);
            }
            if (digit == width) {
                return Get(name.c_str());
            }
        }
        ADD_FAILURE() << "no Courier size has a digit " << width << " pixels wide";
        return nullptr;
    }

    // Returns how many bytes of the text were taken and stores in *xPtr the x where they end. The
    // length comes from strlen, so a text cannot hold a NUL byte.
    int Measure(XFontStruct *font, const char *text, int maxX, int flags, int *xPtr,
                int startX = 0, int tabOrigin = 0)
    {
        return ZelMeasureChars(font, text, (int)strlen(text), startX, maxX, tabOrigin, flags,
                               xPtr);
    }

    // The port's own width of the text, the yardstick for the core's measuring. Escapes are passed
    // spelled out, as the characters that should appear.
    int Width(XFontStruct *font, const char *text)
    {
        return XTextWidth(font, text, (int)strlen(text));
    }

    // Every pixel that is not kInk becomes ".", so two pictures are equal when their ink lies in
    // the same places.
    std::string Ink(Pixmap pixmap) { return Picture(pixmap, {{(LONG)kInk, '#'}}); }

  private:
    std::vector<XFontStruct *> fonts_;
};

TEST_F(FontTest, OneNameGivesOneSharedFont)
{
    XFontStruct *a = Get("12.Helv");
    XFontStruct *b = Get("12.Helv");
    EXPECT_EQ(a, b);
    EXPECT_STREQ(Zel_NameOfFontStruct(a), "12.Helv");
    EXPECT_NE(Get("14.Helv"), a);
}

struct FreeData {
    XFontStruct *font;
};

TEST_F(FontTest, AFreedFontLivesUntilItsLastFree)
{
    Zel_Uid name = Zel_GetUid("10.Helv");
    // Taken without Get, because this test does both frees itself and TearDown would add another.
    XFontStruct *font = Zel_GetFontStruct(interp, win, name);
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(Zel_GetFontStruct(interp, win, name), font);

    Zel_FreeFontStruct(font);
    int x;
    // With one hold left the registry must still know the font: measuring one it does not know is
    // a panic.
    EXPECT_EQ(Measure(font, "abc", 1000, 0, &x), 3);
    EXPECT_EQ(x, Width(font, "abc"));
    EXPECT_STREQ(Zel_NameOfFontStruct(font), "10.Helv");

    Zel_FreeFontStruct(font);
    FreeData data = {font};
    Outcome third = RunInEval([](void *p) { Zel_FreeFontStruct(((FreeData *)p)->font); }, &data);
    EXPECT_TRUE(third.died);
    EXPECT_EQ(third.stderrText, "Zel_FreeFontStruct received unknown font argument\n");
}

TEST_F(FontTest, MeasuringAFontTheRegistryDoesNotHoldIsAPanic)
{
    // A zeroed structure has no glyph data to measure with; the registry lookup has to refuse it
    // by its address first.
    XFontStruct stranger = {};
    FreeData data = {&stranger};
    Outcome o = RunInEval(
        [](void *p) {
            int x;
            ZelMeasureChars(((FreeData *)p)->font, "a", 1, 0, 100, 0, 0, &x);
        },
        &data);
    EXPECT_TRUE(o.died);
    EXPECT_EQ(o.stderrText, "ZelMeasureChars received unknown font argument\n");
}

TEST_F(FontTest, TabsStopAtMultiplesOfTheTabWidthFromTheOrigin)
{
    XFontStruct *font = FixedFontWithDigitWidth(8);
    ASSERT_NE(font, nullptr);
    struct Case {
        // Eight digits of 8 pixels make a tab 64 wide, and the origin is 10, so the stops are 10,
        // 74, 138. From 20 the next is 74; from 74, already on a stop, it is 138; from 0, left of
        // the origin, it is the origin itself.
        int startX, nextX;
    } cases[] = {{20, 74}, {74, 138}, {10, 74}, {0, 10}};
    for (const Case &c : cases) {
        int x;
        EXPECT_EQ(ZelMeasureChars(font, "\t", 1, c.startX, 1000, 10, 0, &x), 1);
        EXPECT_EQ(x, c.nextX) << "tab at " << c.startX;
    }
    int x;
    ZelMeasureChars(font, "\t", 1, 20, 1000, 10, ZEL_IGNORE_TABS, &x);
    EXPECT_EQ(x, 20) << "ignored tabs take no room";
}

TEST_F(FontTest, BytesOutsideTheFontMeasureAndDrawAsTheirEscapes)
{
    XFontStruct *font = Get("12.Helv");
    ASSERT_GT(font->min_char_or_byte2, 0x1Fu) << "the test needs a font without control glyphs";
    struct Case {
        const char *byte, *escape;
    } cases[] = {{"\x1f", "\\x1f"}, {"\b", "\\b"}, {"\x7f", "\\x7f"}, {"\r", "\\r"}};
    for (const Case &c : cases) {
        int x;
        // One byte is consumed although its escape has several characters: the count is in source
        // bytes, the x in drawn pixels.
        EXPECT_EQ(Measure(font, c.byte, 1000, 0, &x), 1);
        EXPECT_EQ(x, Width(font, c.escape)) << c.escape;
    }

    Pixmap drawn = MakePixmap(60, 24, kPaper);
    Pixmap expected = MakePixmap(60, 24, kPaper);
    GC gc = SolidGC(kInk, font->fid);
    // The literal is split because "\x1fb" would be read as one hex escape that swallows the "b".
    // Three source bytes are drawn as the six characters a, \, x, 1, f, b.
    ZelDisplayChars(display, drawn, gc, font, "a\x1f" "b", 3, 2, 16, 2, 0);
    XDrawString(display, expected, gc, 2, 16, "a\\x1fb", 6);
    EXPECT_EQ(Ink(drawn), Ink(expected));
}

TEST_F(FontTest, NewlinesEndAMeasureUnlessNotSpecial)
{
    XFontStruct *font = Get("12.Helv");
    int x;
    EXPECT_EQ(Measure(font, "ab\ncd", 1000, 0, &x), 2);
    EXPECT_EQ(x, Width(font, "ab"));
    // With the flag the newline is measured like other bytes without a glyph, as the two
    // characters of its escape, so five bytes are as wide as six characters.
    EXPECT_EQ(Measure(font, "ab\ncd", 1000, ZEL_NEWLINES_NOT_SPECIAL, &x), 5);
    EXPECT_EQ(x, Width(font, "ab\\ncd"));
}

TEST_F(FontTest, ALimitInsideAWordBreaksByTheFlags)
{
    XFontStruct *font = Get("12.Helv");
    // Limits are built from the font's own widths plus a pixel, so the cases hold for whatever
    // metrics the platform's font has.
    const int hello = Width(font, "hello"), helloW = Width(font, "hello w");
    const int he = Width(font, "he"), h = Width(font, "h");
    // The limit he + 1 has to fall inside the first "l"; if "hel" fitted, the cases that expect
    // two characters would be wrong.
    ASSERT_LT(he + 1, Width(font, "hel"));
    // With room for "hello w", plain measuring takes 7 characters, while whole words goes back to
    // 5 and leaves the space out. ZEL_AT_LEAST_ONE matters when no word break was found: it gives
    // the 2 characters that fit, or 1 when none does. ZEL_PARTIAL_OK takes the third character
    // too, so x ends beyond the limit.
    struct Case {
        const char *text;
        int maxX, flags;
        int chars, x;
        const char *what;
    } cases[] = {
        {"hello world", helloW + 1, ZEL_WHOLE_WORDS, 5, hello, "whole words: the first word"},
        {"hello world", helloW + 1, 0, 7, helloW, "every character that fits"},
        {"hello world", helloW + 1, ZEL_WHOLE_WORDS | ZEL_AT_LEAST_ONE, 5, hello,
         "a word break found: whole words still hold"},
        {"hello", he + 1, ZEL_WHOLE_WORDS, 0, 0, "whole words inside the first word: nothing"},
        {"hello", he + 1, ZEL_WHOLE_WORDS | ZEL_AT_LEAST_ONE, 2, he,
         "at least one: what fits of the first word"},
        {"hello", 1, ZEL_WHOLE_WORDS | ZEL_AT_LEAST_ONE, 1, h, "at least one character"},
        {"hello", he + 1, ZEL_PARTIAL_OK, 3, Width(font, "hel"), "the crossing character"},
        {" hello", 1, ZEL_WHOLE_WORDS | ZEL_AT_LEAST_ONE, 0, 0,
         "a leading space is no character to insist on"},
    };
    for (const Case &c : cases) {
        // No case expects -1, so an x of 0 must have been written by the call.
        int x = -1;
        EXPECT_EQ(Measure(font, c.text, c.maxX, c.flags, &x), c.chars) << c.what;
        EXPECT_EQ(x, c.x) << c.what;
    }
}

TEST_F(FontTest, GlyphsAndEscapesWiderThanAByteMeasureRight)
{
    // The 400 is the pixel size. A width kept in a byte would lose multiples of 256: 300 would
    // come back as 44.
    XFontStruct *font = Get("-*-helvetica-medium-r-normal--400-*-*-*-*-*-*-*");
    ASSERT_GT(Width(font, "W"), 300) << "the test needs a glyph wider than a byte holds";
    int x;
    EXPECT_EQ(Measure(font, "WW", 100000, 0, &x), 2);
    EXPECT_EQ(x, Width(font, "WW"));
    EXPECT_EQ(Measure(font, "\x1f", 100000, 0, &x), 1);
    EXPECT_EQ(x, Width(font, "\\x1f"));
}

TEST_F(FontTest, BytesBeyondTheWidthTableAreShownAsEscapes)
{
    /* A range of 256 characters from 0, wider than the 255 per-character
     * metrics a font structure holds: the table must end its reads there. */
    const int kWidth = 7, kEntries = 255;
    // Built by hand and given straight to ZelFontCharTable, so neither the registry nor a platform
    // font takes part.
    XFontStruct font = {};
    font.min_char_or_byte2 = 0;
    font.max_char_or_byte2 = 255;
    font.min_bounds.width = font.max_bounds.width = kWidth;
    font.per_char = (XCharStruct *)calloc(kEntries, sizeof(XCharStruct));
    ASSERT_NE(font.per_char, nullptr);
    for (int i = 0; i < kEntries; i++) {
        font.per_char[i].width = kWidth;
    }
    ZelFontRecord record = {};
    record.font = &font;
    ZelFontCharTable(&record);
    // Index 254 is the last with metrics. Byte 255 lies in the declared range but has none, so it
    // gets the four characters of \xff, 4 * 7 = 28 pixels.
    EXPECT_EQ(record.types[254], ZEL_CHAR_NORMAL);
    EXPECT_EQ(record.widths[254], kWidth);
    EXPECT_EQ(record.types[255], ZEL_CHAR_REPLACE) << "no metrics: shown as \\xff";
    EXPECT_EQ(record.widths[255], 4 * kWidth);
    // ZelFontCharTable allocated the two tables, so they go back through ZelFree; per_char came
    // from the test's calloc.
    ZelFree(record.types);
    ZelFree(record.widths);
    free(font.per_char);
}

TEST_F(FontTest, UnderlinesSitWhereTheFontSays)
{
    XFontStruct *font = Get("24.Helv");
    unsigned long position, thickness;
    ASSERT_TRUE(XGetFontProperty(font, XA_UNDERLINE_POSITION, &position));
    ASSERT_TRUE(XGetFontProperty(font, XA_UNDERLINE_THICKNESS, &thickness));
    // The property arrives as an unsigned long; the cast keeps a negative value from passing as a
    // huge thickness.
    ASSERT_GT((long)thickness, 0);

    const int baseline = 30;
    Pixmap p = MakePixmap(120, 60, kPaper);
    GC gc = SolidGC(kInk);
    // Underlines characters 1 to 2, "bc", of a text that starts at x 5.
    ZelUnderlineChars(display, p, gc, font, "abcd", 5, baseline, 5, 0, 1, 2);
    const int left = 5 + Width(font, "a"), right = 5 + Width(font, "abc");
    // Rows grow downwards, so a positive position puts the line below the baseline. The cast
    // through long keeps a negative one negative.
    const int top = baseline + (int)(long)position;
    for (int y = 0; y < 60; y++) {
        // Rows and columns are half-open: the line covers left to right - 1, and the pixels just
        // outside on both sides must stay paper.
        bool inside = y >= top && y < top + (int)thickness;
        EXPECT_EQ(Pixel(p, left, y) == (LONG)kInk, inside) << "row " << y;
        EXPECT_EQ(Pixel(p, right - 1, y) == (LONG)kInk, inside) << "row " << y;
        EXPECT_NE(Pixel(p, left - 1, y), (LONG)kInk) << "row " << y;
        EXPECT_NE(Pixel(p, right, y), (LONG)kInk) << "row " << y;
    }
}

TEST_F(FontTest, TextGeometryCountsLinesAndTheWidest)
{
    XFontStruct *font = Get("12.Helv");
    const int line = font->ascent + font->descent;
    // An empty text still has one line, and a closing newline begins another. The wrapped case
    // breaks after "two", and the space at the break adds nothing to the width. A wrap of 0 or
    // less means no wrapping.
    struct Case {
        const char *text;
        int wrap;
        int width, lines;
    } cases[] = {
        {"", 0, 0, 1},
        {"ab\nlonger", 0, Width(font, "longer"), 2},
        {"ab\n", 0, Width(font, "ab"), 2},
        {"one two three", Width(font, "one two") + 1, Width(font, "one two"), 2},
        {"one two three", -5, Width(font, "one two three"), 1},
    };
    for (const Case &c : cases) {
        int width, height;
        ZelComputeTextGeometry(font, c.text, (int)strlen(c.text), c.wrap, &width, &height);
        EXPECT_EQ(width, c.width) << '"' << c.text << '"';
        EXPECT_EQ(height, c.lines * line) << '"' << c.text << '"';
    }
}

TEST_F(FontTest, DisplayedTextIsJustifiedAndUnderlinesOneCharacter)
{
    XFontStruct *font = Get("12.Helv");
    GC gc = SolidGC(kInk, font->fid);
    const char *text = "ab\nc";
    const int length = 60;

    /* Right-justified: each line ends at x + length. */
    Pixmap right = MakePixmap(80, 40, kPaper);
    Pixmap expected = MakePixmap(80, 40, kPaper);
    ZelDisplayText(display, right, font, text, 4, 4, 2, length, ZEL_JUSTIFY_RIGHT, -1, gc);
    // The right edge is 4 + 60 = 64, so a line w pixels wide starts at 64 - w. Its baseline is the
    // font's ascent below the top at y 2.
    XDrawString(display, expected, gc, 4 + length - Width(font, "ab"), 2 + font->ascent, "ab",
                2);
    XDrawString(display, expected, gc, 4 + length - Width(font, "c"),
                2 + font->ascent + font->ascent + font->descent, "c", 1);
    EXPECT_EQ(Ink(right), Ink(expected));

    /* Underline 0 is the first character; 3 is "c", the newline counted. */
    struct Case {
        int underline;
        const char *line;
        int lineIndex;
    } cases[] = {{0, "ab", 0}, {3, "c", 1}};
    for (const Case &c : cases) {
        Pixmap drawn = MakePixmap(80, 40, kPaper);
        Pixmap plain = MakePixmap(80, 40, kPaper);
        ZelDisplayText(display, drawn, font, text, 4, 4, 2, length, ZEL_JUSTIFY_LEFT,
                       c.underline, gc);
        // The expected picture is the same text without an underline, to which ZelUnderlineChars
        // then adds one. It gets the line alone, so the character is index 0 there even when it is
        // index 3 of the whole text.
        ZelDisplayText(display, plain, font, text, 4, 4, 2, length, ZEL_JUSTIFY_LEFT, -1, gc);
        int baseline = 2 + font->ascent + c.lineIndex * (font->ascent + font->descent);
        ZelUnderlineChars(display, plain, gc, font, c.line, 4, baseline, 4, 0, 0, 0);
        EXPECT_EQ(Ink(drawn), Ink(plain)) << "underline " << c.underline;
    }
}

} // namespace
