/*
 * apply.cpp --
 *
 *	What the geometry managers of the core share once a layout has
 *	computed a slave's place, and the checks they make before a window
 *	becomes a slave of a master.
 */
#include "core/geometry/geometry_int.h"

/*
 * ZelApplyGeometry --
 *
 *	A slave of its own parent is moved only when its geometry changes
 *	and shown only while the master is; one placed in another master is
 *	kept in place relative to it.  A size of nothing hides the slave.
 *	The move dispatches the slave's configure event at once, and once
 *	the abort flag is set the windows may be gone.
 */
void
ZelApplyGeometry(Zel_Window *master, Zel_Window *slave, int x, int y,
                 int width, int height, const int *abortPtr)
{
    if (master != slave->parent) {
        if (width <= 0 || height <= 0) {
            Zel_UnmaintainGeometry(slave, master);
            Zel_UnmapWindow(slave);
        } else {
            Zel_MaintainGeometry(slave, master, x, y, width, height);
        }
        return;
    }
    if (width <= 0 || height <= 0) {
        Zel_UnmapWindow(slave);
        return;
    }
    if (x != slave->winChanges.x || y != slave->winChanges.y
            || width != slave->winChanges.width
            || height != slave->winChanges.height) {
        Zel_MoveResizeWindow(slave, x, y, width, height);
    }
    if (*abortPtr) {
        return;
    }
    if (master->flags & ZEL_MAPPED) {
        Zel_MapWindow(slave);
    }
}

void
ZelHideSlave(Zel_Window *slave, Zel_Window *master)
{
    if (master != NULL && master != slave->parent) {
        Zel_UnmaintainGeometry(slave, master);
    } else {
        Zel_UnmapWindow(slave);
    }
}

int
ZelTopLevelBetween(Zel_Window *slave, Zel_Window *master)
{
    for (Zel_Window *w = master; w != slave->parent; w = w->parent) {
        if (w == NULL || (w->flags & ZEL_TOP_LEVEL)) {
            return 1;
        }
    }
    return 0;
}

/*
 * ZelSlavePlacesMaster --
 *
 *	The master's place follows from the slave's when the master is the
 *	slave, lies inside it, or was placed (at any depth) relative to a
 *	window that does.
 */
int
ZelSlavePlacesMaster(Zel_Window *slave, Zel_Window *master,
                     ZelManagerMasterProc *masterOf)
{
    Zel_Window *w = master;

    while (w != NULL && w != slave) {
        Zel_Window *placedIn = masterOf(w);

        w = placedIn != NULL ? placedIn : w->parent;
    }
    return w != NULL;
}
