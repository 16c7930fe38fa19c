/*
 * btree_check.cpp --
 *
 *	The tree's self-check: every invariant of the nodes, lines,
 *	segments, summaries and tag roots, each broken one a panic that
 *	names the check.  The debug flag runs it after every change.
 */
#include "btree_int.h"

/* The toggles of a tag in a bottom node's lines. */
static int
TogglesInLines(Node *nodePtr, ZelTextTag *tagPtr)
{
    int count = 0;
    for (ZelTextLine *linePtr = nodePtr->children.linePtr; linePtr != NULL;
         linePtr = linePtr->nextPtr) {
        for (ZelTextSegment *segPtr = linePtr->segPtr; segPtr != NULL;
             segPtr = segPtr->nextPtr) {
            // Counts every toggle of the tag, with no look at inNodeCounts, whereas
            // RecomputeNodeCounts adds up just the flagged ones. A toggle left in a line without
            // being counted therefore shows up as a mismatch against the summary or the tag's
            // total.
            if (ZelTextIsToggle(segPtr) && segPtr->body.toggle.tagPtr == tagPtr) {
                count++;
            }
        }
    }
    return count;
}

/* The toggles of a tag below a node: its lines', or its children's summaries. */
static int
TogglesBelow(Node *nodePtr, ZelTextTag *tagPtr)
{
    if (nodePtr->level == 0) {
        return TogglesInLines(nodePtr, tagPtr);
    }
    // Looks one level down and no further. A child without a summary adds nothing, which is right
    // below the tag's root, where a missing summary means no toggles there.
    int count = 0;
    for (Node *childPtr = nodePtr->children.nodePtr; childPtr != NULL;
         childPtr = childPtr->nextPtr) {
        Summary *summaryPtr = ZelBTreeFindSummary(childPtr, tagPtr);
        if (summaryPtr != NULL) {
            count += summaryPtr->toggleCount;
        }
    }
    return count;
}

// Checks one line of a bottom node: its parent link, then each segment by its type's own check,
// its order against the next segment, and the type of the final one.
static void
CheckLine(Node *nodePtr, ZelTextLine *linePtr)
{
    if (linePtr->parentPtr != nodePtr) {
        Mox_Panic("CheckNodeConsistency: line doesn't point to parent");
    }
    // Tested apart from the loop, which would not run at all for an empty list and so would never
    // reach the test of the line's ending.
    if (linePtr->segPtr == NULL) {
        Mox_Panic("CheckNodeConsistency: line has no segments");
    }
    for (ZelTextSegment *segPtr = linePtr->segPtr; segPtr != NULL;
         segPtr = segPtr->nextPtr) {
        if (segPtr->typePtr->checkProc != NULL) {
            segPtr->typePtr->checkProc(segPtr, linePtr);
        }
        ZelTextSegment *nextPtr = segPtr->nextPtr;
        // Between two neighbours of size 0, the left-gravity one must come first;
        // ZelBTreeDeleteChars keeps the same order when it gathers surviving segments. A segment
        // with a size in between separates the two, and then no order is required.
        if (segPtr->size == 0 && !segPtr->typePtr->leftGravity && nextPtr != NULL
            && nextPtr->size == 0 && nextPtr->typePtr->leftGravity) {
            Mox_Panic("CheckNodeConsistency: wrong segment order for gravity");
        }
        if (nextPtr == NULL && segPtr->typePtr != &zelTextCharType) {
            Mox_Panic("CheckNodeConsistency: line ended with wrong type");
        }
    }
}

/*
 * CheckNodeConsistency --
 *
 *	Checks a subtree: child counts and links, line counts, every
 *	segment, and the summaries against the levels below.
 */
static void
CheckNodeConsistency(Node *nodePtr)
{
    // The same lower limits at which Rebalance stops: 6 below the root, 2 for a root above the
    // bottom, 1 for a root that holds lines itself.
    int minChildren = (nodePtr->parentPtr != NULL) ? ZEL_BTREE_MIN_CHILDREN
                      : (nodePtr->level > 0)       ? 2
                                                   : 1;
    if (nodePtr->numChildren < minChildren
        || nodePtr->numChildren > ZEL_BTREE_MAX_CHILDREN) {
        Mox_Panic("CheckNodeConsistency: bad child count (%d)", nodePtr->numChildren);
    }

    int numChildren = 0, numLines = 0;
    if (nodePtr->level == 0) {
        for (ZelTextLine *linePtr = nodePtr->children.linePtr; linePtr != NULL;
             linePtr = linePtr->nextPtr) {
            CheckLine(nodePtr, linePtr);
            numChildren++;
            numLines++;
        }
    } else {
        for (Node *childPtr = nodePtr->children.nodePtr; childPtr != NULL;
             childPtr = childPtr->nextPtr) {
            if (childPtr->parentPtr != nodePtr) {
                Mox_Panic("CheckNodeConsistency: node doesn't point to parent");
            }
            if (childPtr->level != nodePtr->level - 1) {
                Mox_Panic("CheckNodeConsistency: level mismatch (%d %d)",
                          nodePtr->level, childPtr->level);
            }
            // The child goes first, so its line count and summaries have been compared with its
            // own contents before this node's totals are built on them. A wrong count is thus
            // reported at the lowest node that has it.
            CheckNodeConsistency(childPtr);
            // A tag summarized in a child must go on upward: either this node is the tag's root,
            // or it has a summary too. Otherwise a search from above would skip toggles that
            // exist.
            for (Summary *s = childPtr->summaryPtr; s != NULL; s = s->nextPtr) {
                if (s->tagPtr->tagRootPtr != nodePtr
                    && ZelBTreeFindSummary(nodePtr, s->tagPtr) == NULL) {
                    Mox_Panic("CheckNodeConsistency: node tag \"%s\" not %s",
                              s->tagPtr->name, "present in parent summaries");
                }
            }
            numChildren++;
            numLines += childPtr->numLines;
        }
    }
    if (numChildren != nodePtr->numChildren) {
        Mox_Panic("CheckNodeConsistency: mismatch in numChildren (%d %d)",
                  numChildren, nodePtr->numChildren);
    }
    if (numLines != nodePtr->numLines) {
        Mox_Panic("CheckNodeConsistency: mismatch in numLines (%d %d)",
                  numLines, nodePtr->numLines);
    }

    for (Summary *s = nodePtr->summaryPtr; s != NULL; s = s->nextPtr) {
        // A node holding all of a tag's toggles should be its root and carry no summary. With 4
        // toggles split 3 and 1 over two children, the children's summaries pass; a child summary
        // of 4 means the root sits too high.
        if (s->toggleCount == s->tagPtr->toggleCount) {
            Mox_Panic("CheckNodeConsistency: found unpruned root for \"%s\"",
                      s->tagPtr->name);
        }
        int toggleCount = TogglesBelow(nodePtr, s->tagPtr);
        if (toggleCount != s->toggleCount) {
            Mox_Panic("CheckNodeConsistency: mismatch in toggleCount (%d %d)",
                      toggleCount, s->toggleCount);
        }
        // ZelBTreeFindSummary hands back a single record, so the count in a second one for the
        // same tag would be missed by TogglesBelow.
        for (Summary *s2 = s->nextPtr; s2 != NULL; s2 = s2->nextPtr) {
            if (s2->tagPtr == s->tagPtr) {
                Mox_Panic("CheckNodeConsistency: duplicated node tag: %s",
                          s->tagPtr->name);
            }
        }
    }
}

/* A tag's total, its root and the counts just below the root. */
static void
CheckTag(ZelTextTag *tagPtr)
{
    Node *nodePtr = tagPtr->tagRootPtr;
    // No root is correct just for a tag with no toggles; the test after this block covers the
    // reverse case.
    if (nodePtr == NULL) {
        if (tagPtr->toggleCount != 0) {
            Mox_Panic("ZelBTreeCheck found \"%s\" with toggles (%d) but no root",
                      tagPtr->name, tagPtr->toggleCount);
        }
        return;
    }
    if (tagPtr->toggleCount == 0) {
        Mox_Panic("ZelBTreeCheck found root for \"%s\" with no toggles", tagPtr->name);
    }
    // Each tagged range has a toggle at its start and one at its end, so the total is even.
    if (tagPtr->toggleCount & 1) {
        Mox_Panic("ZelBTreeCheck found odd toggle count for \"%s\" (%d)",
                  tagPtr->name, tagPtr->toggleCount);
    }
    if (ZelBTreeFindSummary(nodePtr, tagPtr) != NULL) {
        Mox_Panic("ZelBTreeCheck found root node with summary info");
    }
    // Above the bottom level this sum rests on the children's summaries, which are not yet
    // verified here; CheckNodeConsistency compares them with the real contents afterwards.
    int count = TogglesBelow(nodePtr, tagPtr);
    if (count != tagPtr->toggleCount) {
        Mox_Panic("ZelBTreeCheck toggleCount (%d) wrong for \"%s\" should be (%d)",
                  tagPtr->toggleCount, tagPtr->name, count);
    }
}

/*
 * CheckLastLine --
 *
 *	The extra last line holds a lone newline, after at most the ends of
 *	tag ranges and marks.
 */
static void
CheckLastLine(Node *nodePtr)
{
    // Follows the last child at each level, so the bottom node reached holds the final line of the
    // text.
    while (nodePtr->level > 0) {
        for (nodePtr = nodePtr->children.nodePtr; nodePtr->nextPtr != NULL;
             nodePtr = nodePtr->nextPtr) {
        }
    }
    ZelTextLine *linePtr = nodePtr->children.linePtr;
    while (linePtr->nextPtr != NULL) {
        linePtr = linePtr->nextPtr;
    }
    ZelTextSegment *segPtr = linePtr->segPtr;
    // Toggles that start a range are not skipped: an end toggle, a mark and then the newline pass,
    // but a start toggle stops the loop and fails the type test below.
    while (segPtr != NULL
           && (segPtr->typePtr == &zelTextToggleOffType || ZelTextIsMark(segPtr))) {
        segPtr = segPtr->nextPtr;
    }
    if (segPtr == NULL || segPtr->typePtr != &zelTextCharType) {
        Mox_Panic("ZelBTreeCheck: last line has bogus segment type");
    }
    if (segPtr->nextPtr != NULL) {
        Mox_Panic("ZelBTreeCheck: last line has too many segments");
    }
    if (segPtr->size != 1) {
        Mox_Panic("ZelBTreeCheck: last line has wrong # characters: %d", segPtr->size);
    }
    const char *chars = ZelTextSegChars(segPtr);
    if (chars[0] != '\n') {
        Mox_Panic("ZelBTreeCheck: last line had bad value: %s", chars);
    }
}

// Runs the checks on tags, then on the whole tree, then on the last line. CheckLastLine comes last
// because it follows child lists without testing for empty ones, relying on the child counts
// CheckNodeConsistency has compared.
void
ZelBTreeCheck(ZelTextBTree *tree)
{
    Mox_HashSearch search;
    for (Mox_HashEntry *hPtr = Mox_FirstHashEntry(&tree->textPtr->tagTable, &search);
         hPtr != NULL; hPtr = Mox_NextHashEntry(&search)) {
        CheckTag((ZelTextTag *)Mox_GetHashValue(hPtr));
    }
    CheckNodeConsistency(tree->rootPtr);
    // One line of text besides the extra last one is the least a tree may hold.
    if (tree->rootPtr->numLines < 2) {
        Mox_Panic("ZelBTreeCheck: less than 2 lines in tree");
    }
    CheckLastLine(tree->rootPtr);
}
