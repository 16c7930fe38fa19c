/*
 * constants.cpp --
 *
 *	The constant functions of package Zel: nine colour names the colour
 *	lookup resolves, and the flag bits of the one-event step.
 */
#include "binding/zelperl.h"
#include "zel/internal/zelmain.h"

// The value expression is expanded inside the function body, so each call builds a fresh mortal
// scalar and a caller that changes its copy leaves later calls unaffected. Zel->BLACK passes the
// package name as an item, so it croaks with "Usage: Zel::BLACK()".
#define ZEL_CONSTANT(name, newValue)            \
    extern "C" XSPROTO(XS_Zel_##name)            \
    {                                            \
        dXSARGS;                                 \
        if (items != 0) {                        \
            croak("Usage: Zel::" #name "()");    \
        }                                        \
        ST(0) = sv_2mortal(newValue);            \
        XSRETURN(1);                             \
    }
// The value must be a string literal, because newSVpvs takes its length at compile time.
#define ZEL_STRING_CONSTANT(name, value) ZEL_CONSTANT(name, newSVpvs(value))
// The integer is signed: ALL_EVENTS reaches Perl as -3, which is ~2, every bit except DONT_WAIT.
#define ZEL_INT_CONSTANT(name, value) ZEL_CONSTANT(name, newSViv(value))

ZEL_STRING_CONSTANT(BLACK, "Black")
ZEL_STRING_CONSTANT(WHITE, "White")
ZEL_STRING_CONSTANT(NORMAL_BG, "SystemButtonFace")
ZEL_STRING_CONSTANT(ACTIVE_BG, "SystemButtonHighlight")
ZEL_STRING_CONSTANT(SELECT_BG, "SystemHighlight")
ZEL_STRING_CONSTANT(SELECT_FG, "SystemHighlightText")
ZEL_STRING_CONSTANT(TROUGH, "SystemScrollbar")
ZEL_STRING_CONSTANT(INDICATOR, "#b03060")
ZEL_STRING_CONSTANT(DISABLED, "SystemDisabledText")

ZEL_INT_CONSTANT(DONT_WAIT, 2)
ZEL_INT_CONSTANT(WINDOW_EVENTS, 4)
ZEL_INT_CONSTANT(FILE_EVENTS, 8)
ZEL_INT_CONSTANT(TIMER_EVENTS, 16)
ZEL_INT_CONSTANT(IDLE_EVENTS, 32)
ZEL_INT_CONSTANT(ALL_EVENTS, -3)
