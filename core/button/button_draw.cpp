/*
 * button_draw.cpp --
 *
 *	Drawing a widget of the button family at idle time, through the
 *	kit's off-screen pass: the background in the look of its state, the
 *	contents (image, bitmap or text) by their anchor, the indicator left
 *	of them, the gray stipple of a disabled widget, then the border and
 *	the focus ring.
 */
#include "core/button/button_int.h"

namespace {

/* How the widget looks now: its border, the GC of its contents, its
 * relief, and how far a button's contents move with its relief. */
struct Look {
    Zel_3DBorder *border;
    GC gc;
    int relief;
    int offset;
};

bool
selected(const ZelButton *butPtr)
{
    return (butPtr->kit.flags & ZEL_BUTTON_SELECTED) != 0;
}

bool
isSelectKind(const ZelButton *butPtr)
{
    ZelButtonType type = ZelButtonTypeOf(butPtr);
    return type == ZEL_BUTTON_CHECK || type == ZEL_BUTTON_RADIO;
}

/*
 * lookOf --
 *
 *	A disabled widget with a disabled colour draws in it; an active one
 *	in the active colours (unless the look is strictly Motif's); a
 *	selected one without indicator shows the select colour, sunken.
 */
Look
lookOf(const ZelButton *butPtr)
{
    const ZelKitWidget *widgetPtr = &butPtr->kit;
    bool motif = Zel_StrictMotif(widgetPtr->window);
    Look look = {widgetPtr->border, butPtr->normalTextGC, widgetPtr->relief, 0};

    if (butPtr->state == zelDisabledUid && butPtr->disabledFg != NULL) {
        look.gc = butPtr->disabledGC;
    } else if (butPtr->state == zelActiveUid && !motif) {
        look.border = butPtr->activeBorder;
        look.gc = butPtr->activeTextGC;
    }
    bool plain = isSelectKind(butPtr) && !butPtr->indicatorOn;
    if (plain && selected(butPtr) && butPtr->state != zelActiveUid
        && butPtr->selectBorder != NULL) {
        look.border = butPtr->selectBorder;
    }
    if (plain) {
        look.relief = selected(butPtr) ? ZEL_RELIEF_SUNKEN : ZEL_RELIEF_RAISED;
    }
    if (ZelButtonTypeOf(butPtr) == ZEL_BUTTON_BUTTON && !motif) {
        look.offset = 1;
    }
    return look;
}

/* A raised button's contents move up and left, a sunken one's down and
 * right. */
int
reliefShift(const Look &look)
{
    return look.relief == ZEL_RELIEF_RAISED ? -look.offset
           : look.relief == ZEL_RELIEF_SUNKEN ? look.offset
                                              : 0;
}

XPoint
point(long long x, long long y)
{
    return {(short)ZelKitClampCoord(x), (short)ZelKitClampCoord(y)};
}

/* The flat GC of the select colour, or of the background without one. */
GC
selectFillGC(const ZelButton *butPtr)
{
    Zel_3DBorder *border =
        butPtr->selectBorder != NULL ? butPtr->selectBorder : butPtr->kit.border;
    return Zel_3DBorderGC(butPtr->kit.window, border, ZEL_3D_FLAT_GC);
}

/* A checkbutton's square, its top left corner at x, y: sunken and in
 * the select colour when selected. */
void
drawSquare(ZelButton *butPtr, Drawable drawable, const Look &look, int x, int y)
{
    Zel_Window *winPtr = butPtr->kit.window;
    int diameter = butPtr->indicatorDiameter;
    int border = butPtr->kit.borderWidth;

    if (diameter <= 2 * border) {
        return;
    }
    Zel_Draw3DRectangle(winPtr, drawable, look.border, x, y, diameter, diameter, border,
                        selected(butPtr) ? ZEL_RELIEF_SUNKEN : ZEL_RELIEF_RAISED);
    int inner = diameter - 2 * border;
    if (selected(butPtr)) {
        XFillRectangle(butPtr->kit.display, drawable, selectFillGC(butPtr), x + border,
                       y + border, (unsigned)inner, (unsigned)inner);
    } else {
        Zel_Fill3DRectangle(winPtr, drawable, butPtr->kit.border, x + border, y + border, inner,
                            inner, 0, ZEL_RELIEF_FLAT);
    }
}

/* A radiobutton's diamond, its left corner at x, y. */
void
drawDiamond(ZelButton *butPtr, Drawable drawable, const Look &look, int x, int y)
{
    Zel_Window *winPtr = butPtr->kit.window;
    long long radius = butPtr->indicatorDiameter / 2;
    XPoint corners[4] = {point(x, y), point(x + radius, y + radius), point(x + 2 * radius, y),
                         point(x + radius, y - radius)};
    int border = butPtr->kit.borderWidth;

    if (selected(butPtr)) {
        XFillPolygon(butPtr->kit.display, drawable, selectFillGC(butPtr), corners, 4, Convex,
                     CoordModeOrigin);
    } else {
        Zel_Fill3DPolygon(winPtr, drawable, butPtr->kit.border, corners, 4, border,
                          ZEL_RELIEF_FLAT);
    }
    Zel_Draw3DPolygon(winPtr, drawable, look.border, corners, 4, border,
                      selected(butPtr) ? ZEL_RELIEF_SUNKEN : ZEL_RELIEF_RAISED);
}

/*
 * drawContents --
 *
 *	The image, bitmap or text by its anchor inside the inset (and the
 *	pads, for text), right of the indicator's room.  Answers in *yPtr
 *	the vertical middle of the contents, where the indicator goes, and
 *	in *xPtr their left edge.
 */
void
drawContents(ZelButton *butPtr, Drawable drawable, const Look &look, const ZelKitArea *areaPtr,
             int *xPtr, int *yPtr)
{
    ZelKitWidget *widgetPtr = &butPtr->kit;
    Zel_Image *image = butPtr->image;
    int width, height, padX = 0, padY = 0;

    if (image != NULL && butPtr->selectImage != NULL && ZelButtonShowsSelectImage(butPtr)) {
        image = butPtr->selectImage;
    }
    if (image != NULL) {
        Zel_SizeOfImage(image, &width, &height);
    } else if (butPtr->bitmap != None) {
        Zel_SizeOfBitmap(widgetPtr->display, butPtr->bitmap, &width, &height);
    } else {
        width = butPtr->textWidth;
        height = butPtr->textHeight;
        padX = butPtr->padX;
        padY = butPtr->padY;
    }
    int x, y;
    ZelKitAnchor(butPtr->anchor, areaPtr->width, areaPtr->height,
                 widgetPtr->inset + padX + look.offset, widgetPtr->inset + padY + look.offset,
                 butPtr->indicatorSpace, width, height, &x, &y);
    x += reliefShift(look);
    y += reliefShift(look);

    if (image != NULL) {
        Zel_RedrawImage(image, 0, 0, width, height, drawable, x, y);
    } else if (butPtr->bitmap != None) {
        XSetClipOrigin(widgetPtr->display, look.gc, x, y);
        XCopyPlane(widgetPtr->display, butPtr->bitmap, drawable, look.gc, 0, 0,
                   (unsigned)width, (unsigned)height, x, y, 1);
        XSetClipOrigin(widgetPtr->display, look.gc, 0, 0);
    } else {
        ZelDisplayText(widgetPtr->display, drawable, butPtr->font, butPtr->text,
                       butPtr->numChars, x, y, butPtr->textWidth, butPtr->justify,
                       butPtr->underline, look.gc);
    }
    *xPtr = x;
    *yPtr = y + height / 2;
}

/* A disabled widget without its own colour, or showing an image, is
 * greyed: the stipple in the background's colour over the inside. */
void
drawStipple(ZelButton *butPtr, Drawable drawable, const ZelKitArea *areaPtr)
{
    ZelKitWidget *widgetPtr = &butPtr->kit;
    GC gc = butPtr->disabledGC;
    int inset = widgetPtr->inset;
    int width = areaPtr->width - 2 * inset, height = areaPtr->height - 2 * inset;

    if (butPtr->state != zelDisabledUid || gc == NULL || width <= 0 || height <= 0
        || (butPtr->disabledFg != NULL && butPtr->image == NULL)) {
        return;
    }
    bool inSelectColour = selected(butPtr) && !butPtr->indicatorOn && butPtr->selectBorder != NULL;
    if (inSelectColour) {
        XSetForeground(widgetPtr->display, gc, Zel_3DBorderColor(butPtr->selectBorder)->pixel);
    }
    XFillRectangle(widgetPtr->display, drawable, gc, inset, inset, (unsigned)width,
                   (unsigned)height);
    if (inSelectColour) {
        XSetForeground(widgetPtr->display, gc, Zel_3DBorderColor(widgetPtr->border)->pixel);
    }
}

/*
 * drawFrame --
 *
 *	The border in the look's border and relief (none when flat), and
 *	the focus ring: the kit draws them from the record's own fields,
 *	which the look lends for the call.
 */
void
drawFrame(ZelButton *butPtr, Drawable drawable, const Look &look)
{
    ZelKitWidget *widgetPtr = &butPtr->kit;
    Zel_3DBorder *ownBorder = widgetPtr->border;
    int ownRelief = widgetPtr->relief;

    widgetPtr->border = look.relief != ZEL_RELIEF_FLAT ? look.border : NULL;
    widgetPtr->relief = look.relief;
    ZelKitDrawBorder(widgetPtr, drawable);
    widgetPtr->border = ownBorder;
    widgetPtr->relief = ownRelief;
}

void
drawButton(ZelKitWidget *widgetPtr, Drawable drawable, unsigned what, ZelKitArea *areaPtr)
{
    ZelButton *butPtr = (ZelButton *)widgetPtr;
    Zel_Window *winPtr = widgetPtr->window;
    Look look = lookOf(butPtr);

    Zel_Fill3DRectangle(winPtr, drawable, look.border, 0, 0, areaPtr->width, areaPtr->height, 0,
                        ZEL_RELIEF_FLAT);
    int x, y;
    drawContents(butPtr, drawable, look, areaPtr, &x, &y);
    if (isSelectKind(butPtr) && butPtr->indicatorOn) {
        int left = x - butPtr->indicatorSpace;
        if (ZelButtonTypeOf(butPtr) == ZEL_BUTTON_CHECK) {
            drawSquare(butPtr, drawable, look, left, y - butPtr->indicatorDiameter / 2);
        } else {
            drawDiamond(butPtr, drawable, look, left, y);
        }
    }
    drawStipple(butPtr, drawable, areaPtr);
    drawFrame(butPtr, drawable, look);
}

} // namespace

void
ZelButtonDisplay(ZelKitWidget *widgetPtr, unsigned what)
{
    ZelKitOffscreen(widgetPtr, drawButton, what, ZEL_KIT_BORDER_NONE);
}
