/*
 * picture_test.cpp --
 *
 *	Pictures: PNG and PPM files of the screen, a window and a bitmap
 *	hold the pels that read-back reports.
 */
#include <png.h>
#include <stdio.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "gfx_fixture.h"
#include "shared.h"

namespace {

// Saves pictures and decodes them by separate means, libpng for PNG and a small hand-written
// reader for PPM, then compares the result with painted colours or read-back pels. Painting counts
// y upwards while pictures start at the top row, so the expected positions are flipped between the
// two.
class PictureTest : public GfxTest {
  protected:
    // The name is noted before the file is written, so a test that stops halfway still has its
    // file removed.
    std::string Path(const char *name)
    {
        std::string p = ::testing::TempDir() + "pm_gfx_" + name;
        paths_.push_back(p);
        return p;
    }
    void TearDown() override
    {
        for (const std::string &p : paths_)
            unlink(p.c_str());
    }

  private:
    std::vector<std::string> paths_;
};

/* An RGB picture read with libpng: width, height and pels. */
struct Png {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    // Rows are packed, three bytes a pel: in a picture 20 wide, (14, 9) starts at byte (9 * 20 +
    // 14) * 3 = 582. The result is 0xRRGGBB, comparable with the colours painted. Nothing checks
    // the range.
    LONG At(int x, int y) const
    {
        const uint8_t *p = &rgb[((size_t)y * w + x) * 3];
        return (p[0] << 16) | (p[1] << 8) | p[2];
    }
};

bool ReadPng(const std::string &path, Png *out)
{
    png_image img = {};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str()))
        return false;
    // Has to be set between the two libpng calls and before the resize, because PNG_IMAGE_SIZE is
    // computed from the format. If the final read fails, the size in out has already changed.
    img.format = PNG_FORMAT_RGB;
    out->w = (int)img.width;
    out->h = (int)img.height;
    out->rgb.resize(PNG_IMAGE_SIZE(img));
    return png_image_finish_read(&img, nullptr, out->rgb.data(), 0, nullptr) != 0;
}

TEST_F(PictureTest, ScreenAndWindowPng)
{
    HWND w = AddWindow(10, 5, 20, 10);
    AddWindow(25, 0, 10, 10); /* covers the window's right part */
    HPS ps = pm::shared::GetWindowPS(w);
    RECTL all = {0, 0, 20, 10};
    WinFillRect(ps, &all, 0xFF8800);
    pm::shared::ReleaseWindowPS(ps);

    std::string screen = Path("screen.png");
    ASSERT_TRUE(PmTestGfxSaveScreen(screen.c_str(), PMTEST_PNG));
    Png png;
    ASSERT_TRUE(ReadPng(screen, &png));
    ASSERT_EQ(png.w, 160);
    ASSERT_EQ(png.h, 120);
    // The samples lie on both sides of the border at columns 24 and 25, and on the first window's
    // last row, 14.
    for (int y : {0, 7, 14, 119})
        for (int x : {0, 10, 24, 25, 159})
            EXPECT_EQ(png.At(x, y), PmTestGfxScreenPixel(x, y)) << x << "," << y;

    std::string win = Path("window.png");
    ASSERT_TRUE(PmTestGfxSaveWindow(w, win.c_str(), PMTEST_PNG));
    ASSERT_TRUE(ReadPng(win, &png));
    ASSERT_EQ(png.w, 20);
    ASSERT_EQ(png.h, 10);
    // The second window hides screen columns 25 to 29 and rows 5 to 9 of the first, which are
    // columns 15 to 19 and rows 0 to 4 of this picture. So (14, 9) shows the fill and (15, 0) does
    // not.
    EXPECT_EQ(png.At(0, 0), 0xFF8800);
    EXPECT_EQ(png.At(14, 9), 0xFF8800);
    EXPECT_EQ(png.At(15, 0), 0) << "covered pels are black";
}

TEST_F(PictureTest, BitmapPpm)
{
    MemPS m(3, 2);
    m.Fill(0x102030);
    RECTL one = {2, 1, 3, 2}; /* top-right pel */
    WinFillRect(m.ps, &one, 0xA0B0C0);
    std::string path = Path("bitmap.ppm");
    ASSERT_TRUE(PmTestGfxSaveBitmap(m.bm, path.c_str(), PMTEST_PPM));
    FILE *f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char magic[3] = {};
    int w = 0, h = 0, max = 0;
    ASSERT_EQ(fscanf(f, "%2s %d %d %d", magic, &w, &h, &max), 4);
    // Exactly one whitespace byte separates the header from the pels. Skipping whitespace in the
    // format instead could swallow pel bytes such as 0x20.
    fgetc(f);
    uint8_t px[18];
    ASSERT_EQ(fread(px, 1, sizeof px, f), sizeof px);
    fclose(f);
    EXPECT_STREQ(magic, "P6");
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(max, 255);
    EXPECT_EQ(px[0], 0x10);
    // Byte 6 starts the third pel of the top row, the one painted at y = 1; byte 9 starts the
    // second row.
    EXPECT_EQ(px[6], 0xA0);
    EXPECT_EQ(px[8], 0xC0);
    EXPECT_EQ(px[9], 0x10);
    EXPECT_FALSE(PmTestGfxSaveBitmap(m.bm, "/nonexistent-dir/x.ppm", PMTEST_PPM));
    EXPECT_FALSE(PmTestGfxSaveBitmap(m.bm, path.c_str(), 7));
}

TEST_F(PictureTest, PaletteScreenUsesTheDevicePalette)
{
    UsePaletteDevice();
    HPS ps = WinGetScreenPS(HWND_DESKTOP);
    ULONG rgb[2] = {0x000000, 0x3366CC};
    HPAL pal = GpiCreatePalette(0, 0, LCOLF_CONSECRGB, 2, rgb);
    GpiSelectPalette(ps, pal);
    WinRealizePalette(0, ps, nullptr);
    // On a screen 120 high, y = 119 is the top row, row 0 in the checks below.
    RECTL rc = {0, 119, 1, 120};
    WinFillRect(ps, &rc, 1);
    // The screen holds the index, while the saved picture holds the colour that realising loaded
    // for it.
    EXPECT_EQ(PmTestGfxScreenPixel(0, 0), 1);
    std::string path = Path("palette.png");
    ASSERT_TRUE(PmTestGfxSaveScreen(path.c_str(), PMTEST_PNG));
    Png png;
    ASSERT_TRUE(ReadPng(path, &png));
    EXPECT_EQ(png.At(0, 0), 0x3366CC);
    pm::shared::ReleaseWindowPS(ps);
    EXPECT_TRUE(GpiDeletePalette(pal)) << "released PSs let go of their palette";
}

} // namespace
