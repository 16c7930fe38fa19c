/*
 * event.h --
 *
 *	Events carried into Perl: event objects, and the steps that every
 *	delivery of an event to a Perl callback shares.  The contents of an
 *	event object, EventAndKeySym, are declared with the callbacks that
 *	read them.
 */
#ifndef ZEL_BINDING_EVENT_EVENT_H
#define ZEL_BINDING_EVENT_EVENT_H

#include "binding/callback/callback.h"
#include "zel/api.h"

/* The record of an event object (a reference blessed "XEvent" to a
 * string of exactly its size), or NULL for any other value. */
extern "C" EventAndKeySym *LangEventFromArg(Arg value);

/*
 * NewEventObject --
 *
 *	A new event object holding a copy of the event, with its record in
 *	*eventOut.  The caller owns the one reference.
 */
SV *NewEventObject(pTHX_ Mox_Interp *interp, Zel_Window *winPtr, XEvent *eventPtr,
                   KeySym keySym, SV *widget, EventAndKeySym **eventOut);

/*
 * EnterEventScope --
 *
 *	What a callback with an event runs inside: a cleared result, and
 *	$Zel::widget and $Zel::event set until the caller's Perl scope ends.
 *	The event object then goes to the widget's hash under "_XEvent_",
 *	which keeps the widget's last event; without a widget it is released.
 */
void EnterEventScope(pTHX_ Mox_Interp *interp, SV *widget, SV *eventObject);

/*
 * CallWithEvent --
 *
 *	Pushes a callback's arguments (evaluated against e when given) and
 *	calls it inside an eval; the status of LangCheckEval.  With resultPtr
 *	the call is made in scalar context and its value, a temporary, is
 *	stored there; otherwise results are discarded.
 */
int CallWithEvent(pTHX_ Mox_Interp *interp, LangCallback *cb, EventAndKeySym *e,
                  SV **resultPtr);

/*
 * A generic handler that calls Perl: LangGenericEventProc registered with
 * a record of the interpreter and the callback, which the registering
 * code owns.  A true integer result means the event was handled.
 */
typedef struct LangGenericRecord {
    Mox_Interp *interp;
    LangCallback *callback;
} LangGenericRecord;

extern "C" int LangGenericEventProc(ClientData clientData, XEvent *eventPtr);

#endif /* ZEL_BINDING_EVENT_EVENT_H */
