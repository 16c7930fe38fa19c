/*
 * pointer.cpp --
 *
 *	The pointer as X11 servers report it, rebuilt on the platform, which
 *	tells a window nothing once the pointer has left it and knows no grab
 *	but its pointer capture.  The port tracks the toolkit window under the
 *	pointer and makes the crossing events when it changes (through the
 *	core's crossing generator), keeps the implicit grab from a button
 *	press to the release of the last button with the capture, emulates
 *	the active pointer grab, and polls the pointer every 250 ms while it
 *	is over a toolkit window, so that leaving the toolkit's windows is
 *	noticed even when no message arrives.  It also answers the pointer
 *	and focus queries and decides whose cursor shows.
 */
#include "os2/zelos2.h"

#include <string.h>

namespace {

const int kPollMs = 250;
const unsigned int kButtonBits = 0x1F00;

/* Where ZelPositionInTree puts a window relative to another. */
const int kInside = 1, kAncestor = 2, kUnrelated = 3;

/*
 * A window the state refers to, with the id it had: a window destroyed
 * together with its parent is not reported gone, and is recognised by
 * the core no longer knowing it by that id.
 */
class Tracked {
  public:
    Zel_Window *get()
    {
        if (winPtr_ != NULL && !ZelOS2IsLive(winPtr_, id_)) winPtr_ = NULL;
        return winPtr_;
    }
    void set(Zel_Window *winPtr)
    {
        winPtr_ = winPtr;
        id_ = winPtr != NULL ? winPtr->windowId : None;
    }
    void forget(Zel_Window *winPtr)
    {
        if (winPtr_ == winPtr) winPtr_ = NULL;
    }

  private:
    Zel_Window *winPtr_;
    Window id_;
};

struct PointerState {
    bool capture;        /* the port holds the platform capture */
    Tracked grabWin;     /* XGrabPointer */
    Tracked keyGrabWin;  /* XGrabKeyboard */
    Tracked buttonWin;   /* from a press to the release of the last button */
    POINTL lastPos;      /* platform screen coordinates */
    HWND lastHwnd;       /* the platform window found there */
    Tracked pointerWin;  /* the toolkit window the pointer is in */
    bool pollPending;
    int pollTimer;
};

PointerState ptr;

unsigned int
buttonMask(unsigned int button)
{
    return button >= 1 && button <= 5 ? Button1Mask << (button - 1) : 0;
}

HWND
platformWindow(Zel_Window *winPtr)
{
    return (HWND)ZelOS2DrawableOf(winPtr->windowId)->handle;
}

int
relation(Zel_Window *winPtr, Zel_Window *treePtr)
{
    return winPtr != NULL && treePtr != NULL ? ZelPositionInTree(winPtr, treePtr)
                                             : kUnrelated;
}

bool
inside(Zel_Window *winPtr, Zel_Window *treePtr)
{
    return relation(winPtr, treePtr) == kInside;
}

/* The toolkit window of a platform window, if it is one. */
Zel_Window *
toolkitWindow(HWND hwnd)
{
    ZelOS2Drawable *drawPtr = ZelOS2LookupWindow(hwnd);
    return drawPtr != NULL && drawPtr->kind == ZEL_OS2_WINDOW ? ZelOS2Owner(drawPtr) : NULL;
}

HWND
windowAt(POINTL pos)
{
    return WinWindowFromPoint(HWND_DESKTOP, &pos, TRUE);
}

void
showCursor(Zel_Window *winPtr)
{
    if (winPtr != NULL) ZelOS2SetWindowPointer(winPtr);
}

/* Whose cursor shows: the implicit grab's, else with a pointer grab the
 * pointer window's inside it or the grab's own, else the pointer
 * window's. */
Zel_Window *
cursorOwner(void)
{
    Zel_Window *pointerWin = ptr.pointerWin.get(), *grabWin = ptr.grabWin.get();
    if (ptr.buttonWin.get() != NULL) return ptr.buttonWin.get();
    if (grabWin != NULL) return inside(pointerWin, grabWin) ? pointerWin : grabWin;
    return pointerWin;
}

void
setCapture(Zel_Window *winPtr)
{
    ptr.capture = true;
    WinSetCapture(HWND_DESKTOP, platformWindow(winPtr));
}

void
endCapture(void)
{
    if (ptr.capture) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    ptr.capture = false;
}

/* The fields of a crossing event that the core's generators leave to
 * the caller. */
void
buildCrossing(XEvent *event, Zel_Window *winPtr, int rootX, int rootY)
{
    Display *display = winPtr->display;
    memset(event, 0, sizeof(*event));
    XCrossingEvent *e = &event->xcrossing;
    e->serial = display->request++;
    e->send_event = False;
    e->display = display;
    e->window = winPtr->windowId;
    e->root = display->screens[0].root;
    e->time = ZelCurrentTime(winPtr->displayRec);
    e->x_root = rootX;
    e->y_root = rootY;
    e->state = ZelOS2KeyState(WM_MOUSEMOVE, 0, 0);
    e->mode = NotifyNormal;
    e->same_screen = True;
    e->focus = False;
}

void poll(ClientData clientData);

/*
 * pointerUpdate --
 *
 *	The pointer is now over platform window hwnd, in toolkit window
 *	newWin (or none), at (rootX, rootY) counted from the top.  Returns 1
 *	when the core's generator queued crossing events.
 */
int
pointerUpdate(HWND hwnd, Zel_Window *newWin, int rootX, int rootY)
{
    int crossed = 0;
    Zel_Window *oldWin = ptr.pointerWin.get();
    Zel_Window *buttonWin = ptr.buttonWin.get(), *grabWin = ptr.grabWin.get();
    if (newWin != oldWin) {
        if (buttonWin != NULL) {
            /* During the implicit grab only the grab window hears of
             * the pointer leaving or coming back. */
            int a = relation(newWin, buttonWin);
            int b = relation(oldWin, buttonWin);
            if (a != b && (a == kInside || b == kInside)) {
                XEvent event;
                buildCrossing(&event, buttonWin, rootX, rootY);
                event.type = a == kInside ? EnterNotify : LeaveNotify;
                event.xcrossing.detail =
                    a == kAncestor || b == kAncestor ? NotifyAncestor : NotifyVirtual;
                ZelChangeEventWindow(&event, buttonWin);
                Zel_QueueWindowEvent(&event, MOX_QUEUE_TAIL);
            }
        } else {
            Zel_Window *w = oldWin != NULL ? oldWin : newWin;
            if (w != NULL) {
                XEvent event;
                buildCrossing(&event, w, rootX, rootY);
                ZelInOutEvents(&event, oldWin, newWin, LeaveNotify, EnterNotify,
                               MOX_QUEUE_TAIL);
                bool grabbed = grabWin != NULL && !inside(newWin, grabWin);
                showCursor(grabbed ? grabWin : newWin);
                crossed = 1;
            }
        }
        ptr.pointerWin.set(newWin);
    }
    showCursor(cursorOwner());
    ptr.lastHwnd = hwnd;
    ptr.lastPos.x = rootX;
    ptr.lastPos.y = zelOS2.screenHeight - rootY;
    if (newWin != NULL && !ptr.pollPending) {
        ptr.pollTimer = Mox_CreateTimerHandler(kPollMs, poll, NULL);
        ptr.pollPending = true;
    }
    return crossed;
}

/* Where the pointer is when no message says so. */
void
poll(ClientData clientData)
{
    ptr.pollPending = false;
    POINTL pos;
    WinQueryPointerPos(HWND_DESKTOP, &pos);
    bool moved = pos.x != ptr.lastPos.x || pos.y != ptr.lastPos.y;
    HWND hwnd = moved ? windowAt(pos) : ptr.lastHwnd;
    Zel_Window *winPtr = hwnd == ptr.lastHwnd ? ptr.pointerWin.get() : toolkitWindow(hwnd);
    pointerUpdate(hwnd, winPtr, (int)pos.x, (int)(zelOS2.screenHeight - pos.y));
}

/* The event goes to the implicit grab, else the pointer grab (to the
 * window under the pointer when there is one), else its own window. */
void
deliver(XEvent *event, Zel_Window *winPtr)
{
    Zel_Window *target = ptr.buttonWin.get();
    if (target == NULL) {
        Zel_Window *grabWin = ptr.grabWin.get();
        target = grabWin != NULL && winPtr == NULL ? grabWin : winPtr;
    }
    if (target == NULL) return;
    if (target->windowId != event->xany.window) ZelChangeEventWindow(event, target);
    Zel_QueueWindowEvent(event, MOX_QUEUE_TAIL);
}

void
buttonPress(XEvent *event, Zel_Window *winPtr)
{
    Zel_Window *grabWin = ptr.grabWin.get();
    if (ptr.buttonWin.get() == NULL) {
        if (grabWin == NULL) {
            if (winPtr != NULL) {
                ptr.buttonWin.set(winPtr);
                setCapture(winPtr);
            }
        } else if (!(event->xbutton.state & kButtonBits)) {
            ptr.buttonWin.set(inside(winPtr, grabWin) ? winPtr : grabWin);
            setCapture(ptr.buttonWin.get());
        }
    }
    deliver(event, winPtr);
}

void
buttonRelease(XEvent *event, Zel_Window *winPtr, HWND hwnd)
{
    unsigned int held = event->xbutton.state & kButtonBits;
    if (held != buttonMask(event->xbutton.button)) {
        deliver(event, winPtr);
        return;
    }
    if (ptr.grabWin.get() == NULL) endCapture();
    Zel_Window *grabbed = ptr.buttonWin.get();
    if (grabbed == NULL) {
        deliver(event, winPtr);
        return;
    }
    /* The release goes to where the press went; then the pointer is
     * where it really is. */
    if (grabbed->windowId != event->xany.window) ZelChangeEventWindow(event, grabbed);
    Zel_QueueWindowEvent(event, MOX_QUEUE_TAIL);
    ptr.pointerWin.set(grabbed);
    ptr.buttonWin.set(NULL);
    pointerUpdate(hwnd, winPtr, event->xbutton.x_root, event->xbutton.y_root);
}

} // namespace

extern "C" void
ZelOS2PointerReset(void)
{
    if (ptr.pollPending) Mox_DeleteTimerHandler(ptr.pollTimer);
    ptr = PointerState();
    WinQueryPointerPos(HWND_DESKTOP, &ptr.lastPos);
    ptr.lastHwnd = windowAt(ptr.lastPos);
}

/* A window record goes: the pointer state forgets it. */
extern "C" void
ZelOS2WindowGone(Zel_Window *winPtr)
{
    ptr.pointerWin.forget(winPtr);
    ptr.grabWin.forget(winPtr);
    ptr.buttonWin.forget(winPtr);
    ptr.keyGrabWin.forget(winPtr);
    if (ptr.grabWin.get() == NULL && ptr.buttonWin.get() == NULL) endCapture();
}

/*
 * ZelOS2PointerEvent --
 *
 *	Motion, press and release events of the window procedures.  While
 *	the port holds the capture every pointer message comes to the
 *	capture window, so the window under the pointer is found again from
 *	the position.  Returns 1.
 */
extern "C" int
ZelOS2PointerEvent(XEvent *eventPtr, Zel_Window *winPtr)
{
    HWND hwnd = platformWindow(winPtr);
    if (ptr.capture) {
        POINTL pos = {eventPtr->xbutton.x_root,
                      zelOS2.screenHeight - eventPtr->xbutton.y_root};
        hwnd = windowAt(pos);
        winPtr = toolkitWindow(hwnd);
    }
    switch (eventPtr->type) {
    case ButtonPress:
        buttonPress(eventPtr, winPtr);
        break;
    case ButtonRelease:
        buttonRelease(eventPtr, winPtr, hwnd);
        break;
    case MotionNotify:
        if (!pointerUpdate(hwnd, winPtr, eventPtr->xmotion.x_root,
                           eventPtr->xmotion.y_root)) {
            deliver(eventPtr, winPtr);
        }
        break;
    default:
        deliver(eventPtr, winPtr);
    }
    return 1;
}

extern "C" int
XGrabPointer(Display *display, Window grabWindow, int ownerEvents,
             unsigned int eventMask, int pointerMode, int keyboardMode,
             Window confineTo, Cursor cursor, Time time)
{
    Zel_Window *winPtr = ZelOS2Owner(ZelOS2DrawableOf(grabWindow));
    ptr.grabWin.set(winPtr);
    ptr.capture = true;
    ptr.buttonWin.set(NULL);
    if (!WinSetCapture(HWND_DESKTOP, (HWND)ZelOS2DrawableOf(grabWindow)->handle)) {
        return AlreadyGrabbed;
    }
    Zel_Window *pointerWin = ptr.pointerWin.get();
    showCursor(inside(pointerWin, winPtr) ? pointerWin : winPtr);
    return GrabSuccess;
}

extern "C" int
XUngrabPointer(Display *display, Time time)
{
    ptr.grabWin.set(NULL);
    ptr.buttonWin.set(NULL);
    ptr.capture = false;
    WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    showCursor(ptr.pointerWin.get());
    return 0;
}

extern "C" int
XGrabKeyboard(Display *display, Window grabWindow, int ownerEvents, int pointerMode,
              int keyboardMode, Time time)
{
    ptr.keyGrabWin.set(ZelOS2Owner(ZelOS2DrawableOf(grabWindow)));
    return GrabSuccess;
}

extern "C" int
XUngrabKeyboard(Display *display, Time time)
{
    ptr.keyGrabWin.set(NULL);
    return 0;
}

/* Every output is filled: the child is None, the window-relative
 * position is measured in the window. */
extern "C" int
XQueryPointer(Display *display, Window w, Window *root, Window *child, int *rootX,
              int *rootY, int *winX, int *winY, unsigned int *mask)
{
    POINTL pos;
    WinQueryPointerPos(HWND_DESKTOP, &pos);
    *root = display->screens[0].root;
    *child = None;
    *rootX = (int)pos.x;
    *rootY = (int)(zelOS2.screenHeight - pos.y);
    ZelOS2Drawable *drawPtr = ZelOS2DrawableOf(w);
    POINTL inWindow = pos;
    WinMapWindowPoints(HWND_DESKTOP, (HWND)drawPtr->handle, &inWindow, 1);
    *winX = (int)inWindow.x;
    *winY = ZelOS2WindowHeight(drawPtr) - (int)inWindow.y;
    *mask = ZelOS2KeyState(WM_MOUSEMOVE, 0, 0);
    return True;
}

extern "C" void
ZelGetPointerCoords(Zel_Window *winPtr, int *xPtr, int *yPtr)
{
    POINTL pos;
    WinQueryPointerPos(HWND_DESKTOP, &pos);
    *xPtr = (int)pos.x;
    *yPtr = (int)(zelOS2.screenHeight - pos.y);
}

extern "C" int
XGetInputFocus(Display *display, Window *focus, int *revertTo)
{
    ZelOS2Drawable *drawPtr = ZelOS2LookupWindow(WinQueryFocus(HWND_DESKTOP));
    Zel_Window *winPtr = drawPtr ? ZelOS2Owner(drawPtr) : NULL;
    *focus = winPtr ? winPtr->windowId : None;
    *revertTo = RevertToParent;
    return 0;
}

extern "C" int
XSetInputFocus(Display *display, Window focus, int revertTo, Time time)
{
    WinSetFocus(HWND_DESKTOP, (HWND)ZelOS2DrawableOf(focus)->handle);
    return 0;
}

/* The cursor shows at once only for the window whose cursor is visible;
 * the core keeps it in the window record for later. */
extern "C" int
XDefineCursor(Display *display, Window w, Cursor cursor)
{
    Zel_Window *owner = cursorOwner();
    if (owner != NULL && owner == ZelOS2Owner(ZelOS2DrawableOf(w))) showCursor(owner);
    return 0;
}
