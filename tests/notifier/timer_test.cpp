// Timers and modal timeouts.
#include "tests/notifier/notifier_test_util.h"

#include <stdint.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>

using Names = std::vector<std::string>;

namespace {

class Timers : public NotifierTest {};

// Steps without waiting until pred holds or a second has passed.
template <class Pred>
bool
StepUntil(Pred pred, int flags = DONT_WAIT)
{
    double end = Now() + 1.0;
    while (!pred() && Now() < end) {
        Mox_DoOneEvent(flags);
    }
    // Asked once more because the loop may also end on the deadline.
    return pred();
}

std::vector<intptr_t> fired;

void
LogIndex(ClientData clientData)
{
    fired.push_back((intptr_t)clientData);
}

TEST_F(Timers, EqualTimesFireInCreationOrder)
{
    // Created in a tight loop, many of these share one expiry.
    fired.clear();
    // The index serves as client data, so the order of firing can be compared with the order of
    // creation number by number.
    const int count = 500;
    for (intptr_t i = 0; i < count; i++) {
        Mox_CreateTimerHandler(5, LogIndex, (ClientData)i);
    }
    ASSERT_TRUE(StepUntil([] { return fired.size() == count; }));
    for (intptr_t i = 0; i < count; i++) {
        ASSERT_EQ(fired[i], i);
    }
}

TEST_F(Timers, ZeroMillisecondTimerFiresInALaterStep)
{
    Mox_CreateTimerHandler(0, LogCall, (ClientData) "zero");
    // Even with no delay, creating a timer does not call its procedure.
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(StepUntil([] { return !calls.empty(); }));
    EXPECT_EQ(calls, Names{"zero"});
}

TEST_F(Timers, BlockingStepsWaitForTheEarliestTimer)
{
    Mox_CreateTimerHandler(120, LogCall, (ClientData) "later");
    Mox_CreateTimerHandler(40, LogCall, (ClientData) "sooner");
    double start = Now();
    // The later timer was created first, so the order here comes from the expiry times. Flags of 0
    // let the step block until one is due.
    EXPECT_EQ(Mox_DoOneEvent(0), 1);
    EXPECT_EQ(calls, Names{"sooner"});
    // The bounds lie 1 ms below the 40 and 120 ms asked for, to allow for rounding between clocks.
    EXPECT_GE(Now() - start, 0.039);
    EXPECT_EQ(Mox_DoOneEvent(TIMER_EVENTS), 1);
    EXPECT_EQ(calls, (Names{"sooner", "later"}));
    EXPECT_GE(Now() - start, 0.119);
}

TEST_F(Timers, IdsCountUpAndDeletedTimersNeverFire)
{
    int first = Mox_CreateTimerHandler(0, LogCall, (ClientData) "deleted");
    int second = Mox_CreateTimerHandler(0, LogCall, (ClientData) "kept");
    EXPECT_EQ(second, first + 1);
    Mox_DeleteTimerHandler(first);
    Mox_DeleteTimerHandler(first);      // already gone
    Mox_DeleteTimerHandler(second + 99); // never was
    ASSERT_TRUE(StepUntil([] { return !calls.empty(); }));
    // Time passes and one more step runs, so a deleted timer that was still pending would get its
    // chance to show up.
    Mox_Sleep(5);
    Mox_DoOneEvent(DONT_WAIT);
    EXPECT_EQ(calls, Names{"kept"});
}

void
CreateZeroTimer(ClientData clientData)
{
    calls.push_back("outer");
    Mox_CreateTimerHandler(0, LogCall, (ClientData) "inner");
}

TEST_F(Timers, TimerCreatedByATimerFiresInALaterEvent)
{
    Mox_CreateTimerHandler(0, CreateZeroTimer, NULL);
    ASSERT_TRUE(StepUntil([] { return !calls.empty(); }));
    // Stepping stopped at the first entry. If the new timer had been served within the same step,
    // "inner" would be here too.
    EXPECT_EQ(calls, Names{"outer"});
    ASSERT_TRUE(StepUntil([] { return calls.size() == 2; }));
    EXPECT_EQ(calls, (Names{"outer", "inner"}));
}

TEST_F(Timers, TimersWaitWhileTheStepExcludesThem)
{
    Mox_CreateTimerHandler(0, LogCall, (ClientData) "timer");
    // After 2 ms the timer is surely due, so only the flags can hold it back.
    Mox_Sleep(2);
    EXPECT_EQ(Mox_DoOneEvent(WINDOW_EVENTS | DONT_WAIT), 0);
    EXPECT_TRUE(calls.empty());
    // The step that excluded the timer did not lose it.
    EXPECT_TRUE(StepUntil([] { return !calls.empty(); }));
}

// Modal timeouts fire whatever the flags and stay until deleted.
int modalCalls;

void
CountModal(ClientData clientData)
{
    modalCalls++;
}

TEST_F(Timers, ModalTimeoutFiresUnderAnyFlagsUntilDeleted)
{
    modalCalls = 0;
    Mox_CreateTimerHandler(0, LogCall, (ClientData) "timer");
    Mox_CreateModalTimeout(0, CountModal, NULL);
    ASSERT_TRUE(StepUntil([] { return modalCalls >= 1; }, WINDOW_EVENTS | DONT_WAIT));
    // The plain timer is due as well, but the flags leave timer events out.
    EXPECT_TRUE(calls.empty());
    // The timeout was not created again, so a second call shows that it stays in place after
    // firing.
    ASSERT_TRUE(StepUntil([] { return modalCalls >= 2; }, WINDOW_EVENTS | DONT_WAIT));

    // The newest timeout is the top: only it fires, and it must go first.
    static const char inner[] = "inner";
    // The named array gives create and delete the same client data pointer; two equal literals
    // need not share an address.
    Mox_CreateModalTimeout(0, LogCall, (ClientData)inner);
    ASSERT_TRUE(StepUntil([] { return !calls.empty(); }, WINDOW_EVENTS | DONT_WAIT));
    EXPECT_EQ(calls[0], "inner");
    Mox_DeleteModalTimeout(LogCall, (ClientData)inner);
    Mox_DeleteModalTimeout(CountModal, NULL);
    // The plain timer may now fire, and the steps until it does would also run a modal timeout
    // that was still in place. The count must therefore stay at this value.
    int seen = modalCalls;
    ASSERT_TRUE(StepUntil([] {
        return std::find(calls.begin(), calls.end(), "timer") != calls.end();
    }));
    EXPECT_EQ(modalCalls, seen);
}

TEST_F(Timers, ModalTimeoutBoundsABlockingStepWithoutTimerEvents)
{
    modalCalls = 0;
    Mox_CreateModalTimeout(30, CountModal, NULL);
    double start = Now();
    int step = 0;
    // A step may return before the timeout has fired, so several are allowed, but no more than
    // ten.
    while (modalCalls == 0 && step++ < 10) {
        Mox_DoOneEvent(WINDOW_EVENTS);
    }
    EXPECT_EQ(modalCalls, 1);
    EXPECT_GE(Now() - start, 0.029);
    // The flags name no timer events, so a step that ignored the modal timeout would have nothing
    // to end its wait.
    EXPECT_LT(Now() - start, 0.5);
    Mox_DeleteModalTimeout(CountModal, NULL);
}

TEST_F(Timers, SleepBlocksWithoutServingEvents)
{
    Mox_CreateTimerHandler(0, LogCall, (ClientData) "timer");
    double start = Now();
    Mox_Sleep(30);
    EXPECT_GE(Now() - start, 0.029);
    // The timer came due during the sleep and is served only by the steps that follow.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(StepUntil([] { return !calls.empty(); }));
}

TEST_F(Timers, ClockReadsTheTimeOfDay)
{
    Mox_Time t;
    MoxpGetTime(&t);
    EXPECT_GE(t.usec, 0);
    EXPECT_LT(t.usec, 1000000);
    // The two clocks are read one after the other, and a second may turn over in between.
    EXPECT_LE(labs(t.sec - (long)time(NULL)), 1);
}

} // namespace
