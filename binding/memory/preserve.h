/*
 * preserve.h --
 *
 *	The exit handler that the first Mox_Preserve registers: it drops the
 *	table of held records.
 */
#ifndef ZEL_BINDING_MEMORY_PRESERVE_H
#define ZEL_BINDING_MEMORY_PRESERVE_H

#include "zel/types.h"

extern "C" void MoxPreserveExitProc(ClientData clientData);

#endif /* ZEL_BINDING_MEMORY_PRESERVE_H */
