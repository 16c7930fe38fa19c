/*
 * perl_errors.cpp --
 *
 *	Perl exceptions back into status codes, errors of callbacks that ran
 *	outside any command, and the variables $Zel::widget and $Zel::event
 *	that a running callback sees.
 */
#include "binding/zelperl.h"
#include "binding/interp/interp.h"

#include <string.h>

/*
 * LangCheckEval --
 *
 *	Reads what the last eval left in $@.  The break travels as a fixed
 *	text; anything else is an error whose text becomes the result.
 *	Without an interpreter to take the message the exception goes on.
 */
extern "C" int
LangCheckEval(Mox_Interp *interp)
{
    dTHX;
    SV *error = ERRSV;

    if (!SvTRUE(error)) {
        return MOX_OK;
    }
    STRLEN length;
    const char *text = SvPV(error, length);
    if (length == sizeof(ZEL_BREAK_TEXT) - 1
        && memcmp(text, ZEL_BREAK_TEXT, length) == 0) {
        sv_setpvs(error, "");
        return MOX_BREAK;
    }
    if (interp == NULL) {
        croak_sv(sv_mortalcopy(error));
    }
    Mox_SetResult(interp, (char *)text, MOX_VOLATILE);
    sv_setpvs(error, "");
    return MOX_ERROR;
}

extern "C" void
LangReportError(Mox_Interp *interp, int status, const char *context)
{
    if (status != MOX_OK) {
        Mox_AddErrorInfo(interp, context);
        Mox_BackgroundError(interp);
    } else {
        Lang_ClearErrorInfo(interp);
    }
}

/*
 * The variables are localised, not assigned: the old value comes back
 * when the Perl scope of the callback ends.  Their globs are looked up
 * once; localising replaces the scalar in the glob, not the glob.
 */
static void
localiseTo(pTHX_ GV **cache, const char *name, SV *value)
{
    if (value == NULL || !SvROK(value)) {
        return;
    }
    if (*cache == NULL) {
        *cache = gv_fetchpv(name, GV_ADD, SVt_PV);
    }
    sv_setsv(save_scalar(*cache), value);
}

extern "C" void
LangSetWidgetVar(SV *widget)
{
    dTHX;
    static GV *widgetVar;
    localiseTo(aTHX_ &widgetVar, "Zel::widget", widget);
}

extern "C" void
LangSetEventVar(SV *event)
{
    dTHX;
    static GV *eventVar;
    localiseTo(aTHX_ &eventVar, "Zel::event", event);
}
