/*
 * widget.h --
 *
 *	What the window methods of package Zel::Widget share: the usage
 *	check, and the integer arguments that follow the window.
 */
#ifndef ZEL_BINDING_WIDGET_WIDGET_H
#define ZEL_BINDING_WIDGET_WIDGET_H

#include "binding/package/usage.h"
#include "zel/cmdinfo.h"
#include "zel/internal/zelmain.h"
#include "zel/window.h"

/* The i-th argument as an int, through Perl's integer conversion. */
#define ZEL_INT_ARG(i) ((int)SvIV(ST(i)))

/* Interpreter arguments: any toolkit object, widget or image. */
enum { ZEL_NEED_INTERP = 1, ZEL_NEED_WINDOW = 2 };

/*
 * A method that takes `count` arguments, the window first, and returns
 * nothing; the code after the usage sees the window as winPtr.
 */
#define ZEL_WINDOW_OPERATION(method, count, args, ...)                             \
    extern "C" XSPROTO(XS_Zel__Widget_##method)                                     \
    {                                                                               \
        dXSARGS;                                                                    \
        ZEL_USAGE(count, "Usage: Zel::Widget::" #method "(" args ")");              \
        Zel_Window *winPtr = SvToWindow(ST(0));                                     \
        __VA_ARGS__;                                                                \
        XSRETURN_EMPTY;                                                             \
    }

#endif /* ZEL_BINDING_WIDGET_WIDGET_H */
