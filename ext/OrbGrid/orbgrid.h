/*
 * orbgrid.h --
 *
 *	The spreadsheet grid: a window of rows and columns whose cells hold
 *	display items, with header rows and columns that stay in place while
 *	the rest scrolls.  This header holds the widget record and what the
 *	module's sources share: the idle machinery, the cells, the sizes and
 *	the subcommands.  The data set is in data.h; the view (scrolling,
 *	drawing, formatting, selection) keeps its own records behind the
 *	pointers and procedures declared at the end.
 */
#ifndef ZEL_EXT_ORBGRID_ORBGRID_H
#define ZEL_EXT_ORBGRID_ORBGRID_H

#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>

#undef Move
#undef Copy
#undef Null

#include "zel/kit.h"
#include "zel/orb.h"
#include "zel/resources.h"

#include "data.h"

/*
 * Bits of kit.flags.  The focus is the kit's ZEL_KIT_GOT_FOCUS; the
 * idle callback and its pending resize and redraw are the kit's layout
 * pass and the bits it was asked for.
 */
#define ORBGRID_REBUILD_VIEW ZEL_KIT_USER_BIT            /* the view must be built again */
#define ORBGRID_MARK_SELECTION (ZEL_KIT_USER_BIT << 1)   /* the selection marks too */
#define ORBGRID_REDRAW_HIGHLIGHT (ZEL_KIT_USER_BIT << 2) /* the focus ring must be drawn */

/* What OrbGridSchedule asks of the idle pass. */
enum {
    ORBGRID_RESIZE = 1,
    ORBGRID_REDRAW = 2
};

/* One axis's scroll state: offset counts the scrollable lines hidden
 * before the first one shown. */
struct OrbGridScroll {
    LangCallback *command;      /* -xscrollcommand, -yscrollcommand */
    int max;                    /* the largest useful offset */
    int offset;
    int unit;                   /* lines per unit step */
    double window;              /* the visible part of the scrollable extent */
};

struct OrbGridView;             /* the visible cells */
struct OrbGridPaint;            /* the context of a redraw in progress */

/*
 * OrbGridWidget --
 *
 *	The kit's head carries the window, the focus bit and the frame's
 *	options: kit.border is -highlightbackground (the frame and the
 *	window's background), kit.highlightColor -highlightcolor and
 *	kit.inset the cell area's distance from the window's edge
 *	(-highlightthickness plus -borderwidth).  Items find the grid
 *	through their clientData, so dispData need not come first.
 */
struct OrbGridWidget {
    ZelKitWidget kit;
    OrbDispData dispData;
    int reqSize[2];             /* -width columns, -height rows */
    int selBorderWidth;         /* -selectborderwidth */
    Zel_3DBorder *selectBorder; /* -selectbackground */
    XColor *normalFg;           /* -foreground */
    XColor *normalBg;           /* -background */
    XColor *selectFg;           /* -selectforeground */
    Zel_Uid state;              /* -state: normal or disabled */
    GC backgroundGC;
    GC selectGC;
    GC anchorGC;
    XFontStruct *font;          /* -font */
    Cursor cursor;              /* -cursor */
    GC highlightGC;
    int padX, padY;             /* -padx, -pady, for the item styles */
    Zel_Uid selectMode;         /* -selectmode */
    Zel_Uid selectUnit;         /* -selectunit */
    int anchor[2];              /* cells; -1 -1 when none */
    int dropSite[2];
    int dragSite[2];
    LangCallback *editNotifyCmd, *editDoneCmd;
    LangCallback *formatCmd;    /* -formatcmd */
    LangCallback *sizeCmd;      /* -sizecmd */
    char *takeFocus;            /* -takefocus */
    int serial;                 /* redraws of the mapped window */
    OrbGridData *data;
    OrbGridView *view;          /* NULL until first built */
    int margin[2];              /* -leftmargin columns, -topmargin rows */
    int floatingRows, floatingCols;
    OrbDItemType *itemType;     /* -itemtype: the type of new cells' items */
    int exposeArea[4];          /* x1 y1 x2 y2 to redraw; ORBGRID_NO_AREA empty */
    OrbGridPaint *paint;        /* set only while a redraw draws */
    OrbGridScroll scroll[2];    /* horizontal, vertical */
    int fontSize[2];            /* width of "0", line height */
    OrbGridSizeSpec defSize[2]; /* columns, rows */
    OrbLinkList heldBorders;    /* kept for the formatting */
    OrbLinkList selection;      /* blocks, oldest first */
    OrbLinkList mappedWindows;  /* window items shown */
    int formatSerial;
    XFontStruct *measuredFont;  /* the font fontSize was measured in */
};

#define ORBGRID_NO_AREA 10000, 10000, 0, 0

/* The grid behind a subcommand's client data or a kit record. */
inline OrbGridWidget *
OrbGridOf(void *record)
{
    return (OrbGridWidget *)record;
}

/* The creation command "orbGrid" and the kind (widget.cpp). */
int OrbGridCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv);
extern const ZelKitClass orbGridClass;

/* Resize or redraw at idle time (ORBGRID_RESIZE, ORBGRID_REDRAW);
 * whatever the mapping.  A resize is done first and asks for the redraw
 * in turn. */
void OrbGridSchedule(OrbGridWidget *gridPtr, int kind);

/* The widget command: the Orb dispatcher over the 23 subcommands
 * (commands.cpp). */
int OrbGridWidgetCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv);

/*
 * Cells (cells.cpp).  Every cell freed, whatever the path, goes through
 * OrbGridFreeCell: a window item leaves mappedWindows before it is
 * freed.
 */
OrbGridCell *OrbGridFindCell(OrbGridWidget *gridPtr, int x, int y);
OrbGridCell *OrbGridMakeCell(OrbGridWidget *gridPtr, int x, int y);
void OrbGridFreeItem(OrbGridWidget *gridPtr, OrbDItem *itemPtr);
void OrbGridFreeCell(OrbGridWidget *gridPtr, OrbGridCell *cellPtr);
void OrbGridFreeCells(OrbGridWidget *gridPtr);
int OrbGridConfigCell(OrbGridWidget *gridPtr, OrbGridCell *cellPtr, int argc, Arg *argv,
                      int flags, int force);

/*
 * Sizes (size.cpp): the size asked for, the default pixel sizes, the
 * size specs and their parser.
 */
void OrbGridResize(OrbGridWidget *gridPtr);
void OrbGridMeasureFont(OrbGridWidget *gridPtr);
int OrbGridSizeSpecConfigure(Mox_Interp *interp, OrbGridWidget *gridPtr, int argc, Arg *argv,
                             OrbGridSizeSpec *specPtr, int *changedPtr);
int OrbGridParseChars(Mox_Interp *interp, const char *text, double *charsPtr);
/* chars times a character size, truncated, within the int range. */
int OrbGridCharPixels(double chars, int charSize);

/* 1 when word is a prefix of name over its own length (an empty word
 * is none). */
int OrbGridIsPrefix(const char *word, const char *name);
/* A prefix of rows (1) or of columns (0), or "wrong dimension". */
int OrbGridParseDimension(Mox_Interp *interp, Arg word, const char *rows, const char *columns,
                          int *dimPtr);
void OrbGridSetResult(Mox_Interp *interp, const char *text);

/* The subcommands of the module's own sources. */
Mox_CmdProc OrbGridSetCmd, OrbGridUnsetCmd, OrbGridEntrycgetCmd, OrbGridEntryconfigureCmd;
Mox_CmdProc OrbGridSizeCmd, OrbGridSortCmd;

/*
 * The view.  Its procedures below have stand-ins (view_fillers.cpp)
 * until the view's own sources define them: the stand-in subcommands
 * fail with a message that names them, the others do nothing.
 */
Mox_CmdProc OrbGridBdtypeCmd, OrbGridFormatCmd, OrbGridGeometryInfoCmd, OrbGridNearestCmd;
Mox_CmdProc OrbGridSelectionCmd;
Mox_CmdProc OrbGridViewCmd;                     /* xview and yview */
int OrbGridInfoBbox(OrbGridWidget *gridPtr, Mox_Interp *interp, int x, int y);
void OrbGridRedraw(OrbGridWidget *gridPtr);
/* Exposes cells (sites[0], sites[2]) and (sites[1], sites[3]). */
void OrbGridExposeSites(OrbGridWidget *gridPtr, const int sites[4], int unitAware);
void OrbGridFreeView(OrbGridWidget *gridPtr, OrbGridView *viewPtr);
void OrbGridReleaseHeld(OrbGridWidget *gridPtr, int all);
void OrbGridFreeSelection(OrbGridWidget *gridPtr);

#endif /* ZEL_EXT_ORBGRID_ORBGRID_H */
