// The one-event step, the queue with its head, tail and mark, idle
// callbacks, async handlers and event sources.
#include "tests/notifier/notifier_test_util.h"

using Names = std::vector<std::string>;

namespace {

class EventLoop : public NotifierTest {};

TEST_F(EventLoop, NothingToDoReturnsZeroWithoutBlocking)
{
    double start = Now();
    EXPECT_EQ(Mox_DoOneEvent(0), 0);
    EXPECT_EQ(Mox_DoOneEvent(ALL_EVENTS), 0);
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 0);
    EXPECT_LT(Now() - start, 0.5);
    EXPECT_EQ(Mox_WaitForEvent(NULL), 1);
}

TEST_F(EventLoop, DontWaitRunsOneIdleCallback)
{
    Mox_DoWhenIdle(LogCall, (ClientData) "idle");
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 1);
    EXPECT_EQ(calls, Names{"idle"});
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 0);
}

TEST_F(EventLoop, OneEventPerStepAndIdleOnlyWhenNoEvent)
{
    QueueTestEvent("E1", MOX_QUEUE_TAIL);
    QueueTestEvent("E2", MOX_QUEUE_TAIL);
    Mox_DoWhenIdle(LogCall, (ClientData) "idle");
    for (Names expected : {Names{"E1"}, Names{"E1", "E2"}, Names{"E1", "E2", "idle"}}) {
        EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 1);
        EXPECT_EQ(calls, expected);
    }
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 0);
}

TEST_F(EventLoop, IdleEventsAloneNeitherWaitsNorServesEvents)
{
    QueueTestEvent("E", MOX_QUEUE_TAIL);
    double start = Now();
    EXPECT_EQ(Mox_DoOneEvent(IDLE_EVENTS), 0);
    EXPECT_LT(Now() - start, 0.5);
    Mox_DoWhenIdle(LogCall, (ClientData) "idle");
    EXPECT_EQ(Mox_DoOneEvent(IDLE_EVENTS), 1);
    EXPECT_EQ(calls, Names{"idle"});
    EXPECT_EQ(ServeAll(), Names{"E"});
}

TEST_F(EventLoop, EventsAtTheMarkKeepTheirOrderAheadOfTheTail)
{
    QueueTestEvent("P", MOX_QUEUE_MARK);
    QueueTestEvent("Q", MOX_QUEUE_MARK);
    QueueTestEvent("R", MOX_QUEUE_TAIL);
    EXPECT_EQ(ServeAll(), (Names{"P", "Q", "R"}));

    // Serving P leaves Q as the mark; the head goes before everything.
    QueueTestEvent("P", MOX_QUEUE_MARK);
    QueueTestEvent("Q", MOX_QUEUE_MARK);
    QueueTestEvent("R", MOX_QUEUE_TAIL);
    QueueTestEvent("H", MOX_QUEUE_HEAD);
    calls.clear();
    ASSERT_TRUE(MoxServiceEvent(ALL_EVENTS));
    ASSERT_TRUE(MoxServiceEvent(ALL_EVENTS));
    EXPECT_EQ(calls, (Names{"H", "P"}));
    QueueTestEvent("S", MOX_QUEUE_MARK);
    EXPECT_EQ(ServeAll(), (Names{"Q", "S", "R"}));
}

int
NamedEvent(Mox_Event *ev, ClientData clientData)
{
    return std::string(((TestEvent *)ev)->name) == (const char *)clientData;
}

TEST_F(EventLoop, DeletingEventsPassesMarkAndTailToThePredecessor)
{
    // Deleting the mark: the next event at the mark goes behind P.
    QueueTestEvent("P", MOX_QUEUE_MARK);
    QueueTestEvent("Q", MOX_QUEUE_MARK);
    QueueTestEvent("R", MOX_QUEUE_TAIL);
    Mox_DeleteEvents(NamedEvent, (ClientData) "Q");
    QueueTestEvent("S", MOX_QUEUE_MARK);
    // Deleting the tail: the next event at the tail follows what is left.
    Mox_DeleteEvents(NamedEvent, (ClientData) "R");
    QueueTestEvent("T", MOX_QUEUE_TAIL);
    EXPECT_EQ(ServeAll(), (Names{"P", "S", "T"}));

    // A mark queued into an empty queue is the tail as well.
    QueueTestEvent("M", MOX_QUEUE_MARK);
    QueueTestEvent("T", MOX_QUEUE_TAIL);
    EXPECT_EQ(ServeAll(), (Names{"M", "T"}));
}

TEST_F(EventLoop, DeclinedEventStaysQueuedAndLaterOnesAreTried)
{
    TestEvent *first = QueueTestEvent("A", MOX_QUEUE_TAIL, 0);
    QueueTestEvent("B", MOX_QUEUE_TAIL);
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 1);
    EXPECT_EQ(calls, Names{"B"});
    first->accept = 1;
    EXPECT_EQ(ServeAll(), Names{"A"});
}

// An event whose procedure runs a nested step, or drops every queued
// event (itself too), leaves a queue that still works.
int
NestingEvent(Mox_Event *ev, int flags)
{
    calls.push_back("outer");
    if (((TestEvent *)ev)->accept == 2) {
        DropAllEvents();
    } else {
        MoxServiceEvent(flags);
    }
    return 1;
}

TEST_F(EventLoop, EventProcedureMayServeOrDeleteTheQueue)
{
    TestEvent *outer = QueueTestEvent("unused", MOX_QUEUE_TAIL);
    outer->header.proc = NestingEvent;
    QueueTestEvent("inner", MOX_QUEUE_TAIL);
    QueueTestEvent("last", MOX_QUEUE_TAIL);
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 1);
    EXPECT_EQ(calls, (Names{"outer", "inner"}));
    EXPECT_EQ(ServeAll(), Names{"last"});

    outer = QueueTestEvent("unused", MOX_QUEUE_TAIL, 2);
    outer->header.proc = NestingEvent;
    QueueTestEvent("dropped", MOX_QUEUE_TAIL);
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 1);
    EXPECT_EQ(ServeAll(), Names{});
    QueueTestEvent("after", MOX_QUEUE_TAIL);
    EXPECT_EQ(ServeAll(), Names{"after"});
}

int requeues;

void
Requeue(ClientData clientData)
{
    requeues++;
    Mox_DoWhenIdle(Requeue, clientData);
}

TEST_F(EventLoop, IdleCallbackThatRequeuesItselfRunsOncePerService)
{
    requeues = 0;
    Mox_DoWhenIdle(Requeue, NULL);
    Mox_DoWhenIdle(LogCall, (ClientData) "other");
    for (int service = 1; service <= 3; service++) {
        EXPECT_EQ(MoxServiceIdle(), 1);
        EXPECT_EQ(requeues, service);
        EXPECT_TRUE(MoxIdlePending());
    }
    EXPECT_EQ(calls, Names{"other"});
    Mox_CancelIdleCall(Requeue, NULL);
    EXPECT_FALSE(MoxIdlePending());
    EXPECT_EQ(MoxServiceIdle(), 0);
}

TEST_F(EventLoop, CancelIdleCallRemovesEveryDuplicateAndKeepsTheTail)
{
    Mox_DoWhenIdle(LogCall, (ClientData) "A");
    Mox_DoWhenIdle(LogCall, (ClientData) "B");
    Mox_DoWhenIdle(LogCall, (ClientData) "A");
    Mox_DoWhenIdle(LogCall, (ClientData) "A");
    Mox_CancelIdleCall(LogCall, (ClientData) "A");
    Mox_DoWhenIdle(LogCall, (ClientData) "C");
    Mox_CancelIdleCall(LogCall, (ClientData) "not queued");
    EXPECT_EQ(MoxServiceIdle(), 1);
    EXPECT_EQ(calls, (Names{"B", "C"}));

    // The tail is right when the last entry goes.
    Mox_DoWhenIdle(LogCall, (ClientData) "D");
    Mox_CancelIdleCall(LogCall, (ClientData) "D");
    Mox_DoWhenIdle(LogCall, (ClientData) "E");
    calls.clear();
    EXPECT_EQ(MoxServiceIdle(), 1);
    EXPECT_EQ(calls, Names{"E"});
}

// Async handlers: each logs its name, passes the code on plus one, and
// the first marks the second while handlers run.
Mox_AsyncHandler asyncSecond;

int
AsyncLog(ClientData clientData, Mox_Interp *interp, int code)
{
    calls.push_back((const char *)clientData);
    if (std::string((const char *)clientData) == "first" && asyncSecond) {
        Mox_AsyncMark(asyncSecond);
    }
    return code + 1;
}

TEST_F(EventLoop, AsyncHandlersRunFirstInCreationOrder)
{
    Mox_AsyncHandler first = Mox_AsyncCreate(AsyncLog, (ClientData) "first");
    Mox_AsyncHandler second = Mox_AsyncCreate(AsyncLog, (ClientData) "second");
    EXPECT_EQ(Mox_AsyncReady(), 0);
    QueueTestEvent("E", MOX_QUEUE_TAIL);
    Mox_AsyncMark(second);
    Mox_AsyncMark(first);
    EXPECT_EQ(Mox_AsyncReady(), 1);
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 1);
    EXPECT_EQ(calls, (Names{"first", "second"}));

    // A mark made while handlers run is served in the same invocation,
    // and the code goes from one handler to the next.
    asyncSecond = second;
    calls.clear();
    Mox_AsyncMark(first);
    Mox_Interp *someInterp = (Mox_Interp *)&calls;
    EXPECT_EQ(Mox_AsyncInvoke(someInterp, 5), 7);
    EXPECT_EQ(calls, (Names{"first", "second"}));
    EXPECT_EQ(Mox_AsyncReady(), 0);
    EXPECT_EQ(Mox_AsyncInvoke(someInterp, 5), 5);

    asyncSecond = NULL;
    Mox_AsyncDelete(first);
    Mox_AsyncDelete(second);
    EXPECT_EQ(ServeAll(), Names{"E"});
}

// A test source: its setup offers block times and its check queues one
// event, so that a blocking step ends after the shortest offer.
struct TestSource {
    const char *name;
    std::vector<int> offersMs;
    int checks;
};

void
TestSetup(ClientData clientData, int flags)
{
    TestSource *src = (TestSource *)clientData;
    calls.push_back(std::string("setup ") + src->name);
    for (int ms : src->offersMs) {
        Mox_Time t = {ms / 1000, (ms % 1000) * 1000L};
        Mox_SetMaxBlockTime(&t);
    }
}

void
TestCheck(ClientData clientData, int flags)
{
    TestSource *src = (TestSource *)clientData;
    calls.push_back(std::string("check ") + src->name);
    if (src->checks++ == 0 && !src->offersMs.empty()) {
        QueueTestEvent(src->name, MOX_QUEUE_TAIL);
    }
}

TEST_F(EventLoop, SourcesSetTheBlockTimeNewestFirst)
{
    TestSource older = {"older", {40, 200}, 0};
    TestSource newer = {"newer", {}, 0};
    Mox_CreateEventSource(TestSetup, TestCheck, &older);
    Mox_CreateEventSource(TestSetup, TestCheck, &newer);
    double start = Now();
    EXPECT_EQ(Mox_DoOneEvent(0), 1);
    double elapsed = Now() - start;
    EXPECT_GE(elapsed, 0.035);
    EXPECT_LT(elapsed, 0.190);
    EXPECT_EQ(calls, (Names{"setup newer", "setup older", "check newer",
                            "check older", "older"}));

    Mox_DeleteEventSource(TestSetup, TestCheck, &newer);
    Mox_DeleteEventSource(TestSetup, TestCheck, &newer); // not registered
    calls.clear();
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 0);
    EXPECT_EQ(calls, (Names{"setup older", "check older"}));
    Mox_DeleteEventSource(TestSetup, TestCheck, &older);
}

TEST_F(EventLoop, WaitWithAZeroIntervalReturnsAtOnce)
{
    Mox_Time zero = {0, 0};
    double start = Now();
    EXPECT_EQ(Mox_WaitForEvent(&zero), 0);
    EXPECT_LT(Now() - start, 0.5);
}

} // namespace
