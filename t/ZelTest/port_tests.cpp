/*
 * port_tests.cpp --
 *
 *	Entries that drive the platform port from a module's side: its
 *	published functions through the tables, and the stand-in's test
 *	calls (input, observation) through the one function zelmain exports
 *	for them.  Windows travel to Perl as the integer address of their
 *	record, as in window_tests.cpp.
 */
#include "zeltest.h"

#include <dlfcn.h>
#include <string.h>

/* The platform's names of truth values; Perl's are the same numbers. */
#undef TRUE
#undef FALSE
#include "os2/testing/test_entries.h"
#include "zel/window.h"

namespace {

/* The stand-in's test calls, found by name in the loaded zelmain. */
#define ZEL_OS2_TEST_ENTRY(fn) typedef decltype(&fn) fn##Type;
#include "os2/testing/test_entries.def"
#undef ZEL_OS2_TEST_ENTRY

struct PortApi {
#define ZEL_OS2_TEST_ENTRY(fn) fn##Type fn;
#include "os2/testing/test_entries.def"
#undef ZEL_OS2_TEST_ENTRY
};

/* The handle of the loaded module Zel, from DynaLoader's own lists. */
void *
zelmainHandle(pTHX)
{
    AV *modules = get_av("DynaLoader::dl_modules", 0);
    AV *handles = get_av("DynaLoader::dl_librefs", 0);
    if (modules == NULL || handles == NULL) return NULL;
    for (SSize_t i = 0; i <= av_len(modules) && i <= av_len(handles); i++) {
        SV **name = av_fetch(modules, i, 0), **handle = av_fetch(handles, i, 0);
        if (name && handle && strcmp(SvPV_nolen(*name), "Zel") == 0) {
            return INT2PTR(void *, SvIV(*handle));
        }
    }
    return NULL;
}

const PortApi &
api(pTHX)
{
    static PortApi calls;
    static bool found;
    if (!found) {
        void *handle = zelmainHandle(aTHX);
        void *entry = handle ? dlsym(handle, ZEL_OS2_TEST_ENTRY_NAME) : NULL;
        if (entry == NULL) croak("zelmain exports no %s", ZEL_OS2_TEST_ENTRY_NAME);
        ZelOS2TestEntryProc *lookup = (ZelOS2TestEntryProc *)entry;
#define ZEL_OS2_TEST_ENTRY(fn)                                   \
    calls.fn = (fn##Type)lookup(#fn);                            \
    if (calls.fn == NULL) croak("zelmain hands out no %s", #fn);
#include "os2/testing/test_entries.def"
#undef ZEL_OS2_TEST_ENTRY
        found = true;
    }
    return calls;
}

Zel_Window *
windowArg(pTHX_ SV *value)
{
    Zel_Window *winPtr = INT2PTR(Zel_Window *, SvIV(value));
    if (winPtr == NULL || winPtr->windowId == None) croak("no platform window");
    return winPtr;
}

HWND
hwndOf(pTHX_ SV *value)
{
    return (HWND)api(aTHX).ZelOS2TestHandle(windowArg(aTHX_ value)->windowId);
}

Display *
displayArg(pTHX_ SV *value)
{
    Display *display = INT2PTR(Display *, SvIV(value));
    if (display == NULL) croak("no display");
    return display;
}

void
store(pTHX_ HV *hv, const char *key, IV value)
{
    (void)hv_store(hv, key, (I32)strlen(key), newSViv(value), 0);
}

} // namespace

/* ZelTest::port_default_screen_name(name or undef). */
ZELTEST_XS(port_default_screen_name)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::port_default_screen_name(name)");
    const char *name = SvOK(ST(0)) ? SvPV_nolen(ST(0)) : NULL;
    ST(0) = sv_2mortal(newSVpv(ZelGetDefaultScreenName(NULL, name), 0));
    XSRETURN(1);
}

/* ZelTest::port_open_display(name): the display's address, or undef. */
ZELTEST_XS(port_open_display)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::port_open_display(name)");
    Display *display = XOpenDisplay(SvPV_nolen(ST(0)));
    ST(0) = display ? sv_2mortal(newSViv(PTR2IV(display))) : &PL_sv_undef;
    XSRETURN(1);
}

/* ZelTest::port_display_info(display): what the core and modules read. */
ZELTEST_XS(port_display_info)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::port_display_info(display)");
    Display *display = displayArg(aTHX_ ST(0));
    Screen *screen = &display->screens[0];
    HV *hv = newHV();
    (void)hv_stores(hv, "name", newSVpv(display->display_name, 0));
    store(aTHX_ hv, "fd", display->fd);
    store(aTHX_ hv, "gc", PTR2IV(screen->default_gc));
    store(aTHX_ hv, "width", screen->width);
    store(aTHX_ hv, "height", screen->height);
    store(aTHX_ hv, "depth", screen->root_depth);
    store(aTHX_ hv, "class", screen->root_visual->c_class);
    store(aTHX_ hv, "entries", screen->root_visual->map_entries);
    store(aTHX_ hv, "red_mask", (IV)screen->root_visual->red_mask);
    ST(0) = sv_2mortal(newRV_noinc((SV *)hv));
    XSRETURN(1);
}

/* ZelTest::port_device(): the stand-in's screen size and resolution. */
ZELTEST_XS(port_device)
{
    dXSARGS;
    if (items != 0) croak("Usage: ZelTest::port_device()");
    PMTESTDEVICE device;
    PMTESTWINDOW desktop;
    api(aTHX).PmTestQueryDevice(&device);
    if (!api(aTHX).PmTestQueryWindow(HWND_DESKTOP, &desktop)) croak("no desktop");
    HV *hv = newHV();
    store(aTHX_ hv, "width", desktop.swp.cx);
    store(aTHX_ hv, "height", desktop.swp.cy);
    store(aTHX_ hv, "horz_resolution", device.lHorzResolution);
    store(aTHX_ hv, "vert_resolution", device.lVertResolution);
    ST(0) = sv_2mortal(newRV_noinc((SV *)hv));
    XSRETURN(1);
}

/* ZelTest::port_intern_atoms(display, count): the atoms handed out. */
ZELTEST_XS(port_intern_atoms)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::port_intern_atoms(display, count)");
    Display *display = displayArg(aTHX_ ST(0));
    IV count = SvIV(ST(1));
    SP -= items;
    for (IV i = 0; i < count; i++) {
        mXPUSHu(XInternAtom(display, "ZELTEST", False));
    }
    PUTBACK;
}

/* ZelTest::port_read_property(display): the five outputs of a property
 * read of the root window, each set to a non-zero value before. */
ZELTEST_XS(port_read_property)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::port_read_property(display)");
    Display *display = displayArg(aTHX_ ST(0));
    Atom type = 1;
    int format = 8;
    unsigned long count = 1, after = 1;
    unsigned char byte, *data = &byte;
    int result = XGetWindowProperty(display, display->screens[0].root, XA_RESOURCE_MANAGER,
                                    0, 100000, False, XA_STRING, &type, &format, &count,
                                    &after, &data);
    SP -= items;
    mXPUSHi(result);
    mXPUSHu(type);
    mXPUSHi(format);
    mXPUSHu(count);
    mXPUSHu(after);
    mXPUSHi(data == NULL);
    PUTBACK;
}

/*
 * ZelTest::port_xlib_slot(slot, display): calls XlibVtab word `slot` as
 * the function the slot is named for (44, 45 or 105), with outputs set
 * to a pattern first: (result, outputs untouched).
 */
ZELTEST_XS(port_xlib_slot)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::port_xlib_slot(slot, display)");
    IV slot = SvIV(ST(0));
    Display *display = displayArg(aTHX_ ST(1));
    void *word = ((void **)XlibVtabPtr)[slot];
    Window root = display->screens[0].root;
    int result;
    bool untouched;
    switch (slot) {
    case 44: {
        typedef int Proc(Display *, Window, Window **, int *);
        Window *windows = (Window *)&root;
        int count = 3;
        result = ((Proc *)word)(display, root, &windows, &count);
        untouched = windows == (Window *)&root && count == 3;
        break;
    }
    case 45: {
        typedef int Proc(Display *, Window, XWindowAttributes *);
        XWindowAttributes attributes, before;
        memset(&attributes, 0x5A, sizeof(attributes));
        before = attributes;
        result = ((Proc *)word)(display, root, &attributes);
        untouched = memcmp(&attributes, &before, sizeof(attributes)) == 0;
        break;
    }
    case 105: {
        typedef int Proc(XImage *);
        XImage image, before;
        memset(&image, 0x5A, sizeof(image));
        before = image;
        result = ((Proc *)word)(&image);
        untouched = memcmp(&image, &before, sizeof(image)) == 0;
        break;
    }
    default:
        croak("no test for XlibVtab slot %d", (int)slot);
    }
    SP -= items;
    mXPUSHi(result);
    mXPUSHi(untouched);
    PUTBACK;
}

/* ZelTest::port_keysym(display, keycode). */
ZELTEST_XS(port_keysym)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::port_keysym(display, keycode)");
    XSRETURN_UV(XKeycodeToKeysym(displayArg(aTHX_ ST(0)), (unsigned int)SvUV(ST(1)), 0));
}

/* ZelTest::port_xmap(win): XMapWindow itself, as the window manager
 * calls it for a top-level's own window. */
ZELTEST_XS(port_xmap)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::port_xmap(win)");
    Zel_Window *winPtr = windowArg(aTHX_ ST(0));
    XMapWindow(winPtr->display, winPtr->windowId);
    XSRETURN_EMPTY;
}

/* ZelTest::port_window(win): the platform window as the stand-in has it:
 * parent (handle), x, y (platform, in the parent), cx, cy, X top-left
 * on the screen, visible, showing. */
ZELTEST_XS(port_window)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::port_window(win)");
    PMTESTWINDOW info;
    if (!api(aTHX).PmTestQueryWindow(hwndOf(aTHX_ ST(0)), &info)) croak("no such window");
    HV *hv = newHV();
    store(aTHX_ hv, "hwnd", (IV)hwndOf(aTHX_ ST(0)));
    store(aTHX_ hv, "parent", (IV)info.hwndParent);
    store(aTHX_ hv, "x", info.swp.x);
    store(aTHX_ hv, "y", info.swp.y);
    store(aTHX_ hv, "cx", info.swp.cx);
    store(aTHX_ hv, "cy", info.swp.cy);
    store(aTHX_ hv, "x_top", info.xTop);
    store(aTHX_ hv, "y_top", info.yTop);
    store(aTHX_ hv, "visible", info.fVisible);
    store(aTHX_ hv, "showing", info.fShowing);
    ST(0) = sv_2mortal(newRV_noinc((SV *)hv));
    XSRETURN(1);
}

/* Input as a user would make it, in X screen coordinates. */

ZELTEST_XS(port_move_pointer)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::port_move_pointer(x, y)");
    XSRETURN_IV(api(aTHX).PmTestMovePointer((LONG)SvIV(ST(0)), (LONG)SvIV(ST(1))));
}

ZELTEST_XS(port_warp_pointer)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::port_warp_pointer(x, y)");
    XSRETURN_IV(api(aTHX).PmTestWarpPointer((LONG)SvIV(ST(0)), (LONG)SvIV(ST(1))));
}

ZELTEST_XS(port_press)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::port_press(button)");
    XSRETURN_IV(api(aTHX).PmTestPress((ULONG)SvUV(ST(0))));
}

ZELTEST_XS(port_release)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::port_release(button)");
    XSRETURN_IV(api(aTHX).PmTestRelease((ULONG)SvUV(ST(0))));
}

ZELTEST_XS(port_double_click)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::port_double_click(button)");
    XSRETURN_IV(api(aTHX).PmTestDoubleClick((ULONG)SvUV(ST(0))));
}

/* ZelTest::port_key(character, virtual key, flags, repeat). */
ZELTEST_XS(port_key)
{
    dXSARGS;
    if (items != 4) croak("Usage: ZelTest::port_key(char, vk, flags, repeat)");
    XSRETURN_IV(api(aTHX).PmTestKey((UCHAR)SvUV(ST(0)), (USHORT)SvUV(ST(1)),
                                    (ULONG)SvUV(ST(2)), (ULONG)SvUV(ST(3))));
}

/* ZelTest::port_focus(win): the platform focus to the window. */
ZELTEST_XS(port_focus)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::port_focus(win)");
    XSRETURN_IV(api(aTHX).PmTestSetFocus(hwndOf(aTHX_ ST(0))));
}

/* ZelTest::port_invalidate(win, left, bottom, right, top): platform
 * coordinates of the window. */
ZELTEST_XS(port_invalidate)
{
    dXSARGS;
    if (items != 5) croak("Usage: ZelTest::port_invalidate(win, l, b, r, t)");
    PMTESTWINDOW info;
    HWND hwnd = hwndOf(aTHX_ ST(0));
    if (!api(aTHX).PmTestQueryWindow(hwnd, &info)) croak("no such window");
    LONG left = (LONG)SvIV(ST(1)), bottom = (LONG)SvIV(ST(2));
    LONG right = (LONG)SvIV(ST(3)), top = (LONG)SvIV(ST(4));
    /* The test call takes an X rectangle of the screen. */
    LONG y = info.yTop + (info.swp.cy - top);
    XSRETURN_IV(api(aTHX).PmTestInvalidate(info.xTop + left, y, right - left, top - bottom));
}

ZELTEST_XS(port_close)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::port_close(win)");
    XSRETURN_IV(api(aTHX).PmTestClose(hwndOf(aTHX_ ST(0))));
}

ZELTEST_XS(port_post_quit)
{
    dXSARGS;
    PERL_UNUSED_VAR(items);
    XSRETURN_IV(api(aTHX).PmTestPostQuit());
}

/* ZelTest::port_wait(sec, usec): the port's event wait, once. */
ZELTEST_XS(port_wait)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::port_wait(sec, usec)");
    XSRETURN_IV(api(aTHX).ZelOS2TestWait((long)SvIV(ST(0)), (long)SvIV(ST(1))));
}

namespace {

/* The fields of an event that the port fills, as a Perl hash. */
SV *
portEventValue(pTHX_ XEvent *e)
{
    HV *hv = newHV();
    Zel_Window *winPtr = Zel_IdToWindow(e->xany.display, e->xany.window);
    store(aTHX_ hv, "type", e->type);
    store(aTHX_ hv, "serial", (IV)e->xany.serial);
    store(aTHX_ hv, "window", (IV)e->xany.window);
    (void)hv_stores(hv, "path", newSVpv(winPtr && winPtr->path ? winPtr->path : "", 0));
    switch (e->type) {
    case KeyPress: case KeyRelease:
        store(aTHX_ hv, "keycode", e->xkey.keycode);
        store(aTHX_ hv, "nchars", e->xkey.nchars);
        (void)hv_stores(hv, "chars", newSVpvn(e->xkey.trans_chars,
                                              e->xkey.nchars > 0 ? e->xkey.nchars : 0));
        /* fall through */
    case ButtonPress: case ButtonRelease: case MotionNotify:
        store(aTHX_ hv, "state", e->xbutton.state);
        store(aTHX_ hv, "x", e->xbutton.x);
        store(aTHX_ hv, "y", e->xbutton.y);
        store(aTHX_ hv, "x_root", e->xbutton.x_root);
        store(aTHX_ hv, "y_root", e->xbutton.y_root);
        if (e->type == ButtonPress || e->type == ButtonRelease) {
            store(aTHX_ hv, "button", e->xbutton.button);
        }
        break;
    case EnterNotify: case LeaveNotify:
        store(aTHX_ hv, "detail", e->xcrossing.detail);
        store(aTHX_ hv, "mode", e->xcrossing.mode);
        break;
    case Expose:
        store(aTHX_ hv, "x", e->xexpose.x);
        store(aTHX_ hv, "y", e->xexpose.y);
        store(aTHX_ hv, "width", e->xexpose.width);
        store(aTHX_ hv, "height", e->xexpose.height);
        store(aTHX_ hv, "count", e->xexpose.count);
        break;
    case ClientMessage:
        store(aTHX_ hv, "message_type", (IV)e->xclient.message_type);
        store(aTHX_ hv, "format", e->xclient.format);
        store(aTHX_ hv, "data0", e->xclient.data.l[0]);
        break;
    }
    return newRV_noinc((SV *)hv);
}

/* Generic handler: every event the core dispatches, to
 * @ZelTest::port_events. */
int
recordEvent(ClientData clientData, XEvent *eventPtr)
{
    dTHX;
    av_push(get_av("ZelTest::port_events", GV_ADD), portEventValue(aTHX_ eventPtr));
    return 0;
}

} // namespace

/* ZelTest::port_record(on): records every dispatched event, or stops. */
ZELTEST_XS(port_record)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::port_record(on)");
    if (SvTRUE(ST(0))) {
        Zel_CreateGenericHandler(recordEvent, NULL);
    } else {
        Zel_DeleteGenericHandler(recordEvent, NULL);
    }
    XSRETURN_EMPTY;
}

/* ZelTest::port_xconfigure(win, mask, x, y, width, height): stores the
 * geometry in the window record, as the core does first, and calls
 * XConfigureWindow with the mask. */
ZELTEST_XS(port_xconfigure)
{
    dXSARGS;
    if (items != 6) croak("Usage: ZelTest::port_xconfigure(win, mask, x, y, width, height)");
    Zel_Window *winPtr = windowArg(aTHX_ ST(0));
    winPtr->winChanges.x = (int)SvIV(ST(2));
    winPtr->winChanges.y = (int)SvIV(ST(3));
    winPtr->winChanges.width = (int)SvIV(ST(4));
    winPtr->winChanges.height = (int)SvIV(ST(5));
    XWindowChanges values = winPtr->winChanges;
    XConfigureWindow(winPtr->display, winPtr->windowId, (unsigned int)SvUV(ST(1)), &values);
    XSRETURN_EMPTY;
}
