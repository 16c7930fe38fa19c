/*
 * line_test.cpp --
 *
 *	Lines and boxes: the point rule, both end points lit, wide square
 *	pens, each pel painted once per primitive, invisible lines.
 */
#include "gfx_fixture.h"

namespace {

class LineTest : public GfxTest {};

constexpr LONG kInk = 0xC01020, kPaper = 0xFFFFFF;

/* Rows and columns of a horizontal line from (2, y) to (9, y) with width
 * w: the point (px, py) lies on row H - py; the pen is w pels wide, its
 * top w / 2 rows above. */
TEST_F(LineTest, WideLineRows)
{
    const LONG H = 20, y = 10;
    struct Case {
        LONG width, firstRow, lastRow, firstCol, lastCol;
    };
    const Case cases[] = {
        {0, H - y, H - y, 2, 9}, /* the default width */
        {1, H - y, H - y, 2, 9},
        {2, H - y - 1, H - y, 1, 9},
        {3, H - y - 1, H - y + 1, 1, 10},
        {4, H - y - 2, H - y + 1, 0, 10},
    };
    for (const Case &c : cases) {
        MemPS m(14, H);
        m.Fill(kPaper);
        GpiSetColor(m.ps, kInk);
        GpiSetLineWidth(m.ps, MAKEFIXED(c.width, 0));
        POINTL a = {2, y}, b = {9, y};
        GpiMove(m.ps, &a);
        ASSERT_EQ(GpiLine(m.ps, &b), GPI_OK);
        for (LONG row = 0; row < H; row++)
            for (LONG x = 0; x < 14; x++) {
                bool in = row >= c.firstRow && row <= c.lastRow && x >= c.firstCol && x <= c.lastCol;
                EXPECT_EQ(m.At(x, row), in ? kInk : kPaper)
                    << "width " << c.width << " pel " << x << "," << row;
            }
        POINTL pos;
        GpiQueryCurrentPosition(m.ps, &pos);
        EXPECT_EQ(pos.x, 9);
    }
}

TEST_F(LineTest, DiagonalLightsBothEnds)
{
    MemPS m(10, 10);
    m.Fill(kPaper);
    GpiSetColor(m.ps, kInk);
    POINTL a = {1, 9}, b = {6, 4};
    GpiMove(m.ps, &a);
    GpiLine(m.ps, &b);
    for (LONG i = 0; i <= 5; i++)
        EXPECT_EQ(m.At(1 + i, 1 + i), kInk) << i;
    EXPECT_EQ(m.At(7, 7), kPaper);
    EXPECT_EQ(m.At(0, 0), kPaper);
}

/* Under XOR a primitive paints each pel once: the corners of a box
 * outline, where two sides meet, are not cancelled. */
TEST_F(LineTest, BoxOutlineUnderXorPaintsCornersOnce)
{
    MemPS m(10, 10);
    m.Fill(0);
    GpiSetColor(m.ps, 0xFFFFFF);
    GpiSetMix(m.ps, FM_XOR);
    POINTL a = {2, 8}, b = {7, 3};
    GpiMove(m.ps, &a);
    ASSERT_EQ(GpiBox(m.ps, DRO_OUTLINE, &b, 0, 0), GPI_OK);
    for (LONG row = 0; row < 10; row++)
        for (LONG x = 0; x < 10; x++) {
            bool edge = (x == 2 || x == 7 || row == 2 || row == 7) && x >= 2 && x <= 7 &&
                        row >= 2 && row <= 7;
            EXPECT_EQ(m.At(x, row), edge ? 0xFFFFFF : 0) << x << "," << row;
        }
    POINTL pos;
    GpiQueryCurrentPosition(m.ps, &pos);
    EXPECT_EQ(pos.x, 2) << "a box leaves the current position alone";
}

TEST_F(LineTest, InvisibleLinesDrawNothingButMove)
{
    MemPS m(8, 8);
    m.Fill(kPaper);
    GpiSetLineType(m.ps, LINETYPE_INVISIBLE);
    POINTL pts[3] = {{0, 1}, {7, 1}, {7, 7}};
    ASSERT_EQ(GpiPolyLine(m.ps, 3, pts), GPI_OK);
    for (LONG row = 0; row < 8; row++)
        for (LONG x = 0; x < 8; x++)
            ASSERT_EQ(m.At(x, row), kPaper);
    POINTL pos;
    GpiQueryCurrentPosition(m.ps, &pos);
    EXPECT_EQ(pos.y, 7);
    EXPECT_FALSE(GpiSetLineType(m.ps, 3));
}

/* A line reaching far outside the drawable still draws its visible part
 * (and ends). */
TEST_F(LineTest, FarAwayEndsAreCut)
{
    MemPS m(10, 10);
    m.Fill(kPaper);
    GpiSetColor(m.ps, kInk);
    POINTL a = {-2000000000L, 5}, b = {2000000000L, 5};
    GpiMove(m.ps, &a);
    GpiLine(m.ps, &b);
    for (LONG x = 0; x < 10; x++)
        EXPECT_EQ(m.At(x, 5), kInk) << x;
}

} // namespace
