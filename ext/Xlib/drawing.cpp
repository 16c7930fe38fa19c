/*
 * drawing.cpp --
 *
 *	Fonts, the window tree and the drawing calls of Zel::Xlib.
 */
#include "ext/Xlib/xlib_module.h"

#include <limits.h>
#include <stdlib.h>

XSPROTO(XS_DisplayPtr_XLoadFont)
{
    dXSARGS;
    if (items != 2) croak_xs_usage(cv, "dpy,name");
    Display *display = XLIB_DISPLAY(ST(0));
    Font font = XLoadFont(display, SvPV_nolen(ST(1)));
    // A Font is an id, not a pointer, so a plain cast carries it. The class name matters: GC::new
    // takes a Font value only from a handle of class "Font".
    ST(0) = XlibNewHandle(aTHX_ "Font", (IV)font);
    XSRETURN(1);
}

/* The platform names no fonts. */
XSPROTO(XS_DisplayPtr_XListFonts)
{
    dXSARGS;
    if (items != 3) croak_xs_usage(cv, "dpy,pattern,max");
    (void)XLIB_DISPLAY(ST(0));
    (void)SvPV_nolen(ST(1));
    (void)SvIV(ST(2));
    XSRETURN_EMPTY;
}

/* Root and parent go into the scalars given only when the platform
 * answers; it never does here. */
XSPROTO(XS_DisplayPtr_XQueryTree)
{
    dXSARGS;
    if (items < 2 || items > 4) croak_xs_usage(cv, "dpy,w,root = NULL,parent = NULL");
    Display *display = XLIB_DISPLAY(ST(0));
    Window w = XLIB_WINDOW(ST(1), "w");
    // Both scalars must be fetched before the results are pushed, because the pushes reuse the
    // argument slots: with three children, ST(0) to ST(2) are overwritten, and ST(2) held root.
    SV *rootOut = items > 2 ? ST(2) : NULL;
    SV *parentOut = items > 3 ? ST(3) : NULL;
    Window root = None, parent = None, *children = NULL;
    unsigned int count = 0;
    if (!XQueryTree(display, w, &root, &parent, &children, &count)) {
        XSRETURN_EMPTY;
    }
    // Dropping the arguments makes the first child land in ST(0). There can be more children than
    // there were arguments, so the stack is extended before the unchecked PUSHs.
    SP -= items;
    EXTEND(SP, (SSize_t)count);
    for (unsigned int i = 0; i < count; i++) {
        PUSHs(XlibNewHandle(aTHX_ "Window", (IV)children[i]));
    }
    // The ids have been copied into handles by now, so the array can go; with no children it may
    // be NULL, which free accepts.
    free(children);
    SV *outs[] = {rootOut, parentOut};
    Window ids[] = {root, parent};
    for (int i = 0; i < 2; i++) {
        if (outs[i] == NULL) {
            continue;
        }
        // None becomes undef, so Perl code can test for a missing parent instead of getting a
        // handle to window 0.
        if (ids[i] != None) {
            sv_setref_iv(outs[i], "Window", (IV)ids[i]);
        } else {
            sv_setsv(outs[i], &PL_sv_undef);
        }
        // Runs the set magic of the caller's scalar, without which a tied variable would not
        // notice the new value.
        SvSETMAGIC(outs[i]);
    }
    // Publishes the local stack pointer, so Perl sees exactly count results; this stands in for
    // the XSRETURN of the other calls.
    PUTBACK;
}

/* The drawable and GC of the drawing calls: (dpy, win, gc, ...). */
struct DrawTarget {
    Display *display;
    Window window;
    GC gc;
};

// The caller must have checked the argument count, since args[0] to args[2] are read
// unconditionally. The braces convert them in order: display, window, then GC.
static DrawTarget
drawTarget(pTHX_ SV **args)
{
    return {XLIB_DISPLAY(args[0]), XLIB_WINDOW(args[1], "win"), XLIB_GC(args[2])};
}

XSPROTO(XS_DisplayPtr_XDrawLine)
{
    dXSARGS;
    if (items != 7) croak_xs_usage(cv, "dpy,win,gc,x1,y1,x2,y2");
    DrawTarget t = drawTarget(aTHX_ &ST(0));
    XDrawLine(t.display, t.window, t.gc, (int)SvIV(ST(3)), (int)SvIV(ST(4)),
              (int)SvIV(ST(5)), (int)SvIV(ST(6)));
    XSRETURN_EMPTY;
}

XSPROTO(XS_DisplayPtr_XDrawRectangle)
{
    dXSARGS;
    if (items != 7) croak_xs_usage(cv, "dpy,win,gc,x,y,width,height");
    DrawTarget t = drawTarget(aTHX_ &ST(0));
    XDrawRectangle(t.display, t.window, t.gc, (int)SvIV(ST(3)), (int)SvIV(ST(4)),
                   (unsigned int)SvUV(ST(5)), (unsigned int)SvUV(ST(6)));
    XSRETURN_EMPTY;
}

XSPROTO(XS_DisplayPtr_XDrawString)
{
    dXSARGS;
    if (items != 6) croak_xs_usage(cv, "dpy,win,gc,x,y,string");
    DrawTarget t = drawTarget(aTHX_ &ST(0));
    int x = (int)SvIV(ST(3)), y = (int)SvIV(ST(4));
    STRLEN length;
    const char *text = SvPV(ST(5), length);
    // An empty string makes no drawing call. The length is in bytes, so embedded NULs are passed
    // on, and it is capped because XDrawString takes an int.
    if (length > 0) {
        XDrawString(t.display, t.window, t.gc, x, y, text,
                    length > INT_MAX ? INT_MAX : (int)length);
    }
    XSRETURN_EMPTY;
}

/* Zel::Widget::tmpLine(win, x1, y1, x2, y2, onroot = 0) */
XSPROTO(XS_Zel__Widget_tmpLine)
{
    dXSARGS;
    if (items < 5 || items > 6) croak_xs_usage(cv, "win,x1,y1,x2,y2,onroot = 0");
    Zel_Window *winPtr = SvToWindow(ST(0));
    int mode = items > 5 ? (int)SvIV(ST(5)) : 0;
    // A zero result is the only sign of failure, and it becomes a Perl exception.
    if (!XlibDrawTmpLine(winPtr, (int)SvIV(ST(1)), (int)SvIV(ST(2)), (int)SvIV(ST(3)),
                         (int)SvIV(ST(4)), mode)) {
        croak("Cannot get graphic context");
    }
    XSRETURN_EMPTY;
}
