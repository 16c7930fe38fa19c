/*
 * selection.cpp --
 *
 *	The tag "sel" as the PRIMARY selection: claiming it while the widget
 *	exports, giving it up when another owner takes it, and handing out
 *	the selected characters in pieces.  A fetch remembers where it
 *	stopped; any change of the text in between makes the next piece
 *	empty, since the positions no longer mean what they meant.
 */
#include <string.h>

#include "text.h"

namespace {

void
ClaimSelection(ZelText *textPtr)
{
    ZelKitOwnSelection(&textPtr->kit);
    textPtr->kit.flags |= ZEL_TEXT_GOT_SELECTION;
}

/*
 * CopyRange --
 *
 *	Copies the characters from *indexPtr up to endPtr into the buffer
 *	after the count bytes already there, at most maxBytes in all;
 *	embedded windows take a position and give no bytes.  *indexPtr
 *	moves past what was copied; the new count is returned.
 */
int
CopyRange(ZelTextIndex *indexPtr, const ZelTextIndex *endPtr, char *buffer, int count,
          int maxBytes)
{
    while (count < maxBytes && ZelTextIndexCmp(indexPtr, endPtr) < 0) {
        int offset;
        ZelTextSegment *segPtr = ZelTextIndexToSeg(indexPtr, &offset);
        int chunk = segPtr->size - offset;
        if (indexPtr->linePtr == endPtr->linePtr
            && endPtr->charIndex - indexPtr->charIndex < chunk) {
            chunk = endPtr->charIndex - indexPtr->charIndex;
        }
        if (chunk > maxBytes - count) {
            chunk = maxBytes - count;
        }
        if (segPtr->typePtr == &zelTextCharType) {
            memcpy(buffer + count, ZelTextSegChars(segPtr) + offset, (size_t)chunk);
            count += chunk;
        }
        ZelTextIndexForwChars(indexPtr, chunk, indexPtr);
    }
    return count;
}

} // namespace

/*
 * ZelTextFetchSelection --
 *
 *	The PRIMARY handler: the selected characters from offset on, the
 *	ranges joined, at most maxBytes of them, terminated in the buffer
 *	(which has room for maxBytes + 1).  -1 when there is no selection
 *	to give.
 */
int
ZelTextFetchSelection(ZelKitWidget *widgetPtr, int offset, char *buffer, int maxBytes)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextTag *selPtr = textPtr->selTagPtr;
    ZelTextIndex end;
    ZelTextSearch search;
    int count = 0;

    if (!textPtr->exportSelection) {
        return -1;
    }
    buffer[0] = '\0';
    if (offset == 0) {
        ZelTextMakeIndex(textPtr->tree, 0, 0, &textPtr->selIndex);
        textPtr->abortSelections = 0;
    } else if (textPtr->abortSelections) {
        return 0;
    }
    ZelTextEndIndex(textPtr->tree, &end);
    ZelBTreeStartSearch(&textPtr->selIndex, &end, selPtr, &search);
    if (!ZelBTreeCharTagged(&textPtr->selIndex, selPtr)) {
        if (!ZelBTreeNextTag(&search)) {
            return offset == 0 ? -1 : 0;
        }
        textPtr->selIndex = search.curIndex;
    }
    while (count < maxBytes) {
        if (!ZelBTreeNextTag(&search)) {
            Mox_Panic("TextFetchSelection couldn't find end of range");
        }
        count = CopyRange(&textPtr->selIndex, &search.curIndex, buffer, count, maxBytes);
        if (count >= maxBytes || !ZelBTreeNextTag(&search)) {
            break;
        }
        textPtr->selIndex = search.curIndex;
    }
    buffer[count] = '\0';
    return count;
}

/*
 * ZelTextLostSelection --
 *
 *	Another owner took PRIMARY: an exporting widget's selection goes.
 *	The widget no longer owns it either way, so that the next "tag add
 *	sel" claims it again.
 */
void
ZelTextLostSelection(ZelKitWidget *widgetPtr)
{
    ZelText *textPtr = (ZelText *)widgetPtr;

    textPtr->kit.flags &= ~ZEL_TEXT_GOT_SELECTION;
    if (!textPtr->exportSelection) {
        return;
    }
    ZelTextIndex first, end;
    ZelTextMakeIndex(textPtr->tree, 0, 0, &first);
    ZelTextEndIndex(textPtr->tree, &end);
    ZelTextRedrawTag(textPtr, &first, &end, textPtr->selTagPtr, 1);
    ZelBTreeTag(&first, &end, textPtr->selTagPtr, 0);
}

/* After "tag add sel" or "tag remove sel". */
void
ZelTextSelectionChanged(ZelText *textPtr, int added)
{
    if (added && textPtr->exportSelection && !(textPtr->kit.flags & ZEL_TEXT_GOT_SELECTION)) {
        ClaimSelection(textPtr);
    }
    textPtr->abortSelections = 1;
}

/* Claims PRIMARY when any character is selected (-exportselection just
 * switched on). */
void
ZelTextClaimIfSelected(ZelText *textPtr)
{
    ZelTextIndex first, end;
    ZelTextSearch search;
    ZelTextMakeIndex(textPtr->tree, 0, 0, &first);
    ZelTextEndIndex(textPtr->tree, &end);
    ZelBTreeStartSearch(&first, &end, textPtr->selTagPtr, &search);
    if (ZelBTreeCharTagged(&first, textPtr->selTagPtr) || ZelBTreeNextTag(&search)) {
        ClaimSelection(textPtr);
    }
}
