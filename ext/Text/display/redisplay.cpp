/*
 * redisplay.cpp --
 *
 *	The display information and what the rest of the widget tells the
 *	display: a change of the text, of a tag's look, of the window's
 *	size, an exposure.  Each throws display lines away, or marks them
 *	to be drawn, and asks for one idle redisplay; the lines are laid
 *	out again when the display is brought up to date, which keeps every
 *	line that still starts where it did.
 */
#include <limits.h>

#include "display.h"

ZelTextDisplayCounts zelTextDisplayCounts;

namespace {

/* The first position of the line after the index's, NULL when the
 * index is in the last line. */
int
NextLineStart(const ZelTextIndex *indexPtr, ZelTextIndex *nextPtr)
{
    ZelTextLine *linePtr = ZelBTreeNextLine(indexPtr->linePtr);
    if (linePtr == NULL) {
        return 0;
    }
    nextPtr->tree = indexPtr->tree;
    nextPtr->linePtr = linePtr;
    nextPtr->charIndex = 0;
    return 1;
}

/* The drawing area inside the ring, the border and the padding, at
 * least one pixel each way. */
void
PlaceDrawingArea(ZelText *textPtr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    const XWindowChanges *sizePtr = &textPtr->kit.window->winChanges;
    int inset = textPtr->kit.highlightWidth + textPtr->kit.borderWidth;

    dInfoPtr->x = inset + textPtr->padX;
    dInfoPtr->y = inset + textPtr->padY;
    dInfoPtr->maxX = sizePtr->width - inset - textPtr->padX;
    dInfoPtr->maxY = sizePtr->height - inset - textPtr->padY;
    if (dInfoPtr->maxX <= dInfoPtr->x) {
        dInfoPtr->maxX = dInfoPtr->x + 1;
    }
    if (dInfoPtr->maxY <= dInfoPtr->y) {
        dInfoPtr->maxY = dInfoPtr->y + 1;
    }
    dInfoPtr->topOfEof = dInfoPtr->maxY;
}

/*
 * FillFromAbove --
 *
 *	The text ended above the bottom of the window: the lines before
 *	the first one shown come in at the top while they fit, and the top
 *	of the view moves up to them.  0 when the layout ran code that
 *	changed the text (see LayoutRanCode).
 */
int
FillFromAbove(ZelText *textPtr, int spaceLeft)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    int lineNum = ZelBTreeLineIndex(dInfoPtr->dLinePtr->index.linePtr);
    int last = dInfoPtr->dLinePtr->index.charIndex - 1;

    for (; lineNum >= 0 && spaceLeft > 0; lineNum--, last = INT_MAX) {
        unsigned long changes = dInfoPtr->changes;
        DLine *lowestPtr =
            LinesBottomUp(textPtr, ZelBTreeFindLine(textPtr->tree, lineNum), last);
        if (LayoutRanCode(textPtr, changes)) {
            FreeDLines(textPtr, lowestPtr, NULL, 0);
            return 0;
        }
        while (lowestPtr != NULL && spaceLeft - lowestPtr->height >= 0) {
            DLine *dlPtr = lowestPtr;
            spaceLeft -= dlPtr->height;
            lowestPtr = dlPtr->nextPtr;
            dlPtr->nextPtr = dInfoPtr->dLinePtr;
            dInfoPtr->dLinePtr = dlPtr;
        }
        if (lowestPtr != NULL) {
            spaceLeft = -1;
        }
        FreeDLines(textPtr, lowestPtr, NULL, 0);
    }
    textPtr->topIndex = dInfoPtr->dLinePtr->index;
    int y = dInfoPtr->y;
    for (DLine *dlPtr = dInfoPtr->dLinePtr; dlPtr != NULL; dlPtr = dlPtr->nextPtr) {
        if (y > dInfoPtr->maxY) {
            Mox_Panic("Added too many new lines in UpdateDisplayInfo");
        }
        dlPtr->y = y;
        y += dlPtr->height;
    }
    return 1;
}

/*
 * KeepFrames --
 *
 *	A line with a 3-D frame draws its top and bottom edges against its
 *	neighbours, so it is drawn again when it becomes or stops being the
 *	first or the last line.
 */
void
KeepFrames(ZelTextDInfo *dInfoPtr)
{
    DLine *firstPtr = dInfoPtr->dLinePtr;
    if ((firstPtr->flags & (HAS_3D_BORDER | TOP_LINE)) == HAS_3D_BORDER) {
        firstPtr->oldY = -1;
    }
    for (DLine *dlPtr = firstPtr; dlPtr != NULL; dlPtr = dlPtr->nextPtr) {
        int isLast = dlPtr->nextPtr == NULL;
        if (dlPtr->flags & HAS_3D_BORDER) {
            if (((dlPtr->flags & TOP_LINE) && dlPtr != firstPtr)
                || ((dlPtr->flags & BOTTOM_LINE) != 0) != isLast) {
                dlPtr->oldY = -1;
            }
        }
        dlPtr->flags &= ~(TOP_LINE | BOTTOM_LINE);
        if (isLast) {
            dlPtr->flags |= BOTTOM_LINE;
        }
    }
    firstPtr->flags |= TOP_LINE;
}

/* The horizontal scroll held to what the longest line shown needs. */
void
LimitHorizontalScroll(ZelText *textPtr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    int maxLength = 0;

    for (DLine *dlPtr = dInfoPtr->dLinePtr; dlPtr != NULL; dlPtr = dlPtr->nextPtr) {
        if (dlPtr->length > maxLength) {
            maxLength = dlPtr->length;
        }
    }
    dInfoPtr->maxLength = maxLength;
    int charWidth = textPtr->charWidth;
    int maxOffset = (maxLength - (dInfoPtr->maxX - dInfoPtr->x) + charWidth - 1) / charWidth;
    if (dInfoPtr->newCharOffset > maxOffset) {
        dInfoPtr->newCharOffset = maxOffset;
    }
    if (dInfoPtr->newCharOffset < 0) {
        dInfoPtr->newCharOffset = 0;
    }
    int pixelOffset = dInfoPtr->newCharOffset * charWidth;
    if (pixelOffset != dInfoPtr->curPixelOffset) {
        dInfoPtr->curPixelOffset = pixelOffset;
        for (DLine *dlPtr = dInfoPtr->dLinePtr; dlPtr != NULL; dlPtr = dlPtr->nextPtr) {
            dlPtr->oldY = -1;
        }
    }
}

/*
 * LayOutDown --
 *
 *	The walk from the top of the view down to the bottom of the
 *	window: each existing line that starts where the walk stands is
 *	kept, one that starts earlier in its text line is freed, and a new
 *	line is laid out wherever none starts.  Lines that no longer belong
 *	to the window are freed.  Answers the y below the last line, or -1
 *	when the layout ran code that changed the text (see LayoutRanCode).
 */
int
LayOutDown(ZelText *textPtr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    ZelTextLine *lastLinePtr = ZelBTreeFindLine(textPtr->tree, ZelBTreeNumLines(textPtr->tree));
    ZelTextIndex index = textPtr->topIndex;
    DLine *prevPtr = NULL;
    DLine *dlPtr = dInfoPtr->dLinePtr;
    int y = dInfoPtr->y;

    while (index.linePtr != lastLinePtr) {
        if (dlPtr != NULL && dlPtr->index.linePtr == index.linePtr
            && dlPtr->index.charIndex < index.charIndex) {
            DLine *nextPtr = dlPtr->nextPtr;
            FreeDLines(textPtr, dlPtr, nextPtr, 1);
            dlPtr = nextPtr;
            continue;
        }
        if (dlPtr != NULL && dlPtr->index.linePtr == index.linePtr
            && dlPtr->index.charIndex == index.charIndex) {
            if ((dlPtr->flags & HAS_3D_BORDER) && prevPtr != NULL
                && (prevPtr->flags & NEW_LAYOUT)) {
                dlPtr->oldY = -1;
            }
        } else {
            unsigned long changes = dInfoPtr->changes;
            DLine *newPtr = LayoutDLine(textPtr, &index);
            if (LayoutRanCode(textPtr, changes)) {
                FreeDLines(textPtr, newPtr, NULL, 0);
                return -1;
            }
            newPtr->nextPtr = dlPtr;
            if (prevPtr == NULL) {
                dInfoPtr->dLinePtr = newPtr;
            } else {
                prevPtr->nextPtr = newPtr;
                if (prevPtr->flags & HAS_3D_BORDER) {
                    prevPtr->oldY = -1;
                }
            }
            dlPtr = newPtr;
        }
        dlPtr->y = y;
        y += dlPtr->height;
        ZelTextIndexForwChars(&index, dlPtr->count, &index);
        prevPtr = dlPtr;
        dlPtr = dlPtr->nextPtr;
        if (index.linePtr != prevPtr->index.linePtr) {
            DLine *stopPtr = dlPtr;
            while (stopPtr != NULL && stopPtr->index.linePtr == prevPtr->index.linePtr) {
                stopPtr = stopPtr->nextPtr;
            }
            FreeDLines(textPtr, dlPtr, stopPtr, 1);
            dlPtr = stopPtr;
        }
        if (y >= dInfoPtr->maxY) {
            break;
        }
    }
    FreeDLines(textPtr, dlPtr, NULL, 1);
    return y;
}

} // namespace

/*
 * LinesBottomUp --
 *
 *	The display lines of a text line that start at or before the
 *	position last (INT_MAX: all of them; below 0: none), the lowest
 *	first, linked through their nextPtr and in no window's list.
 */
DLine *
LinesBottomUp(ZelText *textPtr, ZelTextLine *linePtr, int last)
{
    ZelTextIndex index = {textPtr->tree, linePtr, 0};
    int length = ZelBTreeCharsInLine(linePtr);
    DLine *lowestPtr = NULL;

    while (index.charIndex < length && index.charIndex <= last) {
        DLine *dlPtr = LayoutDLine(textPtr, &index);
        dlPtr->nextPtr = lowestPtr;
        lowestPtr = dlPtr;
        index.charIndex += dlPtr->count;
    }
    return lowestPtr;
}

/*
 * LayoutRanCode --
 *
 *	Whether a layout begun when the count of changes was `changes' ran
 *	Perl code (an embedded window's -create) that changed the text or
 *	the window's lines, or destroyed the window: what the caller walks
 *	may be gone, and it starts again (or stops, without a window).
 */
int
LayoutRanCode(ZelText *textPtr, unsigned long changes)
{
    return textPtr->dInfoPtr->changes != changes || textPtr->kit.window == NULL;
}

/*
 * TextInvalidateRegion --
 *
 *	Every drawn line that meets the region's box is drawn again, the
 *	area below the text is painted down to the box's bottom, and a box
 *	that reaches into the frame redraws the frame.
 */
void
TextInvalidateRegion(ZelText *textPtr, Region region)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    Zel_Window *winPtr = textPtr->kit.window;
    XRectangle box;

    ZelClipBox(region, &box);
    int top = box.y, bottom = box.y + box.height;
    for (DLine *dlPtr = dInfoPtr->dLinePtr; dlPtr != NULL; dlPtr = dlPtr->nextPtr) {
        if (dlPtr->oldY != -1 && dlPtr->y < bottom && dlPtr->y + dlPtr->height > top) {
            dlPtr->oldY = -1;
        }
    }
    if (dInfoPtr->topOfEof < bottom) {
        dInfoPtr->topOfEof = bottom;
    }
    int inset = textPtr->kit.highlightWidth + textPtr->kit.borderWidth;
    if (box.x < inset || top < inset || box.x + box.width > winPtr->winChanges.width - inset
        || bottom > winPtr->winChanges.height - inset) {
        dInfoPtr->flags |= REDRAW_BORDERS;
    }
}

/*
 * EventuallyRedisplay --
 *
 *	One idle redisplay, whatever the window's mapping: an unmapped text
 *	still lays out and tells its scroll commands.  flags are added to
 *	the display information's.
 */
void
EventuallyRedisplay(ZelText *textPtr, int flags)
{
    textPtr->dInfoPtr->flags |= flags;
    ZelKitSchedule(&textPtr->kit, ZEL_KIT_DISPLAY, ZEL_KIT_REDRAW_ALL);
}

void
ZelTextCreateDInfo(ZelText *textPtr)
{
    ZelTextDInfo *dInfoPtr = ZelTextNew(ZelTextDInfo);
    XGCValues values = {};

    Mox_InitHashTable(&dInfoPtr->styleTable, STYLE_KEY_WORDS);
    values.graphics_exposures = True;
    dInfoPtr->scrollGC = Zel_GetGC(textPtr->kit.window, GCGraphicsExposures, &values);
    dInfoPtr->xScrollFirst = dInfoPtr->xScrollLast = -1;
    dInfoPtr->yScrollFirst = dInfoPtr->yScrollLast = -1;
    dInfoPtr->flags = DINFO_OUT_OF_DATE;
    textPtr->dInfoPtr = dInfoPtr;
}

/* The kit has cancelled the pending redisplay by the time the record's
 * end frees this. */
void
ZelTextFreeDInfo(ZelText *textPtr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    if (dInfoPtr == NULL) {
        return;
    }
    FreeDLines(textPtr, dInfoPtr->dLinePtr, NULL, 1);
    Mox_DeleteHashTable(&dInfoPtr->styleTable);
    Zel_FreeGC(textPtr->kit.display, dInfoPtr->scrollGC);
    ZelTextFree(dInfoPtr);
    textPtr->dInfoPtr = NULL;
}

/*
 * ZelTextRelayoutWindow --
 *
 *	The window's size, the frame or the look of everything changed:
 *	every line goes, the drawing area is placed again and the top of
 *	the view moves to the start of its display line.
 */
void
ZelTextRelayoutWindow(ZelText *textPtr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    XGCValues values = {};

    if (dInfoPtr == NULL || textPtr->kit.window == NULL) {
        return;
    }
    EventuallyRedisplay(textPtr, DINFO_OUT_OF_DATE | REDRAW_BORDERS | REPICK_NEEDED);
    values.graphics_exposures = False;
    ZelKitReplaceGC(&textPtr->kit, &textPtr->kit.copyGC, GCGraphicsExposures, &values);
    FreeDLines(textPtr, dInfoPtr->dLinePtr, NULL, 1);
    PlaceDrawingArea(textPtr);
    if (textPtr->topIndex.charIndex != 0) {
        MeasureUp(textPtr, &textPtr->topIndex, 0, &textPtr->topIndex);
    }
    dInfoPtr->xScrollFirst = dInfoPtr->xScrollLast = -1;
    dInfoPtr->yScrollFirst = dInfoPtr->yScrollLast = -1;
}

/*
 * ZelTextChanged --
 *
 *	The text from index1 to index2 is about to change: the display
 *	lines of their text lines go.
 */
void
ZelTextChanged(ZelText *textPtr, ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    if (dInfoPtr == NULL) {
        return;
    }
    EventuallyRedisplay(textPtr, DINFO_OUT_OF_DATE | REPICK_NEEDED);
    dInfoPtr->changes++;

    ZelTextIndex start = *index1Ptr, next;
    start.charIndex = 0;
    DLine *firstPtr = FindDLine(dInfoPtr->dLinePtr, &start);
    if (firstPtr == NULL) {
        return;
    }
    DLine *stopPtr = NextLineStart(index2Ptr, &next) ? FindDLine(firstPtr, &next) : NULL;
    FreeDLines(textPtr, firstPtr, stopPtr, 1);
}

/*
 * ZelTextRedrawTag --
 *
 *	The look of the tag changed: only the ranges where the tag is
 *	(withTag 1) or is not (withTag 0), from index1 (NULL: the first
 *	position shown) to index2 (NULL: the end), are laid out again.  A
 *	range starting inside a text line takes the line of the character
 *	before it too: that line may now hold what the range starts with.
 */
void
ZelTextRedrawTag(ZelText *textPtr, ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr,
                 ZelTextTag *tagPtr, int withTag)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    if (dInfoPtr == NULL || dInfoPtr->dLinePtr == NULL) {
        return;
    }
    ZelTextIndex start = dInfoPtr->dLinePtr->index, end;
    if (index1Ptr != NULL && ZelTextIndexCmp(index1Ptr, &start) > 0) {
        start = *index1Ptr;
    }
    if (index2Ptr != NULL) {
        end = *index2Ptr;
    } else {
        ZelTextEndIndex(textPtr->tree, &end);
    }
    if (ZelTextIndexCmp(&start, &end) >= 0) {
        return;
    }

    ZelTextSearch search;
    ZelBTreeStartSearch(&start, &end, tagPtr, &search);
    if (ZelBTreeCharTagged(&start, tagPtr) != withTag) {
        if (!ZelBTreeNextTag(&search)) {
            return;
        }
        start = search.curIndex;
    }
    EventuallyRedisplay(textPtr, DINFO_OUT_OF_DATE | REPICK_NEEDED);
    for (;;) {
        ZelTextIndex before = start;
        if (before.charIndex > 0) {
            before.charIndex--;
        }
        DLine *dlPtr = FindDLine(dInfoPtr->dLinePtr, &before);
        if (dlPtr == NULL) {
            return;
        }
        int more = ZelBTreeNextTag(&search);
        ZelTextIndex rangeEnd = more ? search.curIndex : end;
        DLine *stopPtr = FindDLine(dlPtr, &rangeEnd);
        if (stopPtr != NULL && ZelTextIndexCmp(&stopPtr->index, &rangeEnd) < 0) {
            stopPtr = stopPtr->nextPtr;
        }
        FreeDLines(textPtr, dlPtr, stopPtr, 1);
        if (!more || !ZelBTreeNextTag(&search)) {
            return;
        }
        start = search.curIndex;
    }
}

/* An exposed rectangle of the window. */
void
ZelTextRedrawRegion(ZelText *textPtr, int x, int y, int width, int height)
{
    if (textPtr->dInfoPtr == NULL || textPtr->kit.window == NULL) {
        return;
    }
    XRectangle rect = {(short)x, (short)y, (unsigned short)width, (unsigned short)height};
    Region region = ZelCreateRegion();
    ZelUnionRectWithRegion(&rect, region, region);
    TextInvalidateRegion(textPtr, region);
    EventuallyRedisplay(textPtr, 0);
    ZelDestroyRegion(region);
}

void
ZelTextEventuallyRepick(ZelText *textPtr)
{
    if (textPtr->dInfoPtr != NULL) {
        EventuallyRedisplay(textPtr, REPICK_NEEDED);
    }
}

/*
 * FreeDLines --
 *
 *	Frees the lines from firstPtr up to stopPtr, taking them out of the
 *	window's list first when unlink is set.  A redisplay that is
 *	drawing notices.
 */
void
FreeDLines(ZelText *textPtr, DLine *firstPtr, DLine *stopPtr, int unlink)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;

    if (unlink && firstPtr != NULL) {
        dInfoPtr->changes++;
        if (dInfoPtr->dLinePtr == firstPtr) {
            dInfoPtr->dLinePtr = stopPtr;
        } else {
            DLine *prevPtr = dInfoPtr->dLinePtr;
            while (prevPtr->nextPtr != firstPtr) {
                prevPtr = prevPtr->nextPtr;
            }
            prevPtr->nextPtr = stopPtr;
        }
    }
    while (firstPtr != stopPtr) {
        DLine *nextPtr = firstPtr->nextPtr;
        for (ZelTextDispChunk *chunkPtr = firstPtr->chunkPtr, *nextChunkPtr; chunkPtr != NULL;
             chunkPtr = nextChunkPtr) {
            nextChunkPtr = chunkPtr->nextPtr;
            if (chunkPtr->undisplayProc != NULL) {
                chunkPtr->undisplayProc(textPtr, chunkPtr);
            }
            FreeStyle(textPtr, chunkPtr->stylePtr);
            ZelTextFree(chunkPtr);
        }
        ZelTextFree(firstPtr);
        firstPtr = nextPtr;
    }
    dInfoPtr->dLinesInvalidated = 1;
}

/*
 * FindDLine --
 *
 *	From dlPtr on, the first display line that holds the index or
 *	follows it; NULL when the index lies after all of them.  The walk
 *	crosses the text lines the display lines cover, in order.
 */
DLine *
FindDLine(DLine *dlPtr, const ZelTextIndex *indexPtr)
{
    if (dlPtr == NULL) {
        return NULL;
    }
    if (ZelBTreeLineIndex(indexPtr->linePtr) < ZelBTreeLineIndex(dlPtr->index.linePtr)) {
        return dlPtr;
    }
    for (ZelTextLine *linePtr = dlPtr->index.linePtr; linePtr != indexPtr->linePtr;) {
        while (dlPtr->index.linePtr == linePtr) {
            dlPtr = dlPtr->nextPtr;
            if (dlPtr == NULL) {
                return NULL;
            }
        }
        linePtr = ZelBTreeNextLine(linePtr);
        if (linePtr == NULL) {
            Mox_Panic("FindDLine reached end of text");
        }
    }
    while (dlPtr->index.linePtr == indexPtr->linePtr
           && dlPtr->index.charIndex + dlPtr->count <= indexPtr->charIndex) {
        dlPtr = dlPtr->nextPtr;
        if (dlPtr == NULL) {
            return NULL;
        }
    }
    return dlPtr;
}

/*
 * UpdateDisplayInfo --
 *
 *	Brings the display lines up to date with the text and the view:
 *	the lines from the top of the view to the bottom of the window,
 *	lines from above when the text ends before the window does, the
 *	frames' neighbours and the horizontal scroll.  A layout that
 *	changed the text under the walk starts it again.
 */
void
UpdateDisplayInfo(ZelText *textPtr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;

    if (!(dInfoPtr->flags & DINFO_OUT_OF_DATE)) {
        return;
    }
    dInfoPtr->flags &= ~DINFO_OUT_OF_DATE;

    for (;;) {
        DLine *topPtr = FindDLine(dInfoPtr->dLinePtr, &textPtr->topIndex);
        if (topPtr != NULL && topPtr != dInfoPtr->dLinePtr) {
            FreeDLines(textPtr, dInfoPtr->dLinePtr, topPtr, 1);
        }
        int y = LayOutDown(textPtr);
        if (y >= dInfoPtr->maxY || (y >= 0 && FillFromAbove(textPtr, dInfoPtr->maxY - y))) {
            break;
        }
        if (textPtr->kit.window == NULL) {
            return;
        }
    }
    KeepFrames(dInfoPtr);
    textPtr->kit.flags |= ZEL_TEXT_UPDATE_SCROLLBARS;
    LimitHorizontalScroll(textPtr);
}
