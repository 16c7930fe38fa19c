/*
 * tabstops.cpp --
 *
 *	Tab stops in a laid-out line.  A tab character takes no room of its
 *	own: the chunk it ends grows until the group of chunks after it
 *	stands where its stop says, left, right, centred or with its
 *	decimal point at the stop.  Without stops the font's own apply, and
 *	past the last stop given the stops go on at the distance between
 *	the last two.
 */
#include <ctype.h>
#include <limits.h>

#include "display.h"

namespace {

/* A bound no line reaches: a measure up to a count, not to a width. */
const int kNoLimit = INT_MAX;

int
HasStops(const ZelTextTabArray *tabArrayPtr)
{
    return tabArrayPtr != NULL && tabArrayPtr->numTabs > 0;
}

/* The font's next stop after x, counted from the line's left edge. */
int
NextDefaultStop(ZelText *textPtr, int x)
{
    int stop;
    ZelMeasureChars(textPtr->fontPtr, "\t", 1, x, kNoLimit, 0, 0, &stop);
    return stop;
}

int
SpaceWidth(ZelText *textPtr)
{
    return XTextWidth(textPtr->fontPtr, " ", 1);
}

/* Stop i of the array, those past its end included. */
long long
StopAt(const ZelTextTabArray *tabArrayPtr, int index, ZelTextTabAlign *alignPtr)
{
    int numTabs = tabArrayPtr->numTabs;
    const ZelTextTab *lastPtr = &tabArrayPtr->tabs[numTabs - 1];

    if (index < numTabs) {
        *alignPtr = tabArrayPtr->tabs[index].alignment;
        return tabArrayPtr->tabs[index].location;
    }
    long long previous = numTabs > 1 ? tabArrayPtr->tabs[numTabs - 2].location : 0;
    *alignPtr = lastPtr->alignment;
    return lastPtr->location + (long long)(index + 1 - numTabs) * (lastPtr->location - previous);
}

/* The x of the decimal point of the numbers after a numeric tab, or -1
 * when they have none: the last "." or "," before the first character
 * that ends the number once a digit was seen; without a point, that
 * character is the point. */
int
DecimalPointX(ZelTextDispChunk *firstPtr)
{
    ZelTextDispChunk *pointChunkPtr = NULL;
    int point = 0, gotDigit = 0;

    for (ZelTextDispChunk *chunkPtr = firstPtr; chunkPtr != NULL; chunkPtr = chunkPtr->nextPtr) {
        if (!IsCharChunk(chunkPtr)) {
            continue;
        }
        const char *chars = ChunkChars(chunkPtr);
        for (int i = 0; i < chunkPtr->numChars; i++) {
            char c = chars[i];
            if (isdigit((unsigned char)c)) {
                gotDigit = 1;
            } else if (c == '.' || c == ',') {
                point = i;
                pointChunkPtr = chunkPtr;
            } else if (gotDigit) {
                if (pointChunkPtr == NULL) {
                    point = i;
                    pointChunkPtr = chunkPtr;
                }
                goto found;
            }
        }
    }
found:
    if (pointChunkPtr == NULL) {
        return -1;
    }
    int x;
    ZelMeasureChars(pointChunkPtr->stylePtr->sValuePtr->fontPtr, ChunkChars(pointChunkPtr), point,
                    pointChunkPtr->x, kNoLimit, 0, ZEL_IGNORE_TABS, &x);
    return x;
}

} // namespace

/*
 * SizeOfTab --
 *
 *	The room to keep free for the text that follows tab number index,
 *	which ends at x, on a line that ends at maxX.
 */
int
SizeOfTab(ZelText *textPtr, ZelTextTabArray *tabArrayPtr, int index, int x, int maxX)
{
    if (!HasStops(tabArrayPtr)) {
        return NextDefaultStop(textPtr, x) - x;
    }
    ZelTextTabAlign alignment;
    long long stop = StopAt(tabArrayPtr, index, &alignment);
    long long size = 0;
    switch (alignment) {
    case ZEL_TEXT_TAB_CENTER:
        if (maxX - stop < stop - x) {
            size = 2 * stop - x - maxX;
        }
        break;
    case ZEL_TEXT_TAB_RIGHT:
        break;
    default:
        size = stop - x > 0 ? stop - x : 0;
        break;
    }
    int space = SpaceWidth(textPtr);
    if (size < space) {
        size = space;
    }
    return size > INT_MAX ? INT_MAX : (int)size;
}

/*
 * AdjustForTab --
 *
 *	Moves the chunks after the tab chunk to where tab number index puts
 *	them, at least a space's width to the right; the tab chunk grows by
 *	as much.
 */
void
AdjustForTab(ZelText *textPtr, ZelTextTabArray *tabArrayPtr, int index,
             ZelTextDispChunk *chunkPtr)
{
    ZelTextDispChunk *firstPtr = chunkPtr->nextPtr;
    if (firstPtr == NULL) {
        return;
    }
    int x = firstPtr->x;
    long long desired = 0;
    if (!HasStops(tabArrayPtr)) {
        desired = NextDefaultStop(textPtr, x);
    } else {
        ZelTextTabAlign alignment;
        long long stop = StopAt(tabArrayPtr, index, &alignment);
        long long width = 0;
        for (ZelTextDispChunk *p = firstPtr; p != NULL; p = p->nextPtr) {
            width += p->width;
        }
        int pointX = alignment == ZEL_TEXT_TAB_NUMERIC ? DecimalPointX(firstPtr) : -1;
        switch (alignment) {
        case ZEL_TEXT_TAB_LEFT:
            desired = stop;
            break;
        case ZEL_TEXT_TAB_CENTER:
            desired = stop - width / 2;
            break;
        case ZEL_TEXT_TAB_NUMERIC:
            if (pointX >= 0) {
                desired = stop - (pointX - x);
                break;
            }
            [[fallthrough]];
        case ZEL_TEXT_TAB_RIGHT:
            desired = stop - width;
            break;
        }
    }
    long long delta = desired - x;
    int space = SpaceWidth(textPtr);
    if (delta < space) {
        delta = space;
    }
    if (delta > INT_MAX / 2) {
        delta = INT_MAX / 2;
    }
    for (ZelTextDispChunk *p = firstPtr; p != NULL; p = p->nextPtr) {
        p->x += (int)delta;
    }
    chunkPtr->width += (int)delta;
}
