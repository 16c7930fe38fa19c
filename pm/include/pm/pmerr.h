/*
 * pmerr.h --
 *
 *	The error ids of the platform stand-in, one set for the window
 *	manager, the graphics and the base services' platform calls.  A
 *	failing call records its id for the calling thread's anchor block;
 *	WinGetLastError answers it (with the severity in the high 16 bits)
 *	and clears it.  Window-manager ids are 0x10xx, graphics ids 0x21xx.
 */
#ifndef PM_PMERR_H
#define PM_PMERR_H

#define SEVERITY_ERROR 0x0008
#define ERRORIDERROR(id) ((USHORT)((id) & 0xFFFF))
#define ERRORIDSEV(id) ((USHORT)(((id) >> 16) & 0xFFFF))

/* Window manager. */
#define PMERR_INVALID_HWND 0x1001 /* also a window call's window that is gone */
#define PMERR_INVALID_HAB 0x1002
#define PMERR_INVALID_HMQ 0x1003
#define PMERR_INVALID_PARAMETER 0x1004
#define PMERR_NO_MSG_QUEUE 0x1005
#define PMERR_MSG_QUEUE_ALREADY_EXISTS 0x1006
#define PMERR_QUEUE_FULL 0x1007
#define PMERR_INVALID_CLASS 0x1008
#define PMERR_CLASS_REGISTRATION_FAILED 0x1009
#define PMERR_CREATION_ABORTED 0x100A
#define PMERR_INVALID_WINDOW_OPERATION 0x100B
#define PMERR_CAPTURE_REFUSED 0x100C
#define PMERR_CLIPBOARD_BUSY 0x100D
#define PMERR_CLIPBOARD_NOT_OPEN 0x100E
#define PMERR_NOTHING_TO_WAIT_FOR 0x100F
#define PMERR_INVALID_TIMER 0x1010
#define PMERR_RESOURCE_NOT_FOUND 0x1011
#define PMERR_INVALID_HPTR 0x1012
#define PMERR_WAIT_FAILED 0x1013
#define PMERR_INVALID_DATA 0x1015

/* Graphics. */
#define PMERR_INV_HPS 0x2101
#define PMERR_INV_HDC 0x2102
#define PMERR_INV_HBITMAP 0x2103
#define PMERR_INV_HPAL 0x2104
#define PMERR_INV_HRGN 0x2105
#define PMERR_INV_GPI_PARM 0x2106
#define PMERR_GPI_NO_MEMORY 0x2107
#define PMERR_BITMAP_IN_USE 0x2108
#define PMERR_PALETTE_SELECTED 0x2109
#define PMERR_LCID_IN_USE 0x210A
#define PMERR_PS_CREATE_FAILED 0x210B /* no presentation space, window ones included */
#define PMERR_PALETTE_FULL 0x210C
#define PMERR_NOT_IN_AREA 0x210D
#define PMERR_TOO_MANY_CHARS 0x210E

#endif /* PM_PMERR_H */
