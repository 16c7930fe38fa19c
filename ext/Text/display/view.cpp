/*
 * view.cpp --
 *
 *	The view: its top position and its horizontal scroll, moved by
 *	positions, display lines, pages and pixels; the views reported as
 *	fractions; and where things are on the screen: the position at a
 *	point, the box of a character, the place of a display line.
 *	Walking up from a position lays out the text lines it crosses and
 *	throws their display lines away again.
 */
#include <limits.h>

#include "display.h"

namespace {

/* A view change that only moves the top: laid out at the redisplay. */
void
ViewChanged(ZelText *textPtr)
{
    EventuallyRedisplay(textPtr, DINFO_OUT_OF_DATE | REPICK_NEEDED);
}

/* The display line holding the index, or NULL when it is not shown. */
DLine *
ShownDLine(ZelText *textPtr, const ZelTextIndex *indexPtr)
{
    UpdateDisplayInfo(textPtr);
    DLine *dlPtr = FindDLine(textPtr->dInfoPtr->dLinePtr, indexPtr);
    if (dlPtr == NULL || ZelTextIndexCmp(&dlPtr->index, indexPtr) > 0) {
        return NULL;
    }
    return dlPtr;
}

/* The view's top when the index must be seen, the view changing as
 * little as it can: a line just above goes to the top, one just below
 * to the bottom, any other in the middle. */
void
PickPlace(ZelText *textPtr, const ZelTextIndex *indexPtr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;

    UpdateDisplayInfo(textPtr);
    DLine *dlPtr = FindDLine(dInfoPtr->dLinePtr, indexPtr);
    if (dlPtr != NULL && dlPtr->y + dlPtr->height > dInfoPtr->maxY) {
        dlPtr = NULL;
    } else if (dlPtr != NULL && dlPtr->index.linePtr == indexPtr->linePtr
               && dlPtr->index.charIndex <= indexPtr->charIndex) {
        return;
    }

    int h = LineHeightOf(textPtr);
    int close = (dInfoPtr->maxY - dInfoPtr->y) / 3;
    if (close < 3 * h) {
        close = 3 * h;
    }
    close += h;
    int distance = (dInfoPtr->y + dInfoPtr->maxY + h) / 2;
    ZelTextIndex probe;
    if (dlPtr != NULL) {
        MeasureUp(textPtr, &textPtr->topIndex, close, &probe);
        if (ZelTextIndexCmp(&probe, indexPtr) <= 0) {
            distance = 0;
        }
    } else {
        MeasureUp(textPtr, indexPtr, close, &probe);
        if (FindDLine(dInfoPtr->dLinePtr, &probe) != NULL) {
            distance = dInfoPtr->maxY - dInfoPtr->y;
        }
    }
    MeasureUp(textPtr, indexPtr, distance, &textPtr->topIndex);
}

/* Where a point of the window lies in a display line. */
void
IndexInLine(ZelText *textPtr, DLine *dlPtr, int x, ZelTextIndex *indexPtr)
{
    *indexPtr = dlPtr->index;
    for (ZelTextDispChunk *chunkPtr = dlPtr->chunkPtr; chunkPtr != NULL;
         chunkPtr = chunkPtr->nextPtr) {
        if (x < chunkPtr->x + chunkPtr->width) {
            if (chunkPtr->numChars > 1 && chunkPtr->measureProc != NULL) {
                indexPtr->charIndex += chunkPtr->measureProc(chunkPtr, x);
            }
            return;
        }
        if (chunkPtr->nextPtr == NULL) {
            break;
        }
        indexPtr->charIndex += chunkPtr->numChars;
    }
    indexPtr->charIndex = dlPtr->index.charIndex + dlPtr->count - 1;
}

/* The fractions sent last, and the callback that hears about a change. */
struct ViewReport {
    double ZelTextDInfo::*first;
    double ZelTextDInfo::*last;
    LangCallback *ZelText::*command;
    const char *errorLine;
};

const ViewReport xReport = {&ZelTextDInfo::xScrollFirst, &ZelTextDInfo::xScrollLast,
                            &ZelText::xScrollCmd,
                            "\n    (horizontal scrolling command executed by text)"};
const ViewReport yReport = {&ZelTextDInfo::yScrollFirst, &ZelTextDInfo::yScrollLast,
                            &ZelText::yScrollCmd,
                            "\n    (vertical scrolling command executed by text)"};

/* The fractions as the result, or, reported, to the scroll command when
 * they differ from those it was sent last (kept even when it fails). */
void
GiveView(Mox_Interp *interp, ZelText *textPtr, const ViewReport *reportPtr, int report,
         double first, double last)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;

    if (!report) {
        Mox_DoubleResults(interp, 2, 1, first, last);
        return;
    }
    if (first == dInfoPtr->*reportPtr->first && last == dInfoPtr->*reportPtr->last) {
        return;
    }
    dInfoPtr->*reportPtr->first = first;
    dInfoPtr->*reportPtr->last = last;
    ZelKitCallout(&textPtr->kit, textPtr->*reportPtr->command, reportPtr->errorLine, " %g %g",
                  first, last);
}

/* A side of a box cut to end at limit: 0 when nothing is left of it. */
int
CutTo(const int *startPtr, int *sizePtr, int limit)
{
    if (*startPtr + *sizePtr <= limit) {
        return 1;
    }
    *sizePtr = limit - *startPtr;
    return *sizePtr > 0;
}

/* A line's share of the text up to a position in it. */
double
LineFraction(const DLine *dlPtr, int charIndex)
{
    return ZelBTreeLineIndex(dlPtr->index.linePtr)
           + (double)charIndex / ZelBTreeCharsInLine(dlPtr->index.linePtr);
}

} // namespace

/*
 * CharBox --
 *
 *	The box of the index's character, in line coordinates, from the
 *	bbox procedure of the chunk that holds it: that chunk, with the
 *	index's offset in it, or NULL when no chunk gives a box.
 */
ZelTextDispChunk *
CharBox(DLine *dlPtr, const ZelTextIndex *indexPtr, int *offsetPtr, ZelKitArea *boxPtr)
{
    int offset = indexPtr->charIndex - dlPtr->index.charIndex;
    ZelTextDispChunk *chunkPtr = dlPtr->chunkPtr;
    while (chunkPtr != NULL && offset >= chunkPtr->numChars) {
        offset -= chunkPtr->numChars;
        chunkPtr = chunkPtr->nextPtr;
    }
    if (chunkPtr == NULL || chunkPtr->bboxProc == NULL) {
        return NULL;
    }
    chunkPtr->bboxProc(chunkPtr, offset, dlPtr->y + dlPtr->spaceAbove,
                       dlPtr->height - dlPtr->spaceAbove - dlPtr->spaceBelow,
                       dlPtr->baseline - dlPtr->spaceAbove, &boxPtr->x, &boxPtr->y,
                       &boxPtr->width, &boxPtr->height);
    *offsetPtr = offset;
    return chunkPtr;
}

int
LineHeightOf(const ZelText *textPtr)
{
    return textPtr->fontPtr->ascent + textPtr->fontPtr->descent;
}

/*
 * ZelTextSetYView --
 *
 *	Makes the index the top of the view (the start of its display
 *	line), or, with pickPlace, brings it into view.  An index in the
 *	extra last line stands for the final newline.
 */
void
ZelTextSetYView(ZelText *textPtr, ZelTextIndex *indexPtr, int pickPlace)
{
    ZelTextIndex index = *indexPtr;

    if (ZelBTreeLineIndex(index.linePtr) == ZelBTreeNumLines(textPtr->tree)) {
        ZelTextIndexBackChars(&index, 1, &index);
    }
    if (textPtr->dInfoPtr == NULL) {
        textPtr->topIndex = index;
        return;
    }
    if (pickPlace) {
        PickPlace(textPtr, &index);
    } else if (index.charIndex == 0) {
        textPtr->topIndex = index;
    } else {
        MeasureUp(textPtr, &index, 0, &textPtr->topIndex);
    }
    ViewChanged(textPtr);
}

/*
 * MeasureUp --
 *
 *	The start of the display line that lies distance pixels above the
 *	one holding the position src: the highest line that fits between,
 *	counting src's own line first.  Distance 0 gives src's own display
 *	line; the text's start stops the walk.
 */
void
MeasureUp(ZelText *textPtr, const ZelTextIndex *srcPtr, int distance, ZelTextIndex *dstPtr)
{
    ZelTextIndex fits = *srcPtr;
    int anyFits = 0;
    int last = srcPtr->charIndex;

    for (int lineNum = ZelBTreeLineIndex(srcPtr->linePtr); lineNum >= 0;
         lineNum--, last = INT_MAX) {
        DLine *lowestPtr =
            LinesBottomUp(textPtr, ZelBTreeFindLine(textPtr->tree, lineNum), last);
        for (DLine *dlPtr = lowestPtr; dlPtr != NULL; dlPtr = dlPtr->nextPtr) {
            distance -= dlPtr->height;
            if (distance < 0) {
                *dstPtr = anyFits ? fits : dlPtr->index;
                FreeDLines(textPtr, lowestPtr, NULL, 0);
                return;
            }
            fits = dlPtr->index;
            anyFits = 1;
        }
        FreeDLines(textPtr, lowestPtr, NULL, 0);
    }
    ZelTextMakeIndex(textPtr->tree, 0, 0, dstPtr);
}

/*
 * ScrollByLines --
 *
 *	Moves the top of the view by offset display lines: up, through the
 *	lines above the top, to the text's start at most; down, one laid
 *	out line at a time, never into the extra last line.
 */
void
ScrollByLines(ZelText *textPtr, int offset)
{
    if (offset < 0) {
        long long count = offset;
        int last = textPtr->topIndex.charIndex - 1;
        int lineNum = ZelBTreeLineIndex(textPtr->topIndex.linePtr);
        ZelTextIndex top;
        ZelTextMakeIndex(textPtr->tree, 0, 0, &top);
        for (; lineNum >= 0 && count < 0; lineNum--, last = INT_MAX) {
            DLine *lowestPtr =
                LinesBottomUp(textPtr, ZelBTreeFindLine(textPtr->tree, lineNum), last);
            for (DLine *dlPtr = lowestPtr; dlPtr != NULL && count < 0; dlPtr = dlPtr->nextPtr) {
                if (++count == 0) {
                    top = dlPtr->index;
                }
            }
            FreeDLines(textPtr, lowestPtr, NULL, 0);
        }
        textPtr->topIndex = top;
    } else {
        ZelTextLine *lastLinePtr =
            ZelBTreeFindLine(textPtr->tree, ZelBTreeNumLines(textPtr->tree));
        for (int i = 0; i < offset; i++) {
            DLine *dlPtr = LayoutDLine(textPtr, &textPtr->topIndex);
            ZelTextIndex next;
            ZelTextIndexForwChars(&textPtr->topIndex, dlPtr->count, &next);
            FreeDLines(textPtr, dlPtr, NULL, 0);
            if (next.linePtr == lastLinePtr) {
                break;
            }
            textPtr->topIndex = next;
        }
    }
    ViewChanged(textPtr);
}

/*
 * ScrollByPages --
 *
 *	A page is the window's height less two lines.  Down, display lines
 *	go by until their heights make the pages; up, the top moves as many
 *	pixels higher, or at least one line.
 */
void
ScrollByPages(ZelText *textPtr, int count)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    int h = LineHeightOf(textPtr);
    long long page = dInfoPtr->maxY - dInfoPtr->y - 2LL * h;

    if (count > 0) {
        ZelTextLine *lastLinePtr =
            ZelBTreeFindLine(textPtr->tree, ZelBTreeNumLines(textPtr->tree));
        for (long long pixels = count * page; pixels > 0;) {
            DLine *dlPtr = LayoutDLine(textPtr, &textPtr->topIndex);
            ZelTextIndex next;
            ZelTextIndexForwChars(&textPtr->topIndex, dlPtr->count, &next);
            pixels -= dlPtr->height;
            FreeDLines(textPtr, dlPtr, NULL, 0);
            if (next.linePtr == lastLinePtr) {
                break;
            }
            textPtr->topIndex = next;
        }
        ViewChanged(textPtr);
        return;
    }
    long long distance = h - count * page;
    ZelTextIndex old = textPtr->topIndex;
    MeasureUp(textPtr, &old, distance > INT_MAX ? INT_MAX : (int)distance, &textPtr->topIndex);
    if (ZelTextIndexCmp(&old, &textPtr->topIndex) == 0) {
        ScrollByLines(textPtr, -1);
        return;
    }
    ViewChanged(textPtr);
}

/*
 * ZelTextPixelIndex --
 *
 *	The position at a point of the window: a point above the text is
 *	the top-left corner, one beside it is brought in, and one below the
 *	last line shown is that line's last position.
 */
void
ZelTextPixelIndex(ZelText *textPtr, int x, int y, ZelTextIndex *indexPtr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;

    if (dInfoPtr == NULL) {
        *indexPtr = textPtr->topIndex;
        return;
    }
    UpdateDisplayInfo(textPtr);
    DLine *dlPtr = dInfoPtr->dLinePtr;
    if (dlPtr == NULL) {
        *indexPtr = textPtr->topIndex;
        return;
    }
    if (y < dInfoPtr->y) {
        y = dInfoPtr->y;
        x = dInfoPtr->x;
    }
    if (x >= dInfoPtr->maxX) {
        x = dInfoPtr->maxX - 1;
    }
    if (x < dInfoPtr->x) {
        x = dInfoPtr->x;
    }
    while (y >= dlPtr->y + dlPtr->height) {
        if (dlPtr->nextPtr == NULL) {
            x = dInfoPtr->maxX - 1;
            break;
        }
        dlPtr = dlPtr->nextPtr;
    }
    IndexInLine(textPtr, dlPtr, x - dInfoPtr->x + dInfoPtr->curPixelOffset, indexPtr);
}

/*
 * ZelTextCharBbox --
 *
 *	The box of the character at the index in window pixels, cut to
 *	the drawing area; the last position of a display line reaches to
 *	the area's right edge.  -1 when none of it shows.
 */
int
ZelTextCharBbox(ZelText *textPtr, const ZelTextIndex *indexPtr, ZelKitArea *boxPtr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    DLine *dlPtr = ShownDLine(textPtr, indexPtr);
    int offset;
    ZelTextDispChunk *chunkPtr = dlPtr != NULL ? CharBox(dlPtr, indexPtr, &offset, boxPtr) : NULL;
    if (chunkPtr == NULL) {
        return -1;
    }
    boxPtr->x += dInfoPtr->x - dInfoPtr->curPixelOffset;
    if (offset == chunkPtr->numChars - 1 && chunkPtr->nextPtr == NULL) {
        if (boxPtr->x > dInfoPtr->maxX) {
            boxPtr->x = dInfoPtr->maxX;
        }
        boxPtr->width = dInfoPtr->maxX - boxPtr->x;
    }
    if (boxPtr->x + boxPtr->width <= dInfoPtr->x) {
        return -1;
    }
    return CutTo(&boxPtr->x, &boxPtr->width, dInfoPtr->maxX)
           && CutTo(&boxPtr->y, &boxPtr->height, dInfoPtr->maxY) ? 0 : -1;
}

/* The place of the display line holding the index, its height cut to
 * the drawing area; -1 when it is not shown. */
int
ZelTextDLineInfo(ZelText *textPtr, const ZelTextIndex *indexPtr, int *xPtr, int *yPtr,
                 int *widthPtr, int *heightPtr, int *basePtr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    DLine *dlPtr = ShownDLine(textPtr, indexPtr);
    if (dlPtr == NULL) {
        return -1;
    }
    int firstX = dlPtr->chunkPtr->x;
    *xPtr = dInfoPtr->x - dInfoPtr->curPixelOffset + firstX;
    *widthPtr = dlPtr->length - firstX;
    *yPtr = dlPtr->y;
    *heightPtr = dlPtr->height;
    if (dlPtr->y + dlPtr->height > dInfoPtr->maxY) {
        *heightPtr = dInfoPtr->maxY - dlPtr->y;
    }
    *basePtr = dlPtr->baseline;
    return 0;
}

/* The horizontal view: the shown part of the longest line shown. */
void
GetXView(Mox_Interp *interp, ZelText *textPtr, int report)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    double first = 0, last = 1;

    if (dInfoPtr->maxLength > 0) {
        first = (double)dInfoPtr->curPixelOffset / dInfoPtr->maxLength;
        last = first + (double)(dInfoPtr->maxX - dInfoPtr->x) / dInfoPtr->maxLength;
        if (last > 1) {
            last = 1;
        }
    }
    GiveView(interp, textPtr, &xReport, report, first, last);
}

/*
 * GetYView --
 *
 *	The vertical view in lines: from the first position shown to the
 *	end of the last display line wholly shown (a line cut by the
 *	window's bottom counts from its start).
 */
void
GetYView(Mox_Interp *interp, ZelText *textPtr, int report)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    DLine *dlPtr = dInfoPtr->dLinePtr;
    double first = 0, last = 1;

    if (dlPtr != NULL) {
        double numLines = ZelBTreeNumLines(textPtr->tree);
        first = LineFraction(dlPtr, dlPtr->index.charIndex) / numLines;
        int count;
        for (;; dlPtr = dlPtr->nextPtr) {
            if (dlPtr->y + dlPtr->height > dInfoPtr->maxY) {
                count = 0;
                break;
            }
            if (dlPtr->nextPtr == NULL) {
                count = dlPtr->count;
                break;
            }
        }
        last = LineFraction(dlPtr, dlPtr->index.charIndex + count) / numLines;
    }
    GiveView(interp, textPtr, &yReport, report, first, last);
}
