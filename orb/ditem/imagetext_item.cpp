/*
 * imagetext_item.cpp --
 *
 *	The "imagetext" display item: an image, or else a bitmap, followed
 *	by a text, each of which can be hidden without changing the item's
 *	size or where the other is drawn.
 */
#include "orb/ditem/ditem_int.h"
#include "zel/orb_options.h"

namespace {

// Lays out a picture and a text side by side, with the style's gap between them. Configuring
// renews the image and then runs calculateImageTextSize, which stores the measurements of both
// parts; displayImageText relies on them and walks from left to right in the same order. The two
// methods must therefore agree on which picture wins and on how far it moves the text. Each part
// is centred vertically by partOffset.
Zel_ConfigSpec itemConfigSpecs[] = {
    {ZEL_CONFIG_BITMAP, "-bitmap", "bitmap", "Bitmap", "", offsetof(OrbImageTextItem, bitmap),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-image", "image", "Image", "",
     offsetof(OrbImageTextItem, img.imageString), ZEL_CONFIG_NULL_OK, NULL},
    ORB_ITEM_TYPE_ROW("imagetext"),
    {ZEL_CONFIG_INT, "-showimage", "showImage", "ShowImage", "1",
     offsetof(OrbImageTextItem, showImage), 0, NULL},
    {ZEL_CONFIG_INT, "-showtext", "showText", "ShowText", "1",
     offsetof(OrbImageTextItem, showText), 0, NULL},
    ORB_ITEM_STYLE_ROW("imageTextStyle", "ImageTextStyle"),
    ORB_ITEM_TEXT_ROWS(OrbImageTextItem)};

Zel_ConfigSpec styleConfigSpecs[] = {
    ORB_STYLE_HEAD_ROWS,
    ORB_STYLE_FONT_ROW,
    {ZEL_CONFIG_PIXELS, "-gap", "gap", "Gap", "4", offsetof(OrbTextStyle, gap), 0, NULL},
    ORB_STYLE_TEXT_ROWS,
    ORB_STYLE_COLOR_ROWS};

OrbImageTextItem *
imageTextItemOf(OrbDItem *itemPtr)
{
    return (OrbImageTextItem *)itemPtr;
}

OrbDItem *
createImageText(OrbDispData *ddPtr, OrbDItemType *typePtr)
{
    OrbDItem *itemPtr = OrbNewDItem(ddPtr, typePtr, sizeof(OrbImageTextItem));
    OrbImageTextItem *it = imageTextItemOf(itemPtr);
    // The record comes zero-filled, so the fields that must start otherwise are set here. Left at
    // 0, showImage and showText would make displayImageText skip both parts.
    it->txt.underline = -1;
    it->showImage = it->showText = 1;
    return itemPtr;
}

int
configureImageText(OrbDItem *itemPtr, int argc, Arg *args, int flags)
{
    // Only the image needs work after the options; the bitmap and the text are used straight from
    // their fields.
    return OrbConfigureImageDItem(itemPtr, &imageTextItemOf(itemPtr)->img, argc, args, flags);
}

/*
 * calculateImageTextSize --
 *
 *	The image, or else the bitmap, and the gap after it, then the text:
 *	what is hidden counts all the same, and the gap stays without a
 *	text.
 */
void
calculateImageTextSize(OrbDItem *itemPtr)
{
    OrbImageTextItem *it = imageTextItemOf(itemPtr);
    OrbTextStyle *stylePtr = (OrbTextStyle *)itemPtr->base.style;
    // Both the gap and the pads come from the style, so nothing can be measured without it.
    if (stylePtr == NULL) {
        return;
    }
    int width = 0, height = 0;
    OrbMeasureItemImage(&it->img);
    if (it->img.image != NULL) {
        // An image 16 wide and 16 high, a gap of 4 and a text of 30 by 13 make 50 by 16; pads of 2
        // then bring the item to 54 by 20.
        width = it->img.imageW + stylePtr->gap;
        height = it->img.imageH;
    } else if (it->bitmap != None) {
        Zel_SizeOfBitmap(itemPtr->base.dispData->display, it->bitmap, &it->bitmapW,
                         &it->bitmapH);
        width = it->bitmapW + stylePtr->gap;
        height = it->bitmapH;
    }
    // The layout runs even without a text, since it also resets textW and textH to 0, and
    // displayImageText uses textH.
    OrbLayoutItemText(&it->txt, stylePtr);
    if (it->txt.text != NULL) {
        width += it->txt.textW;
        if (it->txt.textH > height) {
            height = it->txt.textH;
        }
    }
    OrbSetDItemSize(itemPtr, width, height);
}

/* The offset of a part: the larger half of the height it leaves. */
int
partOffset(OrbDItem *itemPtr, int partHeight)
{
    int spare = OrbSpareHeight(itemPtr, partHeight);
    // Taking the half away from the whole rounds up, so the odd pixel goes above the part. A text
    // 13 high in an item 20 high with pads of 2 has 3 spare rows and starts 3 - 1 = 2 rows down.
    return spare - spare / 2;
}

void
displayImageText(Pixmap pixmap, GC gc, OrbDItem *itemPtr, int x, int y, int width, int height,
                 int flags)
{
    OrbImageTextItem *it = imageTextItemOf(itemPtr);
    OrbItemDraw draw;
    if (!OrbBeginItemDraw(&draw, itemPtr, pixmap, x, y, width, height, flags)) {
        return;
    }
    int gap = draw.style->gap;
    // From here x is the left edge of the next part, no longer that of the box.
    x = draw.x;
    if (it->img.image != NULL) {
        if (it->showImage) {
            OrbpSubRegionDrawImage(&draw.subRegion, it->img.image, 0, 0, it->img.imageW,
                                   it->img.imageH, pixmap, x,
                                   draw.y + partOffset(itemPtr, it->img.imageH));
        }
        x += it->img.imageW + gap;
    } else if (it->bitmap != None && draw.foreGC != NULL) {
        if (it->showImage) {
            OrbpSubRegionDrawBitmap(draw.display, pixmap, draw.foreGC, &draw.subRegion,
                                    it->bitmap, 0, 0, it->bitmapW, it->bitmapH, x,
                                    draw.y + partOffset(itemPtr, it->bitmapH), 1);
        }
        // Without a foreground GC this branch is not taken and x stays where it was; that never
        // shows, because OrbDrawItemText draws nothing without that GC either.
        x += it->bitmapW + gap;
    }
    if (it->showText) {
        OrbDrawItemText(&draw, &it->txt, x, draw.y + partOffset(itemPtr, it->txt.textH));
    }
    OrbEndItemDraw(&draw);
}

void
freeImageText(OrbDItem *itemPtr)
{
    OrbFreeImageDItem(itemPtr, &imageTextItemOf(itemPtr)->img);
}

} // namespace

OrbDItemType orbImageTextItemType =
    ORB_COLOR_ITEM_TYPE("imagetext", ORB_DITEM_IMAGETEXT, createImageText, configureImageText,
                        calculateImageTextSize, displayImageText, freeImageText, itemConfigSpecs,
                        styleConfigSpecs);
