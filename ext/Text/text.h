/*
 * text.h --
 *
 *	What every source of the text module includes: the widget record,
 *	the tag record, the tree's lines and segments as the rest of the
 *	module sees them, text indices, and the operations of the tree, the
 *	indices, the marks and the tags; then what the widget's sources
 *	offer each other, the display (display/), the tag bindings, the
 *	embedded windows and the search each behind its own functions.
 *
 *	A text is one balanced tree (btree*.cpp) whose leaves are lines; a
 *	line is a list of segments: runs of characters, tag toggles, marks
 *	and embedded windows.  A position is a line and an offset into it
 *	that counts every segment's size (characters and windows 1 each,
 *	marks and toggles 0).  The tree's nodes stay private to btree*.cpp
 *	(btree_int.h).
 */
#ifndef ZEL_TEXT_TEXT_H
#define ZEL_TEXT_TEXT_H

#ifndef ZEL_MODULE
#define ZEL_MODULE
#endif
#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>

/* Perl's short names that collide with toolkit names. */
#undef Move
#undef Copy
#undef Null

#include "zel/kit.h"

#include <stddef.h>

#include "zel/dstring.h"
#include "zel/hash.h"
#include "zel/lang.h"
#include "zel/resources.h"
#include "zel/xlib.h"

/*
 * Records of the module come from Perl's allocator; running out of
 * memory ends the process there.
 */
#define ZelTextNew(type) ((type *)safecalloc(1, sizeof(type)))
#define ZelTextAlloc(size) safemalloc(size)
#define ZelTextRealloc(ptr, size) saferealloc(ptr, size)
#define ZelTextFree(ptr) safefree(ptr)

struct Node;                     /* a node of the tree (btree_int.h) */
typedef struct ZelText ZelText;
typedef struct ZelTextBTree ZelTextBTree;
typedef struct ZelTextLine ZelTextLine;
typedef struct ZelTextSegment ZelTextSegment;
typedef struct ZelTextSegType ZelTextSegType;
typedef struct ZelTextTag ZelTextTag;
typedef struct ZelTextIndex ZelTextIndex;
typedef struct ZelTextSearch ZelTextSearch;
typedef struct ZelTextDInfo ZelTextDInfo;         /* display information */
typedef struct ZelTextDispChunk ZelTextDispChunk; /* one laid-out chunk */
typedef struct ZelTextTabArray ZelTextTabArray;   /* parsed tab stops */
typedef struct TextStyle TextStyle;               /* a shared display style */

/*
 * ZelTextIndex --
 *
 *	A position, passed and copied by value.  charIndex counts from 0 at
 *	the start of the line; a valid index lies at most on the line's
 *	final newline.
 */
struct ZelTextIndex {
    ZelTextBTree *tree;
    ZelTextLine *linePtr;
    int charIndex;
};

/* Room ZelTextPrintIndex needs: two ints, a dot and the NUL. */
#define ZEL_TEXT_INDEX_SPACE 24

/*
 * ZelTextLine --
 *
 *	One line of the text: its segments always end in a character
 *	segment whose last character is a newline.  Lines of different
 *	bottom nodes are not linked; ZelBTreeNextLine crosses nodes.
 */
struct ZelTextLine {
    struct Node *parentPtr;  /* the bottom node that holds the line */
    ZelTextLine *nextPtr;    /* next line of the same node, NULL for its last */
    ZelTextSegment *segPtr;  /* first segment */
};

/* The body of a tag toggle. */
typedef struct ZelTextToggle {
    ZelTextTag *tagPtr;
    int inNodeCounts;  /* counted in the node summaries and the tag's total */
} ZelTextToggle;

/* The body of a mark. */
typedef struct ZelTextMark {
    ZelText *textPtr;
    ZelTextLine *linePtr;  /* the line that holds the mark */
    Mox_HashEntry *hPtr;   /* its entry in markTable; the key is its name */
} ZelTextMark;

/*
 * ZelTextSegment --
 *
 *	The header every segment starts with, followed by its body.  A
 *	character segment is allocated as large as its characters and their
 *	NUL need (ZelTextCharSegSize), so only the bytes of its own body may
 *	be touched.
 */
struct ZelTextSegment {
    const ZelTextSegType *typePtr;
    ZelTextSegment *nextPtr;  /* next segment of the line, NULL for the last */
    int size;                 /* index positions the segment occupies */
    union {
        char chars[4];        /* characters: size bytes, then a NUL */
        ZelTextToggle toggle;
        ZelTextMark mark;
    } body;
};

static inline size_t
ZelTextCharSegSize(size_t count)
{
    return offsetof(ZelTextSegment, body) + count + 1;
}

#define ZEL_TEXT_TOGGLE_SEG_SIZE (offsetof(ZelTextSegment, body) + sizeof(ZelTextToggle))
#define ZEL_TEXT_MARK_SEG_SIZE (offsetof(ZelTextSegment, body) + sizeof(ZelTextMark))

/* The characters of a character segment, as one block with the header. */
static inline char *
ZelTextSegChars(ZelTextSegment *segPtr)
{
    return (char *)segPtr + offsetof(ZelTextSegment, body);
}

/*
 * ZelTextSegType --
 *
 *	The procedures of one kind of segment.  Kinds are told apart by the
 *	address of their record.
 */
typedef ZelTextSegment *ZelTextSegSplitProc(ZelTextSegment *segPtr, int offset);
typedef int ZelTextSegDeleteProc(ZelTextSegment *segPtr, ZelTextLine *linePtr,
                                 int treeGone);
typedef ZelTextSegment *ZelTextSegCleanupProc(ZelTextSegment *segPtr,
                                              ZelTextLine *linePtr);
typedef void ZelTextSegLineChangeProc(ZelTextSegment *segPtr,
                                      ZelTextLine *linePtr);
typedef int ZelTextSegLayoutProc(ZelText *textPtr, ZelTextIndex *indexPtr,
                                 ZelTextSegment *segPtr, int offset, int maxX,
                                 int maxChars, int noCharsYet,
                                 Zel_Uid wrapMode, ZelTextDispChunk *chunkPtr);
typedef void ZelTextSegCheckProc(ZelTextSegment *segPtr, ZelTextLine *linePtr);

struct ZelTextSegType {
    const char *name;
    int leftGravity;  /* a zero-size segment stays left of text inserted at it */
    ZelTextSegSplitProc *splitProc;        /* returns the first half */
    ZelTextSegDeleteProc *deleteProc;      /* 0: freed itself, 1: refuses */
    ZelTextSegCleanupProc *cleanupProc;    /* returns what stands in its place */
    ZelTextSegLineChangeProc *lineChangeProc; /* about to leave the line given */
    ZelTextSegLayoutProc *layoutProc;
    ZelTextSegCheckProc *checkProc;
};

/* The six kinds, in this order. */
extern const ZelTextSegType zelTextCharType;
extern const ZelTextSegType zelTextToggleOnType;
extern const ZelTextSegType zelTextToggleOffType;
extern const ZelTextSegType zelTextRightMarkType;
extern const ZelTextSegType zelTextLeftMarkType;
extern const ZelTextSegType zelTextEmbWindowType;

static inline int
ZelTextIsToggle(const ZelTextSegment *segPtr)
{
    return segPtr->typePtr == &zelTextToggleOnType
        || segPtr->typePtr == &zelTextToggleOffType;
}

static inline int
ZelTextIsMark(const ZelTextSegment *segPtr)
{
    return segPtr->typePtr == &zelTextRightMarkType
        || segPtr->typePtr == &zelTextLeftMarkType;
}

/*
 * ZelTextTag --
 *
 *	A named set of ranges with display overrides.  Each string field
 *	holds an option as given; the field after it holds its converted
 *	value, valid only while the string is set.  The priorities of a
 *	widget's tags are always exactly 0 to numTags - 1.
 */
struct ZelTextTag {
    const char *name;          /* the key of its tagTable entry */
    int priority;              /* 0 is the lowest */
    struct Node *tagRootPtr;   /* lowest node holding every toggle; NULL: none */
    int toggleCount;           /* counted toggles in the whole tree */

    Zel_3DBorder *border;
    char *bdString;
    int borderWidth;
    char *reliefString;
    int relief;
    Pixmap bgStipple;
    XColor *fgColor;
    XFontStruct *fontPtr;
    Pixmap fgStipple;
    char *justifyString;
    int justify;
    char *lMargin1String;
    int lMargin1;
    char *lMargin2String;
    int lMargin2;
    char *offsetString;
    int offset;
    Arg overstrikeString;
    int overstrike;
    char *rMarginString;
    int rMargin;
    char *spacing1String;
    int spacing1;
    char *spacing2String;
    int spacing2;
    char *spacing3String;
    int spacing3;
    Arg tabString;
    ZelTextTabArray *tabArrayPtr;
    Arg underlineString;
    int underline;
    Zel_Uid wrapMode;

    int affectsDisplay;  /* any override above is specified */
    Arg data;            /* the user's, never interpreted */
};

/*
 * ZelTextTabArray --
 *
 *	Parsed tab stops (ZelTextGetTabs): one block holding the header and
 *	numTabs entries, which tabs points at.
 */
enum ZelTextTabAlign {
    ZEL_TEXT_TAB_LEFT,
    ZEL_TEXT_TAB_RIGHT,
    ZEL_TEXT_TAB_CENTER,
    ZEL_TEXT_TAB_NUMERIC
};

typedef struct ZelTextTab {
    int location;               /* pixels from the line's left edge */
    ZelTextTabAlign alignment;
} ZelTextTab;

struct ZelTextTabArray {
    int numTabs;
    ZelTextTab *tabs;
};

/*
 * Bits of the record's kit.flags.  The keyboard focus is the kit's own
 * bit; the others follow it.
 */
#define ZEL_TEXT_GOT_SELECTION ZEL_KIT_USER_BIT         /* owns PRIMARY */
#define ZEL_TEXT_INSERT_ON (ZEL_KIT_USER_BIT << 1)      /* cursor in its visible phase */
#define ZEL_TEXT_GOT_FOCUS ZEL_KIT_GOT_FOCUS
#define ZEL_TEXT_BUTTON_DOWN (ZEL_KIT_USER_BIT << 2)    /* a mouse button is held */
#define ZEL_TEXT_UPDATE_SCROLLBARS (ZEL_KIT_USER_BIT << 3) /* tell the scroll commands */

/*
 * ZelText --
 *
 *	The widget record: one per text widget.  It starts with the kit's
 *	head, which holds the window, the interpreter, the flags and the
 *	decoration options (-background, -borderwidth, -relief and the
 *	highlight ring).  The tree, index, mark and tag code never reads
 *	the head.
 */
struct ZelText {
    ZelKitWidget kit;

    ZelTextBTree *tree;
    Mox_HashTable tagTable;     /* tag name -> ZelTextTag */
    int numTags;                /* also the next tag's priority */
    Mox_HashTable markTable;    /* mark name -> mark segment */
    Mox_HashTable windowTable;  /* embedded window path -> window segment */
    Zel_Uid state;              /* "normal" or "disabled" */

    int padX, padY;
    Cursor cursor;
    XColor *fgColor;
    XFontStruct *fontPtr;
    int charWidth;              /* width of "0", at least 1 */
    int spacing1, spacing2, spacing3;
    Arg tabOptionString;        /* -tabs as given */
    ZelTextTabArray *tabArrayPtr;
    Zel_Uid wrapMode;           /* "char", "none" or "word" */
    int width, height;          /* in characters and lines */
    int setGrid;
    int prevWidth, prevHeight;  /* window size at the last relayout */
    ZelTextIndex topIndex;      /* first position shown */
    ZelTextDInfo *dInfoPtr;

    ZelTextTag *selTagPtr;      /* the tag "sel" */
    Zel_3DBorder *selBorder;    /* the -select options, shared with "sel" */
    char *selBdString;
    XColor *selFgColorPtr;
    int exportSelection;
    int prevExportSelection;    /* exportSelection after the last configuration */
    ZelTextIndex selIndex;      /* where the last selection fetch stopped */
    int abortSelections;        /* set by every change of the text */

    ZelTextSegment *insertMarkPtr;
    Zel_3DBorder *insertBorder;
    int insertWidth;
    int insertBorderWidth;
    int insertOnTime, insertOffTime;
    int insertBlinkHandler;     /* timer id, 0 for none */

    Zel_BindingTable *bindingTable;
    ZelTextSegment *currentMarkPtr;
    XEvent pickEvent;           /* the last pointer event */
    int numCurTags;
    ZelTextTag **curTagArrayPtr;  /* tags under the pointer */

    char *takeFocus;
    LangCallback *xScrollCmd;
    LangCallback *yScrollCmd;
};

/*
 * The tree (btree*.cpp).  Indices handed in are valid: callers clamp
 * them first (ZelTextMakeIndex).
 */
extern int zelBTreeDebug;  /* non-zero: every change ends with ZelBTreeCheck */

ZelTextBTree *ZelBTreeCreate(ZelText *textPtr);
void ZelBTreeDestroy(ZelTextBTree *tree);
void ZelBTreeInsertChars(ZelTextIndex *indexPtr, const char *string);
void ZelBTreeDeleteChars(ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr);
ZelTextLine *ZelBTreeFindLine(ZelTextBTree *tree, int line);
ZelTextLine *ZelBTreeNextLine(ZelTextLine *linePtr);
ZelTextLine *ZelBTreePreviousLine(ZelTextLine *linePtr);
int ZelBTreeLineIndex(ZelTextLine *linePtr);
int ZelBTreeNumLines(ZelTextBTree *tree);
int ZelBTreeCharsInLine(ZelTextLine *linePtr);
void ZelBTreeLinkSegment(ZelTextSegment *segPtr, ZelTextIndex *indexPtr);
void ZelBTreeUnlinkSegment(ZelTextBTree *tree, ZelTextSegment *segPtr,
                           ZelTextLine *linePtr);
void ZelBTreeCheck(ZelTextBTree *tree);

/* Tag toggles (btree_tags.cpp, btree_search.cpp). */
struct ZelTextSearch {
    ZelTextIndex curIndex;    /* where the search stands; a found toggle's place */
    ZelTextSegment *segPtr;   /* the toggle found last, NULL before the first */
    ZelTextSegment *nextPtr;  /* forward: next to look at; backward: look before it */
    ZelTextSegment *lastPtr;  /* the segment that ends the range (see the starts) */
    ZelTextTag *tagPtr;       /* the tag searched for */
    int linesLeft;            /* lines still to examine, the current one too */
};

void ZelBTreeTag(ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr,
                 ZelTextTag *tagPtr, int add);
void ZelBTreeStartSearch(ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr,
                         ZelTextTag *tagPtr, ZelTextSearch *searchPtr);
int ZelBTreeNextTag(ZelTextSearch *searchPtr);
void ZelBTreeStartSearchBack(ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr,
                             ZelTextTag *tagPtr, ZelTextSearch *searchPtr);
int ZelBTreePrevTag(ZelTextSearch *searchPtr);
int ZelBTreeCharTagged(ZelTextIndex *indexPtr, ZelTextTag *tagPtr);
ZelTextTag **ZelBTreeGetTags(ZelTextIndex *indexPtr, int *numTagsPtr);

/* Index arithmetic (index.cpp). */
ZelTextIndex *ZelTextMakeIndex(ZelTextBTree *tree, int lineIndex,
                               int charIndex, ZelTextIndex *indexPtr);
void ZelTextPrintIndex(const ZelTextIndex *indexPtr, char *string);
int ZelTextIndexCmp(const ZelTextIndex *index1Ptr, const ZelTextIndex *index2Ptr);
void ZelTextIndexForwChars(const ZelTextIndex *srcPtr, int count,
                           ZelTextIndex *dstPtr);
void ZelTextIndexBackChars(const ZelTextIndex *srcPtr, int count,
                           ZelTextIndex *dstPtr);
ZelTextSegment *ZelTextIndexToSeg(const ZelTextIndex *indexPtr, int *offsetPtr);
int ZelTextSegToOffset(const ZelTextSegment *segPtr, const ZelTextLine *linePtr);

/* The text's last position, "end": the extra last line's first. */
static inline ZelTextIndex *
ZelTextEndIndex(ZelTextBTree *tree, ZelTextIndex *indexPtr)
{
    return ZelTextMakeIndex(tree, ZelBTreeNumLines(tree), 0, indexPtr);
}

/* Index strings (getindex.cpp): 0, or 1 with the message in the result;
 * an index as the next element of the result. */
int ZelTextGetIndex(Mox_Interp *interp, ZelText *textPtr, const char *string,
                    ZelTextIndex *indexPtr);
void ZelTextAppendIndex(Mox_Interp *interp, const ZelTextIndex *indexPtr);

/* Marks (mark.cpp) and the "mark" subcommand (mark_cmd.cpp). */
ZelTextSegment *ZelTextSetMark(ZelText *textPtr, const char *name,
                               ZelTextIndex *indexPtr);
void ZelTextMarkSegToIndex(ZelText *textPtr, ZelTextSegment *markPtr,
                           ZelTextIndex *indexPtr);
int ZelTextMarkNameToIndex(ZelText *textPtr, const char *name,
                           ZelTextIndex *indexPtr);
ZelKitCommandProc ZelTextMarkCmd;

/*
 * Tags (tag.cpp), their options (tag_options.cpp) and the "tag"
 * subcommand (tag_cmd.cpp).
 * ZelTextTagAffectsDisplay recomputes the flag from the overrides; the
 * tag "sel" shares its border, border width string and foreground with
 * the widget's -select options, and ZelTextShareSelOptions hands the
 * widget's to it after a configuration of the widget.
 */
ZelTextTag *ZelTextCreateTag(ZelText *textPtr, const char *name);
ZelTextTag *ZelTextFindTag(Mox_Interp *interp, ZelText *textPtr,
                           const char *name);
void ZelTextFreeTag(ZelText *textPtr, ZelTextTag *tagPtr);
void ZelTextTagAffectsDisplay(ZelTextTag *tagPtr);
int ZelTextShareSelOptions(ZelText *textPtr, Mox_Interp *interp);
void SortTags(int numTags, ZelTextTag **tagArrayPtr);
void ChangeTagPriority(ZelText *textPtr, ZelTextTag *tagPtr, int prio);
ZelKitCommandProc ZelTextTagCmd, ZelTextTagCgetCmd, ZelTextTagConfigureCmd;

/* -tabs values (tabs.cpp): NULL with the message in the result; the
 * array is freed with ZelTextFree. */
ZelTextTabArray *ZelTextGetTabs(Mox_Interp *interp, Zel_Window *winPtr, Arg value);

/*
 * The widget (text.cpp): the kind, the creation command "text", the
 * uids of the wrap modes and their check (an unknown mode becomes
 * fallback; NULL passes only when fallback is NULL).
 */
extern const ZelKitClass zelTextClass;
extern Zel_Uid zelTextCharUid, zelTextNoneUid, zelTextWordUid;
int Zel_TextCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv);
int ZelTextCheckWrap(Mox_Interp *interp, Zel_Uid *wrapPtr, Zel_Uid fallback);

/*
 * The widget command (text_cmd.cpp): its table, the editing every
 * change of the text goes through, and the message of a subcommand
 * whose part of the widget is not built yet.
 */
extern const ZelKitSubcommandTable zelTextCommands;
void ZelTextInsertChars(ZelText *textPtr, ZelTextIndex *indexPtr, const char *string);
void ZelTextDeleteChars(ZelText *textPtr, ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr);
int ZelTextNotBuilt(Mox_Interp *interp, const char *subcommand);

/* The PRIMARY selection (selection.cpp). */
int ZelTextFetchSelection(ZelKitWidget *widgetPtr, int offset, char *buffer, int maxBytes);
void ZelTextLostSelection(ZelKitWidget *widgetPtr);
void ZelTextSelectionChanged(ZelText *textPtr, int added);
void ZelTextClaimIfSelected(ZelText *textPtr);

/*
 * ZelTextDispChunk --
 *
 *	One piece of a display line: a run of one segment in one style,
 *	filled by the segment type's layout procedure, which also sets the
 *	chunk's procedures.  x is relative to the left edge of the drawing
 *	area, before horizontal scrolling.  The display procedure draws the
 *	chunk into a drawable as high as its line (x is -width for a chunk
 *	wholly off the window; screenY is where the line shows); the
 *	undisplay procedure runs when the chunk is thrown away; measure
 *	answers the chunk's position at a line x and bbox the box of one of
 *	its positions (either may be NULL).
 */
typedef void ZelTextChunkDisplayProc(ZelTextDispChunk *chunkPtr, int x, int y, int height,
                                     int baseline, Display *display, Drawable dst, int screenY);
typedef void ZelTextChunkUndisplayProc(ZelText *textPtr, ZelTextDispChunk *chunkPtr);
typedef int ZelTextChunkMeasureProc(ZelTextDispChunk *chunkPtr, int x);
typedef void ZelTextChunkBboxProc(ZelTextDispChunk *chunkPtr, int index, int y, int lineHeight,
                                  int baseline, int *xPtr, int *yPtr, int *widthPtr,
                                  int *heightPtr);

struct ZelTextDispChunk {
    int x;
    ZelTextDispChunk *nextPtr;
    TextStyle *stylePtr;          /* the display's shared style of the chunk */
    ZelTextChunkDisplayProc *displayProc;
    ZelTextChunkUndisplayProc *undisplayProc;
    ZelTextChunkMeasureProc *measureProc;
    ZelTextChunkBboxProc *bboxProc;
    int numChars;                 /* positions covered */
    int minAscent, minDescent;    /* room the chunk needs above and below the baseline */
    int minHeight;                /* ... or in all */
    int width;
    int breakIndex;               /* positions after which the line may break; -1: nowhere */
    ClientData clientData;        /* the layout procedure's own */
};

/* The layout procedures of characters and marks (display/), and the
 * display procedure of the insertion cursor's chunk. */
ZelTextSegLayoutProc ZelTextCharLayoutProc, ZelTextMarkLayoutProc;
ZelTextChunkDisplayProc ZelTextInsertDisplayProc;

/*
 * What the redisplay did since the counts were last cleared, summed
 * over every text: display lines laid out, drawn, and window areas
 * copied instead of drawn.  For the tests, which clear them.
 */
struct ZelTextDisplayCounts {
    long layouts;               /* LayoutDLine */
    long linesDrawn;            /* DisplayDLine */
    long copies;                /* ZelScrollWindow */
    long redisplays;            /* runs of the idle redisplay */
};

extern ZelTextDisplayCounts zelTextDisplayCounts;

/*
 * The display (display/): the display information, what invalidates
 * it, the idle redisplay (the kind's display pass), the view, and the
 * subcommands that lay out or read the display.  A record without
 * display information (one the tree's own tests make) has only its top
 * position.
 */
void ZelTextCreateDInfo(ZelText *textPtr);
void ZelTextFreeDInfo(ZelText *textPtr);
void ZelTextRelayoutWindow(ZelText *textPtr);
void ZelTextChanged(ZelText *textPtr, ZelTextIndex *index1Ptr,
                    ZelTextIndex *index2Ptr);
void ZelTextRedrawTag(ZelText *textPtr, ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr,
                      ZelTextTag *tagPtr, int withTag);
void ZelTextRedrawRegion(ZelText *textPtr, int x, int y, int width, int height);
void ZelTextEventuallyRepick(ZelText *textPtr);
void ZelTextDisplay(ZelKitWidget *widgetPtr, unsigned what);
void ZelTextSetYView(ZelText *textPtr, ZelTextIndex *indexPtr, int pickPlace);
void ZelTextPixelIndex(ZelText *textPtr, int x, int y, ZelTextIndex *indexPtr);
ZelKitCommandProc ZelTextBboxCmd, ZelTextDLineInfoCmd, ZelTextScanCmd, ZelTextSeeCmd,
    ZelTextXviewCmd, ZelTextYviewCmd;

/*
 * Tag bindings and the current character (bind.cpp): the handler a new
 * widget installs, what goes with a deleted tag and with the widget,
 * the character under the pointer found again (the redisplay asks for
 * it), and "tag bind".
 */
void ZelTextInitBindings(ZelText *textPtr);
void ZelTextUnbindTag(ZelText *textPtr, ZelTextTag *tagPtr);
void ZelTextFreeBindings(ZelText *textPtr);
void ZelTextPickCurrent(ZelText *textPtr, XEvent *eventPtr);
ZelKitCommandProc ZelTextTagBindCmd;

/* Embedded windows (window.cpp): 1 with the window's position, or 0. */
int ZelTextWindowIndex(ZelText *textPtr, const char *name, ZelTextIndex *indexPtr);
ZelKitCommandProc ZelTextWindowCmd;

/* Search and dump (search.cpp). */
ZelKitCommandProc ZelTextSearchCmd, ZelTextDumpCmd;

#endif /* ZEL_TEXT_TEXT_H */
