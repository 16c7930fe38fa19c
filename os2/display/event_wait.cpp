/*
 * event_wait.cpp --
 *
 *	The notifier's wait on this platform: one message from the queue,
 *	dispatched to its window procedure (which queues the toolkit events
 *	it translates into), or watched descriptors that became ready,
 *	whichever comes first within the block time.  Also the modal drain,
 *	which serves what is already queued while the platform holds the
 *	thread in a loop of its own.
 */
#include "os2/zelos2.h"

#include <errno.h>

namespace {

const ULONG kWaitTimer = 1;
const LONG kNoLimit = -1, kOnlyLook = 0;

/* Set while ZelModalDrain runs: the wait then returns at once. */
bool modalDrain;

} // namespace

/*
 * ZelOS2WaitForEvent --
 *
 *	A block time is kept by a platform timer, whose message ends the
 *	wait like any other; one of less than a millisecond only looks.  A
 *	WM_QUIT ends the process before it is dispatched.  Returns 0 during a
 *	modal drain, -1 when nothing can ever arrive, else 1.  A wait without
 *	limit asks the platform first whether it could end at all, so that
 *	the program hears of a wait on nothing instead of being stopped.
 */
extern "C" int
ZelOS2WaitForEvent(struct pollfd *fds, int numFds, Mox_Time *blockTime)
{
    if (modalDrain) return 0;
    /* The platform carries out a request as it is made: by the time the
     * notifier waits, every request so far has been processed, and the
     * core frees its closed error handlers by that mark. */
    if (zelOS2Display != NULL) {
        zelOS2Display->last_request_read = zelOS2Display->request;
    }
    QMSG msg;
    LONG got;
    if (blockTime != NULL) {
        long ms = blockTime->usec / 1000 + blockTime->sec * 1000;
        if (ms != 0) {
            WinStartTimer(zelOS2.hab, NULLHANDLE, kWaitTimer, (ULONG)ms);
            got = WinWaitMsg(zelOS2.hab, &msg, fds, (ULONG)numFds, kNoLimit);
            WinStopTimer(zelOS2.hab, NULLHANDLE, kWaitTimer);
        } else {
            got = WinWaitMsg(zelOS2.hab, &msg, fds, (ULONG)numFds, kOnlyLook);
        }
    } else if (WinQueryWaitable(zelOS2.hab, fds, (ULONG)numFds)) {
        got = WinWaitMsg(zelOS2.hab, &msg, fds, (ULONG)numFds, kNoLimit);
    } else {
        got = -1;
    }
    if (got == -1) {
        errno = ENOMSG;
        return -1;
    }
    if (!(got & WW_MESSAGE)) return 1;
    if (msg.msg == WM_QUIT) Mox_Exit(0);
    WinDispatchMsg(zelOS2.hab, &msg);
    return 1;
}

/* Window events and idle callbacks, never waiting, until nothing is
 * left.  A drain nested in one (the events it serves reach the frame
 * again) leaves the outer one's flag as it found it. */
extern "C" void
ZelModalDrain(void)
{
    bool outer = modalDrain;
    modalDrain = true;
    while (Mox_DoOneEvent(WINDOW_EVENTS | IDLE_EVENTS | DONT_WAIT)) {
    }
    modalDrain = outer;
}
