/*
 * window_int.h --
 *
 *	Declarations shared by the sources of the window tree, event
 *	dispatch, focus and grab, and geometry management: the internal
 *	steps of window creation and destruction and the allocator of their
 *	records.  Nothing here is published to modules.
 */
#ifndef ZEL_CORE_WINDOW_INT_H
#define ZEL_CORE_WINDOW_INT_H

#include "binding/zelperl.h"
#include "binding/interp/interp.h"
#include "zel/api.h"
#include "zel/internal/zelmain.h"
#include "zel/notifier.h"
#include "zel/window.h"

/*
 * Records of the core come from Perl's allocator, zeroed; running out
 * of memory ends the process there.
 */
#define ZelNew(type) ((type *)safecalloc(1, sizeof(type)))
#define ZelAlloc(size) safemalloc(size)
#define ZelFree(ptr) safefree(ptr)

/* The serial number the next request to the display will carry. */
static inline unsigned long
ZelNextRequest(Display *display)
{
    return display->request + 1;
}

/* The root window of a window's screen. */
static inline Window
ZelRootOf(Zel_Window *winPtr)
{
    return winPtr->display->screens[winPtr->screen].root;
}

/* The window itself or its nearest top-level ancestor; NULL if none. */
static inline Zel_Window *
ZelTopLevelOf(Zel_Window *winPtr)
{
    while (winPtr != NULL && !(winPtr->flags & ZEL_TOP_LEVEL)) {
        winPtr = winPtr->parent;
    }
    return winPtr;
}

/* Client messages reach Perl through the binding layer's event objects,
 * which may not be part of the build: a weak reference, checked first. */
extern "C" void LangClientMessage(Mox_Interp *interp, Zel_Window *winPtr,
                                  XEvent *eventPtr) __attribute__((weak));

/* Settings: the global flag of Mox_SetVar, the boolean link type. */
#define ZEL_GLOBAL_ONLY 1
#define ZEL_LINK_BOOLEAN 3

/* Displays (display.cpp). */
extern "C" ZelDisplay *ZelOpenDisplayForScreen(Mox_Interp *interp,
                                               const char *screenName,
                                               int *screenPtr);
extern "C" int ZelParseScreenName(const char *name, int *lengthPtr);
extern "C" ZelDisplay *ZelNewDisplayRecord(Display *display,
                                           const char *name, int length);

/* Creation (create.cpp). */
extern "C" Zel_Window *ZelAllocWindow(ZelDisplay *dispPtr, int screenNum,
                                      Zel_Window *parent);
extern "C" Zel_Window *ZelNewTopLevel(Mox_Interp *interp, Zel_Window *parent,
                                      const char *name,
                                      const char *screenName);
extern "C" int ZelLinkChildName(Mox_Interp *interp, Zel_Window *winPtr,
                                Zel_Window *parent, const char *name);
extern "C" ZelMainInfo *ZelNewMainRecord(Mox_Interp *interp,
                                         Zel_Window *winPtr);

/* Main windows (create.cpp, destroy.cpp). */
extern int zelNumMainWindows;
extern "C" void ZelDestroyAllMainWindows(ClientData clientData);

/* Platform windows (platform.cpp). */
extern "C" void ZelSendConfigureNotify(Zel_Window *winPtr);
extern "C" int ZelMakeWindowExistHeld(Zel_Window *winPtr);

/* Dispatch to a known window, also one without a platform window
 * (dispatch.cpp). */
extern "C" void ZelHandleEventForWindow(XEvent *eventPtr, Zel_Window *winPtr);

#endif /* ZEL_CORE_WINDOW_INT_H */
