/*
 * mox_time.h --
 *
 *	Arithmetic on Mox_Time values, shared by the timers and the waits.
 *	Results are normalised so that usec stays within 0..999999; an
 *	interval that has passed comes out with a negative sec.
 */
#ifndef ZEL_BINDING_NOTIFIER_MOX_TIME_H
#define ZEL_BINDING_NOTIFIER_MOX_TIME_H

#include "zel/notifier.h"

enum { MOX_USEC_PER_SEC = 1000000 };

/* *t += ms milliseconds. */
static inline void
MoxTimeAddMs(Mox_Time *t, long ms)
{
    t->sec += ms / 1000;
    t->usec += (ms % 1000) * 1000;
    if (t->usec >= MOX_USEC_PER_SEC) {
        t->usec -= MOX_USEC_PER_SEC;
        t->sec++;
    } else if (t->usec < 0) {
        t->usec += MOX_USEC_PER_SEC;
        t->sec--;
    }
}

/* Below, at or above zero as a is earlier than, equal to or later than b. */
static inline int
MoxTimeCompare(const Mox_Time *a, const Mox_Time *b)
{
    if (a->sec != b->sec) {
        return a->sec < b->sec ? -1 : 1;
    }
    return a->usec < b->usec ? -1 : a->usec > b->usec;
}

/* a - b. */
static inline Mox_Time
MoxTimeDiff(const Mox_Time *a, const Mox_Time *b)
{
    Mox_Time d = {a->sec - b->sec, a->usec - b->usec};
    if (d.usec < 0) {
        d.usec += MOX_USEC_PER_SEC;
        d.sec--;
    }
    return d;
}

#endif /* ZEL_BINDING_NOTIFIER_MOX_TIME_H */
