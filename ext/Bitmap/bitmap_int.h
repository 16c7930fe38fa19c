/*
 * bitmap_int.h --
 *
 *	The records of the bitmap image type and the procedures its sources
 *	share: the master of one two-colour image made of XBM data, with an
 *	optional mask, and its instance in one window.
 */
#ifndef ZEL_EXT_BITMAP_INT_H
#define ZEL_EXT_BITMAP_INT_H

#ifndef ZEL_MODULE /* the module's build defines it for the shared reader */
#define ZEL_MODULE
#endif
#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>
#include "zel/module.h"

#include "zel/config.h"
#include "zel/image.h"
#include "zel/lang.h"
#include "zel/window.h"

typedef struct BitmapMasterRecord BitmapMasterRecord;
typedef struct BitmapInstanceRecord BitmapInstanceRecord;

/*
 * BitmapMasterRecord --
 *
 *	One per bitmap image.  bits and maskBits are rows of (width + 7) / 8
 *	bytes, the least significant bit of a byte its leftmost pixel; a 1
 *	is a foreground pixel, or a pixel drawn.
 */
struct BitmapMasterRecord {
    Zel_ImageMaster *token;     /* NULL while the master is being destroyed */
    Mox_Interp *interp;
    Mox_Command imageCmd;       /* NULL once the image command is gone */
    int width, height;          /* 0 without data */
    char *bits;                 /* NULL without data */
    char *maskBits;             /* NULL without a mask */
    Zel_Uid fgUid;              /* -foreground */
    Zel_Uid bgUid;              /* -background; empty: transparent */
    char *fileString;           /* -file */
    char *dataString;           /* -data */
    char *maskFileString;       /* -maskfile */
    char *maskDataString;       /* -maskdata */
    BitmapInstanceRecord *instances; /* newest first */
};

/*
 * BitmapInstanceRecord --
 *
 *	The image in one window: its colours there, the bits and the mask as
 *	1-bit pixmaps, and the GC that draws them.
 */
struct BitmapInstanceRecord {
    int refCount;               /* uses in this window */
    BitmapMasterRecord *master;
    Zel_Window *window;
    XColor *fg;
    XColor *bg;                 /* NULL when transparent */
    Pixmap bitmapPixmap;        /* None without bits */
    Pixmap maskPixmap;          /* None without a mask */
    GC gc;                      /* None when nothing is drawn */
    BitmapInstanceRecord *next; /* next instance of the same master */
};

/* The image type (master.cpp, instance.cpp). */
int ImgBitmapMake(Mox_Interp *interp, const char *name, int argc, Arg *args,
                  Zel_ImageType *typePtr, Zel_ImageMaster *token,
                  ClientData *clientDataPtr);
int ImgBitmapApplyOptions(BitmapMasterRecord *master, int argc, Arg *args, int flags);
void ImgBitmapDestroy(ClientData masterData);
int ImgBitmapCommand(ClientData clientData, Mox_Interp *interp, int argc, Arg *args);
void ImgBitmapCommandGone(ClientData clientData);

ClientData ImgBitmapGet(Zel_Window *winPtr, ClientData masterData);
void ImgBitmapRefreshInstance(BitmapInstanceRecord *instance);
void ImgBitmapDraw(ClientData instanceData, Display *display, Drawable drawable,
                   int imageX, int imageY, int width, int height, int drawableX,
                   int drawableY);
void ImgBitmapRelease(ClientData instanceData, Display *display);

extern Zel_ImageType imgBitmapType;

#endif /* ZEL_EXT_BITMAP_INT_H */
