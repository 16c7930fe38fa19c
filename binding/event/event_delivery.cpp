/*
 * event_delivery.cpp --
 *
 *	Window events delivered to Perl callbacks: bindings, client-message
 *	handlers and generic handlers.  Each call runs in its own Perl scope
 *	with $Zel::widget and $Zel::event set, inside an eval.
 */
#include "binding/event/event.h"
#include "zel/window.h"

#include <string.h>

void
EnterEventScope(pTHX_ Mox_Interp *interp, SV *widget, SV *eventObject)
{
    Mox_ResetResult(interp);
    Lang_ClearErrorInfo(interp);
    LangSetWidgetVar(widget);
    LangSetEventVar(eventObject);
    if (widget != NULL && SvROK(widget) && SvTYPE(SvRV(widget)) == SVt_PVHV) {
        (void)hv_stores((HV *)SvRV(widget), "_XEvent_", eventObject);
    } else {
        SvREFCNT_dec(eventObject);
    }
}

int
CallWithEvent(pTHX_ Mox_Interp *interp, LangCallback *cb, EventAndKeySym *e,
              SV **resultPtr)
{
    int status = LangCallbackPushArgs(interp, &cb, e);
    if (status != MOX_OK) {
        return status;
    }
    if (resultPtr == NULL) {
        LangInvokeCallback((Arg)cb, G_VOID | G_DISCARD | G_EVAL);
    } else {
        int count = LangInvokeCallback((Arg)cb, G_SCALAR | G_EVAL);
        *resultPtr = count > 0 ? *PL_stack_sp : NULL;
        PL_stack_sp -= count;
    }
    return LangCheckEval(interp);
}

/*
 * LangEventCallback --
 *
 *	Runs a binding's callback with the widget first and an event object
 *	for the event.  An event whose window is gone runs nothing: the
 *	callback that ran before may have destroyed it.
 */
extern "C" int
LangEventCallback(Mox_Interp *interp, Zel_Window *winPtr, LangCallback *cb,
                  XEvent *eventPtr, KeySym keySym)
{
    dTHX;
    EventAndKeySym *e;

    Mox_ResetResult(interp);
    Lang_ClearErrorInfo(interp);
    if (winPtr == NULL || Zel_EventWindow(eventPtr) == NULL) {
        return MOX_OK;
    }
    SV *widget = WidgetRef(winPtr, NULL);
    SV *object = NewEventObject(aTHX_ interp, winPtr, eventPtr, keySym, widget, &e);

    ENTER;
    SAVETMPS;
    EnterEventScope(aTHX_ interp, widget, object);
    int status = CallWithEvent(aTHX_ interp, cb, e, NULL);
    FREETMPS;
    LEAVE;
    return status;
}

/* The handler of a client message's type, else the one for "any". */
static LangCallback *
clientMessageHandler(pTHX_ SV *widget, const char *name)
{
    if (!SvROK(widget) || SvTYPE(SvRV(widget)) != SVt_PVHV) {
        return NULL;
    }
    SV **table = hv_fetchs((HV *)SvRV(widget), "_ClientMessage_", 0);
    if (table == NULL || !SvROK(*table) || SvTYPE(SvRV(*table)) != SVt_PVHV) {
        return NULL;
    }
    HV *handlers = (HV *)SvRV(*table);
    SV **cb = hv_fetch(handlers, name, (I32)strlen(name), 0);
    if (cb == NULL) {
        cb = hv_fetchs(handlers, "any", 0);
    }
    return cb != NULL ? (LangCallback *)*cb : NULL;
}

/*
 * LangClientMessage --
 *
 *	A client message runs the handler that Zel::Widget::BindClientMessage
 *	stored for its type; its errors are background errors.
 */
extern "C" void
LangClientMessage(Mox_Interp *interp, Zel_Window *winPtr, XEvent *eventPtr)
{
    dTHX;
    SV *widget = WidgetRef(winPtr, NULL);
    LangCallback *cb = clientMessageHandler(
        aTHX_ widget, Zel_GetAtomName(winPtr, eventPtr->xclient.message_type));
    if (cb == NULL) {
        return;
    }
    EventAndKeySym *e;
    SV *object = NewEventObject(aTHX_ interp, winPtr, eventPtr, 0, widget, &e);

    ENTER;
    SAVETMPS;
    /* The handler may replace itself: the call holds its own reference. */
    SAVEFREESV(SvREFCNT_inc_simple_NN((SV *)cb));
    EnterEventScope(aTHX_ interp, widget, object);
    int status = CallWithEvent(aTHX_ interp, cb, e, NULL);
    LangReportError(interp, status, "ClientMessage handler");
    FREETMPS;
    LEAVE;
}

/*
 * LangGenericEventProc --
 *
 *	A generic handler in Perl: a true integer result means the event
 *	was handled.
 */
extern "C" int
LangGenericEventProc(ClientData clientData, XEvent *eventPtr)
{
    dTHX;
    LangGenericRecord *record = (LangGenericRecord *)clientData;
    Zel_Window *winPtr = Zel_EventWindow(eventPtr);
    if (winPtr == NULL) {
        return 0;
    }
    EventAndKeySym *e;
    SV *object = NewEventObject(aTHX_ record->interp, winPtr, eventPtr, 0, NULL, &e);

    ENTER;
    SAVETMPS;
    SAVEFREESV(object);
    LangSetEventVar(object);
    if (winPtr->mainRec != NULL && winPtr->mainRec->interp != NULL) {
        e->interp = winPtr->mainRec->interp;
    }
    SV *widget = WidgetRef(winPtr, NULL);
    LangSetWidgetVar(widget);
    if (SvROK(widget)) {
        e->widget = widget;
    } else {
        SV *window = sv_newmortal();
        sv_setref_iv(window, "Window", (IV)eventPtr->xany.window);
        e->widget = window;
    }
    Mox_Interp *interp = record->interp;
    Mox_ResetResult(interp);
    Lang_ClearErrorInfo(interp);
    SV *result = NULL;
    int status = CallWithEvent(aTHX_ interp, record->callback, e, &result);
    int handled = status == MOX_OK && result != NULL && SvOK(result) ? (int)SvIV(result) : 0;
    LangReportError(interp, status, "Generic Event");
    FREETMPS;
    LEAVE;
    return handled;
}
