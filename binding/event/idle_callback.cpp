/*
 * idle_callback.cpp --
 *
 *	Zel::DoWhenIdle: a Perl callback run once the event loop is idle,
 *	with errors reported as background errors.
 */
#include "binding/event/event.h"
#include "zel/internal/zelmain.h"

typedef struct LangIdleCallback {
    Mox_Interp *interp;         /* one reference held by the record */
    LangCallback *callback;     /* owned */
} LangIdleCallback;

static void
LangIdleCallbackProc(ClientData clientData)
{
    dTHX;
    LangIdleCallback *record = (LangIdleCallback *)clientData;
    Mox_Interp *interp = record->interp;

    ENTER;
    SAVETMPS;
    Mox_ResetResult(interp);
    Lang_ClearErrorInfo(interp);
    LangSetWidgetVar(WidgetRefByName(interp, "."));
    int status = CallWithEvent(aTHX_ interp, record->callback, NULL, NULL);
    LangReportError(interp, status, "Idle Callback");
    FREETMPS;
    LEAVE;
    LangFreeCallback(record->callback);
    Mox_DeleteInterp(interp);
    safefree(record);
}

/*
 * Zel::DoWhenIdle($w, callback) --
 *
 *	Every call queues its callback, whatever the interpreter has done
 *	before.
 */
extern "C" XSPROTO(XS_Zel_DoWhenIdle)
{
    dXSARGS;
    if (items != 2) {
        croak("Usage $w->DoWhenIdle(callback)");
    }
    Lang_CmdInfo *info = WindowCommand(ST(0), NULL, 0);
    if (info == NULL || info->interp == NULL
        || (info->window == NULL && info->image == NULL)) {
        croak("Not a widget %s", SvPV_nolen(ST(0)));
    }
    LangCallback *callback = LangMakeCallback(ST(1));
    LangIdleCallback *record = (LangIdleCallback *)safemalloc(sizeof(LangIdleCallback));
    record->interp = info->interp;
    SvREFCNT_inc_simple_void_NN((SV *)info->interp);
    record->callback = callback;
    Mox_DoWhenIdle(LangIdleCallbackProc, record);
    XSRETURN(1);
}
