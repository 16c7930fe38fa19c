/*
 * hooks.cpp --
 *
 *	Stand-ins for the calls this part of the port makes into the parts
 *	that manage top-level frames, cursors and the clipboard.
 *	Each is weak: the real definition, once its part exists, replaces it
 *	at link time.
 */
#include "os2/zelos2.h"

#define ZEL_OS2_HOOK extern "C" __attribute__((weak))

/* Cursors: the platform keeps showing the pointer it has. */
ZEL_OS2_HOOK void
ZelOS2SetWindowPointer(Zel_Window *winPtr)
{
}

/* Frames: without a window manager no window has a frame, and the
 * records follow no user moves. */
ZEL_OS2_HOOK ULONG
ZelOS2FrameFlags(Zel_Window *winPtr)
{
    return 0;
}

ZEL_OS2_HOOK void
ZelOS2FrameMoved(Zel_Window *winPtr, SWP *swpPtr)
{
}

ZEL_OS2_HOOK void
ZelOS2RealizeFramePalette(HWND frame)
{
}

ZEL_OS2_HOOK void
ZelOS2AdjustTrackInfo(Zel_Window *winPtr, TRACKINFO *trackPtr)
{
}

/* Clipboard: nothing to render. */
ZEL_OS2_HOOK MRESULT
ZelOS2RenderClipboard(Zel_Window *winPtr, ULONG format)
{
    return 0;
}
