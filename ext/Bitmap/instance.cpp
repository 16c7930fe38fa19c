/*
 * instance.cpp --
 *
 *	A bitmap image in one window: its colours, its bits and mask as
 *	1-bit pixmaps, and the GC that draws them.  Without a background
 *	colour the bits are their own clip mask, so only the foreground
 *	pixels change; with one, the whole rectangle is drawn, within the
 *	mask when there is one.
 */
#include "ext/Bitmap/bitmap_int.h"

namespace {

Pixmap
bitmapOf(Zel_Window *winPtr, const char *bits, int width, int height)
{
    if (bits == NULL) {
        return None;
    }
    return XCreateBitmapFromData(winPtr->display, winPtr->display->screens[winPtr->screen].root,
                                 bits, (unsigned)width, (unsigned)height);
}

void
replacePixmap(Display *display, Pixmap *field, Pixmap pixmap)
{
    if (*field != None) {
        Zel_FreePixmap(display, *field);
    }
    *field = pixmap;
}

void
replaceColor(XColor **field, XColor *color)
{
    if (*field != NULL) {
        Zel_FreeColor(*field);
    }
    *field = color;
}

void
replaceGC(Display *display, GC *field, GC gc)
{
    if (*field != None) {
        Zel_FreeGC(display, *field);
    }
    *field = gc;
}

/* The GC that draws the bits in the instance's colours; None without
 * bits. */
GC
drawingGC(BitmapInstanceRecord *instance)
{
    XGCValues values;
    unsigned long mask = GCForeground | GCGraphicsExposures;

    if (instance->master->bits == NULL) {
        return None;
    }
    values.foreground = instance->fg->pixel;
    values.graphics_exposures = False;
    if (instance->bg != NULL) {
        values.background = instance->bg->pixel;
        mask |= GCBackground;
        if (instance->maskPixmap != None) {
            values.clip_mask = instance->maskPixmap;
            mask |= GCClipMask;
        }
    } else {
        values.clip_mask = instance->bitmapPixmap;
        mask |= GCClipMask;
    }
    return Zel_GetGC(instance->window, mask, &values);
}

/* A colour the window cannot have: the instance draws nothing there, and
 * the message goes to the program as a background error. */
void
colorFailed(BitmapInstanceRecord *instance)
{
    BitmapMasterRecord *master = instance->master;

    replaceGC(instance->window->display, &instance->gc, None);
    Mox_AddErrorInfo(master->interp, "\n    (while configuring image \"");
    Mox_AddErrorInfo(master->interp, Zel_NameOfImage(master->token));
    Mox_AddErrorInfo(master->interp, "\")");
    Mox_BackgroundError(master->interp);
}

} // namespace

/*
 * ImgBitmapGet --
 *
 *	The get procedure of the type: the instance of the window, made
 *	when the window has none yet.
 */
ClientData
ImgBitmapGet(Zel_Window *winPtr, ClientData masterData)
{
    BitmapMasterRecord *master = (BitmapMasterRecord *)masterData;
    BitmapInstanceRecord *instance;

    for (instance = master->instances; instance != NULL; instance = instance->next) {
        if (instance->window == winPtr) {
            instance->refCount++;
            return instance;
        }
    }
    instance = (BitmapInstanceRecord *)safecalloc(1, sizeof(BitmapInstanceRecord));
    instance->refCount = 1;
    instance->master = master;
    instance->window = winPtr;
    instance->next = master->instances;
    master->instances = instance;
    ImgBitmapRefreshInstance(instance);
    if (instance->next == NULL) {
        Zel_ImageChanged(master->token, 0, 0, 0, 0, master->width, master->height);
    }
    return instance;
}

/*
 * ImgBitmapRefreshInstance --
 *
 *	Brings an instance up to date with its master's colours, bits and
 *	mask.
 */
void
ImgBitmapRefreshInstance(BitmapInstanceRecord *instance)
{
    BitmapMasterRecord *master = instance->master;
    Zel_Window *winPtr = instance->window;
    Display *display = winPtr->display;
    XColor *color = NULL;

    if (master->bgUid[0] != '\0') {
        color = Zel_GetColor(master->interp, winPtr, master->bgUid);
        if (color == NULL) {
            colorFailed(instance);
            return;
        }
    }
    replaceColor(&instance->bg, color);
    color = Zel_GetColor(master->interp, winPtr, master->fgUid);
    if (color == NULL) {
        colorFailed(instance);
        return;
    }
    replaceColor(&instance->fg, color);
    replacePixmap(display, &instance->bitmapPixmap,
                  bitmapOf(winPtr, master->bits, master->width, master->height));
    replacePixmap(display, &instance->maskPixmap,
                  bitmapOf(winPtr, master->maskBits, master->width, master->height));
    replaceGC(display, &instance->gc, drawingGC(instance));
}

/*
 * ImgBitmapDraw --
 *
 *	The display procedure of the type: the area of the image at
 *	(imageX, imageY) into the drawable at (drawableX, drawableY).  A
 *	masked drawing moves the GC's clip mask under the image and back.
 */
void
ImgBitmapDraw(ClientData instanceData, Display *display, Drawable drawable, int imageX,
              int imageY, int width, int height, int drawableX, int drawableY)
{
    BitmapInstanceRecord *instance = (BitmapInstanceRecord *)instanceData;
    bool masked = instance->maskPixmap != None || instance->bg == NULL;

    if (instance->gc == None) {
        return;
    }
    if (masked) {
        XSetClipOrigin(display, instance->gc, drawableX - imageX, drawableY - imageY);
    }
    XCopyPlane(display, instance->bitmapPixmap, drawable, instance->gc, imageX, imageY,
               (unsigned)width, (unsigned)height, drawableX, drawableY, 1);
    if (masked) {
        XSetClipOrigin(display, instance->gc, 0, 0);
    }
}

/*
 * ImgBitmapRelease --
 *
 *	The free procedure of the type: one use of the instance ends; with
 *	the last one it goes, at once.
 */
void
ImgBitmapRelease(ClientData instanceData, Display *display)
{
    BitmapInstanceRecord *instance = (BitmapInstanceRecord *)instanceData;
    BitmapMasterRecord *master = instance->master;

    if (--instance->refCount > 0) {
        return;
    }
    replaceColor(&instance->fg, NULL);
    replaceColor(&instance->bg, NULL);
    replacePixmap(display, &instance->bitmapPixmap, None);
    replacePixmap(display, &instance->maskPixmap, None);
    replaceGC(display, &instance->gc, None);
    BitmapInstanceRecord **link = &master->instances;
    while (*link != instance) {
        link = &(*link)->next;
    }
    *link = instance->next;
    safefree(instance);
}
