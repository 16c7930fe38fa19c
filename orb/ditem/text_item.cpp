/*
 * text_item.cpp --
 *
 *	The "text" display item: a string of one or more lines, laid out
 *	with its style's font, wrap length and justification.
 */
#include "orb/ditem/ditem_int.h"
#include "zel/orb_options.h"

namespace {

// Shows a text as the item's whole content. Configuring ends in calculateTextSize, which lays the
// text out and stores its extent; displayText later draws with that stored layout and does not
// measure again.
Zel_ConfigSpec itemConfigSpecs[] = {
    ORB_ITEM_TYPE_ROW("text"),
    ORB_ITEM_STYLE_ROW("textStyle", "TextStyle"),
    ORB_ITEM_TEXT_ROWS(OrbTextItem)};

Zel_ConfigSpec styleConfigSpecs[] = {
    ORB_STYLE_HEAD_ROWS,
    ORB_STYLE_FONT_ROW,
    ORB_STYLE_TEXT_ROWS,
    ORB_STYLE_COLOR_ROWS};

OrbTextItem *
textItemOf(OrbDItem *itemPtr)
{
    return (OrbTextItem *)itemPtr;
}

/* A text item has its style from the start. */
OrbDItem *
createText(OrbDispData *ddPtr, OrbDItemType *typePtr)
{
    OrbDItem *itemPtr = OrbNewDItem(ddPtr, typePtr, sizeof(OrbTextItem));
    textItemOf(itemPtr)->txt.underline = -1;
    // Because of this, a first configure that picks another style counts as a style change in
    // OrbConfigureDItem, and the widget is told of the size.
    itemPtr->base.style = OrbGetDefaultDItemStyle(ddPtr, typePtr, itemPtr, NULL);
    return itemPtr;
}

int
configureText(OrbDItem *itemPtr, int argc, Arg *args, int flags)
{
    // No settle step is needed: the text holds nothing that must be fetched after the options.
    return OrbConfigureDItem(itemPtr, argc, args, flags, NULL, NULL);
}

void
calculateTextSize(OrbDItem *itemPtr)
{
    OrbTextItem *textItem = textItemOf(itemPtr);
    OrbTextStyle *stylePtr = (OrbTextStyle *)itemPtr->base.style;
    if (stylePtr == NULL) {
        return;
    }
    OrbLayoutItemText(&textItem->txt, stylePtr);
    OrbSetDItemSize(itemPtr, textItem->txt.textW, textItem->txt.textH);
}

void
displayText(Pixmap pixmap, GC gc, OrbDItem *itemPtr, int x, int y, int width, int height,
            int flags)
{
    OrbItemDraw draw;
    if (!OrbBeginItemDraw(&draw, itemPtr, pixmap, x, y, width, height, flags)) {
        return;
    }
    // The text is the only part, so it starts right at the content corner.
    OrbDrawItemText(&draw, &textItemOf(itemPtr)->txt, draw.x, draw.y);
    OrbEndItemDraw(&draw);
}

} // namespace

// The common record release serves directly, as there is no image to give back first.
OrbDItemType orbTextItemType =
    ORB_COLOR_ITEM_TYPE("text", ORB_DITEM_TEXT, createText, configureText, calculateTextSize,
                        displayText, OrbFreeDItemRecord, itemConfigSpecs, styleConfigSpecs);
