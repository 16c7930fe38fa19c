/*
 * gc_test.cpp --
 *
 *	GCs and the drawing state: the X11 defaults, masked values, point
 *	conversion with the y flip, and the GC function on real pixels.
 */
#include "port_fixture.h"

#include "os2/gc/gc.h"

namespace {

class GCTest : public PortTest {};

TEST_F(GCTest, EmptyMaskGivesTheX11Defaults)
{
    // These values differ from the defaults, so either of them would show in the GC if a mask of 0
    // still let it through.
    XGCValues ignored = {};
    ignored.function = GXxor;
    ignored.foreground = 0x123456;
    GC gc = MakeGC(0, &ignored);
    EXPECT_EQ(gc->function, GXcopy);
    EXPECT_EQ(gc->plane_mask, ~0UL);
    EXPECT_EQ(gc->foreground, 0UL);
    EXPECT_EQ(gc->background, 0xFFFFFFUL);
    EXPECT_EQ(gc->line_width, 0);
    EXPECT_EQ(gc->fill_style, FillSolid);
    EXPECT_EQ(gc->fill_rule, WindingRule);
    EXPECT_EQ(gc->arc_mode, ArcPieSlice);
    EXPECT_EQ(gc->graphics_exposures, True);
    EXPECT_EQ(gc->dashes, 4);
    EXPECT_EQ(gc->stipple, None);
    EXPECT_EQ(gc->clip_mask, None);
    EXPECT_EQ(gc->font, 0UL);
}

/* Each mask bit takes exactly its own field; the others keep defaults. */
TEST_F(GCTest, MaskBitsTakeTheirFieldsOnly)
{
    XGCValues v = {};
    v.function = GXxor;
    v.foreground = 0x00AA00;
    v.background = 0x000011;
    v.line_width = 3;
    v.fill_style = FillOpaqueStippled;
    // A made-up id, as is the clip mask's: the GC is only read here and never drawn with.
    v.stipple = 0x1234;
    v.ts_x_origin = 7;
    v.clip_mask = 0x5678;
    v.arc_mode = ArcChord;
    v.dashes = 9;
    GC gc = MakeGC(GCFunction | GCForeground | GCLineWidth | GCFillStyle | GCStipple |
                       GCTileStipXOrigin | GCArcMode | GCDashList,
                   &v);
    EXPECT_EQ(gc->function, GXxor);
    EXPECT_EQ(gc->foreground, 0x00AA00UL);
    EXPECT_EQ(gc->background, 0xFFFFFFUL) << "GCBackground was not given";
    EXPECT_EQ(gc->line_width, 3);
    EXPECT_EQ(gc->fill_style, FillOpaqueStippled);
    EXPECT_EQ(gc->stipple, 0x1234UL);
    EXPECT_EQ(gc->ts_x_origin, 7);
    EXPECT_EQ(gc->clip_mask, None) << "GCClipMask was not given";
    EXPECT_EQ(gc->arc_mode, ArcChord);
    EXPECT_EQ(gc->dashes, 9);

    // line_width is set without its mask bit, so the 3 from the creation has to stay.
    XGCValues change = {};
    change.clip_mask = 0x5678;
    change.line_width = 99;
    XChangeGC(display, gc, GCClipMask, &change);
    EXPECT_EQ(gc->clip_mask, 0x5678UL);
    EXPECT_EQ(gc->line_width, 3);
}

TEST_F(GCTest, SettersStoreTheirValues)
{
    GC gc = MakeGC();
    XSetForeground(display, gc, 0x010203);
    XSetBackground(display, gc, 0x040506);
    // Origins may be negative and must keep their sign.
    XSetTSOrigin(display, gc, 3, -4);
    XSetClipMask(display, gc, 0x99);
    XSetClipOrigin(display, gc, -5, 6);
    EXPECT_EQ(gc->foreground, 0x010203UL);
    EXPECT_EQ(gc->background, 0x040506UL);
    EXPECT_EQ(gc->ts_x_origin, 3);
    EXPECT_EQ(gc->ts_y_origin, -4);
    EXPECT_EQ(gc->clip_mask, 0x99UL);
    EXPECT_EQ(gc->clip_x_origin, -5);
    EXPECT_EQ(gc->clip_y_origin, 6);
}

TEST_F(GCTest, RelativePointsFollowEachOtherDownTheFlip)
{
    Pixmap p = MakePixmap(40, 100);
    // Each point counts from the one before, so the sums are (0, 0), (10, 5) and (20, 10). The
    // flip comes after the sum and takes y from the height: 100, 95 and 90.
    const XPoint points[] = {{0, 0}, {10, 5}, {10, 5}};
    RECTL bounds;
    PPOINTL pts = ZelOS2ConvertPoints(p, points, 3, 1, &bounds);
    ASSERT_NE(pts, nullptr);
    const POINTL want[] = {{0, 100}, {10, 95}, {20, 90}};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(pts[i].x, want[i].x) << i;
        EXPECT_EQ(pts[i].y, want[i].y) << i;
    }
    // The bounds are in flipped coordinates too, so yBottom comes from the point furthest down,
    // 100 - 10 = 90.
    EXPECT_EQ(bounds.xLeft, 0);
    EXPECT_EQ(bounds.xRight, 20);
    EXPECT_EQ(bounds.yBottom, 90);
    EXPECT_EQ(bounds.yTop, 100);

    // The result lives in a buffer that later calls use again, so the relative points had to be
    // checked before this call.
    pts = ZelOS2ConvertPoints(p, points, 3, 0, &bounds);
    EXPECT_EQ(pts[2].x, 10);
    EXPECT_EQ(pts[2].y, 95) << "absolute points are flipped one by one";
}

TEST_F(GCTest, PointBufferIsReusedWhileLargeEnough)
{
    Pixmap p = MakePixmap(4, 4);
    std::vector<XPoint> points(10, XPoint{1, 1});
    RECTL bounds;
    PPOINTL first = ZelOS2ConvertPoints(p, points.data(), 10, 0, &bounds);
    EXPECT_EQ(ZelOS2ConvertPoints(p, points.data(), 3, 0, &bounds), first);
    // The first ten points keep their 1, and only the added one has 2, so larger[10] shows that
    // the last point was converted as well.
    points.resize(11, XPoint{2, 2});
    PPOINTL larger = ZelOS2ConvertPoints(p, points.data(), 11, 0, &bounds);
    ASSERT_NE(larger, nullptr);
    EXPECT_EQ(larger[10].x, 2) << "all eleven points converted";
    EXPECT_EQ(ZelOS2ConvertPoints(p, points.data(), 0, 0, &bounds), nullptr)
        << "no points, nothing to draw";
}

/* The function of a GC applied to a known destination, by fill, line,
 * and copy: noop keeps it, xor twice gives it back, and every function
 * matches its definition as a bit function of source and destination. */
TEST_F(GCTest, FunctionsOnPixels)
{
    // Among their bits S and D have all four pairs of 0 and 1, as the top bytes 0F and 35 already
    // do, so no two functions give the same result.
    const unsigned long S = 0x0F33C5, D = 0x35A30C, M = 0xFFFFFF;
    // Indexed by the X11 function code, from GXclear at 0 to GXset at 15. For GXxor, at 6, S ^ D
    // is 0x3A90C9. The complements are cut with M because an unsigned long can have more than 24
    // bits.
    const unsigned long expect[16] = {
        0, S & D, S & ~D & M, S, ~S & D & M, D, S ^ D, S | D,
        ~(S | D) & M, ~(S ^ D) & M, ~D & M, (S | ~D) & M, ~S & M, (~S | D) & M,
        ~(S & D) & M, M};
    Pixmap src = MakePixmap(4, 1);
    Fill(src, S);
    for (int function = 0; function < 16; function++) {
        Pixmap p = MakePixmap(4, 3);
        Fill(p, D);
        XGCValues v = {};
        v.function = function;
        v.foreground = S;
        GC gc = MakeGC(GCFunction | GCForeground, &v);
        // Row 0 is filled, row 1 drawn as a line and row 2 copied. The foreground and the pels of
        // src are both S, so the same value is expected in all three rows.
        XFillRectangle(display, p, gc, 0, 0, 4, 1);
        XDrawLine(display, p, gc, 0, 1, 3, 1);
        XCopyArea(display, src, p, gc, 0, 0, 4, 1, 0, 2);
        for (int y = 0; y < 3; y++) {
            EXPECT_EQ((unsigned long)Pixel(p, 2, y), expect[function])
                << "function " << function << " row " << y;
        }
    }
}

TEST_F(GCTest, XorTwiceRestoresTheDestination)
{
    Pixmap p = MakePixmap(6, 6);
    XGCValues v = {};
    v.function = GXxor;
    v.foreground = 0xFF00FF;
    GC gc = MakeGC(GCFunction | GCForeground, &v);
    XFillRectangle(display, p, gc, 1, 1, 3, 3);
    // Shows that the first fill did change the pels; without this a fill that does nothing would
    // pass the test.
    EXPECT_EQ((unsigned long)Pixel(p, 2, 2), kPaper ^ 0xFF00FF);
    XFillRectangle(display, p, gc, 1, 1, 3, 3);
    std::string row(6, 'p'), want;
    for (int i = 0; i < 6; i++) want += row + "\n";
    // The whole pixmap is compared, so a pel changed outside the rectangle shows as a '.' too.
    EXPECT_EQ(Picture(p, {{(LONG)kPaper, 'p'}}), want);
}

} // namespace
