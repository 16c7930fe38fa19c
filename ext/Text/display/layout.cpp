/*
 * layout.cpp --
 *
 *	Laying out one display line: from a position, the chunks of the
 *	segments that fit in the drawing area's width, in the styles of
 *	their characters; then the line broken where its wrap mode allows,
 *	its tab groups aligned, justified, and given its height, baseline
 *	and spacing.
 */
#include <limits.h>
#include <string.h>

#include "display.h"

namespace {

/*
 * SegmentAt --
 *
 *	The segment a line's layout starts with at the index: whole
 *	segments before the index are passed over, zero-size ones at it
 *	(the insertion cursor's mark) are kept.
 */
ZelTextSegment *
SegmentAt(const ZelTextIndex *indexPtr, int *offsetPtr)
{
    int offset = indexPtr->charIndex;
    ZelTextSegment *segPtr = indexPtr->linePtr->segPtr;

    while (offset > 0 && offset >= segPtr->size) {
        offset -= segPtr->size;
        segPtr = segPtr->nextPtr;
    }
    *offsetPtr = offset;
    return segPtr;
}

/*
 * Layout --
 *
 *	What LayoutDLine keeps while it walks the segments.  The settings
 *	come from the style of the line's first chunks, until the first
 *	character is placed.
 */
struct Layout {
    ZelText *textPtr;
    DLine *dlPtr;
    ZelTextDispChunk *lastChunkPtr;     /* the chunks so far end here */
    ZelTextDispChunk *lastCharChunkPtr; /* the last that holds positions */
    ZelTextDispChunk *breakChunkPtr;    /* where the line may break, NULL: nowhere yet */
    int breakIndex;                     /* ... after this many of its positions */
    ZelTextIndex breakStart;            /* its first position */
    ZelTextSegment *breakSegPtr;        /* ... in this segment, from breakOffset */
    int breakOffset;
    int noCharsYet;
    int x, maxX;                        /* maxX INT_MAX: no wrapping */
    int justify, rMargin;
    Zel_Uid wrapMode;
    ZelTextTabArray *tabArrayPtr;
    int tabIndex;                       /* the tab last met, -1 before the first */
    ZelTextDispChunk *tabChunkPtr;      /* the chunk ending with it */
    int tabSize;                        /* room the pending tab takes */
};

/* The display's frees of a chunk: its own, then its style's reference. */
void
DiscardChunk(ZelText *textPtr, ZelTextDispChunk *chunkPtr)
{
    if (chunkPtr->undisplayProc != NULL) {
        chunkPtr->undisplayProc(textPtr, chunkPtr);
    }
    FreeStyle(textPtr, chunkPtr->stylePtr);
    ZelTextFree(chunkPtr);
}

/* Until the first character is placed, the line takes its settings
 * from the style of the chunk at hand. */
void
TakeSettings(Layout *layoutPtr, const ZelTextIndex *indexPtr, const StyleValues *valuesPtr)
{
    ZelTextDInfo *dInfoPtr = layoutPtr->textPtr->dInfoPtr;

    layoutPtr->tabArrayPtr = valuesPtr->tabArrayPtr;
    layoutPtr->justify = (int)valuesPtr->justify;
    layoutPtr->rMargin = (int)valuesPtr->rMargin;
    layoutPtr->wrapMode = valuesPtr->wrapMode;
    layoutPtr->x = (int)(indexPtr->charIndex == 0 ? valuesPtr->lMargin1 : valuesPtr->lMargin2);
    if (layoutPtr->wrapMode == zelTextNoneUid) {
        layoutPtr->maxX = INT_MAX;
        return;
    }
    layoutPtr->maxX = dInfoPtr->maxX - dInfoPtr->x - layoutPtr->rMargin;
    if (layoutPtr->maxX < layoutPtr->x) {
        layoutPtr->maxX = layoutPtr->x;
    }
}

/* The chunk ends with a tab: the group after the tab before it is
 * aligned, and the room of the next stop is kept free.  0 when that
 * leaves no room on the line. */
int
MetTab(Layout *layoutPtr, ZelTextDispChunk *chunkPtr)
{
    ZelText *textPtr = layoutPtr->textPtr;

    if (layoutPtr->tabIndex >= 0) {
        AdjustForTab(textPtr, layoutPtr->tabArrayPtr, layoutPtr->tabIndex,
                     layoutPtr->tabChunkPtr);
        layoutPtr->x = chunkPtr->x + chunkPtr->width;
    }
    layoutPtr->tabIndex++;
    layoutPtr->tabChunkPtr = chunkPtr;
    layoutPtr->tabSize =
        SizeOfTab(textPtr, layoutPtr->tabArrayPtr, layoutPtr->tabIndex, layoutPtr->x,
                  layoutPtr->maxX);
    return layoutPtr->maxX == INT_MAX
        || (long long)layoutPtr->tabSize < (long long)layoutPtr->maxX - layoutPtr->x;
}

/*
 * PlaceChunk --
 *
 *	Lays out one chunk of the segment at the index.  1 when the line
 *	goes on after it, 0 when it ends here (nothing more fits, or the
 *	chunk took fewer positions than it was offered), -1 when the
 *	segment shows nothing.  *takenPtr is the positions the chunk holds.
 */
int
PlaceChunk(Layout *layoutPtr, ZelTextIndex *indexPtr, ZelTextSegment *segPtr,
           int offset, int *takenPtr)
{
    ZelText *textPtr = layoutPtr->textPtr;
    ZelTextDispChunk *chunkPtr = ZelTextNew(ZelTextDispChunk);

    chunkPtr->stylePtr = GetStyle(textPtr, indexPtr);
    if (layoutPtr->noCharsYet) {
        TakeSettings(layoutPtr, indexPtr, chunkPtr->stylePtr->sValuePtr);
    }
    int maxChars = segPtr->size - offset;
    int isChars = segPtr->typePtr == &zelTextCharType;
    const char *chars = ZelTextSegChars(segPtr) + offset;
    if (layoutPtr->justify == ZEL_JUSTIFY_LEFT && isChars) {
        const char *tab = (const char *)memchr(chars, '\t', (size_t)maxChars);
        if (tab != NULL) {
            maxChars = (int)(tab - chars) + 1;
        }
    }
    chunkPtr->x = layoutPtr->x;
    int maxX = layoutPtr->maxX == INT_MAX ? INT_MAX : layoutPtr->maxX - layoutPtr->tabSize;
    int code = segPtr->typePtr->layoutProc(textPtr, indexPtr, segPtr, offset,
                                           maxX, maxChars, layoutPtr->noCharsYet,
                                           layoutPtr->wrapMode, chunkPtr);
    if (code <= 0) {
        FreeStyle(textPtr, chunkPtr->stylePtr);
        ZelTextFree(chunkPtr);
        return code;
    }

    if (layoutPtr->lastChunkPtr == NULL) {
        layoutPtr->dlPtr->chunkPtr = chunkPtr;
    } else {
        layoutPtr->lastChunkPtr->nextPtr = chunkPtr;
    }
    layoutPtr->lastChunkPtr = chunkPtr;
    if (chunkPtr->numChars > 0) {
        layoutPtr->noCharsYet = 0;
        layoutPtr->lastCharChunkPtr = chunkPtr;
    }
    layoutPtr->x += chunkPtr->width;
    if (chunkPtr->breakIndex > 0) {
        layoutPtr->breakChunkPtr = chunkPtr;
        layoutPtr->breakIndex = chunkPtr->breakIndex;
        layoutPtr->breakStart = *indexPtr;
        layoutPtr->breakSegPtr = segPtr;
        layoutPtr->breakOffset = offset;
    }
    *takenPtr = chunkPtr->numChars;
    if (chunkPtr->numChars != maxChars) {
        return 0;
    }
    if (isChars && chunkPtr->numChars > 0 && chars[chunkPtr->numChars - 1] == '\t') {
        return MetTab(layoutPtr, chunkPtr);
    }
    return 1;
}

/*
 * BreakLine --
 *
 *	The line ends at its break point: the chunks after the break chunk
 *	go, and a break inside that chunk lays it out again with the
 *	positions up to the break.  1 when the line still ends where the
 *	chunks did.
 */
int
BreakLine(Layout *layoutPtr)
{
    ZelText *textPtr = layoutPtr->textPtr;
    ZelTextDispChunk *breakPtr = layoutPtr->breakChunkPtr;

    if (breakPtr == NULL) {
        breakPtr = layoutPtr->lastCharChunkPtr;
        layoutPtr->breakIndex = breakPtr->numChars;
    }
    if (breakPtr == layoutPtr->lastChunkPtr && layoutPtr->breakIndex == breakPtr->numChars) {
        return 1;
    }
    for (ZelTextDispChunk *chunkPtr = breakPtr->nextPtr, *nextPtr; chunkPtr != NULL;
         chunkPtr = nextPtr) {
        nextPtr = chunkPtr->nextPtr;
        if (chunkPtr == layoutPtr->tabChunkPtr) {
            layoutPtr->tabChunkPtr = NULL;
        }
        DiscardChunk(textPtr, chunkPtr);
    }
    breakPtr->nextPtr = NULL;
    layoutPtr->lastChunkPtr = breakPtr;
    if (layoutPtr->breakIndex != breakPtr->numChars) {
        if (breakPtr->undisplayProc != NULL) {
            breakPtr->undisplayProc(textPtr, breakPtr);
        }
        ZelTextSegment *segPtr = layoutPtr->breakSegPtr;
        segPtr->typePtr->layoutProc(textPtr, &layoutPtr->breakStart, segPtr,
                                    layoutPtr->breakOffset, layoutPtr->maxX,
                                    layoutPtr->breakIndex, 0, layoutPtr->wrapMode, breakPtr);
    }
    return 0;
}

/*
 * Finish --
 *
 *	Justification, the positions covered, and the height and baseline
 *	from the chunks' needs and the spacing of the first chunk's style:
 *	spacing1 above the first display line of a text line, spacing3
 *	below its last, spacing2 shared out between its wrapped parts.
 */
void
Finish(Layout *layoutPtr, int endsTextLine)
{
    ZelTextDInfo *dInfoPtr = layoutPtr->textPtr->dInfoPtr;
    DLine *dlPtr = layoutPtr->dlPtr;
    int maxX = layoutPtr->maxX;

    if (layoutPtr->wrapMode == zelTextNoneUid) {
        maxX = dInfoPtr->maxX - dInfoPtr->x - layoutPtr->rMargin;
    }
    int length = layoutPtr->lastChunkPtr->x + layoutPtr->lastChunkPtr->width;
    int indent = 0;
    if (layoutPtr->justify == ZEL_JUSTIFY_RIGHT) {
        indent = maxX - length;
    } else if (layoutPtr->justify == ZEL_JUSTIFY_CENTER) {
        indent = (maxX - length) / 2;
    }

    int ascent = 0, descent = 0, minHeight = 0;
    for (ZelTextDispChunk *chunkPtr = dlPtr->chunkPtr; chunkPtr != NULL;
         chunkPtr = chunkPtr->nextPtr) {
        chunkPtr->x += indent;
        dlPtr->count += chunkPtr->numChars;
        ascent = chunkPtr->minAscent > ascent ? chunkPtr->minAscent : ascent;
        descent = chunkPtr->minDescent > descent ? chunkPtr->minDescent : descent;
        minHeight = chunkPtr->minHeight > minHeight ? chunkPtr->minHeight : minHeight;
        const StyleValues *valuesPtr = chunkPtr->stylePtr->sValuePtr;
        if (valuesPtr->relief != ZEL_RELIEF_FLAT && valuesPtr->borderWidth > 0) {
            dlPtr->flags |= HAS_3D_BORDER;
        }
    }
    dlPtr->height = ascent + descent;
    dlPtr->baseline = ascent;
    if (minHeight > dlPtr->height) {
        dlPtr->baseline = ascent + (minHeight - dlPtr->height) / 2;
        dlPtr->height = minHeight;
    }

    const StyleValues *firstPtr = dlPtr->chunkPtr->stylePtr->sValuePtr;
    int spacing2 = (int)firstPtr->spacing2;
    dlPtr->spaceAbove = dlPtr->index.charIndex == 0 ? (int)firstPtr->spacing1
                                                    : spacing2 - spacing2 / 2;
    dlPtr->spaceBelow = endsTextLine ? (int)firstPtr->spacing3 : spacing2 / 2;
    dlPtr->height += dlPtr->spaceAbove + dlPtr->spaceBelow;
    dlPtr->baseline += dlPtr->spaceAbove;
    dlPtr->length = layoutPtr->lastChunkPtr->x + layoutPtr->lastChunkPtr->width;
}

} // namespace

/*
 * LayoutDLine --
 *
 *	A new display line starting at the index, for the caller to link
 *	and to free with FreeDLines.  Every line holds at least one
 *	position.
 */
DLine *
LayoutDLine(ZelText *textPtr, const ZelTextIndex *indexPtr)
{
    Layout layout = {};
    DLine *dlPtr = ZelTextNew(DLine);

    zelTextDisplayCounts.layouts++;
    dlPtr->index = *indexPtr;
    dlPtr->oldY = -1;
    dlPtr->flags = NEW_LAYOUT;
    layout.textPtr = textPtr;
    layout.dlPtr = dlPtr;
    layout.noCharsYet = 1;
    layout.wrapMode = textPtr->wrapMode;
    layout.tabIndex = -1;

    int offset;
    ZelTextIndex index = *indexPtr;
    ZelTextSegment *segPtr = SegmentAt(indexPtr, &offset);
    while (segPtr != NULL) {
        int taken = 0, code = -1;
        if (segPtr->typePtr->layoutProc != NULL) {
            code = PlaceChunk(&layout, &index, segPtr, offset, &taken);
        }
        index.charIndex += taken;
        offset += taken;
        if (code < 0 || offset >= segPtr->size) {
            segPtr = segPtr->nextPtr;
            offset = 0;
        }
        if (code == 0) {
            break;
        }
    }
    if (layout.lastCharChunkPtr == NULL) {
        Mox_Panic("LayoutDLine couldn't place any characters on a line");
    }

    int endsTextLine = segPtr == NULL;
    if (!BreakLine(&layout)) {
        endsTextLine = 0;
    }
    if (layout.tabIndex >= 0 && layout.tabChunkPtr != NULL) {
        AdjustForTab(textPtr, layout.tabArrayPtr, layout.tabIndex, layout.tabChunkPtr);
    }
    Finish(&layout, endsTextLine);
    return dlPtr;
}
