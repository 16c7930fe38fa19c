/*
 * draw.cpp --
 *
 *	The idle redisplay: lines that only moved are copied inside the
 *	window, the others are drawn one at a time into a pixmap as tall as
 *	the tallest of them and copied to their place, so the window never
 *	shows a half-drawn line.  Then the frame when it was hit, the area
 *	below the text, and the scroll commands when the view changed.
 *
 *	Backgrounds of runs of chunks in one style are filled across the
 *	line's whole height, and a relief draws a frame whose top and
 *	bottom edges are left out where the neighbouring line carries the
 *	same background, so that a tag spanning lines shows one frame.
 */
#include <limits.h>

#include "display.h"

namespace {

/*
 * Lines --
 *
 *	The geometry the background passes share: chunk x plus xOffset is
 *	a pixmap x, and the right limit is where the drawing area ends in
 *	chunk coordinates.
 */
struct Lines {
    ZelText *textPtr;
    Pixmap pixmap;
    int xOffset;
    int rightLimit;
};

/* The end of a run of chunks of one background, and where the run
 * after it starts.  The last run reaches the right limit. */
ZelTextDispChunk *
RunEnd(const Lines *linesPtr, ZelTextDispChunk *chunkPtr, int *endPtr)
{
    while (chunkPtr->nextPtr != NULL && SameBackground(chunkPtr->nextPtr->stylePtr, chunkPtr->stylePtr)) {
        chunkPtr = chunkPtr->nextPtr;
    }
    *endPtr = chunkPtr->x + chunkPtr->width;
    if (chunkPtr->nextPtr == NULL && *endPtr < linesPtr->rightLimit) {
        *endPtr = linesPtr->rightLimit;
    }
    return chunkPtr->nextPtr;
}

int
HasFrame(const StyleValues *valuesPtr)
{
    return valuesPtr->relief != ZEL_RELIEF_FLAT && valuesPtr->borderWidth > 0;
}

void
VerticalBevel(const Lines *linesPtr, const StyleValues *valuesPtr, int x, int y, int height,
              int leftBevel)
{
    Zel_3DVerticalBevel(linesPtr->textPtr->kit.window, linesPtr->pixmap, valuesPtr->border,
                        x + linesPtr->xOffset, y, (int)valuesPtr->borderWidth, height, leftBevel,
                        (int)valuesPtr->relief);
}

/* Pass 1: each run's background over the line's height, with the left
 * and right edges of its frame. */
void
FillRuns(const Lines *linesPtr, DLine *dlPtr)
{
    Display *display = linesPtr->textPtr->kit.display;
    int leftX = dlPtr->chunkPtr->x;

    for (ZelTextDispChunk *chunkPtr = dlPtr->chunkPtr; chunkPtr != NULL && leftX < linesPtr->rightLimit;) {
        const TextStyle *stylePtr = chunkPtr->stylePtr;
        int rightX;
        ZelTextDispChunk *nextPtr = RunEnd(linesPtr, chunkPtr, &rightX);
        if (stylePtr->bgGC != NULL && rightX > leftX) {
            XFillRectangle(display, linesPtr->pixmap, stylePtr->bgGC, leftX + linesPtr->xOffset, 0,
                           (unsigned)(rightX - leftX), (unsigned)dlPtr->height);
            if (HasFrame(stylePtr->sValuePtr)) {
                const StyleValues *valuesPtr = stylePtr->sValuePtr;
                VerticalBevel(linesPtr, valuesPtr, leftX, 0, dlPtr->height, 1);
                VerticalBevel(linesPtr, valuesPtr, rightX - (int)valuesPtr->borderWidth, 0,
                              dlPtr->height, 0);
            }
        }
        leftX = rightX;
        chunkPtr = nextPtr;
    }
}

/*
 * Edge --
 *
 *	One walk along the top or the bottom edge of a line, against the
 *	chunks of the line above or below it.  The bottom edge mirrors the
 *	top one: its bevels are bottom bevels and its slopes turn the other
 *	way.  edgeX is where the part of the edge still to draw starts and
 *	edgeIn how its end slopes there.
 */
struct Edge {
    const Lines *linesPtr;
    int top;                        /* the top edge; 0: the bottom one */
    int y;                          /* the line's bottom; 0 for the top edge */
    int edgeX, edgeIn;
    ZelTextDispChunk *otherPtr;     /* the neighbour's chunk at the walk's x, NULL: none */
    int otherEnd;                   /* its right end; INT_MAX for the neighbour's last */
};

int
OtherEnd(const ZelTextDispChunk *otherPtr)
{
    if (otherPtr == NULL || otherPtr->nextPtr == NULL) {
        return INT_MAX;
    }
    return otherPtr->x + otherPtr->width;
}

void
NextOther(Edge *edgePtr)
{
    edgePtr->otherPtr = edgePtr->otherPtr == NULL ? NULL : edgePtr->otherPtr->nextPtr;
    edgePtr->otherEnd = OtherEnd(edgePtr->otherPtr);
}

/* The part of the edge from edgeX to x, its right end sloping in when
 * rightIn (for the top edge; the bottom one mirrors it). */
void
HorizontalBevel(const Edge *edgePtr, const StyleValues *valuesPtr, int x, int rightIn)
{
    const Lines *linesPtr = edgePtr->linesPtr;
    int bw = (int)valuesPtr->borderWidth;
    int y = edgePtr->top ? 0 : edgePtr->y - bw;
    Zel_3DHorizontalBevel(linesPtr->textPtr->kit.window, linesPtr->pixmap, valuesPtr->border,
                          edgePtr->edgeX + linesPtr->xOffset, y, x - edgePtr->edgeX, bw,
                          edgePtr->edgeIn, edgePtr->top ? rightIn : !rightIn, edgePtr->top,
                          (int)valuesPtr->relief);
}

/*
 * WalkEdge --
 *
 *	Where this line's run has the same background as the neighbour's
 *	chunk at its left, the run's edge is open; elsewhere it is drawn.
 *	Where the neighbour's chunk ends inside a run and the background
 *	matches on one side only, a corner of one border width square
 *	joins the open and the drawn parts.
 */
void
WalkEdge(Edge *edgePtr, DLine *dlPtr, DLine *otherLinePtr)
{
    const Lines *linesPtr = edgePtr->linesPtr;
    ZelTextDispChunk *chunkPtr = dlPtr->chunkPtr;

    edgePtr->edgeX = chunkPtr->x;
    edgePtr->otherPtr = otherLinePtr != NULL ? otherLinePtr->chunkPtr : NULL;
    edgePtr->otherEnd = OtherEnd(edgePtr->otherPtr);
    while (edgePtr->otherPtr != NULL && edgePtr->otherEnd <= edgePtr->edgeX) {
        NextOther(edgePtr);
    }

    int rightX;
    ZelTextDispChunk *nextRunPtr = RunEnd(linesPtr, chunkPtr, &rightX);
    while (edgePtr->edgeX < linesPtr->rightLimit) {
        const StyleValues *valuesPtr = chunkPtr->stylePtr->sValuePtr;
        int bw = (int)valuesPtr->borderWidth;
        int matchLeft = edgePtr->otherPtr != NULL
                        && SameBackground(edgePtr->otherPtr->stylePtr, chunkPtr->stylePtr);
        if (rightX <= edgePtr->otherEnd) {
            /* The run ends first. */
            if (!matchLeft && HasFrame(valuesPtr)) {
                HorizontalBevel(edgePtr, valuesPtr, rightX, 1);
            }
            edgePtr->edgeX = rightX;
            edgePtr->edgeIn = edgePtr->top;
            if (rightX == edgePtr->otherEnd) {
                NextOther(edgePtr);
            }
            chunkPtr = nextRunPtr;
            if (chunkPtr == NULL) {
                return;
            }
            nextRunPtr = RunEnd(linesPtr, chunkPtr, &rightX);
            continue;
        }
        /* The neighbour's chunk ends inside the run. */
        int corner = edgePtr->otherEnd;
        int matchRight = edgePtr->otherPtr->nextPtr != NULL
                         && SameBackground(edgePtr->otherPtr->nextPtr->stylePtr, chunkPtr->stylePtr);
        if (HasFrame(valuesPtr)) {
            int y = edgePtr->top ? 0 : edgePtr->y - bw;
            if (matchLeft && !matchRight) {
                VerticalBevel(linesPtr, valuesPtr, corner - bw, y, bw, 0);
                edgePtr->edgeX = corner - bw;
                edgePtr->edgeIn = !edgePtr->top;
            } else if (!matchLeft && matchRight) {
                VerticalBevel(linesPtr, valuesPtr, corner, y, bw, 1);
                HorizontalBevel(edgePtr, valuesPtr, corner + bw, 0);
            }
        }
        NextOther(edgePtr);
    }
}

/*
 * DisplayLineBackground --
 *
 *	The backgrounds and frames of a line in the pixmap, the edges
 *	against the lines above (prevPtr) and below it.
 */
void
DisplayLineBackground(ZelText *textPtr, DLine *dlPtr, DLine *prevPtr, Pixmap pixmap)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    Lines lines = {textPtr, pixmap, dInfoPtr->x - dInfoPtr->curPixelOffset,
                   dInfoPtr->curPixelOffset + dInfoPtr->maxX - dInfoPtr->x};

    FillRuns(&lines, dlPtr);
    Edge top = {&lines, 1, 0, 0, 1, NULL, 0};
    WalkEdge(&top, dlPtr, prevPtr);
    Edge bottom = {&lines, 0, dlPtr->height, 0, 0, NULL, 0};
    WalkEdge(&bottom, dlPtr, dlPtr->nextPtr);
}

/*
 * CopyMovedLines --
 *
 *	Lines drawn before that only moved are copied, a group that moved
 *	by the same distance at a time; what the copy covers of lines still
 *	to be copied is drawn instead, and damage the copy could not fill
 *	(a part of the window that was hidden) is drawn too.
 */
void
CopyMovedLines(ZelText *textPtr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;

    for (DLine *dlPtr = dInfoPtr->dLinePtr; dlPtr != NULL; dlPtr = dlPtr->nextPtr) {
        if (dlPtr->oldY == -1 || dlPtr->y == dlPtr->oldY
            || dlPtr->oldY + dlPtr->height > dInfoPtr->maxY) {
            continue;
        }
        int distance = dlPtr->y - dlPtr->oldY;
        int y = dlPtr->y, oldY = dlPtr->oldY, height = dlPtr->height;
        DLine *lastPtr = dlPtr;
        for (DLine *p = dlPtr->nextPtr; p != NULL && p->oldY != -1 && p->oldY + distance == p->y
                                        && p->oldY + p->height <= dInfoPtr->maxY;
             p = p->nextPtr) {
            height += p->height;
            lastPtr = p;
        }
        if (y + height > dInfoPtr->maxY) {
            height = dInfoPtr->maxY - y;
        }
        for (DLine *p = dlPtr;; p = p->nextPtr) {
            p->oldY = p->y;
            if (p == lastPtr) {
                break;
            }
        }
        for (DLine *p = lastPtr->nextPtr; p != NULL; p = p->nextPtr) {
            if (p->oldY != -1 && p->oldY + p->height > y && p->oldY < y + height) {
                p->oldY = -1;
            }
        }
        dlPtr = lastPtr;

        Region damage = ZelCreateRegion();
        int left = dInfoPtr->x - textPtr->padX;
        zelTextDisplayCounts.copies++;
        if (ZelScrollWindow(textPtr->kit.window, dInfoPtr->scrollGC, left, oldY,
                            dInfoPtr->maxX - left, height, 0, distance, damage)) {
            TextInvalidateRegion(textPtr, damage);
        }
        ZelDestroyRegion(damage);
    }
}

/* The frame, the focus ring and the padding strips around the drawing
 * area. */
void
DisplayFrame(ZelText *textPtr)
{
    ZelKitWidget *widgetPtr = &textPtr->kit;
    Zel_Window *winPtr = widgetPtr->window;
    Drawable window = winPtr->windowId;
    int width = winPtr->winChanges.width, height = winPtr->winChanges.height;
    int inset = widgetPtr->highlightWidth + widgetPtr->borderWidth;
    int padX = textPtr->padX, padY = textPtr->padY;
    int innerWidth = width - 2 * inset, innerHeight = height - 2 * inset - 2 * padY;
    const ZelKitArea strips[] = {
        {inset, inset, innerWidth, padY},
        {inset, height - inset - padY, innerWidth, padY},
        {inset, inset + padY, padX, innerHeight},
        {width - inset - padX, inset + padY, padX, innerHeight},
    };

    ZelKitDrawBorder(widgetPtr, window);
    for (const ZelKitArea &strip : strips) {
        if (strip.width > 0 && strip.height > 0) {
            Zel_Fill3DRectangle(winPtr, window, widgetPtr->border, strip.x, strip.y, strip.width,
                                strip.height, 0, ZEL_RELIEF_FLAT);
        }
    }
}

/*
 * DrawLines --
 *
 *	Every line whose place changed since it was drawn, through one
 *	pixmap as tall as the tallest of them.  0 when the display lines
 *	were freed meanwhile: this redisplay then stops.
 */
int
DrawLines(ZelText *textPtr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    Zel_Window *winPtr = textPtr->kit.window;
    int maxHeight = 0;

    for (DLine *dlPtr = dInfoPtr->dLinePtr; dlPtr != NULL; dlPtr = dlPtr->nextPtr) {
        if (dlPtr->y != dlPtr->oldY && dlPtr->height > maxHeight) {
            maxHeight = dlPtr->height;
        }
    }
    if (maxHeight > dInfoPtr->maxY) {
        maxHeight = dInfoPtr->maxY;
    }
    if (maxHeight == 0) {
        return 1;
    }
    Pixmap pixmap = Zel_GetPixmap(textPtr->kit.display, winPtr->windowId,
                                  winPtr->winChanges.width, maxHeight, winPtr->depth);
    if (pixmap == None) {
        return 1;
    }
    DLine *prevPtr = NULL;
    for (DLine *dlPtr = dInfoPtr->dLinePtr; dlPtr != NULL && dlPtr->y < dInfoPtr->maxY;
         prevPtr = dlPtr, dlPtr = dlPtr->nextPtr) {
        if (dlPtr->y == dlPtr->oldY) {
            continue;
        }
        DisplayDLine(textPtr, dlPtr, prevPtr, pixmap);
        if (dInfoPtr->dLinesInvalidated) {
            Zel_FreePixmap(textPtr->kit.display, pixmap);
            return 0;
        }
        dlPtr->oldY = dlPtr->y;
        dlPtr->flags &= ~NEW_LAYOUT;
    }
    Zel_FreePixmap(textPtr->kit.display, pixmap);
    return 1;
}

/* Below the last line, the background down to where it was painted. */
void
PaintBelowText(ZelText *textPtr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    int bottom = dInfoPtr->y;

    for (DLine *dlPtr = dInfoPtr->dLinePtr; dlPtr != NULL; dlPtr = dlPtr->nextPtr) {
        bottom = dlPtr->y + dlPtr->height;
    }
    if (dInfoPtr->topOfEof > dInfoPtr->maxY) {
        dInfoPtr->topOfEof = dInfoPtr->maxY;
    }
    if (bottom < dInfoPtr->topOfEof) {
        int left = dInfoPtr->x - textPtr->padX;
        Zel_Fill3DRectangle(textPtr->kit.window, textPtr->kit.window->windowId, textPtr->kit.border,
                            left, bottom, dInfoPtr->maxX - left, dInfoPtr->topOfEof - bottom, 0,
                            ZEL_RELIEF_FLAT);
    }
    dInfoPtr->topOfEof = bottom;
}

/* The view, to the scroll commands, when it changed; the horizontal
 * one only while the vertical one left the window. */
void
ReportView(ZelText *textPtr)
{
    if (!(textPtr->kit.flags & ZEL_TEXT_UPDATE_SCROLLBARS)) {
        return;
    }
    textPtr->kit.flags &= ~ZEL_TEXT_UPDATE_SCROLLBARS;
    if (textPtr->yScrollCmd != NULL) {
        GetYView(textPtr->kit.interp, textPtr, 1);
    }
    if (textPtr->kit.window != NULL && textPtr->xScrollCmd != NULL) {
        GetXView(textPtr->kit.interp, textPtr, 1);
    }
}

} // namespace

/*
 * DisplayDLine --
 *
 *	Draws one line into the pixmap's top band and copies it to its
 *	place: the widget's background, the runs' backgrounds, the cursor
 *	(under the characters, and only in a normal text), then every other
 *	chunk; one wholly off the window is handed x = -width, so that an
 *	embedded window can hide.  Stops as soon as the display lines are
 *	freed under it.
 */
void
DisplayDLine(ZelText *textPtr, DLine *dlPtr, DLine *prevPtr, Pixmap pixmap)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    Zel_Window *winPtr = textPtr->kit.window;
    Display *display = textPtr->kit.display;
    int xOffset = dInfoPtr->x - dInfoPtr->curPixelOffset;
    int y = dlPtr->spaceAbove;
    int height = dlPtr->height - dlPtr->spaceAbove - dlPtr->spaceBelow;
    int baseline = dlPtr->baseline - dlPtr->spaceAbove;
    int screenY = dlPtr->y + dlPtr->spaceAbove;

    zelTextDisplayCounts.linesDrawn++;
    Zel_Fill3DRectangle(winPtr, pixmap, textPtr->kit.border, 0, 0, winPtr->winChanges.width,
                        dlPtr->height, 0, ZEL_RELIEF_FLAT);
    DisplayLineBackground(textPtr, dlPtr, prevPtr, pixmap);
    for (int cursorPass = 1; cursorPass >= 0; cursorPass--) {
        for (ZelTextDispChunk *chunkPtr = dlPtr->chunkPtr; chunkPtr != NULL;
             chunkPtr = chunkPtr->nextPtr) {
            int isCursor = chunkPtr->displayProc == ZelTextInsertDisplayProc;
            if (isCursor != cursorPass || (isCursor && textPtr->state != zelNormalUid)) {
                continue;
            }
            int x = chunkPtr->x + xOffset;
            if (!isCursor && (x + chunkPtr->width <= 0 || x >= dInfoPtr->maxX)) {
                x = -chunkPtr->width;
            }
            chunkPtr->displayProc(chunkPtr, x, y, height, baseline, display, pixmap, screenY);
            if (dInfoPtr->dLinesInvalidated) {
                return;
            }
        }
    }
    int copyHeight = dlPtr->height;
    if (dlPtr->y + copyHeight > dInfoPtr->maxY) {
        copyHeight = dInfoPtr->maxY - dlPtr->y;
    }
    XCopyArea(display, pixmap, winPtr->windowId, textPtr->kit.copyGC, dInfoPtr->x, 0,
              (unsigned)(dInfoPtr->maxX - dInfoPtr->x), (unsigned)copyHeight, dInfoPtr->x,
              dlPtr->y);
}

/*
 * ZelTextDisplay --
 *
 *	The idle redisplay, the kind's display pass (the kit holds the
 *	record while it runs).  An unmapped text only brings its lines up
 *	to date and tells its scroll commands.  Perl code may run where the
 *	character under the pointer is found again and in the scroll
 *	commands; the redisplay stops there when the window went.
 */
void
ZelTextDisplay(ZelKitWidget *widgetPtr, unsigned what)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;

    if (widgetPtr->window == NULL || dInfoPtr == NULL) {
        return;
    }
    zelTextDisplayCounts.redisplays++;
    if (!ZelKitViewable(widgetPtr)) {
        UpdateDisplayInfo(textPtr);
        ReportView(textPtr);
        return;
    }
    while (dInfoPtr->flags & REPICK_NEEDED) {
        dInfoPtr->flags &= ~REPICK_NEEDED;
        ZelTextPickCurrent(textPtr, &textPtr->pickEvent);
        if (widgetPtr->window == NULL) {
            return;
        }
    }
    UpdateDisplayInfo(textPtr);
    if (widgetPtr->window == NULL) {
        return;
    }
    dInfoPtr->dLinesInvalidated = 0;
    CopyMovedLines(textPtr);
    if (dInfoPtr->flags & REDRAW_BORDERS) {
        DisplayFrame(textPtr);
        dInfoPtr->flags &= ~REDRAW_BORDERS;
    }
    if (!DrawLines(textPtr)) {
        return;
    }
    PaintBelowText(textPtr);
    ReportView(textPtr);
}
