/*
 * window_objects.cpp --
 *
 *	X11 windows as platform windows of class "ZelChild".  X measures y
 *	down from the top of the parent and the platform up from its bottom,
 *	so every position handed to the platform is flipped against the
 *	parent's height.  Mapping and unmapping queue the structure events
 *	the core expects.
 */
#include "os2/zelos2.h"

#include <stdlib.h>

namespace {

const ULONG kChildId = 0x8008;

/* Windows are made hidden: XMapWindow shows them.  (Unmapped windows
 * must neither show nor take pointer hits.) */
const ULONG kChildStyle = WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_PARENTCLIP;
const ULONG kTopLevelStyle = WS_CLIPCHILDREN | WS_PARENTCLIP;

/* Frame creation flags that decorate a frame. */
const ULONG kTitleBar = 0x1, kSizeBorder = 0x8, kDlgBorder = 0x100, kBorder = 0x200;

LONG
rectHeight(HWND hwnd)
{
    RECTL rect;
    return WinQueryWindowRect(hwnd, &rect) ? rect.yTop - rect.yBottom : 0;
}

LONG
rectWidth(HWND hwnd)
{
    RECTL rect;
    return WinQueryWindowRect(hwnd, &rect) ? rect.xRight - rect.xLeft : 0;
}

/* The decoration a frame adds: both borders, and the title bar when
 * vertical. */
LONG
decoration(Zel_Window *winPtr, bool vertical)
{
    ULONG flags = winPtr != NULL ? ZelOS2FrameFlags(winPtr) : 0;
    LONG border = 0;
    if (flags & kSizeBorder) {
        border = vertical ? zelOS2.sizeBorderHeight : zelOS2.sizeBorderWidth;
    } else if (flags & kDlgBorder) {
        border = vertical ? zelOS2.dlgFrameHeight : zelOS2.dlgFrameWidth;
    } else if (flags & kBorder) {
        border = vertical ? zelOS2.borderHeight : zelOS2.borderWidth;
    }
    LONG extra = 2 * border;
    if (vertical && (flags & kTitleBar)) extra += zelOS2.titleBarHeight;
    return extra;
}

bool
isDesktopChild(HWND hwnd)
{
    return WinQueryWindow(hwnd, QW_PARENT) == zelOS2.desktop;
}

/* The height of the platform parent, against which positions flip. */
LONG
parentHeight(HWND hwnd)
{
    return rectHeight(WinQueryWindow(hwnd, QW_PARENT));
}

HWND
windowHandle(Window w)
{
    return (HWND)ZelOS2DrawableOf(w)->handle;
}

Zel_Window *
windowRecord(Window w)
{
    return ZelOS2Owner(ZelOS2DrawableOf(w));
}

void
queueVisibility(Zel_Window *winPtr)
{
    if (winPtr->windowId == None) return;
    XEvent event = {};
    event.xvisibility.type = VisibilityNotify;
    event.xvisibility.serial = winPtr->display->request;
    event.xvisibility.send_event = False;
    event.xvisibility.display = winPtr->display;
    event.xvisibility.window = winPtr->windowId;
    event.xvisibility.state = VisibilityUnobscured;
    Zel_QueueWindowEvent(&event, MOX_QUEUE_TAIL);
}

/* The window, then depth first its mapped descendants in child order. */
void
queueVisibilityTree(Zel_Window *winPtr)
{
    queueVisibility(winPtr);
    for (Zel_Window *child = winPtr->firstChild; child; child = child->nextSibling) {
        if ((child->flags & ZEL_MAPPED) && !(child->flags & ZEL_TOP_LEVEL)) {
            queueVisibilityTree(child);
        }
    }
}

/* Whether a just mapped window can be seen: it is a top-level, or every
 * ancestor up to and including its top-level is mapped. */
bool
isViewable(Zel_Window *winPtr)
{
    if (winPtr->flags & ZEL_TOP_LEVEL) return true;
    for (Zel_Window *p = winPtr->parent; p != NULL; p = p->parent) {
        if (!(p->flags & ZEL_MAPPED)) return false;
        if (p->flags & ZEL_TOP_LEVEL) return true;
    }
    return false;
}

void
setPosition(HWND hwnd, HWND behind, LONG x, LONG y, LONG width, LONG height, ULONG flags)
{
    WinSetWindowPos(hwnd, behind, x, y, width, height, flags);
}

/* A framed top-level's client is moved and sized through its frame;
 * mask says which of the X geometry changes the call makes. */
bool
placedByFrame(Window w, int x, int y, int width, int height, unsigned int mask)
{
    ZelOS2Drawable *drawPtr = ZelOS2DrawableOf(w);
    if (drawPtr->kind != ZEL_OS2_WINDOW) return false;
    Zel_Window *winPtr = ZelOS2Owner(drawPtr);
    return winPtr != NULL && (winPtr->flags & ZEL_TOP_LEVEL) &&
           ZelOS2PlaceFrame(winPtr, x, y, width, height, mask);
}

/* The window drawables made and not yet freed. */
int liveWindows;

/* Frees a window's or a frame's drawable. */
void
freeDrawable(ZelOS2Drawable *drawPtr)
{
    if (drawPtr->kind == ZEL_OS2_WINDOW) liveWindows--;
    free(drawPtr);
}

void
freeIfUnheld(ZelOS2Drawable *drawPtr)
{
    if ((drawPtr->state & (ZEL_OS2_TOOLKIT_GONE | ZEL_OS2_PM_GONE)) ==
        (ZEL_OS2_TOOLKIT_GONE | ZEL_OS2_PM_GONE)) {
        freeDrawable(drawPtr);
    }
}

/*
 * A hidden platform window of class "ZelChild" at an X place in its
 * parent (None: the desktop), with its drawable; null when there is no
 * memory or the platform refuses it.  The window procedure enters the
 * new handle in the window table while the window is being created.
 */
ZelOS2Drawable *
createWindow(Window parent, Zel_Window *owner, unsigned state, int x, int y, int width,
             int height)
{
    ZelOS2Drawable *drawPtr = (ZelOS2Drawable *)calloc(1, sizeof(ZelOS2Drawable));
    if (drawPtr == NULL) return NULL;
    liveWindows++;
    drawPtr->kind = ZEL_OS2_WINDOW;
    drawPtr->owner.winPtr = owner;
    drawPtr->state = state | ZEL_OS2_CREATING;

    ZelOS2Drawable *parentPtr = ZelOS2DrawableOf(parent);
    HWND parentHwnd = parentPtr ? (HWND)parentPtr->handle : HWND_DESKTOP;
    LONG parentH = parentPtr ? ZelOS2WindowHeight(parentPtr) : zelOS2.screenHeight;
    HWND hwnd = WinCreateWindow(parentHwnd, "ZelChild", "",
                                parentPtr ? kChildStyle : kTopLevelStyle, x,
                                parentH - (y + height), width, height, NULLHANDLE, HWND_TOP,
                                kChildId, drawPtr, NULL);
    if (hwnd == NULLHANDLE) {
        /* A platform window that died while being made took its table
         * entry with it. */
        freeDrawable(drawPtr);
        return NULL;
    }
    drawPtr->state &= ~ZEL_OS2_CREATING;
    return drawPtr;
}

/*
 * Windows whose platform window went while their window record still
 * held them.  A record hands its window back (XDestroyWindow) unless it
 * is destroyed with its parent: then it lets go of the id without a word
 * (as when a handler of the window's DestroyNotify destroys the parent),
 * and the drawable is freed once no record holds its id any more.
 */
ZelOS2Drawable **heldWindows;
int heldCount, heldSize;

/* Frees the held drawables that their records have let go of. */
void
sweepHeld(ClientData)
{
    for (int i = 0; i < heldCount;) {
        ZelOS2Drawable *drawPtr = heldWindows[i];
        if (ZelOS2Owner(drawPtr) != NULL) {
            i++;
            continue;
        }
        heldWindows[i] = heldWindows[--heldCount];
        freeDrawable(drawPtr);
    }
}

void
hold(ZelOS2Drawable *drawPtr)
{
    if (heldCount == heldSize) {
        int size = heldSize > 0 ? 2 * heldSize : 8;
        ZelOS2Drawable **grown =
            (ZelOS2Drawable **)realloc(heldWindows, (size_t)size * sizeof(*heldWindows));
        if (grown == NULL) return; /* then only XDestroyWindow frees it */
        heldWindows = grown;
        heldSize = size;
    }
    heldWindows[heldCount++] = drawPtr;
    Mox_CancelIdleCall(sweepHeld, NULL);
    Mox_DoWhenIdle(sweepHeld, NULL);
}

void
unhold(ZelOS2Drawable *drawPtr)
{
    for (int i = 0; i < heldCount; i++) {
        if (heldWindows[i] == drawPtr) {
            heldWindows[i] = heldWindows[--heldCount];
            return;
        }
    }
}

} // namespace

/*
 * ZelOS2IsLive --
 *
 *	Whether a window record still holds the window id it was given: the
 *	core's window table maps it there until the record goes.
 */
extern "C" int
ZelOS2IsLive(Zel_Window *winPtr, Window id)
{
    return winPtr != NULL && id != None && zelOS2Display != NULL &&
           Zel_IdToWindow(zelOS2Display, id) == winPtr;
}

/*
 * ZelOS2Owner --
 *
 *	The window record a window or frame serves, null when there is none
 *	or it has gone.  While its platform window is being made, a window is
 *	not in the core's table yet.
 */
extern "C" Zel_Window *
ZelOS2Owner(ZelOS2Drawable *drawPtr)
{
    Zel_Window *winPtr = drawPtr->owner.winPtr;
    if (drawPtr->kind != ZEL_OS2_WINDOW) return winPtr;
    if ((drawPtr->state & (ZEL_OS2_BY_ID | ZEL_OS2_TOOLKIT_GONE)) == ZEL_OS2_BY_ID &&
        zelOS2Display != NULL) {
        return Zel_IdToWindow(zelOS2Display, (Window)drawPtr);
    }
    if (winPtr == NULL) return NULL;
    if (drawPtr->state & ZEL_OS2_CREATING) return winPtr;
    return ZelOS2IsLive(winPtr, (Window)drawPtr) ? winPtr : NULL;
}

/*
 * ZelOS2LiveWindows --
 *
 *	How many window drawables the port holds: every window made and not
 *	yet let go of by both the toolkit and the platform.
 */
extern "C" int
ZelOS2LiveWindows(void)
{
    return liveWindows;
}

/*
 * ZelOS2WindowHeight, ZelOS2WindowWidth --
 *
 *	The height every y flip in the port uses (and the width): a pixmap's
 *	bitmap dimension, or a window's platform size less the decoration of
 *	the frame when the window is a frame on the desktop.
 */
static int
extent(ZelOS2Drawable *drawPtr, bool vertical)
{
    if (drawPtr->kind == ZEL_OS2_PIXMAP) {
        SIZEL size = {0, 0};
        GpiQueryBitmapDimension((HBITMAP)drawPtr->handle, &size);
        return (int)(vertical ? size.cy : size.cx);
    }
    HWND hwnd = (HWND)drawPtr->handle;
    if (hwnd == zelOS2.desktop) {
        return (int)(vertical ? zelOS2.screenHeight : zelOS2.screenWidth);
    }
    LONG size = vertical ? rectHeight(hwnd) : rectWidth(hwnd);
    if (isDesktopChild(hwnd)) size -= decoration(ZelOS2Owner(drawPtr), vertical);
    return (int)size;
}

extern "C" int
ZelOS2WindowHeight(ZelOS2Drawable *drawPtr)
{
    return extent(drawPtr, true);
}

extern "C" int
ZelOS2WindowWidth(ZelOS2Drawable *drawPtr)
{
    return extent(drawPtr, false);
}

/*
 * ZelMakeWindow --
 *
 *	The platform window of a window record, at the record's geometry; a
 *	window without parent starts as a child of the desktop.
 */
extern "C" Window
ZelMakeWindow(Zel_Window *winPtr, Window parent)
{
    const XWindowChanges *c = &winPtr->winChanges;
    return (Window)createWindow(parent, winPtr, 0, c->x, c->y, c->width, c->height);
}

/*
 * XCreateWindow --
 *
 *	A window that no window record asked for (an input-only window a
 *	widget makes for itself): hidden like every window of the port until
 *	mapped.  The record that the caller gives its id becomes its owner.
 */
extern "C" Window
XCreateWindow(Display *display, Window parent, int x, int y, unsigned int width,
              unsigned int height, unsigned int borderWidth, int depth,
              unsigned int windowClass, Visual *visual, unsigned long mask,
              XSetWindowAttributes *attributes)
{
    display->request++;
    ZelOS2Drawable *drawPtr =
        createWindow(parent, NULL, ZEL_OS2_BY_ID, x, y, (int)width, (int)height);
    if (drawPtr == NULL) return None;
    if ((mask & CWCursor) && attributes != NULL) {
        XDefineCursor(display, (Window)drawPtr, attributes->cursor);
    }
    return (Window)drawPtr;
}

/*
 * XDestroyWindow --
 *
 *	The toolkit lets go of the window.  Its record is freed by whichever
 *	of toolkit and platform lets go last: here when the platform window
 *	is already gone, else in the platform's destroy notification.
 */
extern "C" int
XDestroyWindow(Display *display, Window w)
{
    display->request++;
    ZelOS2Drawable *drawPtr = ZelOS2DrawableOf(w);
    Zel_Window *winPtr = ZelOS2Owner(drawPtr);
    bool withParent = winPtr != NULL && (winPtr->flags & ZEL_DESTROYED_WITH_PARENT);
    if (winPtr != NULL) ZelOS2WindowGone(winPtr);
    drawPtr->owner.winPtr = NULL;
    drawPtr->state |= ZEL_OS2_TOOLKIT_GONE;

    if (drawPtr->state & ZEL_OS2_PM_GONE) {
        unhold(drawPtr);
        freeDrawable(drawPtr);
    } else if (!withParent) {
        /* A window destroyed with its parent goes with the parent's
         * platform window. */
        WinDestroyWindow((HWND)drawPtr->handle);
    }
    sweepHeld(NULL);
    return 0;
}

/*
 * ZelOS2WindowDestroyed --
 *
 *	The platform destroys a window of the port (WM_DESTROY).  When the
 *	toolkit still holds the record, only the handle goes: the record is
 *	freed when the toolkit lets go (XDestroyWindow, or silently for a
 *	window destroyed with its parent).
 */
extern "C" void
ZelOS2WindowDestroyed(HWND hwnd)
{
    ZelOS2ForgetWindow(hwnd);
    ZelOS2Drawable *drawPtr = (ZelOS2Drawable *)WinQueryWindowPtr(hwnd, 0);
    if (drawPtr == NULL) return;
    WinSetWindowPtr(hwnd, 0, NULL);
    drawPtr->state |= ZEL_OS2_PM_GONE;
    drawPtr->handle = NULLHANDLE;
    if (drawPtr->state & ZEL_OS2_CREATING) return; /* ZelMakeWindow frees it */

    Zel_Window *winPtr = ZelOS2Owner(drawPtr);
    if (winPtr == NULL) {
        /* Released with its parent, or let go before. */
        drawPtr->owner.winPtr = NULL;
        drawPtr->state |= ZEL_OS2_TOOLKIT_GONE;
    } else if (!(winPtr->flags & ZEL_TOP_LEVEL) && (winPtr->flags & ~0xFFu)) {
        Mox_Panic("Non-toplevel window destroyed before its drawable");
    } else if (drawPtr->kind == ZEL_OS2_WINDOW && !(drawPtr->state & ZEL_OS2_BY_ID)) {
        /* (A window made by id is handed back by whoever holds the id.) */
        hold(drawPtr);
    }
    freeIfUnheld(drawPtr);
}

extern "C" int
XMapWindow(Display *display, Window w)
{
    display->request++;
    Zel_Window *winPtr = windowRecord(w);
    WinShowWindow(windowHandle(w), TRUE);
    if (winPtr == NULL) return 0;
    winPtr->flags |= ZEL_MAPPED;

    XEvent event = {};
    event.xmap.type = MapNotify;
    event.xmap.serial = display->request;
    event.xmap.send_event = False;
    event.xmap.display = display;
    event.xmap.event = w;
    event.xmap.window = w;
    event.xmap.override_redirect = winPtr->attributes.override_redirect;
    Zel_QueueWindowEvent(&event, MOX_QUEUE_TAIL);

    if (isViewable(winPtr)) queueVisibilityTree(winPtr);
    return 0;
}

extern "C" int
XUnmapWindow(Display *display, Window w)
{
    display->request++;
    Zel_Window *winPtr = windowRecord(w);
    WinShowWindow(windowHandle(w), FALSE);
    if (winPtr == NULL) return 0;
    winPtr->flags &= ~ZEL_MAPPED;

    XEvent event = {};
    event.xunmap.type = UnmapNotify;
    event.xunmap.serial = display->request;
    event.xunmap.send_event = False;
    event.xunmap.display = display;
    event.xunmap.event = w;
    event.xunmap.window = w;
    event.xunmap.from_configure = False;
    Zel_QueueWindowEvent(&event, MOX_QUEUE_TAIL);
    return 0;
}

extern "C" int
XMoveResizeWindow(Display *display, Window w, int x, int y, unsigned int width,
                  unsigned int height)
{
    display->request++;
    if (placedByFrame(w, x, y, (int)width, (int)height, CWX | CWY | CWWidth | CWHeight)) {
        return 0;
    }
    HWND hwnd = windowHandle(w);
    setPosition(hwnd, NULLHANDLE, x, parentHeight(hwnd) - (LONG)height - y, width,
                height, SWP_MOVE | SWP_SIZE);
    return 0;
}

extern "C" int
XMoveWindow(Display *display, Window w, int x, int y)
{
    display->request++;
    HWND hwnd = windowHandle(w);
    Zel_Window *winPtr = windowRecord(w);
    if (winPtr != NULL && placedByFrame(w, x, y, winPtr->winChanges.width,
                                        winPtr->winChanges.height, CWX | CWY)) {
        return 0;
    }
    LONG height = winPtr ? winPtr->winChanges.height : rectHeight(hwnd);
    setPosition(hwnd, NULLHANDLE, x, parentHeight(hwnd) - height - y, 0, 0, SWP_MOVE);
    return 0;
}

/* The position is set again so that the top edge stays where X has it. */
extern "C" int
XResizeWindow(Display *display, Window w, unsigned int width, unsigned int height)
{
    display->request++;
    HWND hwnd = windowHandle(w);
    Zel_Window *winPtr = windowRecord(w);
    if (winPtr == NULL) {
        setPosition(hwnd, NULLHANDLE, 0, 0, width, height, SWP_SIZE);
        return 0;
    }
    const XWindowChanges *c = &winPtr->winChanges;
    if (placedByFrame(w, c->x, c->y, c->width, c->height, CWWidth | CWHeight)) return 0;
    setPosition(hwnd, NULLHANDLE, c->x, parentHeight(hwnd) - c->height - c->y,
                c->width, c->height, SWP_MOVE | SWP_SIZE);
    return 0;
}

extern "C" int
XRaiseWindow(Display *display, Window w)
{
    display->request++;
    setPosition(windowHandle(w), HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    return 0;
}

extern "C" int
XLowerWindow(Display *display, Window w)
{
    display->request++;
    setPosition(windowHandle(w), HWND_BOTTOM, 0, 0, 0, 0, SWP_ZORDER);
    return 0;
}

/*
 * XConfigureWindow --
 *
 *	Geometry comes from the window record, which the core has already
 *	updated; the border width has no platform counterpart.
 */
extern "C" int
XConfigureWindow(Display *display, Window w, unsigned int mask, XWindowChanges *values)
{
    display->request++;
    HWND hwnd = windowHandle(w);
    Zel_Window *winPtr = windowRecord(w);
    unsigned int geometry = mask & (CWX | CWY | CWWidth | CWHeight);
    if (geometry && winPtr != NULL) {
        const XWindowChanges *c = &winPtr->winChanges;
        if (!placedByFrame(w, c->x, c->y, c->width, c->height, geometry)) {
            setPosition(hwnd, NULLHANDLE, c->x, parentHeight(hwnd) - c->height - c->y,
                        c->width, c->height, SWP_MOVE | SWP_SIZE);
        }
    }
    if (!(mask & CWStackMode)) return 0;
    if ((mask & CWSibling) && values->sibling != None) {
        HWND sibling = windowHandle(values->sibling);
        if (values->stack_mode == Above) {
            /* Directly above: first below the sibling, then the sibling
             * below the window. */
            setPosition(hwnd, sibling, 0, 0, 0, 0, SWP_ZORDER);
            setPosition(sibling, hwnd, 0, 0, 0, 0, SWP_ZORDER);
        } else {
            setPosition(hwnd, sibling, 0, 0, 0, 0, SWP_ZORDER);
        }
    } else {
        setPosition(hwnd, values->stack_mode == Above ? HWND_TOP : HWND_BOTTOM, 0, 0,
                    0, 0, SWP_ZORDER);
    }
    return 0;
}

extern "C" int
XClearWindow(Display *display, Window w)
{
    display->request++;
    HWND hwnd = windowHandle(w);
    Zel_Window *winPtr = windowRecord(w);
    HPS hps = WinGetPS(hwnd);
    HPAL oldPalette = ZelOS2SelectColormap(hps, display->screens[0].cmap);
    LONG oldPattern = GpiQueryPattern(hps);
    GpiSetPattern(hps, PATSYM_SOLID);
    RECTL rect;
    WinQueryWindowRect(hwnd, &rect);
    WinFillRect(hps, &rect, winPtr ? (LONG)winPtr->attributes.background_pixel : 0);
    GpiSetPattern(hps, oldPattern);
    if (oldPalette != NULLHANDLE) GpiSelectPalette(hps, oldPalette);
    WinReleasePS(hps);
    return 0;
}

/* Only the cursor has a platform part; the core keeps the rest. */
extern "C" int
XChangeWindowAttributes(Display *display, Window w, unsigned long mask,
                        XSetWindowAttributes *attributes)
{
    if (mask & CWCursor) XDefineCursor(display, w, attributes->cursor);
    return 0;
}

/* Moves the platform window below another parent, None being the desktop. */
extern "C" int
XReparentWindow(Display *display, Window w, Window parent, int x, int y)
{
    display->request++;
    HWND hwnd = windowHandle(w);
    ZelOS2Drawable *parentPtr = ZelOS2DrawableOf(parent);
    HWND parentHwnd = parentPtr ? (HWND)parentPtr->handle : HWND_DESKTOP;
    LONG height = parentPtr ? ZelOS2WindowHeight(parentPtr) : zelOS2.screenHeight;
    WinSetParent(hwnd, parentHwnd, FALSE);
    setPosition(hwnd, NULLHANDLE, x, height - rectHeight(hwnd) - y, 0, 0, SWP_MOVE);
    return 0;
}
