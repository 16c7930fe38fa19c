/*
 * retrieve.cpp --
 *
 *	Getting the contents of a selection.  A selection owned inside this
 *	process comes from its owner's handler chunk by chunk, or from the
 *	answers every owner gives without a handler; any other selection is
 *	the platform's to find.  The text-level retrieval turns the pieces
 *	into text.
 */
#include "core/selection/selection_int.h"

#include <string.h>

extern "C" int
ZelSelDoesNotExist(Mox_Interp *interp, Zel_Window *winPtr, Atom selection,
                   Atom target)
{
    Mox_AppendResult(interp, Zel_GetAtomName(winPtr, selection),
                     " selection doesn't exist or form \"",
                     Zel_GetAtomName(winPtr, target), "\" not defined", NULL);
    return 1;
}

extern "C" int
ZelSelAnswerText(const char *text, char *buffer, int maxBytes)
{
    size_t length = text != NULL ? strlen(text) : 0;

    if (text == NULL || (size_t)maxBytes <= length) {
        return -1;
    }
    memcpy(buffer, text, length);
    return (int)length;
}

/*
 * The answers of an owner without a handler for the target.  Each fills
 * the buffer and gives the item count (-1: no answer), and changes the
 * type and format when the answer is not STRING text.
 */
typedef int BuiltinAnswer(ZelSelOwner *ownerPtr, long *buffer, int maxBytes,
                          Atom *typePtr, int *formatPtr);

static int
AnswerTargets(ZelSelOwner *ownerPtr, long *buffer, int maxBytes,
              Atom *typePtr, int *formatPtr)
{
    ZelDisplay *dispPtr = ownerPtr->owner->displayRec;
    int maxItems = maxBytes / (int)sizeof(long) - 1;    /* one item to spare */
    int count = 0;
    ZelSelHandler *handler;

    const Atom builtins[] = {
        dispPtr->multipleAtom, dispPtr->targetsAtom, dispPtr->timestampAtom,
        dispPtr->applicationAtom, dispPtr->windowAtom,
    };
    for (Atom atom : builtins) {
        if (count >= maxItems) {
            return -1;
        }
        buffer[count++] = (long)atom;
    }
    for (handler = ownerPtr->owner->selectionHandlers; handler != NULL;
            handler = handler->next) {
        if (handler->selection != ownerPtr->selection) {
            continue;
        }
        if (count >= maxItems) {
            return -1;
        }
        buffer[count++] = (long)handler->target;
    }
    *typePtr = XA_ATOM;
    *formatPtr = 32;
    return count;
}

static int
AnswerTimestamp(ZelSelOwner *ownerPtr, long *buffer, int maxBytes,
                Atom *typePtr, int *formatPtr)
{
    if (maxBytes < 20) {
        return -1;
    }
    buffer[0] = (long)ownerPtr->time;
    *typePtr = XA_INTEGER;
    *formatPtr = 32;
    return 1;
}

static int
AnswerApplication(ZelSelOwner *ownerPtr, long *buffer, int maxBytes,
                  Atom *typePtr, int *formatPtr)
{
    ZelMainInfo *mainPtr = ownerPtr->owner->mainRec;

    return ZelSelAnswerText(mainPtr != NULL ? mainPtr->mainWindow->name : NULL,
                            (char *)buffer, maxBytes);
}

static int
AnswerWindow(ZelSelOwner *ownerPtr, long *buffer, int maxBytes,
             Atom *typePtr, int *formatPtr)
{
    return ZelSelAnswerText(ownerPtr->owner->path, (char *)buffer, maxBytes);
}

static const struct {
    Atom ZelDisplay::*target;
    BuiltinAnswer *answer;
} builtinAnswers[] = {
    {&ZelDisplay::targetsAtom, AnswerTargets},
    {&ZelDisplay::timestampAtom, AnswerTimestamp},
    {&ZelDisplay::applicationAtom, AnswerApplication},
    {&ZelDisplay::windowAtom, AnswerWindow},
};

static int
AnswerBuiltin(ZelSelOwner *ownerPtr, Atom target, long *buffer,
              Atom *typePtr, int *formatPtr)
{
    ZelDisplay *dispPtr = ownerPtr->owner->displayRec;

    for (const auto &builtin : builtinAnswers) {
        if (dispPtr->*builtin.target == target) {
            return builtin.answer(ownerPtr, buffer, ZEL_SEL_CHUNK, typePtr,
                                  formatPtr);
        }
    }
    return -1;
}

/* A count of items that overflows the chunk is the handler's fault. */
static int
TooMany(int count, int format)
{
    return count > ZEL_SEL_CHUNK / ZelSelItemBytes(format);
}

static void
Terminate(long *buffer, int count, int format)
{
    ((char *)buffer)[count * ZelSelItemBytes(format)] = '\0';
}

/*
 * ZelSelTextTarget --
 *
 *	What text is asked for when no target is named: UTF8_STRING, in
 *	which any characters survive, when the owner inside this process
 *	answers it, else STRING, which every owner can give.
 */
extern "C" Atom
ZelSelTextTarget(Zel_Window *winPtr, Atom selection)
{
    ZelSelInit(winPtr);
    ZelSelOwner *ownerPtr = ZelSelFindOwner(winPtr->displayRec, selection);
    Atom utf8 = winPtr->displayRec->utf8Atom;
    if (ownerPtr != NULL && ZelSelFindHandler(ownerPtr->owner, selection, utf8) != NULL) {
        return utf8;
    }
    return XA_STRING;
}

/*
 * Zel_GetXSelection --
 *
 *	Hands the contents of the selection for the target to proc, piece
 *	by piece, as the requesting window winPtr sees them.  Returns proc's
 *	last status, or 1 with a message when there is nothing to hand.
 */
extern "C" int
Zel_GetXSelection(Mox_Interp *interp, Zel_Window *winPtr, Atom selection,
                  Atom target, Zel_GetXSelProc *proc, ClientData clientData)
{
    long buffer[ZEL_SEL_BUFFER_LONGS];
    ZelSelOwner *ownerPtr;
    Zel_Window *ownerWin;
    ZelSelHandler *handler;
    ZelSelInProgress ip;
    Atom type = XA_STRING;
    int format = 8;
    int offset, count, status = 0;

    ZelSelInit(winPtr);
    ownerPtr = ZelSelFindOwner(winPtr->displayRec, selection);
    if (ownerPtr == NULL) {
        return ZelOS2GetClipboardSelection(interp, winPtr, selection, target,
                                           proc, clientData);
    }

    handler = ZelSelFindHandler(ownerPtr->owner, selection, target);
    if (handler == NULL) {
        count = AnswerBuiltin(ownerPtr, target, buffer, &type, &format);
        if (count < 0) {
            return ZelSelDoesNotExist(interp, winPtr, selection, target);
        }
        if (TooMany(count, format)) {
            Mox_Panic("selection handler returned too many bytes");
        }
        Terminate(buffer, count, format);
        return proc(clientData, interp, buffer, count, format, type, winPtr);
    }

    /* A handler may clear or give away the selection, freeing or changing
     * the owner record; it keeps serving the window it belongs to.  It may
     * also destroy the requesting window, whose record is still read. */
    ownerWin = ownerPtr->owner;
    type = handler->format;
    format = handler->size;
    ZelSelPushInProgress(&ip, handler);
    Mox_Preserve((ClientData)winPtr);
    for (offset = 0;; offset += count) {
        count = ip.handler->proc(ip.handler->clientData, offset, buffer,
                                 ZEL_SEL_CHUNK, format, type, ownerWin);
        if (count < 0 || ip.handler == NULL) {
            status = ZelSelDoesNotExist(interp, winPtr, selection, target);
            break;
        }
        if (TooMany(count, format)) {
            ZelSelPopInProgress(&ip);
            Mox_Release((ClientData)winPtr);
            Mox_Panic("selection handler returned too many bytes");
        }
        Terminate(buffer, count, format);
        status = proc(clientData, interp, buffer, count, format, type, winPtr);
        if (status != 0 || count < ZEL_SEL_CHUNK || ip.handler == NULL) {
            break;
        }
    }
    ZelSelPopInProgress(&ip);
    Mox_Release((ClientData)winPtr);
    return status;
}

/*
 * TextReceiver --
 *
 *	The procedure behind Zel_GetSelection: each piece as text, items
 *	of other types than STRING converted.
 */
static int
TextReceiver(ClientData clientData, Mox_Interp *interp, long *portion,
             int numItems, int format, Atom type, Zel_Window *winPtr)
{
    ZelSelCompat *compat = (ZelSelCompat *)clientData;
    char *text;
    int status;

    if (type == XA_STRING) {
        if (format != 8) {
            Mox_SprintfResult(interp,
                "bad format for string selection: wanted \"8\", got \"%d\"",
                format);
            return 1;
        }
        ((char *)portion)[numItems] = '\0';
        return compat->proc.receiver(compat->clientData, interp,
                                     (char *)portion);
    }
    if (format != 32) {
        Mox_SprintfResult(interp,
            "bad format for selection: wanted \"32\", got \"%d\"", format);
        return 1;
    }
    text = ZelSelCvtFromX(portion, numItems, type, winPtr);
    status = compat->proc.receiver(compat->clientData, interp, text);
    ZelFree(text);
    return status;
}

/*
 * Zel_GetSelection --
 *
 *	Hands the contents of the selection to proc as text, piece by piece.
 */
extern "C" int
Zel_GetSelection(Mox_Interp *interp, Zel_Window *winPtr, Atom selection,
                 Atom target, Zel_GetSelProc *proc, ClientData clientData)
{
    ZelSelCompat compat;

    compat.proc.receiver = proc;
    compat.clientData = clientData;
    return Zel_GetXSelection(interp, winPtr, selection, target, TextReceiver,
                             &compat);
}
