/*
 * btree_edit.cpp --
 *
 *	Inserting and deleting characters.  Both keep the line and child
 *	counts up to date along the path to the root and leave the node
 *	sizes to Rebalance.
 */
#include <string.h>

#include "btree_int.h"

/* Adds delta to the line count of a node and every node above it. */
static void
AddLines(Node *nodePtr, int delta)
{
    for (; nodePtr != NULL; nodePtr = nodePtr->parentPtr) {
        nodePtr->numLines += delta;
    }
}

/*
 * ZelBTreeInsertChars --
 *
 *	Inserts the string at the index; each newline in it ends a line,
 *	and what followed the index moves to the last new line.  New lines
 *	join the index's node.
 */
void
ZelBTreeInsertChars(ZelTextIndex *indexPtr, const char *string)
{
    ZelTextLine *linePtr = indexPtr->linePtr;
    ZelTextSegment *prevPtr = SplitSeg(indexPtr);
    int newLines = 0;

    while (*string != '\0') {
        const char *eol = strchr(string, '\n');
        size_t count = (eol != NULL) ? (size_t)(eol - string) + 1 : strlen(string);
        ZelTextSegment *segPtr = ZelTextNewCharSeg(string, count);
        ZelBTreeLinkAfter(linePtr, prevPtr, segPtr);
        string += count;
        if (eol == NULL) {
            break;
        }
        ZelTextLine *newLinePtr = ZelTextNew(ZelTextLine);
        newLinePtr->parentPtr = linePtr->parentPtr;
        newLinePtr->nextPtr = linePtr->nextPtr;
        linePtr->nextPtr = newLinePtr;
        newLinePtr->segPtr = segPtr->nextPtr;
        segPtr->nextPtr = NULL;
        linePtr = newLinePtr;
        prevPtr = NULL;
        newLines++;
    }

    CleanupLine(indexPtr->linePtr);
    if (linePtr != indexPtr->linePtr) {
        CleanupLine(linePtr);
    }

    Node *nodePtr = linePtr->parentPtr;
    AddLines(nodePtr, newLines);
    nodePtr->numChildren += newLines;
    if (nodePtr->numChildren > ZEL_BTREE_MAX_CHILDREN) {
        Rebalance(indexPtr->tree, nodePtr);
    }
    if (zelBTreeDebug) {
        ZelBTreeCheck(indexPtr->tree);
    }
}

/* Takes a line out of its node's list and frees it. */
static void
UnlinkLine(ZelTextLine *linePtr)
{
    Node *nodePtr = linePtr->parentPtr;
    ZelTextLine **linkPtr = &nodePtr->children.linePtr;
    while (*linkPtr != linePtr) {
        linkPtr = &(*linkPtr)->nextPtr;
    }
    *linkPtr = linePtr->nextPtr;
    AddLines(nodePtr, -1);
    nodePtr->numChildren--;
    ZelTextFree(linePtr);
}

/*
 * FreeEmptyNodes --
 *
 *	A node whose every line was deleted leaves its parent, and so on up
 *	while parents empty too.  The root never empties: the first line of
 *	the deletion stays.
 */
static void
FreeEmptyNodes(Node *nodePtr)
{
    while (nodePtr->numChildren == 0) {
        Node *parentPtr = nodePtr->parentPtr;
        Node **linkPtr = &parentPtr->children.nodePtr;
        while (*linkPtr != nodePtr) {
            linkPtr = &(*linkPtr)->nextPtr;
        }
        *linkPtr = nodePtr->nextPtr;
        parentPtr->numChildren--;
        DeleteSummaries(nodePtr->summaryPtr);
        ZelTextFree(nodePtr);
        nodePtr = parentPtr;
    }
}

/*
 * ZelBTreeDeleteChars --
 *
 *	Deletes the positions from index1 up to, not including, index2
 *	(index1 before index2).  Segments that refuse to go (marks,
 *	toggles) gather at index1: the left-gravity ones first, in their old
 *	order, then the right-gravity ones in reverse order, so that each
 *	stays on the side of the text it belonged to.  What followed index2
 *	joins index1's line.
 */
void
ZelBTreeDeleteChars(ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr)
{
    ZelTextBTree *tree = index1Ptr->tree;
    ZelTextLine *firstLinePtr = index1Ptr->linePtr;

    /*
     * index2 first: splitting at index1 could free the segment that a
     * split at index2 would have found.
     */
    ZelTextSegment *prevPtr = SplitSeg(index2Ptr);
    ZelTextSegment *lastPtr =
        (prevPtr != NULL) ? prevPtr->nextPtr : index2Ptr->linePtr->segPtr;
    prevPtr = SplitSeg(index1Ptr);
    ZelTextSegment *segPtr;
    if (prevPtr == NULL) {
        segPtr = firstLinePtr->segPtr;
        firstLinePtr->segPtr = lastPtr;
    } else {
        segPtr = prevPtr->nextPtr;
        prevPtr->nextPtr = lastPtr;
    }

    /* Walk what was cut out; lines passed through entirely go. */
    ZelTextLine *curLinePtr = firstLinePtr;
    while (segPtr != lastPtr) {
        if (segPtr == NULL) {
            ZelTextLine *nextLinePtr = ZelBTreeNextLine(curLinePtr);
            Node *curNodePtr = curLinePtr->parentPtr;
            if (curLinePtr != firstLinePtr) {
                UnlinkLine(curLinePtr);
            }
            FreeEmptyNodes(curNodePtr);
            curLinePtr = nextLinePtr;
            segPtr = curLinePtr->segPtr;
            continue;
        }
        ZelTextSegment *nextPtr = segPtr->nextPtr;
        if (segPtr->typePtr->deleteProc(segPtr, curLinePtr, 0) != 0) {
            ZelBTreeLinkAfter(firstLinePtr, prevPtr, segPtr);
            if (segPtr->typePtr->leftGravity) {
                prevPtr = segPtr;
            }
        }
        segPtr = nextPtr;
    }

    /* The rest of index2's line now follows index1 in its line. */
    if (firstLinePtr != index2Ptr->linePtr) {
        ZelTextLine *linePtr = index2Ptr->linePtr;
        for (segPtr = lastPtr; segPtr != NULL; segPtr = segPtr->nextPtr) {
            if (segPtr->typePtr->lineChangeProc != NULL) {
                segPtr->typePtr->lineChangeProc(segPtr, linePtr);
            }
        }
        Node *nodePtr = linePtr->parentPtr;
        UnlinkLine(linePtr);
        Rebalance(tree, nodePtr);
    }

    CleanupLine(firstLinePtr);
    Rebalance(tree, firstLinePtr->parentPtr);
    if (zelBTreeDebug) {
        ZelBTreeCheck(tree);
    }
}
