/*
 * zelos2.h --
 *
 *	What the parts of the platform port share: the drawable record
 *	behind every Window and Pixmap id, the process-wide platform values
 *	read at start-up, the window table, and the procedures one part of
 *	the port calls in another.
 */
#ifndef ZEL_OS2_ZELOS2_H
#define ZEL_OS2_ZELOS2_H

#include "zel/api.h"
#include "zel/notifier.h"
#include "zel/os2port.h"
#include "zel/window.h"

#include "pm/pmgpi.h"
#include "pm/pmwin.h"

/*
 * ZelOS2Drawable --
 *
 *	The record behind every X11 Window, Pixmap and Drawable id; the id is
 *	its address.  A window's record has two holders, the toolkit (through
 *	the window record in owner) and the platform window: the record is
 *	freed when the second of them lets go, which the state bits record.
 *
 *	A window destroyed together with its parent is never handed back:
 *	the core frees its record and leaves the platform window to go with
 *	the parent's.  The core's window table tells whether a window record
 *	still holds its id, so the port asks it (ZelOS2IsLive) before it
 *	follows an owner, and never reads a record that may have been freed.
 */
enum {
    ZEL_OS2_PIXMAP = 1,
    ZEL_OS2_WINDOW = 2,
    ZEL_OS2_FRAME = 3 /* the platform frame around a top-level window */
};

enum {
    ZEL_OS2_TOOLKIT_GONE = 0x1, /* the window record let go */
    ZEL_OS2_PM_GONE = 0x2,      /* the platform window was destroyed */
    ZEL_OS2_CREATING = 0x4,     /* the platform window is being made */
    ZEL_OS2_BY_ID = 0x8         /* made by XCreateWindow: the record that
                                 * holds the id is the owner */
};

struct ZelOS2Drawable {
    int kind;
    LHANDLE handle; /* HWND of a window or frame, HBITMAP of a pixmap */
    union {
        Zel_Window *winPtr; /* windows and frames; null for the root */
        Colormap colormap;  /* pixmaps */
    } owner;
    int depth;   /* pixmaps */
    HWND window; /* pixmaps: the window the pixmap was made for */
    HDC dc;      /* pixmaps: the memory device context */
    HPS ps;      /* pixmaps: the memory presentation space */
    unsigned state;
};

#define ZelOS2DrawableOf(id) ((ZelOS2Drawable *)(id))

/*
 * The platform values of the process, read once at module load.
 */
struct ZelOS2Platform {
    HMODULE module;
    int initialised;
    HAB hab;
    HMQ hmq;
    HWND desktop; /* the desktop window's own handle */
    LONG screenWidth, screenHeight;
    LONG titleBarHeight;
    LONG borderWidth, borderHeight;
    LONG sizeBorderWidth, sizeBorderHeight;
    LONG dlgFrameWidth, dlgFrameHeight;
    LONG caps[CAPS_COUNT];
    HDC memDC;           /* a memory device context for the display */
    HPS memPS;           /* on it, in pixels, with character mode 2 */
    HBITMAP screenBitmap; /* screen-sized, set into memPS */
    LONG lctEntries;     /* logical colour table size, 0 when none */
};

extern "C" ZelOS2Platform zelOS2;
extern "C" Display *zelOS2Display;

/* Start-up and shut-down of the platform for the process (start.cpp). */
extern "C" unsigned long ZelOS2DllInitTerm(HMODULE module, unsigned long flag);
extern "C" void ZelOS2StartPM(void);
extern "C" void ZelOS2StopPM(void);
extern "C" void ZelOS2RegisterClasses(void);
extern "C" void ZelOS2Restart(void);
extern "C" HMODULE ZelOS2GetModuleHandle(void);
extern "C" HAB ZelOS2GetAnchorBlock(void);

/* The display (display.cpp). */
extern "C" Display *ZelOS2BuildDisplay(const char *name);

/* The notifier's wait on the message queue (event_wait.cpp). */
extern "C" int ZelOS2WaitForEvent(struct pollfd *fds, int numFds, Mox_Time *blockTime);
extern "C" void ZelModalDrain(void);

/* Window table: platform window handle -> drawable (window_table.cpp). */
extern "C" ZelOS2Drawable *ZelOS2LookupWindow(HWND hwnd);
extern "C" void ZelOS2EnterWindow(HWND hwnd, ZelOS2Drawable *drawPtr);
extern "C" void ZelOS2ForgetWindow(HWND hwnd);
extern "C" void ZelOS2ClearWindowTable(void);

/* Window objects (window/window_objects.cpp). */
extern "C" int ZelOS2WindowHeight(ZelOS2Drawable *drawPtr);
extern "C" int ZelOS2WindowWidth(ZelOS2Drawable *drawPtr);
extern "C" void ZelOS2WindowDestroyed(HWND hwnd);
extern "C" int ZelOS2IsLive(Zel_Window *winPtr, Window id);
extern "C" Zel_Window *ZelOS2Owner(ZelOS2Drawable *drawPtr);
extern "C" int ZelOS2LiveWindows(void);

/* Window procedures and event translation (window/window_proc.cpp,
 * window/event_translate.cpp). */
extern "C" MRESULT ZelOS2ChildProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
extern "C" MRESULT ZelOS2TopLevelProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
extern "C" MRESULT ZelOS2FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
extern "C" PFNWP zelOS2OldFrameProc; /* the frame procedure the frames had */
extern "C" void ZelOS2TranslateEvent(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
extern "C" unsigned int ZelOS2KeyState(ULONG msg, MPARAM mp1, MPARAM mp2);
extern "C" Zel_Window *ZelOS2WindowRecord(HWND hwnd);

/* Pointer, grab and focus emulation (pointer/pointer.cpp). */
extern "C" void ZelOS2PointerReset(void);
extern "C" void ZelOS2WindowGone(Zel_Window *winPtr);
extern "C" int ZelOS2PointerEvent(XEvent *eventPtr, Zel_Window *winPtr);

/*
 * Calls into the parts of the port that manage top-level frames,
 * cursors, colours and the clipboard.
 */
extern "C" void ZelOS2SetWindowPointer(Zel_Window *winPtr);
extern "C" ULONG ZelOS2FrameFlags(Zel_Window *winPtr); /* 0 before the frame exists */
extern "C" void ZelOS2FrameMoved(Zel_Window *winPtr, SWP *swpPtr);
/* Moves and sizes a framed top-level's frame; 0 when it has none. */
extern "C" int ZelOS2PlaceFrame(Zel_Window *winPtr, int x, int y, int width, int height,
                                unsigned int mask);
extern "C" void ZelOS2RealizeFramePalette(HWND frame);
extern "C" void ZelOS2AdjustTrackInfo(Zel_Window *winPtr, TRACKINFO *trackPtr);
extern "C" MRESULT ZelOS2RenderClipboard(Zel_Window *winPtr, ULONG format);
/* Selects the colormap's palette into the presentation space (color/). */
extern "C" HPAL ZelOS2SelectColormap(HPS hps, Colormap colormap);

#endif /* ZEL_OS2_ZELOS2_H */
