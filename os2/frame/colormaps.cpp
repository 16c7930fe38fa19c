/*
 * colormaps.cpp --
 *
 *	Windows inside a top-level whose colormap differs from the
 *	top-level's are listed in its record, the top-level itself last, so
 *	that their palettes are realised with the frame's: the first
 *	window's in the frame, each other's in its own window.
 */
#include "os2/wm/wm.h"

#include <stdlib.h>

namespace {

/* The nearest top-level above the window, not the window itself. */
Zel_Window *
topLevelAbove(Zel_Window *winPtr)
{
    Zel_Window *top = winPtr->parent;
    while (top != NULL && !(top->flags & ZEL_TOP_LEVEL)) top = top->parent;
    return top;
}

bool
listed(const ZelWmInfo *wmPtr, const Zel_Window *winPtr)
{
    for (int i = 0; i < wmPtr->cmapCount; i++) {
        if (wmPtr->cmapList[i] == winPtr) return true;
    }
    return false;
}

HWND
platformWindow(Zel_Window *winPtr)
{
    return (HWND)ZelOS2DrawableOf(winPtr->windowId)->handle;
}

/* Selects and realises a colormap's palette for a platform window;
 * whether the platform's colours changed. */
bool
realize(HWND hwnd, Colormap colormap)
{
    HPS hps = WinGetPS(hwnd);
    if (hps == NULLHANDLE) return false;
    HPAL old = ZelOS2SelectColormap(hps, colormap);
    ULONG colors = 0;
    LONG changed = WinRealizePalette(hwnd, hps, &colors);
    if (old != NULLHANDLE) GpiSelectPalette(hps, old);
    WinReleasePS(hps);
    return changed > 0;
}

void
invalidateIfShowing(Zel_Window *winPtr, Colormap colormap)
{
    if ((winPtr->flags & ZEL_MAPPED) && winPtr->windowId != None &&
        winPtr->attributes.colormap == colormap) {
        WinInvalidateRect(platformWindow(winPtr), NULL, TRUE);
    }
}

/* The platform's colours changed: every shown window with that
 * colormap is drawn again. */
void
redrawColormap(Colormap colormap)
{
    for (ZelWmInfo *wmPtr = zelWmList; wmPtr != NULL; wmPtr = wmPtr->next) {
        if (wmPtr->cmapCount == 0) {
            invalidateIfShowing(wmPtr->winPtr, colormap);
        }
        for (int i = 0; i < wmPtr->cmapCount; i++) {
            invalidateIfShowing(wmPtr->cmapList[i], colormap);
        }
    }
}

} // namespace

extern "C" void
ZelWmAddToColormapWindows(Zel_Window *winPtr)
{
    if (winPtr->windowId == None) return;
    Zel_Window *top = topLevelAbove(winPtr);
    ZelWmInfo *wmPtr = ZelWmOf(top);
    if (wmPtr == NULL || (wmPtr->flags & ZEL_WM_COLORMAPS_EXPLICIT) || listed(wmPtr, winPtr)) {
        return;
    }
    /* The top-level stays last: the new window takes its place. */
    int count = wmPtr->cmapCount == 0 ? 2 : wmPtr->cmapCount + 1;
    Zel_Window **list = (Zel_Window **)realloc(wmPtr->cmapList, count * sizeof(Zel_Window *));
    if (list == NULL) return;
    list[count - 2] = winPtr;
    list[count - 1] = top;
    wmPtr->cmapList = list;
    wmPtr->cmapCount = count;
    ZelWmRealizePalettes(wmPtr);
}

/* The window leaves its top-level's list and any other it was named
 * in by "wm colormapwindows", keeping the order of the rest. */
extern "C" void
ZelWmRemoveFromColormapWindows(Zel_Window *winPtr)
{
    for (ZelWmInfo *wmPtr = zelWmList; wmPtr != NULL; wmPtr = wmPtr->next) {
        int kept = 0;
        for (int i = 0; i < wmPtr->cmapCount; i++) {
            if (wmPtr->cmapList[i] != winPtr) wmPtr->cmapList[kept++] = wmPtr->cmapList[i];
        }
        wmPtr->cmapCount = kept;
    }
}

/* Realises the palettes of a top-level with a frame. */
extern "C" void
ZelWmRealizePalettes(ZelWmInfo *wmPtr)
{
    if (wmPtr->frame != NULL) ZelOS2RealizeFramePalette((HWND)wmPtr->frame->handle);
}

/*
 * ZelOS2RealizeFramePalette --
 *
 *	The frame's palette is the first listed window's (the top-level's
 *	when none is listed); the others are realised in their own windows.
 */
extern "C" void
ZelOS2RealizeFramePalette(HWND frame)
{
    ZelOS2Drawable *drawPtr = (ZelOS2Drawable *)WinQueryWindowPtr(frame, 0);
    ZelWmInfo *wmPtr = drawPtr != NULL ? ZelWmOf(ZelOS2Owner(drawPtr)) : NULL;
    if (wmPtr == NULL) return;
    Zel_Window *first = wmPtr->cmapCount > 0 ? wmPtr->cmapList[0] : wmPtr->winPtr;
    Colormap colormap = first->attributes.colormap;
    if (realize(frame, colormap)) redrawColormap(colormap);
    for (int i = 1; i < wmPtr->cmapCount; i++) {
        Zel_Window *winPtr = wmPtr->cmapList[i];
        if (winPtr->windowId != None) realize(platformWindow(winPtr), winPtr->attributes.colormap);
    }
}
