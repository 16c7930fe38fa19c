/*
 * handlers.cpp --
 *
 *	Selection handlers: the procedures a window registers to produce the
 *	data of a selection for one target.  A text-level handler is an
 *	ordinary handler whose client data is an adapter record; deleting or
 *	replacing a handler frees what stands behind it.  Handler calls
 *	under way are listed so that a handler deleted during its own call
 *	is noticed instead of being used again.
 */
#include "core/selection/selection_int.h"

#include <string.h>

/* The handler calls under way, innermost first. */
static ZelSelInProgress *inProgress = NULL;

extern "C" void
ZelSelPushInProgress(ZelSelInProgress *ipPtr, ZelSelHandler *handler)
{
    ipPtr->handler = handler;
    ipPtr->next = inProgress;
    inProgress = ipPtr;
}

extern "C" void
ZelSelPopInProgress(ZelSelInProgress *ipPtr)
{
    inProgress = ipPtr->next;
}

extern "C" ZelSelHandler *
ZelSelFindHandler(Zel_Window *winPtr, Atom selection, Atom target)
{
    ZelSelHandler *handler;

    for (handler = winPtr->selectionHandlers; handler != NULL;
            handler = handler->next) {
        if (handler->selection == selection && handler->target == target) {
            break;
        }
    }
    return handler;
}

/*
 * TextHandler --
 *
 *	The handler behind Zel_CreateSelHandler.  Text other than STRING is
 *	made in a buffer of its own and converted to items of the type.
 */
static int
TextHandler(ClientData clientData, int offset, long *portion, int maxBytes,
            int format, Atom type, Zel_Window *winPtr)
{
    ZelSelCompat *compat = (ZelSelCompat *)clientData;
    char text[ZEL_SEL_CHUNK + 1];
    int count;

    if (type == XA_STRING) {
        return compat->proc.handler(compat->clientData, offset,
                                    (char *)portion, maxBytes);
    }
    if (maxBytes > ZEL_SEL_CHUNK) {
        maxBytes = ZEL_SEL_CHUNK;
    }
    count = compat->proc.handler(compat->clientData, offset, text, maxBytes);
    if (count < 0 || count > maxBytes) {
        return count;           /* the retrieval reports both */
    }
    text[count] = '\0';
    return ZelSelCvtToX(text, portion, type, winPtr, maxBytes);
}

/* Frees the adapter record, and the command record, behind a handler. */
static void
FreeHandlerData(ZelSelHandler *handler)
{
    ZelSelCompat *compat;

    if (handler->proc != TextHandler) {
        return;
    }
    compat = (ZelSelCompat *)handler->clientData;
    if (compat->proc.handler == ZelSelCommandHandler) {
        ZelSelFreeCommandInfo((ZelSelCommandInfo *)compat->clientData);
    }
    ZelFree(compat);
}

/*
 * Zel_CreateXSelHandler --
 *
 *	Registers proc to answer requests for target of selection while the
 *	window owns it; an earlier handler for the same pair is replaced.
 */
extern "C" void
Zel_CreateXSelHandler(Zel_Window *winPtr, Atom selection, Atom target,
                      Zel_XSelectionProc *proc, ClientData clientData,
                      Atom format)
{
    ZelSelHandler *handler;

    ZelSelInit(winPtr);
    handler = ZelSelFindHandler(winPtr, selection, target);
    if (handler == NULL) {
        handler = ZelNew(ZelSelHandler);
        handler->next = winPtr->selectionHandlers;
        winPtr->selectionHandlers = handler;
    } else {
        FreeHandlerData(handler);
    }
    handler->selection = selection;
    handler->target = target;
    handler->format = format;
    handler->proc = proc;
    handler->clientData = clientData;
    handler->size = format == XA_STRING ? 8 : 32;
}

/*
 * Zel_CreateSelHandler --
 *
 *	A handler whose procedure produces text.
 */
extern "C" void
Zel_CreateSelHandler(Zel_Window *winPtr, Atom selection, Atom target,
                     Zel_SelectionProc *proc, ClientData clientData,
                     Atom format)
{
    ZelSelCompat *compat = ZelNew(ZelSelCompat);

    compat->proc.handler = proc;
    compat->clientData = clientData;
    Zel_CreateXSelHandler(winPtr, selection, target, TextHandler, compat,
                          format);
}

/*
 * Zel_DeleteSelHandler --
 *
 *	Removes the window's handler for the pair, if it has one.
 */
extern "C" void
Zel_DeleteSelHandler(Zel_Window *winPtr, Atom selection, Atom target)
{
    ZelSelHandler **linkPtr;
    ZelSelHandler *handler;
    ZelSelInProgress *ipPtr;

    for (linkPtr = &winPtr->selectionHandlers; *linkPtr != NULL;
            linkPtr = &(*linkPtr)->next) {
        if ((*linkPtr)->selection == selection && (*linkPtr)->target == target) {
            break;
        }
    }
    handler = *linkPtr;
    if (handler == NULL) {
        return;
    }
    for (ipPtr = inProgress; ipPtr != NULL; ipPtr = ipPtr->next) {
        if (ipPtr->handler == handler) {
            ipPtr->handler = NULL;
        }
    }
    *linkPtr = handler->next;
    FreeHandlerData(handler);
    ZelFree(handler);
}
