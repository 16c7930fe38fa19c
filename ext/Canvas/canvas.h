/*
 * canvas.h --
 *
 *	The canvas widget's record and what the canvas's own sources share:
 *	the kit class, the display list and its walks, damage and redraw,
 *	the view, and the procedures of item bindings, picking, focus and
 *	the text selection (bind.cpp).  Item types see none of this; they
 *	include item.h.
 *
 *	Coordinates: item geometry is in doubles, boxes, damage, the origin
 *	and the scroll region in ints, all in canvas coordinates.  Window x
 *	= canvas x - xOrigin; the drawing area is the window less `inset`
 *	pixels on every side.
 */
#ifndef ZEL_EXT_CANVAS_CANVAS_H
#define ZEL_EXT_CANVAS_CANVAS_H

#include "item.h"

struct ZelPostscriptInfo;

/* Bits of kit.flags beyond the kit's own. */
#define ZEL_CANVAS_DAMAGED (ZEL_KIT_USER_BIT << 0)          /* the redraw area holds damage */
#define ZEL_CANVAS_REDRAW_BORDERS (ZEL_KIT_USER_BIT << 1)   /* draw frame and ring next time */
#define ZEL_CANVAS_REPICK_NEEDED (ZEL_KIT_USER_BIT << 2)    /* the next redraw picks again first */
#define ZEL_CANVAS_UPDATE_SCROLLBARS (ZEL_KIT_USER_BIT << 3) /* call the scroll commands */
#define ZEL_CANVAS_LEFT_GRABBED_ITEM (ZEL_KIT_USER_BIT << 4) /* left the current item, button down */
#define ZEL_CANVAS_REPICK_IN_PROGRESS (ZEL_KIT_USER_BIT << 5) /* a made-up Leave is being delivered */

/*
 * ZelCanvas --
 *
 *	One per canvas widget.  The kit's head holds the window, the widget
 *	command, the flags and the decoration options (-background is
 *	kit.border).
 */
struct ZelCanvas {
    ZelKitWidget kit;
    Zel_CanvasItem *firstItem;          /* the display list, bottom (drawn first) ... */
    Zel_CanvasItem *lastItem;           /* ... to top */
    GC pixmapGC;                        /* clears the redraw pixmap and copies it out */
    int width, height;                  /* -width, -height: the drawing area asked for */
    int redrawX1, redrawY1, redrawX2, redrawY2; /* the damage, while ZEL_CANVAS_DAMAGED */
    int confine;                        /* -confine */
    Zel_CanvasTextInfo textInfo;
    int insertOnTime, insertOffTime;    /* -insertontime, -insertofftime (ms) */
    int insertBlinkHandler;             /* the blink timer, 0 when none */
    int xOrigin, yOrigin;               /* the canvas point at the window's corner */
    int drawableXOrigin, drawableYOrigin; /* the canvas point at the redraw pixmap's corner */
    Zel_BindingTable *bindingTable;     /* made by the first "bind" */
    Zel_CanvasItem *currentItem;        /* the item under the pointer, tagged "current" */
    Zel_CanvasItem *newCurrentItem;     /* the item about to become current */
    double closeEnough;                 /* -closeenough */
    XEvent pickEvent;                   /* the event the current item was picked with */
    int state;                          /* the last modifier and button state */
    LangCallback *xScrollCmd, *yScrollCmd; /* -xscrollcommand, -yscrollcommand */
    int scrollX1, scrollY1, scrollX2, scrollY2; /* the scroll region, all 0 when none */
    Arg regionString;                   /* -scrollregion, NULL when unset */
    int xScrollIncrement, yScrollIncrement; /* -xscrollincrement, -yscrollincrement */
    ZelKitScan xScan, yScan;            /* "scan mark": the pointer and the origin */
    Zel_CanvasItem *hotItem;            /* the id cache: the item last found by id or made */
    Zel_CanvasItem *hotPrevItem;        /* the item believed to precede it */
    Cursor cursor;                      /* -cursor */
    char *takeFocus;                    /* -takefocus, only kept */
    double pixelsPerMM;                 /* of the screen, fixed at creation */
    int nextId;                         /* of the next item made; only grows */
    ZelPostscriptInfo *psInfo;          /* of a PostScript output under way */
};

extern const ZelKitClass zelCanvasClass;

/* The creation command "canvas". */
int CanvasCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv);

/* The widget command's table (canvas_cmd.cpp) and its text-editing and
 * view rows (text_cmd.cpp, view.cpp). */
extern const ZelKitSubcommandTable zelCanvasCommands;
ZelKitCommandProc CanvasDcharsCmd, CanvasFocusCmd, CanvasIcursorCmd, CanvasIndexCmd,
    CanvasInsertCmd, CanvasSelectCmd;
ZelKitCommandProc CanvasCanvasxCmd, CanvasCanvasyCmd, CanvasScanCmd, CanvasXviewCmd,
    CanvasYviewCmd;
/* "postscript": the whole argument vector. */
ZelKitCommandProc CanvasPostscriptCmd;

/*
 * The display list (tags.cpp).  A walk returns the items a tagOrId
 * selects, bottom first, and survives the deletion of the item it
 * stands on.
 */
struct ZelTagSearch {
    ZelCanvas *canvasPtr;
    Zel_Uid tag;                        /* NULL: every item */
    Zel_CanvasItem *prevItem;           /* before the item returned last; NULL at the bottom */
    Zel_CanvasItem *currentItem;        /* the item returned last */
    int searchDone;
};

Zel_CanvasItem *CanvasTagSearchFirst(ZelCanvas *canvasPtr, Arg tagOrId,
                                     ZelTagSearch *searchPtr);
Zel_CanvasItem *CanvasTagSearchNext(ZelTagSearch *searchPtr);
/* With tag NULL the item's id goes to the result as a list element;
 * otherwise the item gets the tag unless it has it. */
void CanvasApplyToItem(Mox_Interp *interp, Zel_CanvasItem *itemPtr, Zel_Uid tag);
int CanvasFindItems(Mox_Interp *interp, ZelCanvas *canvasPtr, int argc, Arg *argv,
                    Arg newTag, const char *cmdName, const char *option);
void CanvasRelinkItems(ZelCanvas *canvasPtr, Arg tagOrId, Zel_CanvasItem *prevItem);
/* Takes the item a walk stands on out of the display list; the walk
 * goes on with the item after it. */
void CanvasUnlinkItem(ZelTagSearch *searchPtr, Zel_CanvasItem *itemPtr);
/* Whether a text is an item id, and which. */
int CanvasParseId(const char *text, int *idPtr);
/* Frees an unlinked item with what it holds (its type's delete
 * procedure, its tag array); CanvasFreeRecord only the header's part. */
void CanvasFreeItem(ZelCanvas *canvasPtr, Zel_CanvasItem *itemPtr);
void CanvasFreeRecord(Zel_CanvasItem *itemPtr);
/* The uids of "all" and "current" (types.cpp). */
extern Zel_Uid zelCanvasAllUid, zelCanvasCurrentUid;
/* The type whose name the word is a unique prefix of, or NULL with the
 * message. */
Zel_CanvasItemType *CanvasFindType(Mox_Interp *interp, const char *name);
/* Builds the type list and the uids once. */
void CanvasInitTypes(void);

/*
 * Damage and redraw (display.cpp).  CanvasDamageItem damages an item's
 * box; CanvasDamageWindow the window's whole area at the current origin.
 */
void CanvasDamageItem(ZelCanvas *canvasPtr, Zel_CanvasItem *itemPtr);
void CanvasDamageWindow(ZelCanvas *canvasPtr);

/* Runs `change`, which answers a status, between damages of the item's
 * old and new boxes. */
template <typename Change>
int
CanvasChangeItem(ZelCanvas *canvasPtr, Zel_CanvasItem *itemPtr, Change change)
{
    CanvasDamageItem(canvasPtr, itemPtr);
    int status = change();
    CanvasDamageItem(canvasPtr, itemPtr);
    return status;
}
void CanvasDisplay(ZelKitWidget *widgetPtr, unsigned what);
/* The unmap pass of the always-redrawn items. */
void CanvasUnmapItems(ZelCanvas *canvasPtr);

/*
 * The view (view.cpp).
 */
void CanvasSetOrigin(ZelCanvas *canvasPtr, int xOrigin, int yOrigin);
void CanvasScrollFractions(int screen1, int screen2, int object1, int object2,
                           double *firstPtr, double *lastPtr);
void CanvasUpdateScrollbars(ZelCanvas *canvasPtr);

/*
 * Item bindings, picking, keyboard focus and the text selection
 * (bind.cpp).  CanvasBindProc is the second event handler, for key,
 * button, crossing and motion events.
 */
void CanvasBindProc(ClientData clientData, XEvent *eventPtr);
void CanvasPickCurrentItem(ZelCanvas *canvasPtr, XEvent *eventPtr);
void CanvasFocusProc(ZelCanvas *canvasPtr, int gotFocus);
void CanvasSelectTo(ZelCanvas *canvasPtr, Zel_CanvasItem *itemPtr, int index);
int CanvasFetchSelection(ZelKitWidget *widgetPtr, int offset, char *buffer, int maxBytes);
void CanvasLostSelection(ZelKitWidget *widgetPtr);

#endif /* ZEL_EXT_CANVAS_CANVAS_H */
