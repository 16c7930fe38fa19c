/*
 * btree_int.h --
 *
 *	The tree's own records and the steps its sources share.  Interior
 *	nodes count the lines below them, so a line is found by number and
 *	numbered in time proportional to the depth; each node also keeps,
 *	per tag, a summary of the toggles below it, so a tag search skips
 *	whole subtrees that hold none.
 *
 *	The summary rule: a node has a summary for a tag exactly when the
 *	tag has counted toggles below it and the node lies strictly below
 *	the tag's root (its lowest node holding every toggle); the count is
 *	then above 0 and below the tag's total.
 */
#ifndef ZEL_TEXT_BTREE_INT_H
#define ZEL_TEXT_BTREE_INT_H

#include "text.h"

/* Every node has this many children, except the root. */
#define ZEL_BTREE_MIN_CHILDREN 6
#define ZEL_BTREE_MAX_CHILDREN 12

typedef struct Summary Summary;

/* One tag's toggle count below a node. */
struct Summary {
    ZelTextTag *tagPtr;
    int toggleCount;
    Summary *nextPtr;
};

struct Node {
    Node *parentPtr;      /* NULL at the root */
    Node *nextPtr;        /* next sibling, NULL for the last child */
    Summary *summaryPtr;
    int level;            /* 0: the children are lines */
    union {
        Node *nodePtr;
        ZelTextLine *linePtr;
    } children;           /* the first child */
    int numChildren;
    int numLines;         /* in the whole subtree */
};

struct ZelTextBTree {
    Node *rootPtr;
    ZelText *textPtr;
};

/* Structure (btree.cpp). */
ZelTextSegment *SplitSeg(ZelTextIndex *indexPtr);
void CleanupLine(ZelTextLine *linePtr);
void ZelBTreeLinkAfter(ZelTextLine *linePtr, ZelTextSegment *prevPtr,
                       ZelTextSegment *segPtr);

/* New segments (segments.cpp). */
ZelTextSegment *ZelTextNewCharSeg(const char *chars, size_t count);
ZelTextSegment *ZelTextNewToggle(ZelTextTag *tagPtr, int on);

/* Balance (btree_balance.cpp). */
void Rebalance(ZelTextBTree *tree, Node *nodePtr);
void RecomputeNodeCounts(Node *nodePtr);
void DeleteSummaries(Summary *summaryPtr);

/* Summaries (btree_tags.cpp). */
Summary *ZelBTreeFindSummary(Node *nodePtr, ZelTextTag *tagPtr);
void ChangeNodeToggleCount(Node *nodePtr, ZelTextTag *tagPtr, int delta);

#endif /* ZEL_TEXT_BTREE_INT_H */
