/*
 * wmcmd.h --
 *
 *	The subcommands of the "wm" command.  Each gets the call's words and
 *	the top-level they name (with its record), and answers the query or
 *	makes the change; the dispatcher (wm_cmd.cpp) has checked the count
 *	of words.
 */
#ifndef ZEL_OS2_WMCMD_WMCMD_H
#define ZEL_OS2_WMCMD_WMCMD_H

#include "os2/wm/wm.h"

struct WmCall {
    Zel_Window *mainWin;   /* the command's application */
    Mox_Interp *interp;
    int argc;
    Arg *argv;             /* "wm", subcommand, window, values... */
    Zel_Window *winPtr;
    ZelWmInfo *wmPtr;

    const char *word(int i) const { return LangString(argv[i]); }
    bool isQuery() const { return argc == 3; }
};

typedef int WmSubcommand(WmCall *call);

/* Results and errors shared by the subcommands (wm_cmd.cpp). */
int WmError(WmCall *call, const char *first, ...);
int WmSetText(WmCall *call, const char *text);
int WmSetInts(WmCall *call, int count, const int *values);
/* Parses words first .. first + count - 1 as integers; 1 with the
 * conversion's message. */
int WmGetInts(WmCall *call, int first, int count, int *values);
/* The window of a path, made to exist; null with the message. */
Zel_Window *WmNamedWindow(WmCall *call, int i);
/* positionfrom and sizefrom: the query, or the bits a value sets. */
int WmWhoFrom(WmCall *call, long userBit, long programBit);
/* "can't <what> <path>: it is an icon for <path>", or 0. */
int WmRefuseIcon(WmCall *call, const char *what);

/* Geometry and size hints (wm_geometry.cpp). */
WmSubcommand WmAspect, WmGeometry, WmGrid, WmMaxsize, WmMinsize, WmPositionfrom,
    WmResizable, WmSizefrom;

/* Hints, names and icons (wm_hints.cpp). */
WmSubcommand WmClient, WmCommand, WmFocusmodel, WmGroup, WmIconbitmap, WmIconmask,
    WmIconname, WmIconposition, WmIconwindow, WmTitle, WmTransient;

/* State, stacking, attributes, protocols (wm_state.cpp). */
WmSubcommand WmCapture, WmColormapwindows, WmDeiconify, WmFrame, WmIconify,
    WmOverrideredirect, WmProtocol, WmRelease, WmSaveunder, WmState, WmTracing, WmWithdraw;

#endif /* ZEL_OS2_WMCMD_WMCMD_H */
