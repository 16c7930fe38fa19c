/*
 * owners.cpp --
 *
 *	Who owns which selection: the selection atoms of a display, claims,
 *	clears, losses to other owners, and what a dying window leaves
 *	behind.  A lost procedure always runs after the records are in their
 *	new state, so that it may claim or clear again.
 */
#include "core/selection/selection_int.h"

#include <stddef.h>

/* The atoms every display interns together on first need. */
static const struct {
    const char *name;
    Atom ZelDisplay::*field;
} selectionAtoms[] = {
    {"MULTIPLE", &ZelDisplay::multipleAtom},
    {"INCR", &ZelDisplay::incrAtom},
    {"TARGETS", &ZelDisplay::targetsAtom},
    {"TIMESTAMP", &ZelDisplay::timestampAtom},
    {"TEXT", &ZelDisplay::textAtom},
    {"COMPOUND_TEXT", &ZelDisplay::compoundTextAtom},
    {"ZEL_APPLICATION", &ZelDisplay::applicationAtom},
    {"ZEL_WINDOW", &ZelDisplay::windowAtom},
    {"CLIPBOARD", &ZelDisplay::clipboardAtom},
    {"UTF8_STRING", &ZelDisplay::utf8Atom},
};

/*
 * ZelSelInit --
 *
 *	Interns the selection atoms of the window's display; a display
 *	whose MULTIPLE atom is None has not been set up.
 */
extern "C" void
ZelSelInit(Zel_Window *winPtr)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    size_t i;

    if (dispPtr->multipleAtom != None) {
        return;
    }
    for (i = 0; i < sizeof(selectionAtoms) / sizeof(selectionAtoms[0]); i++) {
        dispPtr->*selectionAtoms[i].field =
            Zel_InternAtom(winPtr, selectionAtoms[i].name);
    }
}

extern "C" ZelSelOwner *
ZelSelFindOwner(ZelDisplay *dispPtr, Atom selection)
{
    ZelSelOwner *ownerPtr;

    for (ownerPtr = dispPtr->selectionOwners; ownerPtr != NULL;
            ownerPtr = ownerPtr->next) {
        if (ownerPtr->selection == selection) {
            break;
        }
    }
    return ownerPtr;
}

/* Takes the owner record of a selection off the display's list. */
static ZelSelOwner *
UnlinkOwner(ZelDisplay *dispPtr, Atom selection)
{
    ZelSelOwner **linkPtr;
    ZelSelOwner *ownerPtr;

    for (linkPtr = &dispPtr->selectionOwners; *linkPtr != NULL;
            linkPtr = &(*linkPtr)->next) {
        if ((*linkPtr)->selection == selection) {
            ownerPtr = *linkPtr;
            *linkPtr = ownerPtr->next;
            return ownerPtr;
        }
    }
    return NULL;
}

/*
 * Zel_OwnSelection --
 *
 *	Makes the window the owner of the selection.  A previous owner in
 *	this process hears of its loss through its lost procedure.
 */
extern "C" void
Zel_OwnSelection(Zel_Window *winPtr, Atom selection, Zel_LostSelProc *proc,
                 ClientData clientData)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    ZelSelOwner *ownerPtr;
    Zel_LostSelProc *lostProc = NULL;
    ClientData lostData = NULL;

    ZelSelInit(winPtr);
    Zel_MakeWindowExist(winPtr);

    ownerPtr = ZelSelFindOwner(dispPtr, selection);
    if (ownerPtr == NULL) {
        ownerPtr = ZelNew(ZelSelOwner);
        ownerPtr->selection = selection;
        ownerPtr->next = dispPtr->selectionOwners;
        dispPtr->selectionOwners = ownerPtr;
    } else if (ownerPtr->owner != winPtr) {
        lostProc = ownerPtr->clearProc;
        lostData = ownerPtr->clearData;
    } else if (ownerPtr->clearProc == ZelSelCommandLost) {
        ZelSelFreeLostInfo((ZelSelLostInfo *)ownerPtr->clearData);
    }
    ownerPtr->owner = winPtr;
    ownerPtr->serial = ZelNextRequest(winPtr->display);
    ownerPtr->time = 0;
    ownerPtr->clearProc = proc;
    ownerPtr->clearData = clientData;

    XSetSelectionOwner(winPtr->display, selection, winPtr->windowId, 0);
    if (lostProc != NULL) {
        lostProc(lostData);
    }
}

/*
 * Zel_ClearSelection --
 *
 *	The selection has no owner any more, whichever window of the
 *	display held it.
 */
extern "C" void
Zel_ClearSelection(Zel_Window *winPtr, Atom selection)
{
    ZelSelOwner *ownerPtr = UnlinkOwner(winPtr->displayRec, selection);
    Zel_LostSelProc *lostProc = NULL;
    ClientData lostData = NULL;

    if (ownerPtr != NULL) {
        lostProc = ownerPtr->clearProc;
        lostData = ownerPtr->clearData;
        ZelFree(ownerPtr);
    }
    XSetSelectionOwner(winPtr->display, selection, None, 0);
    if (lostProc != NULL) {
        lostProc(lostData);
    }
}

/*
 * ZelSelClearEvent --
 *
 *	Another owner took a selection of the window.  An event about an
 *	older claim than the current one is stale.
 */
extern "C" void
ZelSelClearEvent(Zel_Window *winPtr, XEvent *eventPtr)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    ZelSelOwner *ownerPtr =
        ZelSelFindOwner(dispPtr, eventPtr->xselectionclear.selection);

    if (ownerPtr == NULL || ownerPtr->owner != winPtr
            || eventPtr->xselectionclear.serial < ownerPtr->serial) {
        return;
    }
    UnlinkOwner(dispPtr, ownerPtr->selection);
    if (ownerPtr->clearProc != NULL) {
        ownerPtr->clearProc(ownerPtr->clearData);
    }
    ZelFree(ownerPtr);
}

/*
 * ZelSelDeadWindow --
 *
 *	Forgets a dying window's handlers and selections.  Nobody is told
 *	of the losses.
 */
extern "C" void
ZelSelDeadWindow(Zel_Window *winPtr)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    ZelSelOwner **linkPtr = &dispPtr->selectionOwners;

    while (winPtr->selectionHandlers != NULL) {
        Zel_DeleteSelHandler(winPtr, winPtr->selectionHandlers->selection,
                             winPtr->selectionHandlers->target);
    }
    while (*linkPtr != NULL) {
        ZelSelOwner *ownerPtr = *linkPtr;

        if (ownerPtr->owner != winPtr) {
            linkPtr = &ownerPtr->next;
            continue;
        }
        *linkPtr = ownerPtr->next;
        if (ownerPtr->clearProc == ZelSelCommandLost) {
            ZelSelFreeLostInfo((ZelSelLostInfo *)ownerPtr->clearData);
        }
        ZelFree(ownerPtr);
    }

    /* The clipboard names the application that cleared it for as long as
     * the application lives. */
    if (winPtr->mainRec != NULL && winPtr->mainRec->windowRefs == 1
            && dispPtr->clipboardApp == winPtr->mainRec) {
        dispPtr->clipboardApp = NULL;
    }
}
