/*
 * platform_fillers.cpp --
 *
 *	The platform clipboard as long as the port has none: claiming it
 *	does nothing and it never holds a selection.  Both are weak, so the
 *	port's definitions take their place at link time.
 */
#include "core/selection/selection_int.h"

extern "C" __attribute__((weak)) void
ZelOS2ClaimClipboard(Zel_Window *clipWinPtr, ZelClipboardTarget *targetPtr)
{
}

extern "C" __attribute__((weak)) int
ZelOS2GetClipboardSelection(Mox_Interp *interp, Zel_Window *winPtr,
                            Atom selection, Atom target, Zel_GetXSelProc *proc,
                            ClientData clientData)
{
    return ZelSelDoesNotExist(interp, winPtr, selection, target);
}
