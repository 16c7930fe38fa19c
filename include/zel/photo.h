/*
 * photo.h --
 *
 *	What the photo image type shares with its file formats and with
 *	other modules: the block through which pixels go in and out of a
 *	photo, the record a file format registers, and the photo module's
 *	own function table ZelimgphotoVtab, which its boot publishes as the
 *	integer scalar $Zel::ZelimgphotoVtab.  Pointers are pointer-sized,
 *	sizes and offsets ints.
 */
#ifndef ZEL_PHOTO_H
#define ZEL_PHOTO_H

#include <stddef.h>
#include <stdio.h>

#include "zel/types.h"

/* A photo image, as the operations of the table take it. */
typedef struct PhotoMasterRecord *Zel_PhotoHandle;

/*
 * Zel_PhotoBlock --
 *
 *	Pixels in memory: rows of pixels, each pixel holding its red, green
 *	and blue bytes at the three offsets.  A grey block has one offset
 *	for all three.  A photo's own pixels are the block of pitch width x
 *	3, pixel size 3 and offsets 0, 1, 2.
 */
typedef struct Zel_PhotoBlock {
    unsigned char *firstPixel;  /* the first pixel's first byte */
    int width;                  /* pixels per row */
    int height;                 /* rows */
    int pitch;                  /* bytes from one row to the next */
    int pixelSize;              /* bytes from one pixel to the next */
    int redOffset;
    int greenOffset;
    int blueOffset;
} Zel_PhotoBlock;

/*
 * The procedures of a file format; any may be null.  A match procedure
 * answers nonzero when the file or string holds its format and gives the
 * picture's size; a reader stores the part of the picture at (srcX,
 * srcY) of the given size into the photo at (destX, destY) and returns
 * 0, or 1 with a message; a writer writes the block.
 */
typedef int Zel_PhotoFileMatchProc(FILE *file, const char *fileName,
                                   const char *formatString, int *widthPtr,
                                   int *heightPtr);
typedef int Zel_PhotoStringMatchProc(const char *string,
                                     const char *formatString, int *widthPtr,
                                     int *heightPtr);
typedef int Zel_PhotoFileReadProc(Mox_Interp *interp, FILE *file,
                                  const char *fileName,
                                  const char *formatString,
                                  Zel_PhotoHandle photo, int destX, int destY,
                                  int width, int height, int srcX, int srcY);
typedef int Zel_PhotoStringReadProc(Mox_Interp *interp, const char *string,
                                    const char *formatString,
                                    Zel_PhotoHandle photo, int destX,
                                    int destY, int width, int height,
                                    int srcX, int srcY);
typedef int Zel_PhotoFileWriteProc(Mox_Interp *interp, const char *fileName,
                                   const char *formatString,
                                   Zel_PhotoBlock *blockPtr);
typedef int Zel_PhotoStringWriteProc(Mox_Interp *interp, Mox_DString *dataPtr,
                                     const char *formatString,
                                     Zel_PhotoBlock *blockPtr);

/*
 * Zel_PhotoFormat --
 *
 *	What a file format registers through Zel_AddPhotoFormat.  The photo
 *	module keeps a copy of the record and of its name; next is its own.
 */
typedef struct Zel_PhotoFormat Zel_PhotoFormat;
struct Zel_PhotoFormat {
    const char *name;           /* matched, case ignored, against the start of a -format value */
    Zel_PhotoFileMatchProc *fileMatchProc;
    Zel_PhotoStringMatchProc *stringMatchProc;
    Zel_PhotoFileReadProc *fileReadProc;
    Zel_PhotoStringReadProc *stringReadProc;
    Zel_PhotoFileWriteProc *fileWriteProc;
    Zel_PhotoStringWriteProc *stringWriteProc;  /* kept; never called */
    Zel_PhotoFormat *next;      /* next registered format */
};

/* The photo module's table, 11 pointer-sized slots. */
#define ZEL_DATA(slot, type, name) type *name;
#define ZEL_FN(slot, ret, name, params) ret (*name) params;
struct ZelimgphotoVtab {
#include "zel/vtab/ZelimgphotoVtab.def"
};
#undef ZEL_DATA
#undef ZEL_FN

#define ZEL_DATA(slot, type, name)                                           \
    static_assert(offsetof(ZelimgphotoVtab, name) == (slot) * sizeof(void *), \
                  #name " is not in its slot");
#define ZEL_FN(slot, ret, name, params) ZEL_DATA(slot, ret, name)
#include "zel/vtab/ZelimgphotoVtab.def"
#undef ZEL_DATA
#undef ZEL_FN
static_assert(sizeof(ZelimgphotoVtab) == 11 * sizeof(void *),
              "ZelimgphotoVtab has the wrong slot count");

#endif /* ZEL_PHOTO_H */
