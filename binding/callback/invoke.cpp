/*
 * invoke.cpp --
 *
 *	Calling what LangCallbackPushArgs left to be called, with the
 *	arguments it pushed: code, a method of an object, or a sub by name.
 */
#include "binding/callback/callback.h"

namespace {

bool
isCode(SV *value)
{
    return SvTYPE(value) == SVt_PVCV || (SvROK(value) && SvTYPE(SvRV(value)) == SVt_PVCV);
}

bool
isPlainString(SV *value)
{
    return value != NULL && SvPOK(value) && !SvROK(value);
}

/* local $SIG{__DIE__} = \&Zel::__DIE__, when that sub exists. */
void
localiseDieHandler(pTHX)
{
    CV *handler = get_cv("Zel::__DIE__", 0);
    if (handler == NULL || (!CvROOT(handler) && !CvXSUB(handler))) {
        return;
    }
    HV *sig = get_hv("SIG", GV_ADD);
    SV *key = newSVpvs_flags("__DIE__", SVs_TEMP);
    HE *entry = hv_fetch_ent(sig, key, 1, 0);
    save_helem_flags(sig, key, &HeVAL(entry), SAVEf_SETMAGIC);
    SV *slot = HeVAL(entry);
    sv_setsv(slot, sv_2mortal(newRV_inc((SV *)handler)));
    SvSETMAGIC(slot);
}

} // namespace

/*
 * LangInvokeCallback --
 *
 *	Calls with Perl's call flags; returns how many values the call left
 *	on the stack.  A method name with an object as first argument calls
 *	that method of the object; an object with a method name as first
 *	argument calls that method of the object, with the object in the
 *	name's place; anything else is called as code or a sub's name.
 */
extern "C" int
LangInvokeCallback(Arg callable, int flags)
{
    dTHX;
    ENTER;
    if (flags & G_EVAL) {
        localiseDieHandler(aTHX);
    }
    int count;
    if (isCode(callable)) {
        count = call_sv(callable, flags);
    } else {
        SV **firstPtr = PL_stack_base + TOPMARK + 1;
        SV *first = firstPtr <= PL_stack_sp ? *firstPtr : NULL;
        if (isPlainString(callable) && first != NULL && sv_isobject(first)) {
            count = call_method(SvPV_nolen(callable), flags);
        } else if (sv_isobject(callable) && isPlainString(first)) {
            *firstPtr = callable;
            count = call_method(SvPV_nolen(first), flags);
        } else {
            count = call_sv(callable, flags);
        }
    }
    LEAVE;
    return count;
}
