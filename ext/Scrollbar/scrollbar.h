/*
 * scrollbar.h --
 *
 *	The scrollbar's record and what its sources share.  A scrollbar
 *	only draws, answers geometry questions and converts between pixels
 *	and fractions; what a click or a drag does belongs to Perl code,
 *	which reads the options kept here.
 */
#ifndef ZEL_EXT_SCROLLBAR_SCROLLBAR_H
#define ZEL_EXT_SCROLLBAR_SCROLLBAR_H

#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>

#undef Move
#undef Copy
#undef Null

#include "zel/kit.h"
#include "zel/resources.h"

/* The parts of a scrollbar, as identify and activate number them. */
enum ZelScrollbarElement {
    ZEL_SCROLLBAR_OUTSIDE,
    ZEL_SCROLLBAR_ARROW1,       /* top or left */
    ZEL_SCROLLBAR_TROUGH1,
    ZEL_SCROLLBAR_SLIDER,
    ZEL_SCROLLBAR_TROUGH2,
    ZEL_SCROLLBAR_ARROW2        /* bottom or right */
};

/* flags: the view was last set as fractions, not as units. */
#define ZEL_SCROLLBAR_NEW_STYLE ZEL_KIT_USER_BIT

struct ZelScrollbar {
    ZelKitWidget kit;
    Zel_Uid orient;             /* -orient */
    int vertical;               /* from orient */
    int width;                  /* -width: the bar's thickness without inset, always odd */
    LangCallback *command;      /* -command, for the bindings */
    int repeatDelay;            /* -repeatdelay, ms */
    int repeatInterval;         /* -repeatinterval, ms */
    int jump;                   /* -jump */
    Zel_3DBorder *activeBorder; /* -activebackground */
    int activeRelief;           /* -activerelief */
    XColor *troughColor;        /* -troughcolor */
    GC troughGC;
    int elementBorderWidth;     /* -elementborderwidth; below 0: the border width */
    Cursor cursor;              /* -cursor */
    char *takeFocus;            /* -takefocus */

    /* Geometry, from the window's current size. */
    int arrowLength;            /* along the bar, each arrow */
    int sliderFirst;            /* the slider's ends along the bar, from the window's edge */
    int sliderLast;
    int activeElement;          /* ZEL_SCROLLBAR_ARROW1, _SLIDER, _ARROW2 or _OUTSIDE */

    /* The view, as the last "set" gave it. */
    int totalUnits, windowUnits, firstUnit, lastUnit;
    double firstFraction, lastFraction;
};

extern const ZelKitClass zelScrollbarClass;

/* The creation command "scrollbar". */
int Zel_ScrollbarCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv);

/* Along the bar and across it: thickness is the window's width of a
 * vertical bar, length the other side. */
int ZelScrollbarThickness(const ZelScrollbar *scrollPtr);
int ZelScrollbarLength(const ZelScrollbar *scrollPtr);

/* The slider's place from the fractions and the window's size, and the
 * size asked for. */
void ZelScrollbarGeometry(ZelKitWidget *widgetPtr);

/* The element at a window point. */
ZelScrollbarElement ZelScrollbarElementAt(const ZelScrollbar *scrollPtr, int x, int y);

/* The subcommand table and the idle display (scrollbar_cmd.cpp,
 * scrollbar_draw.cpp). */
extern const ZelKitSubcommandTable zelScrollbarCommands;
void ZelScrollbarDisplay(ZelKitWidget *widgetPtr, unsigned what);

#endif /* ZEL_EXT_SCROLLBAR_SCROLLBAR_H */
