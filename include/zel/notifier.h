/*
 * notifier.h --
 *
 *	The records and constants of the event loop that callers of the
 *	notifier see: times, the header of every queued event, the flags
 *	of the one-event step, file conditions and queue positions.  The
 *	functions are LangVtab slots (zel/api.h inside zelmain, zel/module.h
 *	in a module).
 *
 *	Inside zelmain this header also declares the notifier's replaceable
 *	wait, which the platform port installs, and the few functions that
 *	no table publishes.
 */
#ifndef ZEL_NOTIFIER_H
#define ZEL_NOTIFIER_H

#include "zel/types.h"

struct pollfd;

/* A time of day (seconds since the epoch) or an interval; usec is
 * always within 0..999999. */
struct Mox_Time {
    long sec;
    long usec;
};

/*
 * The header of every queued event; the queuer allocates header and
 * payload as one block and the notifier frees it once served.  proc
 * returns 1 when it has handled the event, 0 to leave it queued.
 */
struct Mox_Event {
    Mox_EventProc *proc;
    Mox_Event *next;
};

/* Flags of Mox_DoOneEvent.  A word with no bit but DONT_WAIT means
 * ALL_EVENTS (keeping DONT_WAIT). */
enum {
    DONT_WAIT = 2,
    WINDOW_EVENTS = 4,
    FILE_EVENTS = 8,
    TIMER_EVENTS = 16,
    IDLE_EVENTS = 32,
    ALL_EVENTS = ~DONT_WAIT
};

/* File conditions of file handlers, Mox_WatchFile and Mox_FileReady. */
enum {
    MOX_READABLE = 2,
    MOX_WRITABLE = 4,
    MOX_EXCEPTION = 8
};

/* The only file type the notifier can watch: a runtime descriptor. */
enum { MOX_UNIX_FD = 1 };

/* Positions of Mox_QueueEvent. */
enum {
    MOX_QUEUE_TAIL = 0,
    MOX_QUEUE_HEAD = 1,
    MOX_QUEUE_MARK = 2
};

#ifndef ZEL_MODULE

/*
 * The wait, when a platform replaces it: called with the descriptors
 * watched in this pass (fd and events set, revents zeroed) and the block
 * time, null for no limit.  It returns once something happened or the
 * time is up, sets revents (POLLIN, POLLOUT, POLLPRI, POLLHUP, POLLERR)
 * of the descriptors that are ready, and returns -1 with errno set on
 * failure, anything else otherwise.  Null: the notifier polls the
 * descriptors itself.
 */
typedef int Mox_WaitHook(struct pollfd *fds, int numFds, Mox_Time *blockTime);
extern "C" Mox_WaitHook *moxWaitForEventHook;

/* Serves the first queued event whose procedure accepts it; 1 if one was. */
extern "C" int MoxServiceEvent(int flags);

/* Whether Mox_Exit is running the exit handlers. */
extern "C" int MoxInExit(void);

#endif /* ZEL_MODULE */

#endif /* ZEL_NOTIFIER_H */
