/*
 * orb.h --
 *
 *	The records of the Orb widget support that the Orb widget modules
 *	build or read field by field: list descriptions, list heads and
 *	iterators, scroll information, the tables of the subcommand
 *	dispatcher, and display item types, items, styles and the drawing of
 *	items into cells.  Fields keep their order; each has its natural size
 *	on the machine.
 *
 *	Include after zel/types.h (zel/api.h or zel/module.h bring it).
 */
#ifndef ZEL_ORB_H
#define ZEL_ORB_H

#include "zel/types.h"
#include "zel/hash.h"

/*
 * Lists whose link lives inside the listed records.  A record holds the
 * next record (or NULL) in a char * field at linkOffset; it may be on one
 * list per such field.  Lists never own or free their records.
 *
 *	struct Entry { int id; Entry *next; };
 *	static OrbListInfo entryList = {offsetof(Entry, next), -1};
 *
 * The simple lists (Orb_SimpleList...) are the same operations with the
 * link in the record's first word.
 */
struct OrbListInfo {
    int linkOffset;             /* byte offset of the link field */
    int reserved;               /* -1; never read */
};

struct OrbLinkList {
    int numItems;
    char *head;                 /* NULL when empty */
    char *tail;                 /* NULL when empty */
};

/*
 * An iterator survives the deletion of its current item: the deletion
 * moves curr on to the successor and sets deleted, and the next advance
 * only clears that flag.
 */
struct OrbListIterator {
    char *last;                 /* the item before curr (curr itself at the head) */
    char *curr;                 /* NULL past the end */
    unsigned char started : 1;  /* set by Orb_LinkListStart */
    unsigned char deleted : 1;  /* curr already names the deleted item's successor */
};

/*
 * Scroll information of one direction of a scrolling widget, in whole
 * units or in fractions.  The two kinds begin alike: the operations take
 * the common head and read the rest by its type.
 */
enum {
    ORB_SCROLL_INT = 1,
    ORB_SCROLL_DOUBLE = 2
};

struct OrbScrollInfo {
    int type;                   /* ORB_SCROLL_INT or ORB_SCROLL_DOUBLE */
    LangCallback *command;      /* called with the visible fractions, or NULL */
};

struct OrbIntScrollInfo {
    int type;                   /* ORB_SCROLL_INT */
    LangCallback *command;
    int total;                  /* size of the whole content */
    int window;                 /* size of the visible part */
    int offset;                 /* first visible position */
    int unit;                   /* size of one unit step */
};

struct OrbDoubleScrollInfo {
    int type;                   /* ORB_SCROLL_DOUBLE */
    LangCallback *command;
    double total;
    double window;
    double offset;
    double unit;
};

static_assert(offsetof(OrbIntScrollInfo, command) == offsetof(OrbScrollInfo, command) &&
                  offsetof(OrbDoubleScrollInfo, command) == offsetof(OrbScrollInfo, command),
              "both kinds of scroll information begin with the common head");

/*
 * The tables of Orb_HandleSubCmds.  A command describes its words with a
 * header and an array of entries, matched in order by prefix:
 *
 *	static OrbSubCmdInfo subCmds[] = {
 *	    {-1, "cget", 1, 1, CgetProc, "option", NULL},
 *	    {-1, "configure", 0, ORB_VAR_ARGS, ConfigureProc, "?option? ?value ...?", NULL},
 *	};
 *	static OrbCmdInfo cmdInfo = {2, 1, ORB_VAR_ARGS, "?option? arg ?arg ...?"};
 *
 * The dispatcher stores each name's length in namelen the first time it
 * compares against the entry, so the entries are writable data.
 */
#define ORB_VAR_ARGS (-1)       /* a maxargc without limit */

/* For a catch-all entry: non-zero when it takes the words (subcommand
 * word first). */
typedef int OrbCheckArgvProc(ClientData clientData, Mox_Interp *interp, int argc,
                             Arg *args);

struct OrbCmdInfo {
    int numSubCmds;             /* entries of the subcommand table */
    int minargc;                /* least words after the command word, at least 1 */
    int maxargc;                /* most of them, or ORB_VAR_ARGS */
    const char *info;           /* usage shown after the command word */
};

struct OrbSubCmdInfo {
    int namelen;                /* -1 in the table; the length of name once compared */
    const char *name;           /* NULL: the catch-all entry, which comes last */
    int minargc;                /* bounds on the words after the subcommand word */
    int maxargc;                /* or ORB_VAR_ARGS */
    Mox_CmdProc *proc;          /* gets the words after the subcommand word;
                                 * a catch-all gets the subcommand word too */
    const char *info;           /* usage shown after the subcommand word */
    OrbCheckArgvProc *checkArgvProc; /* catch-all only; NULL takes any words */
};

/* ---- Display items, display styles and their drawing ---- */

/*
 * Display items are the contents of the cells of the Orb list and grid
 * widgets.  Each item belongs to a type, a static record of procedures
 * and option tables registered once at start-up, and refers to a style
 * that holds its look.  Every item record begins with OrbBaseDItem; the
 * records of the built-in types are zelmain's own, except the window
 * item's, whose window the widgets raise and lower.
 */
enum {
    ORB_DITEM_NONE = 0,
    ORB_DITEM_TEXT = 1,
    ORB_DITEM_IMAGETEXT = 2,
    ORB_DITEM_WINDOW = 3,
    ORB_DITEM_IMAGE = 4
};

/* The states of an item; they index the colours of a style. */
enum {
    ORB_DITEM_NORMAL = 0,
    ORB_DITEM_ACTIVE = 1,
    ORB_DITEM_SELECTED = 2,
    ORB_DITEM_DISABLED = 3,
    ORB_DITEM_NUM_STATES = 4
};

/* The state flags of a drawing call: which background to fill, which
 * foreground to draw in. */
#define ORB_DITEM_NORMAL_BG 0x01
#define ORB_DITEM_ACTIVE_BG 0x02
#define ORB_DITEM_SELECTED_BG 0x04
#define ORB_DITEM_DISABLED_BG 0x08
#define ORB_DITEM_NORMAL_FG 0x10
#define ORB_DITEM_ACTIVE_FG 0x20
#define ORB_DITEM_SELECTED_FG 0x40
#define ORB_DITEM_DISABLED_FG 0x80

/* styleConfigureProc flag: parse no words, only rebuild the GCs. */
#define ORB_DITEM_STYLE_GCS_ONLY 0x100

typedef OrbDItem *OrbDItemCreateProc(OrbDispData *ddPtr, OrbDItemType *typePtr);
typedef int OrbDItemConfigureProc(OrbDItem *itemPtr, int argc, Arg *args, int flags);
typedef void OrbDItemCalculateSizeProc(OrbDItem *itemPtr);
typedef const char *OrbDItemComponentProc(OrbDItem *itemPtr, int x, int y);
typedef void OrbDItemDisplayProc(Pixmap pixmap, GC gc, OrbDItem *itemPtr, int x, int y,
                                 int width, int height, int flags);
typedef void OrbDItemFreeProc(OrbDItem *itemPtr);
typedef void OrbDItemStyleChangedProc(OrbDItem *itemPtr);
typedef void OrbDItemLostStyleProc(OrbDItem *itemPtr);
typedef void OrbDItemSizeChangedProc(OrbDItem *itemPtr);
typedef OrbDItemStyle *OrbDItemStyleCreateProc(Mox_Interp *interp, Zel_Window *winPtr,
                                               OrbDItemType *typePtr, const char *name);
typedef int OrbDItemStyleConfigureProc(OrbDItemStyle *stylePtr, int argc, Arg *args,
                                       int flags);
typedef void OrbDItemStyleFreeProc(OrbDItemStyle *stylePtr);
typedef void OrbDItemStyleSetTemplateProc(OrbDItemStyle *stylePtr,
                                          OrbStyleTemplate *tmplPtr);

struct OrbDItemType {
    const char *name;           /* "text", "imagetext", "window", "image" */
    int type;                   /* ORB_DITEM_TEXT ... */
    OrbDItemCreateProc *createProc;
    OrbDItemConfigureProc *configureProc;
    OrbDItemCalculateSizeProc *calculateSizeProc;
    OrbDItemComponentProc *componentProc;
    OrbDItemDisplayProc *displayProc;
    OrbDItemFreeProc *freeProc;
    OrbDItemStyleChangedProc *styleChangedProc;
    OrbDItemLostStyleProc *lostStyleProc;
    OrbDItemStyleCreateProc *styleCreateProc;
    OrbDItemStyleConfigureProc *styleConfigureProc;
    OrbDItemStyleFreeProc *styleFreeProc;
    OrbDItemStyleSetTemplateProc *styleSetTemplateProc;
    Zel_ConfigSpec *itemConfigSpecs;
    Zel_ConfigSpec *styleConfigSpecs;
    OrbDItemType *next;         /* the registry, newest first */
};

/*
 * What a widget keeps for its items, first in its record.  The item
 * types call sizeChangedProc (when not NULL) whenever an item's size may
 * have changed outside a configure call: its style changed or went, its
 * image changed, its window asked for another size.
 */
struct OrbDispData {
    Display *display;
    Mox_Interp *interp;
    Zel_Window *zelwin;         /* window items are its children; default styles are its */
    OrbDItemSizeChangedProc *sizeChangedProc;
};

struct OrbBaseDItem {
    OrbDItemType *itemType;     /* also the field of the item's -itemtype */
    OrbDispData *dispData;
    ClientData clientData;      /* the owning widget's word, NULL when made */
    int size[2];                /* width and height, pads included */
    OrbDItemStyle *style;       /* also the field of the item's -style */
};

struct OrbWindowItem {
    OrbBaseDItem base;
    Zel_Window *window;         /* the held window (-window), or NULL */
    OrbWindowItem *next;        /* the widget's list of shown window items */
    int serial;                 /* the redraw that last showed it */
};

union OrbDItem {
    OrbBaseDItem base;
    OrbWindowItem window;
};

/*
 * Styles.  Every style record begins with OrbBaseStyle; a style serves
 * the items of one type.  A widget window has one default style per
 * type, named "style" + path + ":" + type name, made when first needed
 * and deleted with the window.
 */
#define ORB_STYLE_DELETED 0x1
#define ORB_STYLE_DEFAULT 0x2

struct OrbBaseStyle {
    Mox_Command styleCmd;       /* the style's object, NULL once it is gone */
    Mox_HashTable items;        /* one-word keys: the items attached */
    int refCount;               /* items attached */
    int flags;                  /* ORB_STYLE_DELETED, ORB_STYLE_DEFAULT */
    Mox_Interp *interp;
    Zel_Window *zelwin;         /* the widget window, or the reference window */
    OrbDItemType *diType;
    int anchor;
    char *name;
    int pad[2];                 /* pad x, pad y */
};

union OrbDItemStyle {
    OrbBaseStyle base;
};

/*
 * A style template: the values a widget gives its default styles,
 * built from its own colour, font and pad options.  flags says which
 * fields are given.
 */
#define ORB_TEMPLATE_BG(state) (0x1 << (state))
#define ORB_TEMPLATE_FG(state) (0x10 << (state))
#define ORB_TEMPLATE_FONT 0x100
#define ORB_TEMPLATE_PADX 0x200
#define ORB_TEMPLATE_PADY 0x400

struct OrbStyleColors {
    XColor *bg;
    XColor *fg;
};

struct OrbStyleTemplate {
    int flags;
    OrbStyleColors colors[ORB_DITEM_NUM_STATES];
    int pad[2];
    XFontStruct *font;
};

/*
 * Option words split between several option tables by Orb_SplitConfig:
 * one list per table, in the order of the tables.  Up to four lists live
 * inside the record.
 */
#define ORB_FIXED_ARGLISTS 4

struct OrbArgument {
    int argc;
    Arg *args;
};

struct OrbArgumentList {
    OrbArgument *arg;           /* preAlloc, or an array of numLists */
    int numLists;
    OrbArgument preAlloc[ORB_FIXED_ARGLISTS];
};

/*
 * One item's drawing into a cell that may be smaller than the item: the
 * start operation fills it, the sub-region drawing operations read it,
 * the end operation copies the cell back.
 */
struct OrbpSubRegion {
    Pixmap pixmap;              /* cell-sized, or None: draw on the drawable */
    int origX, origY;           /* as given to the start; nothing reads them */
    int origin[2];              /* the cell in the drawable */
    int width, height;          /* the cell's size */
};

#endif /* ZEL_ORB_H */
