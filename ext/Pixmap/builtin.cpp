/*
 * builtin.cpp --
 *
 *	Installing the built-in pictures for an application: each bitmap
 *	through the core's bitmap registry, each pixmap in the module's
 *	table of arrays that "-id" names.  Definitions last for the process;
 *	installing again only leaves "is already defined" messages in the
 *	interpreter's result.
 */
#include "ext/Pixmap/xpm_int.h"

#include <stdlib.h>

namespace {

/* The rows of a drawn bitmap as XBM bits: rows of (width + 7) / 8 bytes,
 * the least significant bit of a byte its leftmost pixel. */
char *
bitsOf(const XpmBuiltinImage *image)
{
    size_t pitch = ((size_t)image->bitmapWidth + 7) / 8;
    char *bits = (char *)calloc(pitch * (size_t)image->bitmapHeight, 1);

    if (bits == NULL) {
        return NULL;
    }
    for (int y = 0; y < image->bitmapHeight; y++) {
        for (int x = 0; x < image->bitmapWidth; x++) {
            if (image->bitmapRows[y][x] == '#') {
                bits[(size_t)y * pitch + (size_t)x / 8] |= (char)(1 << (x % 8));
            }
        }
    }
    return bits;
}

/* Defines the bitmap of a picture; the registry keeps the bits it
 * accepts for the life of the process. */
void
defineBitmap(Mox_Interp *interp, const XpmBuiltinImage *image)
{
    char *bits = bitsOf(image);

    if (bits != NULL && Zel_DefineBitmap(interp, Zel_GetUid(image->name), bits,
                                         image->bitmapWidth, image->bitmapHeight) != 0) {
        free(bits);
    }
}

} // namespace

/*
 * InstallBuiltinImages --
 *
 *	Defines every built-in bitmap and pixmap for the application of the
 *	window, a name with both as a bitmap first.
 */
void
InstallBuiltinImages(const char *className, Zel_Window *winPtr)
{
    if (winPtr->mainRec == NULL || winPtr->mainRec->interp == NULL) {
        return;
    }
    Mox_Interp *interp = winPtr->mainRec->interp;
    for (int i = 0; i < xpmBuiltinImageCount; i++) {
        const XpmBuiltinImage *image = &xpmBuiltinImages[i];
        if (image->bitmapRows != NULL) {
            defineBitmap(interp, image);
        }
        if (image->pixmap != NULL) {
            DefineBuiltinPixmap(interp, Zel_GetUid(image->name), image->pixmap);
        }
    }
}
