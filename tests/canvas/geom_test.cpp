// The geometry helpers the item types share, at the edges where their
// rules decide: crossings at vertices, areas wholly inside shapes, the
// miter limit, the centre of a hollow oval, degenerate smoothing, box
// rounding and zero-length caps.
#include <gtest/gtest.h>

#include <math.h>

#include "canvas_fixture.h"
#include "ext/Canvas/geom.h"

namespace {

// A triangle pointing down (y grows downwards), closed.
const double kTriangle[] = {0, 0, 20, 0, 10, 10, 0, 0};

TEST(GeomTest, ARayThroughAVertexCrossesOnce)
{
    // The count 4 includes the closing point that repeats the first. The outside point at 10,-5 is
    // 5 above the top edge; a vertex counted twice would turn both answers round.
    const double inside[] = {10, 5}, above[] = {10, -5};
    EXPECT_EQ(GeomPolygonDistance(kTriangle, 4, inside), 0.0)
        << "the ray down from the point meets the bottom vertex: one crossing, inside";
    EXPECT_DOUBLE_EQ(GeomPolygonDistance(kTriangle, 4, above), 5.0)
        << "through the top edge and the vertex: two crossings, outside";
}

TEST(GeomTest, AHorizontalEdgeExcludesItsRightEnd)
{
    // A right triangle whose top edge ends where its hypotenuse begins;
    // the point lies straight above that corner.
    const double triangle[] = {0, 10, 10, 10, 0, 20, 0, 10};
    // The nearest part of the triangle is the corner at 10,10, hence 10. Had just one of the two
    // edges counted that corner, the crossing number would be odd and the distance 0.
    const double above[] = {10, 0};
    EXPECT_DOUBLE_EQ(GeomPolygonDistance(triangle, 4, above), 10.0)
        << "neither edge counts its end at x 10: no crossing, outside";
}

TEST(GeomTest, ARectangleInsideAPolygonOverlapsIt)
{
    const double square[] = {0, 0, 100, 0, 100, 100, 0, 100, 0, 0};
    // The area tests answer -1 for apart, 0 for overlapping and 1 for wholly inside the rectangle.
    // For the inner rectangle all edges of the polygon are outside it, so the edges alone would
    // suggest -1.
    const double inner[] = {40, 40, 60, 60}, outer[] = {200, 200, 300, 300};
    const double around[] = {-1, -1, 101, 101};
    EXPECT_EQ(GeomPolygonAreaTest(square, 5, inner), 0) << "no edge touches it, yet it is covered";
    EXPECT_EQ(GeomPolygonAreaTest(square, 5, outer), -1);
    EXPECT_EQ(GeomPolygonAreaTest(square, 5, around), 1);
}

// A segment with its expected answer, in the same -1, 0, 1 code.
struct SegmentCase {
    double end1[2], end2[2];
    int expected;
};

TEST(GeomTest, SegmentsAgainstARectangle)
{
    const double rect[] = {10, 10, 20, 20};
    // Both ends lying outside does not settle the answer. The segment from 0,0 to 30,5 is at y 1.7
    // to 3.3 while it passes x 10 to 20, clear of the top at 10, whereas the diagonal to 30,30
    // cuts through.
    const SegmentCase cases[] = {
        {{0, 0}, {30, 30}, 0},      // diagonal through it, both ends outside
        {{15, 0}, {15, 30}, 0},     // vertical through it
        {{0, 15}, {30, 15}, 0},     // horizontal through it
        {{0, 0}, {30, 5}, -1},      // passes above
        {{15, 0}, {15, 5}, -1},     // vertical, short of it
        {{12, 12}, {18, 18}, 1},    // wholly inside
        {{12, 12}, {30, 30}, 0},    // one end inside
        {{0, 30}, {30, 0}, 0},      // the other diagonal
    };
    for (const SegmentCase &c : cases) {
        EXPECT_EQ(GeomSegmentAreaTest(c.end1, c.end2, rect), c.expected)
            << c.end1[0] << "," << c.end1[1] << " - " << c.end2[0] << "," << c.end2[1];
    }
}

TEST(GeomTest, SegmentDistanceUsesTheNearestPointOrEnd)
{
    const double a[] = {0, 0}, b[] = {10, 10};
    // The foot of the perpendicular from 10,0 is 5,5, at distance sqrt(50). For 20,10 the foot
    // would fall at one and a half times the segment's length, so the end 10,10 is used instead.
    const double beside[] = {10, 0}, past[] = {20, 10};
    EXPECT_NEAR(GeomSegmentDistance(a, b, beside), sqrt(50.0), 1e-12);
    EXPECT_DOUBLE_EQ(GeomSegmentDistance(a, b, past), 10.0) << "beyond the end: the end";
    // With equal ends there is no direction to project on; the distance is the plain one to the
    // point, 5 for 3,4.
    const double same[] = {3, 4}, origin[] = {0, 0};
    EXPECT_DOUBLE_EQ(GeomSegmentDistance(same, same, origin), 5.0) << "a zero-length segment";
}

// A joint at the origin whose second segment leaves at this angle.
int
miterAt(double degrees, double *m1, double *m2)
{
    // The first segment comes in along the x axis, so the angle given is the angle between the two
    // segments. The width is 4, and the result is 1 when m1 and m2 were set to the miter corners.
    const double p1[] = {10, 0}, p2[] = {0, 0};
    const double p3[] = {10 * cos(degrees * M_PI / 180), 10 * sin(degrees * M_PI / 180)};
    return GeomMiterJoinPoints(p1, p2, p3, 4, m1, m2);
}

TEST(GeomTest, TheMiterLimitIsElevenDegrees)
{
    double m1[2], m2[2];
    EXPECT_EQ(miterAt(10.9, m1, m2), 0) << "too sharp: bevelled";
    EXPECT_EQ(miterAt(-10.9, m1, m2), 0);
    // Asserted, because the corners checked next mean nothing if no miter was made. For 11.1
    // degrees the half angle is 5.55 and the corner lies 2 / sin 5.55, about 20.7, from the
    // vertex.
    ASSERT_EQ(miterAt(11.1, m1, m2), 1);
    EXPECT_NEAR(hypot(m1[0], m1[1]), fabs(2 / sin(11.1 * M_PI / 360)), 1e-9)
        << "the corner lies half the width over the sine of half the angle away";
    EXPECT_NEAR(m1[0], -m2[0], 1e-9) << "the corners are symmetric about the vertex";
    EXPECT_EQ(miterAt(90, m1, m2), 1);
}

TEST(GeomTest, TheCentreOfAHollowOval)
{
    // The numbers after the box are the outline width and whether it is filled. The smaller
    // diameter is 10, so width 2 gives (10 - 2) / 2 = 4, while width 12 would give -1 and is held
    // at 0.
    const double oval[] = {0, 0, 20, 10}, centre[] = {10, 5};
    EXPECT_DOUBLE_EQ(GeomOvalDistance(oval, 2, 0, centre), 4.0)
        << "half the smaller diameter less the width";
    EXPECT_EQ(GeomOvalDistance(oval, 12, 0, centre), 0.0) << "never negative";
    EXPECT_EQ(GeomOvalDistance(oval, 2, 1, centre), 0.0) << "filled";
    // The right end of the oval is at 20,5, so the point is 10 beyond it.
    const double outside[] = {30, 5};
    EXPECT_NEAR(GeomOvalDistance(oval, 0, 1, outside), 10.0, 1e-9);
}

TEST(GeomTest, OvalsAgainstRectangles)
{
    // A circle of radius 10 about 10,10. The corner rectangle comes no nearer to the centre than
    // 2,2, which is 11.3 away and so outside. The middle one touches no outline but lies within
    // the circle, which still counts as overlapping.
    const double oval[] = {0, 0, 20, 20};
    const double inside[] = {-1, -1, 21, 21}, away[] = {30, 30, 40, 40};
    const double corner[] = {0, 0, 2, 2}, middle[] = {8, 8, 12, 12}, edge[] = {18, 8, 25, 12};
    EXPECT_EQ(GeomOvalAreaTest(oval, inside), 1);
    EXPECT_EQ(GeomOvalAreaTest(oval, away), -1);
    EXPECT_EQ(GeomOvalAreaTest(oval, corner), -1) << "in the box's corner, off the ellipse";
    EXPECT_EQ(GeomOvalAreaTest(oval, middle), 0);
    EXPECT_EQ(GeomOvalAreaTest(oval, edge), 0);
}

TEST(GeomTest, SmoothingDegenerateLists)
{
    const double two[] = {1, 2, 30, 40};
    // Room for 20 points; the longest result below has 16.
    double out[2 * 20];
    // Two points are too few to smooth, and just the first is written.
    EXPECT_EQ(GeomSmoothPoints(nullptr, two, 2, 5, nullptr, out), 1);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 2);

    // Four open points make two pieces. In the first the last two points are both 10,0, so the
    // halfway point is 10,0 too; the second ends on 20,10.
    const double coincident[] = {0, 0, 10, 0, 10, 0, 20, 10};
    EXPECT_EQ(GeomSmoothPoints(nullptr, coincident, 4, 5, nullptr, out), 3)
        << "the first point, then one straight point for each piece with a repeated point";
    EXPECT_EQ(out[2], 10) << "the piece ends halfway between its last two points";
    EXPECT_EQ(out[4], 20) << "and the last piece at the end";

    // Two pieces of five steps follow the first point, 11 points in all, so the last has index 10.
    const double open[] = {0, 0, 10, 0, 20, 10, 30, 10};
    EXPECT_EQ(GeomSmoothPoints(nullptr, open, 4, 5, nullptr, out), 1 + 2 * 5);
    EXPECT_EQ(out[2 * 10], 30) << "an open list ends at its last point";
    // The last point repeats the first, which marks the list as closed. Each of the three corners
    // gets a piece, so the 16th point, index 15, meets the first again.
    const double closed[] = {0, 0, 10, 0, 10, 10, 0, 0};
    EXPECT_EQ(GeomSmoothPoints(nullptr, closed, 4, 5, nullptr, out), 3 * 5 + 1);
    EXPECT_EQ(out[0], out[2 * 15]) << "a closed list ends where it began";
    EXPECT_EQ(out[1], out[2 * 15 + 1]);
}

TEST(GeomTest, BezierPointsEndOnTheLastControlPoint)
{
    const double control[] = {0, 0, 10, 0, 20, 10, 30, 10};
    // Four steps give exactly four points. The start is left out, so pieces can be chained without
    // repeating the point where they join.
    double points[2 * 4];
    GeomBezierDoublePoints(control, 4, points);
    EXPECT_EQ(points[6], 30);
    EXPECT_EQ(points[7], 10);
    EXPECT_GT(points[0], 0) << "the first point is not the start";
}

TEST(GeomTest, BoxGrowthRoundsTowardZeroFromAHalfUp)
{
    Zel_CanvasItem item = {};
    // The box starts as the single point 0,0, and adding a point only moves the sides that it lies
    // beyond.
    item.x1 = item.y1 = 0;
    item.x2 = item.y2 = 0;
    const double point[] = {-1.7, 2.6};
    GeomBboxAddPoint(&item, point);
    EXPECT_EQ(item.x1, -1) << "-1.7 + 0.5 = -1.2, truncated";
    EXPECT_EQ(item.y2, 3);
    // Converting a double outside the int range is undefined in C++, so such coordinates must be
    // held at the limits before the conversion.
    const double huge[] = {1e300, -1e300};
    GeomBboxAddPoint(&item, huge);
    EXPECT_EQ(item.x2, INT_MAX);
    EXPECT_EQ(item.y1, INT_MIN);
}

TEST(GeomTest, CapCorners)
{
    const double end[] = {5, 5};
    double m1[2], m2[2];
    // Width 10 and projection are both asked for, yet equal points give no direction in which to
    // offset the corners.
    GeomCapPoints(end, end, 10, 1, m1, m2);
    EXPECT_EQ(m1[0], 5);
    EXPECT_EQ(m1[1], 5);
    EXPECT_EQ(m2[0], 5);
    EXPECT_EQ(m2[1], 5) << "a zero-length cap puts both corners on the end";

    const double start[] = {0, 0}, right[] = {10, 0};
    // The line runs along x, so the corners lie half the width, 2, to either side of its end. With
    // projection they also move 2 further along, from x 10 to 12.
    GeomCapPoints(start, right, 4, 0, m1, m2);
    EXPECT_EQ(m1[0], 10);
    EXPECT_EQ(m1[1], 2);
    EXPECT_EQ(m2[1], -2);
    GeomCapPoints(start, right, 4, 1, m1, m2);
    EXPECT_EQ(m1[0], 12) << "projected by half the width";
    EXPECT_EQ(m2[0], 12);
}

TEST(GeomTest, AWideLineAgainstRectangles)
{
    // Three points make an L with its joint at 100,0; at width 10 the stroke reaches 5 to each
    // side.
    const double line[] = {0, 0, 100, 0, 100, 100};
    const double onStroke[] = {40, -2, 60, 2}, away[] = {40, 20, 60, 30};
    // The outer miter corner is 105,-5, and the bevel runs straight from 100,-5 to 105,0. On that
    // line x - y is 105; the rectangle's nearest corner 103.5,-3 gives 106.5, so it lies in the
    // tip that only the miter fills.
    const double around[] = {-20, -20, 120, 120}, atJoint[] = {103.5, -4.5, 104.5, -3};
    EXPECT_EQ(GeomThickLineAreaTest(line, 3, 10, CapButt, JoinMiter, onStroke), 0);
    EXPECT_EQ(GeomThickLineAreaTest(line, 3, 10, CapButt, JoinMiter, away), -1);
    EXPECT_EQ(GeomThickLineAreaTest(line, 3, 10, CapButt, JoinMiter, around), 1);
    EXPECT_EQ(GeomThickLineAreaTest(line, 3, 10, CapButt, JoinMiter, atJoint), 0)
        << "the mitered corner covers it";
    EXPECT_EQ(GeomThickLineAreaTest(line, 3, 10, CapButt, JoinBevel, atJoint), -1)
        << "the bevel cuts the corner off";
    // The line starts at x 0, where a butt cap stops. Projecting and round caps reach back to x -5
    // and so meet this rectangle.
    const double beyondEnd[] = {-4, -1, -2, 1};
    EXPECT_EQ(GeomThickLineAreaTest(line, 3, 10, CapButt, JoinMiter, beyondEnd), -1);
    EXPECT_EQ(GeomThickLineAreaTest(line, 3, 10, CapProjecting, JoinMiter, beyondEnd), 0);
    EXPECT_EQ(GeomThickLineAreaTest(line, 3, 10, CapRound, JoinMiter, beyondEnd), 0);
}

} // namespace
