/*
 * after.h --
 *
 *	The waits built on the one-event step that no table publishes:
 *	command procedures for waiting on a variable and for running what
 *	is pending, and a timed wait for one file.
 */
#ifndef ZEL_BINDING_AFTER_AFTER_H
#define ZEL_BINDING_AFTER_AFTER_H

#include "zel/api.h"
#include "zel/lang.h"
#include "zel/notifier.h"

/* argv = {name, variable}: serves events until the variable is written. */
extern "C" Mox_CmdProc Mox_WaitVarCmd;

/* argv = {name} or {name, "idletasks"}: serves events while any are there. */
extern "C" Mox_CmdProc Mox_UpdateCmd;

/* The conditions of mask that became ready; 0 when none did in time. */
extern "C" int MoxWaitForFile(Mox_File file, int mask, int timeoutMs);

#endif /* ZEL_BINDING_AFTER_AFTER_H */
