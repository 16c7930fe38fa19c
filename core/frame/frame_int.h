/*
 * frame_int.h --
 *
 *	The record of a frame or toplevel, shared by its creation and its
 *	widget command.  A frame picks its class, visual and colormap once,
 *	when it is made; a toplevel also its screen.
 */
#ifndef ZEL_CORE_FRAME_INT_H
#define ZEL_CORE_FRAME_INT_H

#include "core/window/window_int.h"
#include "zel/config.h"
#include "zel/resources.h"

/* The option kind bits of the two widgets. */
#define ZEL_FRAME_KIND 0x100
#define ZEL_TOPLEVEL_KIND 0x200

/* flags bits. */
#define ZEL_FRAME_REDRAW_PENDING 0x1
#define ZEL_FRAME_GOT_FOCUS 0x4

struct ZelFrame {
    Zel_Window *window;         /* NULL once the window is gone */
    Display *display;
    Mox_Interp *interp;
    Mox_Command widgetCmd;
    char *className;            /* -class */
    int kindMask;               /* ZEL_FRAME_KIND or ZEL_TOPLEVEL_KIND */
    char *screenName;           /* -screen, toplevel only */
    Arg visualValue;            /* -visual */
    char *colormapName;         /* -colormap */
    Colormap colormap;          /* made or shared at creation; freed with the record */
    Zel_3DBorder *border;       /* -background */
    int borderWidth;
    int relief;
    int highlightWidth;         /* never negative */
    XColor *highlightBgColor;
    XColor *highlightColor;
    int width;
    int height;
    Cursor cursor;
    char *takeFocus;
    int flags;
};

/* The options of both kinds; rows carry the kind bits they serve. */
extern Zel_ConfigSpec zelFrameConfigSpecs[];

/*
 * The options fixed once the window exists.  At creation they decide the
 * window; afterwards the widget command refuses to change them.  The
 * word's second character picks the candidates.
 */
enum ZelFrameStage { ZEL_FRAME_CREATING, ZEL_FRAME_CREATED };
const char *ZelFrameFixedOption(const char *word, int kindMask, ZelFrameStage stage);

/* The widget command and the record's life (frame_widget.cpp). */
extern "C" Mox_CmdProc ZelFrameWidgetCmd;
extern "C" void ZelFrameCmdDeletedProc(ClientData clientData);
extern "C" void ZelFrameEventProc(ClientData clientData, XEvent *eventPtr);
extern "C" void ZelFrameMap(ClientData clientData);
int ZelFrameConfigure(Mox_Interp *interp, ZelFrame *framePtr, int argc, Arg *argv,
                      int flags);

#endif /* ZEL_CORE_FRAME_INT_H */
