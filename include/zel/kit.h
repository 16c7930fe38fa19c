/*
 * kit.h --
 *
 *	The widget kit: the parts every widget is built from, whichever
 *	module it lives in.  A widget's record starts with a ZelKitWidget; a
 *	constant ZelKitClass describes its kind (names, option table,
 *	subcommand table and the procedures that make it different).  The
 *	kit then gives it its life cycle (ZelKitCreate, ZelKitDestroyNotify,
 *	ZelKitCmdDeleted), its widget command (ZelKitDispatch over a table
 *	of ZelKitSubcommand rows), the hold around code that can run Perl
 *	(ZelKitHold, ZelKitRelease), one configure pipeline
 *	(ZelKitConfigure), coalesced idle passes (ZelKitScheduleRedraw),
 *	drawing through an off-screen pixmap (ZelKitOffscreen), focus
 *	tracking (ZelKitFocusEvent), callbacks of its own (ZelKitCallout),
 *	variables it follows (ZelKitVarLink) and, for the scrolling widgets,
 *	view requests, scanning and the PRIMARY export.
 *
 *	The kit uses only the names of the published tables.  A module links
 *	the static library zelkit, compiled with ZEL_MODULE, so each module
 *	carries its own hidden copy calling through its own bound tables;
 *	zelmain compiles the same sources with direct calls.  Include perl.h
 *	(and, in a module, define ZEL_MODULE) before this header.
 *
 *	Rules every kit widget keeps:
 *	- A configure that fails part-way still runs the rest of its pipeline
 *	  for what it applied, then returns the first failure.
 *	- Code that can run Perl holds the record (ZelKitHold) and stops
 *	  quietly when ZelKitRelease says the window is gone.
 *	- An idle pass clears its pending bits when it starts.
 *	- Only the window's real destruction ends the record: a DestroyNotify
 *	  made up by "event generate" for a living window changes nothing.
 */
#ifndef ZEL_KIT_H
#define ZEL_KIT_H

#ifdef ZEL_MODULE
#include "zel/module.h"
#else
#include "zel/api.h"
#endif
#include "zel/config.h"
#include "zel/lang.h"
#include "zel/window.h"
#include "zel/xlib.h"

struct ZelKitWidget;
struct ZelKitClass;
struct ZelKitVarLink;
struct ZelKitSubcommandTable;

/*
 * Bits of ZelKitWidget.flags that the kit keeps; a widget's own bits
 * start at ZEL_KIT_USER_BIT.
 */
#define ZEL_KIT_GOT_FOCUS 0x1   /* the window has the keyboard focus */
#define ZEL_KIT_CONFIGURED 0x2  /* the options have been applied once */
#define ZEL_KIT_DESTROYED 0x4   /* the window is gone; the record waits to be freed */
#define ZEL_KIT_USER_BIT 0x100

/* The idle passes a widget can have pending, each queued at most once. */
enum ZelKitPass {
    ZEL_KIT_DISPLAY,            /* drawing: ZelKitClass.display */
    ZEL_KIT_LAYOUT,             /* layout: ZelKitClass.idleLayout */
    ZEL_KIT_PASS_COUNT
};

/* Every bit a pass can be asked to do: the kit's own requests (expose,
 * resize, focus, configure) ask for a full redraw. */
#define ZEL_KIT_REDRAW_ALL (~0u)

/* Which focus details a widget ignores (ZelKitClass.focusIgnore). */
enum ZelKitFocusRule {
    ZEL_KIT_IGNORE_INFERIOR,    /* NotifyInferior: focus moving to or from an inferior */
    ZEL_KIT_IGNORE_NOTHING,     /* every FocusIn and FocusOut counts */
    ZEL_KIT_IGNORE_VIRTUAL      /* NotifyVirtual only */
};

/* The largest word count of a subcommand without an upper bound. */
#define ZEL_KIT_ANY 0x7fffffff

/* ZelKitSubcommand.flags: accepted, but not named in the "bad option"
 * list; the word count must also be even ("2 or 4"). */
#define ZEL_KIT_UNLISTED 0x1
#define ZEL_KIT_EVEN_WORDS 0x2

/* Where ZelKitOffscreen draws the border and focus ring. */
enum ZelKitBorderOrder {
    ZEL_KIT_BORDER_NONE,        /* not at all (the widget draws them, or not this time) */
    ZEL_KIT_BORDER_BEFORE,      /* before the widget's drawing, which may cover them */
    ZEL_KIT_BORDER_AFTER        /* over the widget's drawing */
};

/* A rectangle of window pixels. */
struct ZelKitArea {
    int x, y;
    int width, height;
};

/* The procedures of a widget kind. */
typedef void ZelKitProc(ZelKitWidget *widgetPtr);
typedef void ZelKitPassProc(ZelKitWidget *widgetPtr, unsigned what);
typedef int ZelKitCheckProc(ZelKitWidget *widgetPtr, Mox_Interp *interp);
typedef int ZelKitEventProc(ZelKitWidget *widgetPtr, XEvent *eventPtr);
typedef int ZelKitCommandProc(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv);
typedef void ZelKitDrawProc(ZelKitWidget *widgetPtr, Drawable drawable, unsigned what,
                            ZelKitArea *areaPtr);
typedef int ZelKitFetchProc(ZelKitWidget *widgetPtr, int offset, char *buffer, int maxBytes);
typedef void ZelKitVarProc(ZelKitWidget *widgetPtr, ZelKitVarLink *linkPtr);
typedef int ZelKitVarReadProc(ZelKitWidget *widgetPtr, ZelKitVarLink *linkPtr);

/*
 * ZelKitWidget --
 *
 *	The head of every kit widget's record.  The decoration fields below
 *	are option fields: the widget's option rows point at them
 *	(offsetof(Record, kit.border)); a widget without some of these
 *	options leaves them zero.
 */
struct ZelKitWidget {
    Zel_Window *window;         /* NULL once the window is gone */
    Display *display;
    Mox_Interp *interp;
    Mox_Command widgetCmd;      /* from Lang_CreateWidget */
    const ZelKitClass *classPtr;
    unsigned flags;             /* ZEL_KIT_... bits, then the widget's own */
    unsigned pending[ZEL_KIT_PASS_COUNT]; /* what each idle pass is to do; 0: not queued */

    Zel_3DBorder *border;       /* -background */
    int borderWidth;            /* -borderwidth */
    int relief;                 /* -relief */
    int highlightWidth;         /* -highlightthickness, never negative once configured */
    XColor *highlightBgColor;   /* -highlightbackground */
    XColor *highlightColor;     /* -highlightcolor */
    int inset;                  /* highlightWidth + borderWidth */
    GC copyGC;                  /* graphics exposures off; made by the first off-screen pass */
};

/*
 * ZelKitVarLink --
 *
 *	A variable a widget follows, held in its record.  The variable is
 *	the option's own field: the ZEL_CONFIG_SCALARVAR row points at
 *	`var`.  The trace runs `changed` after a write from elsewhere; the
 *	widget's own writes through ZelKitVarStore do not come back to it.
 */
struct ZelKitVarLink {
    Var var;
    ZelKitWidget *widget;
    ZelKitVarProc *changed;
    int traced;                 /* the trace is on var */
    int writing;                /* the widget is storing into var */
};

/*
 * ZelKitVarSpec --
 *
 *	A variable link of a widget kind, for ZelKitConfigure: before the
 *	options change, the trace is removed; after, `read` takes the
 *	variable's value (it answers 0 when the variable is not to be
 *	followed now, 1 to trace it again; NULL: just trace it).  A list of
 *	these ends with a row of offset 0.
 */
struct ZelKitVarSpec {
    size_t offset;              /* of the ZelKitVarLink in the record */
    ZelKitVarReadProc *read;
    ZelKitVarProc *changed;
};

/*
 * ZelKitSubcommand --
 *
 *	One row of a subcommand table.  A word selects the first row, in
 *	table order, whose name it begins and that it is at least minChars
 *	long (so the name's length means the whole name); an empty word
 *	selects nothing.  Word counts include every word, the widget's
 *	first; with a usage text, a count outside minWords..maxWords fails
 *	with "wrong # args: should be \"" + the widget + usage (the text as
 *	written, quote and all); without one the procedure checks.
 */
struct ZelKitSubcommand {
    const char *name;           /* NULL ends the table */
    int minChars;
    int minWords, maxWords;     /* maxWords ZEL_KIT_ANY: no upper bound */
    const char *usage;
    ZelKitCommandProc *proc;
    int flags;                  /* ZEL_KIT_UNLISTED, ZEL_KIT_EVEN_WORDS */
};

/*
 * ZelKitSubcommandTable --
 *
 *	A table and the words of its messages: a widget command's table
 *	matches word 1 and says "bad option"; a table below a subcommand
 *	("selection", "tag") matches word 2 and names itself in the noun
 *	("bad selection option").  With cut set, messages show at most that
 *	many characters of the widget's name and of the word ("%.50s").
 */
struct ZelKitSubcommandTable {
    const ZelKitSubcommand *rows;
    int word;                   /* the index of the word matched */
    const char *noun;           /* "option", "tag option", ... */
    const char *usage;          /* when that word is missing: " option ?arg arg ...?\"" */
    int cut;                    /* 0: whole texts */
};

/*
 * ZelKitClass --
 *
 *	A widget kind.  Only command, className, recordSize, specs and
 *	commands (or widgetCommand) are required; a NULL procedure means the
 *	kit's default (or nothing).  Designated initializers name what a
 *	kind sets.
 */
struct ZelKitClass {
    const char *command;        /* "scrollbar": the creation command */
    const char *className;      /* "Scrollbar" */
    size_t recordSize;          /* of the whole record, ZelKitWidget head included */
    Zel_ConfigSpec *specs;
    int kindMask;               /* the rows' need bits (from ZEL_CONFIG_USER_BIT), or 0 */
    const ZelKitSubcommandTable *commands;
    unsigned long eventMask;    /* 0: ExposureMask | StructureNotifyMask | FocusChangeMask */
    const char *createUsage;    /* NULL: "wrong # args: should be \"" (the text before the command) */
    int focusIgnore;            /* ZelKitFocusRule */
    const ZelKitVarSpec *variables; /* NULL: none */

    /* The configure pipeline, after the options and variables. */
    ZelKitCheckProc *check;     /* values: a failure leaves its message, the state made sane */
    ZelKitProc *derive;         /* GCs and values computed from options (ZelKitReplaceGC) */
    ZelKitProc *layout;         /* geometry; also run for every ConfigureNotify */

    /* The idle passes (ZelKitSchedule): what they are asked to do is handed over. */
    ZelKitPassProc *display;
    ZelKitPassProc *idleLayout;

    /* Events: `event` sees every event first and answers 1 when it took
     * it; `focus` follows a counted focus change (default: a full redraw
     * with a highlight thickness above 0); `gone` runs once at the
     * window's real destruction, before the window is forgotten (window
     * already NULL when the widget command went first). */
    ZelKitEventProc *event;
    ZelKitProc *focus;
    ZelKitProc *gone;

    /* Frees what the record owns beyond its options and the copy GC. */
    ZelKitProc *release;

    /* The PRIMARY export: fetch fills a STRING piece (ZelKitSelection)
     * and answers its length, or -1; lost runs when another owner
     * takes the selection from ZelKitOwnSelection. */
    ZelKitFetchProc *fetchSelection;
    ZelKitProc *selectionLost;

    /* The widget's own part of the life cycle: `init` fills a new record
     * (ZelKitNew) before its first configuration; `detach` runs once when
     * the record lets go of its window, whether the window is destroyed
     * or the widget command deleted first, with window still set. */
    ZelKitProc *init;
    ZelKitProc *detach;

    /* A widget command that reads its words its own way (the Orb widgets
     * go through the Orb dispatcher) in place of ZelKitDispatch over
     * `commands`; it runs with the record held and gets the whole
     * vector, the widget's word first. */
    ZelKitCommandProc *widgetCommand;
};

/*
 * Life cycle.  ZelKitCreate is a creation command's whole body (client
 * data: the application's main window).  A widget that makes its window
 * its own way calls ZelKitNew and then ZelKitFinishCreate.
 */
int ZelKitCreate(const ZelKitClass *classPtr, ClientData clientData, Mox_Interp *interp,
                 int argc, Arg *argv);
ZelKitWidget *ZelKitNew(const ZelKitClass *classPtr, Mox_Interp *interp, Zel_Window *winPtr);
int ZelKitFinishCreate(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv);
void ZelKitDestroyNotify(ZelKitWidget *widgetPtr, XEvent *eventPtr);
/* The procedures ZelKitNew registers: the command-deleted procedure,
 * the event handler and the widget command (its class's table). */
void ZelKitCmdDeleted(ClientData clientData);
void ZelKitHandleEvent(ClientData clientData, XEvent *eventPtr);
int ZelKitWidgetCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv);

/* The hold: the record and the interpreter stay while held.  Release
 * answers 1 while the window still exists. */
void ZelKitHold(ZelKitWidget *widgetPtr);
int ZelKitRelease(ZelKitWidget *widgetPtr);

/* 1 while the window exists and is mapped. */
int ZelKitViewable(const ZelKitWidget *widgetPtr);

/*
 * Subcommands.  ZelKitDispatch holds the record for the whole call.
 * ZelKitFindSubcommand and ZelKitCheckWords are its steps, for a
 * subcommand that must read words before it selects its row.
 */
int ZelKitDispatch(ZelKitWidget *widgetPtr, const ZelKitSubcommandTable *tablePtr,
                   Mox_Interp *interp, int argc, Arg *argv);
const ZelKitSubcommand *ZelKitFindSubcommand(Mox_Interp *interp,
                                             const ZelKitSubcommandTable *tablePtr, Arg word);
int ZelKitCheckWords(Mox_Interp *interp, const ZelKitSubcommandTable *tablePtr,
                     const ZelKitSubcommand *rowPtr, int argc, Arg *argv);
void ZelKitWrongArgs(Mox_Interp *interp, const ZelKitSubcommandTable *tablePtr, Arg widget,
                     const char *usage);
ZelKitCommandProc ZelKitCgetCmd;        /* "cget option" */
ZelKitCommandProc ZelKitConfigureCmd;   /* "configure ?option? ?value option value ...?" */

/* The rows of those two, as nearly every table has them (each chosen by
 * two letters), and the row that ends a table. */
#define ZEL_KIT_CGET_ROW {"cget", 2, 3, 3, " cget option\"", ZelKitCgetCmd, 0}
#define ZEL_KIT_CONFIGURE_ROW {"configure", 2, 2, ZEL_KIT_ANY, NULL, ZelKitConfigureCmd, 0}
#define ZEL_KIT_END_ROW {NULL, 0, 0, 0, NULL, NULL, 0}

/*
 * Configuration.  ZelKitConfigure: untrace the variables; apply the
 * words (flags 0: database and defaults too; ZEL_CONFIG_ARGV_ONLY:
 * the words only); read the variables and trace them again; check;
 * derive (window background, highlight thickness at least 0, inset,
 * internal border, then the kind's own); lay out; redraw.  After a
 * failure the remaining steps still run (once the widget has been
 * configured before) and the first failure is returned.
 */
int ZelKitConfigure(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv,
                    int flags);
/* A kind whose check has several steps runs each after the last. */
int ZelKitCheckMore(ZelKitWidget *widgetPtr, Mox_Interp *interp, ZelKitCheckProc *checkProc,
                    int status);
int ZelKitCheckOrient(Mox_Interp *interp, const char *orient, int *verticalPtr);
int ZelKitCheckState(Mox_Interp *interp, Zel_Uid *statePtr, int allowActive);
void ZelKitReplaceGC(ZelKitWidget *widgetPtr, GC *gcPtr, unsigned long mask,
                     XGCValues *valuesPtr);
/* A size or position held to the X11 range of 16-bit coordinates. */
int ZelKitClampCoord(long long value);
/* An option's text field (ZEL_CONFIG_STRING) given a new text, a
 * variable's for instance; the old one is freed. */
void ZelKitReplaceText(char **fieldPtr, const char *text);

/*
 * Idle passes and drawing.  ZelKitScheduleRedraw asks for a display
 * pass while the window is mapped; ZelKitSchedule asks for a pass
 * whatever the mapping.  ZelKitOffscreen draws into a pixmap of the
 * window's size and depth and copies the area the drawing left in
 * *areaPtr (the whole window unless it narrowed it); a pixmap that
 * cannot be made skips the pass.
 */
void ZelKitScheduleRedraw(ZelKitWidget *widgetPtr, unsigned what);
void ZelKitSchedule(ZelKitWidget *widgetPtr, ZelKitPass pass, unsigned what);
/* A queued pass is dropped with what it was asked to do (a widget whose
 * layout pass will ask for a new drawing anyway). */
void ZelKitCancel(ZelKitWidget *widgetPtr, ZelKitPass pass);
void ZelKitOffscreen(ZelKitWidget *widgetPtr, ZelKitDrawProc *draw, unsigned what,
                     ZelKitBorderOrder order);
void ZelKitDrawBorder(ZelKitWidget *widgetPtr, Drawable drawable);

/*
 * ZelKitAnchor --
 *
 *	Where contents of width x height sit by their anchor (ZEL_ANCHOR_...)
 *	in a window of windowWidth x windowHeight: at an edge they keep the
 *	margin from it, in the middle they are centred.  Lead is room kept
 *	left of the contents (an indicator's): it moves them right by all of
 *	it at the west edge and by half of it in the middle.
 */
void ZelKitAnchor(int anchor, int windowWidth, int windowHeight, int marginX, int marginY,
                  int lead, int width, int height, int *xPtr, int *yPtr);

/* Focus: 1 when the event counts (the focus bit is then set or
 * cleared), 0 when the kind ignores its detail. */
int ZelKitFocusEvent(ZelKitWidget *widgetPtr, XEvent *eventPtr);

/*
 * ZelKitCallout --
 *
 *	Runs one of the widget's own callbacks (NULL: nothing) with the
 *	values as the format gives them (LangDoCallback; " %g %g" for two
 *	fractions, "%s" for a formatted text), the record and interpreter
 *	held.  A failure gets the error line (NULL: none) and goes to the
 *	background error report.  Answers 1 while the window still exists.
 */
void ZelKitCalloutBegin(ZelKitWidget *widgetPtr);
int ZelKitCalloutEnd(ZelKitWidget *widgetPtr, int status, const char *errorLine);

template <typename... Values>
int
ZelKitCallout(ZelKitWidget *widgetPtr, LangCallback *callback, const char *errorLine,
              const char *format, Values... values)
{
    if (callback == NULL) {
        return widgetPtr->window != NULL;
    }
    ZelKitCalloutBegin(widgetPtr);
    int status = LangDoCallback(widgetPtr->interp, callback, 0, (int)sizeof...(Values), format,
                                values...);
    return ZelKitCalloutEnd(widgetPtr, status, errorLine);
}

/*
 * Variable links.  ZelKitVarInit sets a link up (ZelKitNew does it for
 * the kind's variables); ZelKitVarTrace and ZelKitVarUntrace switch its
 * trace; ZelKitVarText and ZelKitVarNumber read the variable (the empty
 * text and 0 when undefined); ZelKitVarStore writes it without hearing
 * the write back and answers the text it holds afterwards.
 */
void ZelKitVarInit(ZelKitVarLink *linkPtr, ZelKitWidget *widgetPtr, ZelKitVarProc *changed);
void ZelKitVarTrace(ZelKitVarLink *linkPtr);
void ZelKitVarUntrace(ZelKitVarLink *linkPtr);
const char *ZelKitVarText(ZelKitVarLink *linkPtr);
double ZelKitVarNumber(ZelKitVarLink *linkPtr);
const char *ZelKitVarStore(ZelKitVarLink *linkPtr, const char *text);

/*
 * Scrolling widgets.  ZelKitViewRequest reads "xview"/"yview" words:
 * none, one word, or a scroll request (Zel_GetScrollInfo, whose message
 * fails the call).  ZelKitFractionToIndex makes fraction x count, plus
 * a half, an index in 0..count (NaN: 0) without leaving the int range.
 */
enum ZelKitViewKind {
    ZEL_KIT_VIEW_GET,           /* no further word: report the view */
    ZEL_KIT_VIEW_WORD,          /* one word (an index, a count, ...) */
    ZEL_KIT_VIEW_MOVETO,        /* "moveto fraction" */
    ZEL_KIT_VIEW_PAGES,         /* "scroll n pages" */
    ZEL_KIT_VIEW_UNITS          /* "scroll n units" */
};

struct ZelKitView {
    ZelKitViewKind kind;
    Arg word;                   /* ZEL_KIT_VIEW_WORD */
    double fraction;            /* ZEL_KIT_VIEW_MOVETO */
    int count;                  /* ZEL_KIT_VIEW_PAGES, ZEL_KIT_VIEW_UNITS */
};

int ZelKitViewRequest(Mox_Interp *interp, int argc, Arg *argv, ZelKitView *viewPtr);
int ZelKitFractionToIndex(double fraction, int count);

/*
 * Scanning: "scan mark" remembers the pointer position and the view;
 * "scan dragto" moves the view ten times the distance dragged, in view
 * units of `unit` pixels, within 0..maxView (the upper limit tried
 * first), and a view held at a limit takes the mark with it.
 */
struct ZelKitScan {
    int mark;                   /* the pointer position of the mark */
    int view;                   /* the view at the mark */
};

void ZelKitScanMark(ZelKitScan *scanPtr, int position, int view);
int ZelKitScanDrag(ZelKitScan *scanPtr, int position, int unit, int maxView);

/*
 * The PRIMARY export: ZelKitSelection copies the bytes of text from
 * offset, at most maxBytes of them, into a buffer of maxBytes + 1 and
 * terminates them; it answers the count (0 from the end on).
 * ZelKitOwnSelection claims PRIMARY for the widget.
 */
int ZelKitSelection(const char *text, int length, int offset, char *buffer, int maxBytes);
void ZelKitOwnSelection(ZelKitWidget *widgetPtr);

#endif /* ZEL_KIT_H */
