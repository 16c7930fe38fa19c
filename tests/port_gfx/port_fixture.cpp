/*
 * Starts the platform and gives the graphics tests their display, pixmaps and GCs. StartPlatform
 * has to run once before any fixture. What MakePixmap, MakeBitmap and MakeGC create is recorded in
 * the fixture and freed by TearDown, so tests must not free it themselves.
 */
#include "port_fixture.h"

#include "pixmap_picture.h"

#include "os2/gc/gc.h"

void
StartPlatform(bool paletteDevice)
{
    if (paletteDevice) {
        // Queried first, so that only the depth and the palette flag change.
        PMTESTDEVICE dev;
        PmTestQueryDevice(&dev);
        dev.lBitCount = 8;
        dev.fPaletteManager = TRUE;
        ASSERT_TRUE(PmTestSetDevice(&dev));
    }
    ASSERT_TRUE(PmTestSetSysColor(SYSCLR_BUTTONFACE, (LONG)kButtonFace));
    // Comes last, so the port starts up with the device and button colour already set.
    ASSERT_EQ(ZelOS2DllInitTerm(NULLHANDLE, 0), 1u);
}

void
PortTest::SetUp()
{
    display = XOpenDisplay("PM:0");
    ASSERT_NE(display, nullptr);
}

void
PortTest::TearDown()
{
    for (GC gc : gcs_) {
        XFreeGC(display, gc);
    }
    for (Pixmap p : pixmaps_) {
        Zel_FreePixmap(display, p);
    }
    gcs_.clear();
    pixmaps_.clear();
}

Pixmap
PortTest::MakePixmap(int width, int height, int depth)
{
    Pixmap p = Zel_GetPixmap(display, display->screens[0].root, width, height, depth);
    EXPECT_NE(p, None);
    pixmaps_.push_back(p);
    // Gives each pixmap known contents, since tests compare pels they never drew.
    Fill(p, depth == 1 ? 0 : kPaper);
    return p;
}

GC
PortTest::MakeGC(unsigned long mask, XGCValues *values)
{
    GC gc = XCreateGC(display, None, mask, values);
    EXPECT_NE(gc, nullptr);
    gcs_.push_back(gc);
    return gc;
}

LONG
PortTest::Pixel(Pixmap pixmap, int x, int y) const
{
    return PixmapPixel(pixmap, x, y);
}

std::string
PortTest::Picture(Pixmap pixmap, const std::vector<std::pair<LONG, char>> &legend) const
{
    return PixmapPicture(pixmap, legend);
}

Pixmap
PortTest::MakeBitmap(const std::vector<std::string> &rows)
{
    // The first row sets the width, so there must be one, and no row may be shorter.
    int height = (int)rows.size(), width = (int)rows[0].size();
    int stride = (width + 7) / 8;
    std::vector<char> bits((size_t)(stride * height), 0);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (rows[(size_t)y][(size_t)x] == '#') {
                // Bitmap data has its leftmost pel in the lowest bit: "##." becomes 0x03, and x =
                // 9 is bit 1 of the second byte.
                bits[(size_t)(y * stride + x / 8)] |= (char)(1 << (x % 8));
            }
        }
    }
    Pixmap p = XCreateBitmapFromData(display, display->screens[0].root, bits.data(),
                                     (unsigned)width, (unsigned)height);
    EXPECT_NE(p, None);
    pixmaps_.push_back(p);
    return p;
}

void
PortTest::Fill(Pixmap pixmap, unsigned long pixel)
{
    ZelOS2Drawable *d = ZelOS2DrawableOf(pixmap);
    SIZEL size;
    GpiQueryBitmapDimension((HBITMAP)d->handle, &size);
    RECTL all = {0, 0, size.cx, size.cy};
    WinFillRect(d->ps, &all, (LONG)pixel);
}
