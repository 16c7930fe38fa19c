/*
 * background_errors.cpp --
 *
 *	Errors that happen where nobody can receive them (event handlers,
 *	timers, idle callbacks) wait in "_PendingErrors_" of the record and
 *	are reported at idle time, each through a call of the method
 *	Zel::Error on the main window's widget object with the message and
 *	the error information lines.
 */
#include "binding/zelperl.h"
#include "binding/interp/interp.h"

/* The main window's widget object: the entry "." of the record. */
static SV *
mainWidgetRef(pTHX_ Mox_Interp *interp)
{
    SV **entry = hv_fetchs((HV *)interp, ".", 0);
    return entry != NULL && SvROK(*entry) ? *entry : NULL;
}

/*
 * Mox_BackgroundError --
 *
 *	Queues the current error.  The first error of a batch registers the
 *	report at idle time; the registration holds a Perl reference on the
 *	record, so an application destroyed before then leaves the idle
 *	callback nothing dangling to work on.
 */
extern "C" void
Mox_BackgroundError(Mox_Interp *interp)
{
    dTHX;
    HV *record = InterpHash((SV *)interp, 0);
    if (record == NULL) {
        return;
    }
    AV *pending = FetchArrayEntry(interp, "Mox_BackgroundError", 1,
                                  ZEL_PENDING_ERRORS_KEY);
    AV *call = FetchArrayEntry(interp, "Mox_BackgroundError", -1,
                               ZEL_ERROR_INFO_KEY);
    if (call == NULL) {
        call = newAV();
    }
    SV *widget = mainWidgetRef(aTHX_ interp);

    av_unshift(call, 3);
    av_store(call, 0, newSVpvs("Zel::Error"));
    av_store(call, 1, widget != NULL ? SvREFCNT_inc_simple_NN(widget)
                                     : newSVpvs("Zel"));
    av_store(call, 2, newSVpv(Mox_GetResult(interp), 0));

    /* A callback made of a fresh, non-empty list is simply the blessed
     * reference to it. */
    av_push(pending, BlessReference("Zel::Callback", newRV_noinc((SV *)call)));

    if (av_count(pending) == 1) {
        Mox_DoWhenIdle(HandleBgErrors, newRV_inc((SV *)record));
    }
    Mox_ResetResult(interp);
}

/*
 * reportOne --
 *
 *	Runs one queued callback inside an eval and gives its status.  A
 *	callback that cannot be pushed leaves the Perl stacks as they were.
 */
static int
reportOne(pTHX_ Mox_Interp *interp, SV *callback)
{
    SSize_t stackDepth = PL_stack_sp - PL_stack_base;
    I32 markDepth = (I32)(PL_markstack_ptr - PL_markstack);
    LangCallback *cb = (LangCallback *)callback;

    int status = LangCallbackPushArgs(interp, &cb, NULL);
    if (status != MOX_OK) {
        PL_stack_sp = PL_stack_base + stackDepth;
        PL_markstack_ptr = PL_markstack + markDepth;
        return status;
    }
    LangInvokeCallback((Arg)cb, G_VOID | G_DISCARD | G_EVAL);
    return LangCheckEval(interp);
}

/*
 * HandleBgErrors --
 *
 *	The idle callback: reports every pending error, oldest first.  A
 *	report that fails is a Perl warning and the next one still runs; a
 *	break drops the rest.  Errors queued while reporting join this run.
 */
extern "C" void
HandleBgErrors(ClientData clientData)
{
    dTHX;
    SV *hold = (SV *)clientData;
    Mox_Interp *interp = (Mox_Interp *)SvRV(hold);
    AV *pending = FetchArrayEntry(interp, "HandleBgErrors", 0,
                                  ZEL_PENDING_ERRORS_KEY);

    ENTER;
    SAVETMPS;
    if (pending != NULL) {
        SvREFCNT_inc_simple_void_NN((SV *)pending);
        SAVEFREESV((SV *)pending);
        LangSetWidgetVar(mainWidgetRef(aTHX_ interp));
        while (av_count(pending) > 0) {
            SV *callback = sv_2mortal(av_shift(pending));
            if (!SvOK(callback)) {
                continue;
            }
            int status = reportOne(aTHX_ interp, callback);
            if (status == MOX_BREAK) {
                av_clear(pending);
                break;
            }
            if (status == MOX_ERROR) {
                warn("Background Error: %s", Mox_GetResult(interp));
            }
        }
    }
    FREETMPS;
    LEAVE;
    Mox_ResetResult(interp);
    SvREFCNT_dec(hold);
}
