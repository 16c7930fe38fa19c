/*
 * protocols.cpp --
 *
 *	Window-manager protocols: the user's close of a frame arrives as the
 *	WM_DELETE_WINDOW protocol of its top-level, which runs the callback
 *	the program gave for it, or else destroys the top-level.
 */
#include "os2/wm/wm.h"
#include "zel/dstring.h"

#include <stdlib.h>

namespace {

void
freeProtocol(char *clientData)
{
    ZelWmProtocol *protPtr = (ZelWmProtocol *)clientData;
    LangFreeCallback(protPtr->callback);
    free(protPtr);
}

/* Takes the protocol's handler off the list; it is freed once no call
 * of it is running. */
void
removeProtocol(ZelWmInfo *wmPtr, Atom protocol)
{
    for (ZelWmProtocol **linkPtr = &wmPtr->protocols; *linkPtr != NULL;
         linkPtr = &(*linkPtr)->next) {
        ZelWmProtocol *protPtr = *linkPtr;
        if (protPtr->protocol == protocol) {
            *linkPtr = protPtr->next;
            Mox_EventuallyFree(protPtr, freeProtocol);
            return;
        }
    }
}

} // namespace

extern "C" ZelWmProtocol *
ZelWmFindProtocol(ZelWmInfo *wmPtr, Atom protocol)
{
    for (ZelWmProtocol *protPtr = wmPtr->protocols; protPtr != NULL; protPtr = protPtr->next) {
        if (protPtr->protocol == protocol) return protPtr;
    }
    return NULL;
}

/*
 * ZelWmSetProtocol --
 *
 *	The protocol's callback becomes the given one; an empty one leaves
 *	the protocol without.
 */
extern "C" void
ZelWmSetProtocol(ZelWmInfo *wmPtr, Mox_Interp *interp, Atom protocol, Arg callback)
{
    removeProtocol(wmPtr, protocol);
    if (LangNull(callback) || LangString(callback)[0] == '\0') return;
    ZelWmProtocol *protPtr = (ZelWmProtocol *)calloc(1, sizeof(ZelWmProtocol));
    if (protPtr == NULL) Mox_Panic("no memory for a window manager protocol");
    protPtr->protocol = protocol;
    protPtr->interp = interp;
    protPtr->callback = LangMakeCallback(callback);
    protPtr->next = wmPtr->protocols;
    wmPtr->protocols = protPtr;
}

extern "C" void
ZelWmFreeProtocols(ZelWmInfo *wmPtr)
{
    while (wmPtr->protocols != NULL) removeProtocol(wmPtr, wmPtr->protocols->protocol);
}

/*
 * ZelWmProtocolEventProc --
 *
 *	A protocol message for a top-level.  The callback may destroy the
 *	window, its handler and the application; what the error report
 *	needs is taken before it runs.
 */
extern "C" void
ZelWmProtocolEventProc(Zel_Window *winPtr, XEvent *eventPtr)
{
    ZelWmInfo *wmPtr = ZelWmOf(winPtr);
    if (wmPtr == NULL) return;
    Atom protocol = (Atom)eventPtr->xclient.data.l[0];
    ZelWmProtocol *protPtr = ZelWmFindProtocol(wmPtr, protocol);
    if (protPtr == NULL) {
        /* Only a framed top-level can be closed by the user. */
        if (protocol == Zel_InternAtom(winPtr, "WM_DELETE_WINDOW") && wmPtr->frame != NULL) {
            Zel_DestroyWindow(winPtr);
        }
        return;
    }
    /* The name lives as long as the display, beyond the callback. */
    const char *name = Zel_GetAtomName(winPtr, protocol);
    Mox_Interp *interp = protPtr->interp;
    Mox_Preserve(protPtr);
    Mox_Preserve(interp);
    if (LangDoCallback(interp, protPtr->callback, 0, 0, NULL) != MOX_OK) {
        Mox_DString info;
        Mox_DStringInit(&info);
        Mox_DStringAppend(&info, "\n    (command for \"", -1);
        Mox_DStringAppend(&info, name, -1);
        Mox_DStringAppend(&info, "\" window manager protocol)", -1);
        Mox_AddErrorInfo(interp, Mox_DStringValue(&info));
        Mox_DStringFree(&info);
        Mox_BackgroundError(interp);
    }
    Mox_Release(interp);
    Mox_Release(protPtr);
}
