/*
 * xpm.h --
 *
 *	The records of an XPM pixmap image that cross from the pixmap module
 *	to the platform procedures of OrbimgxpmVtab: the master of one image,
 *	its instance in one window, an entry of the instance's colour table,
 *	and the platform's handles of an instance.  Fields keep their order;
 *	each has its natural size on the machine.
 *
 *	Include after zel/types.h and zel/xlib.h (zel/api.h or zel/module.h
 *	bring both).
 */
#ifndef ZEL_XPM_H
#define ZEL_XPM_H

#include <stdint.h>

#include "zel/types.h"
#include "zel/xlib.h"

/*
 * OrbXpmMaster --
 *
 *	One per pixmap image.  lines holds the header, ncolors colour lines
 *	and height pixel rows; a built-in image's lines are its static array.
 */
struct OrbXpmMaster {
    Zel_ImageMaster *token;     /* NULL while the master is being destroyed */
    Mox_Interp *interp;
    Mox_Command imageCmd;       /* NULL once the image command is gone */
    char *fileString;           /* -file */
    char *dataString;           /* -data */
    Zel_Uid id;                 /* -id */
    int width, height;
    int ncolors;
    int cpp;                    /* characters per pixel */
    const char **lines;         /* NULL until the image has data */
    int linesOwned;             /* 1 when lines was allocated by the module */
    OrbXpmInstance *instances;  /* newest first */
};

/*
 * OrbXpmColor --
 *
 *	One colour line of the image as an instance uses it.  The key is
 *	keyChar when the image has one character per pixel, else the cpp
 *	bytes at keyString (not terminated).
 */
struct OrbXpmColor {
    char keyChar;               /* the first byte of a word: keyString is aligned */
    char *keyString;
    XColor *color;              /* NULL for a transparent colour */
};

/*
 * OrbXpmInstance --
 *
 *	The image as one window shows it: its picture in a pixmap of the
 *	window's depth and the platform's record of it.
 */
struct OrbXpmInstance {
    int refCount;               /* uses in this window */
    OrbXpmMaster *master;
    Zel_Window *window;
    Pixmap pixmap;              /* None until the picture is built */
    OrbXpmInstance *next;       /* next instance of the same master */
    OrbXpmColor *colors;        /* one per colour line, NULL when none */
    void *platformData;         /* an OrbXpmPlatformData */
};

/*
 * OrbXpmPlatformData --
 *
 *	The platform's handles of an instance: the picture and its mask each
 *	as a bitmap set into a memory presentation space, with the bitmap
 *	each space held before.  maskPS is 0 when no pixel is transparent.
 */
struct OrbXpmPlatformData {
    uintptr_t imagePS;
    uintptr_t maskPS;
    uintptr_t imageBitmap;
    uintptr_t imageOldBitmap;
    uintptr_t maskBitmap;
    uintptr_t maskOldBitmap;
};

/* The temporary mask's rows are padded to 16 bits. */
static inline int
OrbXpmMaskBytesPerLine(int width)
{
    return (width + 15) / 16 * 2;
}

#endif /* ZEL_XPM_H */
