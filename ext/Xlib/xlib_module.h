/*
 * xlib_module.h --
 *
 *	What the sources of the module Zel::Xlib share: X11-style handles as
 *	Perl values, which are references blessed into the handle's class
 *	and holding the pointer or id as an integer.
 *
 *	tmp_line.cpp is also compiled into the unit tests, where it calls
 *	zelmain directly; the module's build defines ZEL_MODULE, which makes
 *	the same names calls through the bound tables.
 */
#ifndef ZEL_EXT_XLIB_XLIB_MODULE_H
#define ZEL_EXT_XLIB_XLIB_MODULE_H

#ifdef ZEL_MODULE
#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>
#include "zel/module.h"
#else
#include "zel/api.h"
#endif
#include "zel/window.h"

/*
 * XlibDrawTmpLine --
 *
 *	The line of Zel::Widget::tmpLine from (x1, y1) to (x2, y2) over a
 *	window, drawn with a shared GC of the core that is given back at
 *	once.  Bits of `mode`: 0x1 black on white (else white on black),
 *	0x2 exclusive-or instead, 0x4 on the root window in root
 *	coordinates.  Returns false when no GC could be had.
 */
bool XlibDrawTmpLine(Zel_Window *winPtr, int x1, int y1, int x2, int y2, int mode);

#ifdef ZEL_MODULE

/*
 * A handle's integer; a value that is no reference blessed into the
 * class (or one derived from it) croaks "<argument> is not of type
 * <class>".  XlibNewHandle makes a new mortal handle.
 */
IV XlibHandle(pTHX_ SV *value, const char *className, const char *argument);
SV *XlibNewHandle(pTHX_ const char *className, IV value);

/* A handle's integer, or false for a value of another class. */
bool XlibHandleValue(pTHX_ SV *value, const char *className, IV *handle);

#define XLIB_DISPLAY(sv) INT2PTR(Display *, XlibHandle(aTHX_ (sv), "DisplayPtr", "dpy"))
#define XLIB_SCREEN(sv) INT2PTR(Screen *, XlibHandle(aTHX_ (sv), "ScreenPtr", "s"))
#define XLIB_GC(sv) INT2PTR(GC, XlibHandle(aTHX_ (sv), "GC", "gc"))
#define XLIB_WINDOW(sv, argument) ((Window)XlibHandle(aTHX_ (sv), "Window", (argument)))

/* The display's screen of a number from Perl; croaks outside its
 * screens. */
Screen *XlibScreenOf(pTHX_ Display *display, IV number);

/* The module's Perl functions, in the order the boot defines them. */
#define XLIB_FUNCTIONS(F)                                              \
    F("Zel::Widget::tmpLine", XS_Zel__Widget_tmpLine)                  \
    F("ScreenPtr::WidthOfScreen", XS_ScreenPtr_WidthOfScreen)          \
    F("ScreenPtr::WidthMMOfScreen", XS_ScreenPtr_WidthMMOfScreen)      \
    F("ScreenPtr::HeightOfScreen", XS_ScreenPtr_HeightOfScreen)        \
    F("ScreenPtr::HeightMMOfScreen", XS_ScreenPtr_HeightMMOfScreen)    \
    F("ScreenPtr::DefaultGCOfScreen", XS_ScreenPtr_DefaultGCOfScreen)  \
    F("ScreenPtr::BlackPixelOfScreen", XS_ScreenPtr_BlackPixelOfScreen) \
    F("ScreenPtr::WhitePixelOfScreen", XS_ScreenPtr_WhitePixelOfScreen) \
    F("DisplayPtr::XSync", XS_DisplayPtr_XSync)                        \
    F("DisplayPtr::XFlush", XS_DisplayPtr_XFlush)                      \
    F("DisplayPtr::ConnectionNumber", XS_DisplayPtr_ConnectionNumber)  \
    F("DisplayPtr::XLoadFont", XS_DisplayPtr_XLoadFont)                \
    F("DisplayPtr::XListFonts", XS_DisplayPtr_XListFonts)              \
    F("DisplayPtr::XDrawLine", XS_DisplayPtr_XDrawLine)                \
    F("DisplayPtr::XDrawRectangle", XS_DisplayPtr_XDrawRectangle)      \
    F("DisplayPtr::XDrawString", XS_DisplayPtr_XDrawString)            \
    F("DisplayPtr::RootWindow", XS_DisplayPtr_RootWindow)              \
    F("DisplayPtr::DisplayString", XS_DisplayPtr_DisplayString)        \
    F("DisplayPtr::DefaultScreen", XS_DisplayPtr_DefaultScreen)        \
    F("DisplayPtr::ScreenOfDisplay", XS_DisplayPtr_ScreenOfDisplay)    \
    F("DisplayPtr::DefaultGC", XS_DisplayPtr_DefaultGC)                \
    F("DisplayPtr::XQueryTree", XS_DisplayPtr_XQueryTree)              \
    F("GC::new", XS_GC_new)                                            \
    F("GC::Foreground", XS_GC_Foreground)

#define XLIB_DECLARE(perlName, cName) XSPROTO(cName);
XLIB_FUNCTIONS(XLIB_DECLARE)
#undef XLIB_DECLARE

#endif /* ZEL_MODULE */

#endif /* ZEL_EXT_XLIB_XLIB_MODULE_H */
