/*
 * view_cmd.cpp --
 *
 *	The subcommands that scroll the text or read its layout: bbox,
 *	dlineinfo, see, scan, xview and yview.  Each brings the layout up to
 *	date before it reads it; those that move the view leave the drawing
 *	to the idle redisplay.
 */
#include <ctype.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include "display.h"

namespace {

void
ViewMoved(ZelText *textPtr)
{
    EventuallyRedisplay(textPtr, DINFO_OUT_OF_DATE | REPICK_NEEDED);
}

/* A word whose text is an integer: an optional sign and digits. */
int
IsInteger(const char *word, long long *valuePtr)
{
    const char *p = word + (word[0] == '-' || word[0] == '+');
    if (!isdigit((unsigned char)*p)) {
        return 0;
    }
    while (isdigit((unsigned char)*p)) {
        p++;
    }
    if (*p != '\0') {
        return 0;
    }
    *valuePtr = strtoll(word, NULL, 10);
    return 1;
}

/* "-pickplace", or at least "-p" of it. */
int
IsPickPlace(const char *word)
{
    size_t length = strlen(word);
    return word[0] == '-' && length >= 2 && strncmp(word, "-pickplace", length) == 0;
}

/*
 * YviewWord --
 *
 *	"yview lineNum" shows that line (from 0) at the top; "yview index"
 *	puts the index's display line at the top, or, with -pickplace,
 *	brings it into view.
 */
int
YviewWord(ZelText *textPtr, Mox_Interp *interp, Arg word, int pickPlace)
{
    ZelTextIndex index;
    long long lineNum;

    if (IsInteger(LangString(word), &lineNum)) {
        int line = lineNum < 0 ? 0 : lineNum > INT_MAX ? INT_MAX : (int)lineNum;
        ZelTextMakeIndex(textPtr->tree, line, 0, &index);
        ZelTextSetYView(textPtr, &index, 0);
        return MOX_OK;
    }
    Mox_ResetResult(interp);
    if (ZelTextGetIndex(interp, textPtr, LangString(word), &index) != MOX_OK) {
        return MOX_ERROR;
    }
    ZelTextSetYView(textPtr, &index, pickPlace);
    return MOX_OK;
}

/* "yview moveto fraction": the fraction of the lines, the rest of it a
 * share of the line. */
void
YviewMoveto(ZelText *textPtr, double fraction)
{
    int numLines = ZelBTreeNumLines(textPtr->tree);
    if (!(fraction > 0)) {
        fraction = 0;
    } else if (fraction > 1) {
        fraction = 1;
    }
    double lines = fraction * numLines;
    int lineNum = (int)lines;
    ZelTextIndex index;
    ZelTextMakeIndex(textPtr->tree, lineNum, 0, &index);
    int length = ZelBTreeCharsInLine(index.linePtr);
    int charIndex = (int)((lines - lineNum) * length + 0.5);
    if (charIndex >= length) {
        ZelTextMakeIndex(textPtr->tree, lineNum + 1, 0, &index);
    } else {
        index.charIndex = charIndex;
    }
    ZelTextSetYView(textPtr, &index, 0);
}

/* The horizontal scroll by a number of characters, within int. */
void
ShiftChars(ZelTextDInfo *dInfoPtr, long long delta)
{
    long long offset = dInfoPtr->newCharOffset + delta;
    dInfoPtr->newCharOffset = offset > INT_MAX ? INT_MAX : offset < INT_MIN ? INT_MIN : (int)offset;
}

/* The largest character offset a drag may reach. */
int
MaxDragOffset(ZelText *textPtr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    int charWidth = textPtr->charWidth;
    return 1 + (dInfoPtr->maxLength - (dInfoPtr->maxX - dInfoPtr->x) + charWidth - 1) / charWidth;
}

/*
 * DragTo --
 *
 *	"scan dragto x y": the view moves ten times the distance dragged.
 *	Sideways in characters, held to the text's width; up or down in
 *	lines of the font's height, the mark following when the view stops
 *	at an end.
 */
void
DragTo(ZelText *textPtr, int x, int y)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;

    dInfoPtr->newCharOffset =
        ZelKitScanDrag(&dInfoPtr->scanX, x, textPtr->charWidth, MaxDragOffset(textPtr));
    long long total = 10LL * ((long long)dInfoPtr->scanMarkY - y) / LineHeightOf(textPtr);
    int lines = total > INT_MAX ? INT_MAX : total < INT_MIN ? INT_MIN : (int)total;
    if (lines != dInfoPtr->scanTotalScroll) {
        ZelTextIndex old = textPtr->topIndex;
        ScrollByLines(textPtr, (int)((long long)lines - dInfoPtr->scanTotalScroll));
        dInfoPtr->scanTotalScroll = lines;
        if (ZelTextIndexCmp(&old, &textPtr->topIndex) == 0) {
            dInfoPtr->scanTotalScroll = 0;
            dInfoPtr->scanMarkY = y;
        }
    }
}

/*
 * SeeSideways --
 *
 *	After "see" brought the index's line into view: the horizontal
 *	scroll that shows its character, moving little when it is near the
 *	window's edge, centring it otherwise.
 */
void
SeeSideways(ZelText *textPtr, const ZelTextIndex *indexPtr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    int lineWidth = dInfoPtr->maxX - dInfoPtr->x;
    int charWidth = textPtr->charWidth;

    DLine *dlPtr = FindDLine(dInfoPtr->dLinePtr, indexPtr);
    ZelKitArea box;
    int offset;
    if (dlPtr == NULL || ZelTextIndexCmp(&dlPtr->index, indexPtr) > 0
        || CharBox(dlPtr, indexPtr, &offset, &box) == NULL) {
        return;
    }
    int x = box.x, width = box.width;
    int oneThird = lineWidth / 3;
    int delta = x - dInfoPtr->curPixelOffset;
    if (delta >= 0) {
        delta += width - lineWidth;
        if (delta <= 0) {
            return;
        }
    }
    if (delta < -oneThird || delta > oneThird) {
        dInfoPtr->newCharOffset = (x - lineWidth / 2) / charWidth;
    } else if (delta < 0) {
        ShiftChars(dInfoPtr, -((-(long long)delta + charWidth - 1) / charWidth));
    } else {
        ShiftChars(dInfoPtr, ((long long)delta + charWidth - 1) / charWidth);
    }
    ViewMoved(textPtr);
}

} // namespace

/* "bbox index": x, y, width and height, or nothing when it is not shown. */
int
ZelTextBboxCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextIndex index;
    ZelKitArea box;

    if (ZelTextGetIndex(interp, textPtr, LangString(argv[2]), &index) != MOX_OK) {
        return MOX_ERROR;
    }
    if (ZelTextCharBbox(textPtr, &index, &box) == 0) {
        Mox_IntResults(interp, 4, 0, box.x, box.y, box.width, box.height);
    }
    return MOX_OK;
}

/* "dlineinfo index": x, y, width, height and baseline of its line. */
int
ZelTextDLineInfoCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextIndex index;
    int x, y, width, height, baseline;

    if (ZelTextGetIndex(interp, textPtr, LangString(argv[2]), &index) != MOX_OK) {
        return MOX_ERROR;
    }
    if (ZelTextDLineInfo(textPtr, &index, &x, &y, &width, &height, &baseline) == 0) {
        Mox_IntResults(interp, 5, 0, x, y, width, height, baseline);
    }
    return MOX_OK;
}

/* "scan mark|dragto x y" */
int
ZelTextScanCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    int x, y;

    if (Mox_GetInt(interp, argv[3], &x) != MOX_OK || Mox_GetInt(interp, argv[4], &y) != MOX_OK) {
        return MOX_ERROR;
    }
    const char *word = LangString(argv[2]);
    size_t length = strlen(word);
    UpdateDisplayInfo(textPtr);
    if (word[0] == 'm' && strncmp(word, "mark", length) == 0) {
        ZelKitScanMark(&dInfoPtr->scanX, x, dInfoPtr->newCharOffset);
        dInfoPtr->scanTotalScroll = 0;
        dInfoPtr->scanMarkY = y;
    } else if (word[0] == 'd' && strncmp(word, "dragto", length) == 0) {
        DragTo(textPtr, x, y);
    } else {
        Mox_AppendResult(interp, "bad scan option \"", word, "\": must be mark or dragto",
                         (char *)NULL);
        return MOX_ERROR;
    }
    ViewMoved(textPtr);
    return MOX_OK;
}

/* "see index": its line in view, then its character. */
int
ZelTextSeeCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    ZelTextIndex index;

    if (ZelTextGetIndex(interp, textPtr, LangString(argv[2]), &index) != MOX_OK) {
        return MOX_ERROR;
    }
    if (ZelBTreeLineIndex(index.linePtr) == ZelBTreeNumLines(textPtr->tree)) {
        ZelTextIndexBackChars(&index, 1, &index);
    }
    ZelTextSetYView(textPtr, &index, 1);
    UpdateDisplayInfo(textPtr);
    if (dInfoPtr->maxLength >= dInfoPtr->maxX - dInfoPtr->x) {
        SeeSideways(textPtr, &index);
    }
    return MOX_OK;
}

/* "xview ?moveto fraction | scroll n units|pages?" */
int
ZelTextXviewCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    ZelKitView view;

    UpdateDisplayInfo(textPtr);
    if (ZelKitViewRequest(interp, argc, argv, &view) != MOX_OK) {
        return MOX_ERROR;
    }
    int charWidth = textPtr->charWidth;
    switch (view.kind) {
    case ZEL_KIT_VIEW_GET:
        GetXView(interp, textPtr, 0);
        return MOX_OK;
    case ZEL_KIT_VIEW_WORD: {
        double fraction;
        int count;
        Zel_GetScrollInfo(interp, argc, argv, &fraction, &count);
        return MOX_ERROR;
    }
    case ZEL_KIT_VIEW_MOVETO: {
        double fraction = view.fraction > 0 ? (view.fraction < 1 ? view.fraction : 1) : 0;
        dInfoPtr->newCharOffset = (int)(fraction * dInfoPtr->maxLength / charWidth + 0.5);
        break;
    }
    case ZEL_KIT_VIEW_UNITS:
        ShiftChars(dInfoPtr, view.count);
        break;
    case ZEL_KIT_VIEW_PAGES: {
        int perPage = (dInfoPtr->maxX - dInfoPtr->x) / charWidth - 2;
        ShiftChars(dInfoPtr, (long long)view.count * (perPage < 1 ? 1 : perPage));
        break;
    }
    }
    EventuallyRedisplay(textPtr, DINFO_OUT_OF_DATE);
    return MOX_OK;
}

/* "yview ?lineNum | ?-pickplace? index | moveto fraction | scroll n units|pages?" */
int
ZelTextYviewCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelKitView view;

    UpdateDisplayInfo(textPtr);
    if (argc == 2) {
        GetYView(interp, textPtr, 0);
        return MOX_OK;
    }
    if (IsPickPlace(LangString(argv[2]))) {
        if (argc != 4) {
            ZelKitWrongArgs(interp, &zelTextCommands, argv[0], " yview -pickplace lineNum|index\"");
            return MOX_ERROR;
        }
        return YviewWord(textPtr, interp, argv[3], 1);
    }
    if (ZelKitViewRequest(interp, argc, argv, &view) != MOX_OK) {
        return MOX_ERROR;
    }
    switch (view.kind) {
    case ZEL_KIT_VIEW_GET:
    case ZEL_KIT_VIEW_WORD:
        return YviewWord(textPtr, interp, argv[2], 0);
    case ZEL_KIT_VIEW_MOVETO:
        YviewMoveto(textPtr, view.fraction);
        break;
    case ZEL_KIT_VIEW_UNITS:
        ScrollByLines(textPtr, view.count);
        break;
    case ZEL_KIT_VIEW_PAGES:
        ScrollByPages(textPtr, view.count);
        break;
    }
    return MOX_OK;
}
