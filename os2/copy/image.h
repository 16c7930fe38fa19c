/*
 * image.h --
 *
 *	Image data as the platform's bitmap data, and the procedures that
 *	XCreateImage gives its images.
 */
#ifndef ZEL_OS2_COPY_IMAGE_H
#define ZEL_OS2_COPY_IMAGE_H

#include "zel/xlib.h"

/* A 1-bit image's rows last to first, each padded with 0 to a multiple
 * of `alignment` bytes and in the given bit order; the caller frees it. */
extern "C" char *ZelAlignImageData(XImage *image, int alignment, int bitOrder);

/* An image's rows last to first, as long as the platform's rows. */
extern "C" char *ZelOS2FlipImageRows(XImage *image);

extern "C" int ZelOS2DestroyImage(XImage *image);
extern "C" int ZelOS2PutPixel24(XImage *image, int x, int y, unsigned long pixel);

#endif /* ZEL_OS2_COPY_IMAGE_H */
