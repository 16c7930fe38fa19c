/*
 * callback.h --
 *
 *	What the sources of the callback machinery share, and the record of
 *	an event that a callback may be run with.  A LangCallback is a Perl
 *	reference blessed "Zel::Callback" to code, to a method name, or to
 *	an array of code, method name or object followed by arguments.
 */
#ifndef ZEL_BINDING_CALLBACK_CALLBACK_H
#define ZEL_BINDING_CALLBACK_CALLBACK_H

#include "binding/zelperl.h"
#include "binding/interp/interp.h"

#include <stdarg.h>

/*
 * The contents of an event object: the event being delivered and where
 * it goes.  widget is the reference to the window's widget object, or
 * whatever value stands in for it.
 */
struct EventAndKeySym {
    XEvent event;
    KeySym keySym;
    Mox_Interp *interp;
    Zel_Window *window;
    Arg widget;
};

/* The value of one event field ('@' for the position as one word), as
 * a new temporary. */
extern "C" Arg LangEventFieldValue(int letter, EventAndKeySym *e);

/*
 * The steps shared by LangDoCallback and LangMethodCall: pushing n
 * values taken from fmt and *args, and moving the count values a call
 * left on the Perl stack into the interpreter result (or dropping them
 * when interp is null).
 */
extern "C" void LangPushFormatArgs(const char *fmt, va_list *args, int n);
extern "C" void LangPopResults(Mox_Interp *interp, int count);

/* Perl's call flags for the context codes 0 (nothing), 1 (one value)
 * and 2 (all values). */
I32 CallbackContext(int result);

/*
 * Keeps the record alive until the current Perl scope is left: a Perl
 * callback may destroy the application whose record its caller still
 * reads afterwards.  Null and non-record values are left alone.
 */
void HoldInterpForScope(pTHX_ Mox_Interp *interp);

#endif /* ZEL_BINDING_CALLBACK_CALLBACK_H */
