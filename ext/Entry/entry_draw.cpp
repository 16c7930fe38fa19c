/*
 * entry_draw.cpp --
 *
 *	Which part of an entry's text is in view and where it is drawn, the
 *	size the entry asks for, the display pass (through the kit's
 *	off-screen pixmap: background, selection, cursor, text, then the
 *	border and focus ring), and what the scroll command is told.  All
 *	measuring goes through the core's character measurer, over the
 *	text as it is shown.
 */
#include "entry.h"

#include <limits.h>
#include <string.h>

namespace {

/* A newline in the value is shown as its escape, not as a line break. */
const int kOneLine = ZEL_NEWLINES_NOT_SPECIAL;
const int kPartial = ZEL_NEWLINES_NOT_SPECIAL | ZEL_PARTIAL_OK;

/* Masks the value while -show is set: every character shown as the
 * first one of the option's text. */
void
remakeMask(ZelEntry *entryPtr)
{
    safefree(entryPtr->maskedText);
    entryPtr->maskedText = NULL;
    if (entryPtr->showText != NULL) {
        char *mask = (char *)safemalloc((size_t)entryPtr->length + 1);
        memset(mask, entryPtr->showText[0], (size_t)entryPtr->length);
        mask[entryPtr->length] = '\0';
        entryPtr->maskedText = mask;
    }
}

/* Where the text starts when all of it fits the window. */
int
justifiedX(const ZelEntry *entryPtr, int windowWidth, int total)
{
    switch (entryPtr->justify) {
    case ZEL_JUSTIFY_RIGHT:
        return windowWidth - entryPtr->textInset - total;
    case ZEL_JUSTIFY_CENTER:
        return (windowWidth - total) / 2;
    default:
        return entryPtr->textInset;
    }
}

/*
 * limitFirstVisible --
 *
 *	The characters that may lie left of the window without leaving
 *	space on the right: those in the first overflow pixels, the one
 *	across their end included.  A view at the start needs no measuring.
 */
void
limitFirstVisible(ZelEntry *entryPtr, const char *text, long long overflow)
{
    if (entryPtr->firstVisible == 0) {
        return;
    }
    int limit = overflow < INT_MAX ? (int)overflow : INT_MAX;
    int hiddenWidth;
    int hidden = ZelMeasureChars(entryPtr->font, text, entryPtr->length, 0, limit, 0, kPartial,
                                 &hiddenWidth);
    if (hiddenWidth < overflow) {
        hidden++;
    }
    if (entryPtr->firstVisible > hidden) {
        entryPtr->firstVisible = hidden;
    }
}

void
requestSize(ZelEntry *entryPtr, int total)
{
    long long inset2 = 2LL * entryPtr->textInset;
    long long height = (long long)entryPtr->font->ascent + entryPtr->font->descent + inset2;
    long long width;

    if (entryPtr->widthChars > 0) {
        width = (long long)entryPtr->widthChars * entryPtr->zeroWidth + inset2;
    } else {
        width = (entryPtr->length == 0 ? entryPtr->zeroWidth : total) + inset2;
    }
    Zel_GeometryRequest(entryPtr->kit.window, ZelKitClampCoord(width), ZelKitClampCoord(height));
}

/*
 * drawEntry --
 *
 *	The text area runs from textInset to xBound; the selection and the
 *	text after it start where the part before them ends, and nothing
 *	starts at or beyond xBound.
 */
void
drawEntry(ZelKitWidget *widgetPtr, Drawable drawable, unsigned what, ZelKitArea *areaPtr)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;
    Zel_Window *winPtr = widgetPtr->window;
    XFontStruct *font = entryPtr->font;
    const char *text = EntryDisplayedText(entryPtr);
    int first = entryPtr->firstVisible;
    int xBound = areaPtr->width - entryPtr->textInset;
    int baseline = (areaPtr->height + font->ascent - font->descent) / 2;
    int textHeight = font->ascent + font->descent;
    bool selected = entryPtr->selLast > first;
    int selStart = xBound, selEnd = xBound;

    Zel_Fill3DRectangle(winPtr, drawable, widgetPtr->border, 0, 0, areaPtr->width,
                        areaPtr->height, 0, ZEL_RELIEF_FLAT);

    if (selected) {
        int selFirst = entryPtr->selFirst > first ? entryPtr->selFirst : first;
        selStart = EntryMeasure(entryPtr, text + first, selFirst - first, entryPtr->firstX,
                                xBound, entryPtr->tabX, kPartial);
        long long bevel = ZelKitClampCoord(entryPtr->selectBorderWidth);
        if (selStart - bevel < xBound) {
            selEnd = EntryMeasure(entryPtr, text + selFirst, entryPtr->selLast - selFirst,
                                  selStart, xBound, entryPtr->tabX, kPartial);
            Zel_Fill3DRectangle(winPtr, drawable, entryPtr->selectBorder,
                                ZelKitClampCoord(selStart - bevel),
                                ZelKitClampCoord(baseline - font->ascent - bevel),
                                ZelKitClampCoord(selEnd - selStart + 2 * bevel),
                                ZelKitClampCoord(textHeight + 2 * bevel), (int)bevel,
                                ZEL_RELIEF_RAISED);
        }
    }

    if (entryPtr->cursorIndex >= first && entryPtr->state == zelNormalUid
        && (widgetPtr->flags & ZEL_KIT_GOT_FOCUS)) {
        int width = entryPtr->insertWidth;
        int cursorX = EntryMeasure(entryPtr, text + first, entryPtr->cursorIndex - first,
                                   entryPtr->firstX, ZelKitClampCoord((long long)xBound + width),
                                   entryPtr->tabX, kPartial)
                      - width / 2;
        if (cursorX < xBound && (widgetPtr->flags & ZEL_ENTRY_CURSOR_ON)) {
            Zel_Fill3DRectangle(winPtr, drawable, entryPtr->insertBorder, cursorX,
                                baseline - font->ascent, width, textHeight,
                                entryPtr->insertBorderWidth, ZEL_RELIEF_RAISED);
        } else if (cursorX < xBound && entryPtr->insertBorder == entryPtr->selectBorder) {
            /* Hidden inside a selection of the same colour: it leaves no mark. */
            Zel_Fill3DRectangle(winPtr, drawable, widgetPtr->border, cursorX,
                                baseline - font->ascent, width, textHeight, 0, ZEL_RELIEF_FLAT);
        }
    }

    /* Three runs: before the selection, the selection, after it. */
    struct Run {
        int from, to, x;
        GC gc;
    } runs[3] = {
        {first, selected ? entryPtr->selFirst : entryPtr->length, entryPtr->firstX,
         entryPtr->textGC},
        {entryPtr->selFirst > first ? entryPtr->selFirst : first, entryPtr->selLast, selStart,
         entryPtr->selectTextGC},
        {entryPtr->selLast, entryPtr->length, selEnd, entryPtr->textGC},
    };
    for (int i = 0; i < (selected ? 3 : 1); i++) {
        const Run &run = runs[i];
        if (run.to > run.from && (i == 0 || run.x < xBound)) {
            ZelDisplayChars(widgetPtr->display, drawable, run.gc, font, text + run.from,
                            run.to - run.from, run.x, baseline, entryPtr->tabX, kOneLine);
        }
    }
}

} // namespace

int
EntryMeasure(const ZelEntry *entryPtr, const char *text, int count, int x, int maxX,
             int tabOrigin, int flags)
{
    int nextX;
    ZelMeasureChars(entryPtr->font, text, count, x, maxX, tabOrigin, flags, &nextX);
    return nextX;
}

/*
 * EntryLayout --
 *
 *	The masked text, the first visible character and where the text is
 *	drawn, then the size asked for.  Text that fits the window is
 *	justified in it; a longer text can be scrolled no further than its
 *	last character at the right edge of the text area.  The scroll
 *	command hears of the new view at the next display.
 */
void
EntryLayout(ZelKitWidget *widgetPtr)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;

    if (widgetPtr->window == NULL) {
        return;
    }
    widgetPtr->flags |= ZEL_ENTRY_UPDATE_SCROLL;
    remakeMask(entryPtr);

    const char *text = EntryDisplayedText(entryPtr);
    int windowWidth = widgetPtr->window->winChanges.width;
    int total = EntryMeasure(entryPtr, text, entryPtr->length, 0, INT_MAX, 0, kOneLine);
    long long overflow = (long long)total - ((long long)windowWidth - 2LL * entryPtr->textInset);

    if (overflow <= 0) {
        entryPtr->firstVisible = 0;
        entryPtr->firstX = justifiedX(entryPtr, windowWidth, total);
        entryPtr->tabX = entryPtr->firstX;
    } else {
        limitFirstVisible(entryPtr, text, overflow);
        entryPtr->firstX = entryPtr->textInset;
        entryPtr->tabX = entryPtr->textInset
                         - EntryMeasure(entryPtr, text, entryPtr->firstVisible, 0, INT_MAX, 0,
                                   kPartial);
    }
    requestSize(entryPtr, total);
}

void
EntryViewChanged(ZelEntry *entryPtr)
{
    EntryLayout(&entryPtr->kit);
    ZelKitScheduleRedraw(&entryPtr->kit, ZEL_KIT_REDRAW_ALL);
}

/*
 * EntryDisplay --
 *
 *	The idle pass.  An entry that is not mapped keeps its news for the
 *	scroll command until it is.  The scroll command is Perl code: when
 *	it destroys the entry there is nothing left to draw.
 */
void
EntryDisplay(ZelKitWidget *widgetPtr, unsigned what)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;

    if (!ZelKitViewable(widgetPtr)) {
        return;
    }
    if ((widgetPtr->flags & ZEL_ENTRY_UPDATE_SCROLL) && entryPtr->scrollCommand != NULL) {
        double first, last;
        widgetPtr->flags &= ~ZEL_ENTRY_UPDATE_SCROLL;
        EntryVisibleFractions(entryPtr, &first, &last);
        if (!ZelKitCallout(widgetPtr, entryPtr->scrollCommand,
                           "\n    (horizontal scrolling command executed by entry)", " %g %g",
                           first, last)) {
            return;
        }
    }
    widgetPtr->flags &= ~ZEL_ENTRY_UPDATE_SCROLL;
    ZelKitOffscreen(widgetPtr, drawEntry, what, ZEL_KIT_BORDER_AFTER);
}

/*
 * EntryVisibleFractions --
 *
 *	The characters from the first visible one that fit the text area
 *	(at least one), as fractions of the whole text.
 */
void
EntryVisibleFractions(const ZelEntry *entryPtr, double *firstPtr, double *lastPtr)
{
    int length = entryPtr->length;

    if (length == 0) {
        *firstPtr = 0;
        *lastPtr = 1;
        return;
    }
    int first = entryPtr->firstVisible;
    int inset = entryPtr->textInset;
    int nextX;
    int count = ZelMeasureChars(entryPtr->font, EntryDisplayedText(entryPtr) + first,
                                length - first, inset,
                                entryPtr->kit.window->winChanges.width - inset, inset,
                                ZEL_AT_LEAST_ONE | kOneLine, &nextX);
    *firstPtr = (double)first / length;
    *lastPtr = (double)(first + count) / length;
}
