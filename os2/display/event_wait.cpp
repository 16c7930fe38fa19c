/*
 * event_wait.cpp --
 *
 *	The notifier's wait on this platform: one message from the queue,
 *	dispatched to its window procedure (which queues the toolkit events
 *	it translates into), or a watched descriptor that became ready,
 *	whichever comes first within the block time.  Also the modal drain,
 *	which serves what is already queued while the platform holds the
 *	thread in a loop of its own.
 */
#include "os2/zelos2.h"

#include <poll.h>

namespace {

const ULONG kWaitTimer = 1;

/* Set while ZelModalDrain runs: the wait then returns at once. */
bool modalDrain;

/* Takes one message, or notes ready descriptors; false when neither
 * came. */
bool
takeMessage(QMSG *msg, struct pollfd *fds, int numFds, bool block)
{
    if (!block) {
        if (numFds > 0) poll(fds, numFds, 0);
        return WinPeekMsg(zelOS2.hab, msg, NULLHANDLE, 0, 0, PM_REMOVE) != FALSE;
    }
    return WinGetMsgOrFds(zelOS2.hab, msg, fds, numFds) == PMWAIT_MSG;
}

} // namespace

/*
 * ZelOS2WaitForEvent --
 *
 *	A block time of less than a millisecond only peeks.  A WM_QUIT ends
 *	the process before it is dispatched.  Returns 0 only during a modal
 *	drain, else 1.
 */
extern "C" int
ZelOS2WaitForEvent(struct pollfd *fds, int numFds, Mox_Time *blockTime)
{
    if (modalDrain) return 0;
    QMSG msg;
    bool got;
    if (blockTime != NULL) {
        long ms = blockTime->usec / 1000 + blockTime->sec * 1000;
        if (ms != 0) {
            WinStartTimer(zelOS2.hab, NULLHANDLE, kWaitTimer, (ULONG)ms);
            got = takeMessage(&msg, fds, numFds, true);
            WinStopTimer(zelOS2.hab, NULLHANDLE, kWaitTimer);
        } else {
            got = takeMessage(&msg, fds, numFds, false);
        }
    } else {
        got = takeMessage(&msg, fds, numFds, true);
    }
    if (!got) return 1;
    if (msg.msg == WM_QUIT) Mox_Exit(0);
    WinDispatchMsg(zelOS2.hab, &msg);
    return 1;
}

/* Window events, idle callbacks, never waiting, until nothing is left. */
extern "C" void
ZelModalDrain(void)
{
    modalDrain = true;
    while (Mox_DoOneEvent(WINDOW_EVENTS | IDLE_EVENTS | DONT_WAIT)) {
    }
    modalDrain = false;
}
