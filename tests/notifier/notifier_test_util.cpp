/*
 * Procedures run by the notifier append names to one global log, calls, which tests compare in
 * order. Test events enter through QueueTestEvent, and ServeTestEvent logs each one it accepts.
 */
#include "tests/notifier/notifier_test_util.h"

#include "binding/zelperl.h"

#include <time.h>

std::vector<std::string> calls;

void
LogCall(ClientData name)
{
    calls.push_back((const char *)name);
}

static int
ServeTestEvent(Mox_Event *ev, int flags)
{
    // The cast relies on header being the first member of TestEvent.
    TestEvent *te = (TestEvent *)ev;
    if (!te->accept) {
        return 0;
    }
    calls.push_back(te->name);
    return 1;
}

TestEvent *
QueueTestEvent(const char *name, int position, int accept)
{
    // The notifier gets a pointer into this block, so it has to outlive the function.
    TestEvent *te = (TestEvent *)safemalloc(sizeof(*te));
    te->header.proc = ServeTestEvent;
    te->name = name;
    te->accept = accept;
    Mox_QueueEvent(&te->header, position);
    return te;
}

static int
EveryEvent(Mox_Event *ev, ClientData clientData)
{
    return 1;
}

void
DropAllEvents()
{
    Mox_DeleteEvents(EveryEvent, NULL);
}

std::vector<std::string>
ServeAll()
{
    calls.clear();
    while (MoxServiceEvent(ALL_EVENTS)) {
    }
    return calls;
}

double
Now()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}
