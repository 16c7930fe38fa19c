/*
 * callback_xsubs.cpp --
 *
 *	The Perl functions of package Zel::Callback that the machinery itself
 *	needs: calling a callback from Perl, and the destructor that every
 *	released callback passes through.
 */
#include "binding/callback/callback.h"
#include "zel/internal/zelmain.h"

/*
 * Zel::Callback::Call($callback, @args) --
 *
 *	Runs the callback with its own arguments followed by @args, in the
 *	caller's context.  There is no event here, so "Zel::Ev" arguments
 *	are passed as they are.
 */
extern "C" XSPROTO(XS_Zel__Callback_Call)
{
    dXSARGS;
    if (items < 1) {
        croak_xs_usage(cv, "callback, ...");
    }
    I32 gimme = GIMME_V;
    LangCallback *cb = (LangCallback *)ST(0);

    /* The new call's mark goes above this call's arguments, so ST()
     * stays valid; only the stack base may move as it grows. */
    LangCallbackPushArgs(NULL, &cb, NULL);
    for (int i = 1; i < items; i++) {
        SV *arg = PL_stack_base[ax + i];
        dSP;
        XPUSHs(arg);
        PUTBACK;
    }
    int count = LangInvokeCallback((Arg)cb, gimme | G_EVAL);
    if (SvTRUE(ERRSV)) {
        croak_sv(sv_mortalcopy(ERRSV));
    }
    SV **results = PL_stack_sp - count + 1;
    for (int i = 0; i < count; i++) {
        PL_stack_base[ax + i] = results[i];
    }
    if (count == 0 && gimme != G_LIST) {
        ST(0) = &PL_sv_undef;
        count = 1;
    }
    XSRETURN(count);
}

/* A callback holds nothing but Perl values, which go with it. */
extern "C" XSPROTO(XS_Zel__Callback_DESTROY)
{
    dXSARGS;
    if (items != 1) {
        croak("Usage: Zel::Callback::DESTROY(object)");
    }
    XSRETURN_UNDEF;
}
