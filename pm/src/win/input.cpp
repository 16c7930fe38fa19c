/*
 * input.cpp --
 *
 *	Pointer position, capture, focus and key state, and the input that
 *	tests make: pointer moves, buttons, keys, focus changes.
 *
 *	The key state is kept twice: as it is now (changed when input is
 *	made) and per queue as of the message last taken (each input message
 *	carries the state it sets).  WinGetKeyState answers the second, as a
 *	window procedure expects.
 */
#include "../shared.h"
#include "internal.h"

namespace pm::win {

namespace {

const USHORT kLockKeys[] = {VK_CAPSLOCK, VK_NUMLOCK, VK_SCRLLOCK};

bool
IsLockKey(USHORT vk)
{
    for (USHORT k : kLockKeys) {
        if (k == vk) {
            return true;
        }
    }
    return false;
}

bool Down(USHORT vk) { return (g.keys[vk] & kKeyDown) != 0; }

/* The KC_ modifier flags of the keys held now. */
ULONG
ModifierFlags()
{
    return (Down(VK_SHIFT) ? KC_SHIFT : 0) | (Down(VK_CTRL) ? KC_CTRL : 0) |
           (Down(VK_ALT) ? KC_ALT : 0);
}

LONG ScreenCy() { return SysValue(SV_CYSCREEN); }

/* Where a pointer message goes: the capture window, else the window under
 * the pointer; none over the desktop or a window that no queue reads. */
Window *
PointerTarget()
{
    Window *w = WindowOf(g.capture);
    if (!w) {
        w = WindowAtScreenPoint(g.pointer.x, g.pointer.y);
    }
    return w && w->queue ? w : nullptr;
}

BOOL
PostPointer(ULONG msg, USHORT vk)
{
    if (!g.started) {
        return FALSE;
    }
    Window *w = PointerTarget();
    if (w) {
        LONG left, bottom;
        ScreenOrigin(w, &left, &bottom);
        MPARAM mp1 = MPFROM2SHORT(g.pointer.x - left, g.pointer.y - bottom);
        MPARAM mp2 = MPFROM2SHORT(0, ModifierFlags());
        QueueInput(w->queue, w->hwnd, msg, mp1, mp2, vk, vk ? g.keys[vk] : 0);
    }
    return TRUE;
}

bool
SetButton(ULONG button, bool down)
{
    if (button < 1 || button > 3) {
        return false;
    }
    if (down) {
        g.keys[button] |= kKeyDown;
    } else {
        g.keys[button] &= ~kKeyDown;
    }
    return true;
}

ULONG
ButtonMessage(ULONG button, ULONG first)
{
    return first + (WM_BUTTON2DOWN - WM_BUTTON1DOWN) * (button - 1);
}

/* A top window is drawn active while it holds the focus. */
void
Redraw(HWND hwnd)
{
    Window *w = WindowOf(hwnd);
    if (w && w->frame) {
        WinInvalidateRect(hwnd, nullptr, FALSE);
    }
}

} // namespace

void
NoteActiveChange()
{
    Window *top = TopWindowOf(WindowOf(g.focus));
    HWND active = top ? top->hwnd : 0;
    if (active != g.active) {
        HWND old = g.active;
        g.active = active;
        Redraw(old);
        Redraw(active);
    }
}

} // namespace pm::win

using namespace pm::win;

extern "C" BOOL
WinQueryPointerPos(HWND, PPOINTL pptl)
{
    if (!pptl) {
        return FALSE;
    }
    *pptl = g.pointer;
    return TRUE;
}

extern "C" BOOL
WinSetCapture(HWND, HWND hwnd)
{
    if (!hwnd) {
        g.capture = 0;
        return TRUE;
    }
    Window *w = CheckWindow(hwnd);
    if (!w) {
        return FALSE;
    }
    if (!w->queue) {
        SetError(PMERR_INVALID_WINDOW_OPERATION);
        return FALSE;
    }
    if (Failing(PMFAIL_CAPTURE)) {
        SetError(PMERR_CAPTURE_REFUSED);
        return FALSE;
    }
    g.capture = w->hwnd;
    return TRUE;
}

extern "C" HWND
WinQueryCapture(HWND)
{
    return WindowOf(g.capture) ? g.capture : 0;
}

extern "C" BOOL
WinSetFocus(HWND, HWND hwndNewFocus)
{
    HWND focus = 0;
    if (hwndNewFocus && hwndNewFocus != HWND_DESKTOP) {
        Window *w = CheckWindow(hwndNewFocus);
        if (!w) {
            return FALSE;
        }
        focus = w == g.desktop ? 0 : w->hwnd;
    }
    HWND old = WinQueryFocus(HWND_DESKTOP);
    if (old == focus) {
        return TRUE;
    }
    g.focus = focus;
    NoteActiveChange();
    Window *w = WindowOf(old);
    if (w) {
        CallProc(w, WM_SETFOCUS, MPFROMHWND(focus), MPFROMSHORT(FALSE));
    }
    /* A procedure may have moved the focus again meanwhile; that move sent
     * its own pair. */
    if (g.focus == focus && (w = WindowOf(focus))) {
        CallProc(w, WM_SETFOCUS, MPFROMHWND(old), MPFROMSHORT(TRUE));
    }
    return TRUE;
}

extern "C" HWND
WinQueryFocus(HWND)
{
    return WindowOf(g.focus) ? g.focus : 0;
}

extern "C" HWND
WinQueryActiveWindow(HWND)
{
    Window *top = TopWindowOf(WindowOf(g.focus));
    return top ? top->hwnd : 0;
}

extern "C" LONG
WinGetKeyState(HWND, LONG vkey)
{
    if (vkey < 0 || vkey > 0xFF) {
        SetError(PMERR_INVALID_PARAMETER);
        return 0;
    }
    Queue *q = CurrentQueue();
    BYTE state = q ? q->keys[vkey] : g.keys[vkey];
    return ((state & kKeyDown) ? KS_DOWN : 0) | ((state & kKeyToggled) ? KS_TOGGLED : 0);
}

/* The X point (x, row) addresses the platform point (x, height - row),
 * the inverse of the y' = height - y that platform clients flip by. */
extern "C" BOOL
PmTestWarpPointer(LONG x, LONG y)
{
    if (!g.started) {
        return FALSE;
    }
    g.pointer = {x, ScreenCy() - y};
    return TRUE;
}

extern "C" BOOL
PmTestMovePointer(LONG x, LONG y)
{
    return PmTestWarpPointer(x, y) && PostPointer(WM_MOUSEMOVE, 0);
}

extern "C" BOOL
PmTestPress(ULONG button)
{
    return SetButton(button, true) && PostPointer(ButtonMessage(button, WM_BUTTON1DOWN), button);
}

extern "C" BOOL
PmTestRelease(ULONG button)
{
    return SetButton(button, false) && PostPointer(ButtonMessage(button, WM_BUTTON1UP), button);
}

extern "C" BOOL
PmTestDoubleClick(ULONG button)
{
    return PmTestPress(button) && PmTestRelease(button) && SetButton(button, true) &&
           PostPointer(ButtonMessage(button, WM_BUTTON1DBLCLK), button) && PmTestRelease(button);
}

extern "C" BOOL
PmTestKey(UCHAR ch, USHORT vk, ULONG fs, ULONG repeat)
{
    if (!g.started || ((fs & KC_VIRTUALKEY) && (vk == 0 || vk > 0xFF))) {
        return FALSE;
    }
    ULONG flags = fs & (KC_CHAR | KC_VIRTUALKEY | KC_SCANCODE | KC_KEYUP);
    USHORT keyVk = 0;
    if (fs & KC_VIRTUALKEY) {
        bool wasDown = Down(vk);
        if (wasDown) {
            flags |= KC_PREVDOWN;
        }
        if (fs & KC_KEYUP) {
            g.keys[vk] &= ~kKeyDown;
        } else {
            if (!wasDown && IsLockKey(vk)) {
                g.keys[vk] ^= kKeyToggled;
            }
            g.keys[vk] |= kKeyDown;
        }
        keyVk = vk;
    } else {
        vk = 0;
    }
    flags |= ModifierFlags();
    if (repeat < 1) {
        repeat = 1;
    }
    if (repeat > 0xFF) {
        repeat = 0xFF;
    }
    Window *w = WindowOf(WinQueryFocus(HWND_DESKTOP));
    if (w && w->queue) {
        QueueInput(w->queue, w->hwnd, WM_CHAR, MPFROMSH2CH(flags, repeat, 0),
                   MPFROM2SHORT((fs & KC_CHAR) ? ch : 0, vk), keyVk, keyVk ? g.keys[keyVk] : 0);
    }
    return TRUE;
}

extern "C" BOOL
PmTestSetFocus(HWND hwnd)
{
    return WinSetFocus(HWND_DESKTOP, hwnd);
}

extern "C" BOOL
PmTestInvalidate(LONG x, LONG y, LONG cx, LONG cy)
{
    if (!g.started || cx < 0 || cy < 0) {
        return FALSE;
    }
    pixman_region32_t r;
    pixman_region32_init_rect(&r, Coord(x), Coord(y), Size(cx), Size(cy));
    pm::shared::InvalidateScreenRegion(&r);
    pixman_region32_fini(&r);
    return TRUE;
}

extern "C" BOOL
PmTestClose(HWND hwnd)
{
    return WinPostMsg(hwnd, WM_CLOSE, nullptr, nullptr);
}

extern "C" BOOL
PmTestPostQuit(void)
{
    Queue *q = CurrentQueue();
    return q && WinPostQueueMsg(q->hmq, WM_QUIT, nullptr, nullptr);
}
