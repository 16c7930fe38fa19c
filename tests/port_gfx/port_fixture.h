/*
 * port_fixture.h --
 *
 *	What the tests of the port's drawing share: the platform started and
 *	the display opened once per program, pixmaps and GCs made for a test
 *	and freed after it, and pixel read-back in X coordinates (y down
 *	from the top of the drawable).
 */
#ifndef TESTS_PORT_GFX_PORT_FIXTURE_H
#define TESTS_PORT_GFX_PORT_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os2/zelos2.h"
#include "pm/pmtest_gfx.h"

/* Colours of the tests, as pixels of the default 24-bit device. */
constexpr unsigned long kWhite = 0xFFFFFF, kBlack = 0x000000;
constexpr unsigned long kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;
constexpr unsigned long kPaper = 0x336699;
/* SystemButtonFace, as the platform is started with it. */
constexpr unsigned long kButtonFace = 0x4A5B6C;

/* Starts the platform, with a palette device when asked. */
void StartPlatform(bool paletteDevice);

class PortTest : public ::testing::Test {
  protected:
    Display *display = nullptr;

    void SetUp() override;
    void TearDown() override;

    /* A pixmap of the depth made for the root window, freed after the
     * test; colour pixmaps start filled with kPaper, 1-bit ones with 0. */
    Pixmap MakePixmap(int width, int height, int depth = 24);
    GC MakeGC(unsigned long mask = 0, XGCValues *values = nullptr);

    /* The pixel at (x, y) of a pixmap, y down from its top; -1 outside. */
    LONG Pixel(Pixmap pixmap, int x, int y) const;
    /* The pixmap as text, a row per line, one character per pixel: the
     * character of the pixel's colour in `legend` ("." for any other). */
    std::string Picture(Pixmap pixmap, const std::vector<std::pair<LONG, char>> &legend) const;
    /* A 1-bit pixmap from rows of '#' (1) and '.' (0). */
    Pixmap MakeBitmap(const std::vector<std::string> &rows);
    /* Fills the whole pixmap with one pixel value. */
    void Fill(Pixmap pixmap, unsigned long pixel);

  private:
    std::vector<Pixmap> pixmaps_;
    std::vector<GC> gcs_;
};

#endif /* TESTS_PORT_GFX_PORT_FIXTURE_H */
