/*
 * instances.cpp --
 *
 *	Instances: a widget's use of an image.  Widgets reach an image only
 *	through its instance: its size, drawing a part of it, letting it go;
 *	the type's changes reach them through their change procedures.
 */
#include "core/image/image_int.h"

/*
 * Zel_GetImage --
 *
 *	A new instance of the named image of the window's application, or
 *	NULL with a message when there is no such image or it is deleted.
 */
extern "C" Zel_Image *
Zel_GetImage(Mox_Interp *interp, Zel_Window *winPtr, const char *name,
             Zel_ImageChangedProc *changeProc, ClientData clientData)
{
    Mox_HashEntry *entry = Mox_FindHashEntry(&winPtr->mainRec->images, name);
    Zel_ImageMaster *master =
        entry != NULL ? (Zel_ImageMaster *)Mox_GetHashValue(entry) : NULL;
    Zel_Image *image;

    if (master == NULL || master->type == NULL) {
        Mox_AppendResult(interp, "image \"", name, "\" doesn't exist", NULL);
        return NULL;
    }
    image = ZelNew(Zel_Image);
    image->window = winPtr;
    image->display = winPtr->display;
    image->master = master;
    image->instanceData = master->type->getProc(winPtr, master->masterData);
    image->changeProc = changeProc;
    image->changeData = clientData;
    image->next = master->instances;
    master->instances = image;
    return image;
}

/*
 * Zel_FreeImage --
 *
 *	Lets go of an instance; a deleted image goes with its last one.
 */
extern "C" void
Zel_FreeImage(Zel_Image *image)
{
    Zel_ImageMaster *master = image->master;
    Zel_Image **linkPtr;

    if (master->type != NULL) {
        master->type->freeProc(image->instanceData, image->display);
    }
    for (linkPtr = &master->instances; *linkPtr != image;
         linkPtr = &(*linkPtr)->next) {
    }
    *linkPtr = image->next;
    ZelFree(image);
    ZelFreeUnusedImageMaster(master);
}

extern "C" void
Zel_SizeOfImage(Zel_Image *image, int *widthPtr, int *heightPtr)
{
    *widthPtr = image->master->width;
    *heightPtr = image->master->height;
}

/*
 * Zel_RedrawImage --
 *
 *	Draws the part of the region that lies inside the image; the type
 *	never sees a region that starts before the image or reaches past it.
 *	A deleted image draws nothing.
 */
extern "C" void
Zel_RedrawImage(Zel_Image *image, int imageX, int imageY, int width,
                int height, Drawable drawable, int drawableX, int drawableY)
{
    Zel_ImageMaster *master = image->master;

    if (master->type == NULL) {
        return;
    }
    if (imageX < 0) {
        width += imageX;
        drawableX -= imageX;
        imageX = 0;
    }
    if (imageY < 0) {
        height += imageY;
        drawableY -= imageY;
        imageY = 0;
    }
    if (imageX + width > master->width) {
        width = master->width - imageX;
    }
    if (imageY + height > master->height) {
        height = master->height - imageY;
    }
    master->type->displayProc(image->instanceData, image->display, drawable,
                              imageX, imageY, width, height, drawableX,
                              drawableY);
}

/*
 * Zel_ImageChanged --
 *
 *	Called by the type: the image is now imageWidth by imageHeight and
 *	the given region of it must be drawn again by every user.
 */
extern "C" void
Zel_ImageChanged(Zel_ImageMaster *master, int x, int y, int width, int height,
                 int imageWidth, int imageHeight)
{
    Zel_Image *next;

    master->width = imageWidth;
    master->height = imageHeight;
    for (Zel_Image *image = master->instances; image != NULL; image = next) {
        next = image->next;
        image->changeProc(image->changeData, x, y, width, height, imageWidth,
                          imageHeight);
    }
}
