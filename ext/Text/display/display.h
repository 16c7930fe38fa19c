/*
 * display.h --
 *
 *	What the sources of the display share: the style of a run of
 *	characters and its shared record, the display lines of the window,
 *	the display information of a widget, and the steps that lay lines
 *	out, keep them up to date and draw them.
 *
 *	The window shows a list of display lines from the view's top
 *	position down.  A change of the text, of a tag or of the window
 *	only throws lines away (or marks them to be drawn) and asks for the
 *	idle redisplay, which lays out what is missing, copies lines that
 *	only moved, and draws the others one at a time through a pixmap.
 */
#ifndef ZEL_TEXT_DISPLAY_DISPLAY_H
#define ZEL_TEXT_DISPLAY_DISPLAY_H

#include <stdint.h>

#include "../text.h"

/* One word of a style's values. */
typedef intptr_t StyleWord;

/*
 * StyleValues --
 *
 *	How a run of characters looks, from the widget's options and the
 *	tags on it.  The record is the key of the style table as a whole,
 *	so every field is one word and the record is zeroed before it is
 *	filled: no padding or half-word enters the key.
 */
struct StyleValues {
    Zel_3DBorder *border;       /* background; NULL: none */
    StyleWord borderWidth;
    StyleWord relief;
    Pixmap bgStipple;
    XColor *fgColor;
    XFontStruct *fontPtr;
    Pixmap fgStipple;
    StyleWord justify;          /* ZEL_JUSTIFY_LEFT, _RIGHT or _CENTER */
    StyleWord lMargin1;         /* first display line of a text line */
    StyleWord lMargin2;         /* the others */
    StyleWord offset;           /* of the baseline; positive raises */
    StyleWord overstrike;
    StyleWord rMargin;
    StyleWord spacing1, spacing2, spacing3;
    ZelTextTabArray *tabArrayPtr;
    StyleWord underline;
    Zel_Uid wrapMode;
};

#define STYLE_KEY_WORDS ((int)(sizeof(StyleValues) / sizeof(Mox_HashWord)))
static_assert(sizeof(StyleValues) == 19 * sizeof(Mox_HashWord),
              "a style's values are 19 whole words");

/* A style shared by every chunk that looks the same, with its GCs. */
struct TextStyle {
    int refCount;
    GC bgGC;                    /* NULL without a background border */
    GC fgGC;
    StyleValues *sValuePtr;     /* the key of its entry */
    Mox_HashEntry *hPtr;
};

/* Two styles draw the same background. */
static inline int
SameBackground(const TextStyle *s1, const TextStyle *s2)
{
    const StyleValues *v1 = s1->sValuePtr, *v2 = s2->sValuePtr;
    return v1->border == v2->border && v1->borderWidth == v2->borderWidth
        && v1->relief == v2->relief && v1->bgStipple == v2->bgStipple;
}

/* DLine.flags */
#define HAS_3D_BORDER 0x1       /* a chunk draws a raised, sunken ... frame */
#define NEW_LAYOUT 0x2          /* laid out and not drawn since */
#define TOP_LINE 0x4            /* the first line of the window */
#define BOTTOM_LINE 0x8         /* ... the last one */

/* One display line: a text line or the part of one that fits. */
struct DLine {
    ZelTextIndex index;         /* its first position */
    int count;                  /* positions covered */
    int y;                      /* window y of its top */
    int oldY;                   /* where it was drawn last; -1: must be drawn */
    int height;
    int baseline;               /* from its top */
    int spaceAbove, spaceBelow; /* spacing within height */
    int length;                 /* x just after its last chunk */
    ZelTextDispChunk *chunkPtr;
    DLine *nextPtr;
    int flags;
};

/* ZelTextDInfo.flags */
#define DINFO_OUT_OF_DATE 0x1   /* the display lines must be brought up to date */
#define REDRAW_BORDERS 0x4      /* the border, padding and focus ring too */
#define REPICK_NEEDED 0x8       /* the character under the pointer may have changed */

/*
 * ZelTextDInfo --
 *
 *	A widget's display information.  The drawing area x..maxX,
 *	y..maxY lies inside the highlight ring, the border and the padding,
 *	and is never empty.
 */
struct ZelTextDInfo {
    Mox_HashTable styleTable;   /* StyleValues -> TextStyle */
    DLine *dLinePtr;            /* top to bottom */
    GC scrollGC;                /* with graphics exposures, for copies inside the window */
    int x, y, maxX, maxY;
    int topOfEof;               /* painted down to here below the last line */
    int newCharOffset;          /* wanted horizontal scroll, in characters */
    int curPixelOffset;         /* horizontal scroll shown, in pixels */
    int maxLength;              /* of the longest line shown */
    double xScrollFirst, xScrollLast;   /* the views told last; -1: none */
    double yScrollFirst, yScrollLast;
    ZelKitScan scanX;           /* "scan mark": pointer x and character offset */
    int scanTotalScroll;        /* lines scrolled by the drag so far */
    int scanMarkY;
    int dLinesInvalidated;      /* display lines were freed */
    unsigned long changes;      /* of the text or the window's lines, ever */
    int flags;
};

/* Styles (style.cpp). */
TextStyle *GetStyle(ZelText *textPtr, ZelTextIndex *indexPtr);
void FreeStyle(ZelText *textPtr, TextStyle *stylePtr);

/* Laying out one display line (layout.cpp, tabs.cpp, chars.cpp). */
DLine *LayoutDLine(ZelText *textPtr, const ZelTextIndex *indexPtr);
int SizeOfTab(ZelText *textPtr, ZelTextTabArray *tabArrayPtr, int index, int x, int maxX);
void AdjustForTab(ZelText *textPtr, ZelTextTabArray *tabArrayPtr, int index,
                  ZelTextDispChunk *chunkPtr);
int IsCharChunk(const ZelTextDispChunk *chunkPtr);
const char *ChunkChars(const ZelTextDispChunk *chunkPtr);

/* The display lines (redisplay.cpp). */
void EventuallyRedisplay(ZelText *textPtr, int flags);
void FreeDLines(ZelText *textPtr, DLine *firstPtr, DLine *stopPtr, int unlink);
DLine *FindDLine(DLine *dlPtr, const ZelTextIndex *indexPtr);
void UpdateDisplayInfo(ZelText *textPtr);
DLine *LinesBottomUp(ZelText *textPtr, ZelTextLine *linePtr, int last);
int LayoutRanCode(ZelText *textPtr, unsigned long changes);
void TextInvalidateRegion(ZelText *textPtr, Region region);

/* Drawing (draw.cpp). */
void DisplayDLine(ZelText *textPtr, DLine *dlPtr, DLine *prevPtr, Pixmap pixmap);

/* The view (view.cpp). */
void MeasureUp(ZelText *textPtr, const ZelTextIndex *srcPtr, int distance,
               ZelTextIndex *dstPtr);
void ScrollByLines(ZelText *textPtr, int offset);
void ScrollByPages(ZelText *textPtr, int count);
ZelTextDispChunk *CharBox(DLine *dlPtr, const ZelTextIndex *indexPtr, int *offsetPtr,
                          ZelKitArea *boxPtr);
int ZelTextCharBbox(ZelText *textPtr, const ZelTextIndex *indexPtr, ZelKitArea *boxPtr);
int ZelTextDLineInfo(ZelText *textPtr, const ZelTextIndex *indexPtr, int *xPtr, int *yPtr,
                     int *widthPtr, int *heightPtr, int *basePtr);
void GetXView(Mox_Interp *interp, ZelText *textPtr, int report);
void GetYView(Mox_Interp *interp, ZelText *textPtr, int report);
int LineHeightOf(const ZelText *textPtr);

#endif /* ZEL_TEXT_DISPLAY_DISPLAY_H */
