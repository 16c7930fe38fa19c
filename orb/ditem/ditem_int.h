/*
 * ditem_int.h --
 *
 *	What the display item code of zelmain shares: the records of the
 *	built-in item types and of their styles, the steps their procedures
 *	have in common, and the style services the items call.  Modules
 *	see only zel/orb.h.
 */
#ifndef ZEL_ORB_DITEM_DITEM_INT_H
#define ZEL_ORB_DITEM_DITEM_INT_H

#include "zel/api.h"
#include "zel/config.h"
#include "zel/lang.h"
#include "zel/orb.h"
#include "zel/window.h"

/* A zeroed record; running out of memory is fatal. */
void *OrbDItemAlloc(size_t size);

/*
 * Styles with colours (text, imagetext, image).  Per state: the two
 * colours and the shared GCs made of them, the foreground GC drawing in
 * the foreground on the background, the background GC filling in the
 * background.
 */
struct OrbStateLook {
    XColor *bg;
    XColor *fg;
    GC foreGC;
    GC backGC;
};

struct OrbColorStyle {
    OrbBaseStyle base;
    OrbStateLook colors[ORB_DITEM_NUM_STATES];
    Display *display;           /* for the GCs, which may outlive the window */
};

/* Text and imagetext styles; the text style has no gap option. */
struct OrbTextStyle {
    OrbColorStyle look;
    int wrapLength;
    int justify;
    XFontStruct *font;
    int gap;
};

/* The parts of the text, imagetext and image items. */
struct OrbItemText {
    Arg text;                   /* -text, or NULL */
    int numChars;
    int textW, textH;           /* the laid-out text */
    int underline;              /* index of the underlined character, -1 none */
};

struct OrbItemImage {
    char *imageString;          /* -image, or NULL */
    Zel_Image *image;           /* got anew at every configure */
    int imageW, imageH;
};

struct OrbTextItem {
    OrbBaseDItem base;
    OrbItemText txt;
};

struct OrbImageTextItem {
    OrbBaseDItem base;
    Pixmap bitmap;              /* -bitmap, or None */
    int bitmapW, bitmapH;
    OrbItemImage img;
    OrbItemText txt;
    int showImage;
    int showText;
};

struct OrbImageItem {
    OrbBaseDItem base;
    OrbItemImage img;
};

/* The built-in types, in the order the boot registers them. */
extern OrbDItemType orbTextItemType;
extern OrbDItemType orbImageItemType;
extern OrbDItemType orbImageTextItemType;
extern OrbDItemType orbWindowItemType;

/* "-itemtype" of an item record, which names the item's own type. */
extern Zel_CustomOption orbItemTypeFieldOption;

/*
 * Steps of an item configure that every type takes: the words, then the
 * default style when the item has none, then settle (NULL for none: the
 * type's own checks, which may fail), then the size, or the style-changed
 * procedure when the style changed.
 */
typedef int OrbItemSettleProc(OrbDItem *itemPtr, ClientData before);
int OrbConfigureDItem(OrbDItem *itemPtr, int argc, Arg *args, int flags,
                      OrbItemSettleProc *settle, ClientData before);

/* The component procedure of every built-in type: all of it is "body". */
const char *OrbDItemBodyComponent(OrbDItem *itemPtr, int x, int y);

/* The style-changed and lost-style procedures of every built-in type. */
void OrbDItemCommonStyleChanged(OrbDItem *itemPtr);
void OrbDItemCommonLostStyle(OrbDItem *itemPtr);

/* Tells the widget that the item's size may have changed. */
void OrbDItemTellSizeChanged(OrbDItem *itemPtr);

/* The text part: laid out with the style's font and wrap length. */
void OrbLayoutItemText(OrbItemText *txt, OrbTextStyle *stylePtr);
const char *OrbItemTextString(const OrbItemText *txt);

/* The image part: measured; the configure of an item with one, which
 * gets the handle again for -image every time (failing when the core
 * refuses the name), and its free. */
void OrbMeasureItemImage(OrbItemImage *img);
int OrbConfigureImageDItem(OrbDItem *itemPtr, OrbItemImage *img, int argc, Arg *args,
                           int flags);
void OrbFreeImageDItem(OrbDItem *itemPtr, OrbItemImage *img);

/* The item's size: its contents' and twice its style's pads. */
void OrbSetDItemSize(OrbDItem *itemPtr, int width, int height);

/* Free of an item: the style let go, the options released, the record
 * freed. */
void OrbFreeDItemRecord(OrbDItem *itemPtr);

/* A new item of a type whose record has size bytes, its head filled. */
OrbDItem *OrbNewDItem(OrbDispData *ddPtr, OrbDItemType *typePtr, size_t size);

/*
 * One drawing of a coloured item into its box: the GCs of the state
 * flags, the cell's sub-region, the box filled with the background, and
 * the item's origin placed in the box by the style's anchor.  Begin
 * answers false for an empty box, where nothing is drawn.
 */
struct OrbItemDraw {
    Display *display;
    Drawable drawable;
    GC backGC;
    GC foreGC;
    OrbpSubRegion subRegion;
    OrbTextStyle *style;        /* its look only, for an image item */
    int x, y;                   /* the placed origin, pads included */
};

bool OrbBeginItemDraw(OrbItemDraw *drawPtr, OrbDItem *itemPtr, Drawable drawable, int x,
                      int y, int width, int height, int flags);
void OrbEndItemDraw(OrbItemDraw *drawPtr);

/* The text part drawn at x, y, with the style's font and justification. */
void OrbDrawItemText(OrbItemDraw *drawPtr, OrbItemText *txt, int x, int y);

/* The height of the item, pads left out, that a part of partHeight
 * leaves free; 0 when it leaves none. */
int OrbSpareHeight(OrbDItem *itemPtr, int partHeight);

/* The type record of a coloured type: its own procedures and tables,
 * and those all of them share. */
#define ORB_COLOR_ITEM_TYPE(name, number, create, configure, size, display, free,   \
                            itemSpecs, styleSpecs)                                   \
    {name, number, create, configure, size, OrbDItemBodyComponent, display, free,    \
     OrbDItemCommonStyleChanged, OrbDItemCommonLostStyle, OrbColorStyleCreate,       \
     OrbColorStyleConfigure, OrbColorStyleFree, OrbColorStyleSetTemplate, itemSpecs, \
     styleSpecs, NULL}

/* The style procedures of the three coloured types. */
OrbDItemStyle *OrbColorStyleCreate(Mox_Interp *interp, Zel_Window *winPtr,
                                   OrbDItemType *typePtr, const char *name);
int OrbColorStyleConfigure(OrbDItemStyle *stylePtr, int argc, Arg *args, int flags);
void OrbColorStyleFree(OrbDItemStyle *stylePtr);
void OrbColorStyleSetTemplate(OrbDItemStyle *stylePtr, OrbStyleTemplate *tmplPtr);

/* The colours of an item's style, or NULL for a type without them. */
OrbStateLook *OrbDItemLook(OrbDItem *itemPtr);

/* Attaching an item to a style (panics when it is attached already). */
void OrbDItemStyleAttach(OrbDItemStyle *stylePtr, OrbDItem *itemPtr);

/*
 * The option rows that every coloured style table begins with, and the
 * colour rows it ends with (the end row included); the rows of a type go
 * between them.
 */
#define ORB_STYLE_HEAD_ROWS                                                        \
    {ZEL_CONFIG_ANCHOR, "-anchor", "anchor", "Anchor", "w",                      \
     offsetof(OrbBaseStyle, anchor), 0, NULL},                                   \
    {ZEL_CONFIG_SYNONYM, "-bg", "background", NULL, NULL, 0, 0, NULL},           \
    {ZEL_CONFIG_SYNONYM, "-fg", "foreground", NULL, NULL, 0, 0, NULL}

#define ORB_STYLE_PAD_ROWS(deflt)                                                \
    {ZEL_CONFIG_PIXELS, "-padx", "padX", "Pad", deflt,                           \
     offsetof(OrbBaseStyle, pad[0]), 0, NULL},                                   \
    {ZEL_CONFIG_PIXELS, "-pady", "padY", "Pad", deflt,                           \
     offsetof(OrbBaseStyle, pad[1]), 0, NULL}

#define ORB_STYLE_COLOR_ROW(option, dbName, dbClass, field, colour, mono)        \
    {ZEL_CONFIG_COLOR, option, dbName, dbClass, colour,                          \
     offsetof(OrbColorStyle, field), ZEL_CONFIG_COLOR_ONLY, NULL},               \
    {ZEL_CONFIG_COLOR, option, dbName, dbClass, mono,                            \
     offsetof(OrbColorStyle, field), ZEL_CONFIG_MONO_ONLY, NULL}

#define ORB_STYLE_COLOR_ROWS                                                     \
    ORB_STYLE_COLOR_ROW("-background", "background", "Background",              \
                        colors[0].bg, "SystemButtonFace", "White"),              \
    ORB_STYLE_COLOR_ROW("-foreground", "foreground", "Foreground",              \
                        colors[0].fg, "Black", "Black"),                         \
    ORB_STYLE_COLOR_ROW("-activebackground", "activeBackground",                \
                        "ActiveBackground", colors[1].bg,                        \
                        "SystemButtonHighlight", "Black"),                       \
    ORB_STYLE_COLOR_ROW("-activeforeground", "activeForeground",                \
                        "ActiveForeground", colors[1].fg, "Black", "White"),     \
    ORB_STYLE_COLOR_ROW("-selectbackground", "selectBackground",                \
                        "SelectBackground", colors[2].bg, "SystemHighlight",     \
                        "Black"),                                                \
    ORB_STYLE_COLOR_ROW("-selectforeground", "selectForeground",                \
                        "SelectForeground", colors[2].fg, "Black", "White"),     \
    ORB_STYLE_COLOR_ROW("-disabledbackground", "disabledBackground",            \
                        "DisabledBackground", colors[3].bg,                      \
                        "SystemDisabledText", "White"),                          \
    ORB_STYLE_COLOR_ROW("-disabledforeground", "disabledForeground",            \
                        "DisabledForeground", colors[3].fg, "Black", "Black"),   \
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL}

/* The rows of the styles with a text: the font (bold Helvetica at 12
 * points), then after the rows of the type, justification, pads and wrap
 * length. */
#define ORB_STYLE_FONT_ROW                                                       \
    {ZEL_CONFIG_FONT, "-font", "font", "Font",                                   \
     "-Adobe-Helvetica-Bold-R-Normal--*-120-*-*-*-*-*-*",                        \
     offsetof(OrbTextStyle, font), 0, NULL}

#define ORB_STYLE_TEXT_ROWS                                                      \
    {ZEL_CONFIG_JUSTIFY, "-justify", "justify", "Justyfy", "left",               \
     offsetof(OrbTextStyle, justify), ZEL_CONFIG_NULL_OK, NULL},                 \
    ORB_STYLE_PAD_ROWS("2"),                                                     \
    {ZEL_CONFIG_PIXELS, "-wraplength", "wrapLength", "WrapLength", "0",          \
     offsetof(OrbTextStyle, wrapLength), 0, NULL}

/* The last rows of the item tables with a text, and their end row. */
#define ORB_ITEM_TEXT_ROWS(record)                                               \
    {ZEL_CONFIG_LANGARG, "-text", "text", "Text", "", offsetof(record, txt.text), \
     ZEL_CONFIG_NULL_OK, NULL},                                                  \
    {ZEL_CONFIG_INT, "-underline", "underline", "Underline", "-1",               \
     offsetof(record, txt.underline), 0, NULL},                                  \
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL}

/* The rows every item table begins with. */
#define ORB_ITEM_TYPE_ROW(typeName)                                              \
    {ZEL_CONFIG_CUSTOM, "-itemtype", "itemType", "ItemType", typeName,           \
     offsetof(OrbBaseDItem, itemType), 0, &orbItemTypeFieldOption}

#define ORB_ITEM_STYLE_ROW(dbName, dbClass)                                      \
    {ZEL_CONFIG_CUSTOM, "-style", dbName, dbClass, "",                           \
     offsetof(OrbBaseDItem, style), ZEL_CONFIG_NULL_OK, &orbDItemStyleOption}

#endif /* ZEL_ORB_DITEM_DITEM_INT_H */
