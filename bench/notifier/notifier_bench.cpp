// notifier_bench -- prints how many timers, idle callbacks and queued
// events the event loop serves per second, each measured for about a
// second in batches (a batch of timers all expire at once, as the timers
// of a busy application do).
#include "binding/zelperl.h"
#include "zel/api.h"
#include "zel/notifier.h"

#include <stdio.h>
#include <time.h>

namespace {

const int kBatch = 1000;
long served;

double
Now()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

void
Count(ClientData clientData)
{
    served++;
}

int
CountEvent(Mox_Event *ev, int flags)
{
    served++;
    return 1;
}

void
TimerBatch()
{
    long target = served + kBatch;
    for (int i = 0; i < kBatch; i++) {
        Mox_CreateTimerHandler(0, Count, NULL);
    }
    while (served < target) {
        Mox_DoOneEvent(DONT_WAIT);
    }
}

void
IdleBatch()
{
    for (int i = 0; i < kBatch; i++) {
        Mox_DoWhenIdle(Count, NULL);
    }
    Mox_DoOneEvent(DONT_WAIT);
}

void
EventBatch()
{
    for (int i = 0; i < kBatch; i++) {
        Mox_Event *ev = (Mox_Event *)safemalloc(sizeof(*ev));
        ev->proc = CountEvent;
        Mox_QueueEvent(ev, MOX_QUEUE_TAIL);
    }
    for (int i = 0; i < kBatch; i++) {
        Mox_DoOneEvent(DONT_WAIT);
    }
}

void
Measure(const char *what, void (*batch)())
{
    served = 0;
    double start = Now(), elapsed;
    do {
        batch();
        elapsed = Now() - start;
    } while (elapsed < 1.0);
    printf("%-40s %12.0f per second\n", what, served / elapsed);
}

} // namespace

int
main()
{
    Measure("timers (0 ms, fired by one-event steps)", TimerBatch);
    Measure("idle callbacks (one step per batch)", IdleBatch);
    Measure("queued events (one per step)", EventBatch);
    return 0;
}
