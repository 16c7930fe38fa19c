/*
 * event_translate.cpp --
 *
 *	Platform messages into X11 events.  Coordinates turn from the
 *	platform's bottom-up into X's top-down; key and button state is that
 *	of the moment before the message.  Focus, paint, close, clipboard and
 *	key events go to the core's queue; pointer events first pass the
 *	pointer emulation, which adds what the platform does not report.
 */
#include "os2/zelos2.h"

#include "os2/keys/keymap.h"

#include <string.h>

namespace {

/* Flags of WM_CHAR's first parameter. */
const USHORT kCharFlag = 0x1, kVirtualKeyFlag = 0x2, kKeyUpFlag = 0x40,
             kPrevDownFlag = 0x80;

const USHORT kDownNow = 0x8000, kToggled = 0x0001;

struct HeldKey {
    USHORT vk;
    unsigned int mask;
};

const HeldKey kHeldKeys[] = {
    {ZEL_OS2_VK_SHIFT, ShiftMask},
    {ZEL_OS2_VK_CTRL, ControlMask},
    {ZEL_OS2_VK_ALT, ZEL_OS2_ALT_MASK},
};

const HeldKey kLockKeys[] = {
    {ZEL_OS2_VK_CAPSLOCK, LockMask},
    {ZEL_OS2_VK_SCRLLOCK, ZEL_OS2_SCRLLOCK_MASK},
    {ZEL_OS2_VK_NUMLOCK, ZEL_OS2_NUMLOCK_MASK},
};

struct ButtonMessages {
    ULONG down, up, dblclk;
    LONG vk;
    unsigned int button, mask;
};

const ButtonMessages kButtons[] = {
    {WM_BUTTON1DOWN, WM_BUTTON1UP, WM_BUTTON1DBLCLK, VK_BUTTON1, Button1, Button1Mask},
    {WM_BUTTON2DOWN, WM_BUTTON2UP, WM_BUTTON2DBLCLK, VK_BUTTON2, Button2, Button2Mask},
    {WM_BUTTON3DOWN, WM_BUTTON3UP, WM_BUTTON3DBLCLK, VK_BUTTON3, Button3, Button3Mask},
};

const ButtonMessages *
buttonOf(ULONG msg)
{
    for (const ButtonMessages &b : kButtons) {
        if (msg == b.down || msg == b.up || msg == b.dblclk) return &b;
    }
    return NULL;
}

bool
isDown(LONG vk)
{
    return (WinGetKeyState(HWND_DESKTOP, vk) & kDownNow) != 0;
}

bool
isToggled(LONG vk)
{
    return (WinGetKeyState(HWND_DESKTOP, vk) & kToggled) != 0;
}

/* The drawable of the platform window that the event's window record
 * owns: a frame's events are the client's. */
ZelOS2Drawable *
clientDrawable(Zel_Window *winPtr)
{
    return ZelOS2DrawableOf(winPtr->windowId);
}

void
fillHeader(XEvent *event, int type, Zel_Window *winPtr)
{
    Display *display = winPtr->display;
    event->xany.type = type;
    event->xany.serial = display->request++;
    event->xany.send_event = False;
    event->xany.display = display;
    event->xany.window = winPtr->windowId;
}

/* Root, time, positions and state of key and pointer events, which share
 * the layout up to same_screen. */
void
fillInput(XEvent *event, Zel_Window *winPtr, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    XKeyEvent *e = &event->xkey;
    POINTL screenPos;
    WinQueryMsgPos(zelOS2.hab, &screenPos);
    ZelOS2Drawable *drawPtr = clientDrawable(winPtr);
    POINTL pos = screenPos;
    WinMapWindowPoints(HWND_DESKTOP, (HWND)drawPtr->handle, &pos, 1);
    e->root = winPtr->display->screens[0].root;
    e->subwindow = None;
    e->time = WinQueryMsgTime(zelOS2.hab);
    e->x = (int)pos.x;
    e->y = ZelOS2WindowHeight(drawPtr) - (int)pos.y;
    e->x_root = (int)screenPos.x;
    e->y_root = (int)(zelOS2.screenHeight - screenPos.y);
    e->state = ZelOS2KeyState(msg, mp1, mp2);
    e->same_screen = True;
}

/*
 * A key event names its key by virtual key when there is one, else by
 * the character it types (keymap.h); the characters ride along, at most
 * as many as the event has room for.
 */
void
fillKey(XEvent *event, MPARAM mp1, MPARAM mp2)
{
    USHORT flags = SHORT1FROMMP(mp1);
    int repeat = CHAR3FROMMP(mp1);
    UCHAR character = CHAR1FROMMP(mp2);
    USHORT vk = SHORT2FROMMP(mp2);
    XKeyEvent *e = &event->xkey;

    if (flags & kVirtualKeyFlag) {
        e->keycode = ZEL_OS2_VK_CODE(vk);
    } else if (flags & kCharFlag) {
        e->keycode = character;
    } else {
        e->keycode = 0;
    }
    memset(e->trans_chars, 0, sizeof(e->trans_chars));
    e->nchars = 0;
    if (flags & kCharFlag) {
        int count = repeat < (int)sizeof(e->trans_chars) ? repeat : (int)sizeof(e->trans_chars);
        memset(e->trans_chars, character, count);
        e->nchars = count;
    }
}

void
queue(XEvent *event)
{
    Zel_QueueWindowEvent(event, MOX_QUEUE_TAIL);
}

} // namespace

/*
 * ZelOS2WindowRecord --
 *
 *	The window record that owns a platform window of the port, or null
 *	when there is none to give events to.
 */
extern "C" Zel_Window *
ZelOS2WindowRecord(HWND hwnd)
{
    ZelOS2Drawable *drawPtr = (ZelOS2Drawable *)WinQueryWindowPtr(hwnd, 0);
    if (drawPtr == NULL) return NULL;
    Zel_Window *winPtr = ZelOS2Owner(drawPtr);
    return winPtr != NULL && winPtr->windowId != None ? winPtr : NULL;
}

/*
 * ZelOS2KeyState --
 *
 *	The X11 key and button state before the message.  For a key message
 *	about a modifier key itself, the message tells what held before it;
 *	otherwise the platform's current key state does.  With WM_MOUSEMOVE
 *	and no parameters it is the state now.
 */
extern "C" unsigned int
ZelOS2KeyState(ULONG msg, MPARAM mp1, MPARAM mp2)
{
    unsigned int state = 0;
    USHORT flags = msg == WM_CHAR ? SHORT1FROMMP(mp1) : 0;
    bool aboutKey = (flags & kVirtualKeyFlag) != 0;
    USHORT vk = SHORT2FROMMP(mp2);

    for (const HeldKey &key : kHeldKeys) {
        bool held = aboutKey && vk == key.vk ? (flags & kPrevDownFlag) != 0 : isDown(key.vk);
        if (held) state |= key.mask;
    }
    for (const HeldKey &key : kLockKeys) {
        bool on;
        if (aboutKey && vk == key.vk && !(flags & kKeyUpFlag)) {
            /* The press itself may have toggled it: it was on before when
             * the previous-down flag agrees with the state now. */
            on = ((flags & kPrevDownFlag) != 0) == isToggled(key.vk);
        } else {
            on = isToggled(key.vk);
        }
        if (on) state |= key.mask;
    }
    for (const ButtonMessages &b : kButtons) {
        if (msg == b.up || (msg != b.down && isDown(b.vk))) state |= b.mask;
    }
    return state;
}

/*
 * ZelOS2TranslateEvent --
 *
 *	Builds the X11 event of one platform message and hands it on; a
 *	platform window without a window record makes none.
 */
extern "C" void
ZelOS2TranslateEvent(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    /* The update rectangle is taken at once, so that the platform counts
     * the window painted (the core draws at idle time); also for a window
     * without a record, which the platform would otherwise ask again and
     * again. */
    RECTL rect = {0, 0, 0, 0};
    if (msg == WM_PAINT) WinEndPaint(WinBeginPaint(hwnd, NULLHANDLE, &rect));
    Zel_Window *winPtr = ZelOS2WindowRecord(hwnd);
    if (winPtr == NULL) return;
    XEvent event;
    memset(&event, 0, sizeof(event));

    switch (msg) {
    case WM_SETFOCUS:
        fillHeader(&event, SHORT1FROMMP(mp2) == 1 ? FocusIn : FocusOut, winPtr);
        event.xfocus.mode = NotifyNormal;
        event.xfocus.detail = NotifyAncestor;
        queue(&event);
        return;

    case WM_PAINT: {
        int height = ZelOS2WindowHeight(clientDrawable(winPtr));
        fillHeader(&event, Expose, winPtr);
        event.xexpose.x = (int)rect.xLeft;
        event.xexpose.y = height - (int)rect.yTop;
        event.xexpose.width = (int)(rect.xRight - rect.xLeft);
        event.xexpose.height = (int)(rect.yTop - rect.yBottom);
        event.xexpose.count = 0;
        queue(&event);
        return;
    }

    case WM_CLOSE:
        fillHeader(&event, ClientMessage, winPtr);
        event.xclient.message_type = Zel_InternAtom(winPtr, "WM_PROTOCOLS");
        event.xclient.format = 32;
        event.xclient.data.l[0] = (long)Zel_InternAtom(winPtr, "WM_DELETE_WINDOW");
        queue(&event);
        return;

    case WM_DESTROYCLIPBOARD:
        fillHeader(&event, SelectionClear, winPtr);
        event.xselectionclear.selection = Zel_InternAtom(winPtr, "CLIPBOARD");
        event.xselectionclear.time = WinQueryMsgTime(zelOS2.hab);
        queue(&event);
        return;

    case WM_CHAR:
        fillHeader(&event, (SHORT1FROMMP(mp1) & kKeyUpFlag) ? KeyRelease : KeyPress,
                   winPtr);
        fillInput(&event, winPtr, msg, mp1, mp2);
        fillKey(&event, mp1, mp2);
        queue(&event);
        return;

    case WM_MOUSEMOVE:
        fillHeader(&event, MotionNotify, winPtr);
        fillInput(&event, winPtr, msg, mp1, mp2);
        event.xmotion.is_hint = 0;
        ZelOS2PointerEvent(&event, winPtr);
        return;
    }

    const ButtonMessages *b = buttonOf(msg);
    if (b == NULL) return;
    if (msg == b->dblclk) {
        /* X has no double click: a press and a release. */
        ZelOS2TranslateEvent(hwnd, b->down, mp1, mp2);
        ZelOS2TranslateEvent(hwnd, b->up, mp1, mp2);
        return;
    }
    fillHeader(&event, msg == b->down ? ButtonPress : ButtonRelease, winPtr);
    fillInput(&event, winPtr, msg, mp1, mp2);
    event.xbutton.button = b->button;
    ZelOS2PointerEvent(&event, winPtr);
}
