/*
 * event_loop.cpp --
 *
 *	The event loop's entry points in package Zel: the main loop, one
 *	step of it, the clock it runs by, and the exit.
 */
#include "binding/package/usage.h"
#include "zel/internal/zelmain.h"
#include "zel/notifier.h"

/* Why a loop that waits has stopped with main windows left: going on
 * would wait for ever.  The program hears it as an exception. */
#define ZEL_NOTHING_CAN_HAPPEN                                             \
    ": nothing can ever happen: no timer, file handler or input source, " \
    "and the display gets no input"

/* Runs while any main window exists; the class argument is not used. */
extern "C" XSPROTO(XS_Zel_MainLoop)
{
    dXSARGS;
    ZEL_USAGE_RANGE(0, 1, "Usage: Zel::MainLoop(class = \"Zel\")");
    if (items == 1) {
        (void)SvPV_nolen(ST(0));
    }
    Zel_MainLoop();
    if (Zel_GetNumMainWindows() > 0) {
        croak("MainLoop" ZEL_NOTHING_CAN_HAPPEN);
    }
    XSRETURN_EMPTY;
}

/*
 * Zel::DoOneEvent(flags ...) --
 *
 *	Called as a function, as a class method of Zel or as a method of a
 *	widget, so the invocant is skipped; numbers are or'ed together.
 */
extern "C" XSPROTO(XS_Zel_DoOneEvent)
{
    dXSARGS;
    int flags = 0;

    for (int i = 0; i < items; i++) {
        SV *arg = ST(i);
        if (SvIOK(arg) || looks_like_number(arg)) {
            flags |= (int)SvIV(arg);
        } else if (sv_isobject(arg)) {
            continue;
        } else if (strcmp(SvPV_nolen(arg), "Zel") != 0) {
            croak("Usage [$object->]DoOneEvent([flags]) got '%s'\n", SvPV_nolen(arg));
        }
    }
    int done = Mox_DoOneEvent(flags);
    /* A step that may wait does nothing only when nothing can happen;
     * idle work alone never waits. */
    if (!done && !(flags & DONT_WAIT) && (flags & ~DONT_WAIT) != IDLE_EVENTS) {
        croak("DoOneEvent" ZEL_NOTHING_CAN_HAPPEN);
    }
    XSRETURN_IV(done);
}

extern "C" XSPROTO(XS_Zel_timeofday)
{
    dXSARGS;
    ZEL_USAGE(0, "Usage: Zel::timeofday()");
    Mox_Time now;
    MoxpGetTime(&now);
    XSRETURN_NV((double)now.sec + (double)now.usec / 1000000.0);
}

extern "C" XSPROTO(XS_Zel_Exit)
{
    dXSARGS;
    ZEL_USAGE_RANGE(0, 1, "Usage: Zel::Exit(status = 0)");
    Mox_Exit(items == 1 ? (int)SvIV(ST(0)) : 0);
}
