/*
 * btree_balance.cpp --
 *
 *	Keeping every node between 6 and 12 children: splitting nodes that
 *	grew, merging or evening out nodes that shrank, and recounting the
 *	nodes a split or merge touched, tag summaries and tag roots
 *	included.
 */
#include "btree_int.h"

/* A node's first child, as a line or as a node. */
template <typename Child> static Child *&FirstChild(Node *nodePtr);
template <> ZelTextLine *&FirstChild<ZelTextLine>(Node *nodePtr)
{
    return nodePtr->children.linePtr;
}
template <> Node *&FirstChild<Node>(Node *nodePtr)
{
    return nodePtr->children.nodePtr;
}

/* Gives restPtr every child of nodePtr after its first `keep`. */
template <typename Child>
static void
CutChildren(Node *nodePtr, int keep, Node *restPtr)
{
    Child *childPtr = FirstChild<Child>(nodePtr);
    for (int i = 1; i < keep; i++) {
        childPtr = childPtr->nextPtr;
    }
    FirstChild<Child>(restPtr) = childPtr->nextPtr;
    childPtr->nextPtr = NULL;
}

/* Appends the children of secondPtr to those of firstPtr. */
template <typename Child>
static void
JoinChildren(Node *firstPtr, Node *secondPtr)
{
    Child **linkPtr = &FirstChild<Child>(firstPtr);
    while (*linkPtr != NULL) {
        linkPtr = &(*linkPtr)->nextPtr;
    }
    *linkPtr = FirstChild<Child>(secondPtr);
    FirstChild<Child>(secondPtr) = NULL;
}

static void
CutAfter(Node *nodePtr, int keep, Node *restPtr)
{
    if (nodePtr->level == 0) {
        CutChildren<ZelTextLine>(nodePtr, keep, restPtr);
    } else {
        CutChildren<Node>(nodePtr, keep, restPtr);
    }
}

static void
Join(Node *firstPtr, Node *secondPtr)
{
    if (firstPtr->level == 0) {
        JoinChildren<ZelTextLine>(firstPtr, secondPtr);
    } else {
        JoinChildren<Node>(firstPtr, secondPtr);
    }
}

void
DeleteSummaries(Summary *summaryPtr)
{
    while (summaryPtr != NULL) {
        Summary *nextPtr = summaryPtr->nextPtr;
        ZelTextFree(summaryPtr);
        summaryPtr = nextPtr;
    }
}

/* Adds count toggles of a tag to the node's summary, making it if needed. */
static void
AddToSummary(Node *nodePtr, ZelTextTag *tagPtr, int count)
{
    Summary *summaryPtr = ZelBTreeFindSummary(nodePtr, tagPtr);
    if (summaryPtr == NULL) {
        summaryPtr = ZelTextNew(Summary);
        summaryPtr->tagPtr = tagPtr;
        summaryPtr->nextPtr = nodePtr->summaryPtr;
        nodePtr->summaryPtr = summaryPtr;
    }
    summaryPtr->toggleCount += count;
}

/*
 * RecomputeNodeCounts --
 *
 *	Counts a node's children, lines and toggles from scratch, after its
 *	children changed.  A summary that now holds all of a tag's toggles
 *	makes the node the tag's root (a merge gathered them); one that
 *	holds a part while the root is at this node's level lifts the root
 *	to the parent (a split spread them over siblings).
 */
void
RecomputeNodeCounts(Node *nodePtr)
{
    for (Summary *s = nodePtr->summaryPtr; s != NULL; s = s->nextPtr) {
        s->toggleCount = 0;
    }
    nodePtr->numChildren = 0;
    nodePtr->numLines = 0;

    if (nodePtr->level == 0) {
        for (ZelTextLine *linePtr = nodePtr->children.linePtr; linePtr != NULL;
             linePtr = linePtr->nextPtr) {
            linePtr->parentPtr = nodePtr;
            nodePtr->numChildren++;
            nodePtr->numLines++;
            for (ZelTextSegment *segPtr = linePtr->segPtr; segPtr != NULL;
                 segPtr = segPtr->nextPtr) {
                if (ZelTextIsToggle(segPtr) && segPtr->body.toggle.inNodeCounts) {
                    AddToSummary(nodePtr, segPtr->body.toggle.tagPtr, 1);
                }
            }
        }
    } else {
        for (Node *childPtr = nodePtr->children.nodePtr; childPtr != NULL;
             childPtr = childPtr->nextPtr) {
            childPtr->parentPtr = nodePtr;
            nodePtr->numChildren++;
            nodePtr->numLines += childPtr->numLines;
            for (Summary *s = childPtr->summaryPtr; s != NULL; s = s->nextPtr) {
                AddToSummary(nodePtr, s->tagPtr, s->toggleCount);
            }
        }
    }

    Summary **linkPtr = &nodePtr->summaryPtr;
    while (*linkPtr != NULL) {
        Summary *summaryPtr = *linkPtr;
        ZelTextTag *tagPtr = summaryPtr->tagPtr;
        if (summaryPtr->toggleCount > 0
            && summaryPtr->toggleCount < tagPtr->toggleCount) {
            if (tagPtr->tagRootPtr != NULL
                && tagPtr->tagRootPtr->level == nodePtr->level) {
                tagPtr->tagRootPtr = nodePtr->parentPtr;
            }
            linkPtr = &summaryPtr->nextPtr;
            continue;
        }
        if (summaryPtr->toggleCount > 0
            && summaryPtr->toggleCount == tagPtr->toggleCount) {
            tagPtr->tagRootPtr = nodePtr;
        }
        *linkPtr = summaryPtr->nextPtr;
        ZelTextFree(summaryPtr);
    }
}

/*
 * SplitNode --
 *
 *	Cuts a node of more than 12 children into pieces: each keeps its
 *	first 6 and a new sibling after it takes the rest, until the last
 *	piece is small enough.  A root first gets a new root above it.
 *	Returns the last piece.
 */
static Node *
SplitNode(ZelTextBTree *tree, Node *nodePtr)
{
    while (nodePtr->numChildren > ZEL_BTREE_MAX_CHILDREN) {
        if (nodePtr->parentPtr == NULL) {
            Node *rootPtr = ZelTextNew(Node);
            rootPtr->level = nodePtr->level + 1;
            rootPtr->children.nodePtr = nodePtr;
            rootPtr->numChildren = 1;
            rootPtr->numLines = nodePtr->numLines;
            RecomputeNodeCounts(rootPtr);
            tree->rootPtr = rootPtr;
        }
        Node *newPtr = ZelTextNew(Node);
        newPtr->parentPtr = nodePtr->parentPtr;
        newPtr->nextPtr = nodePtr->nextPtr;
        nodePtr->nextPtr = newPtr;
        newPtr->level = nodePtr->level;
        newPtr->numChildren = nodePtr->numChildren - ZEL_BTREE_MIN_CHILDREN;
        CutAfter(nodePtr, ZEL_BTREE_MIN_CHILDREN, newPtr);
        RecomputeNodeCounts(nodePtr);
        nodePtr->parentPtr->numChildren++;
        nodePtr = newPtr;
        if (nodePtr->numChildren <= ZEL_BTREE_MAX_CHILDREN) {
            RecomputeNodeCounts(nodePtr);
        }
    }
    return nodePtr;
}

/*
 * MergeWithSibling --
 *
 *	A node of too few children takes its next sibling's children (or,
 *	as the last child, gives its own to the previous sibling).  When
 *	the two hold more than 12 together they are shared out again, the
 *	first keeping half.  Returns the first of the pair.
 */
static Node *
MergeWithSibling(Node *nodePtr)
{
    Node *parentPtr = nodePtr->parentPtr;
    Node *firstPtr = nodePtr;
    if (nodePtr->nextPtr == NULL) {
        for (firstPtr = parentPtr->children.nodePtr;
             firstPtr->nextPtr != nodePtr; firstPtr = firstPtr->nextPtr) {
        }
    }
    Node *secondPtr = firstPtr->nextPtr;
    int total = firstPtr->numChildren + secondPtr->numChildren;
    Join(firstPtr, secondPtr);

    if (total <= ZEL_BTREE_MAX_CHILDREN) {
        RecomputeNodeCounts(firstPtr);
        firstPtr->nextPtr = secondPtr->nextPtr;
        parentPtr->numChildren--;
        DeleteSummaries(secondPtr->summaryPtr);
        ZelTextFree(secondPtr);
    } else {
        CutAfter(firstPtr, total / 2, secondPtr);
        RecomputeNodeCounts(firstPtr);
        RecomputeNodeCounts(secondPtr);
    }
    return firstPtr;
}

/*
 * Rebalance --
 *
 *	Brings the node and then each of its ancestors back between 6 and
 *	12 children.  A root may have fewer: 2 above the bottom, 1 at the
 *	bottom; a root above the bottom with a single child is replaced by
 *	that child.
 */
void
Rebalance(ZelTextBTree *tree, Node *nodePtr)
{
    for (; nodePtr != NULL; nodePtr = nodePtr->parentPtr) {
        if (nodePtr->numChildren > ZEL_BTREE_MAX_CHILDREN) {
            nodePtr = SplitNode(tree, nodePtr);
        }
        while (nodePtr->numChildren < ZEL_BTREE_MIN_CHILDREN) {
            if (nodePtr->parentPtr == NULL) {
                if (nodePtr->level > 0 && nodePtr->numChildren == 1) {
                    tree->rootPtr = nodePtr->children.nodePtr;
                    tree->rootPtr->parentPtr = NULL;
                    DeleteSummaries(nodePtr->summaryPtr);
                    ZelTextFree(nodePtr);
                }
                return;
            }
            if (nodePtr->parentPtr->numChildren < 2) {
                Rebalance(tree, nodePtr->parentPtr);
                continue;
            }
            nodePtr = MergeWithSibling(nodePtr);
        }
    }
}
