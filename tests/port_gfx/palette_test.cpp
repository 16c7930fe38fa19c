/*
 * palette_test.cpp --
 *
 *	Colormaps on a device with a palette manager (this program starts the
 *	platform with one): pixels are palette indices with use counts, a
 *	freed entry is taken again before the palette grows, and drawing
 *	shows the pixels through the palette.
 */
#include "port_fixture.h"

#include "interp/embedded_perl.h"
#include "os2/color/color.h"

namespace {

// Each test gets a colormap of its own, so its pixels start at index 0 whatever the other tests
// allocated.
class PaletteTest : public PortTest {
  protected:
    Colormap cmap = None;

    void SetUp() override
    {
        PortTest::SetUp();
        // Without a palette device the pixels would not be indices, and the tests' expected pixels
        // would mean nothing.
        ASSERT_TRUE(ZelOS2PaletteMode());
        cmap = XCreateColormap(display, None, display->screens[0].root_visual, AllocNone);
        ASSERT_NE(cmap, None);
    }
    void TearDown() override
    {
        XFreeColormap(display, cmap);
        PortTest::TearDown();
    }

    unsigned long Alloc(unsigned long rgb)
    {
        XColor color = {};
        // X11 colour parts have 16 bits, so each byte goes into the upper half: 0x336699 becomes
        // 0x3300, 0x6600 and 0x9900. Red is not masked, so rgb must not exceed 24 bits.
        color.red = (unsigned short)((rgb >> 16) << 8);
        color.green = (unsigned short)(((rgb >> 8) & 0xFF) << 8);
        color.blue = (unsigned short)((rgb & 0xFF) << 8);
        EXPECT_EQ(XAllocColor(display, cmap, &color), 1);
        return color.pixel;
    }
    /* Allocations of a pixel, 0 when it is not allocated. */
    intptr_t Uses(unsigned long pixel)
    {
        // The pixel itself is the key, cast to a pointer and not pointing to a string. The count
        // is likewise held directly in the value.
        Mox_HashEntry *e =
            Mox_FindHashEntry(&ZelOS2ColormapOf(cmap)->refCounts, (const char *)pixel);
        return e ? (intptr_t)Mox_GetHashValue(e) : 0;
    }
    LONG Entry(unsigned long pixel)
    {
        ULONG rgb = 0;
        // Reads one entry, starting at the index pixel; rgb stays 0 if nothing is returned.
        GpiQueryPaletteInfo(ZelOS2ColormapOf(cmap)->palette, NULLHANDLE, 0, (ULONG)pixel, 1, &rgb);
        return (LONG)rgb;
    }
};

TEST_F(PaletteTest, SameColourTwiceIsOnePixelWithTwoUses)
{
    unsigned long first = Alloc(0x336699);
    EXPECT_EQ(first, 0UL) << "the first colour takes the black entry's place";
    EXPECT_EQ(Alloc(0x336699), first);
    EXPECT_EQ(Uses(first), 2);
    // Each free takes back one allocation, so two are needed before the pixel is gone.
    XFreeColors(display, cmap, &first, 1, 0);
    EXPECT_EQ(Uses(first), 1) << "still allocated";
    XFreeColors(display, cmap, &first, 1, 0);
    EXPECT_EQ(Uses(first), 0);
}

TEST_F(PaletteTest, FreedEntryIsTakenAgainAndOthersStay)
{
    unsigned long a = Alloc(0x110000), b = Alloc(0x220000), c = Alloc(0x330000);
    EXPECT_EQ(a, 0UL);
    EXPECT_EQ(b, 1UL);
    EXPECT_EQ(c, 2UL);
    // Frees the middle entry, so that the hole has a pixel in use on either side.
    XFreeColors(display, cmap, &b, 1, 0);
    EXPECT_EQ(Entry(c), 0x330000) << "later pixels keep their colours";
    unsigned long d = Alloc(0x440000);
    EXPECT_EQ(d, 1UL);
    EXPECT_EQ(Entry(1), 0x440000);
    EXPECT_EQ(Entry(0), 0x110000);
    EXPECT_EQ(Entry(2), 0x330000);
    // Still three, as d went into the hole at index 1 and the palette did not grow to four.
    EXPECT_EQ(ZelOS2ColormapOf(cmap)->count, 3);
}

TEST_F(PaletteTest, FullPaletteRefusesNewColoursOnly)
{
    // Has to come before the failure is switched on, while a new colour can still get an entry.
    unsigned long kept = Alloc(0x123456);
    PmTestSetFailure(PMFAIL_PALETTE_FULL, TRUE);
    XColor color = {};
    color.red = 0xAB00;
    EXPECT_EQ(XAllocColor(display, cmap, &color), 0);
    EXPECT_EQ(color.red, 0xAB00);
    EXPECT_EQ(Alloc(0x123456), kept) << "a colour it has still comes";
    // The setting is not tied to this test's colormap, so it is taken back here for the tests that
    // follow.
    PmTestSetFailure(PMFAIL_PALETTE_FULL, FALSE);
}

TEST_F(PaletteTest, DrawingShowsPixelsThroughThePalette)
{
    unsigned long red = Alloc(0xFF0000), blue = Alloc(0x0000FF);
    Pixmap p = MakePixmap(4, 4, 8);
    ZelSetPixmapColormap(p, cmap);
    XGCValues v = {};
    v.foreground = red;
    GC gc = MakeGC(GCForeground, &v);
    XFillRectangle(display, p, gc, 0, 0, 2, 4);
    XSetForeground(display, gc, blue);
    XDrawLine(display, p, gc, 3, 0, 3, 3);
    // An 8-bit pixmap holds the palette index and not the colour, so the pel equals the pixel that
    // Alloc returned.
    EXPECT_EQ((unsigned long)Pixel(p, 1, 2), red);
    EXPECT_EQ((unsigned long)Pixel(p, 3, 2), blue);
}

TEST_F(PaletteTest, FreeingWhatIsNotAllocatedPanics)
{
    // The lambda captures nothing, so the display and the colormap reach it through the data
    // pointer.
    struct Args {
        Display *display;
        Colormap cmap;
    } args = {display, cmap};
    Outcome out = RunInEval(
        [](void *data) {
            Args *a = (Args *)data;
            // Any index would do, as nothing has been allocated in this test's colormap.
            unsigned long pixel = 5;
            XFreeColors(a->display, a->cmap, &pixel, 1, 0);
        },
        &args);
    EXPECT_TRUE(out.died);
    EXPECT_NE(out.stderrText.find("Tried to free a color that isn't allocated."), std::string::npos)
        << out.stderrText;
}

TEST_F(PaletteTest, ColormapWhosePaletteIsSelectedPanicsOnFree)
{
    // A second colormap, because TearDown frees cmap itself and must not meet a selected palette.
    Colormap busy = XCreateColormap(display, None, display->screens[0].root_visual, AllocNone);
    HPS ps = WinGetScreenPS(HWND_DESKTOP);
    GpiSelectPalette(ps, ZelOS2ColormapOf(busy)->palette);
    struct Args {
        Display *display;
        Colormap cmap;
    } args = {display, busy};
    Outcome out = RunInEval(
        [](void *data) {
            Args *a = (Args *)data;
            XFreeColormap(a->display, a->cmap);
        },
        &args);
    EXPECT_NE(out.stderrText.find("Unable to free colormap, palette is still selected."),
              std::string::npos)
        << out.stderrText;
    // Only now, as the palette has to stay selected while the free is tried.
    WinReleasePS(ps);
}

} // namespace
