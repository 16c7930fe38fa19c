/*
 * header.cpp --
 *
 *	The column headers of a hierarchical list: one record per column,
 *	made with the widget, each showing a display item of any type on a
 *	3-D background; their sizes and their drawing into the header
 *	subwindow, scrolled with the list.
 */
#include "ext/HList/hlist.h"

#include <stddef.h>

#define FIELD(name) offsetof(OrbHListColumnHeader, name)

Zel_ConfigSpec orbHListHeaderSpecs[] = {
    {ZEL_CONFIG_SYNONYM, "-bd", "headerBorderWidth", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_PIXELS, "-borderwidth", "headerBorderWidth", "BorderWidth", "2",
     FIELD(borderWidth), 0, NULL},
    {ZEL_CONFIG_BORDER, "-headerbackground", "headerBackground", "Background",
     "SystemButtonFace", FIELD(border), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_BORDER, "-headerbackground", "headerBackground", "Background", "White",
     FIELD(border), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_RELIEF, "-relief", "headerRelief", "Relief", "raised", FIELD(relief), 0, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

namespace {

void
freeHeader(OrbHListWidget *wPtr, OrbHListColumnHeader *hPtr)
{
    if (hPtr->item != NULL) {
        OrbHListFreeItem(wPtr, hPtr->item);
    }
    Zel_FreeOptions(orbHListHeaderSpecs, (char *)hPtr, wPtr->kit.display, 0);
    safefree(hPtr);
}

/* A header without an item, its options at their defaults. */
OrbHListColumnHeader *
newHeader(Mox_Interp *interp, OrbHListWidget *wPtr)
{
    OrbHListColumnHeader *hPtr = (OrbHListColumnHeader *)safecalloc(1, sizeof(*hPtr));

    hPtr->client.kind = ORB_HLIST_HEADER;
    hPtr->client.self = hPtr;
    hPtr->widget = wPtr;
    if (Zel_ConfigureWidget(interp, wPtr->kit.window, orbHListHeaderSpecs, 0, NULL,
                            (char *)hPtr, 0)
        != MOX_OK) {
        freeHeader(wPtr, hPtr);
        return NULL;
    }
    return hPtr;
}

int
isWindowItem(const OrbDItem *itemPtr)
{
    return itemPtr->base.itemType->type == ORB_DITEM_WINDOW;
}

} // namespace

int
OrbHListCreateHeaders(Mox_Interp *interp, OrbHListWidget *wPtr)
{
    wPtr->headers = (OrbHListColumnHeader **)safecalloc((size_t)wPtr->numColumns,
                                                        sizeof(OrbHListColumnHeader *));
    for (int i = 0; i < wPtr->numColumns; i++) {
        wPtr->headers[i] = newHeader(interp, wPtr);
        if (wPtr->headers[i] == NULL) {
            return MOX_ERROR;
        }
    }
    wPtr->kit.flags |= ORB_HLIST_HEADERS_DIRTY;
    return MOX_OK;
}

/* Whatever part of the array was made. */
void
OrbHListFreeHeaders(Mox_Interp *interp, OrbHListWidget *wPtr)
{
    if (wPtr->headers == NULL) {
        return;
    }
    for (int i = 0; i < wPtr->numColumns; i++) {
        if (wPtr->headers[i] != NULL) {
            freeHeader(wPtr, wPtr->headers[i]);
        }
    }
    safefree(wPtr->headers);
    wPtr->headers = NULL;
}

void
OrbHListComputeHeaderSize(OrbHListWidget *wPtr)
{
    wPtr->headerHeight = 0;
    for (int i = 0; i < wPtr->numColumns; i++) {
        OrbHListColumnHeader *hPtr = wPtr->headers[i];
        int width = hPtr->item != NULL ? hPtr->item->base.size[0] : 0;
        int height = hPtr->item != NULL ? hPtr->item->base.size[1] : 0;
        hPtr->width = width + 2 * hPtr->borderWidth;
        if (height + 2 * hPtr->borderWidth > wPtr->headerHeight) {
            wPtr->headerHeight = height + 2 * hPtr->borderWidth;
        }
    }
    wPtr->kit.flags &= ~ORB_HLIST_HEADERS_DIRTY;
}

/*
 * OrbHListDrawHeader --
 *
 *	The row of headers at x, y of the drawable, shifted left by the
 *	view's horizontal offset; the last header reaches the right edge.
 *	Window items live in the widget window, where the header subwindow
 *	sits at the inset: they are placed by it too, and raised above the
 *	subwindow when asked.
 */
void
OrbHListDrawHeader(OrbHListWidget *wPtr, Drawable drawable, GC gc, int x, int y, int width,
                   int height, int xOffset)
{
    int raise = (wPtr->kit.flags & ORB_HLIST_RAISE_WINDOWS) != 0;
    int inset = wPtr->kit.inset;
    int drawn = 0;

    x -= xOffset;
    if (raise && wPtr->headerWin != NULL && wPtr->headerWin->windowId != None) {
        XRaiseWindow(wPtr->kit.display, wPtr->headerWin->windowId);
    }
    for (int i = 0; i < wPtr->numColumns; i++) {
        OrbHListColumnHeader *hPtr = wPtr->headers[i];
        int cw = wPtr->actualSize[i].width;
        if (i == wPtr->numColumns - 1 && drawn + cw < width) {
            cw = width - drawn;
        }
        Zel_Fill3DRectangle(wPtr->kit.window, drawable, hPtr->border, x, y, cw,
                            wPtr->headerHeight, hPtr->borderWidth, hPtr->relief);
        OrbDItem *itemPtr = hPtr->item;
        if (itemPtr != NULL) {
            int shift = isWindowItem(itemPtr) ? inset : 0;
            Orb_DItemDisplay(drawable, gc, itemPtr, x + hPtr->borderWidth + shift,
                             y + hPtr->borderWidth + shift,
                             wPtr->actualSize[i].width - 2 * hPtr->borderWidth,
                             wPtr->headerHeight - 2 * hPtr->borderWidth, ORB_DITEM_NORMAL_FG);
            Zel_Window *itemWin = isWindowItem(itemPtr) ? itemPtr->window.window : NULL;
            if (raise && itemWin != NULL) {
                if (itemWin->windowId == None) {
                    Zel_MakeWindowExist(itemWin);
                }
                XRaiseWindow(wPtr->kit.display, itemWin->windowId);
            }
        }
        x += cw;
        drawn += cw;
    }
    wPtr->kit.flags &= ~ORB_HLIST_RAISE_WINDOWS;
}
