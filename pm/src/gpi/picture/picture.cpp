/*
 * picture.cpp --
 *
 *	Pixel read-back and pictures (PNG and PPM) of the screen, of a
 *	window's visible part and of a bitmap, for tests and demos.
 */
#include <png.h>
#include <stdio.h>
#include <stdlib.h>

#include <vector>

#include "../../shared.h"
#include "../gfx.h"

using namespace pm::gfx;

namespace {

/* A picture as 8-bit RGB rows. */
struct Picture {
    // Whoever fills a picture must size rgb to width * height * 3 bytes first, as Set does no
    // bounds check.
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    void Set(int x, int y, uint32_t c)
    {
        uint8_t *p = &rgb[((size_t)y * width + x) * 3];
        // The colour is 0xRRGGBB, so 0x102030 is stored as the bytes 16, 32, 48.
        p[0] = (uint8_t)(c >> 16);
        p[1] = (uint8_t)(c >> 8);
        p[2] = (uint8_t)c;
    }
};

/* libpng reports errors by longjmp, so this function holds nothing that
 * needs a destructor. */
bool WritePNG(const Picture &pic, const char *path)
{
    FILE *f = fopen(path, "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // The order matters: setjmp may only run once png exists. A libpng error in any later call
    // jumps back to this test with a nonzero value and so reaches the clean-up.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, (png_uint_32)pic.width, (png_uint_32)pic.height, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows follow each other without padding, width * 3 bytes apart.
    for (int y = 0; y < pic.height; y++)
        png_write_row(png, (png_const_bytep)&pic.rgb[(size_t)y * pic.width * 3]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered data may be written only on closing, so a failed fclose counts as a failed save.
    return fclose(f) == 0;
}

bool WritePPM(const Picture &pic, const char *path)
{
    FILE *f = fopen(path, "wb");
    if (!f)
        return false;
    fprintf(f, "P6\n%d %d\n255\n", pic.width, pic.height);
    bool ok = fwrite(pic.rgb.data(), 1, pic.rgb.size(), f) == pic.rgb.size();
    // fclose stands first so that the file is closed even after a short write.
    return fclose(f) == 0 && ok;
}

// An empty picture or an unknown format is refused before a file is created or truncated.
BOOL Write(const Picture &pic, PCSZ path, LONG format)
{
    if (!path || pic.width <= 0 || pic.height <= 0)
        return FALSE;
    if (format == PMTEST_PNG)
        return WritePNG(pic, path) ? TRUE : FALSE;
    if (format == PMTEST_PPM)
        return WritePPM(pic, path) ? TRUE : FALSE;
    return FALSE;
}

// Returns the stored value as it is, which is a palette index on a palette device and 0 or 1 in a
// 1-bit store; -1 means outside.
LONG PixelAt(const Surface &s, LONG x, LONG row)
{
    if (x < 0 || row < 0 || x >= s.width || row >= s.height)
        return -1;
    return (LONG)s.Row((int)row)[x];
}

} // namespace

extern "C" {

LONG PmTestGfxScreenPixel(LONG x, LONG row) { return PixelAt(Screen(), x, row); }

// The position counts from the window's top left corner: with the box starting at column 100, x 5
// reads screen column 105. Visibility is not tested, so a covered pel gives whatever the screen
// shows there.
LONG PmTestGfxWindowPixel(HWND hwnd, LONG x, LONG row)
{
    pixman_box32_t box;
    if (!pm::shared::WindowScreenBox(hwnd, &box) || x < 0 || row < 0 || x >= box.x2 - box.x1 ||
        row >= box.y2 - box.y1)
        return -1;
    return PixelAt(Screen(), box.x1 + x, box.y1 + row);
}

LONG PmTestGfxBitmapPixel(HBITMAP hbm, LONG x, LONG row)
{
    Bitmap *bm = G().bitmaps.Get(hbm);
    return bm ? PixelAt(bm->surf, x, row) : -1;
}

BOOL PmTestGfxSaveScreen(PCSZ pszPath, LONG lFormat)
{
    Surface &s = Screen();
    Picture pic;
    pic.width = s.width;
    pic.height = s.height;
    pic.rgb.assign((size_t)s.width * s.height * 3, 0);
    for (int y = 0; y < s.height; y++)
        for (int x = 0; x < s.width; x++)
            pic.Set(x, y, PixelRGB(s.Row(y)[x], nullptr));
    return Write(pic, pszPath, lFormat);
}

BOOL PmTestGfxSaveWindow(HWND hwnd, PCSZ pszPath, LONG lFormat)
{
    pixman_box32_t box;
    if (!pm::shared::IsLiveWindow(hwnd) || !pm::shared::WindowScreenBox(hwnd, &box))
        return FALSE;
    Surface &s = Screen();
    pixman_region32_t vis;
    pixman_region32_init(&vis);
    pm::shared::WindowVisibleRegion(hwnd, &vis);
    Picture pic;
    pic.width = box.x2 - box.x1;
    pic.height = box.y2 - box.y1;
    // A negative size would become a huge size_t, so the buffer stays empty then and Write refuses
    // the picture.
    if (pic.width > 0 && pic.height > 0)
        pic.rgb.assign((size_t)pic.width * pic.height * 3, 0);
    for (int y = 0; y < pic.height; y++) {
        for (int x = 0; x < pic.width; x++) {
            int sx = box.x1 + x, sy = box.y1 + y;
            // Pels off the screen or outside the visible region are skipped and keep the black
            // that assign filled in.
            if (sx >= 0 && sy >= 0 && sx < s.width && sy < s.height &&
                pixman_region32_contains_point(&vis, sx, sy, nullptr))
                pic.Set(x, y, PixelRGB(s.Row(sy)[sx], nullptr));
        }
    }
    // Freed before Write so that its one return serves success and failure alike.
    pixman_region32_fini(&vis);
    return Write(pic, pszPath, lFormat);
}

BOOL PmTestGfxSaveBitmap(HBITMAP hbm, PCSZ pszPath, LONG lFormat)
{
    Bitmap *bm = G().bitmaps.Get(hbm);
    if (!bm)
        return FALSE;
    const Surface &s = bm->surf;
    // Palette indices have meaning only with a palette, so the one selected into the space holding
    // the bitmap is used, if there is one.
    const Palette *pal = bm->in ? bm->in->palette : nullptr;
    Picture pic;
    pic.width = s.width;
    pic.height = s.height;
    pic.rgb.assign((size_t)s.width * s.height * 3, 0);
    for (int y = 0; y < s.height; y++) {
        for (int x = 0; x < s.width; x++) {
            uint32_t v = s.Row(y)[x];
            // A 1-bit store holds no colours: 1 is shown as white and 0 as black.
            pic.Set(x, y, s.Mono() ? (v ? 0xFFFFFF : 0) : PixelRGB(v, pal));
        }
    }
    return Write(pic, pszPath, lFormat);
}

} // extern "C"
