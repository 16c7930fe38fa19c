// Pixmaps, regions and the server description.
#include "port_fixture.h"

#include <string>

// XRectangle is a C struct without comparison, which EXPECT_EQ needs. Both operators stand outside
// the unnamed namespace because the test library's templates find them through the namespace of
// XRectangle, the global one.
static bool
operator==(const XRectangle &a, const XRectangle &b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Lets a failed comparison print the rectangle as (x,y,width,height) instead of raw bytes.
static std::ostream &
operator<<(std::ostream &o, const XRectangle &r)
{
    return o << "(" << r.x << "," << r.y << "," << r.width << "," << r.height << ")";
}

namespace {

// The top-level gets a colormap value of its own, so a pixmap that inherits it can be told from
// one that fell back to the default.
class PixmapTest : public PortTest {
  protected:
    Zel_Window *top = NULL;
    void SetUp() override
    {
        PortTest::SetUp();
        top = MappedWindow(NULL, 0, 0, 100, 80);
        top->attributes.colormap = 0x4711;
    }
};

TEST_F(PixmapTest, APixmapTakesColormapAndWindowFromWhatItIsMadeFor)
{
    unsigned long request = display->request;
    Pixmap fromWindow = Zel_GetPixmap(display, top->windowId, 30, 20, 24);
    ASSERT_NE(fromWindow, None);
    // Making a pixmap counts as one request.
    EXPECT_EQ(display->request, request + 1);
    ZelOS2Drawable *p = ZelOS2DrawableOf(fromWindow);
    EXPECT_EQ(p->kind, ZEL_OS2_PIXMAP);
    EXPECT_EQ(p->depth, 24);
    EXPECT_EQ(p->owner.colormap, 0x4711u);
    EXPECT_EQ(p->window, Hwnd(top));
    EXPECT_EQ(ZelOS2WindowHeight(p), 20) << "the bitmap dimension";
    EXPECT_EQ(ZelOS2WindowWidth(p), 30);

    // The first pixmap gets a different colormap before the second is made from it. 0x815 in the
    // second therefore comes from the pixmap and not from the window, which still has 0x4711. The
    // window handle is passed on through both steps.
    ZelSetPixmapColormap(fromWindow, 0x815);
    Pixmap fromPixmap = Zel_GetPixmap(display, fromWindow, 5, 5, 1);
    ASSERT_NE(fromPixmap, None);
    EXPECT_EQ(ZelOS2DrawableOf(fromPixmap)->owner.colormap, 0x815u);
    EXPECT_EQ(ZelOS2DrawableOf(fromPixmap)->window, Hwnd(top));

    // With no drawable to copy from, the screen's default colormap is used and no window is
    // recorded.
    Pixmap fromNothing = Zel_GetPixmap(display, None, 5, 5, 24);
    ASSERT_NE(fromNothing, None);
    EXPECT_EQ(ZelOS2DrawableOf(fromNothing)->owner.colormap, display->screens[0].cmap);
    EXPECT_EQ(ZelOS2DrawableOf(fromNothing)->window, NULLHANDLE);

    for (Pixmap pixmap : {fromWindow, fromPixmap, fromNothing}) Zel_FreePixmap(display, pixmap);
}

TEST_F(PixmapTest, FreeingAPixmapReleasesAllItHolds)
{
    // The counts are compared with what existed before, since the fixture's own windows may hold
    // some of these too. Each pixmap costs one presentation space and one bitmap.
    ULONG spaces = PmTestCountPresentationSpaces(), bitmaps = PmTestCountBitmaps();
    Pixmap pixmap = Zel_GetPixmap(display, top->windowId, 30, 20, 24);
    ASSERT_NE(pixmap, None);
    EXPECT_EQ(PmTestCountPresentationSpaces(), spaces + 1);
    EXPECT_EQ(PmTestCountBitmaps(), bitmaps + 1);
    unsigned long request = display->request;
    Zel_FreePixmap(display, pixmap);
    EXPECT_EQ(PmTestCountPresentationSpaces(), spaces);
    EXPECT_EQ(PmTestCountBitmaps(), bitmaps);
    Zel_FreePixmap(display, None);
    EXPECT_EQ(display->request, request + 2) << "each call counts, a null one too";
}

TEST_F(PixmapTest, ARectangleReadsBackFromItsRegion)
{
    Region empty = ZelCreateRegion(), region = ZelCreateRegion();
    XRectangle rect = {0, 0, 10, 10};
    // The result goes into the third argument. A union with the empty region makes that result
    // exactly the rectangle.
    ZelUnionRectWithRegion(&rect, empty, region);
    XRectangle box = {};
    ZelClipBox(region, &box);
    EXPECT_EQ(box, rect);

    XRectangle more = {5, 20, 10, 5};
    // The same region serves as source and destination. The box spans both rectangles: the right
    // edge is 5 + 10 = 15 and the bottom 20 + 5 = 25, so it also covers area that neither
    // rectangle holds.
    ZelUnionRectWithRegion(&more, region, region);
    ZelClipBox(region, &box);
    EXPECT_EQ(box, (XRectangle{0, 0, 15, 25}));
    for (Region r : {empty, region}) ZelDestroyRegion(r);
}

TEST_F(PixmapTest, RectanglesInsidePartlyOrOutsideARegion)
{
    Region empty = ZelCreateRegion(), region = ZelCreateRegion();
    // The region covers columns and rows 10 to 29. A rectangle at 25 of size 10 runs to 34 and is
    // partly inside. The one at (10, 0) of height 10 ends at row 9, so it shares no pixel with the
    // region.
    XRectangle rect = {10, 10, 20, 20};
    ZelUnionRectWithRegion(&rect, empty, region);
    struct {
        int x, y;
        unsigned int width, height;
        int answer;
    } cases[] = {
        {12, 12, 5, 5, 1},   // RectangleIn
        {25, 25, 10, 10, 2}, // RectanglePart
        {40, 40, 5, 5, 0},   // RectangleOut
        {10, 0, 20, 10, 0},  // touching from above is outside
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ZelRectInRegion(region, c.x, c.y, c.width, c.height), c.answer)
            << c.x << "," << c.y;
    }
    for (Region r : {empty, region}) ZelDestroyRegion(r);
}

TEST_F(PixmapTest, IntersectingRegions)
{
    Region empty = ZelCreateRegion(), a = ZelCreateRegion(), b = ZelCreateRegion(),
           both = ZelCreateRegion();
    XRectangle ra = {0, 0, 10, 10}, rb = {5, 5, 10, 10};
    ZelUnionRectWithRegion(&ra, empty, a);
    ZelUnionRectWithRegion(&rb, empty, b);
    // The first square covers 0 to 9 and the second 5 to 14 both ways, so they share 5 to 9, a
    // square of 5.
    ZelIntersectRegion(a, b, both);
    XRectangle box = {};
    ZelClipBox(both, &box);
    EXPECT_EQ(box, (XRectangle{5, 5, 5, 5}));
    for (Region r : {empty, a, b, both}) ZelDestroyRegion(r);
}

TEST_F(PixmapTest, AClipBoxThePlatformCannotGiveIsNotWritten)
{
    Region region = ZelCreateRegion();
    // Destroying the region first makes the query for its box fail. The box starts with four
    // different values, so a write to any field would show.
    ZelDestroyRegion(region);
    XRectangle box = {1, 2, 3, 4};
    ZelClipBox(region, &box);
    EXPECT_EQ(box, (XRectangle{1, 2, 3, 4}));
}

struct VersionCase {
    ULONG minor;
    ULONG revision;
    const char *text;
};

// Each row sets the platform's version with the major number fixed at 20, and the test then reads
// the text made from it.
class ServerInfoTest : public PortTest, public testing::WithParamInterface<VersionCase> {
  protected:
    void Configure() override
    {
        ASSERT_TRUE(PmTestSetVersion(20, GetParam().minor, GetParam().revision));
    }
};

TEST_P(ServerInfoTest, NamesTheSystem)
{
    Mox_Interp *interp = Mox_CreateInterp();
    // The function returns 0 for success and leaves its text as the interpreter's result.
    EXPECT_EQ(ZelGetServerInfo(interp, NULL), 0);
    EXPECT_STREQ(Mox_GetResult(interp), GetParam().text);
}

// Minor 30 is named Warp 3 and 40 Warp 4. Any other minor needs the general text, shown here by
// 45, and the revision is printed in all three rows.
INSTANTIATE_TEST_SUITE_P(Versions, ServerInfoTest,
                         testing::Values(VersionCase{30, 2, "OS/2 Warp 3 (revision 2)"},
                                         VersionCase{40, 5, "OS/2 Warp 4 (revision 5)"},
                                         VersionCase{45, 0, "OS/2, non-2.x (revision 0)"}));

} // namespace
