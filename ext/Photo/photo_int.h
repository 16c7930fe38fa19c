/*
 * photo_int.h --
 *
 *	The records of the photo image type and the procedures its sources
 *	share: the master of one photo image with its 24-bit pixels, the
 *	instances that show it on one display and colormap, the colour
 *	tables the instances share, the region of pixels written so far,
 *	the registry of file formats and the size checks.  Nothing here is
 *	seen outside the module except through ZelimgphotoVtab.
 */
#ifndef ZEL_EXT_PHOTO_INT_H
#define ZEL_EXT_PHOTO_INT_H

#define ZEL_MODULE
#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>
#include "zel/module.h"

#include "zel/config.h"
#include "zel/dstring.h"
#include "zel/hash.h"
#include "zel/image.h"
#include "zel/lang.h"
#include "zel/photo.h"
#include "zel/window.h"

typedef struct PhotoMasterRecord PhotoMasterRecord;
typedef struct PhotoInstanceRecord PhotoInstanceRecord;
typedef struct PhotoColorTable PhotoColorTable;

/*
 * PhotoRect, PhotoRegion --
 *
 *	The pixels written since the last blank, as a list of rectangles in
 *	int coordinates: the port's regions carry 16-bit coordinates, and a
 *	photo may be far wider.  Rectangles may overlap; only the bounding
 *	box and clipping to the image are ever asked for.
 */
typedef struct PhotoRect {
    int x, y, width, height;
} PhotoRect;

typedef struct PhotoRegion {
    PhotoRect *rects;
    int count;
    int space;
} PhotoRegion;

/* Master flags. */
#define PHOTO_COLOR_IMAGE 1     /* channels from different offsets were stored since the last blank */
#define PHOTO_SETTINGS_CHANGED 2 /* a configuration changes pixels, gamma or palette */

/*
 * PhotoMasterRecord --
 *
 *	One per photo image: its options, its pixels (height rows of width
 *	pixels, red, green and blue bytes) and its instances.
 */
struct PhotoMasterRecord {
    Zel_ImageMaster *token;     /* NULL while the master is being destroyed */
    Mox_Interp *interp;
    Mox_Command imageCmd;       /* NULL once the image command is gone */
    int flags;
    int width, height;
    int userWidth, userHeight;  /* -width, -height; 0: follow the data */
    Zel_Uid palette;
    double gamma;
    char *fileString;
    char *dataString;
    char *format;
    unsigned char *pix24;       /* NULL while the image has no pixels */
    int ditherX, ditherY;       /* the dither origin */
    PhotoRegion validRegion;
    PhotoInstanceRecord *instances; /* newest first */
};

/*
 * PhotoInstanceRecord --
 *
 *	The master shown on one display and colormap: its pixels dithered
 *	into a pixmap of the visual.
 */
struct PhotoInstanceRecord {
    PhotoMasterRecord *master;
    Display *display;
    Colormap colormap;
    PhotoInstanceRecord *next;
    int refCount;               /* 0 while its disposal at idle time is pending */
    Zel_Uid palette;
    double gamma;
    Zel_Uid defaultPalette;
    PhotoColorTable *colorTable;
    Pixmap pixels;              /* None when there is none or it could not be made */
    int width, height;          /* of pixels and error */
    signed char *error;         /* three bytes per pixel */
    XImage *image;              /* carries dithered strips to pixels */
    XVisualInfo visInfo;
    GC gc;
};

/* A colour table's identity: zero-filled, then set, hashed over its size. */
typedef struct PhotoColorKey {
    Display *display;
    Colormap colormap;
    double gamma;
    Zel_Uid palette;
} PhotoColorKey;

static_assert(sizeof(PhotoColorKey) % sizeof(Mox_HashWord) == 0,
              "a colour key is a whole number of hash words");
#define PHOTO_COLOR_KEY_WORDS ((int)(sizeof(PhotoColorKey) / sizeof(Mox_HashWord)))

/* Colour table flags. */
#define PHOTO_BLACK_AND_WHITE 1
#define PHOTO_COLOR_WINDOW 2
#define PHOTO_DISPOSE_PENDING 4
#define PHOTO_MAP_COLORS 8

/*
 * PhotoColorTable --
 *
 *	The colours of one display, colormap, palette and gamma, shared by
 *	the instances that use them.
 */
struct PhotoColorTable {
    PhotoColorKey key;
    int flags;
    int refCount;               /* instances that hold the table */
    int liveRefCount;           /* of those, the ones in use */
    int numColors;              /* colours allocated; 0 when none or reclaimed */
    XVisualInfo visInfo;
    unsigned long redValues[256];
    unsigned long greenValues[256];
    unsigned long blueValues[256];
    unsigned long *pixelMap;    /* the allocated pixels, numColors of them */
    unsigned char colorQuant[3][256];
};

/* The table's operations, with C linkage as their slots give them. */
#define ZEL_DATA(slot, type, name) extern "C" type name;
#define ZEL_FN(slot, ret, name, params) extern "C" ret name params;
#include "zel/vtab/ZelimgphotoVtab.def"
#undef ZEL_DATA
#undef ZEL_FN

extern "C" ZelimgphotoVtab zelimgphotoVtab;

/* The image type (master.cpp, instance.cpp). */
int ImgPhotoMake(Mox_Interp *interp, const char *name, int argc, Arg *args,
                 Zel_ImageType *typePtr, Zel_ImageMaster *master,
                 ClientData *clientDataPtr);
ClientData ImgPhotoGet(Zel_Window *winPtr, ClientData masterData);
void ImgPhotoDraw(ClientData instanceData, Display *display, Drawable drawable,
                  int imageX, int imageY, int width, int height, int drawableX,
                  int drawableY);
void ImgPhotoRelease(ClientData instanceData, Display *display);
void ImgPhotoDestroy(ClientData masterData);
extern Zel_ImageType imgPhotoType;

/* Masters (master.cpp). */
extern Zel_ConfigSpec photoConfigSpecs[];
int ImgPhotoApplyOptions(Mox_Interp *interp, PhotoMasterRecord *master,
                         int argc, Arg *args, int flags);
int ImgPhotoResize(PhotoMasterRecord *master, long long width,
                   long long height);
void ImgPhotoCommandGone(ClientData clientData);
int PhotoSizeError(Mox_Interp *interp, long long width, long long height);
PhotoMasterRecord *PhotoLookupMaster(const char *name);

/* Instances (instance.cpp). */
void ImgPhotoRefreshInstance(PhotoInstanceRecord *instance);
void ImgPhotoResizeInstance(PhotoInstanceRecord *instance);
void DestroyPhotoInstance(ClientData clientData);
void PhotoClearInstance(PhotoInstanceRecord *instance);

/* The image command (command.cpp, cmd_options.cpp). */
int ImgPhotoCommand(ClientData clientData, Mox_Interp *interp, int argc,
                    Arg *args);

/* The parsed options of one subcommand. */
#define PHOTO_OPT_FORMAT 1
#define PHOTO_OPT_FROM 2
#define PHOTO_OPT_SHRINK 4
#define PHOTO_OPT_SUBSAMPLE 8
#define PHOTO_OPT_TO 16
#define PHOTO_OPT_ZOOM 32

typedef struct PhotoCmdOptions {
    int mask;
    Arg name;
    int fromX, fromY, fromX2, fromY2;
    int toX, toY, toX2, toY2;
    int zoomX, zoomY;
    int subsampleX, subsampleY;
    const char *format;
} PhotoCmdOptions;

int ImgPhotoParseOptions(PhotoCmdOptions *options, Mox_Interp *interp,
                         int allowed, int *indexPtr, int argc, Arg *args);

/* Colour tables and dithering (color_table.cpp, dither.cpp). */
int PaletteFitsVisual(PhotoInstanceRecord *instance, const char *palette);
int BitsInMask(unsigned long mask);
void FindColorTable(PhotoInstanceRecord *instance);
void ReleaseColorTable(PhotoColorTable *colorPtr);
void DisposeColorTable(ClientData clientData);
void AllocColorTable(PhotoColorTable *colorPtr);
int ReclaimColors(PhotoColorKey *keyPtr, int count);
void DitherIntoInstance(PhotoInstanceRecord *instance, int x, int y,
                        int width, int height);
void DitherArea(PhotoMasterRecord *master, int x, int y, int width,
                int height);

/* Storing blocks (store.cpp): 0, or 1 when the store would make the
 * image too large or memory ran out, with nothing stored. */
int PhotoStoreBlock(PhotoMasterRecord *master, Zel_PhotoBlock *blockPtr,
                    int x, int y, int width, int height);
int PhotoStoreScaledBlock(PhotoMasterRecord *master, Zel_PhotoBlock *blockPtr,
                          int x, int y, int width, int height, int zoomX,
                          int zoomY, int subsampleX, int subsampleY);
int PhotoSizeAfterStore(PhotoMasterRecord *master, long long x, long long y,
                        long long width, long long height);

/* File formats (formats.cpp). */
int FindFileFormat(Mox_Interp *interp, FILE *file, const char *fileName,
                   const char *formatString, Zel_PhotoFormat **formatPtr,
                   int *widthPtr, int *heightPtr);
int FindDataFormat(Mox_Interp *interp, const char *string,
                   const char *formatString, Zel_PhotoFormat **formatPtr,
                   int *widthPtr, int *heightPtr);
int FindFileWriter(Mox_Interp *interp, const char *formatString,
                   Zel_PhotoFormat **formatPtr);
FILE *PhotoFopen(Mox_Interp *interp, const char *name, const char *mode,
                 int *errorPtr);
FILE *PhotoOpenFile(Mox_Interp *interp, const char *name);

/* The module's formats (gif.cpp, ppm.cpp). */
Zel_PhotoFileMatchProc GifMatchFile;
Zel_PhotoFileReadProc GifReadFile;
Zel_PhotoFileMatchProc PpmMatchFile;
Zel_PhotoFileReadProc PpmReadFile;
Zel_PhotoFileWriteProc PpmWriteFile;

/* The valid region (region.cpp). */
void PhotoRegionAdd(PhotoRegion *region, int x, int y, int width, int height);
void PhotoRegionClip(PhotoRegion *region, int width, int height);
void PhotoRegionBox(const PhotoRegion *region, PhotoRect *box);
void PhotoRegionClear(PhotoRegion *region);

#endif /* ZEL_EXT_PHOTO_INT_H */
