/*
 * message_layout.cpp --
 *
 *	Breaking a message's text into lines, choosing the line length
 *	that gives the block its aspect ratio, the size the widget asks
 *	for, and drawing the lines at idle time.
 */
#include "core/message/message_int.h"

#include <ctype.h>
#include <string.h>

namespace {

const int kBreakFlags = ZEL_WHOLE_WORDS | ZEL_AT_LEAST_ONE;

/* One line: the run of characters shown, and its width. */
struct Run {
    const char *start;
    int chars;
    int width;
};

/*
 * forEachLine --
 *
 *	Visits the lines of the text at a line length: a newline at the
 *	start of a line makes it empty; otherwise the line is the longest
 *	run of whole words that fits (a word longer than the line is cut),
 *	and the white space after it is skipped, up to and including a
 *	newline.  The text's end ends the last line, so an empty text has
 *	one line and a final newline adds an empty one.
 */
template <class Visit>
void
forEachLine(const ZelMessage *msgPtr, int lineLength, Visit visit)
{
    const char *p = msgPtr->text != NULL ? msgPtr->text : "";
    int remaining = msgPtr->numChars;

    for (;;) {
        if (remaining > 0 && *p == '\n') {
            visit(Run{p, 0, 0});
            p++;
            remaining--;
            continue;
        }
        Run run = {p, 0, 0};
        run.chars = ZelMeasureChars(msgPtr->font, p, remaining, 0, lineLength, 0, kBreakFlags,
                                    &run.width);
        visit(run);
        p += run.chars;
        remaining -= run.chars;
        if (remaining <= 0) {
            return;
        }
        int skipped = 0;
        while (skipped < remaining && isspace((unsigned char)p[skipped])) {
            if (p[skipped++] == '\n') {
                break;
            }
        }
        /* Whatever the font answers, every line moves on. */
        if (skipped == 0 && run.chars == 0) {
            skipped = 1;
        }
        p += skipped;
        remaining -= skipped;
    }
}

ZelMessageBlock
measureText(void *clientData, int lineLength)
{
    const ZelMessage *msgPtr = (const ZelMessage *)clientData;
    ZelMessageBlock block = {0, 0};
    forEachLine(msgPtr, lineLength, [&block](const Run &run) {
        block.lines++;
        if (run.width > block.width) {
            block.width = run.width;
        }
    });
    return block;
}

long long
blockHeight(const ZelMessageSearch *searchPtr, const ZelMessageBlock &block)
{
    return (long long)block.lines * searchPtr->lineHeight + searchPtr->extraHeight;
}

} // namespace

/*
 * ZelMessageChooseBlock --
 *
 *	With a line length given, the text is broken once at it.  Otherwise
 *	the search starts at half the screen's width and moves the length
 *	by steps that halve from a quarter of it down to 2 pixels, longer
 *	while the block is too tall and shorter while it is too wide, until
 *	its ratio 100 x width / height is within a tenth of the aspect (at
 *	least 5) of it.  So the text is measured about log2(screen width) - 2
 *	times at most.
 */
ZelMessageBlock
ZelMessageChooseBlock(const ZelMessageSearch *searchPtr, ZelMessageMeasureProc *measure,
                      void *clientData)
{
    int tolerance = searchPtr->aspect / 10;
    if (tolerance <= 4) {
        tolerance = 5;
    }
    long long lowest = (long long)searchPtr->aspect - tolerance;
    long long highest = (long long)searchPtr->aspect + tolerance;
    int length = searchPtr->givenLength, step = 0;
    if (length <= 0) {
        length = searchPtr->screenWidth / 2;
        step = length / 2;
    }
    for (;;) {
        ZelMessageBlock block = measure(clientData, length);
        if (step <= 2) {
            return block;
        }
        long long height = blockHeight(searchPtr, block);
        long long ratio = height > 0 ? ((long long)block.width + searchPtr->extraWidth) * 100 / height
                                     : highest;
        if (ratio < lowest) {
            length += step;
        } else if (ratio > highest) {
            length -= step;
        } else {
            return block;
        }
        step /= 2;
    }
}

/*
 * ZelMessageComputeGeometry --
 *
 *	The request is the block's widest line and lines with the inset and
 *	pads around them, whatever line length was given.
 */
void
ZelMessageComputeGeometry(ZelMessage *msgPtr)
{
    ZelKitWidget *widgetPtr = &msgPtr->kit;
    Zel_Window *winPtr = widgetPtr->window;

    if (winPtr == NULL) {
        return;
    }
    msgPtr->numChars = msgPtr->text != NULL ? (int)strlen(msgPtr->text) : 0;
    ZelMessageSearch search = {
        msgPtr->aspect,
        msgPtr->width,
        winPtr->display->screens[winPtr->screen].width,
        msgPtr->font->ascent + msgPtr->font->descent,
        ZelKitClampCoord(2LL * ((long long)widgetPtr->inset + msgPtr->padX)),
        ZelKitClampCoord(2LL * ((long long)widgetPtr->inset + msgPtr->padY)),
    };
    ZelMessageBlock block = ZelMessageChooseBlock(&search, measureText, msgPtr);
    msgPtr->msgWidth = block.width;
    msgPtr->msgHeight = ZelKitClampCoord((long long)block.lines * search.lineHeight);
    Zel_GeometryRequest(winPtr, ZelKitClampCoord((long long)block.width + search.extraWidth),
                        ZelKitClampCoord(blockHeight(&search, block)));
}

namespace {

/*
 * drawMessage --
 *
 *	The block sits by its anchor inside the inset and pads; each line is
 *	justified within the widest one.
 */
void
drawMessage(ZelKitWidget *widgetPtr, Drawable drawable, unsigned what, ZelKitArea *areaPtr)
{
    ZelMessage *msgPtr = (ZelMessage *)widgetPtr;
    XFontStruct *font = msgPtr->font;

    Zel_Fill3DRectangle(widgetPtr->window, drawable, widgetPtr->border, 0, 0, areaPtr->width,
                        areaPtr->height, 0, ZEL_RELIEF_FLAT);
    int blockX, top;
    ZelKitAnchor(msgPtr->anchor, areaPtr->width, areaPtr->height,
                 widgetPtr->inset + msgPtr->padX, widgetPtr->inset + msgPtr->padY, 0,
                 msgPtr->msgWidth, msgPtr->msgHeight, &blockX, &top);
    int baseline = top + font->ascent;
    forEachLine(msgPtr, msgPtr->msgWidth, [&](const Run &run) {
        if (run.chars > 0) {
            int x = blockX;
            if (msgPtr->justify == ZEL_JUSTIFY_CENTER) {
                x += (msgPtr->msgWidth - run.width) / 2;
            } else if (msgPtr->justify == ZEL_JUSTIFY_RIGHT) {
                x += msgPtr->msgWidth - run.width;
            }
            ZelDisplayChars(widgetPtr->display, drawable, msgPtr->textGC, font, run.start,
                            run.chars, x, baseline, x, 0);
        }
        baseline += font->ascent + font->descent;
    });
}

} // namespace

void
ZelMessageDisplay(ZelKitWidget *widgetPtr, unsigned what)
{
    ZelKitOffscreen(widgetPtr, drawMessage, what, ZEL_KIT_BORDER_AFTER);
}
