// The waits built on the one-event step: until a variable is written,
// until nothing is pending, until a file is ready.
#include <gtest/gtest.h>

#include <sys/time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "binding/after/after.h"
#include "binding/zelperl.h"
#include "interp/embedded_perl.h"

namespace {

// Names in the order their handlers ran. It is shared by all the tests here, so SetUp empties it.
std::vector<std::string> ran;

void
LogIdle(ClientData name)
{
    ran.push_back((const char *)name);
}

// Queues itself once more, so that it runs in two idle rounds.
void
Requeue(ClientData)
{
    ran.push_back("requeue");
    // The bound counts every entry, not only its own: after "idle" the first run makes two entries
    // and queues again, and the second makes three and stops.
    if (ran.size() < 3) {
        Mox_DoWhenIdle(Requeue, NULL);
    }
}

void
WriteVariable(ClientData)
{
    dTHX;
    SV *var = get_sv("main::waited", GV_ADD);
    sv_setiv(var, 1);
    // sv_setiv stores the value without calling set magic, so without this step a trace on the
    // variable would not learn of the write.
    SvSETMAGIC(var);
}

double
Now()
{
    struct timeval tv;
    gettimeofday(&tv, NULL);
    return tv.tv_sec + tv.tv_usec / 1e6;
}

// Runs a command procedure on words; returns its status.
int
RunCommand(Mox_CmdProc *proc, Mox_Interp *interp, std::vector<const char *> words)
{
    dTHX;
    std::vector<Arg> argv;
    for (const char *w : words) {
        // Mortal words need no freeing here and outlive the call to the command procedure.
        argv.push_back(sv_2mortal(newSVpv(w, 0)));
    }
    // Cleared so that a message read afterwards comes from this command and not from an earlier
    // one.
    Mox_ResetResult(interp);
    return proc(NULL, interp, (int)argv.size(), argv.data());
}

class Waits : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ran.clear();
        interp_ = Mox_CreateInterp();
    }
    void TearDown() override
    {
        // Handlers that are still ready run now, while the interpreter exists, and not in the next
        // test. A timer that is not yet due stays queued, so a test that makes one has to delete
        // it.
        while (Mox_DoOneEvent(DONT_WAIT)) {
        }
        Mox_DeleteInterp(interp_);
    }
    Mox_Interp *interp_;
};

TEST_F(Waits, UpdateRunsEverythingPending)
{
    Mox_DoWhenIdle(LogIdle, (void *)"idle");
    Mox_DoWhenIdle(Requeue, NULL);
    Mox_SetResult(interp_, (char *)"left", MOX_STATIC);
    EXPECT_EQ(RunCommand(Mox_UpdateCmd, interp_, {"update"}), MOX_OK);
    EXPECT_EQ(ran, (std::vector<std::string>{"idle", "requeue", "requeue"}));
    EXPECT_STREQ(Mox_GetResult(interp_), "");
}

TEST_F(Waits, UpdateIdletasksLeavesTimersAlone)
{
    Mox_CreateTimerHandler(0, LogIdle, (void *)"timer");
    Mox_DoWhenIdle(LogIdle, (void *)"idle");
    // The sleep makes the zero timer due before the first update, so its absence from the log
    // shows that it was passed over and not merely early.
    usleep(2000);
    // Abbreviations count as idletasks, down to the empty word. The idle handler runs in the first
    // round only, since each is queued for one run.
    for (const char *word : {"idletasks", "idle", ""}) {
        EXPECT_EQ(RunCommand(Mox_UpdateCmd, interp_, {"update", word}), MOX_OK) << word;
    }
    EXPECT_EQ(ran, std::vector<std::string>{"idle"});
}

// The words begin with the command's own name, as argv does, and the message is the whole expected
// result.
struct UsageCase {
    Mox_CmdProc *proc;
    std::vector<const char *> words;
    const char *message;
};

void
PrintTo(const UsageCase &c, std::ostream *os)
{
    for (const char *w : c.words) {
        *os << w << ' ';
    }
}

class WaitUsage : public Waits, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(WaitUsage, IsAnError)
{
    const UsageCase &c = GetParam();
    EXPECT_EQ(RunCommand(c.proc, interp_, c.words), MOX_ERROR);
    EXPECT_STREQ(Mox_GetResult(interp_), c.message);
}

// "idletasksx" fails because it is longer than the option it starts with. The last case returns at
// once because no event is queued that could ever write the variable.
INSTANTIATE_TEST_SUITE_P(Words, WaitUsage, ::testing::Values(
    UsageCase{Mox_UpdateCmd, {"update", "idletasksx"}, "bad option \"idletasksx\": must be idletasks"},
    UsageCase{Mox_UpdateCmd, {"update", "a", "b"}, "wrong # args: should be \"update ?idletasks?\""},
    UsageCase{Mox_WaitVarCmd, {"zelwait"}, "wrong # args: should be \"zelwait name\""},
    UsageCase{Mox_WaitVarCmd, {"zelwait", "main::never"},
              "can't wait for variable \"main::never\":  would wait forever"}));

TEST_F(Waits, WaitVarServesEventsUntilTheWrite)
{
    Mox_CreateTimerHandler(10, WriteVariable, NULL);
    // Due long after the write at 10 ms, so it would be logged only if the wait kept serving
    // events past the write.
    int late = Mox_CreateTimerHandler(200, LogIdle, (void *)"too late");
    EXPECT_EQ(RunCommand(Mox_WaitVarCmd, interp_, {"zelwait", "main::waited"}), MOX_OK);
    EXPECT_TRUE(ran.empty()) << "it stops at the write";
    // Deleted by hand: it is not due yet, so the loop in TearDown would leave it behind for a
    // later test.
    Mox_DeleteTimerHandler(late);
    // The variable already holds 1 and gets 1 again, so what ends the wait is the write and not a
    // change of value.
    Mox_CreateTimerHandler(0, WriteVariable, NULL);
    EXPECT_EQ(RunCommand(Mox_WaitVarCmd, interp_, {"zelwait", "main::waited"}), MOX_OK)
        << "the trace of the first wait is gone";
}

TEST_F(Waits, WaitForFileSeesAPipe)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    Mox_File reader = Mox_GetFile((ClientData)(intptr_t)fds[0], MOX_UNIX_FD);

    // A time of 0 looks once without waiting, a positive one is a limit in milliseconds, and -1
    // sets no limit.
    EXPECT_EQ(MoxWaitForFile(reader, MOX_READABLE, 0), 0) << "an empty pipe, only looked at";
    double start = Now();
    EXPECT_EQ(MoxWaitForFile(reader, MOX_READABLE, 50), 0) << "nor within the time";
    // Five milliseconds of slack allow for coarse timers and clocks.
    EXPECT_GE(Now() - start, 0.045);

    ASSERT_EQ(write(fds[1], "x", 1), 1);
    // Only the ready part of the mask comes back; the reading end of a pipe is not writable. The
    // byte is never read, so the wait without a limit below also returns at once.
    EXPECT_EQ(MoxWaitForFile(reader, MOX_READABLE | MOX_WRITABLE, 0), MOX_READABLE);
    EXPECT_EQ(MoxWaitForFile(reader, MOX_READABLE, -1), MOX_READABLE);

    Mox_FreeFile(reader);
    close(fds[0]);
    close(fds[1]);
}

} // namespace
