/*
 * destroy.cpp --
 *
 *	Destroying windows.  The order is fixed so that every subsystem can
 *	drop what it holds of a window: the window is marked dead before
 *	anything else runs, children go first, the window's handlers see
 *	its DestroyNotify, and only then are the platform window, the tree
 *	links and the records of the other subsystems released.
 */
#include "core/window/window_int.h"

#include <string.h>

/*
 * UnlinkWindow --
 *
 *	Takes a window off its parent's child list.
 */
static void
UnlinkWindow(Zel_Window *winPtr)
{
    Zel_Window *parent = winPtr->parent, *prev;

    if (parent == NULL) {
        return;
    }
    if (parent->firstChild == winPtr) {
        parent->firstChild = winPtr->nextSibling;
        if (parent->firstChild == NULL) {
            parent->lastChild = NULL;
        }
        return;
    }
    for (prev = parent->firstChild; prev != NULL; prev = prev->nextSibling) {
        if (prev->nextSibling == winPtr) {
            break;
        }
    }
    if (prev == NULL) {
        Mox_Panic("UnlinkWindow couldn't find child in parent");
    }
    prev->nextSibling = winPtr->nextSibling;
    if (parent->lastChild == winPtr) {
        parent->lastChild = prev;
    }
}

/* Destroys the children first; one that did not unlink itself is taken
 * off by hand. */
static void
DestroyChildren(Zel_Window *winPtr)
{
    while (winPtr->firstChild != NULL) {
        Zel_Window *child = winPtr->firstChild;

        child->flags |= ZEL_DESTROYED_WITH_PARENT;
        Zel_DestroyWindow(child);
        if (winPtr->firstChild == child) {
            winPtr->firstChild = child->nextSibling;
            child->parent = NULL;
            if (winPtr->firstChild == NULL) {
                winPtr->lastChild = NULL;
            }
        }
    }
}

/* Tells the window's handlers and bindings that it goes, also when the
 * platform could not make it. */
static void
SendDestroyNotify(Zel_Window *winPtr)
{
    XEvent event;

    if (winPtr->windowId == None) {
        Zel_MakeWindowExist(winPtr);
    }
    memset(&event, 0, sizeof(event));
    event.type = DestroyNotify;
    event.xdestroywindow.serial = winPtr->display->last_request_read;
    event.xdestroywindow.send_event = False;
    event.xdestroywindow.display = winPtr->display;
    event.xdestroywindow.event = winPtr->windowId;
    event.xdestroywindow.window = winPtr->windowId;
    ZelHandleEventForWindow(&event, winPtr);
}

/*
 * DestroyPlatformWindow --
 *
 *	A child destroyed with its parent goes with the parent's platform
 *	window; every other platform window is destroyed here.
 */
static void
DestroyPlatformWindow(Zel_Window *winPtr)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    Mox_HashEntry *entry;

    if (!(winPtr->flags & ZEL_DESTROYED_WITH_PARENT)
            || (winPtr->flags & ZEL_TOP_LEVEL)) {
        dispPtr->lastDestroySerial = ZelNextRequest(winPtr->display);
        XDestroyWindow(winPtr->display, winPtr->windowId);
    }
    entry = Mox_FindHashEntry(&dispPtr->windowTable,
                              (char *)winPtr->windowId);
    if (entry != NULL) {
        Mox_DeleteHashEntry(entry);
    }
    winPtr->windowId = None;
}

/*
 * ReleaseFromApplication --
 *
 *	Drops the window's path and its count in the main record; the last
 *	window of the application takes the main record with it.
 */
static void
ReleaseFromApplication(Zel_Window *winPtr)
{
    ZelMainInfo *mainPtr = winPtr->mainRec;

    if (winPtr->path != NULL) {
        Mox_HashEntry *entry;

        if (mainPtr->bindings != NULL) {
            Zel_DeleteAllBindings(mainPtr->bindings, (ClientData)winPtr->path);
        }
        LangDeleteObjectEntry(mainPtr->interp, winPtr);
        entry = Mox_FindHashEntry(&mainPtr->pathTable, winPtr->path);
        if (entry != NULL) {
            Mox_DeleteHashEntry(entry);
        }
        winPtr->path = NULL;
    }
    if (--mainPtr->windowRefs > 0) {
        return;
    }
    UnsetInterpMainWindow(mainPtr->interp, winPtr);
    Mox_UnlinkVar(mainPtr->interp, "zel_strictMotif");
    Mox_DeleteHashTable(&mainPtr->pathTable);
    ZelBindFree(mainPtr);
    ZelDeleteAllImages(mainPtr);
    ZelFree(mainPtr);
}

/* Takes a main window's record off the main-window list. */
static void
UnlistMainWindow(ZelMainInfo *mainPtr)
{
    ZelMainInfo **linkPtr;

    for (linkPtr = &zelMainWindowList; *linkPtr != NULL;
            linkPtr = &(*linkPtr)->nextMain) {
        if (*linkPtr == mainPtr) {
            *linkPtr = mainPtr->nextMain;
            zelNumMainWindows--;
            return;
        }
    }
}

/*
 * Zel_DestroyWindow --
 *
 *	Destroys a window and its descendants.  Destroying a window that is
 *	already being destroyed does nothing.
 */
extern "C" void
Zel_DestroyWindow(Zel_Window *winPtr)
{
    ZelDisplay *dispPtr = winPtr->displayRec;

    if (winPtr->flags & ZEL_ALREADY_DEAD) {
        return;
    }
    winPtr->flags |= ZEL_ALREADY_DEAD;

    ZelFocusDeadWindow(winPtr);
    if (winPtr->mainRec != NULL && winPtr->mainRec->mainWindow == winPtr) {
        UnlistMainWindow(winPtr->mainRec);
    }

    dispPtr->destroyDepth++;
    DestroyChildren(winPtr);
    if (winPtr->path != NULL) {
        SendDestroyNotify(winPtr);
    }
    if (winPtr->flags & ZEL_TOP_LEVEL) {
        ZelWmDeadWindow(winPtr);
    } else if (winPtr->flags & ZEL_WM_COLORMAP_WINDOW) {
        ZelWmRemoveFromColormapWindows(winPtr);
    }
    if (winPtr->windowId != None) {
        DestroyPlatformWindow(winPtr);
    }
    dispPtr->destroyDepth--;

    UnlinkWindow(winPtr);
    ZelEventDeadWindow(winPtr);
    if (winPtr->bindTags != NULL) {
        ZelFreeBindingTags(winPtr);
    }
    ZelOptionDeadWindow(winPtr);
    ZelSelDeadWindow(winPtr);
    ZelGrabDeadWindow(winPtr);
    if (winPtr->mainRec != NULL) {
        ReleaseFromApplication(winPtr);
    }
    /* Code that was making or mapping the window may still hold it. */
    Mox_EventuallyFree((ClientData)winPtr, MOX_DYNAMIC);
}

/*
 * ZelDestroyAllMainWindows --
 *
 *	The exit handler: every application goes, newest first.
 */
extern "C" void
ZelDestroyAllMainWindows(ClientData clientData)
{
    (void)clientData;
    while (zelMainWindowList != NULL) {
        Zel_DestroyWindow(zelMainWindowList->mainWindow);
    }
}
