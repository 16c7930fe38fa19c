/*
 * pmwin.h --
 *
 *	The window manager of the platform stand-in: anchor blocks and
 *	message queues, window classes and windows, their geometry and
 *	painting, pointer, capture, focus and keyboard state, frame windows,
 *	pointers (the mouse shapes) and the clipboard.
 *
 *	The stand-in is headless: windows exist only as records, their
 *	pixels live in the graphics half's memory screen, and input comes
 *	from the test interface (pmtest.h).  Coordinates are the platform's:
 *	y counts up from the bottom of the screen or of a window.  Every call
 *	checks its handles; a stale or foreign handle is refused with an
 *	error code (WinGetLastError) instead of being followed.
 *
 *	One thread uses the stand-in at a time: the thread that created a
 *	message queue owns the windows it creates, and all calls are made on
 *	that thread.
 */
#ifndef PM_PMWIN_H
#define PM_PMWIN_H

#include <poll.h>

#include "pm/os2def.h"
#include "pm/pmerr.h"

#ifdef __cplusplus
extern "C" {
#endif

/* --- Records --- */

typedef struct {
    HWND hwnd;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
    ULONG time; /* milliseconds, as WinGetCurrentTime */
    POINTL ptl; /* pointer position on the screen when it was queued */
} QMSG, *PQMSG;

/* A window position; WM_WINDOWPOSCHANGED carries two of them (new, old)
 * in mp1, WM_ADJUSTWINDOWPOS one (which the window may change). */
typedef struct {
    ULONG fl; /* SWP_* */
    LONG cy;
    LONG cx;
    LONG y;
    LONG x;
    HWND hwndInsertBehind;
    HWND hwnd;
} SWP, *PSWP;

/* Filled by a frame for WM_QUERYTRACKINFO before a user move or size. */
typedef struct {
    LONG cxBorder;
    LONG cyBorder;
    LONG cxGrid;
    LONG cyGrid;
    LONG cxKeyboard;
    LONG cyKeyboard;
    RECTL rclTrack;        /* the frame's rectangle when tracking starts */
    RECTL rclBoundary;     /* the rectangle may not leave this one */
    POINTL ptlMinTrackSize;
    POINTL ptlMaxTrackSize;
    ULONG fs;              /* TF_* */
} TRACKINFO, *PTRACKINFO;

/* mp2 of WM_CREATE; mp1 is pCtlData. */
typedef struct {
    PVOID pPresParams;
    PVOID pCtlData;
    ULONG id;
    HWND hwndInsertBehind;
    HWND hwndOwner;
    LONG cy;
    LONG cx;
    LONG y;
    LONG x;
    ULONG flStyle;
    PCSZ pszText;
    PCSZ pszClass;
    HWND hwndParent;
} CREATESTRUCT, *PCREATESTRUCT;

/* Control data of a frame window (pCtlData of WinCreateWindow). */
typedef struct {
    ULONG cb;
    ULONG flCreateFlags; /* FCF_* */
    HMODULE hmodResources;
    ULONG idResources;
} FRAMECDATA, *PFRAMECDATA;

/* --- Special window handles --- */

#define HWND_DESKTOP ((HWND)1)
#define HWND_TOP ((HWND)3)
#define HWND_BOTTOM ((HWND)4)

/* --- Window styles (high half) --- */

#define WS_VISIBLE 0x80000000UL
#define WS_DISABLED 0x40000000UL
#define WS_CLIPCHILDREN 0x20000000UL
#define WS_CLIPSIBLINGS 0x10000000UL
#define WS_PARENTCLIP 0x08000000UL /* accepted; every window is clipped to its own rectangle */

/* Frame styles (low half of a frame's style). */
#define FS_SHELLPOSITION 0x00000400UL /* placed by the stand-in when created */

/* Class styles. */
#define CS_SIZEREDRAW 0x00000004UL /* a size change invalidates the whole window */

/* --- Frame creation flags --- */

#define FCF_TITLEBAR 0x00000001UL
#define FCF_SYSMENU 0x00000002UL
#define FCF_SIZEBORDER 0x00000008UL
#define FCF_MINBUTTON 0x00000010UL
#define FCF_MAXBUTTON 0x00000020UL
#define FCF_DLGBORDER 0x00000100UL
#define FCF_BORDER 0x00000200UL
#define FCF_TASKLIST 0x00000800UL
#define FCF_NOBYTEALIGN 0x00001000UL

/* Frame class and the id of a frame's client window. */
#define WC_FRAME ((PCSZ) "#frame")
#define FID_CLIENT 0x8008

/* --- Messages --- */

#define WM_NULL 0x0000
#define WM_CREATE 0x0001           /* mp1 control data, mp2 PCREATESTRUCT; TRUE aborts */
#define WM_DESTROY 0x0002
#define WM_ADJUSTWINDOWPOS 0x0003  /* mp1 PSWP, before a move or size */
#define WM_WINDOWPOSCHANGED 0x0004 /* mp1 SWP[2]: new, old */
#define WM_CALCVALIDRECTS 0x0005   /* never sent by the stand-in */
#define WM_SETFOCUS 0x0006         /* mp1 other window, mp2 low 16 bits 1 on gain */
#define WM_PAINT 0x0007
#define WM_ERASEBACKGROUND 0x0008  /* never sent by the stand-in */
#define WM_TIMER 0x0009            /* mp1 timer id */
#define WM_CLOSE 0x000A
#define WM_QUIT 0x000B
#define WM_QUERYTRACKINFO 0x000C   /* mp1 TF_* flags, mp2 PTRACKINFO; TRUE to track */
#define WM_SETICON 0x000D          /* mp1 HPTR */
#define WM_QUERYICON 0x000E
#define WM_REALIZEPALETTE 0x000F
#define WM_RENDERFMT 0x0010        /* mp1 clipboard format */
#define WM_DESTROYCLIPBOARD 0x0011
#define WM_MOUSEMOVE 0x0020        /* mp1 x, y in the window; mp2 hit test, KC_* */
#define WM_BUTTON1DOWN 0x0021
#define WM_BUTTON1UP 0x0022
#define WM_BUTTON1DBLCLK 0x0023
#define WM_BUTTON2DOWN 0x0024
#define WM_BUTTON2UP 0x0025
#define WM_BUTTON2DBLCLK 0x0026
#define WM_BUTTON3DOWN 0x0027
#define WM_BUTTON3UP 0x0028
#define WM_BUTTON3DBLCLK 0x0029
#define WM_CHAR 0x0030             /* see KC_* */
#define WM_USER 0x1000

/* WM_CHAR: mp1 = flags (low 16 bits), repeat count (byte 2), scan code
 * (byte 3); mp2 = character (low byte), virtual key (high 16 bits). */
#define KC_CHAR 0x0001
#define KC_VIRTUALKEY 0x0002
#define KC_SCANCODE 0x0004
#define KC_SHIFT 0x0008
#define KC_CTRL 0x0010
#define KC_ALT 0x0020
#define KC_KEYUP 0x0040
#define KC_PREVDOWN 0x0080

/* Virtual keys.  Buttons 1 to 3 count as keys for WinGetKeyState. */
#define VK_BUTTON1 0x01
#define VK_BUTTON2 0x02
#define VK_BUTTON3 0x03
#define VK_BREAK 0x04
#define VK_BACKSPACE 0x05
#define VK_TAB 0x06
#define VK_NEWLINE 0x08
#define VK_SHIFT 0x09
#define VK_CTRL 0x0A
#define VK_ALT 0x0B
#define VK_PAUSE 0x0D
#define VK_CAPSLOCK 0x0E
#define VK_ESC 0x0F
#define VK_SPACE 0x10
#define VK_PAGEUP 0x11
#define VK_PAGEDOWN 0x12
#define VK_END 0x13
#define VK_HOME 0x14
#define VK_LEFT 0x15
#define VK_UP 0x16
#define VK_RIGHT 0x17
#define VK_DOWN 0x18
#define VK_PRINTSCRN 0x19
#define VK_INSERT 0x1A
#define VK_DELETE 0x1B
#define VK_SCRLLOCK 0x1C
#define VK_NUMLOCK 0x1D
#define VK_ENTER 0x1E
#define VK_F1 0x20
#define VK_F10 0x29
#define VK_F24 0x37
#define VK_CLEAR 0x39

/* WinGetKeyState bits. */
#define KS_DOWN 0x8000 /* the key is down now */
#define KS_TOGGLED 0x0001 /* a lock key is on */

/* --- WinSetWindowPos flags --- */

#define SWP_SIZE 0x0001
#define SWP_MOVE 0x0002
#define SWP_ZORDER 0x0004
#define SWP_SHOW 0x0008
#define SWP_HIDE 0x0010
#define SWP_NOADJUST 0x0040 /* no WM_ADJUSTWINDOWPOS */
#define SWP_ACTIVATE 0x0080 /* give a top window the focus */
#define SWP_MINIMIZE 0x0400
#define SWP_RESTORE 0x1000

/* TRACKINFO.fs: which edges a user drag moves. */
#define TF_LEFT 0x0001
#define TF_TOP 0x0002
#define TF_RIGHT 0x0004
#define TF_BOTTOM 0x0008
#define TF_MOVE 0x000F

/* WinQueryWindow. */
#define QW_NEXT 0 /* the sibling below */
#define QW_PREV 1 /* the sibling above */
#define QW_TOP 2 /* the topmost child */
#define QW_BOTTOM 3 /* the bottom child */
#define QW_OWNER 4
#define QW_PARENT 5

/* WinPeekMsg. */
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

/* WinWaitMsg results (bits; 0 is a timeout, -1 an error). */
#define WW_MESSAGE 0x0001
#define WW_DESCRIPTORS 0x0002

/* --- System values (WinQuerySysValue) --- */

#define SV_CXSCREEN 1
#define SV_CYSCREEN 2
#define SV_CYTITLEBAR 3
#define SV_CXBORDER 4
#define SV_CYBORDER 5
#define SV_CXSIZEBORDER 6
#define SV_CYSIZEBORDER 7
#define SV_CXDLGFRAME 8
#define SV_CYDLGFRAME 9
#define SV_CXICON 10
#define SV_CYICON 11
#define SV_CXPOINTER 12
#define SV_CYPOINTER 13
#define SV_CSYSVALUES 14

/* --- System pointers --- */

#define SPTR_ARROW 1
#define SPTR_TEXT 2
#define SPTR_WAIT 3
#define SPTR_SIZE 4
#define SPTR_MOVE 5
#define SPTR_SIZENWSE 6
#define SPTR_SIZENESW 7
#define SPTR_SIZEWE 8
#define SPTR_SIZENS 9
#define SPTR_ICONQUESTION 12
#define SPTR_ILLEGAL 18
#define SPTR_CPTR 22 /* highest system pointer number */

/* --- Clipboard --- */

#define CF_TEXT 1
#define CFI_HANDLE 0x0200
#define CFI_POINTER 0x0400 /* the data is a shared memory block (DosAllocSharedMem) */

/* --- Anchor block, message queue and messages --- */

HAB WinInitialize(ULONG flOptions);
BOOL WinTerminate(HAB hab);
HMQ WinCreateMsgQueue(HAB hab, LONG cmsg); /* cmsg 0: room for 64 posted messages */
BOOL WinDestroyMsgQueue(HMQ hmq);
ERRORID WinGetLastError(HAB hab); /* and clears it */
ULONG WinGetCurrentTime(HAB hab); /* milliseconds on the monotonic clock */

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinPostQueueMsg(HMQ hmq, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

/* Takes the next message, waiting for one; FALSE for WM_QUIT, and FALSE
 * with PMERR_NOTHING_TO_WAIT_FOR (and pqmsg->msg WM_NULL) when nothing can
 * ever arrive (see WinWaitMsg). */
BOOL WinGetMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast);
BOOL WinPeekMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast,
                ULONG fl);
MRESULT WinDispatchMsg(HAB hab, PQMSG pqmsg);

/* Waits for a message, readiness of the descriptors or the timeout
 * (milliseconds; -1 waits without limit, 0 only looks).  Sets revents of
 * every descriptor and returns WW_MESSAGE (a message was taken into
 * *pqmsg, WM_QUIT included) and/or WW_DESCRIPTORS, 0 on timeout, -1 on
 * error.  Messages come in this order: posted and input messages, then
 * due timers, then WM_PAINT for a window with an update region.
 *
 * A wait without limit fails when nothing can ever arrive: no message,
 * no timer, no descriptor to watch (fd >= 0 with events) and no update
 * region.  It writes a line naming the call to stderr and fails with
 * PMERR_NOTHING_TO_WAIT_FOR; if the same queue fails that way twice
 * without taking a message in between, the caller is looping on a dead
 * wait and the process aborts.  PmTestSetDeadWaitAbort makes the first
 * such wait abort. */
LONG WinWaitMsg(HAB hab, PQMSG pqmsg, struct pollfd *fds, ULONG nfds, LONG msTimeout);

/* Whether a wait without limit on the descriptors could end: a message
 * is queued, a timer runs, a descriptor is watched or a window has an
 * update region.  Takes nothing; a caller that must never reach the dead
 * wait of WinWaitMsg asks this first. */
BOOL WinQueryWaitable(HAB hab, struct pollfd *fds, ULONG nfds);

/* Position (screen) and time of the message last taken from the queue. */
BOOL WinQueryMsgPos(HAB hab, PPOINTL pptl);
ULONG WinQueryMsgTime(HAB hab);

/* A timer without window (hwnd 0) keeps the id it is given (a new one
 * when 0) and its WM_TIMER goes nowhere when dispatched.  Returns the id,
 * 0 on failure. */
ULONG WinStartTimer(HAB hab, HWND hwnd, ULONG idTimer, ULONG dtTimeout);
BOOL WinStopTimer(HAB hab, HWND hwnd, ULONG idTimer);

/* --- Window classes and windows --- */

/* cbWindowData is rounded up to whole pointer-sized window words. */
BOOL WinRegisterClass(HAB hab, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle,
                      ULONG cbWindowData);
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp); /* the previous procedure */

/* WM_CREATE is sent inside the call; a visible window is shown after it. */
HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y,
                     LONG cx, LONG cy, HWND hwndOwner, HWND hwndInsertBehind, ULONG id,
                     PVOID pCtlData, PVOID pPresParams);
/* Sends WM_DESTROY to the window, then to each descendant, once each. */
BOOL WinDestroyWindow(HWND hwnd);
BOOL WinIsWindow(HAB hab, HWND hwnd);
HWND WinQueryDesktopWindow(HAB hab, HDC hdc);
HWND WinQueryWindow(HWND hwnd, LONG cmd);
HWND WinWindowFromID(HWND hwndParent, ULONG id);
BOOL WinSetParent(HWND hwnd, HWND hwndNewParent, BOOL fRedraw);
BOOL WinSetOwner(HWND hwnd, HWND hwndNewOwner);

BOOL WinSetWindowText(HWND hwnd, PCSZ pszText);
LONG WinQueryWindowText(HWND hwnd, LONG cchBufferMax, PCHAR pchBuffer);
LONG WinQueryWindowTextLength(HWND hwnd);

/* Window words: index is a byte offset, a multiple of sizeof(PVOID). */
PVOID WinQueryWindowPtr(HWND hwnd, LONG index);
BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID p);
ULONG WinQueryWindowULong(HWND hwnd, LONG index);
BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG ul);

/* --- Geometry --- */

BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy,
                     ULONG fl);
BOOL WinShowWindow(HWND hwnd, BOOL fShow);
BOOL WinIsWindowVisible(HWND hwnd); /* it and its ancestors visible, none minimised */
BOOL WinQueryWindowPos(HWND hwnd, PSWP pswp);
BOOL WinQueryWindowRect(HWND hwnd, PRECTL prcl);
/* The deepest visible child (fChildren) under a point of the parent,
 * the parent itself when no child is there, 0 outside the parent. */
HWND WinWindowFromPoint(HWND hwndParent, PPOINTL pptl, BOOL fChildren);
BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, PPOINTL prgptl, LONG cwpt);

/* --- Painting --- */

BOOL WinInvalidateRect(HWND hwnd, const RECTL *prcl, BOOL fIncludeChildren);
BOOL WinInvalidateRegion(HWND hwnd, HRGN hrgn, BOOL fIncludeChildren);
BOOL WinValidateRect(HWND hwnd, const RECTL *prcl, BOOL fIncludeChildren);
BOOL WinQueryUpdateRect(HWND hwnd, PRECTL prcl);
/* Hands out the bounding box of the update region (window coordinates)
 * and a presentation space clipped to it (hps 0: a new one); WinEndPaint
 * validates what the update region was at WinBeginPaint. */
HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL prclPaint);
BOOL WinEndPaint(HPS hps);
HPS WinGetPS(HWND hwnd);
BOOL WinReleasePS(HPS hps);
BOOL WinShowCursor(HWND hwnd, BOOL fShow); /* the text cursor is not drawn */

/* --- Pointer, capture, focus and keys --- */

BOOL WinQueryPointerPos(HWND hwndDesktop, PPOINTL pptl);
BOOL WinSetCapture(HWND hwndDesktop, HWND hwnd); /* hwnd 0 releases */
HWND WinQueryCapture(HWND hwndDesktop);
/* Sends WM_SETFOCUS to the window losing the focus, then to the one
 * gaining it (mp2 low 16 bits 1). */
BOOL WinSetFocus(HWND hwndDesktop, HWND hwndNewFocus);
HWND WinQueryFocus(HWND hwndDesktop);
HWND WinQueryActiveWindow(HWND hwndDesktop); /* the top window holding the focus */
/* The state as of the message last taken from the queue: KS_DOWN while
 * the key is down, KS_TOGGLED while a lock key is on. */
LONG WinGetKeyState(HWND hwndDesktop, LONG vkey);

/* --- Pointers (mouse shapes) --- */

HPTR WinQuerySysPointer(HWND hwndDesktop, LONG iptr, BOOL fCopy);
/* Pointer resources 4096 to 4173 of the main module (DosQueryModuleHandle). */
HPTR WinLoadPointer(HWND hwndDesktop, HMODULE hmod, ULONG idres);
BOOL WinDestroyPointer(HPTR hptr);
BOOL WinSetPointer(HWND hwndDesktop, HPTR hptr);
HPTR WinQueryPointer(HWND hwndDesktop);

/* --- System values --- */

LONG WinQuerySysValue(HWND hwndDesktop, LONG iSysValue);

/* --- Clipboard --- */

BOOL WinOpenClipbrd(HAB hab); /* fails while another program holds it */
BOOL WinCloseClipbrd(HAB hab);
/* Sends WM_DESTROYCLIPBOARD to the owner, which it forgets, and frees the
 * shared memory blocks the clipboard held. */
BOOL WinEmptyClipbrd(HAB hab);
/* ulData 0 announces delayed rendering: a reader's WinQueryClipbrdData
 * sends WM_RENDERFMT to the owner, which answers with WinSetClipbrdData
 * (allowed then without opening).  CFI_POINTER data must be a block from
 * DosAllocSharedMem; the clipboard owns it from then on. */
BOOL WinSetClipbrdData(HAB hab, ULONG ulData, ULONG fmt, ULONG rgfFmtInfo);
ULONG WinQueryClipbrdData(HAB hab, ULONG fmt);
BOOL WinQueryClipbrdFmtInfo(HAB hab, ULONG fmt, PULONG prgfFmtInfo);
BOOL WinSetClipbrdOwner(HAB hab, HWND hwnd);
HWND WinQueryClipbrdOwner(HAB hab);

/* The same calls under their other spelling. */
BOOL WinOpenClipBrd(HAB hab);
BOOL WinCloseClipBrd(HAB hab);
BOOL WinEmptyClipBrd(HAB hab);
BOOL WinSetClipBrdData(HAB hab, ULONG ulData, ULONG fmt, ULONG rgfFmtInfo);

#ifdef __cplusplus
}
#endif

#endif /* PM_PMWIN_H */
