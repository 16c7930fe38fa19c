/*
 * border_test.cpp --
 *
 *	3-D borders on the default device: relief names, the shadow colours,
 *	bevels, rectangles and polygons as pixels, and the focus ring.
 */
#include "resources_fixture.h"

#include "core/border/border_int.h"
#include "interp/embedded_perl.h"

#include <stdlib.h>

namespace {

// Draws 3-D borders into small pixmaps and compares the result, read back as letters, with the
// expected picture; names, sharing and shadow colours are checked through the calls and the
// border's own fields. SetUp takes one #808080 border for each test and TearDown gives it back
// before the base fixture goes down. Shades links drawing to checking: it makes sure the shadow
// colours exist, then maps their pixels to letters. Pixmaps start as kPaper, which is not a grey
// like the border's colours, so pixels that were not drawn show as dots.
const unsigned long kPaper = 0x123456;

class BorderTest : public ResourcesTest {
  protected:
    void SetUp() override
    {
        ResourcesTest::SetUp();
        border = Zel_Get3DBorder(interp, win, Zel_GetUid("#808080"));
        ASSERT_NE(border, nullptr) << Result();
    }
    void TearDown() override
    {
        Zel_Free3DBorder(border);
        ResourcesTest::TearDown();
    }

    /* Light, dark, background and paper as L, D, B and ".". */
    std::string Shades(Pixmap p)
    {
        // Shadows are made when first needed, and a flat drawing may not have needed them. They
        // are asked for here so that the light and dark colour pointers can be read below.
        ZelBorderShadows(border, win);
        return Picture(p, {{(LONG)border->lightColorPtr->pixel, 'L'},
                           {(LONG)border->darkColorPtr->pixel, 'D'},
                           {(LONG)border->bgColorPtr->pixel, 'B'}});
    }

    Zel_3DBorder *border = nullptr;
};

TEST_F(BorderTest, ReliefNames)
{
    // A prefix is enough, but not just any: "r" already means ridge although raised starts with it
    // too, while "g" is refused and "gr" accepted. A longer word such as "flatter" does not match.
    // Using 0 for a rejection relies on the relief codes in the table being non-zero.
    struct Case {
        const char *name;
        int relief; /* 0: rejected */
    } cases[] = {
        {"r", ZEL_RELIEF_RIDGE},     {"ra", ZEL_RELIEF_RAISED}, {"ri", ZEL_RELIEF_RIDGE},
        {"g", 0},                    {"gr", ZEL_RELIEF_GROOVE}, {"f", ZEL_RELIEF_FLAT},
        {"s", ZEL_RELIEF_SUNKEN},    {"sunken", ZEL_RELIEF_SUNKEN},
        {"", 0},                     {"flatter", 0},            {"x", 0},
    };
    for (const Case &c : cases) {
        Mox_ResetResult(interp);
        int relief = -1;
        int code = Zel_GetRelief(interp, c.name, &relief);
        if (c.relief != 0) {
            EXPECT_EQ(code, 0) << '"' << c.name << '"';
            EXPECT_EQ(relief, c.relief) << '"' << c.name << '"';
        } else {
            EXPECT_EQ(code, 1) << '"' << c.name << '"';
            EXPECT_EQ(relief, -1) << "the output is not written";
            EXPECT_EQ(Result(), std::string("bad relief type \"") + c.name +
                                    "\": must be flat, groove, raised, ridge, or sunken");
        }
    }
    const int codes[] = {ZEL_RELIEF_FLAT, ZEL_RELIEF_SUNKEN, ZEL_RELIEF_RAISED,
                         ZEL_RELIEF_GROOVE, ZEL_RELIEF_RIDGE, 3};
    const char *names[] = {"flat", "sunken", "raised", "groove", "ridge", "unknown relief"};
    for (int i = 0; i < 6; i++) {
        EXPECT_STREQ(Zel_NameOfRelief(codes[i]), names[i]);
    }
}

TEST_F(BorderTest, BordersAreSharedByColourName)
{
    // The second request gives the same pointer and counts as one more hold. The free below
    // returns only that hold, and the fixture's own stays valid for the rest of the test.
    Zel_3DBorder *again = Zel_Get3DBorder(interp, win, Zel_GetUid("#808080"));
    EXPECT_EQ(again, border);
    EXPECT_STREQ(Zel_NameOf3DBorder(again), "#808080");
    // Two hex digits fill the upper half of the 16-bit channel: 80 becomes 0x8000, not 0x8080.
    EXPECT_EQ(Zel_3DBorderColor(again)->red, 0x8000);
    Zel_Free3DBorder(again);

    // Asked twice, since a failed lookup that left an entry behind would show only the second
    // time.
    for (int attempt = 0; attempt < 2; attempt++) {
        Mox_ResetResult(interp);
        EXPECT_EQ(Zel_Get3DBorder(interp, win, Zel_GetUid("nonesuch")), nullptr);
        EXPECT_EQ(Result(), "unknown color name \"nonesuch\"");
    }
    // The lambda captures nothing, so the border travels through the void pointer.
    Outcome o = RunInEval([](void *p) { Zel_3DBorderGC(win, (Zel_3DBorder *)p, 7); }, border);
    EXPECT_EQ(o.stderrText, "bogus \"which\" value in Zel_3DBorderGC\n");
}

TEST_F(BorderTest, ShadowsFollowTheFormulasPerChannel)
{
    Zel_3DBorder *b = Zel_Get3DBorder(interp, win, Zel_GetUid("#ff8000"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->lightGC, nullptr) << "made when first needed";
    // Only the dark GC is asked for, yet the table below expects the light colour as well: one
    // request has to produce both shadows.
    Zel_3DBorderGC(win, b, ZEL_3D_DARK_GC);
    ASSERT_NE(b->darkColorPtr, nullptr);
    /* The shadows are colours of the value cache, under the values the
     * formulas give: 60% for dark; for light the larger of 140% (at most
     * full) and halfway to full. */
    struct Case {
        XColor *shadow;
        // The base #ff8000 is 65280, 32768, 0. Dark takes 60%: 39168, 19660 (from 19660.8) and 0.
        // For light, red at 140% is 91392, cut to 65535; green compares 45875 with halfway, (32768
        // + 65535) / 2 = 49151, and takes the larger; blue has only the halfway value, 32767.
        unsigned short r, g, b;
    } cases[] = {{b->darkColorPtr, 39168, 19660, 0}, {b->lightColorPtr, 65535, 49151, 32767}};
    for (const Case &c : cases) {
        // Looking the colour up by value gives the pointer the border already holds if both come
        // from the cache. The lookup is a hold of its own, so it is freed each round.
        XColor *same = ByValue(c.r, c.g, c.b);
        EXPECT_EQ(same, c.shadow) << c.r << "/" << c.g << "/" << c.b;
        Zel_FreeColor(same);
    }
    EXPECT_EQ(Zel_3DBorderGC(win, b, ZEL_3D_LIGHT_GC), b->lightGC);
    EXPECT_EQ(Zel_3DBorderGC(win, b, ZEL_3D_FLAT_GC), b->bgGC);
    Zel_Free3DBorder(b);
}

TEST_F(BorderTest, RidgeAndGrooveBevelsSplitTheOddColumnInward)
{
    // Half of 5 is 2, with one column over, and the half nearer the inside gets it. For a ridge
    // the left bevel has its inner half on the right, LL then DDD; the right bevel has it on the
    // left, LLL then DD. A groove splits in the same places with the shades swapped.
    struct Case {
        int leftBevel, relief;
        const char *row;
    } cases[] = {
        {0, ZEL_RELIEF_RIDGE, "LLLDD"},  {1, ZEL_RELIEF_RIDGE, "LLDDD"},
        {0, ZEL_RELIEF_GROOVE, "DDDLL"}, {1, ZEL_RELIEF_GROOVE, "DDLLL"},
        {1, ZEL_RELIEF_RAISED, "LLLLL"}, {0, ZEL_RELIEF_RAISED, "DDDDD"},
        {1, ZEL_RELIEF_SUNKEN, "DDDDD"}, {1, ZEL_RELIEF_FLAT, "BBBBB"},
    };
    for (const Case &c : cases) {
        Pixmap p = MakePixmap(5, 2, kPaper);
        Zel_3DVerticalBevel(win, p, border, 0, 0, 5, 2, c.leftBevel, c.relief);
        std::string row = std::string(c.row) + "\n";
        EXPECT_EQ(Shades(p), row + row) << Zel_NameOfRelief(c.relief) << " left " << c.leftBevel;
    }
}

TEST_F(BorderTest, ANarrowRectangleHalvesItsBorder)
{
    /* Width 5 with border 4 is drawn with border 2: the middle column
     * stays paper between the side bevels. */
    Pixmap p = MakePixmap(5, 8, kPaper);
    Zel_Draw3DRectangle(win, p, border, 0, 0, 5, 8, 4, ZEL_RELIEF_RAISED);
    // The corners are cut on the diagonal: at the top right the light top bevel gives up a column
    // from one row to the next, LLLLL then LLLLD, and at the bottom left the dark one gains a
    // column, LLDDD then LDDDD.
    EXPECT_EQ(Shades(p), "LLLLL\n"
                         "LLLLD\n"
                         "LL.DD\n"
                         "LL.DD\n"
                         "LL.DD\n"
                         "LL.DD\n"
                         "LLDDD\n"
                         "LDDDD\n");

    Pixmap filled = MakePixmap(5, 8, kPaper);
    // Filling also paints the inside, so the middle column is B here instead of paper. Sunken
    // swaps light and dark.
    Zel_Fill3DRectangle(win, filled, border, 0, 0, 5, 8, 4, ZEL_RELIEF_SUNKEN);
    EXPECT_EQ(Shades(filled), "DDDDD\n"
                              "DDDDL\n"
                              "DDBLL\n"
                              "DDBLL\n"
                              "DDBLL\n"
                              "DDBLL\n"
                              "DDLLL\n"
                              "DLLLL\n");
}

TEST_F(BorderTest, AClosingPointRepeatedChangesNothing)
{
    // A point repeated next to itself, or a last point equal to the first, makes an edge of no
    // length and so of no direction. The drawing has to come out as if the extra point were not
    // there.
    XPoint open[] = {{4, 4}, {36, 6}, {20, 30}};
    XPoint closed[] = {{4, 4}, {36, 6}, {20, 30}, {4, 4}};
    XPoint doubled[] = {{4, 4}, {36, 6}, {36, 6}, {20, 30}};
    struct Case {
        XPoint *points;
        int count;
        const char *what;
    } cases[] = {{closed, 4, "closing point"}, {doubled, 4, "repeated point"}};
    for (int relief : {ZEL_RELIEF_RAISED, ZEL_RELIEF_RIDGE}) {
        Pixmap expected = MakePixmap(40, 34, kPaper);
        Zel_Draw3DPolygon(win, expected, border, open, 3, 4, relief);
        std::string picture = Shades(expected);
        // Both shades must be present, or two blank pictures would pass as equal.
        ASSERT_NE(picture.find('L'), std::string::npos);
        ASSERT_NE(picture.find('D'), std::string::npos);
        for (const Case &c : cases) {
            Pixmap p = MakePixmap(40, 34, kPaper);
            Zel_Draw3DPolygon(win, p, border, c.points, c.count, 4, relief);
            EXPECT_EQ(Shades(p), picture) << c.what << ", " << Zel_NameOfRelief(relief);
        }
    }
    Pixmap none = MakePixmap(8, 8, kPaper);
    XPoint one[] = {{2, 2}, {2, 2}};
    Zel_Draw3DPolygon(win, none, border, one, 2, 4, ZEL_RELIEF_RAISED);
    EXPECT_EQ(Shades(none).find_first_not_of(".\n"), std::string::npos) << "one point draws nothing";
}

TEST_F(BorderTest, CollinearPointsJoinWithoutASeam)
{
    /* The middle point of the top edge is in line with its neighbours:
     * the border along the edge (above it: the path runs clockwise) runs
     * on through it. */
    XPoint points[] = {{4, 4}, {20, 4}, {36, 4}, {36, 30}, {4, 30}};
    XPoint corners[] = {{4, 4}, {36, 4}, {36, 30}, {4, 30}};
    Pixmap p = MakePixmap(40, 34, kPaper);
    Zel_Draw3DPolygon(win, p, border, points, 5, 3, ZEL_RELIEF_RAISED);
    Pixmap q = MakePixmap(40, 34, kPaper);
    Zel_Draw3DPolygon(win, q, border, corners, 4, 3, ZEL_RELIEF_RAISED);
    std::string withMiddle = Shades(p), without = Shades(q);
    // A picture line is 40 pixels and a newline, 41 characters, so this is row 2. It lies inside
    // the 3-pixel band above the edge at y = 4.
    std::string rowAlongEdge = withMiddle.substr(2 * 41, 41);
    // Columns 8 to 31 reach well to both sides of the middle point at x = 20 and keep clear of the
    // corners at 4 and 36. Column 20 gives the shade that the others must match.
    EXPECT_EQ(rowAlongEdge.substr(8, 24), std::string(24, rowAlongEdge[20]))
        << "the band along the top edge is one shade through the middle point";
    // A row of bare paper would pass the check above too.
    EXPECT_NE(rowAlongEdge[20], '.');
    EXPECT_EQ(withMiddle.substr(0, 8 * 41), without.substr(0, 8 * 41));
}

TEST_F(BorderTest, FarPointsCrossWhereTheyShould)
{
    /* Edges 64000 pixels long: their crossing products overflow 32 bits.
     * Only the band along the diagonal through the pixmap shows. */
    XPoint points[] = {{-32000, -32000}, {32000, 32000}, {-32000, 0}};
    // The diagonal spans 64000 both ways, and 64000 * 64000 = 4096000000 is past the largest
    // 32-bit int, 2147483647. The edge back to (-32000, 0) crosses x = 0 near y = 16000, far below
    // the pixmap.
    Pixmap p = MakePixmap(40, 40, kPaper);
    Zel_Draw3DPolygon(win, p, border, points, 3, 4, ZEL_RELIEF_RAISED);
    std::string picture = Shades(p);
    // The first and last five rows are skipped, because the band lies to one side of the diagonal
    // and may leave the pixmap there.
    for (int y = 5; y < 35; y++) {
        std::string row = picture.substr((size_t)y * 41, 40);
        size_t first = row.find_first_not_of('.'), last = row.find_last_not_of('.');
        // The arithmetic below would be meaningless with npos, so an empty row ends the test here.
        ASSERT_NE(first, std::string::npos) << "row " << y << " has its band";
        // A border 4 wide along a 45 degree line covers about 4 * 1.41 = 5.7 pixels of a row; 7
        // leaves room for rounding.
        EXPECT_LE(last - first + 1, 7u) << "row " << y << ": " << row;
        EXPECT_LE(abs((int)first - y), 7) << "row " << y << ": " << row;
    }
}

TEST_F(BorderTest, TheFocusRingFollowsTheWindowsEdges)
{
    // The size is changed only in the window's record and put back at the end, so later users of
    // win see its real size.
    const int savedWidth = win->winChanges.width, savedHeight = win->winChanges.height;
    win->winChanges.width = 7;
    win->winChanges.height = 6;
    // On 7 by 6, width 2 leaves a hole of 3 by 2. Width 4 is more than half of either side, so
    // opposite edges overlap and the whole area is covered. Width 0 draws nothing.
    struct Case {
        int width;
        const char *picture;
    } cases[] = {
        {2, "#######\n#######\n##...##\n##...##\n#######\n#######\n"},
        {0, ".......\n.......\n.......\n.......\n.......\n.......\n"},
        {4, "#######\n#######\n#######\n#######\n#######\n#######\n"},
    };
    for (const Case &c : cases) {
        Pixmap p = MakePixmap(7, 6, kPaper);
        Zel_DrawFocusHighlight(win, SolidGC(0xFF0000), c.width, p);
        EXPECT_EQ(Picture(p, {{0xFF0000, '#'}}), c.picture) << "width " << c.width;
    }
    win->winChanges.width = savedWidth;
    win->winChanges.height = savedHeight;
}

} // namespace
