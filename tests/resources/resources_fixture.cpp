/*
 * Builds the shared display, interpreter and window once, then hands each test drawing objects
 * that are released when it ends. The device is chosen and the platform initialised before the
 * display is opened, and the window record is made last from that display. SolidGC and MakePixmap
 * note what they create in gcs_ and pixmaps_, which TearDown empties back to the display.
 * MakePixmap fills through SolidGC, so its GC also lives until the test ends.
 */
#include "resources_fixture.h"

#include "port_gfx/pixmap_picture.h"

#include "pm/pmtest.h"
#include "pm/pmtest_gfx.h"

Display *ResourcesTest::display = nullptr;
Zel_Window *ResourcesTest::win = nullptr;
Mox_Interp *ResourcesTest::interp = nullptr;

namespace {

/* Before the first display: the device the platform starts with. */
void
startPlatform(void)
{
#ifdef ZEL_TEST_PALETTE_DEVICE
    PMTESTDEVICE dev;
    PmTestQueryDevice(&dev);
    dev.lBitCount = 8;
    dev.fPaletteManager = TRUE;
    ASSERT_TRUE(PmTestSetDevice(&dev));
#endif
    ZelOS2DllInitTerm(NULLHANDLE, 0);
}

} // namespace

void
ResourcesTest::SetUpTestSuite()
{
    // The setup runs for each suite of the program, but the statics are shared. win is set last,
    // so a non-null win means the earlier steps succeeded.
    if (win != nullptr) {
        return;
    }
    startPlatform();
    interp = Mox_CreateInterp();
    int screen;
    ZelDisplay *dispPtr = ZelOpenDisplayForScreen(interp, "PM:0", &screen);
    ASSERT_NE(dispPtr, nullptr) << Mox_GetResult(interp);
    display = dispPtr->display;
    win = ZelAllocWindow(dispPtr, screen, NULL);
}

void
ResourcesTest::SetUp()
{
    ASSERT_NE(win, nullptr);
    Mox_ResetResult(interp);
}

void
ResourcesTest::TearDown()
{
    for (GC gc : gcs_) {
        XFreeGC(display, gc);
    }
    for (Pixmap p : pixmaps_) {
        Zel_FreePixmap(display, p);
    }
}

XColor *
ResourcesTest::ByValue(unsigned short r, unsigned short g, unsigned short b)
{
    XColor want = {};
    want.red = r;
    want.green = g;
    want.blue = b;
    return Zel_GetColorByValue(win, &want);
}

std::string
ResourcesTest::Result() const
{
    return Mox_GetResult(interp);
}

GC
ResourcesTest::SolidGC(unsigned long pixel, Font font)
{
    XGCValues values = {};
    values.foreground = pixel;
    values.font = font;
    // GCFont joins the mask just when a font is given, so None is never set as the GC's font.
    GC gc = XCreateGC(display, ZelRootOf(win), GCForeground | (font != None ? GCFont : 0),
                      &values);
    EXPECT_NE(gc, nullptr);
    gcs_.push_back(gc);
    return gc;
}

Pixmap
ResourcesTest::MakePixmap(int width, int height, unsigned long paper)
{
    Pixmap p = Zel_GetPixmap(display, ZelRootOf(win), width, height, win->depth);
    EXPECT_NE(p, None);
    pixmaps_.push_back(p);
    // A new pixmap's contents are undefined in X, so the paper is painted before a test reads
    // pixels.
    XFillRectangle(display, p, SolidGC(paper), 0, 0, (unsigned)width, (unsigned)height);
    return p;
}

LONG
ResourcesTest::Pixel(Pixmap pixmap, int x, int y) const
{
    return PixmapPixel(pixmap, x, y);
}

std::string
ResourcesTest::Picture(Pixmap pixmap, const std::vector<std::pair<LONG, char>> &legend) const
{
    return PixmapPicture(pixmap, legend);
}
