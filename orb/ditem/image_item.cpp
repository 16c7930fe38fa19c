/*
 * image_item.cpp --
 *
 *	The "image" display item: an image of any image type, named by
 *	-image, with its style's pads around it.
 */
#include "orb/ditem/ditem_int.h"
#include "zel/orb_options.h"

namespace {

// Shows a single image and sizes the item to it. A configure goes through OrbConfigureImageDItem,
// which fetches the image anew and then calls back calculateImageSize, so measuring sees the
// current image. That leaves the image's width and height in the item, and displayImage draws from
// those stored values.
Zel_ConfigSpec itemConfigSpecs[] = {
    {ZEL_CONFIG_STRING, "-image", "image", "Image", "", offsetof(OrbImageItem, img.imageString),
     ZEL_CONFIG_NULL_OK, NULL},
    ORB_ITEM_TYPE_ROW("image"),
    ORB_ITEM_STYLE_ROW("imageStyle", "ImageStyle"),
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL}};

Zel_ConfigSpec styleConfigSpecs[] = {
    ORB_STYLE_HEAD_ROWS,
    ORB_STYLE_PAD_ROWS("0"),
    ORB_STYLE_COLOR_ROWS};

OrbImageItem *
imageItemOf(OrbDItem *itemPtr)
{
    return (OrbImageItem *)itemPtr;
}

OrbDItem *
createImage(OrbDispData *ddPtr, OrbDItemType *typePtr)
{
    return OrbNewDItem(ddPtr, typePtr, sizeof(OrbImageItem));
}

int
configureImage(OrbDItem *itemPtr, int argc, Arg *args, int flags)
{
    return OrbConfigureImageDItem(itemPtr, &imageItemOf(itemPtr)->img, argc, args, flags);
}

void
calculateImageSize(OrbDItem *itemPtr)
{
    OrbItemImage *img = &imageItemOf(itemPtr)->img;
    // OrbSetDItemSize reads the pads through the style, so without one the old size stays.
    if (itemPtr->base.style == NULL) {
        return;
    }
    OrbMeasureItemImage(img);
    OrbSetDItemSize(itemPtr, img->imageW, img->imageH);
}

void
displayImage(Pixmap pixmap, GC gc, OrbDItem *itemPtr, int x, int y, int width, int height,
             int flags)
{
    OrbItemImage *img = &imageItemOf(itemPtr)->img;
    OrbItemDraw draw;
    if (!OrbBeginItemDraw(&draw, itemPtr, pixmap, x, y, width, height, flags)) {
        return;
    }
    // With no image the box still gets its background, which OrbBeginItemDraw has already filled.
    if (img->image != NULL) {
        // Halving rounds down, so an odd spare pixel falls below the image: 3 spare rows give an
        // offset of 1.
        int offset = OrbSpareHeight(itemPtr, img->imageH) / 2;
        OrbpSubRegionDrawImage(&draw.subRegion, img->image, 0, 0, img->imageW, img->imageH,
                               pixmap, draw.x, draw.y + offset);
    }
    OrbEndItemDraw(&draw);
}

void
freeImage(OrbDItem *itemPtr)
{
    OrbFreeImageDItem(itemPtr, &imageItemOf(itemPtr)->img);
}

} // namespace

OrbDItemType orbImageItemType =
    ORB_COLOR_ITEM_TYPE("image", ORB_DITEM_IMAGE, createImage, configureImage, calculateImageSize,
                        displayImage, freeImage, itemConfigSpecs, styleConfigSpecs);
