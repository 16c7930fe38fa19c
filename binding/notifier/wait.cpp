/*
 * wait.cpp --
 *
 *	The wait of the event loop and the descriptor bookkeeping around it.
 *	Setup procedures name the descriptors to watch in this pass
 *	(Mox_WatchFile); the wait polls them, together with whatever the
 *	platform's wait hook watches, for at most the block time; check
 *	procedures then read what was found ready (Mox_FileReady), which
 *	stays readable until the next wait.
 *
 *	Conditions are kept per descriptor in tables that grow with the
 *	highest descriptor seen, so any descriptor the process can open can
 *	be watched.  The wait may run Perl code (the platform dispatches its
 *	messages inside it), and so a nested step with a wait of its own:
 *	each wait takes its list of descriptors for itself before it blocks.
 */
#include "binding/zelperl.h"
#include "zel/api.h"
#include "zel/notifier.h"

#include "binding/notifier/mox_time.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>

extern "C" {
Mox_WaitHook *moxWaitForEventHook;
}

/* Conditions per descriptor: asked for in this pass, found by the last wait. */
static unsigned char *watchConds;
static unsigned char *readyConds;
static int condsSize;

/* The descriptors watched in this pass, and those of the last wait. */
struct MoxPollList {
    struct pollfd *fds;
    int count;
    int space;
};
static MoxPollList watched;
static MoxPollList polled;

/* How each condition is asked of poll() and what answer counts as it:
 * a hang-up or an error is ready, as the read or write then returns at
 * once. */
static const struct {
    int condition;
    short events;
    short revents;
} pollConditions[] = {
    {MOX_READABLE, POLLIN, POLLIN | POLLHUP | POLLERR},
    {MOX_WRITABLE, POLLOUT, POLLOUT | POLLHUP | POLLERR},
    {MOX_EXCEPTION, POLLPRI, POLLPRI},
};

static short
PollEvents(int conditions)
{
    short events = 0;
    for (const auto &c : pollConditions) {
        if (conditions & c.condition) {
            events |= c.events;
        }
    }
    return events;
}

/* The conditions that an answer of poll() gives for what was asked. */
static int
ReadyConditions(const struct pollfd *entry)
{
    int conditions = 0;
    for (const auto &c : pollConditions) {
        if ((entry->events & c.events) && (entry->revents & c.revents)) {
            conditions |= c.condition;
        }
    }
    return conditions;
}

/* Makes the condition tables hold descriptor fd. */
static void
GrowConditionTables(int fd)
{
    if (fd < condsSize) {
        return;
    }
    int size = condsSize ? condsSize : 64;
    while (size <= fd) {
        size = size > INT_MAX / 2 ? INT_MAX : size * 2;
    }
    watchConds = (unsigned char *)saferealloc(watchConds, size);
    readyConds = (unsigned char *)saferealloc(readyConds, size);
    memset(watchConds + condsSize, 0, size - condsSize);
    memset(readyConds + condsSize, 0, size - condsSize);
    condsSize = size;
}

/* The descriptor of a file record of type 1; panics with the caller's
 * message for any other type. */
static int
FileDescriptor(Mox_File file, const char *typeMessage)
{
    int type;
    ClientData handle = Mox_GetFileInfo(file, &type);
    if (type != MOX_UNIX_FD) {
        Mox_Panic("%s", typeMessage);
    }
    long fd = (long)PTR2IV(handle);
    if (fd != (int)fd) {
        Mox_Panic("Mox_WatchFile can't handle file id %ld", fd);
    }
    return (int)fd;
}

extern "C" void
Mox_WatchFile(Mox_File file, int mask)
{
    int fd = FileDescriptor(file, "Mox_WatchFile: unexpected file type");
    if (fcntl(fd, F_GETFD) == -1) {
        Mox_Panic("Invalid id %d", fd);
    }
    int conditions = mask & (MOX_READABLE | MOX_WRITABLE | MOX_EXCEPTION);
    if (conditions == 0) {
        return;
    }
    GrowConditionTables(fd);
    if (watchConds[fd] == 0) {
        if (watched.count == watched.space) {
            watched.space = watched.space ? watched.space * 2 : 16;
            watched.fds = (struct pollfd *)saferealloc(
                watched.fds, watched.space * sizeof(struct pollfd));
        }
        watched.fds[watched.count++].fd = fd;
    }
    watchConds[fd] |= conditions;
}

extern "C" int
Mox_FileReady(Mox_File file, int mask)
{
    int fd = FileDescriptor(file, "Mox_FileReady: unexpected file type");
    if (fd < 0 || fd >= condsSize) {
        return 0;
    }
    return readyConds[fd] & mask;
}

/* Forgets what the last wait found. */
static void
ClearReady(void)
{
    for (int i = 0; i < polled.count; i++) {
        readyConds[polled.fds[i].fd] = 0;
    }
    polled.count = 0;
}

static int
PollDescriptors(struct pollfd *fds, int count, Mox_Time *interval)
{
    if (moxWaitForEventHook != NULL) {
        return moxWaitForEventHook(fds, count, interval);
    }
    struct timespec timeout;
    if (interval != NULL) {
        timeout.tv_sec = interval->sec;
        timeout.tv_nsec = interval->usec * 1000;
    }
    return ppoll(fds, count, interval ? &timeout : NULL, NULL);
}

/*
 * Mox_WaitForEvent --
 *
 *	Waits until a watched descriptor is ready, the platform's wait has
 *	handled something, or the interval (null: no limit) has passed.
 *	Returns 0 after a wait (also one cut short by a signal), 1 when there
 *	was nothing to wait for or the wait failed.  Either way the watch
 *	list of the pass is used up.
 */
extern "C" int
Mox_WaitForEvent(Mox_Time *interval)
{
    if (interval == NULL && watched.count == 0 && moxWaitForEventHook == NULL) {
        ClearReady();
        return 1;
    }
    MoxPollList mine = watched;
    watched.fds = NULL;
    watched.count = watched.space = 0;
    for (int i = 0; i < mine.count; i++) {
        int fd = mine.fds[i].fd;
        mine.fds[i].events = PollEvents(watchConds[fd]);
        mine.fds[i].revents = 0;
        watchConds[fd] = 0;
    }

    int result = PollDescriptors(mine.fds, mine.count, interval);
    int failed = result == -1 && errno != EINTR;

    ClearReady();
    for (int i = 0; i < mine.count; i++) {
        readyConds[mine.fds[i].fd] = result == -1 ? 0 : ReadyConditions(&mine.fds[i]);
    }
    /* The old list serves the next pass, unless a nested one made its own. */
    if (watched.fds == NULL) {
        watched.fds = polled.fds;
        watched.space = polled.space;
    } else {
        safefree(polled.fds);
    }
    polled = mine;
    return failed;
}

extern "C" void
Mox_Sleep(int ms)
{
    Mox_Time end;
    MoxpGetTime(&end);
    MoxTimeAddMs(&end, ms);
    for (;;) {
        Mox_Time now;
        MoxpGetTime(&now);
        Mox_Time left = MoxTimeDiff(&end, &now);
        if (left.sec < 0 || (left.sec == 0 && left.usec == 0)) {
            return;
        }
        struct timespec pause = {left.sec, left.usec * 1000};
        nanosleep(&pause, NULL);
    }
}

extern "C" void
MoxpGetTime(Mox_Time *timePtr)
{
    struct timeval now;
    gettimeofday(&now, NULL);
    timePtr->sec = now.tv_sec;
    timePtr->usec = now.tv_usec;
}
