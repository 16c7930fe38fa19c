/*
 * region_test.cpp --
 *
 *	Regions: boxes and complexity, combining, rectangles and points in a
 *	region.
 */
#include "gfx_fixture.h"

namespace {

// Builds small regions from rectangle lists, combines them and reads the results back through the
// bounding box, the complexity code and hit tests. Rectangles are given as left, bottom, right,
// top with y counting up. The tests share no regions.
class RegionTest : public GfxTest {};

TEST_F(RegionTest, BoxAndComplexity)
{
    HRGN empty = GpiCreateRegion(0, 0, nullptr);
    RECTL r1 = {0, 0, 10, 10};
    HRGN one = GpiCreateRegion(0, 1, &r1);
    RECTL two[2] = {{0, 0, 10, 10}, {20, 0, 30, 5}};
    HRGN both = GpiCreateRegion(0, 2, two);
    RECTL box;
    EXPECT_EQ(GpiQueryRegionBox(0, empty, &box), RGN_NULL);
    EXPECT_EQ(GpiQueryRegionBox(0, one, &box), RGN_RECT);
    EXPECT_EQ(box.xRight, 10);
    // The gap between x 10 and x 20 keeps the pair from being one rectangle. The box still spans
    // both, taking xRight 30 from the second and yTop 10 from the first.
    EXPECT_EQ(GpiQueryRegionBox(0, both, &box), RGN_COMPLEX);
    EXPECT_EQ(box.xLeft, 0);
    EXPECT_EQ(box.yBottom, 0);
    EXPECT_EQ(box.xRight, 30);
    EXPECT_EQ(box.yTop, 10);
    for (HRGN h : {empty, one, both})
        EXPECT_TRUE(GpiDestroyRegion(0, h));
    EXPECT_EQ(GpiQueryRegionBox(0, one, &box), RGN_ERROR) << "destroyed";
}

TEST_F(RegionTest, CombineAndOr)
{
    RECTL a = {0, 0, 10, 10}, b = {5, 5, 15, 15};
    HRGN ra = GpiCreateRegion(0, 1, &a), rb = GpiCreateRegion(0, 1, &b);
    HRGN out = GpiCreateRegion(0, 0, nullptr);
    RECTL box;
    EXPECT_EQ(GpiCombineRegion(0, out, ra, rb, CRGN_AND), RGN_RECT);
    GpiQueryRegionBox(0, out, &box);
    EXPECT_EQ(box.xLeft, 5);
    EXPECT_EQ(box.yTop, 10);
    // The same out region is written again. The overlap was the single square 5..10, while the
    // union is a stepped shape.
    EXPECT_EQ(GpiCombineRegion(0, out, ra, rb, CRGN_OR), RGN_COMPLEX);
    GpiQueryRegionBox(0, out, &box);
    EXPECT_EQ(box.xRight, 15);
    EXPECT_EQ(box.yBottom, 0);
    RECTL far = {50, 50, 60, 60};
    GpiSetRegion(0, rb, 1, &far);
    EXPECT_EQ(GpiCombineRegion(0, out, ra, rb, CRGN_AND), RGN_NULL);
    EXPECT_EQ(GpiCombineRegion(0, out, ra, rb, 3), RGN_ERROR);
}

TEST_F(RegionTest, RectAndPointInRegion)
{
    RECTL r = {0, 0, 10, 10};
    HRGN rgn = GpiCreateRegion(0, 1, &r);
    struct Case {
        RECTL rc;
        LONG expect;
    };
    // The fourth case only touches the excluded right edge at x 10, and the last has no width, so
    // it covers nothing although it lies within the region.
    const Case cases[] = {
        {{2, 2, 8, 8}, RRGN_INSIDE},
        {{0, 0, 10, 10}, RRGN_INSIDE},
        {{5, 5, 15, 8}, RRGN_PARTIAL},
        {{10, 0, 12, 10}, RRGN_OUTSIDE},
        {{3, 3, 3, 8}, RRGN_OUTSIDE},
    };
    for (const Case &c : cases) {
        RECTL rc = c.rc;
        EXPECT_EQ(GpiRectInRegion(0, rgn, &rc), c.expect) << c.rc.xLeft << "," << c.rc.xRight;
    }
    /* A point lies in [xl, xr) x [yb, yt) when xl <= px < xr and
     * yb < py <= yt. */
    struct Pt {
        LONG x, y, expect;
    };
    for (Pt p : {Pt{0, 10, PRGN_INSIDE}, Pt{9, 1, PRGN_INSIDE}, Pt{0, 0, PRGN_OUTSIDE},
                 Pt{10, 5, PRGN_OUTSIDE}}) {
        POINTL pt = {p.x, p.y};
        EXPECT_EQ(GpiPtInRegion(0, rgn, &pt), p.expect) << p.x << "," << p.y;
    }
    GpiDestroyRegion(0, rgn);
}

} // namespace
