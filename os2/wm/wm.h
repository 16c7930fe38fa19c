/*
 * wm.h --
 *
 *	The port's window manager: on this platform the toolkit decorates
 *	its own top-level windows.  Each top-level has a record with the
 *	hints, titles, size limits, gridding and requested geometry that
 *	X11 programs hand a window manager; from it the port computes where
 *	the top-level's platform frame goes and how large it is.  The
 *	records (os2/wm), the frames and their events (os2/frame) and the
 *	"wm" command (os2/wmcmd) share what is declared here.
 */
#ifndef ZEL_OS2_WM_WM_H
#define ZEL_OS2_WM_WM_H

#include "os2/zelos2.h"
#include "zel/lang.h"

/* X11 window-manager hint bits of ZelWmInfo.hintFlags. */
enum {
    ZEL_WM_INPUT_HINT = 0x1,
    ZEL_WM_STATE_HINT = 0x2,
    ZEL_WM_ICON_PIXMAP_HINT = 0x4,
    ZEL_WM_ICON_WINDOW_HINT = 0x8,
    ZEL_WM_ICON_POSITION_HINT = 0x10,
    ZEL_WM_ICON_MASK_HINT = 0x20,
    ZEL_WM_WINDOW_GROUP_HINT = 0x40
};

/* Initial states. */
enum { ZEL_WM_WITHDRAWN = 0, ZEL_WM_NORMAL = 1, ZEL_WM_ICONIC = 3 };

/* X11 size-hint bits of ZelWmInfo.sizeHintsFlags. */
enum {
    ZEL_WM_US_POSITION = 0x1,
    ZEL_WM_US_SIZE = 0x2,
    ZEL_WM_P_POSITION = 0x4,
    ZEL_WM_P_SIZE = 0x8,
    ZEL_WM_P_RESIZE_INC = 0x40,
    ZEL_WM_P_ASPECT = 0x80,
    ZEL_WM_P_BASE_SIZE = 0x100,
    ZEL_WM_GRID_HINTS = ZEL_WM_P_RESIZE_INC | ZEL_WM_P_BASE_SIZE
};

/* ZelWmInfo.flags. */
enum {
    ZEL_WM_NEVER_MAPPED = 0x1,
    ZEL_WM_UPDATE_PENDING = 0x2,
    ZEL_WM_NEGATIVE_X = 0x4,          /* x counts from the right edge */
    ZEL_WM_NEGATIVE_Y = 0x8,          /* y counts from the bottom edge */
    ZEL_WM_SIZE_HINTS_CHANGED = 0x10,
    ZEL_WM_FRAME_CHANGE = 0x20,       /* the port itself is moving the frame */
    ZEL_WM_RECORD_ONLY = 0x40,        /* geometry goes to the window record */
    ZEL_WM_MOVE_PENDING = 0x80,
    ZEL_WM_COLORMAPS_EXPLICIT = 0x100,
    ZEL_WM_ADDED_TOPLEVEL_COLORMAP = 0x200,
    ZEL_WM_WIDTH_NOT_RESIZABLE = 0x400,
    ZEL_WM_HEIGHT_NOT_RESIZABLE = 0x800
};

/* Frame creation flags and styles of the platform. */
enum {
    ZEL_WM_FCF_TITLEBAR = 0x1,
    ZEL_WM_FCF_SIZEBORDER = 0x8,
    ZEL_WM_FCF_DLGBORDER = 0x100,
    ZEL_WM_FCF_BORDER = 0x200,
    ZEL_WM_FCF_DEFAULT = 0x183B,      /* title, menu, sizing border, min/max, task list */
    ZEL_WM_FCF_OVERRIDE = 0x1200,     /* thin border */
    ZEL_WM_FCF_TRANSIENT = 0x1000,    /* no border */
    ZEL_WM_FRAME_STYLE = 0x30000000   /* clip children and siblings */
};

/* A callback for a window-manager protocol (WM_DELETE_WINDOW ...). */
struct ZelWmProtocol {
    Atom protocol;
    ZelWmProtocol *next;
    Mox_Interp *interp;
    LangCallback *callback;
};

struct ZelWmInfo {
    Zel_Window *winPtr;
    ZelOS2Drawable *frame;      /* kind ZEL_OS2_FRAME; null before the first map */
    Zel_Uid title;              /* null: the window's name is shown */
    Zel_Uid iconName;
    Window master;              /* transient for this window, or None */

    /* X11 window-manager hints. */
    long hintFlags;
    int input;                  /* 0 active, 1 passive focus model */
    int initialState;
    Pixmap iconPixmap;
    Window iconWindow;
    int iconX, iconY;
    Pixmap iconMask;
    Window windowGroup;

    char *leaderName;
    char *masterName;
    Zel_Window *icon;           /* the top-level used as this one's icon */
    Zel_Window *iconFor;        /* the top-level this one is the icon of */
    int withdrawn;

    /* Size limits the platform's tracking gave. */
    int defMinWidth, defMinHeight;
    int defMaxWidth, defMaxHeight;

    /* X11 size hints; sizes in grid units while gridded. */
    long sizeHintsFlags;
    int minWidth, minHeight;
    int maxWidth, maxHeight;    /* 0 or less: the default */
    Zel_Window *gridWin;
    int widthInc, heightInc;
    int minAspectX, minAspectY, maxAspectX, maxAspectY;
    int reqGridWidth, reqGridHeight;
    int gravity;

    int width, height;          /* asked for by "wm geometry" or the user; -1 none */
    int x, y;                   /* the frame's corner, see the NEGATIVE flags */
    int borderWidth, borderHeight; /* the client's offset in the frame */
    int decorWidth, decorHeight;   /* frame size less client size */
    int configWidth, configHeight; /* client size last given to the frame */
    ULONG frameStyle;
    ULONG frameFlags;

    Zel_Window **cmapList;      /* windows with colormaps of their own */
    int cmapCount;
    ZelWmProtocol *protocols;
    int cmdArgc;
    char **cmdArgv;
    char *clientMachine;
    int flags;
    ZelWmInfo *next;            /* all records, newest first */
    Arg commandValue;           /* what "wm command" was given */
};

static inline ZelWmInfo *
ZelWmOf(Zel_Window *winPtr)
{
    return winPtr != NULL ? (ZelWmInfo *)winPtr->wmRecord : NULL;
}

static inline bool
ZelWmGridded(const ZelWmInfo *wmPtr)
{
    return wmPtr->gridWin != NULL;
}

/* Records (records.cpp). */
extern "C" ZelWmInfo *zelWmList;
extern "C" void ZelWmScheduleUpdate(ZelWmInfo *wmPtr);
extern "C" void ZelWmUpdateNow(ZelWmInfo *wmPtr);
extern "C" void ZelWmMapWhenIdle(Zel_Window *winPtr);
extern "C" void ZelWmSetButtonEvents(Zel_Window *winPtr, bool wanted);

/* Geometry (geometry.cpp). */
extern "C" void ZelWmUpdateGeometry(ClientData clientData);
extern "C" void ZelWmSetDecoration(ZelWmInfo *wmPtr);
extern "C" void ZelWmMaxSize(ZelWmInfo *wmPtr, int *widthPtr, int *heightPtr);
extern "C" void ZelWmGridToPixels(ZelWmInfo *wmPtr);
extern "C" int ZelWmToGridWidth(ZelWmInfo *wmPtr, int pixels);
extern "C" int ZelWmToGridHeight(ZelWmInfo *wmPtr, int pixels);

/* Frames (os2/frame). */
extern "C" void ZelWmSetFramePos(ZelWmInfo *wmPtr, HWND behind, LONG x, LONG y, LONG cx,
                                 LONG cy, ULONG fl);
extern "C" void ZelWmIconify(Zel_Window *winPtr);
extern "C" void ZelWmDeiconify(Zel_Window *winPtr);
extern "C" void ZelWmDestroyFrame(ZelWmInfo *wmPtr);
extern "C" void ZelWmRealizePalettes(ZelWmInfo *wmPtr);
extern "C" void ZelWmSetProtocol(ZelWmInfo *wmPtr, Mox_Interp *interp, Atom protocol,
                                 Arg callback);
extern "C" ZelWmProtocol *ZelWmFindProtocol(ZelWmInfo *wmPtr, Atom protocol);
extern "C" void ZelWmFreeProtocols(ZelWmInfo *wmPtr);

#endif /* ZEL_OS2_WM_WM_H */
