/*
 * frame.cpp --
 *
 *	The platform frame of each top-level window: made on the first map,
 *	with the top-level's own window put inside it as client; shown,
 *	minimised, restored and hidden by the top-level's state; followed
 *	when the user moves, sizes, minimises or restores it.  Changes the
 *	port makes itself are marked while they run, so that they are not
 *	taken for the user's.
 */
#include "os2/wm/wm.h"

#include <stdlib.h>

namespace {

const ULONG kFrameId = 1;
const ULONG kFrameIconId = 4096;

/* The frame icon: loaded with the first frame, kept for the process. */
HPTR
frameIcon(void)
{
    static HPTR icon;
    if (icon == NULLHANDLE) {
        icon = WinLoadPointer(HWND_DESKTOP, ZelOS2GetModuleHandle(), kFrameIconId);
    }
    return icon;
}

HWND
clientHwnd(Zel_Window *winPtr)
{
    return (HWND)ZelOS2DrawableOf(winPtr->windowId)->handle;
}

HWND
frameHwnd(ZelWmInfo *wmPtr)
{
    return (HWND)wmPtr->frame->handle;
}

LONG
screenHeight(Zel_Window *winPtr)
{
    return winPtr->display->screens[winPtr->screen].height;
}

ULONG
creationFlags(ZelWmInfo *wmPtr)
{
    if (wmPtr->winPtr->attributes.override_redirect) return ZEL_WM_FCF_OVERRIDE;
    if (wmPtr->master != None) return ZEL_WM_FCF_TRANSIENT;
    return ZEL_WM_FCF_DEFAULT;
}

void
queueReparent(ZelWmInfo *wmPtr)
{
    Zel_Window *winPtr = wmPtr->winPtr;
    XEvent event = {};
    event.xreparent.type = ReparentNotify;
    event.xreparent.serial = ++winPtr->display->request;
    event.xreparent.send_event = False;
    event.xreparent.display = winPtr->display;
    event.xreparent.event = winPtr->windowId;
    event.xreparent.window = winPtr->windowId;
    event.xreparent.parent = (Window)wmPtr->frame;
    event.xreparent.x = wmPtr->borderWidth;
    event.xreparent.y = wmPtr->borderHeight;
    event.xreparent.override_redirect = winPtr->attributes.override_redirect;
    Zel_QueueWindowEvent(&event, MOX_QUEUE_TAIL);
}

void
queueConfigure(Zel_Window *winPtr)
{
    const XWindowChanges *c = &winPtr->winChanges;
    XEvent event = {};
    event.xconfigure.type = ConfigureNotify;
    event.xconfigure.serial = winPtr->display->request;
    event.xconfigure.send_event = False;
    event.xconfigure.display = winPtr->display;
    event.xconfigure.event = winPtr->windowId;
    event.xconfigure.window = winPtr->windowId;
    event.xconfigure.x = c->x;
    event.xconfigure.y = c->y;
    event.xconfigure.width = c->width;
    event.xconfigure.height = c->height;
    event.xconfigure.border_width = c->border_width;
    event.xconfigure.above = c->stack_mode == Above ? c->sibling : None;
    event.xconfigure.override_redirect = winPtr->attributes.override_redirect;
    Zel_QueueWindowEvent(&event, MOX_QUEUE_TAIL);
}

/* The frame window itself, its drawable holding the top-level, with
 * the port's frame procedure in place of the platform's. */
HWND
createFrameWindow(ZelWmInfo *wmPtr, LONG x, LONG y, LONG cx, LONG cy)
{
    ZelOS2Drawable *frame = (ZelOS2Drawable *)calloc(1, sizeof(ZelOS2Drawable));
    if (frame == NULL) return NULLHANDLE;
    frame->kind = ZEL_OS2_FRAME;
    frame->owner.winPtr = wmPtr->winPtr;
    FRAMECDATA data = {sizeof(FRAMECDATA), wmPtr->frameFlags, NULLHANDLE, 0};
    HWND hwnd = WinCreateWindow(HWND_DESKTOP, WC_FRAME, wmPtr->title, wmPtr->frameStyle, x, y,
                                cx, cy, NULLHANDLE, HWND_TOP, kFrameId, &data, NULL);
    if (hwnd == NULLHANDLE) {
        free(frame);
        return NULLHANDLE;
    }
    wmPtr->frame = frame;
    WinSetWindowPtr(hwnd, 0, frame);
    PFNWP previous = WinSubclassWindow(hwnd, ZelOS2FrameProc);
    if (zelOS2OldFrameProc == NULL) zelOS2OldFrameProc = previous;
    CREATESTRUCT create = {NULL, &data, kFrameId, HWND_TOP, NULLHANDLE, cy, cx, y, x,
                           wmPtr->frameStyle, wmPtr->title, WC_FRAME, HWND_DESKTOP};
    WinSendMsg(hwnd, WM_CREATE, frame, &create);
    WinSendMsg(hwnd, WM_SETICON, (MPARAM)frameIcon(), NULL);
    return hwnd;
}

/*
 * The first map: the record's geometry goes to the window record, the
 * frame is made around it and the client moved in.  A frame without a
 * position given is placed by the platform, and keeps that place.
 */
void
firstMap(ZelWmInfo *wmPtr)
{
    Zel_Window *winPtr = wmPtr->winPtr;
    wmPtr->flags &= ~ZEL_WM_NEVER_MAPPED;
    if (wmPtr->title == NULL) wmPtr->title = winPtr->name;
    wmPtr->frameStyle = ZEL_WM_FRAME_STYLE;
    if (wmPtr->initialState == ZEL_WM_NORMAL) wmPtr->frameStyle |= WS_VISIBLE;
    wmPtr->frameFlags = creationFlags(wmPtr);
    ZelWmSetDecoration(wmPtr);

    wmPtr->flags |= ZEL_WM_MOVE_PENDING | ZEL_WM_RECORD_ONLY;
    ZelWmUpdateGeometry(wmPtr);
    wmPtr->flags &= ~(ZEL_WM_MOVE_PENDING | ZEL_WM_RECORD_ONLY);

    const XWindowChanges *c = &winPtr->winChanges;
    int width = c->width, height = c->height;
    LONG cx = width + wmPtr->decorWidth, cy = height + wmPtr->decorHeight;
    LONG sh = screenHeight(winPtr);
    bool placed = wmPtr->sizeHintsFlags & (ZEL_WM_US_POSITION | ZEL_WM_P_POSITION);
    LONG x = placed ? c->x : 0, top = placed ? c->y : 0;
    if (!placed) wmPtr->frameStyle |= FS_SHELLPOSITION;

    HWND hwnd = createFrameWindow(wmPtr, x, sh - (top + cy), cx, cy);
    if (hwnd == NULLHANDLE) return;
    if (!placed) {
        SWP swp;
        WinQueryWindowPos(hwnd, &swp);
        x = wmPtr->x = swp.x;
        top = wmPtr->y = sh - (swp.y + swp.cy);
    }
    ZelWmSetFramePos(wmPtr, NULLHANDLE, x, sh - (top + cy), cx, cy, SWP_MOVE | SWP_SIZE);

    HWND client = clientHwnd(winPtr);
    WinSetParent(client, hwnd, FALSE);
    WinSetOwner(client, hwnd);
    WinSetWindowPos(client, NULLHANDLE, wmPtr->borderWidth, wmPtr->borderHeight, width, height,
                    SWP_MOVE | SWP_SIZE | SWP_SHOW);
    queueReparent(wmPtr);
}

bool
isMinimized(HWND hwnd)
{
    SWP swp;
    return WinQueryWindowPos(hwnd, &swp) && (swp.fl & SWP_MINIMIZE);
}

/*
 * What the user's change of the frame asks of the record: the size the
 * client got (in grid units while gridded), and the place, counted from
 * the top-left corner from now on.
 */
void
followUser(ZelWmInfo *wmPtr, const SWP *swp, int width, int height, int top)
{
    Zel_Window *winPtr = wmPtr->winPtr;
    bool gridded = ZelWmGridded(wmPtr);
    if (width != winPtr->winChanges.width &&
        !(wmPtr->width == -1 && width == winPtr->requestedWidth)) {
        int units = gridded ? ZelWmToGridWidth(wmPtr, width) : width;
        wmPtr->width = units < 0 ? 0 : units;
    }
    if (height != winPtr->winChanges.height &&
        !(wmPtr->height == -1 && height == winPtr->requestedHeight)) {
        int units = gridded ? ZelWmToGridHeight(wmPtr, height) : height;
        wmPtr->height = units < 0 ? 0 : units;
    }
    wmPtr->configWidth = width;
    wmPtr->configHeight = height;
    wmPtr->x = (int)swp->x;
    wmPtr->y = top;
    wmPtr->flags &= ~(ZEL_WM_NEGATIVE_X | ZEL_WM_NEGATIVE_Y);
}

} // namespace

/* The creation flags of the window's frame, 0 before it has one. */
extern "C" ULONG
ZelOS2FrameFlags(Zel_Window *winPtr)
{
    ZelWmInfo *wmPtr = ZelWmOf(winPtr);
    return wmPtr != NULL && wmPtr->frame != NULL ? wmPtr->frameFlags : 0;
}

/*
 * ZelWmSetFramePos --
 *
 *	A change of the frame made by the port, marked as such while the
 *	platform reports it back.
 */
extern "C" void
ZelWmSetFramePos(ZelWmInfo *wmPtr, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl)
{
    if (wmPtr->frame == NULL) return;
    int marked = wmPtr->flags & ZEL_WM_FRAME_CHANGE;
    wmPtr->flags |= ZEL_WM_FRAME_CHANGE;
    WinSetWindowPos(frameHwnd(wmPtr), behind, x, y, cx, cy, fl);
    wmPtr->flags = (wmPtr->flags & ~ZEL_WM_FRAME_CHANGE) | marked;
}

/*
 * ZelOS2PlaceFrame --
 *
 *	The toolkit moves and sizes a framed top-level as any window, by its
 *	place on the screen (its frame's top-left corner) and its client's
 *	size: the frame takes them, keeping the client where it sits inside.
 *	A move stays the top-level's place, a size the one the frame was
 *	given, until the next change.  0 when the client is in no frame.
 */
extern "C" int
ZelOS2PlaceFrame(Zel_Window *winPtr, int x, int y, int width, int height, unsigned int mask)
{
    ZelWmInfo *wmPtr = ZelWmOf(winPtr);
    if (wmPtr == NULL || wmPtr->frame == NULL || winPtr->windowId == None ||
        WinQueryWindow(clientHwnd(winPtr), QW_PARENT) != frameHwnd(wmPtr)) {
        return 0;
    }
    if (mask & (CWX | CWY)) {
        wmPtr->x = x;
        wmPtr->y = y;
        wmPtr->flags &= ~(ZEL_WM_NEGATIVE_X | ZEL_WM_NEGATIVE_Y);
    }
    if (mask & (CWWidth | CWHeight)) {
        wmPtr->configWidth = width;
        wmPtr->configHeight = height;
    }
    LONG cx = width + wmPtr->decorWidth, cy = height + wmPtr->decorHeight;
    ZelWmSetFramePos(wmPtr, NULLHANDLE, x, screenHeight(winPtr) - (y + cy), cx, cy,
                     SWP_MOVE | SWP_SIZE);
    return 1;
}

/*
 * ZelWmMapWindow --
 *
 *	Shows a top-level by its state: a normal one mapped and its frame
 *	restored, raised and active, an iconic one minimised, a withdrawn
 *	one not at all.
 */
extern "C" void
ZelWmMapWindow(Zel_Window *winPtr)
{
    ZelWmInfo *wmPtr = ZelWmOf(winPtr);
    if (wmPtr == NULL) return;
    if (winPtr->windowId == None) Zel_MakeWindowExist(winPtr);
    if (winPtr->windowId == None) return; /* the platform refused the window */
    if (wmPtr->flags & ZEL_WM_NEVER_MAPPED) {
        firstMap(wmPtr);
    } else if (wmPtr->initialState == ZEL_WM_WITHDRAWN) {
        return;
    } else {
        ZelWmUpdateNow(wmPtr);
    }
    if (wmPtr->frame == NULL) return;
    switch (wmPtr->initialState) {
    case ZEL_WM_ICONIC:
        ZelWmSetFramePos(wmPtr, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE | SWP_HIDE);
        if (!wmPtr->withdrawn) XUnmapWindow(winPtr->display, winPtr->windowId);
        break;
    case ZEL_WM_NORMAL:
        XMapWindow(winPtr->display, winPtr->windowId);
        ZelWmSetFramePos(wmPtr, HWND_TOP, 0, 0, 0, 0,
                         SWP_RESTORE | SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER);
        break;
    }
}

extern "C" void
ZelWmUnmapWindow(Zel_Window *winPtr)
{
    ZelWmInfo *wmPtr = ZelWmOf(winPtr);
    if (wmPtr == NULL) return;
    ZelWmSetFramePos(wmPtr, NULLHANDLE, 0, 0, 0, 0, SWP_HIDE);
    if (winPtr->windowId != None) XUnmapWindow(winPtr->display, winPtr->windowId);
}

/*
 * ZelOS2FrameMoved --
 *
 *	The platform moved, sized, minimised, restored, showed or hid a
 *	frame.  Minimising makes the top-level iconic; the user's restore
 *	makes it normal again.  The client follows the frame, the window
 *	record learns the new geometry, and a change by the user becomes
 *	the record's request.
 */
extern "C" void
ZelOS2FrameMoved(Zel_Window *winPtr, SWP *swpPtr)
{
    ZelWmInfo *wmPtr = ZelWmOf(winPtr);
    if (wmPtr == NULL || wmPtr->frame == NULL || winPtr->windowId == None) return;
    if ((swpPtr->fl & SWP_MINIMIZE) || isMinimized(frameHwnd(wmPtr))) {
        if (wmPtr->initialState == ZEL_WM_NORMAL) ZelWmIconify(winPtr);
        return;
    }
    bool byUser = !(wmPtr->flags & ZEL_WM_FRAME_CHANGE);
    if (byUser && (wmPtr->initialState == ZEL_WM_ICONIC ||
                   (wmPtr->initialState == ZEL_WM_WITHDRAWN && (swpPtr->fl & SWP_SHOW)))) {
        ZelWmDeiconify(winPtr);
    }

    int top = (int)(screenHeight(winPtr) - (swpPtr->y + swpPtr->cy));
    int width = (int)swpPtr->cx - wmPtr->decorWidth;
    int height = (int)swpPtr->cy - wmPtr->decorHeight;
    if (byUser) followUser(wmPtr, swpPtr, width, height, top);

    XWindowChanges *c = &winPtr->winChanges;
    c->x = (int)swpPtr->x;
    c->y = top;
    c->width = width;
    c->height = height;
    WinSetWindowPos(clientHwnd(winPtr), NULLHANDLE, wmPtr->borderWidth, wmPtr->borderHeight,
                    width, height, SWP_MOVE | SWP_SIZE);
    queueConfigure(winPtr);
}

/*
 * ZelWmIconify, ZelWmDeiconify --
 *
 *	The top-level becomes iconic (its frame minimised, its client
 *	unmapped) or normal again; before the first map only the state the
 *	map will show is set.
 */
extern "C" void
ZelWmIconify(Zel_Window *winPtr)
{
    ZelWmInfo *wmPtr = ZelWmOf(winPtr);
    wmPtr->initialState = ZEL_WM_ICONIC;
    if (wmPtr->flags & ZEL_WM_NEVER_MAPPED) return;
    if (wmPtr->withdrawn) {
        Zel_MapWindow(winPtr);
        wmPtr->withdrawn = 0;
        return;
    }
    ZelWmSetFramePos(wmPtr, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE);
    XUnmapWindow(winPtr->display, winPtr->windowId);
}

extern "C" void
ZelWmDeiconify(Zel_Window *winPtr)
{
    ZelWmInfo *wmPtr = ZelWmOf(winPtr);
    wmPtr->initialState = ZEL_WM_NORMAL;
    wmPtr->withdrawn = 0;
    if (!(wmPtr->flags & ZEL_WM_NEVER_MAPPED)) Zel_MapWindow(winPtr);
}

/*
 * ZelWmRestackToplevel --
 *
 *	Stacks a top-level's frame above or below another's (or all), both
 *	made and framed first.
 */
extern "C" void
ZelWmRestackToplevel(Zel_Window *winPtr, int aboveBelow, Zel_Window *otherPtr)
{
    Zel_Window *pair[2] = {winPtr, otherPtr};
    Window ids[2] = {None, None};
    for (int i = 0; i < 2; i++) {
        if (pair[i] == NULL) continue;
        Zel_MakeWindowExist(pair[i]);
        ZelWmInfo *wmPtr = ZelWmOf(pair[i]);
        if (wmPtr != NULL && (wmPtr->flags & ZEL_WM_NEVER_MAPPED)) ZelWmMapWindow(pair[i]);
        ids[i] = wmPtr != NULL && wmPtr->frame != NULL ? (Window)wmPtr->frame : pair[i]->windowId;
    }
    XWindowChanges changes = {};
    unsigned int mask = CWStackMode;
    changes.stack_mode = aboveBelow;
    if (otherPtr != NULL) {
        changes.sibling = ids[1];
        mask |= CWSibling;
    }
    ZelWmInfo *wmPtr = ZelWmOf(winPtr);
    int marked = wmPtr != NULL ? wmPtr->flags & ZEL_WM_FRAME_CHANGE : 0;
    if (wmPtr != NULL) wmPtr->flags |= ZEL_WM_FRAME_CHANGE;
    XConfigureWindow(winPtr->display, ids[0], mask, &changes);
    if (wmPtr != NULL) wmPtr->flags = (wmPtr->flags & ~ZEL_WM_FRAME_CHANGE) | marked;
}

/*
 * ZelWmDestroyFrame --
 *
 *	The frame goes with its top-level, and the client with it.  A
 *	top-level never framed is a window of the desktop, which goes the
 *	same way even when its parent takes it along.  Each drawable is
 *	freed by whichever of toolkit and platform lets go last.
 */
extern "C" void
ZelWmDestroyFrame(ZelWmInfo *wmPtr)
{
    ZelOS2Drawable *frame = wmPtr->frame;
    if (frame == NULL) {
        Window id = wmPtr->winPtr->windowId;
        ZelOS2Drawable *client = id != None ? ZelOS2DrawableOf(id) : NULL;
        if (client != NULL && !(client->state & ZEL_OS2_PM_GONE)) {
            WinDestroyWindow((HWND)client->handle);
        }
        return;
    }
    wmPtr->frame = NULL;
    frame->owner.winPtr = NULL;
    frame->state |= ZEL_OS2_TOOLKIT_GONE;
    if (frame->state & ZEL_OS2_PM_GONE) {
        free(frame);
    } else {
        WinDestroyWindow((HWND)frame->handle);
    }
}
