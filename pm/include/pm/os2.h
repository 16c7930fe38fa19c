/*
 * os2.h --
 *
 *	Everything the platform stand-in offers its callers: the base
 *	types, the window manager, the graphics and the base services.
 */
#ifndef PM_OS2_H
#define PM_OS2_H

#include "pm/os2def.h"
#include "pm/pmwin.h"
#include "pm/pmgpi.h"
#include "pm/bsedos.h"

#endif /* PM_OS2_H */
