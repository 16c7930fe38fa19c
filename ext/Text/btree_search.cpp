/*
 * btree_search.cpp --
 *
 *	Walking from one toggle of a tag to the next or the previous one.
 *	Within a bottom node a search reads the lines; between nodes it
 *	follows the summaries, so subtrees without a toggle of the tag are
 *	skipped whole, and it never leaves the tag's root.  linesLeft counts
 *	the lines still inside the range, the skipped ones included, so the
 *	search knows when it has reached the range's last line.
 */
#include "btree_int.h"

static int
SearchOver(ZelTextSearch *searchPtr)
{
    searchPtr->linesLeft = 0;
    searchPtr->segPtr = NULL;
    return 0;
}

/* The first (or last) toggle of the tag among a bottom node's lines. */
static ZelTextSegment *
ToggleInNode(Node *nodePtr, ZelTextTag *tagPtr, int last, ZelTextIndex *indexPtr)
{
    ZelTextSegment *foundPtr = NULL;
    for (ZelTextLine *linePtr = nodePtr->children.linePtr; linePtr != NULL;
         linePtr = linePtr->nextPtr) {
        int offset = 0;
        for (ZelTextSegment *segPtr = linePtr->segPtr; segPtr != NULL;
             offset += segPtr->size, segPtr = segPtr->nextPtr) {
            if (ZelTextIsToggle(segPtr) && segPtr->body.toggle.tagPtr == tagPtr) {
                foundPtr = segPtr;
                indexPtr->linePtr = linePtr;
                indexPtr->charIndex = offset;
                if (!last) {
                    return foundPtr;
                }
            }
        }
    }
    return foundPtr;
}

/*
 * FindTagStart, FindTagEnd --
 *
 *	The first (last) toggle of a tag in the text and its index, or NULL
 *	when the tag has none: down from the tag's root through the first
 *	(last) child with a summary of it.
 */
static ZelTextSegment *
FindTagEdge(ZelTextBTree *tree, ZelTextTag *tagPtr, int last,
            ZelTextIndex *indexPtr)
{
    Node *nodePtr = tagPtr->tagRootPtr;
    if (nodePtr == NULL) {
        return NULL;
    }
    while (nodePtr->level > 0) {
        Node *foundPtr = NULL;
        for (Node *childPtr = nodePtr->children.nodePtr; childPtr != NULL;
             childPtr = childPtr->nextPtr) {
            if (ZelBTreeFindSummary(childPtr, tagPtr) != NULL) {
                foundPtr = childPtr;
                if (!last) {
                    break;
                }
            }
        }
        if (foundPtr == NULL) {
            return NULL;
        }
        nodePtr = foundPtr;
    }
    indexPtr->tree = tree;
    return ToggleInNode(nodePtr, tagPtr, last, indexPtr);
}

static ZelTextSegment *
FindTagStart(ZelTextBTree *tree, ZelTextTag *tagPtr, ZelTextIndex *indexPtr)
{
    return FindTagEdge(tree, tagPtr, 0, indexPtr);
}

static ZelTextSegment *
FindTagEnd(ZelTextBTree *tree, ZelTextTag *tagPtr, ZelTextIndex *indexPtr)
{
    return FindTagEdge(tree, tagPtr, 1, indexPtr);
}

/* A search that finds nothing but still stands at its start. */
static void
EmptySearch(const ZelTextIndex *index1Ptr, ZelTextTag *tagPtr,
            ZelTextSearch *searchPtr)
{
    searchPtr->curIndex = *index1Ptr;
    searchPtr->segPtr = NULL;
    searchPtr->nextPtr = NULL;
    searchPtr->lastPtr = NULL;
    searchPtr->tagPtr = tagPtr;
    searchPtr->linesLeft = 0;
}

/*
 * ZelBTreeStartSearch --
 *
 *	Prepares a forward search for the toggles of the tag after index1
 *	up to index2; toggles standing at index2 are found, one at index1
 *	only when the search had to move forward to the tag's first toggle.
 */
void
ZelBTreeStartSearch(ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr,
                    ZelTextTag *tagPtr, ZelTextSearch *searchPtr)
{
    ZelTextIndex index0;
    ZelTextSegment *seg0Ptr = FindTagStart(index1Ptr->tree, tagPtr, &index0);
    if (seg0Ptr == NULL) {
        EmptySearch(index1Ptr, tagPtr, searchPtr);
        return;
    }

    int moved = ZelTextIndexCmp(index1Ptr, &index0) < 0;
    const ZelTextIndex *startPtr = moved ? &index0 : index1Ptr;
    searchPtr->curIndex = *startPtr;
    if (moved) {
        searchPtr->nextPtr = seg0Ptr;
    } else {
        int offset;
        searchPtr->nextPtr = ZelTextIndexToSeg(index1Ptr, &offset);
        searchPtr->curIndex.charIndex -= offset;
    }
    searchPtr->segPtr = NULL;
    searchPtr->lastPtr = ZelTextIndexToSeg(index2Ptr, NULL);
    searchPtr->tagPtr = tagPtr;
    searchPtr->linesLeft = ZelBTreeLineIndex(index2Ptr->linePtr)
        - ZelBTreeLineIndex(startPtr->linePtr) + 1;
    if (searchPtr->linesLeft == 1
        && (moved ? index2Ptr->charIndex < startPtr->charIndex
                  : index2Ptr->charIndex <= startPtr->charIndex)) {
        searchPtr->linesLeft = 0;
    }
}

/*
 * ZelBTreeNextTag --
 *
 *	Moves a forward search to the next toggle of its tag: 1 with
 *	segPtr and curIndex at it, or 0 when the range holds no more.
 */
int
ZelBTreeNextTag(ZelTextSearch *searchPtr)
{
    ZelTextTag *tagPtr = searchPtr->tagPtr;
    if (searchPtr->linesLeft <= 0) {
        return SearchOver(searchPtr);
    }
    ZelTextSegment *segPtr = searchPtr->nextPtr;
    for (;;) {
        for (; segPtr != NULL; segPtr = segPtr->nextPtr) {
            if (segPtr == searchPtr->lastPtr) {
                return SearchOver(searchPtr);
            }
            if (ZelTextIsToggle(segPtr) && segPtr->body.toggle.tagPtr == tagPtr) {
                searchPtr->segPtr = segPtr;
                searchPtr->nextPtr = segPtr->nextPtr;
                searchPtr->tagPtr = segPtr->body.toggle.tagPtr;
                return 1;
            }
            searchPtr->curIndex.charIndex += segPtr->size;
        }

        /* The next line of this node, if any. */
        Node *nodePtr = searchPtr->curIndex.linePtr->parentPtr;
        searchPtr->curIndex.linePtr = searchPtr->curIndex.linePtr->nextPtr;
        searchPtr->curIndex.charIndex = 0;
        if (--searchPtr->linesLeft <= 0) {
            return SearchOver(searchPtr);
        }
        if (searchPtr->curIndex.linePtr != NULL) {
            segPtr = searchPtr->curIndex.linePtr->segPtr;
            continue;
        }
        if (tagPtr->tagRootPtr == NULL || nodePtr == tagPtr->tagRootPtr) {
            return SearchOver(searchPtr);
        }

        /* Across and up to the next subtree holding a toggle of the tag... */
        for (;;) {
            while (nodePtr->nextPtr == NULL) {
                if (nodePtr->parentPtr == NULL
                    || nodePtr->parentPtr == tagPtr->tagRootPtr) {
                    return SearchOver(searchPtr);
                }
                nodePtr = nodePtr->parentPtr;
            }
            nodePtr = nodePtr->nextPtr;
            if (ZelBTreeFindSummary(nodePtr, tagPtr) != NULL) {
                break;
            }
            searchPtr->linesLeft -= nodePtr->numLines;
            if (searchPtr->linesLeft <= 0) {
                return SearchOver(searchPtr);
            }
        }

        /* ...and down to its first bottom node that holds one. */
        while (nodePtr->level > 0) {
            for (nodePtr = nodePtr->children.nodePtr;
                 ZelBTreeFindSummary(nodePtr, tagPtr) == NULL;
                 nodePtr = nodePtr->nextPtr) {
                searchPtr->linesLeft -= nodePtr->numLines;
                if (nodePtr->nextPtr == NULL) {
                    Mox_Panic("ZelBTreeNextTag found incorrect tag summary info.");
                    return SearchOver(searchPtr);
                }
            }
        }
        if (searchPtr->linesLeft <= 0) {
            return SearchOver(searchPtr);
        }
        searchPtr->curIndex.linePtr = nodePtr->children.linePtr;
        segPtr = searchPtr->curIndex.linePtr->segPtr;
    }
}

/*
 * ZelBTreeStartSearchBack --
 *
 *	Prepares a backward search for the toggles of the tag before index1
 *	down to index2, toggles standing at index2 included.  The scan of a
 *	line reads from its start up to nextPtr; lastPtr is the segment of
 *	the character before index2, and toggles before it do not count.
 *	linesLeft counts from the line the scan starts in, which is the
 *	line before index1's when index1 starts its line.
 */
void
ZelBTreeStartSearchBack(ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr,
                        ZelTextTag *tagPtr, ZelTextSearch *searchPtr)
{
    ZelTextIndex index0;
    ZelTextSegment *seg0Ptr = FindTagEnd(index1Ptr->tree, tagPtr, &index0);
    if (seg0Ptr == NULL) {
        EmptySearch(index1Ptr, tagPtr, searchPtr);
        return;
    }

    int moved = ZelTextIndexCmp(index1Ptr, &index0) > 0;
    if (moved) {
        searchPtr->curIndex = index0;
    } else {
        ZelTextIndexBackChars(index1Ptr, 1, &searchPtr->curIndex);
    }
    int offset;
    searchPtr->nextPtr = ZelTextIndexToSeg(&searchPtr->curIndex, &offset);
    searchPtr->curIndex.charIndex -= offset;
    searchPtr->segPtr = NULL;
    searchPtr->tagPtr = tagPtr;

    ZelTextIndex stopIndex = *index2Ptr;
    if (ZelBTreeLineIndex(index2Ptr->linePtr) == 0 && index2Ptr->charIndex == 0) {
        searchPtr->lastPtr = NULL;
    } else {
        ZelTextIndexBackChars(index2Ptr, 1, &stopIndex);
        searchPtr->lastPtr = ZelTextIndexToSeg(&stopIndex, NULL);
    }
    searchPtr->linesLeft = ZelBTreeLineIndex(searchPtr->curIndex.linePtr)
        - ZelBTreeLineIndex(stopIndex.linePtr) + 1;
    if (moved ? ZelTextIndexCmp(&index0, index2Ptr) < 0
              : ZelTextIndexCmp(index1Ptr, index2Ptr) <= 0) {
        searchPtr->linesLeft = 0;
    }
}

/*
 * LastWithTag --
 *
 *	Among the siblings from firstPtr up to, not including, stopPtr: the
 *	last one with a summary of the tag (NULL when none has one), and in
 *	*skippedPtr the lines of the siblings after it.
 */
static Node *
LastWithTag(Node *firstPtr, Node *stopPtr, ZelTextTag *tagPtr, int *skippedPtr)
{
    Node *withTagPtr = NULL;
    int skipped = 0;
    for (Node *p = firstPtr; p != stopPtr; p = p->nextPtr) {
        if (ZelBTreeFindSummary(p, tagPtr) != NULL) {
            withTagPtr = p;
            skipped = 0;
        } else {
            skipped += p->numLines;
        }
    }
    *skippedPtr = skipped;
    return withTagPtr;
}

/*
 * ZelBTreePrevTag --
 *
 *	Moves a backward search to the previous toggle of its tag: 1 with
 *	segPtr and curIndex at it, or 0 when the range holds no more.
 */
int
ZelBTreePrevTag(ZelTextSearch *searchPtr)
{
    ZelTextTag *tagPtr = searchPtr->tagPtr;
    if (searchPtr->linesLeft <= 0) {
        return SearchOver(searchPtr);
    }
    for (;;) {
        ZelTextLine *linePtr = searchPtr->curIndex.linePtr;
        ZelTextSegment *foundPtr = NULL;
        int foundIndex = 0;
        int pastLast = (searchPtr->lastPtr == NULL);
        int charIndex = 0;
        for (ZelTextSegment *segPtr = linePtr->segPtr;
             segPtr != NULL && segPtr != searchPtr->nextPtr;
             segPtr = segPtr->nextPtr) {
            if (ZelTextIsToggle(segPtr) && segPtr->body.toggle.tagPtr == tagPtr) {
                foundPtr = segPtr;
                foundIndex = charIndex;
            }
            if (segPtr == searchPtr->lastPtr) {
                foundPtr = NULL;  /* toggles before the range don't count */
                pastLast = 1;
            }
            charIndex += segPtr->size;
        }
        if (foundPtr != NULL) {
            if (searchPtr->linesLeft == 1 && !pastLast) {
                return SearchOver(searchPtr);
            }
            searchPtr->segPtr = foundPtr;
            searchPtr->nextPtr = foundPtr;
            searchPtr->tagPtr = foundPtr->body.toggle.tagPtr;
            searchPtr->curIndex.charIndex = foundIndex;
            return 1;
        }
        if (--searchPtr->linesLeft <= 0) {
            return SearchOver(searchPtr);
        }

        /* The previous line of this node, if any. */
        Node *nodePtr = linePtr->parentPtr;
        ZelTextLine *prevLinePtr = NULL;
        for (ZelTextLine *p = nodePtr->children.linePtr; p != linePtr;
             p = p->nextPtr) {
            prevLinePtr = p;
        }
        searchPtr->nextPtr = NULL;
        if (prevLinePtr != NULL) {
            searchPtr->curIndex.linePtr = prevLinePtr;
            continue;
        }
        if (tagPtr->tagRootPtr == NULL || nodePtr == tagPtr->tagRootPtr) {
            return SearchOver(searchPtr);
        }

        /* Up to the nearest earlier subtree holding a toggle of the tag... */
        for (;;) {
            Node *parentPtr = nodePtr->parentPtr;
            if (parentPtr == NULL) {
                return SearchOver(searchPtr);
            }
            int skipped;
            Node *withTagPtr =
                LastWithTag(parentPtr->children.nodePtr, nodePtr, tagPtr, &skipped);
            searchPtr->linesLeft -= skipped;
            if (searchPtr->linesLeft <= 0) {
                return SearchOver(searchPtr);
            }
            if (withTagPtr != NULL) {
                nodePtr = withTagPtr;
                break;
            }
            if (parentPtr == tagPtr->tagRootPtr) {
                return SearchOver(searchPtr);
            }
            nodePtr = parentPtr;
        }

        /* ...and down through its last children that hold one. */
        while (nodePtr->level > 0) {
            int skipped;
            Node *withTagPtr = LastWithTag(nodePtr->children.nodePtr, NULL, tagPtr, &skipped);
            if (withTagPtr == NULL) {
                Mox_Panic("ZelBTreePrevTag found incorrect tag summary info.");
                return SearchOver(searchPtr);
            }
            searchPtr->linesLeft -= skipped;
            nodePtr = withTagPtr;
        }
        if (searchPtr->linesLeft <= 0) {
            return SearchOver(searchPtr);
        }
        for (linePtr = nodePtr->children.linePtr; linePtr->nextPtr != NULL;
             linePtr = linePtr->nextPtr) {
        }
        searchPtr->curIndex.linePtr = linePtr;
    }
}
