/*
 * segments.cpp --
 *
 *	The kinds of segment a line is made of and their procedures:
 *	characters split and merge; toggles refuse to be deleted with the
 *	text, are counted in the node summaries once their line is cleaned
 *	and cancel in pairs where a range ends right where another starts;
 *	marks refuse to be deleted and keep track of their line.  The
 *	embedded-window kind is in window.cpp, and the layout procedures
 *	are the display's (display/).
 */
#include <string.h>

#include "btree_int.h"

static ZelTextSegment *CharSplitProc(ZelTextSegment *segPtr, int offset);
static int CharDeleteProc(ZelTextSegment *segPtr, ZelTextLine *linePtr,
                          int treeGone);
static ZelTextSegment *CharCleanupProc(ZelTextSegment *segPtr,
                                       ZelTextLine *linePtr);
static void CharCheckProc(ZelTextSegment *segPtr, ZelTextLine *linePtr);
static int ToggleDeleteProc(ZelTextSegment *segPtr, ZelTextLine *linePtr,
                            int treeGone);
static ZelTextSegment *ToggleCleanupProc(ZelTextSegment *segPtr,
                                         ZelTextLine *linePtr);
static void ToggleLineChangeProc(ZelTextSegment *segPtr, ZelTextLine *linePtr);
static void ToggleCheckProc(ZelTextSegment *segPtr, ZelTextLine *linePtr);
static int MarkDeleteProc(ZelTextSegment *segPtr, ZelTextLine *linePtr,
                          int treeGone);
static ZelTextSegment *MarkCleanupProc(ZelTextSegment *segPtr,
                                       ZelTextLine *linePtr);
static void MarkCheckProc(ZelTextSegment *segPtr, ZelTextLine *linePtr);

/* name, left gravity, split, delete, cleanup, line change, layout, check */
const ZelTextSegType zelTextCharType = {
    "character", 0, CharSplitProc, CharDeleteProc, CharCleanupProc,
    NULL, ZelTextCharLayoutProc, CharCheckProc};
const ZelTextSegType zelTextToggleOnType = {
    "toggleOn", 0, NULL, ToggleDeleteProc, ToggleCleanupProc,
    ToggleLineChangeProc, NULL, ToggleCheckProc};
const ZelTextSegType zelTextToggleOffType = {
    "toggleOff", 1, NULL, ToggleDeleteProc, ToggleCleanupProc,
    ToggleLineChangeProc, NULL, ToggleCheckProc};
const ZelTextSegType zelTextRightMarkType = {
    "mark", 0, NULL, MarkDeleteProc, MarkCleanupProc,
    NULL, ZelTextMarkLayoutProc, MarkCheckProc};
const ZelTextSegType zelTextLeftMarkType = {
    "mark", 1, NULL, MarkDeleteProc, MarkCleanupProc,
    NULL, ZelTextMarkLayoutProc, MarkCheckProc};

/* A character segment holding a copy of count characters. */
ZelTextSegment *
ZelTextNewCharSeg(const char *chars, size_t count)
{
    ZelTextSegment *segPtr = (ZelTextSegment *)ZelTextAlloc(ZelTextCharSegSize(count));
    segPtr->typePtr = &zelTextCharType;
    segPtr->nextPtr = NULL;
    segPtr->size = (int)count;
    char *bodyPtr = ZelTextSegChars(segPtr);
    memcpy(bodyPtr, chars, count);
    bodyPtr[count] = '\0';
    return segPtr;
}

/* A toggle-on or toggle-off of the tag, not counted yet. */
ZelTextSegment *
ZelTextNewToggle(ZelTextTag *tagPtr, int on)
{
    ZelTextSegment *segPtr = (ZelTextSegment *)ZelTextAlloc(ZEL_TEXT_TOGGLE_SEG_SIZE);
    segPtr->typePtr = on ? &zelTextToggleOnType : &zelTextToggleOffType;
    segPtr->nextPtr = NULL;
    segPtr->size = 0;
    segPtr->body.toggle.tagPtr = tagPtr;
    segPtr->body.toggle.inNodeCounts = 0;
    return segPtr;
}

/* Two segments for the characters before and after offset. */
static ZelTextSegment *
CharSplitProc(ZelTextSegment *segPtr, int offset)
{
    const char *chars = ZelTextSegChars(segPtr);
    ZelTextSegment *firstPtr = ZelTextNewCharSeg(chars, offset);
    ZelTextSegment *secondPtr = ZelTextNewCharSeg(chars + offset, segPtr->size - offset);
    firstPtr->nextPtr = secondPtr;
    secondPtr->nextPtr = segPtr->nextPtr;
    ZelTextFree(segPtr);
    return firstPtr;
}

/* Merges a character segment with a character segment after it. */
static ZelTextSegment *
CharCleanupProc(ZelTextSegment *segPtr, ZelTextLine *linePtr)
{
    ZelTextSegment *nextPtr = segPtr->nextPtr;
    if (nextPtr == NULL || nextPtr->typePtr != &zelTextCharType) {
        return segPtr;
    }
    size_t size = (size_t)segPtr->size + nextPtr->size;
    ZelTextSegment *newPtr = (ZelTextSegment *)ZelTextAlloc(ZelTextCharSegSize(size));
    newPtr->typePtr = &zelTextCharType;
    newPtr->nextPtr = nextPtr->nextPtr;
    newPtr->size = (int)size;
    char *bodyPtr = ZelTextSegChars(newPtr);
    memcpy(bodyPtr, ZelTextSegChars(segPtr), segPtr->size);
    memcpy(bodyPtr + segPtr->size, ZelTextSegChars(nextPtr), nextPtr->size);
    bodyPtr[size] = '\0';
    ZelTextFree(segPtr);
    ZelTextFree(nextPtr);
    return newPtr;
}

static int
CharDeleteProc(ZelTextSegment *segPtr, ZelTextLine *linePtr, int treeGone)
{
    ZelTextFree(segPtr);
    return 0;
}

static void
CharCheckProc(ZelTextSegment *segPtr, ZelTextLine *linePtr)
{
    const char *chars = ZelTextSegChars(segPtr);
    if (segPtr->size <= 0) {
        Mox_Panic("CharCheckProc: segment has size <= 0");
    }
    if (strlen(chars) != (size_t)segPtr->size) {
        Mox_Panic("CharCheckProc: segment has wrong size");
    }
    if (segPtr->nextPtr == NULL) {
        if (chars[segPtr->size - 1] != '\n') {
            Mox_Panic("CharCheckProc: line doesn't end with newline");
        }
    } else if (segPtr->nextPtr->typePtr == &zelTextCharType) {
        Mox_Panic("CharCheckProc: adjacent character segments weren't merged");
    }
}

/*
 * ToggleDeleteProc --
 *
 *	A toggle outlives the deletion of its text: it moves to the start
 *	of the deleted range, uncounted until that line is cleaned.  Only
 *	the end of the whole tree frees it.
 */
static int
ToggleDeleteProc(ZelTextSegment *segPtr, ZelTextLine *linePtr, int treeGone)
{
    if (treeGone) {
        ZelTextFree(segPtr);
        return 0;
    }
    ToggleLineChangeProc(segPtr, linePtr);
    return 1;
}

/*
 * ToggleCleanupProc --
 *
 *	A toggle-off followed, through zero-size segments only, by a
 *	toggle-on of the same tag ends a range where the next one starts:
 *	the two vanish together and what followed the toggle-off stands in
 *	their place.  Any other toggle gets counted.
 */
static ZelTextSegment *
ToggleCleanupProc(ZelTextSegment *segPtr, ZelTextLine *linePtr)
{
    ZelTextTag *tagPtr = segPtr->body.toggle.tagPtr;
    if (segPtr->typePtr == &zelTextToggleOffType) {
        for (ZelTextSegment *prevPtr = segPtr, *segPtr2 = segPtr->nextPtr;
             segPtr2 != NULL && segPtr2->size == 0;
             prevPtr = segPtr2, segPtr2 = segPtr2->nextPtr) {
            if (segPtr2->typePtr != &zelTextToggleOnType
                || segPtr2->body.toggle.tagPtr != tagPtr) {
                continue;
            }
            int counted = segPtr->body.toggle.inNodeCounts
                + segPtr2->body.toggle.inNodeCounts;
            if (counted != 0) {
                ChangeNodeToggleCount(linePtr->parentPtr, tagPtr, -counted);
            }
            prevPtr->nextPtr = segPtr2->nextPtr;
            ZelTextFree(segPtr2);
            ZelTextSegment *nextPtr = segPtr->nextPtr;
            ZelTextFree(segPtr);
            return nextPtr;
        }
    }
    if (!segPtr->body.toggle.inNodeCounts) {
        ChangeNodeToggleCount(linePtr->parentPtr, tagPtr, 1);
        segPtr->body.toggle.inNodeCounts = 1;
    }
    return segPtr;
}

/* The toggle leaves the node's counts; its new line's cleanup counts it. */
static void
ToggleLineChangeProc(ZelTextSegment *segPtr, ZelTextLine *linePtr)
{
    if (segPtr->body.toggle.inNodeCounts) {
        ChangeNodeToggleCount(linePtr->parentPtr, segPtr->body.toggle.tagPtr, -1);
        segPtr->body.toggle.inNodeCounts = 0;
    }
}

static void
ToggleCheckProc(ZelTextSegment *segPtr, ZelTextLine *linePtr)
{
    ZelTextTag *tagPtr = segPtr->body.toggle.tagPtr;
    if (segPtr->size != 0) {
        Mox_Panic("ToggleCheckProc: segment had non-zero size");
    }
    if (!segPtr->body.toggle.inNodeCounts) {
        Mox_Panic("ToggleCheckProc: toggle counts not updated in nodes");
    }
    int needSummary = (tagPtr->tagRootPtr != linePtr->parentPtr);
    int hasSummary = (ZelBTreeFindSummary(linePtr->parentPtr, tagPtr) != NULL);
    if (needSummary && !hasSummary) {
        Mox_Panic("ToggleCheckProc: tag not present in node");
    }
    if (!needSummary && hasSummary) {
        Mox_Panic("ToggleCheckProc: tag present in root node summary");
    }
}

/*
 * MarkDeleteProc --
 *
 *	A mark outlives the deletion of its text and moves to the start of
 *	the deleted range; when the whole tree goes, the widget frees its
 *	marks through the mark table.
 */
static int
MarkDeleteProc(ZelTextSegment *segPtr, ZelTextLine *linePtr, int treeGone)
{
    return 1;
}

static ZelTextSegment *
MarkCleanupProc(ZelTextSegment *segPtr, ZelTextLine *linePtr)
{
    segPtr->body.mark.linePtr = linePtr;
    return segPtr;
}

/*
 * MarkCheckProc --
 *
 *	The mark's entry is looked for among the table's entries by address,
 *	never read through, since a broken tree may hold a stale one.
 */
static void
MarkCheckProc(ZelTextSegment *segPtr, ZelTextLine *linePtr)
{
    if (segPtr->body.mark.linePtr != linePtr) {
        Mox_Panic("MarkCheckProc: markPtr->body.mark.linePtr bogus");
    }
    Mox_HashSearch search;
    Mox_HashEntry *hPtr;
    for (hPtr = Mox_FirstHashEntry(&segPtr->body.mark.textPtr->markTable, &search);
         hPtr != NULL && hPtr != segPtr->body.mark.hPtr;
         hPtr = Mox_NextHashEntry(&search)) {
    }
    if (hPtr == NULL) {
        Mox_Panic("MarkCheckProc couldn't find hash table entry for mark");
    }
}
