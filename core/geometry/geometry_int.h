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
