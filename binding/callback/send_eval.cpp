/*
 * send_eval.cpp --
 *
 *	A script that another application sent.  It is outside input, so it
 *	only runs in a Perl that checks taint: there the script arrives
 *	tainted at the main window's method "Receive", which decides what
 *	to do with it.
 */
#include "binding/callback/callback.h"

extern "C" int
LangEval(Mox_Interp *interp, const char *script)
{
    dTHX;
    if (!TAINTING_get) {
        warn("Receive from Zel's 'send' ignored (no taint checking)\n");
        Mox_SetResult(interp, (char *)"send to non-secure perl/Zel application rejected\n",
                      MOX_STATIC);
        return MOX_ERROR;
    }
    bool tainted = TAINT_get;
    TAINT_NOT;
    ENTER;
    HoldInterpForScope(aTHX_ interp);

    ENTER;
    SAVETMPS;
    PUSHMARK(PL_stack_sp);
    SV *widget = WidgetRefByName(interp, ".");
    LangSetWidgetVar(widget);
    dSP;
    XPUSHs(sv_mortalcopy(widget));
    SV *text = sv_2mortal(newSVpv(script, 0));
    SvTAINTED_on(text);
    XPUSHs(text);
    PUTBACK;
    Mox_ResetResult(interp);
    Lang_ClearErrorInfo(interp);
    SV *method = sv_2mortal(newSVpvs("Receive"));
    TAINT_set(tainted);

    int count = LangInvokeCallback(method, G_LIST | G_EVAL);
    LangPopResults(interp, count);
    FREETMPS;
    LEAVE;

    int status = LangCheckEval(interp);
    LEAVE;
    return status;
}
