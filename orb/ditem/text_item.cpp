/*
 * text_item.cpp --
 *
 *	The "text" display item: a string of one or more lines, laid out
 *	with its style's font, wrap length and justification.
 */
#include "orb/ditem/ditem_int.h"
#include "zel/orb_options.h"

namespace {

Zel_ConfigSpec itemConfigSpecs[] = {
    ORB_ITEM_TYPE_ROW("text"),
    ORB_ITEM_STYLE_ROW("textStyle", "TextStyle"),
    {ZEL_CONFIG_LANGARG, "-text", "text", "Text", "", offsetof(OrbTextItem, txt.text),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_INT, "-underline", "underline", "Underline", "-1",
     offsetof(OrbTextItem, txt.underline), 0, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL}};

Zel_ConfigSpec styleConfigSpecs[] = {
    ORB_STYLE_HEAD_ROWS,
    {ZEL_CONFIG_FONT, "-font", "font", "Font", ORB_STYLE_DEFAULT_FONT,
     offsetof(OrbTextStyle, font), 0, NULL},
    {ZEL_CONFIG_JUSTIFY, "-justify", "justify", "Justyfy", "left",
     offsetof(OrbTextStyle, justify), ZEL_CONFIG_NULL_OK, NULL},
    ORB_STYLE_PAD_ROWS("2"),
    {ZEL_CONFIG_PIXELS, "-wraplength", "wrapLength", "WrapLength", "0",
     offsetof(OrbTextStyle, wrapLength), 0, NULL},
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
    itemPtr->base.style = OrbGetDefaultDItemStyle(ddPtr, typePtr, itemPtr, NULL);
    return itemPtr;
}

int
configureText(OrbDItem *itemPtr, int argc, Arg *args, int flags)
{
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
    itemPtr->base.size[0] = textItem->txt.textW + 2 * stylePtr->look.base.pad[0];
    itemPtr->base.size[1] = textItem->txt.textH + 2 * stylePtr->look.base.pad[1];
}

void
displayText(Pixmap pixmap, GC gc, OrbDItem *itemPtr, int x, int y, int width, int height,
            int flags)
{
    OrbItemDraw draw;
    if (!OrbBeginItemDraw(&draw, itemPtr, pixmap, x, y, width, height, flags)) {
        return;
    }
    OrbDrawItemText(&draw, &textItemOf(itemPtr)->txt, draw.x, draw.y);
    OrbEndItemDraw(&draw);
}

} // namespace

OrbDItemType orbTextItemType = {
    "text",
    ORB_DITEM_TEXT,
    createText,
    configureText,
    calculateTextSize,
    OrbDItemBodyComponent,
    displayText,
    OrbFreeDItemRecord,
    OrbDItemCommonStyleChanged,
    OrbDItemCommonLostStyle,
    OrbColorStyleCreate,
    OrbColorStyleConfigure,
    OrbColorStyleFree,
    OrbColorStyleSetTemplate,
    itemConfigSpecs,
    styleConfigSpecs,
    NULL,
};
