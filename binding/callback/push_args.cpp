/*
 * push_args.cpp --
 *
 *	Putting a callback's arguments on the Perl stack.  Arguments blessed
 *	"Zel::Ev" stand for values of the event the callback runs with: an
 *	event field, a template of fields, or the results of a nested
 *	callback run with the same event.
 */
#include "binding/callback/callback.h"

namespace {

void
pushValue(pTHX_ SV *value)
{
    dSP;
    XPUSHs(value);
    PUTBACK;
}

bool
isObjectOf(pTHX_ SV *value, const char *className)
{
    return value != NULL && sv_isobject(value) && sv_derived_from(value, className);
}

/* The event's widget, when it has one to put in front of the arguments. */
SV *
eventWidget(EventAndKeySym *ev)
{
    return ev != NULL && ev->widget != NULL && SvROK(ev->widget) ? ev->widget : NULL;
}

/* "%x" becomes the text of field x; other text stays; a last lone "%"
 * is dropped. */
SV *
expandTemplate(pTHX_ SV *pattern, EventAndKeySym *ev)
{
    STRLEN length;
    const char *text = SvPV(pattern, length);
    SV *expanded = sv_2mortal(newSVpvs(""));
    STRLEN start = 0;
    for (STRLEN i = 0; i < length; i++) {
        if (text[i] != '%') {
            continue;
        }
        sv_catpvn(expanded, text + start, i - start);
        if (i + 1 < length) {
            i++;
            sv_catpv(expanded, LangString(LangEventFieldValue(text[i], ev)));
        }
        start = i + 1;
    }
    sv_catpvn(expanded, text + start, length - start);
    return expanded;
}

/*
 * Pushes what a "Zel::Ev" argument stands for in this event.  A nested
 * callback's results take its place; its failure is the status.
 */
int
pushEventArgument(pTHX_ Mox_Interp *interp, SV *arg, EventAndKeySym *ev)
{
    SV *what = SvRV(arg);

    if (SvTYPE(what) == SVt_PVAV) {
        LangCallback *nested = (LangCallback *)arg;
        int status = LangCallbackPushArgs(interp, &nested, ev);
        if (status != MOX_OK) {
            return status;
        }
        LangInvokeCallback((Arg)nested, G_LIST | G_EVAL);
        return LangCheckEval(interp);
    }
    if (SvPOK(what)) {
        SV *value = SvCUR(what) == 1 ? LangEventFieldValue(SvPVX(what)[0], ev)
                                     : expandTemplate(aTHX_ what, ev);
        pushValue(aTHX_ value);
        return MOX_OK;
    }
    if (SvTYPE(what) < SVt_PVAV && !SvOK(what)) {
        pushValue(aTHX_ sv_newmortal());
        return MOX_OK;
    }
    LangDumpVec("Ev", 1, &arg);
    LangDumpVec("  ", 1, &what);
    warn("Unexpected type %ld %s", (long)SvTYPE(what), LangString(what));
    pushValue(aTHX_ sv_mortalcopy(arg));
    return MOX_OK;
}

/* The arguments of an array callback behind its element 0. */
int
pushListArguments(pTHX_ Mox_Interp *interp, AV *list, EventAndKeySym *ev)
{
    SSize_t top = av_top_index(list);
    for (SSize_t i = 1; i <= top; i++) {
        SV **element = av_fetch(list, i, 0);
        if (element == NULL) {
            pushValue(aTHX_ sv_newmortal());
        } else if (ev != NULL && isObjectOf(aTHX_ *element, "Zel::Ev")) {
            int status = pushEventArgument(aTHX_ interp, *element, ev);
            if (status != MOX_OK) {
                return status;
            }
        } else {
            pushValue(aTHX_ sv_mortalcopy(*element));
        }
    }
    return MOX_OK;
}

} // namespace

/*
 * LangCallbackPushArgs --
 *
 *	Pushes a mark and the callback's arguments (the event's widget first
 *	unless the callback names its own object) and leaves in *cbPtr what
 *	is to be called.  Without an interpreter nothing is checked and a
 *	list without element 0 calls undef, which fails inside the eval.  A
 *	failure leaves the Perl stacks as they were.
 */
extern "C" int
LangCallbackPushArgs(Mox_Interp *interp, LangCallback **cbPtr, EventAndKeySym *ev)
{
    dTHX;
    SV *cb = (SV *)*cbPtr;
    SSize_t stackDepth = PL_stack_sp - PL_stack_base;
    I32 markDepth = (I32)(PL_markstack_ptr - PL_markstack);

    if (interp != NULL && !isObjectOf(aTHX_ cb, "Zel::Callback")
        && !isObjectOf(aTHX_ cb, "Zel::Ev")) {
        Mox_SprintfResult(interp, "Not a Callback '%s'", LangString(cb));
        return MOX_ERROR;
    }
    SV *callable = cb != NULL ? cb : &PL_sv_undef;
    if (SvROK(callable) && SvTYPE(SvRV(callable)) != SVt_PVCV) {
        callable = SvRV(callable);
    }
    PUSHMARK(PL_stack_sp);

    int status = MOX_OK;
    SV *widget = eventWidget(ev);
    if (SvTYPE(callable) == SVt_PVAV) {
        AV *list = (AV *)callable;
        SV **first = av_fetch(list, 0, 0);
        if (first == NULL && interp != NULL) {
            Mox_SprintfResult(interp, "No 0th element of %s", LangString(callable));
            status = MOX_ERROR;
        } else {
            callable = first != NULL ? *first : &PL_sv_undef;
            if (widget != NULL && !sv_isobject(callable)) {
                pushValue(aTHX_ sv_mortalcopy(widget));
            }
            status = pushListArguments(aTHX_ interp, list, ev);
        }
    } else if (widget != NULL) {
        pushValue(aTHX_ sv_mortalcopy(widget));
    }

    if (status != MOX_OK) {
        PL_stack_sp = PL_stack_base + stackDepth;
        PL_markstack_ptr = PL_markstack + markDepth;
        return status;
    }
    *cbPtr = (LangCallback *)callable;
    return MOX_OK;
}
