/*
 * index.cpp --
 *
 *	Arithmetic on text indices: making a valid index from numbers,
 *	printing, comparing, moving by characters across lines, and
 *	finding the segment at an index.  Counts are added in 64 bits, so
 *	a huge count stops at the end of the text instead of wrapping.
 */
#include <stdio.h>

#include "text.h"

/*
 * ZelTextMakeIndex --
 *
 *	The index of a 0-based line and position, clamped into the text: a
 *	negative line gives the first position, a line past the end the
 *	extra last line's position, a position past the line's end the
 *	line's newline.
 */
ZelTextIndex *
ZelTextMakeIndex(ZelTextBTree *tree, int lineIndex, int charIndex,
                 ZelTextIndex *indexPtr)
{
    indexPtr->tree = tree;
    if (lineIndex < 0) {
        lineIndex = 0;
        charIndex = 0;
    }
    if (charIndex < 0) {
        charIndex = 0;
    }
    indexPtr->linePtr = ZelBTreeFindLine(tree, lineIndex);
    if (indexPtr->linePtr == NULL) {
        indexPtr->linePtr = ZelBTreeFindLine(tree, ZelBTreeNumLines(tree));
        charIndex = 0;
    }
    int length = ZelBTreeCharsInLine(indexPtr->linePtr);
    indexPtr->charIndex = (charIndex < length) ? charIndex : length - 1;
    return indexPtr;
}

/* Writes the index as "line.char", 1-based lines, into ZEL_TEXT_INDEX_SPACE bytes. */
void
ZelTextPrintIndex(const ZelTextIndex *indexPtr, char *string)
{
    snprintf(string, ZEL_TEXT_INDEX_SPACE, "%d.%d",
             ZelBTreeLineIndex(indexPtr->linePtr) + 1, indexPtr->charIndex);
}

/* -1, 0 or 1 as index1 lies before, at or after index2. */
int
ZelTextIndexCmp(const ZelTextIndex *index1Ptr, const ZelTextIndex *index2Ptr)
{
    if (index1Ptr->linePtr != index2Ptr->linePtr) {
        int line1 = ZelBTreeLineIndex(index1Ptr->linePtr);
        int line2 = ZelBTreeLineIndex(index2Ptr->linePtr);
        return (line1 < line2) ? -1 : 1;
    }
    if (index1Ptr->charIndex < index2Ptr->charIndex) {
        return -1;
    }
    return (index1Ptr->charIndex > index2Ptr->charIndex) ? 1 : 0;
}

static void
MoveForward(const ZelTextIndex *srcPtr, long long count, ZelTextIndex *dstPtr)
{
    ZelTextLine *linePtr = srcPtr->linePtr;
    long long charIndex = srcPtr->charIndex + count;
    for (;;) {
        int length = ZelBTreeCharsInLine(linePtr);
        if (charIndex < length) {
            break;
        }
        ZelTextLine *nextPtr = ZelBTreeNextLine(linePtr);
        if (nextPtr == NULL) {
            charIndex = length - 1;
            break;
        }
        charIndex -= length;
        linePtr = nextPtr;
    }
    dstPtr->tree = srcPtr->tree;
    dstPtr->linePtr = linePtr;
    dstPtr->charIndex = (int)charIndex;
}

static void
MoveBackward(const ZelTextIndex *srcPtr, long long count, ZelTextIndex *dstPtr)
{
    ZelTextLine *linePtr = srcPtr->linePtr;
    long long charIndex = srcPtr->charIndex - count;
    while (charIndex < 0) {
        ZelTextLine *prevPtr = ZelBTreePreviousLine(linePtr);
        if (prevPtr == NULL) {
            charIndex = 0;
            break;
        }
        linePtr = prevPtr;
        charIndex += ZelBTreeCharsInLine(linePtr);
    }
    dstPtr->tree = srcPtr->tree;
    dstPtr->linePtr = linePtr;
    dstPtr->charIndex = (int)charIndex;
}

/*
 * ZelTextIndexForwChars --
 *
 *	Moves count positions forward (a newline is its line's last
 *	position), stopping at the text's end; a negative count moves
 *	backward.  src and dst may be the same record.
 */
void
ZelTextIndexForwChars(const ZelTextIndex *srcPtr, int count, ZelTextIndex *dstPtr)
{
    if (count < 0) {
        MoveBackward(srcPtr, -(long long)count, dstPtr);
    } else {
        MoveForward(srcPtr, count, dstPtr);
    }
}

/*
 * ZelTextIndexBackChars --
 *
 *	Moves count positions backward, stopping at the text's first
 *	position; a negative count moves forward.
 */
void
ZelTextIndexBackChars(const ZelTextIndex *srcPtr, int count, ZelTextIndex *dstPtr)
{
    if (count < 0) {
        MoveForward(srcPtr, -(long long)count, dstPtr);
    } else {
        MoveBackward(srcPtr, count, dstPtr);
    }
}

/*
 * ZelTextIndexToSeg --
 *
 *	The character or window segment whose positions include the index
 *	(zero-size segments there are passed over) and, when offsetPtr is
 *	not NULL, the index's offset inside it.
 */
ZelTextSegment *
ZelTextIndexToSeg(const ZelTextIndex *indexPtr, int *offsetPtr)
{
    int offset = indexPtr->charIndex;
    ZelTextSegment *segPtr = indexPtr->linePtr->segPtr;
    while (segPtr != NULL && offset >= segPtr->size) {
        offset -= segPtr->size;
        segPtr = segPtr->nextPtr;
    }
    if (offsetPtr != NULL) {
        *offsetPtr = offset;
    }
    return segPtr;
}

/* The position of a segment in its line. */
int
ZelTextSegToOffset(const ZelTextSegment *segPtr, const ZelTextLine *linePtr)
{
    int offset = 0;
    for (const ZelTextSegment *p = linePtr->segPtr; p != NULL && p != segPtr;
         p = p->nextPtr) {
        offset += p->size;
    }
    return offset;
}
