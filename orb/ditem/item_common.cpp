/*
 * item_common.cpp --
 *
 *	What the built-in item types do alike: the steps of a configure,
 *	answering a change or loss of their style, telling the widget of a
 *	new size, and the text and image parts that several types carry.
 */
#include "orb/ditem/ditem_int.h"
#include "zel/lang.h"

#include <stdlib.h>
#include <string.h>

// Carries items through the stages that their types have in common: creation, configuring,
// measuring, drawing and release. A type's own procedures call in here, and the shared code calls
// back through the item's type to measure it or to react to a style change. The size kept in the
// item includes the pads, and drawing and centring both count on that. Drawing goes between
// OrbBeginItemDraw and OrbEndItemDraw, and a text must have been laid out before it is drawn. The
// widget's size callback is optional, hence the test before it is called.
void
OrbDItemTellSizeChanged(OrbDItem *itemPtr)
{
    OrbDispData *ddPtr = itemPtr->base.dispData;
    if (ddPtr->sizeChangedProc != NULL) {
        ddPtr->sizeChangedProc(itemPtr);
    }
}

// Applies the options, makes sure of a style, runs the type's settle step and measures last. The
// value of before is passed to settle untouched. An error at any step returns at once, so the size
// is then not computed again.
int
OrbConfigureDItem(OrbDItem *itemPtr, int argc, Arg *args, int flags, OrbItemSettleProc *settle,
                  ClientData before)
{
    OrbBaseDItem *head = &itemPtr->base;
    OrbDispData *ddPtr = head->dispData;
    OrbDItemStyle *oldStyle = head->style;

    if (Zel_ConfigureWidget(ddPtr->interp, ddPtr->zelwin, head->itemType->itemConfigSpecs, argc,
                            args, (char *)itemPtr, flags) != MOX_OK) {
        return MOX_ERROR;
    }
    // This comes ahead of measuring, because the size procedures need the style's pads.
    if (head->style == NULL) {
        head->style = OrbGetDefaultDItemStyle(ddPtr, head->itemType, itemPtr, NULL);
    }
    // Settling precedes measuring since it can change what is measured, as renewItemImage does
    // with the image.
    if (settle != NULL && settle(itemPtr, before) != MOX_OK) {
        return MOX_ERROR;
    }
    // Only a change from one style to another counts here. An item that had none before is just
    // measured, without the type's style change procedure.
    if (oldStyle != NULL && head->style != oldStyle) {
        head->itemType->styleChangedProc(itemPtr);
    } else {
        head->itemType->calculateSizeProc(itemPtr);
    }
    return MOX_OK;
}

const char *
OrbDItemBodyComponent(OrbDItem *itemPtr, int x, int y)
{
    return "body";
}

// Reports to the widget even if the size came out the same, because a new style can change the
// look alone.
void
OrbDItemCommonStyleChanged(OrbDItem *itemPtr)
{
    if (itemPtr->base.style == NULL) {
        return;
    }
    itemPtr->base.itemType->calculateSizeProc(itemPtr);
    OrbDItemTellSizeChanged(itemPtr);
}

/* The item's style is going: it takes its window's default style. */
void
OrbDItemCommonLostStyle(OrbDItem *itemPtr)
{
    OrbBaseDItem *head = &itemPtr->base;
    head->style = OrbGetDefaultDItemStyle(head->dispData, head->itemType, itemPtr, NULL);
    OrbDItemCommonStyleChanged(itemPtr);
}

// The record is zero-filled, so it starts with no style and a size of 0. The size argument must be
// that of the type's whole record, as the type casts the result back to it.
OrbDItem *
OrbNewDItem(OrbDispData *ddPtr, OrbDItemType *typePtr, size_t size)
{
    OrbDItem *itemPtr = (OrbDItem *)OrbDItemAlloc(size);
    itemPtr->base.itemType = typePtr;
    itemPtr->base.dispData = ddPtr;
    return itemPtr;
}

void
OrbSetDItemSize(OrbDItem *itemPtr, int width, int height)
{
    // The pads count on both sides: content of 40 by 12 with pads of 3 and 1 gives 46 by 14. The
    // style must not be NULL.
    const int *pad = itemPtr->base.style->base.pad;
    itemPtr->base.size[0] = width + 2 * pad[0];
    itemPtr->base.size[1] = height + 2 * pad[1];
}

void
OrbFreeDItemRecord(OrbDItem *itemPtr)
{
    OrbBaseDItem *head = &itemPtr->base;
    // The item leaves its style while the record is still whole; the type and display needed for
    // freeing the options are also read from it, so the record itself goes last.
    if (head->style != NULL) {
        OrbDItemStyleRemoveItem(itemPtr, head->style);
        head->style = NULL;
    }
    Zel_FreeOptions(head->itemType->itemConfigSpecs, (char *)itemPtr, head->dispData->display, 0);
    free(itemPtr);
}

/*
 * The text part.
 */

const char *
OrbItemTextString(const OrbItemText *txt)
{
    return LangString(txt->text);
}

void
OrbLayoutItemText(OrbItemText *txt, OrbTextStyle *stylePtr)
{
    txt->textW = txt->textH = 0;
    // On this path numChars keeps its old value, but OrbDrawItemText makes the same two tests and
    // does not use it.
    if (txt->text == NULL || stylePtr->font == NULL) {
        return;
    }
    const char *string = OrbItemTextString(txt);
    txt->numChars = (int)strlen(string);
    ZelComputeTextGeometry(stylePtr->font, string, txt->numChars, stylePtr->wrapLength,
                           &txt->textW, &txt->textH);
}

/*
 * The image part.  The core tells of changes to the image through
 * imageChanged, with the item.
 */

namespace {

// Ignores the reported area and sizes and measures afresh. The widget is told even when the size
// is unchanged, since the picture itself may differ.
void
imageChanged(ClientData clientData, int x, int y, int width, int height, int imageWidth,
             int imageHeight)
{
    OrbDItem *itemPtr = (OrbDItem *)clientData;
    itemPtr->base.itemType->calculateSizeProc(itemPtr);
    OrbDItemTellSizeChanged(itemPtr);
}

void
releaseItemImage(OrbItemImage *img)
{
    if (img->image != NULL) {
        Zel_FreeImage(img->image);
        img->image = NULL;
    }
}

// Runs at every configure of an item with an image, even if -image is not among the words. When
// the image can't be had, the item is left with none and the configure fails.
int
renewItemImage(OrbDItem *itemPtr, ClientData img)
{
    OrbItemImage *imgPtr = (OrbItemImage *)img;
    OrbDispData *ddPtr = itemPtr->base.dispData;
    releaseItemImage(imgPtr);
    if (imgPtr->imageString == NULL) {
        return MOX_OK;
    }
    imgPtr->image = Zel_GetImage(ddPtr->interp, ddPtr->zelwin, imgPtr->imageString,
                                 imageChanged, itemPtr);
    return imgPtr->image != NULL ? MOX_OK : MOX_ERROR;
}

} // namespace

int
OrbConfigureImageDItem(OrbDItem *itemPtr, OrbItemImage *img, int argc, Arg *args, int flags)
{
    return OrbConfigureDItem(itemPtr, argc, args, flags, renewItemImage, img);
}

void
OrbFreeImageDItem(OrbDItem *itemPtr, OrbItemImage *img)
{
    // The image was obtained with the item as its callback data, so it is released before the
    // record is freed. The option tables name only the image string, not the image.
    releaseItemImage(img);
    OrbFreeDItemRecord(itemPtr);
}

void
OrbMeasureItemImage(OrbItemImage *img)
{
    img->imageW = img->imageH = 0;
    if (img->image != NULL) {
        Zel_SizeOfImage(img->image, &img->imageW, &img->imageH);
    }
}

/*
 * Drawing.
 */

bool
OrbBeginItemDraw(OrbItemDraw *drawPtr, OrbDItem *itemPtr, Drawable drawable, int x, int y,
                 int width, int height, int flags)
{
    OrbBaseDItem *head = &itemPtr->base;
    // Nothing has been started yet at this point, so a caller that gets false returns without
    // OrbEndItemDraw.
    if (width <= 0 || height <= 0 || head->style == NULL) {
        return false;
    }
    drawPtr->display = head->dispData->display;
    drawPtr->drawable = drawable;
    drawPtr->style = (OrbTextStyle *)head->style;
    OrbGetDItemStateGCs(itemPtr, &drawPtr->backGC, &drawPtr->foreGC, flags);
    OrbpStartSubRegionDraw(drawPtr->display, drawable, drawPtr->foreGC, &drawPtr->subRegion, 0,
                           0, x, y, width, height, head->size[0], head->size[1]);
    if (drawPtr->backGC != NULL) {
        // The fill covers the whole box, not just the item's own area.
        OrbpSubRegionFillRectangle(drawPtr->display, drawable, drawPtr->backGC,
                                   &drawPtr->subRegion, x, y, width, height);
    }
    OrbBaseStyle *base = &head->style->base;
    // The anchor places the item with its pads, and adding the pads then gives the corner of the
    // content. An item 54 wide with pads of 2, centred in a box 100 wide at x = 0, starts at 23
    // and its content at 25.
    OrbDItemGetAnchor(base->anchor, x, y, width, height, head->size[0], head->size[1],
                      &drawPtr->x, &drawPtr->y);
    drawPtr->x += base->pad[0];
    drawPtr->y += base->pad[1];
    return true;
}

void
OrbEndItemDraw(OrbItemDraw *drawPtr)
{
    OrbpEndSubRegionDraw(drawPtr->display, drawPtr->drawable, drawPtr->foreGC,
                         &drawPtr->subRegion);
}

// Takes the text's width and length from the last OrbLayoutItemText, so a changed text has to be
// laid out again first.
void
OrbDrawItemText(OrbItemDraw *drawPtr, OrbItemText *txt, int x, int y)
{
    OrbTextStyle *stylePtr = drawPtr->style;
    if (drawPtr->foreGC == NULL || txt->text == NULL || stylePtr->font == NULL) {
        return;
    }
    OrbpSubRegionDisplayText(drawPtr->display, drawPtr->drawable, drawPtr->foreGC,
                             &drawPtr->subRegion, stylePtr->font, OrbItemTextString(txt),
                             txt->numChars, x, y, txt->textW, stylePtr->justify,
                             txt->underline);
}

int
OrbSpareHeight(OrbDItem *itemPtr, int partHeight)
{
    int spare = itemPtr->base.size[1] - partHeight - 2 * itemPtr->base.style->base.pad[1];
    // A part taller than the room inside the pads gets 0, so it starts at the top rather than
    // above it.
    return spare > 0 ? spare : 0;
}
