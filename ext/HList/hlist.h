/*
 * hlist.h --
 *
 *	The hierarchical list: a tree of entries, one a row, each row one
 *	display item per column, named by paths made of the parent's path,
 *	a separator and a leaf name.  This header holds the records (the
 *	widget, its entries, their column cells and the column headers) and
 *	what the sources of the widget share:
 *
 *	    widget/	the widget kind, its options, its command and events
 *	    tree/	entries: creation, lookup, deletion, the per-entry
 *			subcommands and "info"
 *	    header/	the column headers and the "header" subcommands
 *	    select/	selection, anchor, drag and drop sites
 *	    view/	layout, drawing, scrolling and the geometric queries
 */
#ifndef ZEL_EXT_HLIST_HLIST_H
#define ZEL_EXT_HLIST_HLIST_H

#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>

#undef Move
#undef Copy
#undef Null

#include "zel/kit.h"
#include "zel/orb.h"
#include "zel/resources.h"

struct OrbHListWidget;
struct OrbHListElement;

/*
 * OrbHListClient --
 *
 *	The head of every record an item's client word can point at: an
 *	entry's column cell, a column header, or an entry (its indicator).
 *	The size-changed procedure reads the kind and finds the record in
 *	self.
 */
enum OrbHListClientKind {
    ORB_HLIST_CELL = 1,
    ORB_HLIST_HEADER = 2,
    ORB_HLIST_ENTRY = 3
};

struct OrbHListClient {
    int kind;                   /* OrbHListClientKind */
    void *self;                 /* the record this head begins */
};

/* One column cell of an entry, or of the widget's column-width arrays. */
struct OrbHListColumn {
    OrbHListClient client;      /* ORB_HLIST_CELL */
    OrbHListElement *entry;     /* NULL in the widget's arrays */
    OrbDItem *item;             /* or NULL */
    int width;                  /* -1 in fresh arrays: automatic */
};

/* OrbHListElement.flags */
#define ORB_HLIST_SELECTED 0x1
#define ORB_HLIST_HIDDEN 0x2
#define ORB_HLIST_DIRTY 0x4     /* its geometry must be computed again */

/*
 * OrbHListElement --
 *
 *	One entry.  The widget's root entry has no parent, path, name or
 *	item; the entries made at the top level are its children.
 */
struct OrbHListElement {
    OrbHListClient client;      /* ORB_HLIST_ENTRY */
    OrbHListWidget *widget;
    OrbHListElement *parent;    /* NULL for the root */
    OrbHListElement *prev, *next;
    OrbHListElement *childHead, *childTail;
    int numSelectedChild;       /* children selected or with a counted descendant */
    int numCreatedChild;        /* entries ever made under it; names are never reused */
    char *pathName;             /* NULL for the root */
    char *name;
    int height;                 /* of its own row */
    int allHeight;              /* of its row and its visible subtree */
    Zel_Uid state;              /* -state */
    Arg data;                   /* -data, the Perl value itself */
    int branchX, branchY;       /* where branch lines to its children leave */
    int iconX, iconY;           /* where the line from its parent meets it */
    OrbHListColumn *col;        /* &oneCol with one column, else an array */
    OrbHListColumn oneCol;
    int indent;                 /* x of its column-0 item in its row */
    OrbDItem *indicator;        /* or NULL */
    unsigned char flags;        /* ORB_HLIST_SELECTED, _HIDDEN, _DIRTY */
};

/* One column's header. */
struct OrbHListColumnHeader {
    OrbHListClient client;      /* ORB_HLIST_HEADER */
    OrbHListWidget *widget;
    OrbDItem *item;             /* or NULL: no header shown in the column */
    int width;                  /* the item's width plus twice borderWidth */
    Zel_3DBorder *border;       /* -headerbackground */
    int relief;                 /* -relief */
    int borderWidth;            /* -borderwidth */
};

/* OrbHListWidget.kit.flags, after the kit's own (redraw and resize
 * pending are the kit's passes, the focus its ZEL_KIT_GOT_FOCUS). */
#define ORB_HLIST_ALL_DIRTY (ZEL_KIT_USER_BIT << 0)
#define ORB_HLIST_INITIALIZED (ZEL_KIT_USER_BIT << 1)
#define ORB_HLIST_HEADERS_DIRTY (ZEL_KIT_USER_BIT << 2)
#define ORB_HLIST_RAISE_WINDOWS (ZEL_KIT_USER_BIT << 3)

/*
 * OrbHListWidget --
 *
 *	The kit's head carries the window, the command, the border
 *	(-highlightbackground: the widget's 3-D border and background),
 *	-borderwidth, -relief, -highlightthickness and -highlightcolor.
 */
struct OrbHListWidget {
    ZelKitWidget kit;
    OrbDispData dispData;       /* for the widget's display items */
    LangCallback *command;      /* -command (kept for the bindings) */
    int width, height;          /* -width in characters, -height in lines */
    int selBorderWidth;         /* -selectborderwidth */
    int indent;                 /* -indent */
    Zel_3DBorder *selectBorder; /* -selectbackground */
    XColor *normalFg;           /* -foreground */
    XColor *normalBg;           /* -background */
    XColor *selectFg;           /* -selectforeground */
    XFontStruct *font;          /* -font */
    GC backgroundGC, normalGC, selectGC, anchorGC, dropSiteGC, highlightGC;
    Cursor cursor;              /* -cursor */
    int topPixel, leftPixel;    /* the view's offsets */
    int bottomPixel;            /* lower drawing limit of the last redraw */
    int wideSelect;             /* -wideselection */
    int selectWidth;            /* width of wide selection bars in the last redraw */
    int exportSelection;        /* -exportselection */
    int exported;               /* -exportselection as the last configure left it */
    int gap;                    /* -gap (kept) */
    int padX, padY;             /* -padx, -pady: the style template's */
    char *separator;            /* -separator, never empty */
    Zel_Uid selectMode;         /* -selectmode (kept for the bindings) */
    int drawBranch;             /* -drawbranch */
    Mox_HashTable pathTable;    /* path -> entry */
    OrbHListElement *root;
    OrbHListElement *anchor, *dragSite, *dropSite;
    LangCallback *yScrollCmd, *xScrollCmd, *sizeCmd;
    LangCallback *browseCmd, *indicatorCmd, *dragCmd, *dropCmd; /* kept for the bindings */
    char *takeFocus;            /* -takefocus (kept) */
    OrbLinkList mappedWindows;  /* window items shown */
    int serial;                 /* of the redraws, for window items */
    int numColumns;             /* -columns */
    int fixedColumns;           /* the count the arrays were made with */
    int totalSize[2];           /* content size plus twice the inset */
    OrbHListColumn *reqSize;    /* per column: the width asked for, -1 automatic */
    OrbHListColumn *actualSize; /* per column: the width in use */
    OrbHListColumnHeader **headers; /* one per column */
    int useHeader;              /* -header */
    int headerHeight;
    OrbDItemType *itemType;     /* -itemtype */
    int useIndicator;           /* -indicator */
    int scrollUnit[2];          /* width of "0" and line height of -font */
    Zel_Window *headerWin;      /* the header subwindow; NULL once it is gone */
    char *elmToSee;             /* an entry to bring into view at the next redraw */
};

/* widget/: the kind, its command and its passes. */
extern const ZelKitClass orbHListClass;
int OrbHListCreate(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv);
int OrbHListWidgetCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv);
void OrbHListSizeChanged(OrbDItem *itemPtr);
ZelKitEventProc OrbHListEventProc;
ZelKitProc OrbHListFocusChanged, OrbHListWindowGone, OrbHListDestroy;
ZelKitPassProc OrbHListLayoutPass, OrbHListDisplayPass;
void OrbHListHeaderEventProc(ClientData clientData, XEvent *eventPtr);
/* The argument-count message of a subcommand's own option word (argv
 * its words after the subcommand): the widget, the subcommand and the
 * option shown before the usage. */
int OrbHListSubArgcError(Mox_Interp *interp, int argc, Arg *argv, const char *usage);
void OrbHListResizeWhenIdle(OrbHListWidget *wPtr);
void OrbHListCancelResize(OrbHListWidget *wPtr);
void OrbHListRedrawWhenIdle(OrbHListWidget *wPtr);
void OrbHListCancelRedraw(OrbHListWidget *wPtr);

/* tree/: entries. */
extern Zel_ConfigSpec orbHListEntrySpecs[];
OrbHListElement *OrbHListAllocElement(OrbHListWidget *wPtr, OrbHListElement *parent,
                                      const char *path, const char *name,
                                      const char *itemType);
OrbHListColumn *OrbHListAllocColumns(OrbHListWidget *wPtr, OrbHListElement *entry);
OrbHListElement *OrbHListFindElement(Mox_Interp *interp, OrbHListWidget *wPtr,
                                     const char *path);
int OrbHListConfigElement(OrbHListWidget *wPtr, OrbHListElement *entry, int argc, Arg *argv,
                          int flags, int forced);
void OrbHListInsertChild(OrbHListElement *parent, OrbHListElement *entry,
                         OrbHListElement *after, OrbHListElement *before);
void OrbHListMarkDirty(OrbHListWidget *wPtr, OrbHListElement *entry);
void OrbHListDeleteNode(OrbHListWidget *wPtr, OrbHListElement *entry);
void OrbHListDeleteOffsprings(OrbHListWidget *wPtr, OrbHListElement *entry);
void OrbHListDeleteSiblings(OrbHListWidget *wPtr, OrbHListElement *entry);
void OrbHListFreeElement(OrbHListWidget *wPtr, OrbHListElement *entry);
void OrbHListFreeItem(OrbHListWidget *wPtr, OrbDItem *itemPtr);
void OrbHListSelectElement(OrbHListWidget *wPtr, OrbHListElement *entry);
void OrbHListDeselectElement(OrbHListWidget *wPtr, OrbHListElement *entry);
void OrbHListDeselectAll(OrbHListWidget *wPtr, OrbHListElement *entry, int *changedPtr);
OrbHListElement *OrbHListNextElement(OrbHListWidget *wPtr, OrbHListElement *entry);
OrbHListElement *OrbHListPrevElement(OrbHListWidget *wPtr, OrbHListElement *entry);
void OrbHListAppendSelection(Mox_Interp *interp, OrbHListElement *entry);
Mox_CmdProc OrbHListAddCmd, OrbHListAddChildCmd, OrbHListDeleteCmd, OrbHListHideCmd,
    OrbHListShowCmd, OrbHListEntryCgetCmd, OrbHListEntryConfigCmd, OrbHListInfoCmd;

/* header/: the column headers. */
extern Zel_ConfigSpec orbHListHeaderSpecs[];
int OrbHListCreateHeaders(Mox_Interp *interp, OrbHListWidget *wPtr);
void OrbHListFreeHeaders(Mox_Interp *interp, OrbHListWidget *wPtr);
void OrbHListComputeHeaderSize(OrbHListWidget *wPtr);
void OrbHListDrawHeader(OrbHListWidget *wPtr, Drawable drawable, GC gc, int x, int y, int width,
                        int height, int xOffset);
Mox_CmdProc OrbHListHeaderCmd;

/* select/: the selection and the three marks. */
void OrbHListLostSelection(ZelKitWidget *widgetPtr);
int OrbHListSelectRange(OrbHListWidget *wPtr, OrbHListElement *from, OrbHListElement *to,
                        int select);
Mox_CmdProc OrbHListSetSite, OrbHListSelectionCmd;

/* view/: layout, drawing, scrolling and the geometric queries. */
void OrbHListComputeGeometry(OrbHListWidget *wPtr);
void OrbHListDisplay(OrbHListWidget *wPtr);
void OrbHListUpdateScrollBars(OrbHListWidget *wPtr, int sizeChanged);
Mox_CmdProc OrbHListColumnCmd, OrbHListGeoInfoCmd, OrbHListItemCmd, OrbHListIndicatorCmd,
    OrbHListNearestCmd, OrbHListSeeCmd, OrbHListXviewCmd, OrbHListYviewCmd;
/* "info bbox" and "info item": the words after "info" and its option. */
Mox_CmdProc OrbHListInfoBbox, OrbHListInfoItem;

#endif /* ZEL_EXT_HLIST_HLIST_H */
