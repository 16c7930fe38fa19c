/*
 * image.h --
 *
 *	The records of the image manager that image types and the widgets
 *	showing images read field by field: the description an image type
 *	registers, the master of one named image of an application and the
 *	instance of one use of it.  Fields keep their order; each has its
 *	natural size on the machine.
 *
 *	Include after zel/types.h and zel/xlib.h (zel/api.h or zel/module.h
 *	bring both).
 */
#ifndef ZEL_IMAGE_H
#define ZEL_IMAGE_H

#include <limits.h>

#include "zel/types.h"
#include "zel/xlib.h"

/*
 * The procedures of an image type.  The create procedure gets the option
 * words that follow the image name, stores the type's data of the image
 * through its last argument and leaves a message in the interpreter result
 * when it fails; it also makes the image's Perl object (Lang_CreateImage).
 */
typedef int Zel_ImageCreateProc(Mox_Interp *interp, const char *name,
                                int argc, Arg *args, Zel_ImageType *typePtr,
                                Zel_ImageMaster *master,
                                ClientData *masterDataPtr);
typedef ClientData Zel_ImageGetProc(Zel_Window *winPtr, ClientData masterData);
typedef void Zel_ImageDisplayProc(ClientData instanceData, Display *display,
                                  Drawable drawable, int imageX, int imageY,
                                  int width, int height, int drawableX,
                                  int drawableY);
typedef void Zel_ImageFreeProc(ClientData instanceData, Display *display);
typedef void Zel_ImageDeleteProc(ClientData masterData);

/*
 * Zel_ImageType --
 *
 *	What an image type passes to Zel_CreateImageType.  The manager keeps a
 *	copy; the caller's record and its value of next are not used again.
 */
struct Zel_ImageType {
    const char *name;                   /* the word the create subcommand takes */
    Zel_ImageCreateProc *createProc;
    Zel_ImageGetProc *getProc;
    Zel_ImageDisplayProc *displayProc;
    Zel_ImageFreeProc *freeProc;
    Zel_ImageDeleteProc *deleteProc;
    Zel_ImageType *next;                /* next registered type */
};

/*
 * Zel_ImageMaster --
 *
 *	One per image name of an application.  Lives while it has a type or
 *	any instance; without a type it keeps its name taken, so that the
 *	widgets still showing a deleted image can get it back when an image
 *	of that name is created again.
 */
struct Zel_ImageMaster {
    Zel_ImageType *type;        /* NULL while the image has none */
    ClientData masterData;      /* the type's data of the image */
    int width, height;          /* as the type last told; 1 by 1 when new */
    Mox_HashTable *table;       /* the application's image table */
    Mox_HashEntry *entry;       /* its entry there; NULL once detached */
    Zel_Image *instances;       /* newest first */
};

/*
 * Zel_Image --
 *
 *	One per Zel_GetImage: a widget's use of an image in one window.
 */
struct Zel_Image {
    Zel_Window *window;         /* to get the instance again when remade */
    Display *display;           /* to release the instance after the window is gone */
    Zel_ImageMaster *master;
    ClientData instanceData;    /* the type's data of this use */
    Zel_ImageChangedProc *changeProc;
    ClientData changeData;
    Zel_Image *next;            /* next instance of the same master */
};

/*
 * The most pixels that one image of any type may hold, and the test every
 * image size passes before a buffer is made for it.  Sizes that commands,
 * options and image files ask for are counted in 64 bits, so that a
 * product that would wrap in an int is refused instead of writing past a
 * buffer.
 */
#define ZEL_IMAGE_MAX_PIXELS (1LL << 28)

/* 1 when width x height is a size an image may take, else 0. */
static inline int
ZelImageSizeFits(long long width, long long height)
{
    return width >= 0 && height >= 0 && width <= INT_MAX && height <= INT_MAX
           && (width == 0 || height <= ZEL_IMAGE_MAX_PIXELS / width);
}

#endif /* ZEL_IMAGE_H */
