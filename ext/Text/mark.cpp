/*
 * mark.cpp --
 *
 *	Marks: named zero-size segments found through the widget's mark
 *	table.  A new mark has right gravity, so text inserted at it goes
 *	in front of it.
 */
#include "text.h"

/* The one position at the index, for the display. */
static void
ChangedAt(ZelText *textPtr, ZelTextIndex *indexPtr)
{
    ZelTextIndex index2;
    ZelTextIndexForwChars(indexPtr, 1, &index2);
    ZelTextChanged(textPtr, indexPtr, &index2);
}

/*
 * ZelTextSetMark --
 *
 *	Creates the mark at the index or moves it there.  The insertion
 *	cursor is redrawn where it was and where it goes, and never stands
 *	after the text's final newline.
 */
ZelTextSegment *
ZelTextSetMark(ZelText *textPtr, const char *name, ZelTextIndex *indexPtr)
{
    int isNew;
    Mox_HashEntry *hPtr = Mox_CreateHashEntry(&textPtr->markTable, name, &isNew);
    ZelTextSegment *markPtr = (ZelTextSegment *)Mox_GetHashValue(hPtr);
    ZelTextIndex insertIndex;

    if (!isNew) {
        if (markPtr == textPtr->insertMarkPtr) {
            ZelTextIndex oldIndex;
            ZelTextMarkSegToIndex(textPtr, markPtr, &oldIndex);
            ChangedAt(textPtr, &oldIndex);
            if (ZelBTreeLineIndex(indexPtr->linePtr) == ZelBTreeNumLines(textPtr->tree)) {
                ZelTextIndexBackChars(indexPtr, 1, &insertIndex);
                indexPtr = &insertIndex;
            }
        }
        ZelBTreeUnlinkSegment(textPtr->tree, markPtr, markPtr->body.mark.linePtr);
    } else {
        markPtr = (ZelTextSegment *)ZelTextAlloc(ZEL_TEXT_MARK_SEG_SIZE);
        markPtr->typePtr = &zelTextRightMarkType;
        markPtr->nextPtr = NULL;
        markPtr->size = 0;
        markPtr->body.mark.textPtr = textPtr;
        markPtr->body.mark.linePtr = indexPtr->linePtr;
        markPtr->body.mark.hPtr = hPtr;
        Mox_SetHashValue(hPtr, markPtr);
    }
    ZelBTreeLinkSegment(markPtr, indexPtr);
    if (markPtr == textPtr->insertMarkPtr) {
        ChangedAt(textPtr, indexPtr);
    }
    return markPtr;
}

/* The mark's position: its line and the sizes of the segments before it. */
void
ZelTextMarkSegToIndex(ZelText *textPtr, ZelTextSegment *markPtr,
                      ZelTextIndex *indexPtr)
{
    indexPtr->tree = textPtr->tree;
    indexPtr->linePtr = markPtr->body.mark.linePtr;
    indexPtr->charIndex = ZelTextSegToOffset(markPtr, indexPtr->linePtr);
}

/* 0 with the named mark's position, or 1 when there is no such mark. */
int
ZelTextMarkNameToIndex(ZelText *textPtr, const char *name, ZelTextIndex *indexPtr)
{
    Mox_HashEntry *hPtr = Mox_FindHashEntry(&textPtr->markTable, name);
    if (hPtr == NULL) {
        return 1;
    }
    ZelTextMarkSegToIndex(textPtr, (ZelTextSegment *)Mox_GetHashValue(hPtr), indexPtr);
    return 0;
}
