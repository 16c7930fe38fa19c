/*
 * draw_test.cpp --
 *
 *	Lines, shapes and fills as pixels: points, polylines, fill rules,
 *	chords and pie slices, rectangles exact to the pel, stippled fills on
 *	a coloured background, and the calls that draw nothing.
 */
#include "port_fixture.h"

namespace {

class DrawTest : public PortTest {
  protected:
    GC Ink(unsigned long fg, unsigned long mask = 0, XGCValues *more = nullptr)
    {
        XGCValues v = more ? *more : XGCValues{};
        v.foreground = fg;
        return MakeGC(mask | GCForeground, &v);
    }
};

const std::vector<std::pair<LONG, char>> kLegend = {
    {(LONG)kPaper, '.'}, {(LONG)kRed, 'R'}, {(LONG)kBlue, 'B'}};

TEST_F(DrawTest, ThreePointsAreThreePels)
{
    Pixmap p = MakePixmap(5, 4);
    XPoint points[3] = {{0, 0}, {3, 1}, {4, 3}};
    XDrawPoints(display, p, Ink(kRed), points, 3, CoordModeOrigin);
    EXPECT_EQ(Picture(p, kLegend),
              "R....\n"
              "...R.\n"
              ".....\n"
              "....R\n");
}

TEST_F(DrawTest, LinesLightBothEnds)
{
    Pixmap p = MakePixmap(6, 5);
    XDrawLine(display, p, Ink(kRed), 1, 1, 4, 1);
    XPoint path[3] = {{0, 4}, {0, -2}, {3, 0}}; /* relative */
    XDrawLines(display, p, Ink(kBlue), path, 3, CoordModePrevious);
    EXPECT_EQ(Picture(p, kLegend),
              "......\n"
              ".RRRR.\n"
              "BBBB..\n"
              "B.....\n"
              "B.....\n");
}

TEST_F(DrawTest, WideLinesFollowTheLineWidth)
{
    Pixmap p = MakePixmap(7, 7);
    XGCValues v = {};
    v.line_width = 3;
    XDrawLine(display, p, Ink(kRed, GCLineWidth, &v), 1, 3, 5, 3);
    EXPECT_EQ(Picture(p, kLegend),
              ".......\n"
              ".......\n"
              "RRRRRRR\n"
              "RRRRRRR\n"
              "RRRRRRR\n"
              ".......\n"
              ".......\n");
}

/* A five-pointed star drawn in one stroke crosses itself: its centre is
 * inside by the winding rule and outside by the even-odd rule; its tips
 * are inside by both. */
TEST_F(DrawTest, StarByWindingAndByEvenOdd)
{
    XPoint star[5] = {{20, 0}, {32, 38}, {0, 14}, {40, 14}, {8, 38}};
    for (int rule : {WindingRule, EvenOddRule}) {
        Pixmap p = MakePixmap(41, 41);
        XGCValues v = {};
        v.fill_rule = rule;
        XFillPolygon(display, p, Ink(kRed, GCFillRule, &v), star, 5, Complex, CoordModeOrigin);
        EXPECT_EQ(Pixel(p, 20, 20), rule == WindingRule ? (LONG)kRed : (LONG)kPaper)
            << "centre, rule " << rule;
        EXPECT_EQ(Pixel(p, 20, 6), (LONG)kRed) << "top tip, rule " << rule;
        EXPECT_EQ(Pixel(p, 3, 15), (LONG)kRed) << "left tip, rule " << rule;
        EXPECT_EQ(Pixel(p, 20, 38), (LONG)kPaper) << "between the feet, rule " << rule;
    }
}

TEST_F(DrawTest, DefaultGCFillsWinding)
{
    XPoint star[5] = {{20, 0}, {32, 38}, {0, 14}, {40, 14}, {8, 38}};
    Pixmap p = MakePixmap(41, 41);
    XFillPolygon(display, p, Ink(kRed), star, 5, Complex, CoordModeOrigin);
    EXPECT_EQ(Pixel(p, 20, 20), (LONG)kRed);
}

/* The quarter from 0 to 90 degrees of a circle of 40 around (20, 20):
 * the chord keeps only the segment beyond the line from (40, 20) to
 * (20, 0); the pie slice reaches the centre. */
TEST_F(DrawTest, ChordAndPieSliceOfAQuarter)
{
    struct Sample {
        int x, y;
        bool chord, pie;
    };
    const Sample samples[] = {
        {34, 6, true, true},    /* near the arc */
        {22, 18, false, true},  /* near the centre */
        {27, 12, false, true},  /* on the centre's side of the chord */
        {10, 10, false, false}, /* another quarter */
        {30, 30, false, false},
        {38, 2, false, false},  /* outside the circle */
    };
    for (int mode : {ArcChord, ArcPieSlice}) {
        Pixmap p = MakePixmap(41, 41);
        XGCValues v = {};
        v.arc_mode = mode;
        XFillArc(display, p, Ink(kRed, GCArcMode, &v), 0, 0, 40, 40, 0, 90 * 64);
        for (const Sample &s : samples) {
            bool in = mode == ArcChord ? s.chord : s.pie;
            EXPECT_EQ(Pixel(p, s.x, s.y), in ? (LONG)kRed : (LONG)kPaper)
                << (mode == ArcChord ? "chord" : "pie") << " at " << s.x << "," << s.y;
        }
    }
}

/* X11 angles: counter-clockwise from three o'clock, a negative extent
 * clockwise; the quarter from 90 degrees back to 0 is the same quarter. */
TEST_F(DrawTest, ArcAnglesAndDirections)
{
    struct Case {
        int angle1, angle2;
        int x, y; /* a pel the slice must cover */
    };
    const Case cases[] = {
        {0, 90 * 64, 30, 10},          /* up right */
        {90 * 64, 90 * 64, 10, 10},    /* up left */
        {0, -90 * 64, 30, 30},         /* down right */
        {90 * 64, -90 * 64, 30, 10},   /* back to up right */
        {-90 * 64, -90 * 64, 10, 30},  /* down left */
    };
    for (const Case &c : cases) {
        Pixmap p = MakePixmap(41, 41);
        XFillArc(display, p, Ink(kRed), 0, 0, 40, 40, c.angle1, c.angle2);
        int covered = 0;
        for (int y = 0; y < 41; y++)
            for (int x = 0; x < 41; x++)
                covered += Pixel(p, x, y) == (LONG)kRed;
        EXPECT_EQ(Pixel(p, c.x, c.y), (LONG)kRed) << c.angle1 << " " << c.angle2;
        EXPECT_LT(covered, 41 * 41 / 3) << "one quarter only: " << c.angle1 << " " << c.angle2;
    }
}

TEST_F(DrawTest, ArcOutlineStaysOnTheEllipse)
{
    Pixmap p = MakePixmap(21, 21);
    XDrawArc(display, p, Ink(kRed), 0, 0, 20, 20, 0, 360 * 64);
    EXPECT_EQ(Pixel(p, 20, 10), (LONG)kRed);
    EXPECT_EQ(Pixel(p, 10, 0), (LONG)kRed);
    EXPECT_EQ(Pixel(p, 0, 10), (LONG)kRed);
    EXPECT_EQ(Pixel(p, 10, 20), (LONG)kRed);
    EXPECT_EQ(Pixel(p, 10, 10), (LONG)kPaper) << "an outline leaves the middle";
}

TEST_F(DrawTest, FilledAndOutlinedRectanglesExactToThePel)
{
    Pixmap p = MakePixmap(9, 7);
    XFillRectangle(display, p, Ink(kRed), 1, 1, 3, 2);
    XDrawRectangle(display, p, Ink(kBlue), 4, 2, 4, 3);
    EXPECT_EQ(Picture(p, kLegend),
              ".........\n"
              ".RRR.....\n"
              ".RRRBBBBB\n"
              "....B...B\n"
              "....B...B\n"
              "....BBBBB\n"
              ".........\n");
}

TEST_F(DrawTest, SeveralRectanglesAndNone)
{
    Pixmap p = MakePixmap(6, 3);
    XRectangle rects[2] = {{0, 0, 2, 1}, {4, 2, 2, 1}};
    GC gc = Ink(kRed);
    XFillRectangles(display, p, gc, rects, 2);
    XFillRectangles(display, p, gc, rects, 0);
    EXPECT_EQ(Picture(p, kLegend), "RR....\n......\n....RR\n");
    ULONG before = PmTestCountPresentationSpaces();
    XFillRectangles(display, p, gc, rects, 0);
    XFillRectangle(display, None, gc, 0, 0, 2, 2);
    XDrawLine(display, None, gc, 0, 0, 2, 2);
    XFillArc(display, None, gc, 0, 0, 2, 2, 0, 64);
    EXPECT_EQ(PmTestCountPresentationSpaces(), before) << "presentation spaces given back";
}

/* A stipple on a coloured background: the 1-bits take the foreground,
 * the 0-bits the background for an opaque stipple and stay as they were
 * otherwise, aligned to the tile and stipple origin. */
TEST_F(DrawTest, StippledFillsOnAColouredBackground)
{
    Pixmap stipple = MakeBitmap({"#.", ".."});
    /* Inside the shape, columns 2 to 7 and rows 1 to 4: the stipple's
     * one 1-bit falls on odd columns of odd rows. */
    const char *wantStippled =
        ".R.R.R\n"
        "......\n"
        ".R.R.R\n"
        "......\n";
    const char *wantOpaque =
        "BRBRBR\n"
        "BBBBBB\n"
        "BRBRBR\n"
        "BBBBBB\n";
    struct Case {
        int style;
        bool polygon;
        const char *want;
    };
    const Case cases[] = {
        {FillStippled, false, wantStippled},
        {FillOpaqueStippled, false, wantOpaque},
        {FillStippled, true, wantStippled},
        {FillOpaqueStippled, true, wantOpaque},
    };
    for (const Case &c : cases) {
        Pixmap p = MakePixmap(8, 6);
        XGCValues v = {};
        v.background = kBlue;
        v.fill_style = c.style;
        v.stipple = stipple;
        v.ts_x_origin = 1;
        v.ts_y_origin = 1;
        GC gc = Ink(kRed, GCBackground | GCFillStyle | GCStipple | GCTileStipXOrigin |
                              GCTileStipYOrigin,
                    &v);
        if (c.polygon) {
            XPoint box[4] = {{2, 1}, {8, 1}, {8, 5}, {2, 5}};
            XFillPolygon(display, p, gc, box, 4, Convex, CoordModeOrigin);
        } else {
            XFillRectangle(display, p, gc, 2, 1, 6, 4);
        }
        std::string inside;
        for (int y = 1; y < 5; y++) {
            for (int x = 2; x < 8; x++) {
                LONG px = Pixel(p, x, y);
                inside += px == (LONG)kRed ? 'R' : px == (LONG)kBlue ? 'B' : px == (LONG)kPaper ? '.' : '?';
            }
            inside += '\n';
        }
        EXPECT_EQ(inside, c.want) << "style " << c.style
                                  << (c.polygon ? " polygon" : " rectangle");
        EXPECT_EQ(Pixel(p, 1, 1), (LONG)kPaper) << "nothing outside the shape";
        EXPECT_EQ(Pixel(p, 2, 5), (LONG)kPaper) << "nothing outside the shape";
    }
}

/* A stipple's function: xor through the 1-bits only. */
TEST_F(DrawTest, StippledFillWithAFunction)
{
    Pixmap stipple = MakeBitmap({"#."});
    Pixmap p = MakePixmap(4, 1);
    XGCValues v = {};
    v.function = GXxor;
    v.fill_style = FillStippled;
    v.stipple = stipple;
    XFillRectangle(display, p, Ink(0xFFFFFF, GCFunction | GCFillStyle | GCStipple, &v), 0, 0, 4,
                   1);
    EXPECT_EQ(Pixel(p, 0, 0), (LONG)(kPaper ^ 0xFFFFFF));
    EXPECT_EQ(Pixel(p, 1, 0), (LONG)kPaper);
    EXPECT_EQ(Pixel(p, 2, 0), (LONG)(kPaper ^ 0xFFFFFF));
}

/* A window of the platform for the scroll: its drawable record is all
 * the port reads of a window. */
class ScrollTest : public DrawTest {
  protected:
    HWND hwnd = NULLHANDLE;
    ZelOS2Drawable drawable = {};
    Zel_Window window = {};

    /* A new window of 40 x 40: rows 0 to 9 red, columns 0 to 4 blue below
     * them, the rest paper. */
    void OpenWindow()
    {
        static bool registered =
            WinRegisterClass(zelOS2.hab, "ZelScrollTest", WinDefWindowProc, 0, 0);
        ASSERT_TRUE(registered);
        hwnd = WinCreateWindow(HWND_DESKTOP, "ZelScrollTest", "", WS_VISIBLE, 100, 100, 40, 40,
                               NULLHANDLE, HWND_TOP, 1, NULL, NULL);
        ASSERT_NE(hwnd, NULLHANDLE);
        drawable.kind = ZEL_OS2_WINDOW;
        drawable.handle = hwnd;
        window.windowId = (Window)&drawable;
        XFillRectangle(display, window.windowId, Ink(kPaper), 0, 0, 40, 40);
        XFillRectangle(display, window.windowId, Ink(kRed), 0, 0, 40, 10);
        XFillRectangle(display, window.windowId, Ink(kBlue), 0, 10, 5, 30);
    }
    void SetUp() override
    {
        DrawTest::SetUp();
        OpenWindow();
    }
    void TearDown() override
    {
        WinDestroyWindow(hwnd);
        DrawTest::TearDown();
    }
    LONG At(int x, int y) { return PmTestGfxWindowPixel(hwnd, x, y); }
};

TEST_F(ScrollTest, ScrollMovesTheContentAndReportsTheBandLeftBehind)
{
    struct Case {
        int dx, dy;
        XRectangle band;
        int redX, redY; /* where a pel of the red rows went */
    };
    const Case cases[] = {
        {0, 10, {0, 0, 40, 10}, 20, 15},
        {0, -5, {0, 35, 40, 5}, 20, 2},
        {5, 0, {0, 0, 5, 40}, 1, 3},
    };
    for (const Case &c : cases) {
        WinDestroyWindow(hwnd);
        OpenWindow();
        Region damage = ZelCreateRegion();
        GC gc = MakeGC();
        EXPECT_EQ(ZelScrollWindow(&window, gc, 0, 0, 40, 40, c.dx, c.dy, damage), 1);
        XRectangle box = {};
        ZelClipBox(damage, &box);
        EXPECT_EQ(box.x, c.band.x) << c.dx << "," << c.dy;
        EXPECT_EQ(box.y, c.band.y) << c.dx << "," << c.dy;
        EXPECT_EQ(box.width, c.band.width) << c.dx << "," << c.dy;
        EXPECT_EQ(box.height, c.band.height) << c.dx << "," << c.dy;
        EXPECT_EQ(At(c.redX, c.redY), (LONG)kRed) << c.dx << "," << c.dy;
        EXPECT_EQ(At(c.dx + 2, 10 + c.dy + 5), (LONG)kBlue) << "the blue band moved too";
        ZelDestroyRegion(damage);
    }
}

TEST_F(ScrollTest, NoMoveLeavesNoDamage)
{
    Region damage = ZelCreateRegion();
    EXPECT_EQ(ZelScrollWindow(&window, MakeGC(), 0, 0, 40, 40, 0, 0, damage), 0);
    EXPECT_EQ(ZelRectInRegion(damage, 0, 0, 40, 40), 0);
    EXPECT_EQ(At(20, 5), (LONG)kRed);
    ZelDestroyRegion(damage);
}

} // namespace
