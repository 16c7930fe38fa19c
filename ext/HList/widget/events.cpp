/*
 * events.cpp --
 *
 *	The hierarchical list's events, idle passes and end: the widget
 *	window's and the header subwindow's handlers, the size-changed
 *	procedure of its display items, resize and redraw when idle, and
 *	the release of everything the record owns.
 */
#include "ext/HList/hlist.h"

#include <stdlib.h>

namespace {

/* What a changed item size means to the record its client word heads. */
void
cellSizeChanged(void *self)
{
    OrbHListElement *entry = ((OrbHListColumn *)self)->entry;
    OrbHListMarkDirty(entry->widget, entry);
    OrbHListResizeWhenIdle(entry->widget);
}

void
headerSizeChanged(void *self)
{
    OrbHListWidget *wPtr = ((OrbHListColumnHeader *)self)->widget;
    wPtr->kit.flags |= ORB_HLIST_HEADERS_DIRTY;
    if (wPtr->useHeader) {
        OrbHListResizeWhenIdle(wPtr);
    }
}

void
entrySizeChanged(void *self)
{
    OrbHListElement *entry = (OrbHListElement *)self;
    OrbHListMarkDirty(entry->widget, entry);
    OrbHListResizeWhenIdle(entry->widget);
}

void (*const sizeChangedOf[])(void *) = {
    /* 0 */ NULL,
    /* ORB_HLIST_CELL */ cellSizeChanged,
    /* ORB_HLIST_HEADER */ headerSizeChanged,
    /* ORB_HLIST_ENTRY */ entrySizeChanged,
};

/* The widget's own message about its header subwindow, as a background
 * error; the result of the command that destroyed it stays. */
void
reportLostHeader(OrbHListWidget *wPtr)
{
    Mox_Interp *interp = wPtr->kit.interp;
    Arg saved = LangSaveResult(&interp);

    Mox_SetResult(interp, (char *)"HList: header subwindow deleted illegally", MOX_STATIC);
    Mox_BackgroundError(interp);
    LangRestoreResult(&interp, saved);
}

} // namespace

/*
 * OrbHListSizeChanged --
 *
 *	Item types call it when an item's size may have changed outside a
 *	configure: the client word says whose item it is.
 */
void
OrbHListSizeChanged(OrbDItem *itemPtr)
{
    OrbHListClient *client = (OrbHListClient *)itemPtr->base.clientData;
    if (client == NULL) {
        return;
    }
    sizeChangedOf[client->kind](client->self);
}

/*
 * Resizing and redrawing when idle.  A resize asks for a redraw when it
 * has run, so a redraw queued before it is dropped.
 */
void
OrbHListResizeWhenIdle(OrbHListWidget *wPtr)
{
    ZelKitSchedule(&wPtr->kit, ZEL_KIT_LAYOUT, ZEL_KIT_REDRAW_ALL);
    OrbHListCancelRedraw(wPtr);
}

void
OrbHListCancelResize(OrbHListWidget *wPtr)
{
    ZelKitCancel(&wPtr->kit, ZEL_KIT_LAYOUT);
}

void
OrbHListRedrawWhenIdle(OrbHListWidget *wPtr)
{
    ZelKitScheduleRedraw(&wPtr->kit, ZEL_KIT_REDRAW_ALL);
}

void
OrbHListCancelRedraw(OrbHListWidget *wPtr)
{
    ZelKitCancel(&wPtr->kit, ZEL_KIT_DISPLAY);
}

void
OrbHListLayoutPass(ZelKitWidget *widgetPtr, unsigned what)
{
    OrbHListComputeGeometry((OrbHListWidget *)widgetPtr);
}

void
OrbHListDisplayPass(ZelKitWidget *widgetPtr, unsigned what)
{
    OrbHListDisplay((OrbHListWidget *)widgetPtr);
}

/* A new size of the window: a redraw, and the scroll commands told. */
int
OrbHListEventProc(ZelKitWidget *widgetPtr, XEvent *eventPtr)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)widgetPtr;

    if (eventPtr->type != ConfigureNotify) {
        return 0;
    }
    OrbHListRedrawWhenIdle(wPtr);
    OrbHListUpdateScrollBars(wPtr, 1);
    return 1;
}

/* Every focus change redraws, whatever the highlight thickness. */
void
OrbHListFocusChanged(ZelKitWidget *widgetPtr)
{
    OrbHListRedrawWhenIdle((OrbHListWidget *)widgetPtr);
}

/*
 * OrbHListHeaderEventProc --
 *
 *	The header subwindow goes with the widget (destroyed with its
 *	parent), or on its own when a program destroys it by its path: the
 *	widget then forgets it, never draws into it or places it again, and
 *	says so once.  A DestroyNotify made up for a living subwindow
 *	changes nothing.
 */
void
OrbHListHeaderEventProc(ClientData clientData, XEvent *eventPtr)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)clientData;
    Zel_Window *headerWin = wPtr->headerWin;

    if (headerWin == NULL) {
        return;
    }
    if (eventPtr->type == Expose) {
        OrbHListRedrawWhenIdle(wPtr);
    } else if (eventPtr->type == DestroyNotify && (headerWin->flags & ZEL_ALREADY_DEAD)) {
        wPtr->headerWin = NULL;
        if (!(headerWin->flags & ZEL_DESTROYED_WITH_PARENT)) {
            reportLostHeader(wPtr);
        }
    }
}

/*
 * OrbHListWindowGone --
 *
 *	The entries and headers go with the window, while its default
 *	styles still exist (their items would otherwise be handed new
 *	styles of a dead window).  Every window item they held has left the
 *	list of those shown.
 */
void
OrbHListWindowGone(ZelKitWidget *widgetPtr)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)widgetPtr;

    if (wPtr->root != NULL) {
        OrbHListDeleteOffsprings(wPtr, wPtr->root);
        OrbHListFreeElement(wPtr, wPtr->root);
        wPtr->root = NULL;
    }
    OrbHListFreeHeaders(widgetPtr->interp, wPtr);
    if (wPtr->mappedWindows.numItems != 0) {
        Mox_Panic("orbHList: mappedWindows not NULL");
    }
    wPtr->headerWin = NULL;
}

/* Frees what is left once nobody holds the record; the kit then
 * releases the options. */
void
OrbHListDestroy(ZelKitWidget *widgetPtr)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)widgetPtr;
    GC *gcs[] = {&wPtr->backgroundGC, &wPtr->normalGC, &wPtr->selectGC,
                 &wPtr->anchorGC,     &wPtr->dropSiteGC, &wPtr->highlightGC};

    OrbHListWindowGone(widgetPtr);
    for (GC *gcPtr : gcs) {
        if (*gcPtr != NULL) {
            Zel_FreeGC(widgetPtr->display, *gcPtr);
        }
    }
    safefree(wPtr->reqSize);
    safefree(wPtr->actualSize);
    safefree(wPtr->elmToSee);
    Mox_DeleteHashTable(&wPtr->pathTable);
}
