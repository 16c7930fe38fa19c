/*
 * window_item.cpp --
 *
 *	The "window" display item: a child window of the widget shown in a
 *	cell.  It draws nothing; displaying it maps the window and gives it
 *	the cell.  While it holds the window the item is its geometry
 *	manager, so that the window's size requests reach the widget as a
 *	size change of the item.  The widgets keep the window items they
 *	showed on a list marked with the serial of their redraw, to unmap
 *	those that a redraw no longer shows.
 */
#include "orb/ditem/ditem_int.h"
#include "zel/orb_options.h"
#include "zel/window.h"

#include <stdlib.h>

namespace {

Zel_ConfigSpec itemConfigSpecs[] = {
    ORB_ITEM_TYPE_ROW("window"),
    ORB_ITEM_STYLE_ROW("windowStyle", "WindowStyle"),
    {ZEL_CONFIG_SYNONYM, "-widget", "window", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_WINDOW, "-window", "window", "Window", "", offsetof(OrbWindowItem, window),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL}};

Zel_ConfigSpec styleConfigSpecs[] = {
    {ZEL_CONFIG_ANCHOR, "-anchor", "anchor", "Anchor", "w", offsetof(OrbBaseStyle, anchor), 0,
     NULL},
    ORB_STYLE_PAD_ROWS("0"),
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL}};

OrbListInfo windowItemListInfo = {offsetof(OrbWindowItem, next), -1};

void structureProc(ClientData clientData, XEvent *eventPtr);
void requestProc(ClientData clientData, Zel_Window *winPtr);
void lostSlaveProc(ClientData clientData, Zel_Window *winPtr);

Zel_GeomMgr windowItemGeomMgr = {"orbWindowItem", requestProc, lostSlaveProc};

OrbWindowItem *
windowItemOf(OrbDItem *itemPtr)
{
    return &itemPtr->window;
}

bool
inWidget(OrbWindowItem *wiPtr)
{
    return wiPtr->window->parent == wiPtr->base.dispData->zelwin;
}

/* The item lets go of a window that stays alive. */
void
releaseWindow(OrbWindowItem *wiPtr, Zel_Window *winPtr)
{
    Zel_DeleteEventHandler(winPtr, StructureNotifyMask, structureProc, wiPtr);
    Zel_ManageGeometry(winPtr, NULL, NULL);
    Zel_UnmapWindow(winPtr);
}

void
unmapWindowItem(OrbWindowItem *wiPtr)
{
    if (wiPtr->window == NULL) {
        return;
    }
    if (!inWidget(wiPtr)) {
        Zel_UnmaintainGeometry(wiPtr->window, wiPtr->base.dispData->zelwin);
    }
    Zel_UnmapWindow(wiPtr->window);
}

/* The item's size again; the widget hears of it when it differs. */
void
resize(OrbWindowItem *wiPtr, bool tellAlways)
{
    OrbDItem *itemPtr = (OrbDItem *)wiPtr;
    int oldWidth = wiPtr->base.size[0], oldHeight = wiPtr->base.size[1];
    itemPtr->base.itemType->calculateSizeProc(itemPtr);
    if (tellAlways || oldWidth != wiPtr->base.size[0] || oldHeight != wiPtr->base.size[1]) {
        OrbDItemTellSizeChanged(itemPtr);
    }
}

void
structureProc(ClientData clientData, XEvent *eventPtr)
{
    OrbWindowItem *wiPtr = (OrbWindowItem *)clientData;
    if (eventPtr->type == DestroyNotify) {
        wiPtr->window = NULL;
    }
    resize(wiPtr, false);
}

void
requestProc(ClientData clientData, Zel_Window *winPtr)
{
    resize((OrbWindowItem *)clientData, true);
}

/* Another manager took the window. */
void
lostSlaveProc(ClientData clientData, Zel_Window *winPtr)
{
    OrbWindowItem *wiPtr = (OrbWindowItem *)clientData;
    if (wiPtr->window == NULL) {
        return;
    }
    bool maintained = !inWidget(wiPtr);
    wiPtr->window = NULL;
    Zel_DeleteEventHandler(winPtr, StructureNotifyMask, structureProc, wiPtr);
    Zel_ManageGeometry(winPtr, NULL, NULL);
    if (maintained) {
        Zel_UnmaintainGeometry(winPtr, wiPtr->base.dispData->zelwin);
    }
    Zel_UnmapWindow(winPtr);
    resize(wiPtr, true);
}

OrbDItem *
createWindowItem(OrbDispData *ddPtr, OrbDItemType *typePtr)
{
    return OrbNewDItem(ddPtr, typePtr, sizeof(OrbWindowItem));
}

/* The window held before a configure, and whether its options went
 * through. */
struct WindowChange {
    Zel_Window *oldWindow;
    bool optionsApplied;
};

/*
 * takeWindow --
 *
 *	After the options: a new window must be a child of the widget and
 *	not a top-level window; the item then watches and manages it.  A
 *	refused window leaves the item without one.
 */
int
takeWindow(OrbDItem *itemPtr, ClientData before)
{
    OrbWindowItem *wiPtr = windowItemOf(itemPtr);
    WindowChange *change = (WindowChange *)before;
    Zel_Window *winPtr = wiPtr->window;
    Zel_Window *widget = wiPtr->base.dispData->zelwin;
    Mox_Interp *interp = wiPtr->base.dispData->interp;

    change->optionsApplied = true;
    if (winPtr == change->oldWindow) {
        return MOX_OK;
    }
    if (change->oldWindow != NULL) {
        releaseWindow(wiPtr, change->oldWindow);
    }
    if (winPtr == NULL) {
        return MOX_OK;
    }
    if (winPtr->parent != widget) {
        Mox_AppendResult(interp, "can't use ", winPtr->path,
                         " in a window item of the master widget: must be a child", " of ",
                         widget->path, NULL);
        wiPtr->window = NULL;
        return MOX_ERROR;
    }
    if (winPtr->flags & ZEL_TOP_LEVEL) {
        Mox_AppendResult(interp, "can't manage toplevel window", winPtr->path,
                         " as a window item of ", winPtr->parent->path, NULL);
        wiPtr->window = NULL;
        return MOX_ERROR;
    }
    Zel_CreateEventHandler(winPtr, StructureNotifyMask, structureProc, wiPtr);
    Zel_ManageGeometry(winPtr, &windowItemGeomMgr, wiPtr);
    return MOX_OK;
}

/* Options that fail part way leave the item with the window it manages
 * and watches, whatever the words stored. */
int
configureWindowItem(OrbDItem *itemPtr, int argc, Arg *args, int flags)
{
    OrbWindowItem *wiPtr = windowItemOf(itemPtr);
    WindowChange change = {wiPtr->window, false};
    int code = OrbConfigureDItem(itemPtr, argc, args, flags, takeWindow, &change);
    if (code != MOX_OK && !change.optionsApplied) {
        wiPtr->window = change.oldWindow;
    }
    return code;
}

void
calculateWindowItemSize(OrbDItem *itemPtr)
{
    OrbWindowItem *wiPtr = windowItemOf(itemPtr);
    OrbDItemStyle *stylePtr = wiPtr->base.style;
    int padX = stylePtr != NULL ? stylePtr->base.pad[0] : 0;
    int padY = stylePtr != NULL ? stylePtr->base.pad[1] : 0;
    wiPtr->base.size[0] = 2 * padX;
    wiPtr->base.size[1] = 2 * padY;
    if (wiPtr->window != NULL) {
        wiPtr->base.size[0] += wiPtr->window->requestedWidth;
        wiPtr->base.size[1] += wiPtr->window->requestedHeight;
    }
}

/* The window gets the box less the pads, from where the anchor places
 * the item; a box with no room left hides it. */
void
displayWindowItem(Pixmap pixmap, GC gc, OrbDItem *itemPtr, int x, int y, int width,
                  int height, int flags)
{
    OrbWindowItem *wiPtr = windowItemOf(itemPtr);
    OrbDItemStyle *stylePtr = wiPtr->base.style;
    if (wiPtr->window == NULL || stylePtr == NULL) {
        return;
    }
    Zel_Window *widget = wiPtr->base.dispData->zelwin;
    const int *pad = stylePtr->base.pad;
    OrbDItemGetAnchor(stylePtr->base.anchor, x, y, width, height, wiPtr->base.size[0],
                      wiPtr->base.size[1], &x, &y);
    x += pad[0];
    y += pad[1];
    width -= 2 * pad[0];
    height -= 2 * pad[1];

    if (width <= 0 || height <= 0) {
        unmapWindowItem(wiPtr);
    } else if (inWidget(wiPtr)) {
        Zel_MapWindow(wiPtr->window);
        Zel_MoveResizeWindow(wiPtr->window, x, y, width, height);
    } else {
        Zel_MaintainGeometry(wiPtr->window, widget, x, y, width, height);
    }
}

void
freeWindowItem(OrbDItem *itemPtr)
{
    OrbWindowItem *wiPtr = windowItemOf(itemPtr);
    if (wiPtr->window != NULL) {
        releaseWindow(wiPtr, wiPtr->window);
        wiPtr->window = NULL;
    }
    OrbFreeDItemRecord(itemPtr);
}

/*
 * The window style: only the anchor and the pads.  A pad change is told
 * to the items; taking a template's pads is not, since the configure
 * that follows finds the pads unchanged.
 */

OrbDItemStyle *
createWindowStyle(Mox_Interp *interp, Zel_Window *winPtr, OrbDItemType *typePtr,
                  const char *name)
{
    OrbDItemStyle *stylePtr = (OrbDItemStyle *)OrbDItemAlloc(sizeof(OrbBaseStyle));
    stylePtr->base.anchor = ZEL_ANCHOR_CENTER;
    return stylePtr;
}

int
configureWindowStyle(OrbDItemStyle *stylePtr, int argc, Arg *args, int flags)
{
    OrbBaseStyle *base = &stylePtr->base;
    int oldPadX = base->pad[0], oldPadY = base->pad[1];
    if (!(flags & ORB_DITEM_STYLE_GCS_ONLY)
            && Zel_ConfigureWidget(base->interp, base->zelwin, base->diType->styleConfigSpecs,
                                   argc, args, (char *)stylePtr, flags) != MOX_OK) {
        return MOX_ERROR;
    }
    if (oldPadX != base->pad[0] || oldPadY != base->pad[1]) {
        OrbDItemStyleChanged(base->diType, stylePtr);
    }
    return MOX_OK;
}

/* Its options own nothing. */
void
freeWindowStyle(OrbDItemStyle *stylePtr)
{
    free(stylePtr);
}

void
setWindowStyleTemplate(OrbDItemStyle *stylePtr, OrbStyleTemplate *tmplPtr)
{
    if (tmplPtr->flags & ORB_TEMPLATE_PADX) {
        stylePtr->base.pad[0] = tmplPtr->pad[0];
    }
    if (tmplPtr->flags & ORB_TEMPLATE_PADY) {
        stylePtr->base.pad[1] = tmplPtr->pad[1];
    }
    configureWindowStyle(stylePtr, 0, NULL, ORB_DITEM_STYLE_GCS_ONLY);
}

} // namespace

OrbDItemType orbWindowItemType = {
    "window",
    ORB_DITEM_WINDOW,
    createWindowItem,
    configureWindowItem,
    calculateWindowItemSize,
    OrbDItemBodyComponent,
    displayWindowItem,
    freeWindowItem,
    OrbDItemCommonStyleChanged,
    OrbDItemCommonLostStyle,
    createWindowStyle,
    configureWindowStyle,
    freeWindowStyle,
    setWindowStyleTemplate,
    itemConfigSpecs,
    styleConfigSpecs,
    NULL,
};

/*
 * The list of shown window items.
 */

extern "C" void
Orb_SetWindowItemSerial(OrbLinkList *lPtr, OrbDItem *itemPtr, int serial)
{
    itemPtr->window.serial = serial;
    Orb_LinkListAppend(&windowItemListInfo, lPtr, (char *)itemPtr, 0);
}

extern "C" void
Orb_UnmapInvisibleWindowItems(OrbLinkList *lPtr, int serial)
{
    OrbListIterator li;
    Orb_LinkListIteratorInit(&li);
    for (Orb_LinkListStart(&windowItemListInfo, lPtr, &li); li.curr != NULL;
         Orb_LinkListNext(&windowItemListInfo, lPtr, &li)) {
        OrbWindowItem *wiPtr = (OrbWindowItem *)li.curr;
        if (wiPtr->serial != serial) {
            unmapWindowItem(wiPtr);
            Orb_LinkListDelete(&windowItemListInfo, lPtr, &li);
        }
    }
}

extern "C" void
Orb_WindowItemListRemove(OrbLinkList *lPtr, OrbDItem *itemPtr)
{
    OrbListIterator li;
    Orb_LinkListIteratorInit(&li);
    if (Orb_LinkListFind(&windowItemListInfo, lPtr, (char *)itemPtr, &li)) {
        unmapWindowItem(windowItemOf(itemPtr));
        Orb_LinkListDelete(&windowItemListInfo, lPtr, &li);
    }
}
