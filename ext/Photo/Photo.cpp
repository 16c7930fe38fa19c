/*
 * Photo.cpp --
 *
 *	The module Zel::Photo: the image type "photo", full-colour images
 *	kept as 24-bit pixels and shown through dithered instances.  Its
 *	boot publishes the module's table as $Zel::ZelimgphotoVtab,
 *	registers the type, then the PPM and the GIF formats through the
 *	table, so that GIF comes first.
 */
#include "ext/Photo/photo_int.h"

ZEL_MODULE_BOOT(Zel__Photo, ZEL_BIND_TOOLKIT)
{
    sv_setiv(FindZelScalar("ZelimgphotoVtab", 1), PTR2IV(&zelimgphotoVtab));
    Zel_CreateImageType(&imgPhotoType);
    zelimgphotoVtab.Zel_AddPhotoFormat(zelimgphotoVtab.zelPhotoPpmFormat);
    zelimgphotoVtab.Zel_AddPhotoFormat(zelimgphotoVtab.zelPhotoGifFormat);
}
