/*
 * font_test.cpp --
 *
 *	Font names in all their forms, the choice among the stand-in's font
 *	set, font ids, metrics, measuring against drawing, and text drawn
 *	plain and through a stipple.
 */
#include "port_fixture.h"

#include "binding/zelperl.h"
#include "os2/font/font.h"

#include <string.h>
#include <strings.h>

#include <algorithm>

namespace {

/* Splits like a Perl list of words and braced groups; the toolkit's own
 * Zel::SplitString comes with its Perl side. */
void
defineSplitString(void)
{
    // dTHX fetches the interpreter that eval_pv works in. SetUp runs this for each test, so the
    // sub is compiled again each time, which is why the redefine warning is off; the final TRUE
    // makes a Perl error die instead of passing unnoticed.
    dTHX;
    // Each round of the loop goes on where the last match ended. The (?1) matches braces within
    // braces, and substr takes off just the outer pair: "Courier 100 {bold underline}" gives
    // Courier, 100 and "bold underline", and {} gives an empty word. An unclosed brace ends the
    // loop, and the words found before it are returned.
    eval_pv("no warnings 'redefine';"
            "sub Zel::SplitString {"
            "  my ($text) = @_; my @words;"
            "  while ($text =~ /\\G\\s*(?:(\\{(?:[^{}]++|(?1))*\\})|([^\\s{}]+))\\s*/gc) {"
            "    push @words, defined $1 ? substr($1, 1, -1) : $2;"
            "  }"
            "  return @words;"
            "}",
            TRUE);
}

// Fonts that come from Load belong to the fixture, which frees them in TearDown. A test that frees
// its fonts itself has to call XLoadQueryFont or XLoadFont directly, or the same font would be
// freed twice.
class FontTest : public PortTest {
  protected:
    void SetUp() override
    {
        PortTest::SetUp();
        defineSplitString();
    }
    void TearDown() override
    {
        // The GCs that name these fonts still exist at this point; PortTest::TearDown frees them
        // next.
        for (XFontStruct *fs : fonts_) {
            XFreeFont(display, fs);
        }
        PortTest::TearDown();
    }
    XFontStruct *Load(const char *name)
    {
        XFontStruct *fs = XLoadQueryFont(display, name);
        // EXPECT, as ASSERT cannot be used in a function that returns a value. A null font is
        // reported but still goes back to the caller, and is kept out of fonts_ so that TearDown
        // does not pass it to XFreeFont.
        EXPECT_NE(fs, nullptr) << name;
        if (fs != nullptr) {
            fonts_.push_back(fs);
        }
        return fs;
    }
    ZelOS2FontRequest Parse(const char *name)
    {
        // Not filled in here, so the parser has to set the defaults as well as what the name
        // gives. At the resolution 96 a point size of 120 becomes 120 * 96 / 72 = 160.
        ZelOS2FontRequest request;
        ZelOS2ParseFontName(name, 96, &request);
        return request;
    }

  private:
    std::vector<XFontStruct *> fonts_;
};

const USHORT kBold = FATTR_SEL_BOLD, kItalic = FATTR_SEL_ITALIC;

TEST_F(FontTest, NameFormsGiveTheirAttributes)
{
    struct Case {
        const char *name;
        const char *face;
        USHORT selection;
        // size is in tenths, and 120 where the name gives none. extent is size / 10, so 160 gives
        // 16, but stays 0 when the name has no size. width is the XLFD's average width over ten,
        // 67 giving 6.
        LONG size, extent, width;
        bool points;
    };
    // An XLFD short of its fields is taken whole as a face name, and so is "Courier 12", a list of
    // two words and not three. The weights b, Bo and bold count as bold, but bolder does not. In
    // the dotted form the unknown word wide ends the reading, so the bold after it is lost. In a
    // list Oblique and heavy give italic and bold, and odd adds nothing.
    const Case cases[] = {
        /* The pixel size gives 120, then the point size 120 at 96 dpi 160. */
        {"-adobe-helvetica-bold-o-normal--12-120-75-75-p-67-iso8859-1", "helvetica",
         kBold | kItalic, 160, 16, 6, false},
        {"-*-times-medium-r-*", "-*-times-medium-r-*", 0, 120, 0, 0, false},
        {"-*-courier-b-i-normal--10-*-*-*-*-*-*-*", "courier", kBold | kItalic, 100, 10, 0, false},
        {"-*-courier-bolder-r-normal--*-*-*-*-*-*-*-*", "courier", 0, 120, 0, 0, false},
        {"-x-tms rmn-Bo-ri-normal--*-*-*-*-*-*-*-*", "tms rmn", kBold | kItalic, 120, 0, 0, false},
        {"12.Helv.bold.italic", "Helv", kBold | kItalic, 120, 12, 0, true},
        {"12.Helv.BOLD", "Helv", kBold, 120, 12, 0, true},
        {"8.Courier.underline.wide.bold", "Courier", FATTR_SEL_UNDERSCORE, 80, 8, 0, true},
        {"10.Tms Rmn", "Tms Rmn", 0, 100, 10, 0, true},
        {"SYSTEM", "System VIO", 0, 120, 0, 0, false},
        {"Device", "System VIO", 0, 120, 0, 0, false},
        {"ansifixed", "System Monospaced", 0, 120, 0, 0, false},
        {"ansi", "System Proportional", 0, 120, 0, 0, false},
        {"Courier 100 {bold underline}", "Courier", kBold | FATTR_SEL_UNDERSCORE, 100, 10, 0,
         false},
        {"Helv 120 {Oblique heavy odd}", "Helv", kBold | kItalic, 120, 12, 0, false},
        {"Courier 12", "Courier 12", 0, 120, 0, 0, false},
        {"Tms Rmn", "Tms Rmn", 0, 120, 0, 0, false},
    };
    for (const Case &c : cases) {
        ZelOS2FontRequest r = Parse(c.name);
        EXPECT_STREQ(r.entry.fattrs.szFacename, c.face) << c.name;
        EXPECT_EQ(r.entry.fattrs.fsSelection, c.selection) << c.name;
        EXPECT_EQ(r.entry.size, c.size) << c.name;
        EXPECT_EQ(r.entry.fattrs.lMaxBaselineExt, c.extent) << c.name;
        EXPECT_EQ(r.entry.fattrs.lAveCharWidth, c.width) << c.name;
        EXPECT_EQ(r.pointSizeGiven, c.points) << c.name;
        EXPECT_EQ(r.entry.fattrs.usRecordLength, 56) << c.name;
    }
}

TEST_F(FontTest, SlantsShearTheCharacters)
{
    struct Case {
        const char *slant;
        bool italic, sheared;
        // The direction of an upright stroke, {0, 1} being straight up. The other pairs are 10000
        // times the sine and cosine of an angle: 15 degrees for o and ro (0.2588 and 0.9659), 30
        // degrees for RI, with x negative for a lean to the left.
        POINTL shear;
    };
    // Italic and shear are separate: i sets the first alone, while o, RI and ro set both. The
    // slant ot is accepted but changes nothing, and RI shows that capitals count too.
    const Case cases[] = {
        {"r", false, false, {0, 1}},   {"i", true, false, {0, 1}},
        {"o", true, true, {2588, 9659}}, {"RI", true, true, {-5000, 8660}},
        {"ro", true, true, {-2588, 9659}}, {"ot", false, false, {0, 1}},
    };
    for (const Case &c : cases) {
        // All fourteen XLFD fields are present and only the slant differs between the rows, so any
        // difference in the result comes from it.
        std::string name = std::string("-*-helv-medium-") + c.slant + "-normal--*-*-*-*-*-*-*-*";
        ZelOS2FontRequest r = Parse(name.c_str());
        EXPECT_STREQ(r.entry.fattrs.szFacename, "helv") << c.slant;
        EXPECT_EQ((r.entry.fattrs.fsSelection & kItalic) != 0, c.italic) << c.slant;
        EXPECT_EQ(r.entry.shearFlag != 0, c.sheared) << c.slant;
        // A sheared font is requested as transformable, and one that is not sheared must not be.
        EXPECT_EQ((r.entry.fattrs.fsFontUse & FATTR_FONTUSE_TRANSFORMABLE) != 0, c.sheared)
            << c.slant;
        EXPECT_EQ(r.entry.shear.x, c.shear.x) << c.slant;
        EXPECT_EQ(r.entry.shear.y, c.shear.y) << c.slant;
    }
    /* Any other slant: the name is no XLFD, so it is a face name. */
    const char *notXlfd = "-*-helv-medium-x-normal--*-*-*-*-*-*-*-*";
    ZelOS2FontRequest r = Parse(notXlfd);
    // The name has 40 characters, and szFacename holds 31 and the final null, so only its start is
    // kept.
    EXPECT_EQ(std::string(r.entry.fattrs.szFacename), std::string(notXlfd).substr(0, 31));
    EXPECT_EQ(r.entry.shearFlag, 0);
}

TEST_F(FontTest, SymbolFacesTakeTheirCodePage)
{
    // Capitals make no difference to the face, as the next check shows with wingdings. The braces
    // around Symbol Set keep the two words together as one list element.
    EXPECT_EQ(Parse("-*-WingDings-medium-r-normal--*-*-*-*-*-*-*-*").entry.fattrs.usCodePage,
              ZEL_OS2_SYMBOL_CODEPAGE);
    EXPECT_EQ(Parse("wingdings 100 {}").entry.fattrs.usCodePage, ZEL_OS2_SYMBOL_CODEPAGE);
    EXPECT_EQ(Parse("{Symbol Set} 100 bold").entry.fattrs.usCodePage, ZEL_OS2_SYMBOL_CODEPAGE);
    EXPECT_EQ(Parse("10.WingDings").entry.fattrs.usCodePage, 0) << "only the XLFD and list forms";
    EXPECT_EQ(Parse("-*-helv-medium-r-normal--*-*-*-*-*-*-*-*").entry.fattrs.usCodePage, 0);
}

/* Point sizes count a vertical font resolution of 120 as 80. */
TEST_F(FontTest, PointSizeFollowsTheFontResolution)
{
    ZelOS2FontRequest r;
    // 120 counts as 80, so the size is 120 * 80 / 72 = 133.3, cut to 133, and the extent 133 / 10
    // = 13. At 72 below, the size stays 120.
    ZelOS2ParseFontName("-*-helv-medium-r-normal--*-120-*-*-*-*-*-*", 120, &r);
    EXPECT_EQ(r.entry.size, 133);
    EXPECT_EQ(r.entry.fattrs.lMaxBaselineExt, 13);
    ZelOS2ParseFontName("-*-helv-medium-r-normal--*-120-*-*-*-*-*-*", 72, &r);
    EXPECT_EQ(r.entry.size, 120);
}

TEST_F(FontTest, FaceNamesStayTerminated)
{
    // Forty characters are more than szFacename holds. The list form and the plain name are both
    // tried, and strlen also shows that a null ends the cut name.
    std::string face(40, 'f');
    ZelOS2FontRequest r = Parse((face + " 100 {}").c_str());
    EXPECT_EQ(strlen(r.entry.fattrs.szFacename), (size_t)FACESIZE - 1);
    r = Parse(face.c_str());
    EXPECT_EQ(strlen(r.entry.fattrs.szFacename), (size_t)FACESIZE - 1);
}

/* The stand-in has Helv in 8, 10, 12, 14, 18 and 24 points: a point size
 * that is there is taken exactly, one that is not takes the outline. */
TEST_F(FontTest, LoadChoosesAmongTheFaceFonts)
{
    XFontStruct *exact = Load("12.Helv.bold");
    // The entry behind the font id describes the font that was chosen, with its metrics, and not
    // just what the name asked for.
    ZelOS2FontEntry *e = ZelOS2FontEntryOf(exact->fid);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(strcasecmp(e->fattrs.szFacename, "Helv"), 0);
    EXPECT_EQ(e->outlineFlag, 0);
    EXPECT_EQ(e->metrics.sNominalPointSize, 120);
    EXPECT_EQ(e->fattrs.fsSelection & kBold, kBold);
    // The selection flag only asks for bold; the metrics tell what the font in use is. The same
    // weight comes back as 700 from XA_WEIGHT in PropertiesComeFromTheMetrics.
    EXPECT_EQ(e->metrics.usWeightClass, 7) << "drawn bold";

    XFontStruct *between = Load("11.Helv");
    e = ZelOS2FontEntryOf(between->fid);
    EXPECT_EQ(e->outlineFlag, 1);
    EXPECT_EQ(e->fattrs.fsFontUse & FATTR_FONTUSE_OUTLINE, FATTR_FONTUSE_OUTLINE);
    // GPI sizes an outline font by its character box, so the FATTRS carries no extent, though the
    // name gave a size.
    EXPECT_EQ(e->fattrs.lMaxBaselineExt, 0);

    XFontStruct *xlfd = Load("-adobe-helvetica-bold-o-normal--12-120-75-75-p-67-iso8859-1");
    e = ZelOS2FontEntryOf(xlfd->fid);
    // Compared without regard to case, as the name said helvetica. The shear and the size of 160
    // that the parser took from the name must survive the choice of a font.
    EXPECT_EQ(strcasecmp(e->fattrs.szFacename, "Helvetica"), 0);
    EXPECT_EQ(e->fattrs.fsSelection & (kBold | kItalic), kBold | kItalic);
    EXPECT_EQ(e->shear.x, 2588);
    EXPECT_EQ(e->shear.y, 9659);
    EXPECT_EQ(e->size, 160);

    // An unknown face is no failure: a font still comes back, with a face name filled in and
    // lMatch 0, so it is tied to no particular font of the set.
    XFontStruct *unknown = Load("NoSuchFace");
    e = ZelOS2FontEntryOf(unknown->fid);
    EXPECT_STRNE(e->fattrs.szFacename, "") << "the default font's face";
    EXPECT_EQ(e->fattrs.lMatch, 0);
}

TEST_F(FontTest, FreedIdsAreHandedOutAgain)
{
    // Loaded without Load, since this test frees the fonts itself. The first to go is a, while b,
    // handed out after it, is still in use, so the reuse is not limited to the newest id.
    Font a = XLoadFont(display, "10.Helv");
    Font b = XLoadFont(display, "10.Courier");
    ASSERT_NE(a, 0UL);
    ASSERT_NE(b, 0UL);
    // XFreeFont takes a font structure, which XQueryFont supplies for the bare id.
    XFontStruct *fa = XQueryFont(display, a);
    XFreeFont(display, fa);
    EXPECT_EQ(XLoadFont(display, "12.Courier"), a) << "an older font's id too";
    XFontStruct *fb = XQueryFont(display, b);
    XFreeFont(display, fb);
    EXPECT_EQ(XLoadFont(display, "8.Helv"), b);
    // Both ids are in use again by now, for 12.Courier and 8.Helv.
    for (Font id : {a, b}) {
        XFontStruct *fs = XQueryFont(display, id);
        XFreeFont(display, fs);
    }
    /* Far more loads than ids, as long as each font is freed. */
    for (int i = 0; i < 600; i++) {
        XFontStruct *fs = XLoadQueryFont(display, i % 2 ? "Helv 100 bold" : "10.Courier");
        ASSERT_NE(fs, nullptr) << i;
        // A load that finds no free id still returns a structure, so only the id 0 gives the
        // default font away.
        ASSERT_NE(fs->fid, 0UL) << "load " << i << " fell back to the default font";
        XFreeFont(display, fs);
    }
}

TEST_F(FontTest, MetricsAreTheSameEveryTime)
{
    XFontStruct *first = XLoadQueryFont(display, "14.Tms Rmn");
    ASSERT_NE(first, nullptr);
    // XFreeFont releases the structure and its per_char array. The bounds are saved by this copy
    // and the widths one by one below; copy.per_char must not be followed after the free.
    XFontStruct copy = *first;
    std::vector<short> widths;
    // The range 32 to 255 makes 224 characters, and per_char[0] belongs to the first of them, the
    // space.
    int n = (int)(first->max_char_or_byte2 - first->min_char_or_byte2 + 1);
    for (int i = 0; first->per_char != nullptr && i < n; i++) {
        widths.push_back(first->per_char[i].width);
    }
    XFreeFont(display, first);
    XFontStruct *second = Load("14.Tms Rmn");
    EXPECT_EQ(second->ascent, copy.ascent);
    EXPECT_EQ(second->descent, copy.descent);
    EXPECT_EQ(second->max_bounds.width, copy.max_bounds.width);
    EXPECT_EQ(second->min_bounds.width, copy.min_bounds.width);
    ASSERT_NE(second->per_char, nullptr) << "a proportional font has widths";
    EXPECT_GT(second->max_bounds.width, second->min_bounds.width);
    for (int i = 0; i < n; i++) {
        EXPECT_EQ(second->per_char[i].width, widths[(size_t)i]) << "char " << i;
    }
    EXPECT_EQ(second->min_char_or_byte2, 32u);
    EXPECT_EQ(second->max_char_or_byte2, 255u);

    // Where per_char is null, X11 takes max_bounds as the size of each character.
    XFontStruct *fixed = Load("12.Courier");
    EXPECT_EQ(fixed->per_char, nullptr) << "a fixed-pitch font has none";
}

/* The width measured is the distance the drawing moves the pen. */
TEST_F(FontTest, TextWidthEqualsTheDrawnAdvance)
{
    // One name of each form, dotted, list and XLFD; the last is also sheared by its slant o.
    const char *fonts[] = {"12.Helv", "Helv 160 {bold}",
                           "-adobe-helvetica-bold-o-normal--12-120-75-75-p-67-iso8859-1"};
    const char text[] = "Width of this, WWW iii!";
    for (const char *name : fonts) {
        XFontStruct *fs = Load(name);
        Pixmap p = MakePixmap(400, 40);
        XGCValues v = {};
        v.font = fs->fid;
        GC gc = MakeGC(GCFont, &v);
        // The pixmap's own presentation space, where drawing the string leaves the current
        // position behind the last character. It has to be queried before anything else moves it.
        HPS ps = ZelOS2DrawableOf(p)->ps;
        XDrawString(display, p, gc, 7, 30, text, (int)strlen(text));
        POINTL end;
        GpiQueryCurrentPosition(ps, &end);
        int width = XTextWidth(fs, text, (int)strlen(text));
        // Keeps the next check from passing on two zeros. The string starts at x 7, hence the
        // subtraction there.
        EXPECT_GT(width, 50) << name;
        EXPECT_EQ(end.x - 7, width) << name;

        int direction, ascent, descent;
        XCharStruct overall;
        XTextExtents(fs, text, (int)strlen(text), &direction, &ascent, &descent, &overall);
        EXPECT_EQ(overall.width, width) << name;
        // This is the ascent of the font, not of the characters in the string.
        EXPECT_EQ(ascent, fs->ascent) << name;
        EXPECT_EQ(direction, 0) << name;
    }
}

TEST_F(FontTest, PropertiesComeFromTheMetrics)
{
    XFontStruct *fs = Load("12.Helv.bold");
    ZelOS2FontEntry *e = ZelOS2FontEntryOf(fs->fid);
    unsigned long value = 0;
    EXPECT_EQ(XGetFontProperty(fs, XA_UNDERLINE_POSITION, &value), 1);
    EXPECT_EQ(value, (unsigned long)e->metrics.lUnderscorePosition);
    EXPECT_EQ(XGetFontProperty(fs, XA_WEIGHT, &value), 1);
    EXPECT_EQ(value, 700UL);
    EXPECT_EQ(XGetFontProperty(fs, XA_POINT_SIZE, &value), 1);
    EXPECT_EQ(value, 120UL);
    EXPECT_EQ(XGetFontProperty(fs, XA_STRIKEOUT_DESCENT, &value), 1);
    // The value is negative for a line that lies wholly above the baseline, so the unsigned result
    // is read back as signed.
    EXPECT_EQ((long)value, e->metrics.lStrikeoutSize - e->metrics.lStrikeoutPosition);
    EXPECT_EQ(XGetFontProperty(fs, XA_COPYRIGHT, &value), 0) << "atom 61";
}

/* Text stands on its baseline: an H reaches up from it and not below. */
TEST_F(FontTest, TextStandsOnItsBaseline)
{
    XFontStruct *fs = Load("18.Helv");
    Pixmap p = MakePixmap(40, 40);
    XGCValues v = {};
    v.font = fs->fid;
    v.foreground = kRed;
    XDrawString(display, p, MakeGC(GCFont | GCForeground, &v), 5, 30, "H", 1);
    // Both start outside the pixmap, so if no red pel is found, top stays 40 and bottom -1 and
    // both checks fail.
    int top = 40, bottom = -1;
    for (int y = 0; y < 40; y++) {
        for (int x = 0; x < 40; x++) {
            if (Pixel(p, x, y) == (LONG)kRed) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_EQ(bottom, 29) << "the lowest pel is just above the baseline row";
    // With the bottom at 29, the H must be at least eleven rows high, 19 to 29.
    EXPECT_LT(top, 20);
}

/* Through a stipple the glyphs keep their shape: each of their pels is
 * the foreground where the stipple has a 1-bit, and the background (for
 * an opaque stipple) or what was there where it has a 0-bit. */
TEST_F(FontTest, StippledTextPaintsTheGlyphsThroughTheStipple)
{
    XFontStruct *fs = Load("24.Helv.bold");
    // The same text drawn solid at the same place serves as the mask that tells which pels belong
    // to a glyph.
    Pixmap solid = MakePixmap(60, 40);
    XGCValues v = {};
    v.font = fs->fid;
    v.foreground = kRed;
    XDrawString(display, solid, MakeGC(GCFont | GCForeground, &v), 6, 30, "HW", 2);
    // No two rows and no two columns are alike, so a stipple that is shifted or flipped gives
    // other pels.
    Pixmap stipple = MakeBitmap({"#..", "##.", "..."});
    for (int style : {FillStippled, FillOpaqueStippled}) {
        Pixmap p = MakePixmap(60, 40);
        XGCValues s = v;
        s.background = kBlue;
        s.fill_style = style;
        s.stipple = stipple;
        s.ts_x_origin = 1;
        s.ts_y_origin = 2;
        GC gc = MakeGC(GCFont | GCForeground | GCBackground | GCFillStyle | GCStipple |
                           GCTileStipXOrigin | GCTileStipYOrigin,
                       &s);
        XDrawString(display, p, gc, 6, 30, "HW", 2);
        int glyphPels = 0;
        for (int y = 0; y < 40; y++) {
            for (int x = 0; x < 60; x++) {
                bool glyph = Pixel(solid, x, y) == (LONG)kRed;
                glyphPels += glyph;
                // The origin (1, 2) is taken off before the remainder. C++ leaves a negative
                // remainder negative, so 3 is added: x = 0 gives -1, then 2, the last column of
                // the stipple.
                int sx = ((x - 1) % 3 + 3) % 3, sy = ((y - 2) % 3 + 3) % 3;
                bool one = Pixel(stipple, sx, sy) != 0;
                // Pels outside the glyphs stay paper even with the opaque stipple.
                LONG want = !glyph ? (LONG)kPaper
                            : one  ? (LONG)kRed
                                   : style == FillOpaqueStippled ? (LONG)kBlue : (LONG)kPaper;
                // ASSERT stops at the first wrong pel, where EXPECT could report up to 2400.
                ASSERT_EQ(Pixel(p, x, y), want) << "style " << style << " at " << x << "," << y;
            }
        }
        // An empty mask would let the loop pass with nothing but paper.
        EXPECT_GT(glyphPels, 100);
    }
}

} // namespace
