/*
 * btree_tags.cpp --
 *
 *	Tag toggles in the tree: keeping the node summaries and tag roots
 *	up to date as toggles are counted and uncounted, adding and removing
 *	a tag over a range, and asking which tags a character carries.
 *	Whether a character is tagged is the parity of the tag's toggles
 *	before it, which the summaries give a subtree at a time.
 */
#include <limits.h>

#include "btree_int.h"

Summary *
ZelBTreeFindSummary(Node *nodePtr, ZelTextTag *tagPtr)
{
    Summary *summaryPtr = nodePtr->summaryPtr;
    while (summaryPtr != NULL && summaryPtr->tagPtr != tagPtr) {
        summaryPtr = summaryPtr->nextPtr;
    }
    return summaryPtr;
}

static void
RemoveSummary(Node *nodePtr, Summary *summaryPtr)
{
    Summary **linkPtr = &nodePtr->summaryPtr;
    while (*linkPtr != summaryPtr) {
        linkPtr = &(*linkPtr)->nextPtr;
    }
    *linkPtr = summaryPtr->nextPtr;
    ZelTextFree(summaryPtr);
}

static Summary *
AddSummary(Node *nodePtr, ZelTextTag *tagPtr, int count)
{
    Summary *summaryPtr = ZelTextNew(Summary);
    summaryPtr->tagPtr = tagPtr;
    summaryPtr->toggleCount = count;
    summaryPtr->nextPtr = nodePtr->summaryPtr;
    nodePtr->summaryPtr = summaryPtr;
    return summaryPtr;
}

/*
 * ChangeNodeToggleCount --
 *
 *	delta toggles of a tag were counted in (or taken out of) the lines
 *	of a bottom node.  The summaries from the node up to the tag's root
 *	follow; when the node lies outside the root's subtree the root is
 *	lifted until it covers the node, and when toggles go the root sinks
 *	to a child that holds them all.
 */
void
ChangeNodeToggleCount(Node *nodePtr, ZelTextTag *tagPtr, int delta)
{
    tagPtr->toggleCount += delta;
    if (tagPtr->tagRootPtr == NULL) {
        tagPtr->tagRootPtr = nodePtr;
        return;
    }

    int rootLevel = tagPtr->tagRootPtr->level;
    for (; nodePtr != tagPtr->tagRootPtr; nodePtr = nodePtr->parentPtr) {
        Summary *summaryPtr = ZelBTreeFindSummary(nodePtr, tagPtr);
        if (summaryPtr != NULL) {
            summaryPtr->toggleCount += delta;
            if (summaryPtr->toggleCount > 0
                && summaryPtr->toggleCount < tagPtr->toggleCount) {
                continue;
            }
            if (summaryPtr->toggleCount != 0) {
                Mox_Panic("ChangeNodeToggleCount: bad toggle count (%d) max (%d)",
                          summaryPtr->toggleCount, tagPtr->toggleCount);
            }
            RemoveSummary(nodePtr, summaryPtr);
            continue;
        }
        if (rootLevel == nodePtr->level) {
            /* The root is a sibling of this node: lift it one level. */
            Node *rootPtr = tagPtr->tagRootPtr;
            AddSummary(rootPtr, tagPtr, tagPtr->toggleCount - delta);
            tagPtr->tagRootPtr = rootPtr->parentPtr;
            rootLevel = tagPtr->tagRootPtr->level;
        }
        AddSummary(nodePtr, tagPtr, delta);
    }

    if (delta >= 0) {
        return;
    }
    if (tagPtr->toggleCount == 0) {
        tagPtr->tagRootPtr = NULL;
        return;
    }
    for (nodePtr = tagPtr->tagRootPtr; nodePtr->level > 0;) {
        Node *childPtr = nodePtr->children.nodePtr;
        Summary *summaryPtr = NULL;
        for (; childPtr != NULL; childPtr = childPtr->nextPtr) {
            if ((summaryPtr = ZelBTreeFindSummary(childPtr, tagPtr)) != NULL) {
                break;
            }
        }
        if (summaryPtr == NULL || summaryPtr->toggleCount < tagPtr->toggleCount) {
            break;
        }
        RemoveSummary(childPtr, summaryPtr);
        tagPtr->tagRootPtr = nodePtr = childPtr;
    }
}

/* Puts a new, uncounted toggle at the index; its line's cleanup counts it. */
static void
InsertToggle(ZelTextIndex *indexPtr, ZelTextTag *tagPtr, int on)
{
    ZelBTreeLinkAfter(indexPtr->linePtr, SplitSeg(indexPtr),
                      ZelTextNewToggle(tagPtr, on));
}

/* Takes a toggle that a search found out of its line and frees it. */
static int
RemoveFoundToggle(ZelTextSearch *searchPtr)
{
    ZelTextSegment *segPtr = searchPtr->segPtr;
    ZelTextLine *linePtr = searchPtr->curIndex.linePtr;
    ZelTextSegment **linkPtr = &linePtr->segPtr;
    while (*linkPtr != segPtr) {
        linkPtr = &(*linkPtr)->nextPtr;
    }
    *linkPtr = segPtr->nextPtr;
    int counted = segPtr->body.toggle.inNodeCounts;
    if (counted) {
        ChangeNodeToggleCount(linePtr->parentPtr, segPtr->body.toggle.tagPtr, -1);
    }
    ZelTextFree(segPtr);
    return counted;
}

/*
 * ZelBTreeTag --
 *
 *	Adds (add non-zero) or removes the tag on the positions from index1
 *	up to index2.  Afterwards no toggle of the tag lies inside the
 *	range; one stands at each end only where the state changes there,
 *	and a range that touches a tagged stretch joins it (the toggle-off
 *	and toggle-on that meet cancel when the lines are cleaned).
 */
void
ZelBTreeTag(ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr,
            ZelTextTag *tagPtr, int add)
{
    add = (add != 0);
    int state = ZelBTreeCharTagged(index1Ptr, tagPtr);
    if (state != add) {
        InsertToggle(index1Ptr, tagPtr, add);
    }

    /*
     * A line is cleaned only once the search has left it, so that no
     * merge frees the segment the search stands on.  Uncounting a toggle
     * may move the tag's root under the search: it then starts again.
     */
    ZelTextSearch search;
    ZelBTreeStartSearch(index1Ptr, index2Ptr, tagPtr, &search);
    ZelTextLine *cleanupLinePtr = index1Ptr->linePtr;
    while (ZelBTreeNextTag(&search)) {
        state ^= 1;
        ZelTextLine *linePtr = search.curIndex.linePtr;
        int counted = RemoveFoundToggle(&search);
        if (cleanupLinePtr != linePtr) {
            CleanupLine(cleanupLinePtr);
            cleanupLinePtr = linePtr;
        }
        if (counted) {
            ZelBTreeStartSearch(index1Ptr, index2Ptr, tagPtr, &search);
        }
    }
    if (state != add) {
        InsertToggle(index2Ptr, tagPtr, !add);
    }

    CleanupLine(cleanupLinePtr);
    if (cleanupLinePtr != index2Ptr->linePtr) {
        CleanupLine(index2Ptr->linePtr);
    }
    if (zelBTreeDebug) {
        ZelBTreeCheck(index1Ptr->tree);
    }
}

/*
 * LastToggleBefore --
 *
 *	The last toggle of the tag among the segments of a line that end at
 *	or before charIndex, or NULL.
 */
static ZelTextSegment *
LastToggleBefore(ZelTextLine *linePtr, int charIndex, ZelTextTag *tagPtr)
{
    ZelTextSegment *togglePtr = NULL;
    int index = 0;
    for (ZelTextSegment *segPtr = linePtr->segPtr;
         segPtr != NULL && index + segPtr->size <= charIndex;
         index += segPtr->size, segPtr = segPtr->nextPtr) {
        if (ZelTextIsToggle(segPtr) && segPtr->body.toggle.tagPtr == tagPtr) {
            togglePtr = segPtr;
        }
    }
    return togglePtr;
}

/*
 * ZelBTreeCharTagged --
 *
 *	Whether the character at the index carries the tag: the last
 *	toggle before it in its line or in the earlier lines of its node
 *	decides; without one, the parity of the toggles in every earlier
 *	subtree, climbing no further than the tag's root.
 */
int
ZelBTreeCharTagged(ZelTextIndex *indexPtr, ZelTextTag *tagPtr)
{
    ZelTextLine *linePtr = indexPtr->linePtr;
    ZelTextSegment *togglePtr = LastToggleBefore(linePtr, indexPtr->charIndex, tagPtr);
    if (togglePtr == NULL) {
        for (ZelTextLine *p = linePtr->parentPtr->children.linePtr; p != linePtr;
             p = p->nextPtr) {
            ZelTextSegment *foundPtr = LastToggleBefore(p, INT_MAX, tagPtr);
            if (foundPtr != NULL) {
                togglePtr = foundPtr;
            }
        }
    }
    if (togglePtr != NULL) {
        return togglePtr->typePtr == &zelTextToggleOnType;
    }

    int toggles = 0;
    for (Node *nodePtr = linePtr->parentPtr; nodePtr->parentPtr != NULL;
         nodePtr = nodePtr->parentPtr) {
        for (Node *siblingPtr = nodePtr->parentPtr->children.nodePtr;
             siblingPtr != nodePtr; siblingPtr = siblingPtr->nextPtr) {
            Summary *summaryPtr = ZelBTreeFindSummary(siblingPtr, tagPtr);
            if (summaryPtr != NULL) {
                toggles += summaryPtr->toggleCount;
            }
        }
        if (nodePtr == tagPtr->tagRootPtr) {
            break;
        }
    }
    return toggles & 1;
}

/* A growing table of tags and their toggle counts. */
typedef struct TagInfo {
    int numTags;
    int arraySize;
    ZelTextTag **tagPtrs;
    int *counts;
} TagInfo;

/* Adds inc to the tag's count in the table. */
static void
IncCount(ZelTextTag *tagPtr, int inc, TagInfo *tagInfoPtr)
{
    for (int i = 0; i < tagInfoPtr->numTags; i++) {
        if (tagInfoPtr->tagPtrs[i] == tagPtr) {
            tagInfoPtr->counts[i] += inc;
            return;
        }
    }
    if (tagInfoPtr->numTags == tagInfoPtr->arraySize) {
        tagInfoPtr->arraySize *= 2;
        tagInfoPtr->tagPtrs = (ZelTextTag **)ZelTextRealloc(
            tagInfoPtr->tagPtrs, tagInfoPtr->arraySize * sizeof(ZelTextTag *));
        tagInfoPtr->counts = (int *)ZelTextRealloc(
            tagInfoPtr->counts, tagInfoPtr->arraySize * sizeof(int));
    }
    tagInfoPtr->tagPtrs[tagInfoPtr->numTags] = tagPtr;
    tagInfoPtr->counts[tagInfoPtr->numTags] = inc;
    tagInfoPtr->numTags++;
}

/* Counts each toggle of the line's segments ending at or before charIndex. */
static void
CountToggles(ZelTextLine *linePtr, int charIndex, TagInfo *tagInfoPtr)
{
    int index = 0;
    for (ZelTextSegment *segPtr = linePtr->segPtr;
         segPtr != NULL && index + segPtr->size <= charIndex;
         index += segPtr->size, segPtr = segPtr->nextPtr) {
        if (ZelTextIsToggle(segPtr)) {
            IncCount(segPtr->body.toggle.tagPtr, 1, tagInfoPtr);
        }
    }
}

/*
 * ZelBTreeGetTags --
 *
 *	Every tag on the character at the index, in no particular order:
 *	an array the caller frees with ZelTextFree, or NULL with a count
 *	of 0.
 */
ZelTextTag **
ZelBTreeGetTags(ZelTextIndex *indexPtr, int *numTagsPtr)
{
    TagInfo tagInfo;
    tagInfo.numTags = 0;
    tagInfo.arraySize = 10;
    tagInfo.tagPtrs = (ZelTextTag **)ZelTextAlloc(tagInfo.arraySize * sizeof(ZelTextTag *));
    tagInfo.counts = (int *)ZelTextAlloc(tagInfo.arraySize * sizeof(int));

    ZelTextLine *linePtr = indexPtr->linePtr;
    CountToggles(linePtr, indexPtr->charIndex, &tagInfo);
    for (ZelTextLine *p = linePtr->parentPtr->children.linePtr; p != linePtr;
         p = p->nextPtr) {
        CountToggles(p, INT_MAX, &tagInfo);
    }
    for (Node *nodePtr = linePtr->parentPtr; nodePtr->parentPtr != NULL;
         nodePtr = nodePtr->parentPtr) {
        for (Node *siblingPtr = nodePtr->parentPtr->children.nodePtr;
             siblingPtr != nodePtr; siblingPtr = siblingPtr->nextPtr) {
            for (Summary *s = siblingPtr->summaryPtr; s != NULL; s = s->nextPtr) {
                if (s->toggleCount & 1) {
                    IncCount(s->tagPtr, s->toggleCount, &tagInfo);
                }
            }
        }
    }

    int numTags = 0;
    for (int i = 0; i < tagInfo.numTags; i++) {
        if (tagInfo.counts[i] & 1) {
            tagInfo.tagPtrs[numTags++] = tagInfo.tagPtrs[i];
        }
    }
    ZelTextFree(tagInfo.counts);
    *numTagsPtr = numTags;
    if (numTags == 0) {
        ZelTextFree(tagInfo.tagPtrs);
        return NULL;
    }
    return tagInfo.tagPtrs;
}
