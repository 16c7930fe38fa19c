/*
 * giflib_side.cpp --
 *
 *	giflib's side of the format benchmark.
 */
#include "giflib_side.h"

#include <gif_lib.h>

// Once the file is open, failures are gathered in ok and the close runs before ok is tested, so
// the file is closed either way.
bool
GiflibWrite(const char *path, int width, int height, const unsigned char *indices,
            const unsigned char *palette)
{
    GifColorType colors[256];
    int error = 0;

    for (int i = 0; i < 256; i++) {
        colors[i] = {palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]};
    }
    GifFileType *gif = EGifOpenFileName(path, false, &error);
    if (gif == NULL) {
        return false;
    }
    ColorMapObject *map = GifMakeMapObject(256, colors);
    bool ok = map != NULL && EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK
              && EGifPutImageDesc(gif, 0, 0, width, height, false, NULL) == GIF_OK;
    for (int y = 0; ok && y < height; y++) {
        // Rows follow each other without padding, so row y starts at y * width; size_t keeps that
        // product from overflowing int.
        ok = EGifPutLine(gif, (GifPixelType *)indices + (size_t)y * width, width) == GIF_OK;
    }
    // EGifPutScreenDesc stores its own copy of the map, so this one is still ours to free.
    GifFreeMapObject(map);
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

bool
GiflibSlurp(const char *path)
{
    int error = 0;
    GifFileType *gif = DGifOpenFileName(path, &error);
    if (gif == NULL) {
        return false;
    }
    bool ok = DGifSlurp(gif) == GIF_OK;
    return DGifCloseFile(gif, &error) == GIF_OK && ok;
}
