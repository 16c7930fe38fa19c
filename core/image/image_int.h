/*
 * image_int.h --
 *
 *	Declarations shared by the sources of the image manager: the type
 *	list, the emptying and deletion of masters.  Nothing here is
 *	published to modules.
 */
#ifndef ZEL_CORE_IMAGE_INT_H
#define ZEL_CORE_IMAGE_INT_H

#include "core/window/window_int.h"
#include "zel/image.h"

/* Types (types.cpp). */
extern "C" Zel_ImageType *ZelFirstImageType(void);
extern "C" Zel_ImageType *ZelFindImageType(const char *name);

/* Masters (masters.cpp). */
extern "C" Zel_ImageMaster *ZelNewImageMaster(Mox_HashTable *table,
                                              Mox_HashEntry *entry);
extern "C" int ZelEmptyImageMaster(Zel_ImageMaster *master);
extern "C" void ZelFreeUnusedImageMaster(Zel_ImageMaster *master);
extern "C" void ZelDeleteImageMaster(Zel_ImageMaster *master);

#endif /* ZEL_CORE_IMAGE_INT_H */
