/*
 * pmtest.h --
 *
 *	The test interface of the stand-in's window half: the device set-up
 *	made before start, failure switches, input as a user or another
 *	program would make it, and observation of the state.
 *
 *	Start is the first WinInitialize after load or PmTestReset; set-up
 *	calls made later fail (FALSE).  Coordinates here are X coordinates
 *	(y counted down from the top of the screen): the point (x, y) is the
 *	platform point (x, screen height - y), which addresses row y, and a
 *	rectangle (x, y, cx, cy) covers x .. x+cx-1 and rows y .. y+cy-1.
 *	Input is queued as the platform would queue it; a test then takes it
 *	with WinGetMsg or WinPeekMsg.
 */
#ifndef PM_PMTEST_H
#define PM_PMTEST_H

#include "pm/pmgpi.h"
#include "pm/pmwin.h"

/* The test interface is hidden inside the library that links the
 * stand-in, as the rest of it is; a build that wants to call it across a
 * shared object's boundary defines PM_TEST_API, for instance as
 * __attribute__((visibility("default"))), for the stand-in and its
 * callers alike. */
#ifndef PM_TEST_API
#define PM_TEST_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* --- Life cycle --- */

/* Forgets everything without sending a message: windows, queues, anchor
 * blocks (their handles turn stale), timers, clipboard, shared memory,
 * pointers, the beep log, the failure switches and the set-up. */
PM_TEST_API void PmTestReset(void);
PM_TEST_API BOOL PmTestStarted(void);

/* --- Device set-up (before start) --- */

/* The display device: what DevQueryCaps reports and what the pixels
 * follow.  Screen pixels are 0xRRGGBB values, or palette indices on a
 * device with a palette manager (which needs 8 bits or fewer); depths
 * other than 24 and 8 are only reported. */
typedef struct {
    LONG lBitCount;          /* colour bits per pel: 1, 4, 8, 16, 24 or 32 */
    BOOL fPaletteManager;    /* the display has a palette manager */
    LONG lHighestColorIndex; /* 0: the highest the bit count gives */
    LONG lHorzResolution;    /* pels per metre */
    LONG lVertResolution;
    LONG lHorzFontRes;       /* font resolution, dots per inch */
    LONG lVertFontRes;
    BOOL fColorTable;        /* a logical colour table is supported */
} PMTESTDEVICE;

/* Defaults: 1024 x 768, title bar 18, border 1, sizing border 4, dialog
 * frame 3, icons and pointers 32; 24 bits, no palette manager, highest
 * index by the bit count, 3780 pels per metre, 96 dpi fonts, no colour
 * table; version 20.40 revision 0; the graphics' own system colours and
 * font set. */
PM_TEST_API BOOL PmTestSetScreenSize(LONG cx, LONG cy);
PM_TEST_API BOOL PmTestSetSysValue(LONG iSysValue, LONG value);
PM_TEST_API BOOL PmTestSetDevice(const PMTESTDEVICE *pdev);
PM_TEST_API void PmTestQueryDevice(PMTESTDEVICE *pdev);
/* System colours by their index (SYSCLR_FIRST .. -1), as 0xRRGGBB. */
#define PMTEST_SYSCLR_LOWEST SYSCLR_FIRST
PM_TEST_API BOOL PmTestSetSysColor(LONG index, LONG rgb);
/* The font set of the display, in order: each name is one of the
 * graphics' faces ("System Proportional", "Helv", ...; see pmtest_gfx.h)
 * or a family of its font files ("DejaVu Sans", "DejaVu Sans Mono",
 * "DejaVu Serif"), which then is a face of that name; other names are
 * left out.  An empty set restores the graphics' own faces. */
PM_TEST_API BOOL PmTestSetFonts(const char *const *names, ULONG count);
PM_TEST_API BOOL PmTestSetVersion(ULONG major, ULONG minor, ULONG revision);

/* --- Failure switches (any time) --- */

#define PMFAIL_CLASS_REGISTRATION 1 /* WinRegisterClass fails */
#define PMFAIL_PRESENTATION_SPACE 2 /* presentation spaces cannot be made */
#define PMFAIL_CAPTURE 3            /* WinSetCapture refuses */
#define PMFAIL_CLIPBOARD_BUSY 4     /* another program holds the clipboard open */
#define PMFAIL_SHARED_MEMORY 5      /* DosAllocSharedMem has no memory */
#define PMFAIL_PALETTE_FULL 6       /* palettes take no more entries */
#define PMFAIL_WINDOW_CREATION 7    /* WinCreateWindow has no memory */
#define PMFAIL_COUNT 8
PM_TEST_API BOOL PmTestSetFailure(ULONG which, BOOL fOn);
PM_TEST_API BOOL PmTestFailure(ULONG which);

/* The first wait that can never end aborts the process at once. */
PM_TEST_API void PmTestSetDeadWaitAbort(BOOL fAbort);

/* --- Input --- */

/* Moves the pointer and queues WM_MOUSEMOVE for the capture window, else
 * for the window under the pointer (none over the desktop or another
 * program's window).  Message position and time are set. */
PM_TEST_API BOOL PmTestMovePointer(LONG x, LONG y);
PM_TEST_API BOOL PmTestWarpPointer(LONG x, LONG y); /* moves it without a message */
/* Buttons 1 to 3 at the pointer's position, routed as pointer moves. */
PM_TEST_API BOOL PmTestPress(ULONG button);
PM_TEST_API BOOL PmTestRelease(ULONG button);
/* A whole double click: down, up, double click, up. */
PM_TEST_API BOOL PmTestDoubleClick(ULONG button);
/* A key to the focus window.  fs holds KC_CHAR, KC_VIRTUALKEY and
 * KC_KEYUP as wanted; KC_PREVDOWN and KC_SHIFT, KC_CTRL, KC_ALT are
 * added from the key state, which a virtual key changes (a lock key
 * toggles when it goes down). */
PM_TEST_API BOOL PmTestKey(UCHAR ch, USHORT vk, ULONG fs, ULONG repeat);
/* Focus to a window, or to another program's window. */
PM_TEST_API BOOL PmTestSetFocus(HWND hwnd);
/* The content of a screen area is lost: the windows showing there get
 * it added to their update regions. */
PM_TEST_API BOOL PmTestInvalidate(LONG x, LONG y, LONG cx, LONG cy);
/* The user closes a top window (posts WM_CLOSE). */
PM_TEST_API BOOL PmTestClose(HWND hwnd);
PM_TEST_API BOOL PmTestPostQuit(void);

/* The user drags a frame: WM_QUERYTRACKINFO, the new rectangle limited
 * to what the frame answers, then the move.  A move gives the new
 * top-left corner, a size the new rectangle; sizing needs a sizing
 * border.  FALSE when the frame refuses to be tracked. */
PM_TEST_API BOOL PmTestUserMove(HWND hwndFrame, LONG x, LONG y);
PM_TEST_API BOOL PmTestUserSize(HWND hwndFrame, LONG x, LONG y, LONG cx, LONG cy);
PM_TEST_API BOOL PmTestMinimize(HWND hwndFrame);
PM_TEST_API BOOL PmTestRestore(HWND hwndFrame);
/* The system palette changed: WM_REALIZEPALETTE to every top window. */
PM_TEST_API void PmTestPaletteChanged(void);

/* Another program's top window (it has no queue and no procedure). */
PM_TEST_API HWND PmTestCreateForeignWindow(LONG x, LONG y, LONG cx, LONG cy, BOOL fVisible);

/* Another program puts text on the clipboard (the owner is notified) or
 * reads it (delayed text is rendered by the owner).  The read returns
 * the length and copies at most cb - 1 bytes and a zero, or -1 when the
 * clipboard is held open or has no text. */
PM_TEST_API BOOL PmTestForeignSetClipboardText(PCSZ text);
PM_TEST_API LONG PmTestForeignGetClipboardText(PCHAR buf, ULONG cb);

/* --- Observation --- */

typedef struct {
    HWND hwndParent;
    HWND hwndOwner;
    SWP swp;            /* position in the parent, size, SWP_SHOW/HIDE/MINIMIZE */
    RECTL rclScreen;    /* on the screen, platform coordinates */
    LONG xTop, yTop;    /* X coordinates of the top-left corner on the screen */
    BOOL fVisible;      /* its own WS_VISIBLE */
    BOOL fShowing;      /* WinIsWindowVisible */
    ULONG ulZOrder;     /* 0 is the top of its siblings */
    ULONG id;
    ULONG flStyle;
    PVOID pWord0;
    BOOL fForeign;
    BOOL fHasUpdate;    /* a non-empty update region */
    RECTL rclUpdate;    /* its bounding box, window coordinates */
    CHAR szClass[64];
} PMTESTWINDOW;
PM_TEST_API BOOL PmTestQueryWindow(HWND hwnd, PMTESTWINDOW *pinfo);
PM_TEST_API ULONG PmTestCountWindows(void); /* live windows, the desktop not counted */

typedef struct {
    BOOL fSystem;   /* a system pointer, else a resource of the main module */
    ULONG ulId;     /* the system pointer number or the resource id */
    LONG xHotspot;  /* platform coordinates in the picture */
    LONG yHotspot;
    ULONG aulRows[32]; /* the picture, 32 x 32, row 0 at the top, bit 31 leftmost */
} PMTESTPOINTER;
PM_TEST_API BOOL PmTestQueryPointer(HPTR hptr, PMTESTPOINTER *pinfo);
PM_TEST_API BOOL PmTestCurrentPointer(PMTESTPOINTER *pinfo);

/* The clipboard without rendering anything. */
PM_TEST_API BOOL PmTestClipboardFormat(ULONG fmt, PULONG pulData, PULONG pflInfo);
PM_TEST_API HWND PmTestClipboardOwner(void);
PM_TEST_API BOOL PmTestClipboardOpen(void);

PM_TEST_API ULONG PmTestBeepCount(void);
PM_TEST_API BOOL PmTestBeep(ULONG i, PULONG pfrequency, PULONG pduration);
PM_TEST_API void PmTestClearBeeps(void);

/* Leak counts: presentation spaces (memory ones, and window and screen
 * ones not yet released), bitmaps, live shared memory blocks, loaded
 * pointers. */
PM_TEST_API ULONG PmTestCountPresentationSpaces(void);
PM_TEST_API ULONG PmTestCountBitmaps(void);
PM_TEST_API ULONG PmTestCountSharedMem(void);
PM_TEST_API ULONG PmTestCountPointers(void);

#ifdef __cplusplus
}
#endif

#endif /* PM_PMTEST_H */
