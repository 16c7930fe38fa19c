/*
 * callback_values.cpp --
 *
 *	Making callbacks from Perl values, and their counted copies.
 */
#include "binding/callback/callback.h"

/*
 * A new reference-counted value for what the caller gave: arrays are
 * referred to, references, strings and constants copied; anything else
 * is odd enough to be shown before it is taken as it is.
 */
static SV *
callbackValue(pTHX_ SV *value)
{
    if (SvTYPE(value) == SVt_PVAV) {
        return newRV_inc(value);
    }
    if (SvROK(value) || SvPOK(value) || SvREADONLY(value)) {
        return newSVsv(value);
    }
    LangDumpVec("LangMakeCallback", 1, &value);
    return SvREFCNT_inc_simple_NN(value);
}

/*
 * LangMakeCallback --
 *
 *	Returns a callback that the caller owns.  Building it never taints:
 *	a callback made while tainted data is about would otherwise refuse
 *	to run.  An array given by the caller becomes the callback object.
 */
extern "C" LangCallback *
LangMakeCallback(Arg value)
{
    dTHX;
    if (value == NULL) {
        return NULL;
    }
    bool tainted = TAINT_get;
    TAINT_NOT;

    SV *cb = callbackValue(aTHX_ value);
    if (!SvROK(cb)) {
        cb = newRV_noinc(cb);
    }
    SV *target = SvRV(cb);
    if (SvTYPE(target) == SVt_PVAV && av_count((AV *)target) == 0) {
        SvREFCNT_dec(cb);
        TAINT_set(tainted);
        croak("Empty list is not a valid callback");
    }
    if (!sv_isobject(cb) || !sv_derived_from(cb, "Zel::Callback")) {
        BlessReference("Zel::Callback", cb);
    }
    TAINT_set(tainted);
    return (LangCallback *)cb;
}

extern "C" LangCallback *
LangCopyCallback(LangCallback *cb)
{
    dTHX;
    return (LangCallback *)SvREFCNT_inc((SV *)cb);
}

extern "C" void
LangFreeCallback(LangCallback *cb)
{
    dTHX;
    SvREFCNT_dec((SV *)cb);
}

extern "C" Arg
LangCallbackArg(LangCallback *cb)
{
    dTHX;
    return SvREFCNT_inc((SV *)cb);
}
