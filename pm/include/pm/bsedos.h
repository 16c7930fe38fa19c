/*
 * bsedos.h --
 *
 *	Base services of the platform stand-in: the beep (recorded, never
 *	heard), system information, giveable shared memory for the
 *	clipboard, and the handle of the main module whose resources hold
 *	the pointers.
 */
#ifndef PM_BSEDOS_H
#define PM_BSEDOS_H

#include "pm/os2def.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Return codes. */
#define NO_ERROR 0
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_INVALID_PARAMETER 87
#define ERROR_BUFFER_OVERFLOW 111
#define ERROR_MOD_NOT_FOUND 126
#define ERROR_INVALID_NAME 123
#define ERROR_INVALID_FREQUENCY 395
#define ERROR_INVALID_ADDRESS 487

/* The beep sounds between these frequencies (Hz); it is only recorded. */
#define BEEP_FREQUENCY_MIN 37
#define BEEP_FREQUENCY_MAX 32767
APIRET DosBeep(ULONG frequency, ULONG duration);

/* System information: values QSV_FIRST to QSV_MAX, one ULONG each. */
#define QSV_FIRST 1
#define QSV_MAX_PATH_LENGTH 1
#define QSV_PAGE_SIZE 10
#define QSV_VERSION_MAJOR 11
#define QSV_VERSION_MINOR 12
#define QSV_VERSION_REVISION 13
#define QSV_MS_COUNT 14
#define QSV_MAX 25
APIRET DosQuerySysInfo(ULONG iStart, ULONG iLast, PVOID pBuf, ULONG cbBuf);

/* Shared memory.  Only unnamed giveable blocks are offered; they are
 * zeroed.  The clipboard frees the blocks it is handed. */
#define PAG_READ 0x0001
#define PAG_WRITE 0x0002
#define PAG_COMMIT 0x0010
#define OBJ_GIVEABLE 0x0200
APIRET DosAllocSharedMem(PPVOID ppb, PCSZ pszName, ULONG cb, ULONG flag);
APIRET DosFreeMem(PVOID pb);

/* The main module, named "zelmain" (letter case, directory and extension
 * do not matter); its handle loads the pointer resources. */
APIRET DosQueryModuleHandle(PCSZ pszModName, PHMODULE phmod);

#ifdef __cplusplus
}
#endif

#endif /* PM_BSEDOS_H */
