/*
 * selection.h --
 *
 *	Where the core's selections meet the platform port inside zelmain:
 *	the port hands lost selections to the core, and the core hands the
 *	platform clipboard its new contents and asks it for a selection that
 *	no window of this process owns.  Modules never see this header.
 */
#ifndef ZEL_INTERNAL_SELECTION_H
#define ZEL_INTERNAL_SELECTION_H

#include "zel/api.h"

/* Core: a SelectionClear event for one of its windows. */
extern "C" void ZelSelClearEvent(Zel_Window *winPtr, XEvent *eventPtr);

/*
 * Port: the clip window's CLIPBOARD contents changed (targetPtr is the
 * target just appended to); the platform clipboard is claimed so that
 * it asks for the text when another program wants it.
 */
extern "C" void ZelOS2ClaimClipboard(Zel_Window *clipWinPtr,
                                     ZelClipboardTarget *targetPtr);

/*
 * Port: retrieval of a selection owned outside this process.  Calls proc
 * with each piece, as Zel_GetXSelection does, and returns its status; 1
 * with the "selection doesn't exist" message when there is nothing.
 */
extern "C" int ZelOS2GetClipboardSelection(Mox_Interp *interp,
                                           Zel_Window *winPtr, Atom selection,
                                           Atom target, Zel_GetXSelProc *proc,
                                           ClientData clientData);

/*
 * Core: the target to ask text for when none is named, UTF8_STRING when
 * the selection's owner in this process answers it, else STRING.  Text
 * of UTF8_STRING is UTF-8.
 */
extern "C" Atom ZelSelTextTarget(Zel_Window *winPtr, Atom selection);

#endif /* ZEL_INTERNAL_SELECTION_H */
