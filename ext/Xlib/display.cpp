/*
 * display.cpp --
 *
 *	The readers of the display and its screens.  Screen numbers index
 *	the display's screens and are checked; there is no server, so a
 *	sync only counts a request and a flush does nothing.
 */
#include "ext/Xlib/xlib_module.h"

/* A function of one handle whose result is one value. */
#define HANDLE_READER(package, name, argument, handle, result) \
    XSPROTO(XS_##package##_##name)                              \
    {                                                           \
        dXSARGS;                                                \
        if (items != 1) croak_xs_usage(cv, argument);           \
        handle;                                                 \
        ST(0) = result;                                         \
        XSRETURN(1);                                            \
    }

// The handle argument is a whole declaration, pasted in after the count check, so each result
// expression can use the variable screen. It reads ST(0) before the result overwrites that slot.
#define SCREEN_READER(name, result) \
    HANDLE_READER(ScreenPtr, name, "s", Screen *screen = XLIB_SCREEN(ST(0)), result)
// Works as SCREEN_READER does, with the variable display. A result with a bare comma needs its own
// parentheses, as in XFlush, or the preprocessor would split it into two arguments.
#define DISPLAY_READER(name, result) \
    HANDLE_READER(DisplayPtr, name, "dpy", Display *display = XLIB_DISPLAY(ST(0)), result)

// Sizes are signed and go out through newSViv; pixels are unsigned long and take newSVuv, so a set
// top bit does not turn them negative.
SCREEN_READER(WidthOfScreen, sv_2mortal(newSViv(screen->width)))
SCREEN_READER(WidthMMOfScreen, sv_2mortal(newSViv(screen->mwidth)))
SCREEN_READER(HeightOfScreen, sv_2mortal(newSViv(screen->height)))
SCREEN_READER(HeightMMOfScreen, sv_2mortal(newSViv(screen->mheight)))
SCREEN_READER(DefaultGCOfScreen, XlibNewHandle(aTHX_ "GC", PTR2IV(screen->default_gc)))
SCREEN_READER(BlackPixelOfScreen, sv_2mortal(newSVuv(screen->black_pixel)))
SCREEN_READER(WhitePixelOfScreen, sv_2mortal(newSVuv(screen->white_pixel)))

DISPLAY_READER(XFlush, (PERL_UNUSED_VAR(display), sv_2mortal(newSViv(0))))
DISPLAY_READER(ConnectionNumber, sv_2mortal(newSViv(display->fd)))
DISPLAY_READER(DisplayString, sv_2mortal(newSVpv(display->display_name, 0)))
DISPLAY_READER(DefaultScreen, sv_2mortal(newSViv(display->default_screen)))

XSPROTO(XS_DisplayPtr_XSync)
{
    dXSARGS;
    // discard is accepted but never read, so both forms of the call do the same.
    if (items < 1 || items > 2) croak_xs_usage(cv, "dpy,discard = False");
    Display *display = XLIB_DISPLAY(ST(0));
    display->request++;
    XSRETURN_IV(0);
}

/* The screen number of the calls whose number defaults to the display's. */
static Screen *
screenArgument(pTHX_ Display *display, SV **args, int items)
{
    // args[1] exists only when items is 2, so the count is tested before it is read. The default
    // number goes through XlibScreenOf just as a given one does.
    return XlibScreenOf(aTHX_ display, items > 1 ? SvIV(args[1]) : display->default_screen);
}

XSPROTO(XS_DisplayPtr_RootWindow)
{
    dXSARGS;
    if (items < 1 || items > 2) croak_xs_usage(cv, "dpy,scr = DefaultScreen(dpy)");
    Screen *screen = screenArgument(aTHX_ XLIB_DISPLAY(ST(0)), &ST(0), items);
    ST(0) = XlibNewHandle(aTHX_ "Window", (IV)screen->root);
    XSRETURN(1);
}

XSPROTO(XS_DisplayPtr_ScreenOfDisplay)
{
    dXSARGS;
    if (items < 1 || items > 2) croak_xs_usage(cv, "dpy,scr = DefaultScreen(dpy)");
    Screen *screen = screenArgument(aTHX_ XLIB_DISPLAY(ST(0)), &ST(0), items);
    ST(0) = XlibNewHandle(aTHX_ "ScreenPtr", PTR2IV(screen));
    XSRETURN(1);
}

XSPROTO(XS_DisplayPtr_DefaultGC)
{
    dXSARGS;
    if (items != 2) croak_xs_usage(cv, "dpy,scr");
    Screen *screen = XlibScreenOf(aTHX_ XLIB_DISPLAY(ST(0)), SvIV(ST(1)));
    // The handle carries the address of the screen's own GC, not a copy, so a later GC::Foreground
    // on it changes the GC for every user of that screen.
    ST(0) = XlibNewHandle(aTHX_ "GC", PTR2IV(screen->default_gc));
    XSRETURN(1);
}
