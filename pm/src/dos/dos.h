/*
 * dos.h --
 *
 *	What the window half needs of the base services: the shared memory
 *	blocks that the clipboard takes over, and the main module.
 */
#ifndef PM_DOS_DOS_H
#define PM_DOS_DOS_H

#include "pm/bsedos.h"

namespace pm::dos {

bool IsSharedBlock(PVOID p);
ULONG SharedBlockSize(PVOID p); /* 0 for anything but a live block */
ULONG SharedBlockCount();
HMODULE MainModule();
ULONG BeepCount();
bool BeepAt(ULONG i, ULONG *frequency, ULONG *duration);
void ClearBeeps();
void Reset(); /* frees every block, clears the beep log */

} // namespace pm::dos

#endif /* PM_DOS_DOS_H */
