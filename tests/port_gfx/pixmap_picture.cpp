/*
 * Reads a pixmap's pels one at a time from the bitmap behind its handle and turns them into lines
 * of marks, each ended by a newline.
 */
#include "pixmap_picture.h"

#include "pm/pmtest_gfx.h"

LONG
PixmapPixel(Pixmap pixmap, int x, int y)
{
    return PmTestGfxBitmapPixel((HBITMAP)ZelOS2DrawableOf(pixmap)->handle, x, y);
}

std::string
PixmapPicture(Pixmap pixmap, const std::vector<std::pair<LONG, char>> &legend)
{
    SIZEL size;
    GpiQueryBitmapDimension((HBITMAP)ZelOS2DrawableOf(pixmap)->handle, &size);
    std::string text;
    for (int y = 0; y < size.cy; y++) {
        for (int x = 0; x < size.cx; x++) {
            char c = '.';
            // If two entries name the same pixel, the later one wins.
            for (const auto &[pixel, mark] : legend) {
                if (PixmapPixel(pixmap, x, y) == pixel) {
                    c = mark;
                }
            }
            text += c;
        }
        text += '\n';
    }
    return text;
}
