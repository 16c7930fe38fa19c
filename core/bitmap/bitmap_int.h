/*
 * bitmap_int.h --
 *
 *	The bitmaps every application can name without defining them.
 */
#ifndef ZEL_CORE_BITMAP_INT_H
#define ZEL_CORE_BITMAP_INT_H

struct ZelBuiltinBitmap {
    const char *name;
    const unsigned char *bits; /* X bitmap order: rows of whole bytes, LSB leftmost */
    int width;
    int height;
};

extern const ZelBuiltinBitmap zelBuiltinBitmaps[];
extern const int zelNumBuiltinBitmaps;

#endif /* ZEL_CORE_BITMAP_INT_H */
