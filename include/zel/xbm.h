/*
 * xbm.h --
 *
 *	The reader of X bitmap (XBM) text, from a string or a file.  One
 *	source serves every deliverable that reads bitmaps: zelmain compiles
 *	it for XReadBitmapFile and the bitmap module compiles it again for
 *	its image type (there it calls zelmain through the tables).
 *
 *	The bits come back as rows of (width + 7) / 8 bytes, top row first,
 *	the least significant bit of a byte being its leftmost pixel; the
 *	caller frees them with free().  On failure the result is null and
 *	the interpreter's result holds the message.
 */
#ifndef ZEL_XBM_H
#define ZEL_XBM_H

#include "zel/types.h"

/* The largest bitmap the reader accepts, per side and in bytes of bits;
 * larger sizes in a file are a format error, never an allocation. */
#define XBM_MAX_SIDE 32767
#define XBM_MAX_BYTES (16L * 1024 * 1024)

/* The longest word of XBM text. */
#define XBM_MAX_WORD 100

extern "C" char *XbmReadData(Mox_Interp *interp, const char *text,
                             const char *fileName, int *widthPtr,
                             int *heightPtr, int *hotXPtr, int *hotYPtr);

#endif /* ZEL_XBM_H */
