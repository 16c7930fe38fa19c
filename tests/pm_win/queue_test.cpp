// Creation, the order in which messages come, timers, and the wait on
// messages and descriptors, including the wait that can never end.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each case below brings up a message queue with Start(), gives it something to deliver or nothing
// at all, and then takes from it with a get, peek or wait call, checking the result, the QMSG and
// LastError(). The fixture supplies the shared state: hab, hmq, the handlers map that answers
// messages, and the log of what windows heard. Order matters where nothing can arrive: a first
// such wait returns with an error, and a second one with no message taken in between aborts the
// process. The elapsed time helper uses a steady clock, so changes to the system time do not
// disturb the timing checks.
long
MsSince(Clock::time_point t0)
{
    // The cast cuts off fractions, so 60.9 ms reads as 60; a lower bound that passes therefore
    // holds for the real time too.
    return (long)std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
}

class Queue : public PmWinTest {};

TEST_F(Queue, CreateSendsWmCreateInsideTheCallWithTheControlData)
{
    Start();
    int ctl = 42;
    bool returned = false;
    bool sawCreate = false;
    handlers[WM_CREATE] = [&](HWND hwnd, ULONG, MPARAM mp1, MPARAM mp2) -> MRESULT {
        PCREATESTRUCT cs = (PCREATESTRUCT)mp2;
        sawCreate = true;
        // The flag turns true just after WinCreateWindow returns, so finding it false here proves
        // that the message was sent within the call and not queued.
        EXPECT_FALSE(returned);
        EXPECT_TRUE(WinIsWindow(hab, hwnd));
        EXPECT_EQ(mp1, &ctl);
        EXPECT_EQ(cs->pCtlData, &ctl);
        EXPECT_EQ(cs->cx, 30);
        EXPECT_EQ(cs->cy, 20);
        EXPECT_EQ(cs->id, 7u);
        EXPECT_FALSE(WinIsWindowVisible(hwnd)); // shown only after WM_CREATE
        // A zero answer lets the creation go on; the next test shows what a TRUE answer does.
        return nullptr;
    };
    HWND w = WinCreateWindow(HWND_DESKTOP, "Logging", "", WS_VISIBLE, 10, 10, 30, 20, 0,
                             HWND_TOP, 7, &ctl, nullptr);
    returned = true;
    ASSERT_NE(w, 0u);
    EXPECT_TRUE(sawCreate);
    EXPECT_TRUE(WinIsWindowVisible(w));
}

TEST_F(Queue, RefusingWmCreateAbortsTheCreation)
{
    Start();
    handlers[WM_CREATE] = [](HWND, ULONG, MPARAM, MPARAM) { return MRFROMLONG(TRUE); };
    EXPECT_EQ(Child(HWND_DESKTOP, 0, 0, 10, 10), 0u);
    EXPECT_EQ(LastError(), PMERR_CREATION_ABORTED);
    // The refused window has already heard WM_CREATE, so it hears WM_DESTROY as well and can
    // release what it set up.
    EXPECT_EQ(Messages(0), (std::vector<ULONG>{WM_CREATE, WM_DESTROY}));
    EXPECT_EQ(PmTestCountWindows(), 0u);
}

TEST_F(Queue, PostedMessagesComeBeforeTimersAndTimersBeforePaint)
{
    Start();
    HWND w = Child(HWND_DESKTOP, 0, 0, 10, 10); // shown: it needs painting
    // A timeout of 0 is due at once, so timer, posted message and paint are all waiting before the
    // loop starts. They are set up in a different order from the expected one, which shows that
    // rank decides and not age.
    WinStartTimer(hab, w, 1, 0);
    WinPostMsg(w, WM_USER, nullptr, nullptr);
    QMSG q;
    std::vector<ULONG> order;
    // Three rounds are the limit: once the timer is stopped and the window painted, a fourth
    // WinGetMsg would have nothing to wait for.
    for (int i = 0; i < 3 && WinGetMsg(hab, &q, 0, 0, 0); i++) {
        order.push_back(q.msg);
        WinDispatchMsg(hab, &q); // the paint validates
        // Left running, the 0 ms timer would be due again on the next call and keep coming before
        // the paint.
        if (q.msg == WM_TIMER) {
            WinStopTimer(hab, w, 1);
        }
    }
    EXPECT_EQ(order, (std::vector<ULONG>{WM_USER, WM_TIMER, WM_PAINT}));
}

TEST_F(Queue, QuitEndsGetMsg)
{
    Start();
    // The last argument 0 leaves out WS_VISIBLE, so no WM_PAINT gets in among the messages under
    // test.
    HWND w = Child(HWND_DESKTOP, 0, 0, 10, 10, 0);
    WinPostMsg(w, WM_CLOSE, nullptr, nullptr);
    QMSG q;
    ASSERT_TRUE(WinGetMsg(hab, &q, 0, 0, 0));
    WinDispatchMsg(hab, &q); // the default answer to WM_CLOSE posts WM_QUIT
    EXPECT_FALSE(WinGetMsg(hab, &q, 0, 0, 0));
    EXPECT_EQ(q.msg, (ULONG)WM_QUIT);
    EXPECT_EQ(q.hwnd, 0u);
    // A quit posted without any window works too, and shows that the queue still serves after an
    // earlier WM_QUIT.
    ASSERT_TRUE(PmTestPostQuit());
    EXPECT_FALSE(WinGetMsg(hab, &q, 0, 0, 0));
    EXPECT_EQ(q.msg, (ULONG)WM_QUIT);
}

TEST_F(Queue, TimersFireOnTimeAndStop)
{
    Start();
    HWND w = Child(HWND_DESKTOP, 0, 0, 10, 10, 0);
    // Taken before the timer starts, so the time since t0 can never be shorter than the time the
    // timer has run.
    auto t0 = Clock::now();
    ASSERT_EQ(WinStartTimer(hab, w, 5, 60), 5u);
    QMSG q;
    // The beats are due 60 and 120 ms after the start; the extra second in the upper bound allows
    // for a busy machine.
    for (long beat = 1; beat <= 2; beat++) {
        ASSERT_TRUE(WinGetMsg(hab, &q, 0, 0, 0));
        EXPECT_EQ(q.msg, (ULONG)WM_TIMER);
        EXPECT_EQ(q.hwnd, w);
        EXPECT_EQ(LONGFROMMP(q.mp1), 5);
        EXPECT_GE(MsSince(t0), 60 * beat); // never early
        EXPECT_LT(MsSince(t0), 60 * beat + 1000);
    }
    EXPECT_TRUE(WinStopTimer(hab, w, 5));
    // 100 ms is longer than the 60 ms interval, so a timer that was still running would be due by
    // the peek.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE));
    EXPECT_FALSE(WinStopTimer(hab, w, 5));
    EXPECT_EQ(LastError(), PMERR_INVALID_TIMER);
}

TEST_F(Queue, HugeTimeoutsAreFarOffNotDue)
{
    Start();
    HWND w = Child(HWND_DESKTOP, 0, 0, 10, 10, 0);
    WinValidateRect(w, nullptr, FALSE);
    // These values strain the sum that gives the due time. 1ul << 44 ms is about 1.76e19 ns, past
    // the signed 64-bit limit of about 9.22e18, and ~0ul read as signed is -1; either could put
    // the due time in the past. The shifts need a 64-bit long.
    const ULONG kTimeouts[] = {0xFFFFFFFFul, 1ul << 44, 1ul << 63, ~0ul};
    for (ULONG i = 0; i < sizeof kTimeouts / sizeof *kTimeouts; i++)
        ASSERT_EQ(WinStartTimer(hab, w, i + 1, kTimeouts[i]), i + 1);
    QMSG q;
    // The text after << is evaluated on failure alone, when the peek has filled q; the ids 1 to 4
    // then tell which timeout was at fault.
    EXPECT_FALSE(WinPeekMsg(hab, &q, 0, WM_TIMER, WM_TIMER, PM_REMOVE))
        << "timer " << LONGFROMMP(q.mp1) << " fired at once";
}

TEST_F(Queue, TimerWithoutWindowKeepsItsIdAndGoesNowhere)
{
    Start();
    Child(HWND_DESKTOP, 0, 0, 10, 10, 0);
    ASSERT_EQ(WinStartTimer(hab, 0, 1, 1), 1u);
    // Id 0 without a window asks for a new id, which must differ from the 1 in use. The long
    // timeout keeps this timer from firing during the test.
    ULONG fresh = WinStartTimer(hab, 0, 0, 100000);
    EXPECT_NE(fresh, 0u);
    EXPECT_NE(fresh, 1u);
    QMSG q;
    ASSERT_TRUE(WinGetMsg(hab, &q, 0, 0, 0));
    EXPECT_EQ(q.msg, (ULONG)WM_TIMER);
    EXPECT_EQ(q.hwnd, 0u);
    EXPECT_EQ(LONGFROMMP(q.mp1), 1);
    // Drops what the window heard while it was created, so that anything logged after this comes
    // from the dispatch.
    log.clear();
    EXPECT_EQ(WinDispatchMsg(hab, &q), nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(WinStopTimer(hab, 0, 1));
    EXPECT_TRUE(WinStopTimer(hab, 0, fresh));
}

TEST_F(Queue, TimersOfADestroyedWindowStop)
{
    Start();
    HWND w = Child(HWND_DESKTOP, 0, 0, 10, 10, 0);
    // Already due when the window is destroyed, so the peek would find it if the timer outlived
    // its window.
    WinStartTimer(hab, w, 1, 0);
    WinDestroyWindow(w);
    QMSG q;
    EXPECT_FALSE(WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE));
}

TEST_F(Queue, BlockingWaitWakesOnAReadyPipe)
{
    Start();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    auto t0 = Clock::now();
    std::thread writer([&] {
        // The delay gives the main thread time to block first. There is no timer, message or
        // window, so the pipe alone can end the wait, whose timeout of -1 sets no limit.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(write(fds[1], "x", 1), 1);
    });
    struct pollfd p = {fds[0], POLLIN, 0};
    QMSG q;
    LONG r = WinWaitMsg(hab, &q, &p, 1, -1);
    writer.join();
    EXPECT_EQ(r, WW_DESCRIPTORS);
    EXPECT_TRUE(p.revents & POLLIN);
    EXPECT_GE(MsSince(t0), 40);

    // A message and a ready descriptor are both reported.
    HWND w = Child(HWND_DESKTOP, 0, 0, 10, 10, 0);
    WinPostMsg(w, WM_USER, nullptr, nullptr);
    // The byte was never read, so the pipe is still readable and needs no second write. The result
    // is a set of bits, which is how both sources show up in one answer.
    r = WinWaitMsg(hab, &q, &p, 1, -1);
    EXPECT_EQ(r, WW_MESSAGE | WW_DESCRIPTORS);
    EXPECT_EQ(q.msg, (ULONG)WM_USER);
    close(fds[0]);
    close(fds[1]);
}

TEST_F(Queue, WaitWithATimeoutEndsWithNothing)
{
    Start();
    int fds[2];
    // Nothing is written, and the write end stays open: closing it would make poll report a
    // hang-up, and revents would not be 0.
    ASSERT_EQ(pipe(fds), 0);
    struct pollfd p = {fds[0], POLLIN, 0};
    QMSG q;
    auto t0 = Clock::now();
    EXPECT_EQ(WinWaitMsg(hab, &q, &p, 1, 30), 0);
    EXPECT_GE(MsSince(t0), 30);
    EXPECT_EQ(p.revents, 0);
    // With a timeout of 0 even a wait on nothing has an end, so this gives 0 and not the -1 of a
    // dead wait.
    EXPECT_EQ(WinWaitMsg(hab, &q, nullptr, 0, 0), 0); // only looks
    close(fds[0]);
    close(fds[1]);
}

TEST_F(Queue, WaitOnNothingFailsLoudly)
{
    Start();
    QMSG q;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WinGetMsg(hab, &q, 0, 0, 0));
    std::string err = testing::internal::GetCapturedStderr();
    // WinGetMsg also answers FALSE for WM_QUIT; WM_NULL in the message tells this failure from a
    // normal end.
    EXPECT_EQ(q.msg, (ULONG)WM_NULL);
    EXPECT_EQ(LastError(), PMERR_NOTHING_TO_WAIT_FOR);
    EXPECT_NE(err.find("WinGetMsg"), std::string::npos);
    EXPECT_NE(err.find("nothing can ever arrive"), std::string::npos);

    // A descriptor that is not watched is nothing either (a message taken
    // in between, or this second dead wait would abort).
    WinPostQueueMsg(hmq, WM_USER, nullptr, nullptr);
    ASSERT_TRUE(WinGetMsg(hab, &q, 0, 0, 0));
    // poll skips negative descriptors, so this entry can never become ready and must not count as
    // something to wait for.
    struct pollfd ignored = {-1, POLLIN, 0};
    testing::internal::CaptureStderr();
    EXPECT_EQ(WinWaitMsg(hab, &q, &ignored, 1, -1), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("WinWaitMsg"), std::string::npos);
}

TEST_F(Queue, WaitingOnNothingAgainAborts)
{
    // EXPECT_DEATH runs the block in a child process, so the abort does not end the test run.
    // Start() stands inside because the queue has to live in that child. The first WinGetMsg
    // returns; the second must abort with this text on stderr.
    EXPECT_DEATH(
        {
            Start();
            QMSG q;
            WinGetMsg(hab, &q, 0, 0, 0);
            WinGetMsg(hab, &q, 0, 0, 0);
        },
        "waiting again on nothing; aborting");
}

TEST_F(Queue, DeadWaitAbortsAtOnceWhenTestsAskForIt)
{
    EXPECT_DEATH(
        {
            Start();
            PmTestSetDeadWaitAbort(TRUE);
            QMSG q;
            WinGetMsg(hab, &q, 0, 0, 0);
        },
        "aborting");
}

TEST_F(Queue, ATakenMessageEndsTheDeadWaitCount)
{
    Start();
    QMSG q;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WinGetMsg(hab, &q, 0, 0, 0));
    HWND w = Child(HWND_DESKTOP, 0, 0, 10, 10, 0);
    WinPostMsg(w, WM_USER, nullptr, nullptr);
    EXPECT_TRUE(WinGetMsg(hab, &q, 0, 0, 0));
    EXPECT_FALSE(WinGetMsg(hab, &q, 0, 0, 0)); // a first dead wait again, no abort
    // Ends the capture begun above and drops the two complaints.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(LastError(), PMERR_NOTHING_TO_WAIT_FOR);
}

TEST_F(Queue, QueryWaitableTellsWhetherAWaitCouldEndAndTakesNothing)
{
    Start();
    struct pollfd unwatched = {-1, POLLIN, 0};
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    struct pollfd watched = {fds[0], POLLIN, 0};

    // Asking about nothing, however often, neither prints nor aborts.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WinQueryWaitable(hab, nullptr, 0));
    EXPECT_FALSE(WinQueryWaitable(hab, &unwatched, 1));
    EXPECT_FALSE(WinQueryWaitable(hab, nullptr, 0));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Nothing is ready in the pipe yet; that it could become ready is enough.
    EXPECT_TRUE(WinQueryWaitable(hab, &watched, 1));

    // Hidden, because a window in need of painting would itself count and spoil the FALSE expected
    // after the timer stops.
    HWND hidden = Child(HWND_DESKTOP, 0, 0, 10, 10, 0);
    WinPostMsg(hidden, WM_USER, nullptr, nullptr);
    EXPECT_TRUE(WinQueryWaitable(hab, nullptr, 0)) << "a posted message";
    QMSG q;
    ASSERT_TRUE(WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE)) << "still queued";
    EXPECT_EQ(q.msg, (ULONG)WM_USER);

    WinStartTimer(hab, hidden, 1, 100000);
    EXPECT_TRUE(WinQueryWaitable(hab, nullptr, 0)) << "a running timer";
    WinStopTimer(hab, hidden, 1);
    EXPECT_FALSE(WinQueryWaitable(hab, nullptr, 0));

    Child(HWND_DESKTOP, 0, 0, 10, 10); // shown: it needs painting
    EXPECT_TRUE(WinQueryWaitable(hab, nullptr, 0)) << "a window to paint";
    close(fds[0]);
    close(fds[1]);
}

TEST_F(Queue, FiltersPickMessages)
{
    Start();
    HWND a = Child(HWND_DESKTOP, 0, 0, 10, 10, 0);
    HWND b = Child(HWND_DESKTOP, 0, 0, 10, 10, 0);
    HWND b1 = Child(b, 0, 0, 5, 5, 0);
    WinPostMsg(a, WM_USER, nullptr, nullptr);
    // Posted before the message for b, so the peek filtered on b meets this one first, although
    // the older message for a heads the queue.
    WinPostMsg(b1, WM_USER + 1, nullptr, nullptr);
    WinPostMsg(b, WM_USER + 2, nullptr, nullptr);
    QMSG q;
    ASSERT_TRUE(WinPeekMsg(hab, &q, b, 0, 0, PM_REMOVE)); // b and its children
    EXPECT_EQ(q.hwnd, b1);
    // Equal bounds pick a single message number, window 0 means any window, and PM_NOREMOVE leaves
    // the message queued.
    ASSERT_TRUE(WinPeekMsg(hab, &q, 0, WM_USER + 2, WM_USER + 2, PM_NOREMOVE));
    EXPECT_EQ(q.hwnd, b);
    // Without filters the oldest comes first: the message for a kept its place while the filtered
    // peeks passed over it.
    ASSERT_TRUE(WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(q.msg, (ULONG)WM_USER);
}

TEST_F(Queue, SecondQueueOnAThreadIsRefused)
{
    Start();
    EXPECT_EQ(WinCreateMsgQueue(hab, 0), 0u);
    EXPECT_EQ(LastError(), PMERR_MSG_QUEUE_ALREADY_EXISTS);
}

TEST_F(Queue, DestroyingTheQueueDestroysItsWindows)
{
    Start();
    HWND w = Child(HWND_DESKTOP, 0, 0, 10, 10, 0);
    Child(w, 0, 0, 5, 5, 0);
    EXPECT_TRUE(WinDestroyMsgQueue(hmq));
    EXPECT_FALSE(WinIsWindow(hab, w));
    EXPECT_EQ(Messages(0), (std::vector<ULONG>{WM_CREATE, WM_CREATE, WM_DESTROY, WM_DESTROY}));
    // Without a queue on the thread a window can no longer be created.
    EXPECT_EQ(WinCreateWindow(HWND_DESKTOP, "Logging", "", 0, 0, 0, 1, 1, 0, HWND_TOP, 0,
                              nullptr, nullptr),
              0u);
}

} // namespace
