/*
 * geometry.cpp --
 *
 *	Where a top-level's frame goes and how large it is: the client size
 *	from the widget's request or the size asked for (in grid units while
 *	gridded), the frame's corner counted from either edge of the screen,
 *	the limits of the user's sizing, gridding, root coordinates.
 *
 *	Sizes run per axis through the same steps; an Axis names the fields
 *	of one of them.
 */
#include "os2/wm/wm.h"

namespace {

struct Axis {
    int size;       /* asked for, -1 none; grid units while gridded */
    int requested;  /* the widget's request, pixels */
    int reqGrid;    /* grid units the request stands for */
    int inc;        /* pixels per grid unit */
    int decor;      /* frame less client */
    int min, max;   /* the record's limits */
    int defMin, defMax;
};

Axis
horizontal(const ZelWmInfo *wmPtr)
{
    return {wmPtr->width,       wmPtr->winPtr->requestedWidth, wmPtr->reqGridWidth,
            wmPtr->widthInc,    wmPtr->decorWidth,             wmPtr->minWidth,
            wmPtr->maxWidth,    wmPtr->defMinWidth,            wmPtr->defMaxWidth};
}

Axis
vertical(const ZelWmInfo *wmPtr)
{
    return {wmPtr->height,      wmPtr->winPtr->requestedHeight, wmPtr->reqGridHeight,
            wmPtr->heightInc,   wmPtr->decorHeight,             wmPtr->minHeight,
            wmPtr->maxHeight,   wmPtr->defMinHeight,            wmPtr->defMaxHeight};
}

int
clientSize(const Axis &a, bool gridded)
{
    int size = a.size == -1 ? a.requested
               : gridded    ? (a.size - a.reqGrid) * a.inc + a.requested
                            : a.size;
    return size < 1 ? 1 : size;
}

/* The frame's corner from its distance to the far edge. */
int
corner(int value, bool fromFar, int screenSize, int size, int decor)
{
    return fromFar ? screenSize - value - (size + decor) : value;
}

/* An increment of 0 (which "wm grid" lets through) counts as 1 pixel
 * wherever the port divides by it. */
int
divisor(const Axis &a)
{
    return a.inc > 0 ? a.inc : 1;
}

int
toGrid(const Axis &a, int pixels)
{
    return (pixels - a.requested) / divisor(a) + a.reqGrid;
}

/* The pixels a gridded window has below its grid. */
int
gridBase(const Axis &a)
{
    int base = a.requested - a.reqGrid * a.inc;
    return base > 0 ? base : 0;
}

/* What the frame adds; nothing before the first map has decided. */
int
decoration(const Axis &a)
{
    return a.decor > 0 ? a.decor : 0;
}

int
maxSize(const Axis &a, bool gridded)
{
    if (a.max > 0) return a.max;
    int size = a.defMax - decoration(a);
    return gridded ? toGrid(a, size) : size;
}

int
minSize(const Axis &a, bool gridded)
{
    int size = a.defMin - decoration(a);
    if (size < 0) size = 0;
    if (gridded) {
        int over = size - gridBase(a);
        size = over > 0 ? (over + divisor(a) - 1) / divisor(a) : 0;
    }
    return size > a.min ? size : a.min;
}

/* One axis of the tracking limits; a fixed axis is held at its size. */
void
trackAxis(const Axis &a, bool gridded, bool fixed, int current, LONG *minTrack,
          LONG *maxTrack)
{
    int min = minSize(a, gridded), max = maxSize(a, gridded);
    if (gridded) {
        int base = gridBase(a) + a.decor;
        *minTrack = base + a.inc * min;
        *maxTrack = base + a.inc * max;
    } else {
        *minTrack = min + a.decor;
        *maxTrack = max + a.decor;
    }
    if (fixed) *minTrack = *maxTrack = current + a.decor;
}

Zel_Window *
topLevelOf(Zel_Window *winPtr)
{
    while (winPtr != NULL && !(winPtr->flags & ZEL_TOP_LEVEL)) winPtr = winPtr->parent;
    return winPtr;
}

const Screen *
screenOf(const Zel_Window *winPtr)
{
    return &winPtr->display->screens[winPtr->screen];
}

} // namespace

/*
 * ZelWmUpdateGeometry --
 *
 *	Brings the frame (or, on the first map, the window record) to the
 *	size and place the record asks for.  An unchanged size is left alone
 *	unless a move is pending.
 */
extern "C" void
ZelWmUpdateGeometry(ClientData clientData)
{
    ZelWmInfo *wmPtr = (ZelWmInfo *)clientData;
    Zel_Window *winPtr = wmPtr->winPtr;
    const Screen *screen = screenOf(winPtr);
    bool gridded = ZelWmGridded(wmPtr);

    wmPtr->flags &= ~ZEL_WM_UPDATE_PENDING;
    int width = clientSize(horizontal(wmPtr), gridded);
    int height = clientSize(vertical(wmPtr), gridded);
    int x = corner(wmPtr->x, wmPtr->flags & ZEL_WM_NEGATIVE_X, screen->width, width,
                   wmPtr->decorWidth);
    int y = corner(wmPtr->y, wmPtr->flags & ZEL_WM_NEGATIVE_Y, screen->height, height,
                   wmPtr->decorHeight);

    if (!(wmPtr->flags & ZEL_WM_MOVE_PENDING) && width == wmPtr->configWidth &&
        height == wmPtr->configHeight) {
        return;
    }
    wmPtr->configWidth = width;
    wmPtr->configHeight = height;
    wmPtr->flags &= ~ZEL_WM_MOVE_PENDING;

    if ((wmPtr->flags & ZEL_WM_RECORD_ONLY) || wmPtr->frame == NULL) {
        winPtr->winChanges.x = x;
        winPtr->winChanges.y = y;
        winPtr->winChanges.width = width;
        winPtr->winChanges.height = height;
        return;
    }
    ZelWmSetFramePos(wmPtr, NULLHANDLE, x, screen->height - (height + y + wmPtr->decorHeight),
                     width + wmPtr->decorWidth, height + wmPtr->decorHeight,
                     SWP_MOVE | SWP_SIZE);
}

/*
 * ZelWmSetDecoration --
 *
 *	The client's offset in its frame and what the frame adds to its
 *	size, by the frame's creation flags.
 */
extern "C" void
ZelWmSetDecoration(ZelWmInfo *wmPtr)
{
    static const struct {
        ULONG flag;
        const LONG ZelOS2Platform::*width, ZelOS2Platform::*height;
    } borders[] = {
        {ZEL_WM_FCF_SIZEBORDER, &ZelOS2Platform::sizeBorderWidth,
         &ZelOS2Platform::sizeBorderHeight},
        {ZEL_WM_FCF_DLGBORDER, &ZelOS2Platform::dlgFrameWidth, &ZelOS2Platform::dlgFrameHeight},
        {ZEL_WM_FCF_BORDER, &ZelOS2Platform::borderWidth, &ZelOS2Platform::borderHeight},
    };
    wmPtr->borderWidth = wmPtr->borderHeight = 0;
    for (const auto &b : borders) {
        if (wmPtr->frameFlags & b.flag) {
            wmPtr->borderWidth = (int)(zelOS2.*b.width);
            wmPtr->borderHeight = (int)(zelOS2.*b.height);
            break;
        }
    }
    wmPtr->decorWidth = 2 * wmPtr->borderWidth;
    wmPtr->decorHeight = 2 * wmPtr->borderHeight;
    if (wmPtr->frameFlags & ZEL_WM_FCF_TITLEBAR) wmPtr->decorHeight += (int)zelOS2.titleBarHeight;
}

/* The largest size the user may give, in the record's units. */
extern "C" void
ZelWmMaxSize(ZelWmInfo *wmPtr, int *widthPtr, int *heightPtr)
{
    *widthPtr = maxSize(horizontal(wmPtr), ZelWmGridded(wmPtr));
    *heightPtr = maxSize(vertical(wmPtr), ZelWmGridded(wmPtr));
}

/* A size asked for in grid units becomes pixels again. */
extern "C" void
ZelWmGridToPixels(ZelWmInfo *wmPtr)
{
    if (wmPtr->width != -1) wmPtr->width = clientSize(horizontal(wmPtr), true);
    if (wmPtr->height != -1) wmPtr->height = clientSize(vertical(wmPtr), true);
}

extern "C" int
ZelWmToGridWidth(ZelWmInfo *wmPtr, int pixels)
{
    return toGrid(horizontal(wmPtr), pixels);
}

extern "C" int
ZelWmToGridHeight(ZelWmInfo *wmPtr, int pixels)
{
    return toGrid(vertical(wmPtr), pixels);
}

/*
 * ZelOS2AdjustTrackInfo --
 *
 *	Limits the user's sizing of a frame: the platform's bounds less the
 *	decoration, the record's limits, whole grid units, and the size the
 *	window has along an axis that may not be resized.
 */
extern "C" void
ZelOS2AdjustTrackInfo(Zel_Window *winPtr, TRACKINFO *trackPtr)
{
    ZelWmInfo *wmPtr = ZelWmOf(winPtr);
    if (wmPtr == NULL) return;
    wmPtr->defMinWidth = (int)trackPtr->ptlMinTrackSize.x;
    wmPtr->defMinHeight = (int)trackPtr->ptlMinTrackSize.y;
    wmPtr->defMaxWidth = (int)trackPtr->ptlMaxTrackSize.x;
    wmPtr->defMaxHeight = (int)trackPtr->ptlMaxTrackSize.y;
    bool gridded = ZelWmGridded(wmPtr);
    trackAxis(horizontal(wmPtr), gridded, wmPtr->flags & ZEL_WM_WIDTH_NOT_RESIZABLE,
              winPtr->winChanges.width, &trackPtr->ptlMinTrackSize.x,
              &trackPtr->ptlMaxTrackSize.x);
    trackAxis(vertical(wmPtr), gridded, wmPtr->flags & ZEL_WM_HEIGHT_NOT_RESIZABLE,
              winPtr->winChanges.height, &trackPtr->ptlMinTrackSize.y,
              &trackPtr->ptlMaxTrackSize.y);
}

/*
 * Zel_SetGrid, Zel_UnsetGrid --
 *
 *	A window inside a top-level (a text widget, say) has the top-level
 *	sized in whole units of its own.  One window of a top-level holds
 *	the grid at a time.
 */
extern "C" void
Zel_SetGrid(Zel_Window *winPtr, int reqWidth, int reqHeight, int widthInc, int heightInc)
{
    ZelWmInfo *wmPtr = ZelWmOf(topLevelOf(winPtr));
    if (wmPtr == NULL || (wmPtr->gridWin != NULL && wmPtr->gridWin != winPtr)) return;
    if (wmPtr->reqGridWidth == reqWidth && wmPtr->reqGridHeight == reqHeight &&
        wmPtr->widthInc == widthInc && wmPtr->heightInc == heightInc &&
        (wmPtr->sizeHintsFlags & ZEL_WM_GRID_HINTS) == ZEL_WM_GRID_HINTS) {
        return;
    }
    if (wmPtr->gridWin == NULL && (wmPtr->flags & ZEL_WM_NEVER_MAPPED)) {
        wmPtr->width = wmPtr->height = -1;
    }
    wmPtr->gridWin = winPtr;
    wmPtr->reqGridWidth = reqWidth;
    wmPtr->reqGridHeight = reqHeight;
    wmPtr->widthInc = widthInc;
    wmPtr->heightInc = heightInc;
    wmPtr->sizeHintsFlags |= ZEL_WM_GRID_HINTS;
    ZelWmScheduleUpdate(wmPtr);
}

extern "C" void
Zel_UnsetGrid(Zel_Window *winPtr)
{
    ZelWmInfo *wmPtr = ZelWmOf(topLevelOf(winPtr));
    if (wmPtr == NULL || wmPtr->gridWin != winPtr) return;
    ZelWmGridToPixels(wmPtr);
    wmPtr->gridWin = NULL;
    wmPtr->sizeHintsFlags &= ~ZEL_WM_GRID_HINTS;
    wmPtr->widthInc = wmPtr->heightInc = 1;
    ZelWmScheduleUpdate(wmPtr);
}

/*
 * Zel_GetRootCoords --
 *
 *	Where the window's top-left corner is on the screen: the offsets up
 *	to its top-level, whose place is its frame's, and the client's place
 *	in the frame, below the title bar.
 */
extern "C" void
Zel_GetRootCoords(Zel_Window *winPtr, int *xPtr, int *yPtr)
{
    int x = 0, y = 0;
    for (Zel_Window *w = winPtr; w != NULL; w = w->parent) {
        x += w->winChanges.x + w->winChanges.border_width;
        y += w->winChanges.y + w->winChanges.border_width;
        if (w->flags & ZEL_TOP_LEVEL) {
            ZelWmInfo *wmPtr = ZelWmOf(w);
            if (wmPtr != NULL && wmPtr->decorHeight >= 0) {
                x += wmPtr->borderWidth;
                y += wmPtr->decorHeight - wmPtr->borderHeight;
            }
            break;
        }
    }
    *xPtr = x;
    *yPtr = y;
}

/*
 * Zel_CoordsToWindow --
 *
 *	The toolkit window under a point of the screen (y from the top, as
 *	events carry it), when it belongs to the window's application.
 */
extern "C" Zel_Window *
Zel_CoordsToWindow(int rootX, int rootY, Zel_Window *winPtr)
{
    POINTL point = {rootX, screenOf(winPtr)->height - rootY};
    HWND hwnd = WinWindowFromPoint(HWND_DESKTOP, &point, TRUE);
    if (hwnd == NULLHANDLE || hwnd == zelOS2.desktop) return NULL;
    ZelOS2Drawable *drawPtr = ZelOS2LookupWindow(hwnd);
    if (drawPtr == NULL || drawPtr->kind != ZEL_OS2_WINDOW) return NULL;
    Zel_Window *found = ZelOS2Owner(drawPtr);
    return found != NULL && found->mainRec == winPtr->mainRec ? found : NULL;
}

/* The platform has no virtual root: the screen is the root. */
extern "C" void
Zel_GetVRootGeometry(Zel_Window *winPtr, int *xPtr, int *yPtr, int *widthPtr, int *heightPtr)
{
    *xPtr = *yPtr = 0;
    *widthPtr = screenOf(winPtr)->width;
    *heightPtr = screenOf(winPtr)->height;
}

/*
 * Zel_MoveToplevelWindow --
 *
 *	Puts the frame's top-left corner at x, y; a mapped frame moves now.
 */
extern "C" void
Zel_MoveToplevelWindow(Zel_Window *winPtr, int x, int y)
{
    if (!(winPtr->flags & ZEL_TOP_LEVEL)) {
        Mox_Panic("Zel_MoveToplevelWindow called with non-toplevel window");
    }
    ZelWmInfo *wmPtr = ZelWmOf(winPtr);
    if (wmPtr == NULL) return;
    wmPtr->x = x;
    wmPtr->y = y;
    wmPtr->flags = (wmPtr->flags & ~(ZEL_WM_NEGATIVE_X | ZEL_WM_NEGATIVE_Y)) | ZEL_WM_MOVE_PENDING;
    if (!(wmPtr->sizeHintsFlags & (ZEL_WM_US_POSITION | ZEL_WM_P_POSITION))) {
        wmPtr->sizeHintsFlags |= ZEL_WM_US_POSITION;
    }
    if (!(wmPtr->flags & ZEL_WM_NEVER_MAPPED)) ZelWmUpdateNow(wmPtr);
}
