/*
 * scrollbar_draw.cpp --
 *
 *	Drawing a scrollbar at idle time, through the kit's off-screen
 *	pass: the highlight ring and the border first, then the trough,
 *	the two arrows as 3-D triangles and the slider as a 3-D rectangle,
 *	each element in the active colours and relief while it is active.
 */
#include "scrollbar.h"

namespace {

/* How an element looks: raised in the background, unless active. */
struct Look {
    Zel_3DBorder *border;
    int relief;
};

Look
lookOf(const ZelScrollbar *scrollPtr, int element)
{
    if (scrollPtr->activeElement == element) {
        return {scrollPtr->activeBorder, scrollPtr->activeRelief};
    }
    return {scrollPtr->kit.border, ZEL_RELIEF_RAISED};
}

XPoint
point(long long x, long long y)
{
    return {(short)ZelKitClampCoord(x), (short)ZelKitClampCoord(y)};
}

/*
 * The arrows' corners.  With I the inset, T the thickness inside it,
 * A the arrow length and W and H the window's size, each triangle
 * reaches one pixel into the border at its base.
 */
void
arrowPoints(const ZelScrollbar *scrollPtr, XPoint arrow1[3], XPoint arrow2[3])
{
    long long i = scrollPtr->kit.inset;
    long long t = ZelScrollbarThickness(scrollPtr) - 2 * i;
    long long a = scrollPtr->arrowLength;
    long long w = scrollPtr->kit.window->winChanges.width;
    long long h = scrollPtr->kit.window->winChanges.height;

    if (scrollPtr->vertical) {
        arrow1[0] = point(i - 1, i + a - 1);
        arrow1[1] = point(i + t, i + a - 1);
        arrow1[2] = point(i + t / 2, i - 1);
        arrow2[0] = point(i, h - a - i + 1);
        arrow2[1] = point(i + t / 2, h - i);
        arrow2[2] = point(i + t, h - a - i + 1);
    } else {
        arrow1[0] = point(i + a - 1, i - 1);
        arrow1[1] = point(i, i + t / 2);
        arrow1[2] = point(i + a - 1, i + t);
        arrow2[0] = point(w - a - i + 1, i - 1);
        arrow2[1] = point(w - a - i + 1, i + t);
        arrow2[2] = point(w - i, i + t / 2);
    }
}

void
drawScrollbar(ZelKitWidget *widgetPtr, Drawable drawable, unsigned what, ZelKitArea *areaPtr)
{
    ZelScrollbar *scrollPtr = (ZelScrollbar *)widgetPtr;
    Zel_Window *winPtr = widgetPtr->window;
    int inset = widgetPtr->inset;
    int elementBorder = scrollPtr->elementBorderWidth >= 0 ? scrollPtr->elementBorderWidth
                                                           : widgetPtr->borderWidth;
    int innerWidth = areaPtr->width - 2 * inset;
    int innerHeight = areaPtr->height - 2 * inset;

    if (innerWidth > 0 && innerHeight > 0) {
        XFillRectangle(widgetPtr->display, drawable, scrollPtr->troughGC, inset, inset,
                       (unsigned)innerWidth, (unsigned)innerHeight);
    }

    XPoint arrows[2][3];
    arrowPoints(scrollPtr, arrows[0], arrows[1]);
    const int arrowElements[2] = {ZEL_SCROLLBAR_ARROW1, ZEL_SCROLLBAR_ARROW2};
    for (int i = 0; i < 2; i++) {
        Look look = lookOf(scrollPtr, arrowElements[i]);
        Zel_Fill3DPolygon(winPtr, drawable, look.border, arrows[i], 3, elementBorder,
                          look.relief);
    }

    int across = ZelScrollbarThickness(scrollPtr) - 2 * inset;
    int along = scrollPtr->sliderLast - scrollPtr->sliderFirst;
    if (across > 0 && along > 0) {
        Look look = lookOf(scrollPtr, ZEL_SCROLLBAR_SLIDER);
        if (scrollPtr->vertical) {
            Zel_Fill3DRectangle(winPtr, drawable, look.border, inset, scrollPtr->sliderFirst,
                                across, along, elementBorder, look.relief);
        } else {
            Zel_Fill3DRectangle(winPtr, drawable, look.border, scrollPtr->sliderFirst, inset,
                                along, across, elementBorder, look.relief);
        }
    }
}

} // namespace

void
ZelScrollbarDisplay(ZelKitWidget *widgetPtr, unsigned what)
{
    ZelKitOffscreen(widgetPtr, drawScrollbar, what, ZEL_KIT_BORDER_BEFORE);
}
