/*
 * item_types.cpp --
 *
 *	The registry of display item types and the generic item operations,
 *	which only hand the item to its type, and what the types share for
 *	drawing: the GCs of a drawing state, the place of an item in a box by
 *	its anchor, and the background fill.
 */
#include "orb/ditem/ditem_int.h"

#include <stdlib.h>
#include <string.h>

namespace {

/* Newest first; filled at start-up and never shrinks. */
OrbDItemType *typeList;

} // namespace

void *
OrbDItemAlloc(size_t size)
{
    void *record = calloc(1, size);
    if (record == NULL) {
        Mox_Panic("out of memory for a display item record of %zu bytes", size);
    }
    return record;
}

extern "C" void
Orb_AddDItemType(OrbDItemType *typePtr)
{
    typePtr->next = typeList;
    typeList = typePtr;
}

/*
 * Orb_GetDItemType --
 *
 *	The type of exactly that name; NULL, with a message when an
 *	interpreter is given, for none.
 */
extern "C" OrbDItemType *
Orb_GetDItemType(Mox_Interp *interp, const char *type)
{
    for (OrbDItemType *typePtr = typeList; typePtr != NULL; typePtr = typePtr->next) {
        if (strcmp(typePtr->name, type) == 0) {
            return typePtr;
        }
    }
    if (interp != NULL) {
        Mox_AppendResult(interp, "unknown display type \"", type, "\"", NULL);
    }
    return NULL;
}

extern "C" OrbDItem *
Orb_DItemCreate(OrbDispData *ddPtr, const char *type)
{
    OrbDItemType *typePtr = Orb_GetDItemType(ddPtr->interp, type);
    return typePtr != NULL ? typePtr->createProc(ddPtr, typePtr) : NULL;
}

extern "C" int
Orb_DItemConfigure(OrbDItem *itemPtr, int argc, Arg *args, int flags)
{
    return itemPtr->base.itemType->configureProc(itemPtr, argc, args, flags);
}

extern "C" void
Orb_DItemCalculateSize(OrbDItem *itemPtr)
{
    itemPtr->base.itemType->calculateSizeProc(itemPtr);
}

extern "C" const char *
Orb_DItemComponent(OrbDItem *itemPtr, int x, int y)
{
    return itemPtr->base.itemType->componentProc(itemPtr, x, y);
}

extern "C" void
Orb_DItemDisplay(Pixmap pixmap, GC gc, OrbDItem *itemPtr, int x, int y, int width, int height,
                 int flags)
{
    itemPtr->base.itemType->displayProc(pixmap, gc, itemPtr, x, y, width, height, flags);
}

extern "C" void
Orb_DItemFree(OrbDItem *itemPtr)
{
    itemPtr->base.itemType->freeProc(itemPtr);
}

/*
 * Drawing states.
 */

namespace {

/* The state a set of flags asks for, selected first: the bit of each
 * state in the background flags, in the order they win. */
const struct {
    int bit;
    int state;
} statePriority[] = {
    {ORB_DITEM_SELECTED_BG, ORB_DITEM_SELECTED},
    {ORB_DITEM_DISABLED_BG, ORB_DITEM_DISABLED},
    {ORB_DITEM_ACTIVE_BG, ORB_DITEM_ACTIVE},
    {ORB_DITEM_NORMAL_BG, ORB_DITEM_NORMAL},
};

/* The state whose bit is set in the low four flags, or -1. */
int
stateOf(int bits)
{
    for (const auto &entry : statePriority) {
        if (bits & entry.bit) {
            return entry.state;
        }
    }
    return -1;
}

} // namespace

OrbStateLook *
OrbDItemLook(OrbDItem *itemPtr)
{
    OrbDItemStyle *stylePtr = itemPtr->base.style;
    if (stylePtr == NULL || stylePtr->base.diType->type == ORB_DITEM_WINDOW) {
        return NULL;
    }
    return ((OrbColorStyle *)stylePtr)->colors;
}

/*
 * OrbGetDItemStateGCs --
 *
 *	The background GC of the state the low four flags name and the
 *	foreground GC of the state the high four name; NULL for a state not
 *	asked for, or for an item whose style has no colours.
 */
extern "C" void
OrbGetDItemStateGCs(OrbDItem *itemPtr, GC *backGCPtr, GC *foreGCPtr, int flags)
{
    OrbStateLook *look = OrbDItemLook(itemPtr);
    int back = stateOf(flags & 0x0f);
    int fore = stateOf((flags >> 4) & 0x0f);
    *backGCPtr = look != NULL && back >= 0 ? look[back].backGC : NULL;
    *foreGCPtr = look != NULL && fore >= 0 ? look[fore].foreGC : NULL;
}

/*
 * OrbDItemGetAnchor --
 *
 *	Where an item of width x height goes in the box at x, y.  An item
 *	larger than the box begins at its edge; otherwise the spare room d
 *	goes before, after or around it.  Vertically the odd pixel of a
 *	centred item goes above it.
 */
extern "C" void
OrbDItemGetAnchor(int anchor, int x, int y, int boxWidth, int boxHeight, int width,
                  int height, int *xPtr, int *yPtr)
{
    int dx = boxWidth - width;
    int dy = boxHeight - height;

    *xPtr = x;
    if (dx >= 0) {
        switch (anchor) {
        case ZEL_ANCHOR_N:
        case ZEL_ANCHOR_S:
        case ZEL_ANCHOR_CENTER:
            *xPtr = x + dx / 2;
            break;
        case ZEL_ANCHOR_SW:
        case ZEL_ANCHOR_W:
        case ZEL_ANCHOR_NW:
            break;
        default:
            *xPtr = x + dx;
            break;
        }
    }

    *yPtr = y;
    if (dy >= 0) {
        switch (anchor) {
        case ZEL_ANCHOR_N:
        case ZEL_ANCHOR_NE:
        case ZEL_ANCHOR_NW:
            break;
        case ZEL_ANCHOR_E:
        case ZEL_ANCHOR_W:
        case ZEL_ANCHOR_CENTER:
            *yPtr = y + dy / 2 + dy % 2;
            break;
        default:
            *yPtr = y + dy;
            break;
        }
    }
}

/*
 * Orb_DItemDrawBackground --
 *
 *	Fills the box with the background of the state the flags name.
 *	Window items have no background of their own.
 */
extern "C" void
Orb_DItemDrawBackground(Pixmap pixmap, GC gc, OrbDItem *itemPtr, int x, int y, int width,
                        int height, int flags)
{
    int type = itemPtr->base.itemType->type;
    if (type == ORB_DITEM_NONE || type == ORB_DITEM_WINDOW) {
        return;
    }
    GC backGC, foreGC;
    OrbGetDItemStateGCs(itemPtr, &backGC, &foreGC, flags);
    if (backGC != NULL) {
        XFillRectangle(itemPtr->base.dispData->display, pixmap, backGC, x, y,
                       (unsigned)width, (unsigned)height);
    }
}
