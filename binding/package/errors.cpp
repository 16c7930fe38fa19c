/*
 * errors.cpp --
 *
 *	Perl's access to an application's error information and background
 *	errors, and the two ways out that bypass everything: abort and the
 *	debugger's hook.  The interp argument may be any toolkit object,
 *	widget or image, of the application.
 */
#include "binding/package/usage.h"
#include "binding/interp/interp.h"
#include "zel/cmdinfo.h"
#include "zel/internal/zelmain.h"

#include <stdlib.h>

namespace {

Mox_Interp *
interpOf(SV *object)
{
    return WindowCommand(object, NULL, 1)->interp;
}

} // namespace

extern "C" XSPROTO(XS_Zel_AddErrorInfo)
{
    dXSARGS;
    ZEL_USAGE(2, "Usage: Zel::AddErrorInfo(interp,message)");
    Mox_Interp *interp = interpOf(ST(0));
    Mox_AddErrorInfo(interp, SvPV_nolen(ST(1)));
    XSRETURN_EMPTY;
}

extern "C" XSPROTO(XS_Zel_BackgroundError)
{
    dXSARGS;
    ZEL_USAGE(1, "Usage: Zel::BackgroundError(interp)");
    Mox_BackgroundError(interpOf(ST(0)));
    XSRETURN_EMPTY;
}

extern "C" XSPROTO(XS_Zel_ClearErrorInfo)
{
    dXSARGS;
    ZEL_USAGE(1, "Usage: Zel::ClearErrorInfo(win)");
    ClearWidgetErrorInfo(ST(0));
    XSRETURN_EMPTY;
}

extern "C" XSPROTO(XS_Zel_abort)
{
    dXSARGS;
    ZEL_USAGE(0, "Usage: Zel::abort()");
    abort();
}

/*
 * DebugBreakHook --
 *
 *	A fixed place for a debugger to stop at, with the value at hand,
 *	when Perl code calls Zel::DebugHook.  It must stay a real call.
 */
extern "C" __attribute__((noinline)) void
DebugBreakHook(SV *value)
{
    __asm__ volatile("" : : "r"(value) : "memory");
}

extern "C" XSPROTO(XS_Zel_DebugHook)
{
    dXSARGS;
    ZEL_USAGE(1, "Usage: Zel::DebugHook(arg)");
    DebugBreakHook(ST(0));
    XSRETURN_EMPTY;
}
