// File records, file handlers on pipes and terminals, and the wait with
// and without a platform hook.
#include "tests/notifier/notifier_test_util.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

#include <thread>

namespace {

// What file handlers were called with: (client data, mask).
std::vector<std::pair<std::string, int>> fileCalls;

// Client data is read as a C string, so a handler using this must be created with a pointer to
// text, as the tests do with literals. The log copies the text and keeps the order of the calls.
void
LogFile(ClientData clientData, int mask)
{
    fileCalls.push_back({(const char *)clientData, mask});
}

// The descriptor number itself travels in the pointer-sized handle. Asking again for the same type
// and number yields the same record, so tests call this each time instead of holding on to a
// Mox_File.
Mox_File
FileOf(int fd)
{
    return Mox_GetFile((ClientData)(intptr_t)fd, MOX_UNIX_FD);
}

// A pipe whose ends may be moved to descriptors at or above a minimum.
struct Pipe {
    int readFd, writeFd;

    explicit Pipe(int minFd = 0)
    {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        readFd = Move(fds[0], minFd);
        writeFd = Move(fds[1], minFd);
    }
    ~Pipe()
    {
        close(readFd);
        close(writeFd);
    }
    // F_DUPFD picks the lowest free descriptor at or above minFd, so with 300 the read end usually
    // gets 300 and the write end 301. The old descriptor is closed after copying, which leaves one
    // owner for the destructor to close. The process limit must lie above the minimum, or fcntl
    // fails and the expectation reports it.
    static int Move(int fd, int minFd)
    {
        if (minFd == 0) {
            return fd;
        }
        int moved = fcntl(fd, F_DUPFD, minFd);
        EXPECT_GE(moved, minFd) << strerror(errno);
        close(fd);
        return moved;
    }
    void Put() { EXPECT_EQ(write(writeFd, "x", 1), 1); }
    // The read blocks on an empty pipe, so each call needs an earlier Put.
    void Take()
    {
        char c;
        EXPECT_EQ(read(readFd, &c, 1), 1);
    }
};

class Files : public NotifierTest {
protected:
    void SetUp() override
    {
        NotifierTest::SetUp();
        fileCalls.clear();
        // The hook is a global and outlives a test. NULL here makes the tests of this fixture use
        // the notifier's own wait.
        moxWaitForEventHook = NULL;
    }
    void TearDown() override
    {
        moxWaitForEventHook = NULL;
        NotifierTest::TearDown();
    }
};

class PipeHandlers : public Files, public ::testing::WithParamInterface<int> {};

TEST_P(PipeHandlers, ReadableFiresOnlyWhenDataIsThere)
{
    Pipe p(GetParam());
    Mox_CreateFileHandler(FileOf(p.readFd), MOX_READABLE, LogFile, (ClientData) "read");
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 0);
    EXPECT_TRUE(fileCalls.empty());

    p.Put();
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 1);
    ASSERT_EQ(fileCalls.size(), 1u);
    EXPECT_EQ(fileCalls[0], std::make_pair(std::string("read"), (int)MOX_READABLE));

    // LogFile does not read, so the byte is still in the pipe. Taking it out ends the condition,
    // and the next step has nothing to report.
    p.Take();
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 0);
    EXPECT_EQ(fileCalls.size(), 1u);
    Mox_DeleteFileHandler(FileOf(p.readFd));
    // Data is there again, so only the missing handler can explain a step that does nothing.
    p.Put();
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 0);
    EXPECT_EQ(fileCalls.size(), 1u);
}

// 0: wherever pipe() puts it; the others lie beyond any fixed 256-bit mask.
INSTANTIATE_TEST_SUITE_P(Descriptors, PipeHandlers, ::testing::Values(0, 256, 300, 1000));

TEST_F(Files, HandlerGetsOnlyTheConditionsThatHold)
{
    Pipe p;
    Mox_CreateFileHandler(FileOf(p.writeFd), MOX_READABLE | MOX_WRITABLE, LogFile,
                          (ClientData) "write end");
    // An empty pipe has room, so its write end is writable but not readable. The handler asked for
    // both and must be told only of the first.
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 1);
    ASSERT_EQ(fileCalls.size(), 1u);
    EXPECT_EQ(fileCalls[0].second, MOX_WRITABLE);

    // A second create replaces mask and procedure of the one handler.
    Mox_CreateFileHandler(FileOf(p.writeFd), MOX_READABLE, LogFile, (ClientData) "again");
    // The write end is as writable as before, but the new mask no longer asks for that.
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 0);
    EXPECT_EQ(fileCalls.size(), 1u);
    Mox_DeleteFileHandler(FileOf(p.writeFd));
    Mox_DeleteFileHandler(FileOf(p.writeFd)); // no handler: nothing happens
}

TEST_F(Files, ClosedWriterReadsAsReadable)
{
    Pipe p;
    close(p.writeFd);
    // The number gets a new open file so that the destructor closes a descriptor this pipe owns.
    p.writeFd = open("/dev/null", O_WRONLY);
    Mox_CreateFileHandler(FileOf(p.readFd), MOX_READABLE, LogFile, (ClientData) "eof");
    // No byte was ever written. End of file alone counts as readable, which lets a handler find
    // out by reading.
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 1);
    ASSERT_EQ(fileCalls.size(), 1u);
    EXPECT_EQ(fileCalls[0].second, MOX_READABLE);
    Mox_DeleteFileHandler(FileOf(p.readFd));
}

TEST_F(Files, BlockingStepWakesWhenDataArrives)
{
    Pipe p;
    Mox_CreateFileHandler(FileOf(p.readFd), MOX_READABLE, LogFile, (ClientData) "read");
    // The thread holds p by reference, so it must be joined before p goes out of scope.
    std::thread writer([&] {
        usleep(50 * 1000);
        p.Put();
    });
    double start = Now();
    EXPECT_EQ(Mox_DoOneEvent(0), 1);
    writer.join();
    // The writer sleeps for 50 ms; the bound of 45 ms leaves some slack for the moment between
    // starting the thread and reading the clock.
    EXPECT_GE(Now() - start, 0.045);
    EXPECT_EQ(fileCalls.size(), 1u);
    Mox_DeleteFileHandler(FileOf(p.readFd));
}

// A platform wait: records what it was asked and answers what it is told.
struct HookCall {
    std::vector<struct pollfd> fds;
    // False when the hook was given a null limit, which means an unbounded wait; blockTime is then
    // zero and says nothing.
    bool limited;
    Mox_Time blockTime;
};
std::vector<HookCall> hookCalls;
short hookAnswer;  // revents reported for every descriptor
int hookResult;
int hookErrno;

int
TestHook(struct pollfd *fds, int numFds, Mox_Time *blockTime)
{
    // The copy is made before revents is filled in, so a test sees the array as the notifier
    // passed it.
    HookCall call = {std::vector<struct pollfd>(fds, fds + numFds), blockTime != NULL,
                     blockTime ? *blockTime : Mox_Time{}};
    hookCalls.push_back(call);
    for (int i = 0; i < numFds; i++) {
        // As with poll, hangup and error are reported even when not asked for, other conditions
        // only when they are in events. An answer of POLLIN | POLLOUT for a descriptor watched for
        // POLLIN gives POLLIN.
        fds[i].revents = hookAnswer & (fds[i].events | POLLHUP | POLLERR);
    }
    // Set last, so that nothing done earlier in the hook can overwrite it.
    errno = hookErrno;
    return hookResult;
}

class Hook : public Files {
protected:
    void SetUp() override
    {
        Files::SetUp();
        hookCalls.clear();
        hookAnswer = 0;
        hookResult = 0;
        hookErrno = 0;
        // This must follow Files::SetUp, which sets the hook to NULL.
        moxWaitForEventHook = TestHook;
    }
};

TEST_F(Hook, ReportsReadinessOfTheWatchedDescriptors)
{
    // The pipe has no data; only what the hook reports counts as ready.
    Pipe p(300);
    Mox_CreateFileHandler(FileOf(p.readFd), MOX_READABLE, LogFile, (ClientData) "read");
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 0);
    ASSERT_EQ(hookCalls.size(), 1u);
    ASSERT_EQ(hookCalls[0].fds.size(), 1u);
    EXPECT_EQ(hookCalls[0].fds[0].fd, p.readFd);
    EXPECT_EQ(hookCalls[0].fds[0].events, POLLIN);
    EXPECT_EQ(hookCalls[0].fds[0].revents, 0);
    // DONT_WAIT reaches the hook as a limit of zero, not as a null limit.
    EXPECT_TRUE(hookCalls[0].limited);
    EXPECT_EQ(hookCalls[0].blockTime.sec, 0);
    EXPECT_EQ(hookCalls[0].blockTime.usec, 0);
    EXPECT_TRUE(fileCalls.empty());

    hookAnswer = POLLIN;
    // hookResult is still 0 here, so the handler fires on the strength of revents and not of the
    // count returned.
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 1);
    ASSERT_EQ(fileCalls.size(), 1u);
    EXPECT_EQ(fileCalls[0].second, MOX_READABLE);
    Mox_DeleteFileHandler(FileOf(p.readFd));
}

TEST_F(Hook, IsCalledWithoutLimitWhenNothingBoundsTheWait)
{
    EXPECT_EQ(Mox_WaitForEvent(NULL), 0);
    ASSERT_EQ(hookCalls.size(), 1u);
    EXPECT_TRUE(hookCalls[0].fds.empty());
    EXPECT_FALSE(hookCalls[0].limited);

    // The hook returns at once, so the steps ask again until the timer
    // is due; the first wait is bounded by the timer.
    Mox_CreateTimerHandler(100, LogCall, (ClientData) "timer");
    double end = Now() + 1.0;
    // The deadline keeps a timer that never fires from hanging the test.
    while (calls.empty() && Now() < end) {
        Mox_DoOneEvent(0);
    }
    EXPECT_EQ(calls, std::vector<std::string>{"timer"});
    ASSERT_GE(hookCalls.size(), 2u);
    // Entry 0 belongs to the direct wait above, so entry 1 is the first wait with the timer
    // pending. Its limit is what remains of 100 ms: at most 100000 microseconds, and above 50000
    // unless the test was held up.
    EXPECT_TRUE(hookCalls[1].limited);
    EXPECT_EQ(hookCalls[1].blockTime.sec, 0);
    EXPECT_GT(hookCalls[1].blockTime.usec, 50000);
    EXPECT_LE(hookCalls[1].blockTime.usec, 100000);
}

TEST_F(Hook, FailureClearsReadinessAndOnlyAnInterruptCountsAsAWait)
{
    Pipe p;
    p.Put();
    struct {
        int error;
        int expected;
    } cases[] = {{EINTR, 0}, {EBADF, 1}};
    for (auto c : cases) {
        hookResult = -1;
        hookErrno = c.error;
        // The pipe holds a byte and the hook even fills in POLLIN, yet with a result of -1 neither
        // may show up as readiness.
        hookAnswer = POLLIN;
        Mox_WatchFile(FileOf(p.readFd), MOX_READABLE);
        EXPECT_EQ(Mox_WaitForEvent(NULL), c.expected) << strerror(c.error);
        EXPECT_EQ(Mox_FileReady(FileOf(p.readFd), MOX_READABLE), 0);
    }
    // The failed wait used up the watch list: the next one polls nothing.
    hookResult = 0;
    EXPECT_EQ(Mox_WaitForEvent(NULL), 0);
    EXPECT_TRUE(hookCalls.back().fds.empty());
}

TEST_F(Files, ReadinessLastsUntilTheNextWait)
{
    Pipe p;
    p.Put();
    Mox_File file = FileOf(p.readFd);
    Mox_Time zero = {0, 0};
    // The read end of a pipe does not become writable, so one of the two watched conditions stays
    // unmet.
    Mox_WatchFile(file, MOX_READABLE | MOX_WRITABLE);
    EXPECT_EQ(Mox_WaitForEvent(&zero), 0);
    // The answer holds just those conditions that were both asked for and found. Asking does not
    // use them up, as the repeated question below shows.
    EXPECT_EQ(Mox_FileReady(file, MOX_READABLE | MOX_WRITABLE | MOX_EXCEPTION), MOX_READABLE);
    EXPECT_EQ(Mox_FileReady(file, MOX_WRITABLE), 0);
    EXPECT_EQ(Mox_FileReady(file, MOX_READABLE), MOX_READABLE);
    // Not watched in the next pass: no longer ready.
    EXPECT_EQ(Mox_WaitForEvent(&zero), 0);
    // The byte is still in the pipe; what is missing is the watch.
    EXPECT_EQ(Mox_FileReady(file, MOX_READABLE), 0);
}

int freedData;

void
FreeData(ClientData clientData)
{
    freedData = *(int *)clientData;
}

TEST_F(Files, OneRecordPerTypeAndHandle)
{
    Mox_File a = Mox_GetFile((ClientData)7, MOX_UNIX_FD);
    EXPECT_EQ(Mox_GetFile((ClientData)7, MOX_UNIX_FD), a);
    // The same handle under another type is a different record, so type and handle together form
    // the key. The number 7 is never used as a descriptor here.
    Mox_File other = Mox_GetFile((ClientData)7, 2);
    EXPECT_NE(other, a);
    int type = 0;
    EXPECT_EQ(Mox_GetFileInfo(other, &type), (ClientData)7);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(Mox_GetFileInfo(a, NULL), (ClientData)7);

    static int data = 42;
    // Preset to a real procedure, so that finding NULL afterwards proves the call wrote to it.
    Mox_FileFreeProc *proc = FreeData;
    EXPECT_EQ(Mox_GetNotifierData(a, &proc), (ClientData)NULL);
    EXPECT_EQ(proc, (Mox_FileFreeProc *)NULL);
    Mox_SetNotifierData(a, FreeData, &data);
    EXPECT_EQ(Mox_GetNotifierData(a, &proc), &data);
    EXPECT_EQ(proc, FreeData);
    EXPECT_EQ(Mox_GetNotifierData(a, NULL), &data);

    freedData = 0;
    // Freeing the record passes the stored data to the stored procedure, which copies 42 into
    // freedData.
    Mox_FreeFile(a);
    EXPECT_EQ(freedData, 42);
    Mox_File fresh = Mox_GetFile((ClientData)7, MOX_UNIX_FD);
    // A new record might reuse the old address, so the test looks for the lost data instead of
    // comparing pointers.
    EXPECT_EQ(Mox_GetNotifierData(fresh, NULL), (ClientData)NULL);
    Mox_FreeFile(fresh);
    Mox_FreeFile(other);
}

// A pseudo-terminal: the slave end is what a handler watches.
struct Pty {
    int master = -1, slave = -1;

    Pty()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        // The slave end can be opened only after it has been granted and unlocked. On failure
        // slave stays -1, which the tests take as a reason to skip.
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
            return;
        }
        slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    }
    ~Pty()
    {
        close(slave);
        close(master);
    }
    tcflag_t Modes()
    {
        struct termios t;
        EXPECT_EQ(tcgetattr(slave, &t), 0);
        return t.c_lflag;
    }
    void SetModes(tcflag_t on, tcflag_t off)
    {
        struct termios t;
        ASSERT_EQ(tcgetattr(slave, &t), 0);
        // Flags in off are cleared after those in on are set, so a flag named in both ends up
        // clear. Flags in neither keep their value.
        t.c_lflag = (t.c_lflag | on) & ~off;
        ASSERT_EQ(tcsetattr(slave, TCSANOW, &t), 0);
    }
};

TEST_F(Files, TerminalLeavesCanonicalInputWhileItHasAHandler)
{
    Pty tty;
    if (tty.slave < 0) {
        GTEST_SKIP() << "no pseudo-terminals here";
    }
    tty.SetModes(ICANON | ECHO, 0);
    Mox_CreateFileHandler(FileOf(tty.slave), MOX_READABLE, LogFile, (ClientData) "tty");
    // In canonical mode the terminal holds input back until a line is complete, so single keys
    // would not make it readable.
    EXPECT_FALSE(tty.Modes() & ICANON);

    // The program turns echo off meanwhile; a second create changes nothing
    // more; deleting the handler gives back canonical input only.
    tty.SetModes(0, ECHO);
    // The terminal is already out of canonical mode at this point. If the second create noted the
    // mode afresh, the delete would not bring canonical input back.
    Mox_CreateFileHandler(FileOf(tty.slave), MOX_READABLE, LogFile, (ClientData) "tty");
    Mox_DeleteFileHandler(FileOf(tty.slave));
    EXPECT_TRUE(tty.Modes() & ICANON);
    // Putting back all the modes found at creation would turn echo on again and undo the program's
    // own change.
    EXPECT_FALSE(tty.Modes() & ECHO);

    // A terminal that was not canonical stays so.
    tty.SetModes(0, ICANON);
    Mox_CreateFileHandler(FileOf(tty.slave), MOX_READABLE, LogFile, (ClientData) "tty");
    Mox_DeleteFileHandler(FileOf(tty.slave));
    EXPECT_FALSE(tty.Modes() & ICANON);
}

TEST_F(Files, TerminalKeyReachesTheHandlerWithoutANewline)
{
    Pty tty;
    if (tty.slave < 0) {
        GTEST_SKIP() << "no pseudo-terminals here";
    }
    tty.SetModes(ICANON, 0);
    Mox_CreateFileHandler(FileOf(tty.slave), MOX_READABLE, LogFile, (ClientData) "tty");
    // What is written to the master arrives at the slave as typed input.
    ASSERT_EQ(write(tty.master, "k", 1), 1);
    double end = Now() + 1.0;
    while (fileCalls.empty() && Now() < end) {
        Mox_DoOneEvent(DONT_WAIT);
    }
    // The loop ends with the first call, so the unread key is reported once.
    EXPECT_EQ(fileCalls.size(), 1u);
    Mox_DeleteFileHandler(FileOf(tty.slave));
}

} // namespace
