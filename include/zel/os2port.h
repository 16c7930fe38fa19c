/*
 * os2port.h --
 *
 *	Entry points of the platform port that no function table carries:
 *	the X11-style calls the core makes directly, and the answers the
 *	port gives in place of calls it has no platform part for.  Only code
 *	inside zelmain calls them.
 */
#ifndef ZEL_OS2PORT_H
#define ZEL_OS2PORT_H

#include "zel/xlib.h"

/* Key codes are 16 bits: see zel/types.h. */
extern "C" KeyCode XKeysymToKeycode(Display *display, KeySym keysym);

/* Only advances the display's request serial. */
extern "C" int XSync(Display *display, int discard);

/* The platform keeps no window properties and no foreign selections. */
extern "C" Atom *XListProperties(Display *display, Window w, int *num_prop_return);
extern "C" Window XGetSelectionOwner(Display *display, Atom selection);

/* Moves a window below another parent (None: the desktop). */
extern "C" int XReparentWindow(Display *display, Window w, Window parent, int x, int y);

/* Hooks with nothing to do on this platform. */
extern "C" void ZelBellHook(Display *display, int percent);
extern "C" void ZelXrmImport(const char *className);

/* Selection data other than text, between text and items (the core's). */
extern "C" int ZelSelCvtToX(char *string, long *buffer, Atom type,
                            Zel_Window *winPtr, int maxBytes);
extern "C" char *ZelSelCvtFromX(long *propPtr, int numValues, Atom type,
                                Zel_Window *winPtr);

#endif /* ZEL_OS2PORT_H */
