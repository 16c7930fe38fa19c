/*
 * instance.cpp --
 *
 *	Instances of a photo: the master shown on one display and colormap
 *	through a pixmap of the windows' visual.  Widgets get, draw and
 *	release them through the image manager; an instance whose last user
 *	goes is kept until idle time, so that a widget reconfigured to the
 *	same image keeps the dithered picture.
 */
#include "ext/Photo/photo_int.h"

#include <stdlib.h>
#include <string.h>

namespace {

/* Default palettes of StaticColor and PseudoColor visuals, by depth. */
const char *const kPalettesByDepth[] = {
    "2/2/2", "2/3/2", "3/4/2", "4/5/3", "5/6/4", "7/7/4", "8/10/6",
    "10/12/8", "14/15/9", "16/20/12", "20/24/16", "26/30/20", "32/32/30"};

/* The palette an instance uses when the image names none that fits. */
Zel_Uid
defaultPaletteFor(const XVisualInfo *visInfo)
{
    char text[32];
    int depth = visInfo->depth;

    switch (visInfo->c_class) {
    case StaticGray:
    case GrayScale:
        snprintf(text, sizeof(text), "%d", 1 << depth);
        break;
    case StaticColor:
    case PseudoColor:
        if (depth > 15) {
            snprintf(text, sizeof(text), "32/32/32");
        } else if (depth >= 3) {
            snprintf(text, sizeof(text), "%s", kPalettesByDepth[depth - 3]);
        } else {
            snprintf(text, sizeof(text), "2");
        }
        break;
    case TrueColor:
    case DirectColor:
        snprintf(text, sizeof(text), "%d/%d/%d", 1 << BitsInMask(visInfo->red_mask),
                 1 << BitsInMask(visInfo->green_mask),
                 1 << BitsInMask(visInfo->blue_mask));
        break;
    default:
        snprintf(text, sizeof(text), "2");
        break;
    }
    return Zel_GetUid(text);
}

/* The pixel of a named colour on the window, or the fallback. */
unsigned long
namedPixel(Zel_Window *winPtr, const char *name, unsigned long fallback)
{
    XColor *color = Zel_GetColor(winPtr->mainRec->interp, winPtr, Zel_GetUid(name));
    return color != NULL ? color->pixel : fallback;
}

/* The instance's visual, which the platform must know. */
void
findVisual(PhotoInstanceRecord *instance, Zel_Window *winPtr)
{
    XVisualInfo templ = {};
    int count = 0;
    XVisualInfo *list;

    templ.visualid = winPtr->visual->visualid;
    templ.screen = winPtr->screen;
    list = XGetVisualInfo(winPtr->display, VisualIDMask | VisualScreenMask, &templ, &count);
    if (list == NULL || count < 1) {
        Mox_Panic("ImgPhotoGet couldn't find visual for window");
    }
    instance->visInfo = list[0];
    free(list);
}

/* The image record that carries strips of `bits` bits per pixel. */
void
makeImageRecord(PhotoInstanceRecord *instance, int bits)
{
    if (instance->image != NULL && instance->image->depth == bits) {
        return;
    }
    if (instance->image != NULL) {
        instance->image->f.destroy_image(instance->image);
    }
    instance->image = XCreateImage(instance->display, instance->visInfo.visual,
                                   (unsigned)bits, bits > 1 ? ZPixmap : XYBitmap, 0,
                                   NULL, 1, 1, 32, 0);
    if (instance->image != NULL) {
        instance->image->bitmap_unit = 32;
        instance->image->byte_order = LSBFirst;
        _XInitImageFuncPtrs(instance->image);
    }
}

/* Dithers the master's written pixels into the instance. */
void
ditherValid(PhotoInstanceRecord *instance)
{
    PhotoRect box;

    PhotoRegionBox(&instance->master->validRegion, &box);
    if (box.width > 0 && box.height > 0) {
        DitherIntoInstance(instance, box.x, box.y, box.width, box.height);
    }
}

/* A pixmap of the master's size (at least 1 x 1) on the instance's screen. */
Pixmap
newPixmap(PhotoInstanceRecord *instance)
{
    PhotoMasterRecord *master = instance->master;
    Display *display = instance->display;
    Pixmap pixmap = Zel_GetPixmap(display, display->screens[instance->visInfo.screen].root,
                                  master->width > 0 ? master->width : 1,
                                  master->height > 0 ? master->height : 1,
                                  instance->visInfo.depth);

    if (pixmap != None) {
        ZelSetPixmapColormap(pixmap, instance->colormap);
    }
    return pixmap;
}

} // namespace

/*
 * ImgPhotoGet --
 *
 *	The get procedure of the type: the instance for the window's display
 *	and colormap, shared by every window there.
 */
ClientData
ImgPhotoGet(Zel_Window *winPtr, ClientData masterData)
{
    PhotoMasterRecord *master = (PhotoMasterRecord *)masterData;
    Colormap colormap = winPtr->attributes.colormap;
    PhotoInstanceRecord *instance;
    XGCValues values = {};

    for (instance = master->instances; instance != NULL; instance = instance->next) {
        if (instance->display == winPtr->display && instance->colormap == colormap) {
            if (instance->refCount == 0) {
                Mox_CancelIdleCall(DestroyPhotoInstance, instance);
                if (instance->colorTable != NULL) {
                    ReleaseColorTable(instance->colorTable);
                }
                FindColorTable(instance);
            }
            instance->refCount++;
            return instance;
        }
    }

    instance = (PhotoInstanceRecord *)safecalloc(1, sizeof(PhotoInstanceRecord));
    instance->master = master;
    instance->display = winPtr->display;
    instance->colormap = colormap;
    Zel_PreserveColormap(instance->display, colormap);
    instance->refCount = 1;
    instance->next = master->instances;
    master->instances = instance;

    findVisual(instance, winPtr);
    instance->defaultPalette = defaultPaletteFor(&instance->visInfo);

    Screen *screen = &winPtr->display->screens[winPtr->screen];
    values.foreground = namedPixel(winPtr, "white", screen->white_pixel);
    values.background = namedPixel(winPtr, "black", screen->black_pixel);
    values.graphics_exposures = False;
    instance->gc = Zel_GetGC(winPtr, GCForeground | GCBackground | GCGraphicsExposures,
                             &values);

    ImgPhotoRefreshInstance(instance);
    if (instance->next == NULL) {
        Zel_ImageChanged(master->token, 0, 0, 0, 0, master->width, master->height);
    }
    ditherValid(instance);
    return instance;
}

/*
 * ImgPhotoRefreshInstance --
 *
 *	Brings an instance up to date with its master's palette, gamma and
 *	size, redithering when the colours or the settings changed.
 */
void
ImgPhotoRefreshInstance(PhotoInstanceRecord *instance)
{
    PhotoMasterRecord *master = instance->master;
    PhotoColorTable *oldTable = instance->colorTable;
    PhotoColorTable *table;

    instance->palette = master->palette != NULL && master->palette[0] != '\0'
                                && PaletteFitsVisual(instance, master->palette)
                            ? master->palette
                            : instance->defaultPalette;
    instance->gamma = master->gamma;

    table = instance->colorTable;
    if (table == NULL || table->key.colormap != instance->colormap
            || table->key.palette != instance->palette
            || table->key.gamma != instance->gamma) {
        if (table != NULL) {
            table->liveRefCount--;
            ReleaseColorTable(table);
        }
        FindColorTable(instance);
    }

    makeImageRecord(instance, (instance->colorTable->flags & PHOTO_BLACK_AND_WHITE)
                                  ? 1
                                  : instance->visInfo.depth);

    if (instance->pixels == None || instance->error == NULL
            || instance->width != master->width || instance->height != master->height) {
        ImgPhotoResizeInstance(instance);
    }
    if ((master->flags & PHOTO_SETTINGS_CHANGED) || instance->colorTable != oldTable) {
        ditherValid(instance);
    }
}

/*
 * ImgPhotoResizeInstance --
 *
 *	Gives the instance's pixmap and error array the master's size,
 *	carrying the written part over.  Either may be missing afterwards
 *	when memory ran out; the instance then shows nothing.
 */
void
ImgPhotoResizeInstance(PhotoInstanceRecord *instance)
{
    PhotoMasterRecord *master = instance->master;
    bool resized = instance->width != master->width || instance->height != master->height;
    PhotoRect box;

    PhotoRegionBox(&master->validRegion, &box);
    if (resized || instance->pixels == None) {
        Pixmap pixmap = newPixmap(instance);
        if (instance->pixels != None) {
            if (pixmap != None) {
                XCopyArea(instance->display, instance->pixels, pixmap, instance->gc, box.x,
                          box.y, (unsigned)box.width, (unsigned)box.height, box.x, box.y);
            }
            Zel_FreePixmap(instance->display, instance->pixels);
        }
        instance->pixels = pixmap;
    }
    if (resized || instance->error == NULL) {
        size_t bytes = (size_t)master->width * (size_t)master->height * 3;
        signed char *error = bytes > 0 ? (signed char *)calloc(bytes, 1) : NULL;

        if (error != NULL && instance->error != NULL) {
            int right = box.x + box.width, bottom = box.y + box.height;
            right = right < instance->width ? right : instance->width;
            bottom = bottom < instance->height ? bottom : instance->height;
            for (int row = box.y; row < bottom && box.x < right; row++) {
                memcpy(error + ((size_t)row * master->width + box.x) * 3,
                       instance->error + ((size_t)row * instance->width + box.x) * 3,
                       (size_t)(right - box.x) * 3);
            }
        }
        free(instance->error);
        instance->error = error;
    }
    instance->width = master->width;
    instance->height = master->height;
}

/*
 * PhotoClearInstance --
 *
 *	After a blank: the error array is 0 and the pixmap holds what a new
 *	pixmap holds.  The whole pixmap is drawn (the port's regions cannot
 *	clip a GC), so the old picture must not stay in it.
 */
void
PhotoClearInstance(PhotoInstanceRecord *instance)
{
    if (instance->error != NULL) {
        memset(instance->error, 0,
               (size_t)instance->width * (size_t)instance->height * 3);
    }
    if (instance->pixels != None) {
        Zel_FreePixmap(instance->display, instance->pixels);
        instance->pixels = newPixmap(instance);
    }
}

/*
 * ImgPhotoDraw --
 *
 *	The display procedure: copies the part of the instance's pixmap.
 *	The valid region would clip the copy, but the port's regions do not
 *	clip a GC, so every pixel of the part is drawn.
 */
void
ImgPhotoDraw(ClientData instanceData, Display *display, Drawable drawable, int imageX,
             int imageY, int width, int height, int drawableX, int drawableY)
{
    PhotoInstanceRecord *instance = (PhotoInstanceRecord *)instanceData;

    if (instance->pixels == None || width <= 0 || height <= 0) {
        return;
    }
    XCopyArea(display, instance->pixels, drawable, instance->gc, imageX, imageY,
              (unsigned)width, (unsigned)height, drawableX, drawableY);
}

/*
 * ImgPhotoRelease --
 *
 *	The free procedure: a window stopped using the instance, which goes
 *	at idle time unless taken again before.
 */
void
ImgPhotoRelease(ClientData instanceData, Display *display)
{
    PhotoInstanceRecord *instance = (PhotoInstanceRecord *)instanceData;

    if (--instance->refCount > 0) {
        return;
    }
    if (instance->colorTable != NULL) {
        instance->colorTable->liveRefCount--;
    }
    Mox_DoWhenIdle(DestroyPhotoInstance, instance);
}

/* Frees an instance nobody uses, at idle time or with its master. */
void
DestroyPhotoInstance(ClientData clientData)
{
    PhotoInstanceRecord *instance = (PhotoInstanceRecord *)clientData;
    PhotoInstanceRecord **link;

    if (instance->pixels != None) {
        Zel_FreePixmap(instance->display, instance->pixels);
    }
    if (instance->gc != NULL) {
        Zel_FreeGC(instance->display, instance->gc);
    }
    if (instance->image != NULL) {
        instance->image->f.destroy_image(instance->image);
    }
    free(instance->error);
    if (instance->colorTable != NULL) {
        ReleaseColorTable(instance->colorTable);
    }
    for (link = &instance->master->instances; *link != NULL; link = &(*link)->next) {
        if (*link == instance) {
            *link = instance->next;
            break;
        }
    }
    Zel_FreeColormap(instance->display, instance->colormap);
    safefree(instance);
}
