/*
 * clipboard.cpp --
 *
 *	The clipboard: a hidden window "_clip" per display owns the
 *	CLIPBOARD selection and serves what applications appended to it
 *	since the last clear, one target per type.  The platform is told of
 *	every change so that other programs can ask for the text.
 */
#include "core/selection/selection_int.h"

#include <string.h>

/* The clip window lost CLIPBOARD: its contents stay until the next clear. */
static void
ClipLostSelection(ClientData clientData)
{
    ((ZelDisplay *)clientData)->clipboardActive = 0;
}

static void
ClaimClipboard(ZelDisplay *dispPtr)
{
    Zel_OwnSelection(dispPtr->clipWindow, dispPtr->clipboardAtom,
                     ClipLostSelection, dispPtr);
    dispPtr->clipboardActive = 1;
}

/* Copies the target's text from offset on, at most maxBytes of it. */
static int
CopyText(ZelClipboardTarget *targetPtr, long offset, char *buffer,
         int maxBytes)
{
    ZelClipboardBuffer *piece;
    int count = 0;

    for (piece = targetPtr->firstBufferPtr; piece != NULL && count < maxBytes;
            piece = piece->next) {
        long length = piece->length;

        if (offset >= length) {
            offset -= length;
            continue;
        }
        length -= offset;
        if (length > maxBytes - count) {
            length = maxBytes - count;
        }
        memcpy(buffer + count, piece->buffer + offset, (size_t)length);
        count += (int)length;
        offset = 0;
    }
    return count;
}

/* The whole text of a target, newly allocated and terminated. */
static char *
WholeText(ZelClipboardTarget *targetPtr)
{
    ZelClipboardBuffer *piece;
    size_t length = 0;
    char *text;

    for (piece = targetPtr->firstBufferPtr; piece != NULL; piece = piece->next) {
        length += (size_t)piece->length;
    }
    text = (char *)ZelAlloc(length + 1);
    length = 0;
    for (piece = targetPtr->firstBufferPtr; piece != NULL; piece = piece->next) {
        memcpy(text + length, piece->buffer, (size_t)piece->length);
        length += (size_t)piece->length;
    }
    text[length] = '\0';
    return text;
}

/*
 * ClipHandler --
 *
 *	Serves a target from any offset: text as it was appended, or, for a
 *	format other than STRING, the items that the text stands for.  Items
 *	come whole in the first piece, which always ends the transfer.
 */
static int
ClipHandler(ClientData clientData, int offset, long *portion, int maxBytes,
            int format, Atom type, Zel_Window *winPtr)
{
    ZelClipboardTarget *targetPtr = (ZelClipboardTarget *)clientData;
    char *text;
    int count;

    if (format == 8) {
        return CopyText(targetPtr, offset, (char *)portion, maxBytes);
    }
    if (offset > 0) {
        return 0;
    }
    text = WholeText(targetPtr);
    count = ZelSelCvtToX(text, portion, type, winPtr, maxBytes);
    ZelFree(text);
    return count;
}

/* ZEL_APPLICATION: the application that last cleared the clipboard. */
static int
ClipAppName(ClientData clientData, int offset, long *portion, int maxBytes,
            int format, Atom type, Zel_Window *winPtr)
{
    ZelMainInfo *mainPtr = ((ZelDisplay *)clientData)->clipboardApp;

    return ZelSelAnswerText(mainPtr != NULL ? mainPtr->mainWindow->name : NULL,
                            (char *)portion, maxBytes);
}

/* ZEL_WINDOW: the clip window stands for the main window. */
static int
ClipWindowName(ClientData clientData, int offset, long *portion, int maxBytes,
               int format, Atom type, Zel_Window *winPtr)
{
    return ZelSelAnswerText(".", (char *)portion, maxBytes);
}

extern "C" void
ZelClipAdopt(ZelDisplay *dispPtr, Zel_Window *clipWinPtr)
{
    XSetWindowAttributes attributes;

    dispPtr->clipWindow = clipWinPtr;
    dispPtr->clipboardActive = 0;
    dispPtr->clipboardApp = NULL;
    dispPtr->clipTargets = NULL;

    attributes.override_redirect = True;
    Zel_ChangeWindowAttributes(clipWinPtr, CWOverrideRedirect, &attributes);
    Zel_MakeWindowExist(clipWinPtr);

    ZelSelInit(clipWinPtr);
    Zel_CreateXSelHandler(clipWinPtr, dispPtr->clipboardAtom,
                          dispPtr->applicationAtom, ClipAppName, dispPtr,
                          XA_STRING);
    Zel_CreateXSelHandler(clipWinPtr, dispPtr->clipboardAtom,
                          dispPtr->windowAtom, ClipWindowName, dispPtr,
                          XA_STRING);
}

/*
 * ZelClipInit --
 *
 *	Makes the clip window of a display, a top-level window of its own on
 *	the display's default screen.
 */
extern "C" int
ZelClipInit(Mox_Interp *interp, ZelDisplay *dispPtr)
{
    Zel_Window *clipWinPtr =
        Zel_CreateWindow(interp, NULL, "_clip", dispPtr->name);

    if (clipWinPtr == NULL) {
        return 1;
    }
    ZelClipAdopt(dispPtr, clipWinPtr);
    return 0;
}

/*
 * Zel_ClipboardClear --
 *
 *	Empties the clipboard and claims CLIPBOARD for it; the window's
 *	application becomes the one that owns the contents.
 */
extern "C" int
Zel_ClipboardClear(Mox_Interp *interp, Zel_Window *winPtr)
{
    ZelDisplay *dispPtr = winPtr->displayRec;

    if (dispPtr->clipWindow == NULL && ZelClipInit(interp, dispPtr) != 0) {
        return 1;
    }
    while (dispPtr->clipTargets != NULL) {
        ZelClipboardTarget *targetPtr = dispPtr->clipTargets;

        dispPtr->clipTargets = targetPtr->next;
        Zel_DeleteSelHandler(dispPtr->clipWindow, dispPtr->clipboardAtom,
                             targetPtr->type);
        while (targetPtr->firstBufferPtr != NULL) {
            ZelClipboardBuffer *piece = targetPtr->firstBufferPtr;

            targetPtr->firstBufferPtr = piece->next;
            ZelFree(piece->buffer);
            ZelFree(piece);
        }
        ZelFree(targetPtr);
    }
    if (!dispPtr->clipboardActive) {
        ClaimClipboard(dispPtr);
    }
    dispPtr->clipboardApp = winPtr->mainRec;
    return 0;
}

/*
 * Zel_ClipboardAppend --
 *
 *	Adds text to the clipboard's target of the type.  The clipboard of
 *	another application is cleared first.
 */
extern "C" int
Zel_ClipboardAppend(Mox_Interp *interp, Zel_Window *winPtr, Atom type,
                    Atom format, char *buffer)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    ZelClipboardTarget *targetPtr;
    ZelClipboardBuffer *piece;

    if (dispPtr->clipWindow == NULL || dispPtr->clipboardApp != winPtr->mainRec) {
        if (Zel_ClipboardClear(interp, winPtr) != 0) {
            return 1;
        }
    } else if (!dispPtr->clipboardActive) {
        ClaimClipboard(dispPtr);
    }

    for (targetPtr = dispPtr->clipTargets; targetPtr != NULL;
            targetPtr = targetPtr->next) {
        if (targetPtr->type == type) {
            break;
        }
    }
    if (targetPtr != NULL && targetPtr->format != format) {
        Mox_AppendResult(interp, "format \"", Zel_GetAtomName(winPtr, format),
                         "\" does not match current format \"",
                         Zel_GetAtomName(winPtr, targetPtr->format), "\" for ",
                         Zel_GetAtomName(winPtr, type), NULL);
        return 1;
    }
    if (targetPtr == NULL) {
        targetPtr = ZelNew(ZelClipboardTarget);
        targetPtr->type = type;
        targetPtr->format = format;
        targetPtr->next = dispPtr->clipTargets;
        dispPtr->clipTargets = targetPtr;
        Zel_CreateXSelHandler(dispPtr->clipWindow, dispPtr->clipboardAtom,
                              type, ClipHandler, targetPtr, format);
    }

    piece = ZelNew(ZelClipboardBuffer);
    piece->length = (long)strlen(buffer);
    piece->buffer = (char *)ZelAlloc((size_t)piece->length + 1);
    memcpy(piece->buffer, buffer, (size_t)piece->length + 1);
    if (targetPtr->lastBufferPtr == NULL) {
        targetPtr->firstBufferPtr = piece;
    } else {
        targetPtr->lastBufferPtr->next = piece;
    }
    targetPtr->lastBufferPtr = piece;

    ZelOS2ClaimClipboard(dispPtr->clipWindow, targetPtr);
    return 0;
}
