/*
 * Bitmap.cpp --
 *
 *	The module Zel::Bitmap: the image type "bitmap", two-colour images
 *	made of XBM data with an optional mask.  Its boot registers the type
 *	and nothing else.
 */
#include "ext/Bitmap/bitmap_int.h"

ZEL_MODULE_BOOT(Zel__Bitmap, ZEL_BIND_TOOLKIT)
{
    Zel_CreateImageType(&imgBitmapType);
}
