/*
 * xpm_int.h --
 *
 *	The procedures of the pixmap image type that its sources share: the
 *	master and its options, the reading of XPM lines from a file, a text
 *	or a built-in array, the instances that decide each key's colour and
 *	hand the pixels to the platform through OrbimgxpmVtab, and the
 *	built-in images.  The records themselves are in zel/xpm.h.
 */
#ifndef ZEL_EXT_PIXMAP_XPM_INT_H
#define ZEL_EXT_PIXMAP_XPM_INT_H

#define ZEL_MODULE
#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>
#include "zel/module.h"

#include "zel/config.h"
#include "zel/image.h"
#include "zel/lang.h"
#include "zel/window.h"
#include "zel/xpm.h"

#include <string>

/* The largest XPM file read: its text is held in memory twice. */
#define XPM_MAX_FILE_BYTES ((size_t)64 * 1024 * 1024)

/* The image type and the master (master.cpp). */
int ImgXpmMake(Mox_Interp *interp, const char *name, int argc, Arg *args,
               Zel_ImageType *typePtr, Zel_ImageMaster *token, ClientData *clientDataPtr);
int ImgXpmApplyOptions(OrbXpmMaster *master, int argc, Arg *args, int flags);
void ImgXpmDestroy(ClientData masterData);
int ImgXpmCommand(ClientData clientData, Mox_Interp *interp, int argc, Arg *args);
void ImgXpmCommandGone(ClientData clientData);
extern Zel_ImageType imgXpmType;

/* XPM lines (xpm_data.cpp).  The arrays made from a file or a text are
 * one block each, freed with free(). */
int ImgXpmGetData(Mox_Interp *interp, OrbXpmMaster *master);
const char **XpmLinesById(Mox_Interp *interp, Zel_Uid id);
const char **XpmLinesFromFile(Mox_Interp *interp, const char *fileName, int *countPtr);
const char **XpmLinesFromText(Mox_Interp *interp, const char *text, int *countPtr);

/* Instances (instance.cpp). */
ClientData ImgXpmInstanceFor(Zel_Window *winPtr, ClientData masterData);
void ImgXpmRefreshInstance(OrbXpmInstance *instance);
void XpmBuildInstance(Mox_Interp *interp, OrbXpmMaster *master, OrbXpmInstance *instance);
const char *XpmNextColorValue(const char *text, std::string *valuePtr, std::string *keyPtr);
void ImgXpmDraw(ClientData instanceData, Display *display, Drawable drawable, int imageX,
                int imageY, int width, int height, int drawableX, int drawableY);
void ImgXpmRelease(ClientData instanceData, Display *display);

/* Built-in images (builtin.cpp, pictures.cpp). */
int DefineBuiltinPixmap(Mox_Interp *interp, Zel_Uid name, const char **array);
void InstallBuiltinImages(const char *className, Zel_Window *winPtr);

/* One built-in picture: a bitmap drawn as rows of '#' (set) and '.' bits,
 * or an XPM array; a name may have both. */
typedef struct XpmBuiltinImage {
    const char *name;
    int bitmapWidth, bitmapHeight;
    const char *const *bitmapRows;      /* NULL when the name has no bitmap */
    const char **pixmap;                /* NULL when the name has no pixmap */
} XpmBuiltinImage;

extern const XpmBuiltinImage xpmBuiltinImages[];
extern const int xpmBuiltinImageCount;

#endif /* ZEL_EXT_PIXMAP_XPM_INT_H */
