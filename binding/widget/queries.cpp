/*
 * queries.cpp --
 *
 *	Zel::Widget's queries: positions on the screen, atoms, the display's
 *	name, the option database, application names, grabs, and the widgets
 *	related to a window.  Widgets come back as new copies of the
 *	objects the interpreter record holds.
 */
#include "binding/widget/widget.h"
#include "binding/interp/interp.h"

#define ZEL_QUERY(method, count, args, ...)                             \
    extern "C" XSPROTO(XS_Zel__Widget_##method)                         \
    {                                                                   \
        dXSARGS;                                                        \
        ZEL_USAGE(count, "Usage: Zel::Widget::" #method "(" args ")");  \
        __VA_ARGS__                                                     \
    }

ZEL_QUERY(GetRootCoords, 1, "win", {
    int x, y;
    Zel_GetRootCoords(SvToWindow(ST(0)), &x, &y);
    EXTEND(SP, 2);
    ST(0) = sv_2mortal(newSViv(x));
    ST(1) = sv_2mortal(newSViv(y));
    XSRETURN(2);
})

ZEL_QUERY(GetVRootGeometry, 1, "win", {
    int x, y, width, height;
    Zel_GetVRootGeometry(SvToWindow(ST(0)), &x, &y, &width, &height);
    EXTEND(SP, 4);
    ST(0) = sv_2mortal(newSViv(x));
    ST(1) = sv_2mortal(newSViv(y));
    ST(2) = sv_2mortal(newSViv(width));
    ST(3) = sv_2mortal(newSViv(height));
    XSRETURN(4);
})

ZEL_QUERY(GetAtomName, 2, "win,atom", {
    Zel_Window *winPtr = SvToWindow(ST(0));
    XSRETURN_PV(Zel_GetAtomName(winPtr, (Atom)SvUV(ST(1))));
})

ZEL_QUERY(DisplayName, 1, "win", { XSRETURN_PV(Zel_DisplayName(SvToWindow(ST(0)))); })

ZEL_QUERY(GetOption, 3, "win,name,class", {
    Zel_Window *winPtr = SvToWindow(ST(0));
    const char *value = Zel_GetOption(winPtr, ZelSvBytes(ST(1), NULL), ZelSvBytes(ST(2), NULL));
    if (value == NULL) {
        XSRETURN_UNDEF;
    }
    XSRETURN_PV(value);
})

ZEL_QUERY(InternAtom, 2, "win,name", {
    Zel_Window *winPtr = SvToWindow(ST(0));
    XSRETURN_UV(Zel_InternAtom(winPtr, ZelSvBytes(ST(1), NULL)));
})

ZEL_QUERY(SetAppName, 2, "win,name", {
    Zel_Window *winPtr = SvToWindow(ST(0));
    XSRETURN_PV(Zel_SetAppName(winPtr, ZelSvBytes(ST(1), NULL)));
})

/* Never raises: anything but a toolkit object with a window is 0. */
ZEL_QUERY(IsWidget, 1, "win", {
    Lang_CmdInfo *info = WindowCommand(ST(0), NULL, 0);
    XSRETURN_IV(info != NULL && info->window != NULL);
})

/*
 * A refused grab leaves its message in the interpreter result and
 * raises nothing; the widget comes back either way.
 */
ZEL_QUERY(Grab, 2, "win,global", {
    int global = ZEL_INT_ARG(1);
    Lang_CmdInfo *info = WindowCommand(ST(0), NULL, ZEL_NEED_INTERP | ZEL_NEED_WINDOW);
    (void)Zel_Grab(info->interp, info->window, global);
    XSRETURN(1);
})

ZEL_QUERY(Widget, 2, "win,path", {
    Lang_CmdInfo *info = WindowCommand(ST(0), NULL, ZEL_NEED_INTERP);
    ST(0) = sv_mortalcopy(WidgetRefByName(info->interp, ZelSvBytes(ST(1), NULL)));
    XSRETURN(1);
})

ZEL_QUERY(Containing, 3, "win,X,Y", {
    Zel_Window *winPtr = SvToWindow(ST(0));
    Zel_Window *found = Zel_CoordsToWindow(ZEL_INT_ARG(1), ZEL_INT_ARG(2), winPtr);
    ST(0) = sv_mortalcopy(WidgetRef(found, NULL));
    XSRETURN(1);
})

ZEL_QUERY(Parent, 1, "win", {
    Zel_Window *winPtr = SvToWindow(ST(0));
    ST(0) = sv_mortalcopy(WidgetRef(winPtr->parent, NULL));
    XSRETURN(1);
})

/* A copy: the caller may change what it gets without changing the
 * object the interpreter record holds. */
ZEL_QUERY(MainWindow, 1, "interp", {
    Lang_CmdInfo *info = WindowCommand(ST(0), NULL, ZEL_NEED_INTERP);
    ST(0) = sv_mortalcopy(WidgetRefByName(info->interp, "."));
    XSRETURN(1);
})
