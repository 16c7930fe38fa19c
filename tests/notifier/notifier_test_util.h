// What the notifier tests share: a log of the procedures the notifier
// called, in order, procedures that write to it, and test events.
#ifndef ZEL_TESTS_NOTIFIER_TEST_UTIL_H
#define ZEL_TESTS_NOTIFIER_TEST_UTIL_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zel/api.h"
#include "zel/notifier.h"

// Each entry names what ran: the C string the procedure was given as
// client data, or a test event's name.
extern std::vector<std::string> calls;

// Idle, timer and exit procedures: log their client data as a C string.
void LogCall(ClientData name);

// Queues a test event called name at a position; a declining event
// leaves itself queued until it is told to accept.
struct TestEvent {
    Mox_Event header;
    const char *name;
    int accept;
};
TestEvent *QueueTestEvent(const char *name, int position, int accept = 1);

// Drops every queued event.
void DropAllEvents();

// Serves queued events until none is left; returns their names.
std::vector<std::string> ServeAll();

// Seconds since some fixed moment, for bounds on how long a step takes.
double Now();

// Clears the log before each test and leaves an empty queue after it.
class NotifierTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    void TearDown() override { DropAllEvents(); }
};

#endif
