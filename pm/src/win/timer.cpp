/*
 * timer.cpp --
 *
 *	Timers of a queue, on the monotonic clock.  A due timer makes one
 *	WM_TIMER when the queue is asked and nothing is queued; taking it
 *	sets the timer's next due time on its beat.
 */
#include <stdlib.h>

#include "internal.h"

namespace pm::win {

namespace {

constexpr ULONG kFirstFreeTimerId = 0x10000;
constexpr ULONG kMaxTimeout = 0xFFFFFFFFul;

Timer **
FindTimer(Queue *q, HWND hwnd, ULONG id)
{
    for (Timer **t = &q->timers; *t; t = &(*t)->next) {
        if ((*t)->hwnd == hwnd && (*t)->id == id) {
            return t;
        }
    }
    return nullptr;
}

} // namespace

Timer *
DueTimer(Queue *q, const Window *filter, int64_t now)
{
    Timer *best = nullptr;
    for (Timer *t = q->timers; t; t = t->next) {
        if (t->due <= now && ForWindow(t->hwnd, filter) && (!best || t->due < best->due)) {
            best = t;
        }
    }
    return best;
}

/* When the next timer that the filter lets through is due, or -1. */
int64_t
NextTimer(Queue *q, const Window *filter)
{
    int64_t next = -1;
    for (Timer *t = q->timers; t; t = t->next) {
        if (ForWindow(t->hwnd, filter) && (next < 0 || t->due < next)) {
            next = t->due;
        }
    }
    return next;
}

void
AdvanceTimer(Timer *t, int64_t now)
{
    /* Keep the beat; a timer far behind starts a new one. */
    t->due += (int64_t)t->interval * kNsPerMs;
    if (t->due <= now) {
        t->due = now + (int64_t)t->interval * kNsPerMs;
    }
}

void
StopWindowTimers(Window *w)
{
    if (!w->queue) {
        return;
    }
    for (Timer **t = &w->queue->timers; *t;) {
        if ((*t)->hwnd == w->hwnd) {
            Timer *dead = *t;
            *t = dead->next;
            free(dead);
        } else {
            t = &(*t)->next;
        }
    }
}

} // namespace pm::win

using namespace pm::win;

extern "C" ULONG
WinStartTimer(HAB hab, HWND hwnd, ULONG idTimer, ULONG dtTimeout)
{
    Queue *q = QueueOf(hab);
    if (!q) {
        return 0;
    }
    if (hwnd) {
        Window *w = CheckWindow(hwnd);
        if (!w) {
            return 0;
        }
        if (w->queue != q || idTimer == 0) {
            SetError(w->queue != q ? PMERR_INVALID_HWND : PMERR_INVALID_TIMER);
            return 0;
        }
        hwnd = w->hwnd;
    } else if (idTimer == 0) {
        idTimer = kFirstFreeTimerId;
        while (FindTimer(q, 0, idTimer)) {
            idTimer++;
        }
    }
    Timer **found = FindTimer(q, hwnd, idTimer);
    Timer *t = found ? *found : (Timer *)calloc(1, sizeof(Timer));
    if (!t) {
        SetError(PMERR_INVALID_TIMER);
        return 0;
    }
    if (!found) {
        *t = {hwnd, idTimer, 0, 0, q->timers};
        q->timers = t;
    }
    /* PM's timeouts are 32-bit; a longer one would overflow the clock
     * arithmetic and fire at once. */
    t->interval = dtTimeout < kMaxTimeout ? dtTimeout : kMaxTimeout;
    t->due = NowNs() + (int64_t)t->interval * kNsPerMs;
    return idTimer;
}

extern "C" BOOL
WinStopTimer(HAB hab, HWND hwnd, ULONG idTimer)
{
    Queue *q = QueueOf(hab);
    if (!q) {
        return FALSE;
    }
    if (hwnd == HWND_DESKTOP && g.desktop) {
        hwnd = g.desktop->hwnd;
    }
    Timer **t = FindTimer(q, hwnd, idTimer);
    if (!t) {
        SetError(PMERR_INVALID_TIMER);
        return FALSE;
    }
    Timer *dead = *t;
    *t = dead->next;
    free(dead);
    return TRUE;
}

