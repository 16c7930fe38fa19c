/*
 * config.h --
 *
 *	The set-up of the display that tests make before start (screen,
 *	system values, device, system colours, fonts, version) and the
 *	failure switches.
 */
#ifndef PM_WIN_CONFIG_H
#define PM_WIN_CONFIG_H

#include "pm/pmtest.h"

namespace pm::win {

LONG SysValue(LONG index); /* 0 for an index out of range */
bool Failing(ULONG which);
void QueryVersion(ULONG *major, ULONG *minor, ULONG *revision);
void ResetConfig();

} // namespace pm::win

#endif /* PM_WIN_CONFIG_H */
