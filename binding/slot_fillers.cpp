/*
 * slot_fillers.cpp --
 *
 *	Stand-ins for every published function that is not built yet, so that
 *	no table slot is ever null.  Each is a weak alias: the real function,
 *	once some source of zelmain defines it, takes its place in the table
 *	at link time without touching this file.
 *
 *	The rule for a stand-in: one whose result callers use panics with the
 *	function's name; one that returns nothing does nothing (and clears
 *	its out-parameters); an X call whose result no caller reads answers 0.
 *	The few that need more are written by hand below.
 *
 *	This file includes no declaration of the real functions, so that the
 *	weak declarations here are the first the compiler sees.
 */
#include "zel/types.h"
#include "zel/xlib.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

extern "C" void Mox_Panic(const char *format, ...) __attribute__((noreturn));

namespace {

template <class R>
R
unbuilt(const char *name)
{
    Mox_Panic("%s is not implemented yet", name);
}

template <>
void
unbuilt<void>(const char *name)
{
}

template <class R>
R
ignored()
{
    return R{};
}

} // namespace

#define ZEL_WEAK(ret, name, params) \
    extern "C" ret name params __attribute__((weak, alias("zelFiller_" #name)));

#define ZEL_DATA(slot, type, name) extern "C" { __attribute__((weak)) type name; }
#define ZEL_FN(slot, ret, name, params)                                  \
    extern "C" ret zelFiller_##name params { return unbuilt<ret>(#name); } \
    ZEL_WEAK(ret, name, params)
#define ZEL_FN_IGN(slot, ret, name, params)                         \
    extern "C" ret zelFiller_##name params { return ignored<ret>(); } \
    ZEL_WEAK(ret, name, params)
#define ZEL_FN_OWN(slot, ret, name, params) \
    extern "C" ret zelFiller_##name params; \
    ZEL_WEAK(ret, name, params)

#include "zel/vtab/ZelVtab.def"
#include "zel/vtab/ZelintVtab.def"
#include "zel/vtab/LangVtab.def"
#include "zel/vtab/ZelglueVtab.def"
#include "zel/vtab/XlibVtab.def"
#include "zel/vtab/ZeloptionVtab.def"
#include "zel/vtab/OrbVtab.def"
#include "zel/vtab/OrbintVtab.def"
#include "zel/vtab/OrbimgxpmVtab.def"

/*
 * The hand-written stand-ins.
 */

/* Error handlers: a handle that deletion accepts, so code that brackets
 * a request with a handler runs before error handling exists. */
static int zelDummyErrorHandler;

extern "C" Zel_ErrorHandler
zelFiller_Zel_CreateErrorHandler(Display *display, int error, int request,
                                 int minorCode, Zel_ErrorProc *errorProc,
                                 ClientData clientData)
{
    return (Zel_ErrorHandler)&zelDummyErrorHandler;
}

extern "C" void
zelFiller_Zel_GetRootCoords(Zel_Window *winPtr, int *xPtr, int *yPtr)
{
    *xPtr = *yPtr = 0;
}

extern "C" void
zelFiller_Zel_GetVRootGeometry(Zel_Window *winPtr, int *xPtr, int *yPtr,
                               int *widthPtr, int *heightPtr)
{
    *xPtr = *yPtr = *widthPtr = *heightPtr = 0;
}

extern "C" void
zelFiller_Zel_SizeOfBitmap(Display *display, Pixmap bitmap, int *widthPtr,
                           int *heightPtr)
{
    *widthPtr = *heightPtr = 0;
}

extern "C" void
zelFiller_Zel_SizeOfImage(Zel_Image *image, int *widthPtr, int *heightPtr)
{
    *widthPtr = *heightPtr = 0;
}

extern "C" void
zelFiller_ZelGetPointerCoords(Zel_Window *winPtr, int *xPtr, int *yPtr)
{
    *xPtr = *yPtr = 0;
}

extern "C" void
zelFiller_ZelClipBox(Region rgn, XRectangle *rectPtr)
{
    Mox_Panic("ZelClipBox is not implemented yet");
}

extern "C" void
zelFiller_ZelComputeTextGeometry(XFontStruct *fontStructPtr,
                                 const char *string, int numChars,
                                 int wrapLength, int *widthPtr, int *heightPtr)
{
    *widthPtr = *heightPtr = 0;
}

extern "C" void
zelFiller_OrbDItemGetAnchor(int anchor, int x, int y, int boxWidth,
                            int boxHeight, int width, int height, int *xPtr,
                            int *yPtr)
{
    *xPtr = x;
    *yPtr = y;
}

extern "C" void
zelFiller_OrbGetDItemStateGCs(OrbDItem *itemPtr, GC *backGCPtr,
                              GC *foreGCPtr, int flags)
{
    *backGCPtr = *foreGCPtr = 0;
}

extern "C" void
zelFiller_Orb_GetScrollFractions(OrbScrollInfo *siPtr, double *firstPtr,
                                 double *lastPtr)
{
    *firstPtr = 0.0;
    *lastPtr = 1.0;
}

/* Until application names are registered, an application is called by
 * the name it asks for. */
extern "C" const char *
zelFiller_Zel_SetAppName(Zel_Window *winPtr, const char *name)
{
    return name;
}

/* The exits must not return, even before the notifier exists. */
extern "C" void zelExitProcess(int status) __attribute__((noreturn));

extern "C" void
zelFiller_Mox_Exit(int status)
{
    zelExitProcess(status);
}

extern "C" void
zelFiller_LangExit(int status)
{
    zelExitProcess(status);
}
