/*
 * records.cpp --
 *
 *	What the boot hands over: the image type record "photo" and the
 *	module's own table, ZelimgphotoVtab, whose first two slots hold the
 *	GIF and PPM formats.
 */
#include "ext/Photo/photo_int.h"

Zel_ImageType imgPhotoType = {"photo", ImgPhotoMake, ImgPhotoGet, ImgPhotoDraw,
                              ImgPhotoRelease, ImgPhotoDestroy, NULL};

ZelimgphotoVtab zelimgphotoVtab = {
    &zelPhotoGifFormat,    &zelPhotoPpmFormat,    Zel_AddPhotoFormat,
    Zel_LookupPhoto,       Zel_PhotoClear,        Zel_PhotoGrow,
    Zel_PhotoPixels,       Zel_PhotoSize,         Zel_PhotoStoreBlock,
    Zel_PhotoStoreScaledBlock, Zel_PhotoFixSize,
};
