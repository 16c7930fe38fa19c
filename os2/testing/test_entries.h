/*
 * test_entries.h --
 *
 *	The stand-in's test interface as the test module reaches it.  The
 *	stand-in lives inside zelmain, and the test module never links
 *	zelmain, so zelmain hands out the addresses of the test calls by
 *	name through the one exported function ZelOS2TestEntry, which the
 *	test module finds in the loaded module.  test_entries.def lists
 *	what it hands out (a few procedures of zelmain that no table
 *	publishes among them); both sides include it.
 *
 *	This header may not include anything of zelmain's own.
 */
#ifndef ZEL_OS2_TESTING_TEST_ENTRIES_H
#define ZEL_OS2_TESTING_TEST_ENTRIES_H

#include "pm/pmtest.h"
#include "pm/pmtest_gfx.h"
#include "zel/types.h"

/* The platform window of a window or pixmap id. */
extern "C" LHANDLE ZelOS2TestHandle(unsigned long id);

/* Runs the port's event wait once with a block time, as the notifier
 * would with no descriptors. */
extern "C" int ZelOS2TestWait(long sec, long usec);

/* The command procedure that makes named display styles, which no
 * command name reaches. */
extern "C" Mox_CmdProc OrbDItemStyleCmd;

typedef void *ZelOS2TestEntryProc(const char *name);

#define ZEL_OS2_TEST_ENTRY_NAME "ZelOS2TestEntry"

#endif /* ZEL_OS2_TESTING_TEST_ENTRIES_H */
