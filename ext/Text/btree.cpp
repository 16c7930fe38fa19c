/*
 * btree.cpp --
 *
 *	The tree of a text: making and destroying it, finding and numbering
 *	lines, cutting a line's segments at a position and tidying a line
 *	after a change, and linking single segments (marks, windows) in and
 *	out.  Inserting and deleting text is in btree_edit.cpp.
 */
#include "btree_int.h"

int zelBTreeDebug = 0;

/* A line holding only a newline. */
static ZelTextLine *
NewEmptyLine(Node *parentPtr)
{
    ZelTextLine *linePtr = ZelTextNew(ZelTextLine);
    linePtr->parentPtr = parentPtr;
    linePtr->segPtr = ZelTextNewCharSeg("\n", 1);
    return linePtr;
}

/*
 * ZelBTreeCreate --
 *
 *	A new text: one empty line, and the extra last line that every tree
 *	ends with, under a bottom root.
 */
ZelTextBTree *
ZelBTreeCreate(ZelText *textPtr)
{
    Node *rootPtr = ZelTextNew(Node);
    rootPtr->level = 0;
    rootPtr->children.linePtr = NewEmptyLine(rootPtr);
    rootPtr->children.linePtr->nextPtr = NewEmptyLine(rootPtr);
    rootPtr->numChildren = 2;
    rootPtr->numLines = 2;

    ZelTextBTree *tree = ZelTextNew(ZelTextBTree);
    tree->rootPtr = rootPtr;
    tree->textPtr = textPtr;
    return tree;
}

/*
 * DestroyNode --
 *
 *	Frees a subtree, depth first.  Each segment is told that the whole
 *	tree goes; marks stay allocated, since the widget frees them
 *	through its mark table.
 */
static void
DestroyNode(Node *nodePtr)
{
    if (nodePtr->level == 0) {
        ZelTextLine *linePtr, *nextLinePtr;
        for (linePtr = nodePtr->children.linePtr; linePtr != NULL;
             linePtr = nextLinePtr) {
            nextLinePtr = linePtr->nextPtr;
            ZelTextSegment *segPtr;
            while ((segPtr = linePtr->segPtr) != NULL) {
                linePtr->segPtr = segPtr->nextPtr;
                segPtr->typePtr->deleteProc(segPtr, linePtr, 1);
            }
            ZelTextFree(linePtr);
        }
    } else {
        Node *childPtr, *nextPtr;
        for (childPtr = nodePtr->children.nodePtr; childPtr != NULL;
             childPtr = nextPtr) {
            nextPtr = childPtr->nextPtr;
            DestroyNode(childPtr);
        }
    }
    DeleteSummaries(nodePtr->summaryPtr);
    ZelTextFree(nodePtr);
}

void
ZelBTreeDestroy(ZelTextBTree *tree)
{
    DestroyNode(tree->rootPtr);
    ZelTextFree(tree);
}

/*
 * ZelBTreeFindLine --
 *
 *	The line with a 0-based number, or NULL when there is none.
 */
ZelTextLine *
ZelBTreeFindLine(ZelTextBTree *tree, int line)
{
    Node *nodePtr = tree->rootPtr;
    if (line < 0 || line >= nodePtr->numLines) {
        return NULL;
    }
    int linesLeft = line;
    while (nodePtr->level != 0) {
        Node *childPtr = nodePtr->children.nodePtr;
        while (childPtr != NULL && childPtr->numLines <= linesLeft) {
            linesLeft -= childPtr->numLines;
            childPtr = childPtr->nextPtr;
        }
        if (childPtr == NULL) {
            Mox_Panic("ZelBTreeFindLine ran out of nodes");
            return NULL;
        }
        nodePtr = childPtr;
    }
    ZelTextLine *linePtr = nodePtr->children.linePtr;
    for (; linesLeft > 0 && linePtr != NULL; linesLeft--) {
        linePtr = linePtr->nextPtr;
    }
    if (linePtr == NULL) {
        Mox_Panic("ZelBTreeFindLine ran out of lines");
    }
    return linePtr;
}

/*
 * ZelBTreeNextLine --
 *
 *	The line after this one, NULL after the last: past the end of its
 *	node, up to the first ancestor with a next sibling and down its
 *	first children.
 */
ZelTextLine *
ZelBTreeNextLine(ZelTextLine *linePtr)
{
    if (linePtr->nextPtr != NULL) {
        return linePtr->nextPtr;
    }
    Node *nodePtr = linePtr->parentPtr;
    while (nodePtr->nextPtr == NULL) {
        nodePtr = nodePtr->parentPtr;
        if (nodePtr == NULL) {
            return NULL;
        }
    }
    for (nodePtr = nodePtr->nextPtr; nodePtr->level > 0;
         nodePtr = nodePtr->children.nodePtr) {
    }
    return nodePtr->children.linePtr;
}

/*
 * ZelBTreePreviousLine --
 *
 *	The line before this one, NULL before the first: the mirror of
 *	ZelBTreeNextLine, walking each list from its start since nodes and
 *	lines link forward only.
 */
ZelTextLine *
ZelBTreePreviousLine(ZelTextLine *linePtr)
{
    Node *nodePtr = linePtr->parentPtr;
    ZelTextLine *prevPtr = NULL;
    for (ZelTextLine *p = nodePtr->children.linePtr; p != linePtr;
         prevPtr = p, p = p->nextPtr) {
        if (p == NULL) {
            Mox_Panic("ZelBTreePreviousLine ran out of lines");
            return NULL;
        }
    }
    if (prevPtr != NULL) {
        return prevPtr;
    }
    for (;;) {
        Node *parentPtr = nodePtr->parentPtr;
        if (parentPtr == NULL) {
            return NULL;
        }
        if (parentPtr->children.nodePtr != nodePtr) {
            break;
        }
        nodePtr = parentPtr;
    }
    Node *siblingPtr = nodePtr->parentPtr->children.nodePtr;
    while (siblingPtr->nextPtr != nodePtr) {
        siblingPtr = siblingPtr->nextPtr;
    }
    for (nodePtr = siblingPtr; nodePtr->level > 0;) {
        for (nodePtr = nodePtr->children.nodePtr; nodePtr->nextPtr != NULL;
             nodePtr = nodePtr->nextPtr) {
        }
    }
    for (prevPtr = nodePtr->children.linePtr; prevPtr->nextPtr != NULL;
         prevPtr = prevPtr->nextPtr) {
    }
    return prevPtr;
}

/*
 * ZelBTreeLineIndex --
 *
 *	The 0-based number of a line: the lines before it in its node, plus
 *	the lines of every earlier sibling on the way up.
 */
int
ZelBTreeLineIndex(ZelTextLine *linePtr)
{
    Node *nodePtr = linePtr->parentPtr;
    int index = 0;
    for (ZelTextLine *p = nodePtr->children.linePtr; p != linePtr;
         p = p->nextPtr) {
        if (p == NULL) {
            Mox_Panic("ZelBTreeLineIndex couldn't find line");
            return 0;
        }
        index++;
    }
    for (Node *parentPtr = nodePtr->parentPtr; parentPtr != NULL;
         nodePtr = parentPtr, parentPtr = parentPtr->parentPtr) {
        for (Node *p = parentPtr->children.nodePtr; p != nodePtr;
             p = p->nextPtr) {
            if (p == NULL) {
                Mox_Panic("ZelBTreeLineIndex couldn't find node");
                return 0;
            }
            index += p->numLines;
        }
    }
    return index;
}

/* The extra last line is not counted. */
int
ZelBTreeNumLines(ZelTextBTree *tree)
{
    return tree->rootPtr->numLines - 1;
}

int
ZelBTreeCharsInLine(ZelTextLine *linePtr)
{
    int count = 0;
    for (ZelTextSegment *segPtr = linePtr->segPtr; segPtr != NULL;
         segPtr = segPtr->nextPtr) {
        count += segPtr->size;
    }
    return count;
}

/*
 * SplitSeg --
 *
 *	Makes a segment boundary at the index and returns the segment just
 *	before it, NULL when the boundary is the start of the line.  The
 *	boundary lies after the zero-size segments of left gravity at the
 *	position and before those of right gravity, so that what is linked
 *	there goes where gravity says.
 */
ZelTextSegment *
SplitSeg(ZelTextIndex *indexPtr)
{
    ZelTextLine *linePtr = indexPtr->linePtr;
    ZelTextSegment *prevPtr = NULL;
    int count = indexPtr->charIndex;

    for (ZelTextSegment *segPtr = linePtr->segPtr; segPtr != NULL;
         prevPtr = segPtr, segPtr = segPtr->nextPtr) {
        if (segPtr->size > count) {
            if (count == 0) {
                return prevPtr;
            }
            segPtr = segPtr->typePtr->splitProc(segPtr, count);
            if (prevPtr == NULL) {
                linePtr->segPtr = segPtr;
            } else {
                prevPtr->nextPtr = segPtr;
            }
            return segPtr;
        }
        if (segPtr->size == 0 && count == 0 && !segPtr->typePtr->leftGravity) {
            return prevPtr;
        }
        count -= segPtr->size;
    }
    Mox_Panic("SplitSeg reached end of line!");
    return NULL;
}

/*
 * CleanupLine --
 *
 *	Gives every segment of the line its say after a change (characters
 *	merge, toggles cancel or get counted, marks learn their line), pass
 *	after pass until one pass changes nothing.
 */
void
CleanupLine(ZelTextLine *linePtr)
{
    int changed;
    do {
        changed = 0;
        ZelTextSegment **linkPtr = &linePtr->segPtr;
        while (*linkPtr != NULL) {
            ZelTextSegment *segPtr = *linkPtr;
            if (segPtr->typePtr->cleanupProc != NULL) {
                *linkPtr = segPtr->typePtr->cleanupProc(segPtr, linePtr);
                if (*linkPtr != segPtr) {
                    changed = 1;
                }
                if (*linkPtr == NULL) {
                    break;
                }
            }
            linkPtr = &(*linkPtr)->nextPtr;
        }
    } while (changed);
}

/* Links a segment after prevPtr, or first in the line when it is NULL. */
void
ZelBTreeLinkAfter(ZelTextLine *linePtr, ZelTextSegment *prevPtr,
                  ZelTextSegment *segPtr)
{
    if (prevPtr == NULL) {
        segPtr->nextPtr = linePtr->segPtr;
        linePtr->segPtr = segPtr;
    } else {
        segPtr->nextPtr = prevPtr->nextPtr;
        prevPtr->nextPtr = segPtr;
    }
}

/*
 * ZelBTreeLinkSegment --
 *
 *	Puts a mark or an embedded window at the index.
 */
void
ZelBTreeLinkSegment(ZelTextSegment *segPtr, ZelTextIndex *indexPtr)
{
    ZelBTreeLinkAfter(indexPtr->linePtr, SplitSeg(indexPtr), segPtr);
    CleanupLine(indexPtr->linePtr);
    if (zelBTreeDebug) {
        ZelBTreeCheck(indexPtr->tree);
    }
}

/*
 * ZelBTreeUnlinkSegment --
 *
 *	Takes a segment out of its line; the characters on either side of
 *	it merge again.
 */
void
ZelBTreeUnlinkSegment(ZelTextBTree *tree, ZelTextSegment *segPtr,
                      ZelTextLine *linePtr)
{
    for (ZelTextSegment **linkPtr = &linePtr->segPtr; *linkPtr != NULL;
         linkPtr = &(*linkPtr)->nextPtr) {
        if (*linkPtr == segPtr) {
            *linkPtr = segPtr->nextPtr;
            break;
        }
    }
    CleanupLine(linePtr);
}
