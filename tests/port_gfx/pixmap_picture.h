// The pels of a port pixmap read back from the stand-in, and a picture of
// them as text, one character per pel, so that a whole drawing is compared
// at once and a failure shows where it went wrong.
#ifndef ZEL_TESTS_PIXMAP_PICTURE_H
#define ZEL_TESTS_PIXMAP_PICTURE_H

#include <string>
#include <utility>
#include <vector>

#include "os2/zelos2.h"

LONG PixmapPixel(Pixmap pixmap, int x, int y);

// Rows top to bottom; a pel of a colour in the legend shows its mark,
// any other '.'.
std::string PixmapPicture(Pixmap pixmap, const std::vector<std::pair<LONG, char>> &legend);

#endif // ZEL_TESTS_PIXMAP_PICTURE_H
