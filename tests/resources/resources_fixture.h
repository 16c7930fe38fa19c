/*
 * resources_fixture.h --
 *
 *	What the tests of the core's shared resources share: the platform
 *	started and the display opened once per program (a palette device
 *	when built with ZEL_TEST_PALETTE_DEVICE), a window record on its
 *	screen that has no platform window, an interpreter for messages,
 *	and pixmaps to draw into, read back pixel by pixel (y down from the
 *	top).
 */
#ifndef TESTS_RESOURCES_FIXTURE_H
#define TESTS_RESOURCES_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

/* The platform's headers first: Perl's define TRUE only where they
 * have not. */
#include "os2/zelos2.h"
#include "core/window/window_int.h"
#include "zel/resources.h"

class ResourcesTest : public ::testing::Test {
  protected:
    static Display *display;
    static Zel_Window *win;
    static Mox_Interp *interp;

    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    /* A shared colour of the value cache. */
    static XColor *ByValue(unsigned short r, unsigned short g, unsigned short b);

    /* The interpreter's result as text. */
    std::string Result() const;

    /* A pixmap of the window's depth filled with `paper`, freed after the
     * test. */
    Pixmap MakePixmap(int width, int height, unsigned long paper);
    /* A GC drawing in one pixel value (with a font when given), freed
     * after the test. */
    GC SolidGC(unsigned long pixel, Font font = None);
    LONG Pixel(Pixmap pixmap, int x, int y) const;
    /* Rows of the pixmap, a character per pixel: the legend's character
     * of the pixel, "." for any other. */
    std::string Picture(Pixmap pixmap, const std::vector<std::pair<LONG, char>> &legend) const;

  private:
    std::vector<Pixmap> pixmaps_;
    std::vector<GC> gcs_;
};

#endif
