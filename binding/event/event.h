/*
 * event.h --
 *
 *	Events carried into Perl: the contents of an event object, and the
 *	steps that every delivery of an event to a Perl callback shares.
 */
#ifndef ZEL_BINDING_EVENT_EVENT_H
#define ZEL_BINDING_EVENT_EVENT_H

#include "binding/zelperl.h"
#include "binding/interp/interp.h"
#include "zel/api.h"

/*
 * EventAndKeySym --
 *
 *	The bytes of an event object: a Perl string of exactly this size,
 *	referred to by a reference blessed "XEvent".  It goes with the Perl
 *	value; nothing in it is owned.
 */
struct EventAndKeySym {
    XEvent event;
    KeySym keySym;          /* the key symbol of a key event, else 0 */
    Mox_Interp *interp;
    Zel_Window *window;
    Arg widget;             /* the widget's reference, or undef */
};

/* The record of an event object, or NULL for any other value. */
extern "C" EventAndKeySym *LangEventFromArg(Arg value);

/* The value of one event field as a new temporary; '@' is "@x,y". */
extern "C" Arg LangEventFieldValue(int letter, EventAndKeySym *e);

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

#endif /* ZEL_BINDING_EVENT_EVENT_H */
