/*
 * area_test.cpp --
 *
 *	Filled areas: rectangles after the y flip, the sixteen mixes,
 *	bitmap patterns at their reference point, polygon fill rules, and
 *	pie and chord arcs as the port builds them.
 */
#include <limits.h>

#include <vector>

#include "gfx_fixture.h"

namespace {

class AreaTest : public GfxTest {};

constexpr LONG kInk = 0x123456, kPaper = 0xFFFFFF;

/* A fill of [xl, xr) x [yb, yt) covers rows H-yt .. H-yb-1 and columns
 * xl .. xr-1, whatever part of the drawable it reaches. */
TEST_F(AreaTest, FillRectCoversItsRowsAfterTheFlip)
{
    struct Case {
        RECTL rc;
        LONG col0, col1, row0, row1; /* expected, exclusive ends */
    };
    const LONG H = 8;
    const Case cases[] = {
        {{2, 1, 5, 4}, 2, 5, H - 4, H - 1},
        {{0, 0, 10, 8}, 0, 10, 0, 8},
        {{-3, 6, 2, 12}, 0, 2, 0, 2},  /* cut at the top-left corner */
        {{4, 3, 4, 7}, 0, 0, 0, 0},    /* empty: xl == xr */
        {{7, 0, 9, 1}, 7, 9, H - 1, H}, /* the bottom row */
    };
    for (const Case &c : cases) {
        MemPS m(10, H);
        m.Fill(kPaper);
        RECTL rc = c.rc;
        ASSERT_TRUE(WinFillRect(m.ps, &rc, kInk));
        for (LONG row = 0; row < H; row++)
            for (LONG x = 0; x < 10; x++) {
                bool in = x >= c.col0 && x < c.col1 && row >= c.row0 && row < c.row1;
                EXPECT_EQ(m.At(x, row), in ? kInk : kPaper)
                    << "rect " << c.rc.xLeft << "," << c.rc.yBottom << " pel " << x << "," << row;
            }
    }
}

/* Coordinates at the ends of LONG are cut to the drawable, not wrapped. */
TEST_F(AreaTest, ExtremeCoordinatesAreCut)
{
    MemPS m(6, 5);
    m.Fill(kPaper);
    RECTL huge = {LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX};
    ASSERT_TRUE(WinFillRect(m.ps, &huge, kInk));
    EXPECT_EQ(m.At(0, 0), kInk);
    EXPECT_EQ(m.At(5, 4), kInk);
    m.Fill(0);
    POINTL p[3] = {{LONG_MIN, 0}, {LONG_MAX, 2}, {0, 0}};
    EXPECT_EQ(GpiBitBlt(m.ps, 0, 3, p, ROP_ONE, 0), GPI_OK);
    EXPECT_EQ(m.At(0, 3), 0xFFFFFF);
    EXPECT_EQ(m.At(5, 4), 0xFFFFFF);
    EXPECT_EQ(m.At(5, 2), 0);

    /* Filled shapes whose corners lie at the ends of the coordinate
     * range cover the whole drawable. */
    const POINTL kFar[][2] = {
        {{0, 0}, {LONG_MAX, LONG_MAX}},
        {{LONG_MIN, LONG_MIN}, {LONG_MAX, LONG_MAX}},
        {{LONG_MAX, LONG_MAX}, {LONG_MIN, LONG_MIN}},
    };
    for (const auto &c : kFar) {
        m.Fill(kPaper);
        POINTL from = c[0], to = c[1];
        GpiMove(m.ps, &from);
        GpiSetColor(m.ps, kInk);
        ASSERT_EQ(GpiBox(m.ps, DRO_FILL, &to, 0, 0), GPI_OK);
        for (LONG row = 0; row < 5; row++)
            for (LONG x = 0; x < 6; x++)
                ASSERT_EQ(m.At(x, row), kInk) << c[1].x << ": " << x << "," << row;
    }
}

/* Every mix combines the fill colour S with the pel D bit by bit, as
 * written out here from the mixes' definitions. */
TEST_F(AreaTest, EveryMixOnKnownPixels)
{
    const uint32_t S = 0x0F33C5, D = 0x35A30C, M = 0xFFFFFF;
    struct Case {
        LONG mix;
        uint32_t expect;
    };
    const Case cases[] = {
        {FM_OR, S | D},
        {FM_OVERPAINT, S},
        {FM_XOR, S ^ D},
        {FM_LEAVEALONE, D},
        {FM_AND, S & D},
        {FM_SUBTRACT, ~S & D & M},
        {FM_MASKSRCNOT, S & ~D & M},
        {FM_ZERO, 0},
        {FM_NOTMERGESRC, ~(S | D) & M},
        {FM_NOTXORSRC, ~(S ^ D) & M},
        {FM_INVERT, ~D & M},
        {FM_MERGESRCNOT, (S | ~D) & M},
        {FM_NOTCOPYSRC, ~S & M},
        {FM_MERGENOTSRC, (~S | D) & M},
        {FM_NOTMASKSRC, ~(S & D) & M},
        {FM_ONE, M},
    };
    MemPS m(4, 4);
    for (const Case &c : cases) {
        m.Fill((LONG)D);
        ASSERT_TRUE(GpiSetMix(m.ps, c.mix)) << c.mix;
        RECTL rc = {1, 1, 3, 3};
        WinFillRect(m.ps, &rc, (LONG)S);
        GpiSetMix(m.ps, FM_OVERPAINT);
        EXPECT_EQ(m.At(1, 1), (LONG)c.expect) << "mix " << c.mix;
        EXPECT_EQ(m.At(0, 0), (LONG)D) << "mix " << c.mix << " outside";
    }
    EXPECT_FALSE(GpiSetMix(m.ps, 3));
    EXPECT_FALSE(GpiSetMix(m.ps, 18));
}

/* An 8x8 pattern with one asymmetric mark, so that a shifted origin or a
 * flipped row order shows. */
HBITMAP MarkPattern(HPS ps)
{
    /* Rows bottom to top: bottom row 0x80 (leftmost pel), row 1 0xC0. */
    BYTE bits[8 * 4] = {};
    bits[0] = 0x80;
    bits[4] = 0xC0;
    BitsInfo b(8, 8, 1);
    b.Color(0) = {0, 0, 0, 0};
    b.Color(1) = {0xFF, 0xFF, 0xFF, 0};
    return GpiCreateBitmap(ps, (PBITMAPINFOHEADER2)b.info, CBM_INIT, bits, b.info);
}

bool MarkBit(LONG u, LONG v) /* column u, row v from the bottom */
{
    return (v == 0 && u == 0) || (v == 1 && u <= 1);
}

TEST_F(AreaTest, PatternFillAnchoredAtItsReferencePoint)
{
    const LONG W = 20, H = 16;
    MemPS m(W, H);
    HBITMAP pat = MarkPattern(m.ps);
    ASSERT_NE(pat, (HBITMAP)0);
    for (POINTL ref : {POINTL{0, 0}, POINTL{3, 5}, POINTL{-2, 11}}) {
        m.Fill(0x0000FF);
        ASSERT_TRUE(GpiSetBitmapId(m.ps, pat, LCID_PATTERN_BITMAP));
        ASSERT_TRUE(GpiSetPatternSet(m.ps, LCID_PATTERN_BITMAP));
        GpiSetPatternRefPoint(m.ps, &ref);
        GpiSetColor(m.ps, kInk);
        GpiSetBackColor(m.ps, kPaper);
        GpiSetBackMix(m.ps, BM_OVERPAINT);
        POINTL c0 = {0, 0}, c1 = {W, H};
        GpiMove(m.ps, &c0);
        GpiBox(m.ps, DRO_FILL, &c1, 0, 0);
        for (LONG row = 0; row < H; row++)
            for (LONG x = 0; x < W; x++) {
                LONG j = H - 1 - row; /* counted up from the bottom */
                bool bit = MarkBit(((x - ref.x) % 8 + 8) % 8, ((j - ref.y) % 8 + 8) % 8);
                ASSERT_EQ(m.At(x, row), bit ? kInk : kPaper)
                    << "ref " << ref.x << "," << ref.y << " pel " << x << "," << row;
            }
        GpiSetPatternSet(m.ps, LCID_DEFAULT);
        GpiDeleteSetId(m.ps, LCID_PATTERN_BITMAP);
    }
    GpiDeleteBitmap(pat);
}

/* With the reference point (ts_x, H - ts_y) the pattern lands where an
 * X11 stipple with origin (ts_x, ts_y) would: the pel at X (x, y) takes
 * stipple row (y - ts_y) mod h, counted from the top. */
TEST_F(AreaTest, PatternReferenceMatchesStippleOrigin)
{
    const LONG W = 12, H = 12, tsx = 5, tsy = 2;
    MemPS m(W, H);
    HBITMAP pat = MarkPattern(m.ps);
    m.Fill(0);
    GpiSetBitmapId(m.ps, pat, LCID_PATTERN_BITMAP);
    GpiSetPatternSet(m.ps, LCID_PATTERN_BITMAP);
    POINTL ref = {tsx, H - tsy};
    GpiSetPatternRefPoint(m.ps, &ref);
    GpiSetColor(m.ps, kInk);
    POINTL c0 = {0, 0}, c1 = {W, H};
    GpiMove(m.ps, &c0);
    GpiBox(m.ps, DRO_FILL, &c1, 0, 0);
    for (LONG y = 0; y < H; y++)
        for (LONG x = 0; x < W; x++) {
            LONG srow = ((y - tsy) % 8 + 8) % 8, scol = ((x - tsx) % 8 + 8) % 8;
            bool bit = MarkBit(scol, 7 - srow);
            EXPECT_EQ(m.At(x, y), bit ? kInk : 0) << x << "," << y;
        }
    GpiSetPatternSet(m.ps, LCID_DEFAULT);
    GpiDeleteSetId(m.ps, LCID_PATTERN_BITMAP);
    GpiDeleteBitmap(pat);
}

TEST_F(AreaTest, PatternZeroBitsFollowTheBackMix)
{
    MemPS m(8, 8);
    HBITMAP pat = MarkPattern(m.ps);
    GpiSetBitmapId(m.ps, pat, LCID_PATTERN_BITMAP);
    GpiSetPatternSet(m.ps, LCID_PATTERN_BITMAP);
    m.Fill(0x00FF00);
    GpiSetColor(m.ps, kInk);
    GpiSetBackColor(m.ps, kPaper);
    POINTL c0 = {0, 0}, c1 = {8, 8};
    GpiMove(m.ps, &c0);
    GpiBox(m.ps, DRO_FILL, &c1, 0, 0); /* back mix leave-alone by default */
    EXPECT_EQ(m.At(0, 7), kInk);
    EXPECT_EQ(m.At(4, 4), 0x00FF00);
    /* No-shade draws nothing but 0-bits, which leave-alone leaves. */
    GpiSetPatternSet(m.ps, LCID_DEFAULT);
    GpiSetPattern(m.ps, PATSYM_NOSHADE);
    GpiBox(m.ps, DRO_FILL, &c1, 0, 0);
    EXPECT_EQ(m.At(0, 7), kInk);
    EXPECT_EQ(m.At(4, 4), 0x00FF00);
    GpiDeleteSetId(m.ps, LCID_PATTERN_BITMAP);
    GpiDeleteBitmap(pat);
}

/* A five-pointed star drawn as one self-crossing polygon: the winding rule
 * fills its centre, the alternate rule leaves it empty; the points are
 * filled either way. */
TEST_F(AreaTest, WindingVersusAlternateStar)
{
    const LONG S = 40;
    /* The star's points visited every second point, on a circle of radius
     * 18 around (20, 20). */
    POINTL star[5] = {{20, 38}, {31, 5}, {3, 26}, {37, 26}, {9, 5}};
    for (ULONG rule : {(ULONG)POLYGON_WINDING, (ULONG)POLYGON_ALTERNATE}) {
        MemPS m(S, S);
        m.Fill(kPaper);
        GpiSetColor(m.ps, kInk);
        GpiSetLineType(m.ps, LINETYPE_INVISIBLE);
        GpiMove(m.ps, &star[0]);
        POLYGON pg = {4, &star[1]};
        ASSERT_EQ(GpiPolygons(m.ps, 1, &pg, rule, 0), GPI_OK);
        bool winding = rule == POLYGON_WINDING;
        EXPECT_EQ(m.At(20, S - 20), winding ? kInk : kPaper) << "centre, rule " << rule;
        EXPECT_EQ(m.At(20, S - 34), kInk) << "top point, rule " << rule;
        EXPECT_EQ(m.At(33, S - 25), kInk) << "right point, rule " << rule;
        EXPECT_EQ(m.At(2, 2), kPaper) << "outside, rule " << rule;
    }
}

/* A polygon fills by pel centres: an axis-aligned rectangle fills exactly
 * what WinFillRect fills. */
TEST_F(AreaTest, RectanglePolygonMatchesFillRect)
{
    MemPS a(12, 10), b(12, 10);
    a.Fill(kPaper);
    b.Fill(kPaper);
    RECTL rc = {2, 3, 9, 7};
    WinFillRect(a.ps, &rc, kInk);
    GpiSetColor(b.ps, kInk);
    GpiSetLineType(b.ps, LINETYPE_INVISIBLE);
    POINTL first = {2, 3}, rest[3] = {{9, 3}, {9, 7}, {2, 7}};
    GpiMove(b.ps, &first);
    POLYGON pg = {3, rest};
    GpiPolygons(b.ps, 1, &pg, POLYGON_ALTERNATE, 0);
    for (LONG row = 0; row < 10; row++)
        for (LONG x = 0; x < 12; x++)
            EXPECT_EQ(b.At(x, row), a.At(x, row)) << x << "," << row;
}

/* The port's filled arcs: a pie is the centre, a partial arc and the line
 * back; a chord first walks the arc invisibly to its end, then the area's
 * arc closes with the chord. */
void PieOrChord(HPS ps, bool pie, LONG cx, LONG cy, LONG r)
{
    ARCPARAMS ap = {r, r, 0, 0};
    GpiSetArcParams(ps, &ap);
    POINTL c = {cx, cy}, start = {cx + r, cy};
    if (pie) {
        GpiMove(ps, &c);
        GpiBeginArea(ps, BA_BOUNDARY);
        GpiPartialArc(ps, &c, MAKEFIXED(1, 0), MAKEFIXED(0, 0), MAKEFIXED(90, 0));
        GpiLine(ps, &c);
        GpiEndArea(ps);
    } else {
        GpiMove(ps, &start);
        GpiSetLineType(ps, LINETYPE_INVISIBLE);
        GpiPartialArc(ps, &c, MAKEFIXED(1, 0), MAKEFIXED(0, 0), MAKEFIXED(90, 0));
        GpiSetLineType(ps, LINETYPE_SOLID);
        GpiBeginArea(ps, BA_BOUNDARY);
        GpiPartialArc(ps, &c, MAKEFIXED(1, 0), MAKEFIXED(0, 0), MAKEFIXED(90, 0));
        GpiEndArea(ps);
    }
}

TEST_F(AreaTest, PieVersusChordAtInteriorPoints)
{
    const LONG S = 50, cx = 10, cy = 10, r = 30;
    struct Sample {
        LONG x, y; /* point coordinates (y up) */
        bool inPie, inChord;
    };
    const Sample samples[] = {
        {14, 14, true, false},  /* near the centre */
        {30, 30, true, true},   /* near the arc's middle */
        {38, 14, true, true},   /* near the arc's start, inside */
        {45, 45, false, false}, /* beyond the arc */
        {5, 5, false, false},   /* behind the centre */
    };
    for (bool pie : {true, false}) {
        MemPS m(S, S);
        m.Fill(kPaper);
        GpiSetColor(m.ps, kInk);
        PieOrChord(m.ps, pie, cx, cy, r);
        for (const Sample &s : samples)
            EXPECT_EQ(m.At(s.x, S - s.y), (pie ? s.inPie : s.inChord) ? kInk : kPaper)
                << (pie ? "pie" : "chord") << " at " << s.x << "," << s.y;
        POINTL pos;
        GpiQueryCurrentPosition(m.ps, &pos);
        POINTL want = pie ? POINTL{cx, cy} : POINTL{cx, cy + r};
        EXPECT_EQ(pos.x, want.x) << "a pie ends at the centre, a chord at the arc's end";
        EXPECT_EQ(pos.y, want.y);
    }
}

TEST_F(AreaTest, EndAreaWithoutBeginFails)
{
    MemPS m(4, 4);
    EXPECT_EQ(GpiEndArea(m.ps), GPI_ERROR);
    EXPECT_EQ(LastError(), (ERRORID)PMERR_NOT_IN_AREA);
    EXPECT_TRUE(GpiBeginArea(m.ps, BA_NOBOUNDARY));
    EXPECT_FALSE(GpiBeginArea(m.ps, BA_NOBOUNDARY));
    EXPECT_EQ(GpiEndArea(m.ps), GPI_OK);
}

} // namespace
