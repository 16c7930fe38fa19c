/*
 * geometry_int.h --
 *
 *	Steps the geometry managers of the core share: giving a slave the
 *	place its master's layout computed, and the checks a manager makes
 *	of a master named for a slave.
 */
#ifndef ZEL_CORE_GEOMETRY_INT_H
#define ZEL_CORE_GEOMETRY_INT_H

#include "core/window/window_int.h"

/*
 * ZelApplyGeometry --
 *
 *	Gives the slave its place inside the master, as a layout computed
 *	it.  A running layout passes its abort flag, which a handler of the
 *	slave's events may set meanwhile.
 */
void ZelApplyGeometry(Zel_Window *master, Zel_Window *slave, int x, int y,
                      int width, int height, const int *abortPtr);

/* Hides a slave that its manager let go of: one kept in place in a
 * master other than its parent is no longer kept there. */
void ZelHideSlave(Zel_Window *slave, Zel_Window *master);

/*
 * Runs over a master's slaves that make window calls: a layout, the
 * unmaps of an unmapped master.  A window call runs the window's
 * handlers, which may change the master's list or destroy windows; a
 * manager marks each such change through the master record's abortFlag,
 * and the run stops at its next check, before it follows a slave's link.
 * The master record is held for the run; a run already going on (the new
 * one was started from a handler the old one ran) stops.
 */
template <typename Master>
void
ZelAbortRun(Master *masterPtr)
{
    if (masterPtr->abortFlag != NULL) {
        *masterPtr->abortFlag = 1;
    }
}

template <typename Master>
void
ZelBeginRun(Master *masterPtr, int *abortPtr)
{
    ZelAbortRun(masterPtr);
    *abortPtr = 0;
    masterPtr->abortFlag = abortPtr;
    Mox_Preserve((ClientData)masterPtr);
}

template <typename Master>
void
ZelEndRun(Master *masterPtr, int *abortPtr)
{
    if (masterPtr->abortFlag == abortPtr) {
        masterPtr->abortFlag = NULL;
    }
    Mox_Release((ClientData)masterPtr);
}

/* An unmapped master hides its slaves. */
template <typename Master>
void
ZelUnmapSlaves(Master *masterPtr)
{
    int abort;

    ZelBeginRun(masterPtr, &abort);
    for (auto *slavePtr = masterPtr->firstSlave; slavePtr != NULL;
            slavePtr = slavePtr->next) {
        Zel_UnmapWindow(slavePtr->window);
        if (abort) {
            break;
        }
    }
    ZelEndRun(masterPtr, &abort);
}

/* Takes a slave off the list that *linkPtr starts; 0 when it is not on
 * the list. */
template <typename Slave>
int
ZelRemoveSlave(Slave **linkPtr, Slave *slavePtr)
{
    for (; *linkPtr != slavePtr; linkPtr = &(*linkPtr)->next) {
        if (*linkPtr == NULL) {
            return 0;
        }
    }
    *linkPtr = slavePtr->next;
    return 1;
}

/* Whether a top-level window lies on the way from the master up to the
 * slave's parent, or the master lies outside the parent altogether. */
int ZelTopLevelBetween(Zel_Window *slave, Zel_Window *master);

/*
 * The master a manager places a window relative to, or NULL when the
 * manager has not placed it: the window's place then follows its
 * parent.
 */
typedef Zel_Window *ZelManagerMasterProc(Zel_Window *winPtr);

/* Whether the master's place follows from the slave's, so that placing
 * the slave there would have each move the other for ever. */
int ZelSlavePlacesMaster(Zel_Window *slave, Zel_Window *master,
                         ZelManagerMasterProc *masterOf);

#endif /* ZEL_CORE_GEOMETRY_INT_H */
