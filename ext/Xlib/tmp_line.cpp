/*
 * tmp_line.cpp --
 *
 *	The temporary line drawn over a widget, as a rubber band or a drag
 *	outline is: drawn twice in exclusive-or it is gone again.
 */
#include "ext/Xlib/xlib_module.h"

#include <string.h>

/* Foreground and background of the exclusive-or line. */
enum { kXorForeground = 5, kXorBackground = 10 };

bool
XlibDrawTmpLine(Zel_Window *winPtr, int x1, int y1, int x2, int y2, int mode)
{
    Display *display = winPtr->display;
    Screen *screen = &display->screens[winPtr->screen];
    Drawable drawable = winPtr->windowId;
    XGCValues values;
    memset(&values, 0, sizeof(values));
    values.subwindow_mode = ClipByChildren;
    if (mode & 0x4) {
        Window child;
        drawable = XRootWindow(display, winPtr->screen);
        XTranslateCoordinates(display, winPtr->windowId, drawable, x1, y1, &x1, &y1, &child);
        XTranslateCoordinates(display, winPtr->windowId, drawable, x2, y2, &x2, &y2, &child);
        values.subwindow_mode = IncludeInferiors;
    }
    if (mode & 0x2) {
        values.function = GXxor;
        values.foreground = kXorForeground;
        values.background = kXorBackground;
    } else {
        values.function = GXcopy;
        values.foreground = (mode & 0x1) ? screen->black_pixel : screen->white_pixel;
        values.background = (mode & 0x1) ? screen->white_pixel : screen->black_pixel;
    }
    /* Asked for, but left out of the mask. */
    values.line_style = LineDoubleDash;
    GC gc = Zel_GetGC(winPtr, GCFunction | GCForeground | GCBackground | GCSubwindowMode,
                      &values);
    if (gc == NULL) {
        return false;
    }
    XDrawLine(display, drawable, gc, x1, y1, x2, y2);
    Zel_FreeGC(display, gc);
    return true;
}
