/*
 * window_proc.cpp --
 *
 *	The window procedures of the port: that of class "ZelChild", behind
 *	every X window id, and the procedure that replaces the platform's own
 *	in the frames of top-level windows.  Both turn the messages the
 *	toolkit cares about into X11 events (event_translate.cpp).
 */
#include "os2/zelos2.h"

extern "C" {
PFNWP zelOS2OldFrameProc;
}

namespace {

/* WM_CALCVALIDRECTS: redraw the whole frame. */
const LONG kRedraw = 0x10;

/* Set while a frame answers WM_QUERYTRACKINFO: the platform's tracking
 * loop then runs inside ours, and messages reaching the frame meanwhile
 * first let the toolkit serve what it has queued. */
bool frameDrain;

/* A new window or frame of the port: its drawable gets the handle and
 * enters the window table. */
void
created(HWND hwnd, ZelOS2Drawable *drawPtr)
{
    drawPtr->handle = hwnd;
    ZelOS2EnterWindow(hwnd, drawPtr);
    WinSetWindowPtr(hwnd, 0, drawPtr);
}

MRESULT
previousFrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    return zelOS2OldFrameProc ? zelOS2OldFrameProc(hwnd, msg, mp1, mp2)
                              : WinDefWindowProc(hwnd, msg, mp1, mp2);
}

Zel_Window *
frameOwner(HWND hwnd)
{
    ZelOS2Drawable *drawPtr = (ZelOS2Drawable *)WinQueryWindowPtr(hwnd, 0);
    return drawPtr ? ZelOS2Owner(drawPtr) : NULL;
}

/* A frame that gains the focus realises its toplevel's palette. */
void
realizeOwnPalette(HWND hwnd)
{
    Zel_Window *winPtr = frameOwner(hwnd);
    if (winPtr == NULL) return;
    HPS hps = WinGetPS(hwnd);
    HPAL old = ZelOS2SelectColormap(hps, winPtr->attributes.colormap);
    ULONG changed;
    WinRealizePalette(hwnd, hps, &changed);
    if (old != NULLHANDLE) GpiSelectPalette(hps, old);
    WinReleasePS(hps);
}

/* Border, grid and keyboard steps of the platform's tracking, the frame
 * as it is, bounded by the screen; the window manager then limits it. */
MRESULT
queryTrackInfo(HWND hwnd, MPARAM mp1, MPARAM mp2)
{
    TRACKINFO *track = (TRACKINFO *)PVOIDFROMMP(mp2);
    if (track == NULL) return (MRESULT)FALSE;
    frameDrain = true;
    track->cxBorder = track->cyBorder = 4;
    track->cxGrid = track->cyGrid = 1;
    track->cxKeyboard = track->cyKeyboard = 8;
    SWP swp;
    WinQueryWindowPos(hwnd, &swp);
    track->rclTrack.xLeft = swp.x;
    track->rclTrack.yBottom = swp.y;
    track->rclTrack.xRight = swp.x + swp.cx;
    track->rclTrack.yTop = swp.y + swp.cy;
    track->rclBoundary.xLeft = track->rclBoundary.yBottom = 0;
    track->rclBoundary.xRight = zelOS2.screenWidth;
    track->rclBoundary.yTop = zelOS2.screenHeight;
    track->ptlMinTrackSize.x = track->ptlMinTrackSize.y = 0;
    track->ptlMaxTrackSize.x = zelOS2.screenWidth;
    track->ptlMaxTrackSize.y = zelOS2.screenHeight;
    track->fs = SHORT1FROMMP(mp1);
    ZelOS2AdjustTrackInfo(frameOwner(hwnd), track);
    frameDrain = false;
    return (MRESULT)TRUE;
}

/*
 * The platform keeps a window's children at their distance from its
 * bottom edge, the toolkit at theirs from its top edge: when a window's
 * height changes, whoever changed it, its children move by the change.
 */
void
keepChildrenFromTop(HWND hwnd, const SWP *change)
{
    if (change == NULL || !(change[0].fl & SWP_SIZE)) return;
    LONG dy = change[0].cy - change[1].cy;
    if (dy == 0) return;
    for (HWND child = WinQueryWindow(hwnd, QW_TOP); child != NULLHANDLE;
         child = WinQueryWindow(child, QW_NEXT)) {
        SWP swp;
        if (WinQueryWindowPos(child, &swp)) {
            WinSetWindowPos(child, NULLHANDLE, swp.x, swp.y + dy, 0, 0, SWP_MOVE);
        }
    }
}

} // namespace

extern "C" MRESULT
ZelOS2ChildProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_CREATE:
        created(hwnd, (ZelOS2Drawable *)PVOIDFROMMP(mp1));
        WinSetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
        return 0;
    case WM_DESTROY:
        ZelOS2WindowDestroyed(hwnd);
        return 0;
    case WM_ADJUSTWINDOWPOS:
    case WM_ERASEBACKGROUND:
        return 0;
    case WM_WINDOWPOSCHANGED:
        keepChildrenFromTop(hwnd, (const SWP *)PVOIDFROMMP(mp1));
        break;
    case WM_RENDERFMT:
        ZelOS2RenderClipboard(ZelOS2WindowRecord(hwnd), (ULONG)LONGFROMMP(mp1));
        return 0;
    case WM_SETFOCUS:
    case WM_PAINT:
    case WM_CLOSE:
    case WM_DESTROYCLIPBOARD:
    case WM_MOUSEMOVE:
    case WM_CHAR:
        ZelOS2TranslateEvent(hwnd, msg, mp1, mp2);
        return 0;
    case WM_BUTTON1DOWN:
    case WM_BUTTON1UP:
    case WM_BUTTON1DBLCLK:
    case WM_BUTTON2DOWN:
    case WM_BUTTON2UP:
    case WM_BUTTON2DBLCLK:
    case WM_BUTTON3DOWN:
    case WM_BUTTON3UP:
    case WM_BUTTON3DBLCLK:
        ZelOS2TranslateEvent(hwnd, msg, mp1, mp2);
        break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

/* No window of class "ZelTopLevel" is ever made. */
extern "C" MRESULT
ZelOS2TopLevelProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

extern "C" MRESULT
ZelOS2FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (frameDrain) ZelModalDrain();
    switch (msg) {
    case WM_CREATE:
        created(hwnd, (ZelOS2Drawable *)PVOIDFROMMP(mp1));
        break;
    case WM_DESTROY:
        ZelOS2WindowDestroyed(hwnd);
        return 0;
    case WM_CALCVALIDRECTS:
        return (MRESULT)kRedraw;
    case WM_SETFOCUS:
        if (SHORT1FROMMP(mp2) == 1) realizeOwnPalette(hwnd);
        ZelOS2TranslateEvent(hwnd, msg, mp1, mp2);
        break;
    case WM_QUERYTRACKINFO:
        return queryTrackInfo(hwnd, mp1, mp2);
    case WM_WINDOWPOSCHANGED: {
        Zel_Window *winPtr = frameOwner(hwnd);
        if (winPtr != NULL) ZelOS2FrameMoved(winPtr, (SWP *)PVOIDFROMMP(mp1));
        break;
    }
    case WM_REALIZEPALETTE:
        ZelOS2RealizeFramePalette(hwnd);
        break;
    case WM_DESTROYCLIPBOARD:
        ZelOS2TranslateEvent(hwnd, msg, mp1, mp2);
        break;
    case WM_CHAR:
        ZelOS2TranslateEvent(hwnd, msg, mp1, mp2);
        return 0;
    }
    return previousFrameProc(hwnd, msg, mp1, mp2);
}
