/*
 * entry.h --
 *
 *	The entry's record and what its sources share.  An entry holds one
 *	line of text with an insertion cursor, a selection it can export as
 *	PRIMARY, a horizontal view, an optional mask ("-show") and an
 *	optional link to a Perl scalar ("-textvariable").  Indices count
 *	bytes of the value: the text is 8-bit, as the fonts are.
 */
#ifndef ZEL_EXT_ENTRY_ENTRY_H
#define ZEL_EXT_ENTRY_ENTRY_H

#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>

#undef Move
#undef Copy
#undef Null

#include "zel/kit.h"
#include "zel/resources.h"

/* flags, beyond the kit's: the insertion cursor is in its visible
 * phase; the scroll command is to hear the view at the next display. */
#define ZEL_ENTRY_CURSOR_ON ZEL_KIT_USER_BIT
#define ZEL_ENTRY_UPDATE_SCROLL (ZEL_KIT_USER_BIT << 1)

struct ZelEntry {
    ZelKitWidget kit;
    int length;                 /* bytes in value */
    char *value;                /* NUL-terminated, never NULL */
    ZelKitVarLink textVariable; /* -textvariable */
    Zel_Uid state;              /* -state: normal or disabled */

    XFontStruct *font;          /* -font */
    XColor *fg;                 /* -foreground */
    GC textGC;
    Zel_3DBorder *selectBorder; /* -selectbackground */
    int selectBorderWidth;      /* -selectborderwidth */
    XColor *selectFg;           /* -selectforeground */
    GC selectTextGC;

    Zel_3DBorder *insertBorder; /* -insertbackground */
    int insertWidth;            /* -insertwidth, above 0 once configured */
    int insertBorderWidth;      /* -insertborderwidth, at most half the width */
    int insertOnTime;           /* -insertontime, ms */
    int insertOffTime;          /* -insertofftime, ms; 0: the cursor does not blink */
    int blinkTimer;             /* the pending blink timer's id, 0 when none */

    int justify;                /* -justify */
    int widthChars;             /* -width, in widths of "0" */
    int zeroWidth;              /* width of "0" in the font, at least 1 */
    int textInset;              /* window edge to text area: inset + 1 */

    /* The view: where the text is drawn, from the last layout. */
    int firstVisible;           /* index of the first visible character, never below 0 */
    int firstX;                 /* x at which it is drawn */
    int tabX;                   /* x of character 0, tab stops count from it */
    ZelKitScan scan;            /* the last "scan mark": x and firstVisible */

    int cursorIndex;            /* the insertion cursor stands before this index */
    char *showText;             /* -show: shown in place of every character */
    char *maskedText;           /* the value masked, while -show is set */
    int selFirst, selLast;      /* the selection, -1 -1 when there is none */
    int selAnchor;              /* the fixed end of "selection adjust" and "to" */
    int exportSelection;        /* -exportselection */
    int exported;               /* -exportselection as the last configure left it */

    Cursor cursor;              /* -cursor */
    char *takeFocus;            /* -takefocus, for the bindings */
    LangCallback *scrollCommand; /* -xscrollcommand */
};

extern const ZelKitClass zelEntryClass;

/* The creation command "entry". */
int Zel_EntryCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv);

/* Editing (entry.cpp).  Indices are within 0..length. */
void EntryInsertText(ZelEntry *entryPtr, int index, const char *text);
void EntryDeleteText(ZelEntry *entryPtr, int index, int count);
void EntryReplaceValue(ZelEntry *entryPtr, const char *text);
void EntryExtendSelection(ZelEntry *entryPtr, int index);

/* The text as it is shown: the masked copy while -show is set. */
const char *EntryDisplayedText(const ZelEntry *entryPtr);

/* Layout, drawing and the scroll notification (entry_draw.cpp).
 * EntryViewChanged lays out again, tells the scroll command at the next
 * display and schedules it. */
void EntryLayout(ZelKitWidget *widgetPtr);
void EntryViewChanged(ZelEntry *entryPtr);
void EntryDisplay(ZelKitWidget *widgetPtr, unsigned what);
void EntryVisibleFractions(const ZelEntry *entryPtr, double *firstPtr, double *lastPtr);

/* The x after count characters of text drawn from x (ZelMeasureChars). */
int EntryMeasure(const ZelEntry *entryPtr, const char *text, int count, int x, int maxX,
                 int tabOrigin, int flags);

/* The widget command (entry_cmd.cpp). */
extern const ZelKitSubcommandTable zelEntryCommands;
int EntryParseIndex(Mox_Interp *interp, ZelEntry *entryPtr, Arg word, int *indexPtr);

#endif /* ZEL_EXT_ENTRY_ENTRY_H */
