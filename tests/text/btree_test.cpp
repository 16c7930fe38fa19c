// The tree's structure: lines and segments after inserts and deletes,
// node splits and merges at their thresholds, what a deletion does with
// the marks and toggles in its range, and the check firing on trees
// broken on purpose.
#include "text_fixture.h"

using Strings = std::vector<std::string>;

namespace {

// The lines under each child of a node (lines for a bottom node's children).
std::vector<int>
ChildLines(Node *nodePtr)
{
    std::vector<int> lines;
    if (nodePtr->level == 0) {
        for (ZelTextLine *l = nodePtr->children.linePtr; l != NULL; l = l->nextPtr) {
            lines.push_back(1);
        }
    } else {
        for (Node *n = nodePtr->children.nodePtr; n != NULL; n = n->nextPtr) {
            lines.push_back(n->numLines);
        }
    }
    return lines;
}

std::string
NumberedLines(int first, int count)
{
    std::string lines;
    for (int i = first; i < first + count; i++) {
        lines += "line " + std::to_string(i) + "\n";
    }
    return lines;
}

} // namespace

TEST_F(TextTest, NewTreeHasOneLineAndTheExtraLine)
{
    EXPECT_EQ(Lines(), (Strings{"\n", "\n"}));
    // ZelBTreeNumLines leaves the extra last line out, but the counts in the nodes include it, so
    // the same tree gives 1 here and 2 at the root.
    EXPECT_EQ(ZelBTreeNumLines(text->tree), 1);
    EXPECT_EQ(Root()->level, 0);
    EXPECT_EQ(Root()->numChildren, 2);
    EXPECT_EQ(Root()->numLines, 2);
    ZelBTreeCheck(text->tree);
}

TEST_F(TextTest, NewlinesInTheInsertedTextEndLines)
{
    // The newline splits the line at the insertion point. The "b" after it has no newline of its
    // own and takes the one that was there.
    Insert(0, 0, "a\nb");
    EXPECT_EQ(Lines(), (Strings{"a\n", "b\n", "\n"}));
    EXPECT_EQ(ZelBTreeNumLines(text->tree), 2);
    EXPECT_EQ(Segments(1), (Strings{"b\n"}));
}

TEST_F(TextTest, TextWithoutNewlineMergesIntoItsLine)
{
    Insert(0, 0, "hello");
    Insert(0, 5, " world");
    Insert(0, 0, ">");
    EXPECT_EQ(Segments(0), (Strings{">hello world\n"}));
    EXPECT_EQ(ZelBTreeNumLines(text->tree), 1);
    EXPECT_EQ(ZelBTreeCharsInLine(ZelBTreeFindLine(text->tree, 0)), 13);
}

TEST_F(TextTest, SplitAndCleanupOfACharacterSegment)
{
    Insert(0, 0, "hello\n");
    ZelTextIndex index = At(0, 3);
    ZelTextSegment *firstPtr = SplitSeg(&index);
    EXPECT_EQ(Segments(0), (Strings{"hel", "lo\n"}));
    EXPECT_EQ(firstPtr, index.linePtr->segPtr);
    // Between the split and the cleanup the line has two character segments side by side, a state
    // the check does not accept. Whoever splits a segment has to clean up the line before the tree
    // is checked.
    EXPECT_EQ(PanicOf([&] { ZelBTreeCheck(text->tree); }),
              "CharCheckProc: adjacent character segments weren't merged");
    CleanupLine(index.linePtr);
    EXPECT_EQ(Segments(0), (Strings{"hello\n"}));
    ZelBTreeCheck(text->tree);
}

TEST_F(TextTest, LinesAreFoundAndNumberedAcrossNodes)
{
    // 500 new lines and the first empty one make 501. The extra line has the index 501, so the
    // loop runs up to and including n, and n + 1 is the first index with no line. A root above
    // level 1 makes some neighbours lie under different parents.
    Insert(0, 0, NumberedLines(0, 500).c_str());
    ASSERT_GT(Root()->level, 1);
    int n = ZelBTreeNumLines(text->tree);
    EXPECT_EQ(n, 501);
    ZelTextLine *prevPtr = NULL;
    for (int i = 0; i <= n; i++) {
        ZelTextLine *linePtr = ZelBTreeFindLine(text->tree, i);
        ASSERT_NE(linePtr, nullptr);
        EXPECT_EQ(ZelBTreeLineIndex(linePtr), i);
        EXPECT_EQ(ZelBTreePreviousLine(linePtr), prevPtr);
        if (prevPtr != NULL) {
            EXPECT_EQ(ZelBTreeNextLine(prevPtr), linePtr);
        }
        prevPtr = linePtr;
    }
    EXPECT_EQ(ZelBTreeNextLine(prevPtr), nullptr);
    EXPECT_EQ(LineChars(ZelBTreeFindLine(text->tree, 321)), "line 321\n");
    EXPECT_EQ(ZelBTreeFindLine(text->tree, -1), nullptr);
    EXPECT_EQ(ZelBTreeFindLine(text->tree, n + 1), nullptr);
}

// One line at a time, a bottom root splits at 13 lines into 6 and 7.
TEST_F(TextTest, AThirteenthLineSplitsTheNode)
{
    Insert(0, 0, NumberedLines(0, 10).c_str());
    ASSERT_EQ(Root()->level, 0);
    EXPECT_EQ(Root()->numChildren, 12);
    Insert(0, 0, "x\n");
    ASSERT_EQ(Root()->level, 1);
    EXPECT_EQ(ChildLines(Root()), (std::vector<int>{6, 7}));
}

// Two lines into a bottom root of 12 lines give 14: a new root above
// nodes of 6 and 8; deletions then merge and share them out again, and
// at last the root above the bottom goes.
TEST_F(TextTest, NodesSplitMergeAndTheRootShrinks)
{
    Insert(0, 0, NumberedLines(0, 10).c_str());
    ASSERT_EQ(Root()->numChildren, 12);
    Insert(5, 0, "a\nb\n");
    ASSERT_EQ(Root()->level, 1);
    EXPECT_EQ(ChildLines(Root()), (std::vector<int>{6, 8}));

    // The first node drops to 5 lines, too few to stay as it is, and is joined with the 8 of its
    // neighbour. The 13 do not fit one node, so they are shared out: 13 / 2 gives 6 to the first
    // and leaves 7.
    Delete(0, 0, 1, 0);
    EXPECT_EQ(ChildLines(Root()), (std::vector<int>{6, 7}));

    Delete(0, 0, 1, 0);
    EXPECT_EQ(Root()->level, 0) << "5 + 7 lines fit one node, which replaces the root";
    EXPECT_EQ(Root()->numChildren, 12);
    // The node that moves up must forget the old root, which is gone.
    EXPECT_EQ(Root()->parentPtr, nullptr);
}

// Two nodes of 5 and 10 lines hold 15 together: the first keeps 15 / 2.
TEST_F(TextTest, AMergeSharesTheLinesOutAgain)
{
    Insert(0, 0, NumberedLines(0, 10).c_str());
    Insert(5, 0, "a\nb\n");
    Insert(9, 0, "c\nd\n");
    ASSERT_EQ(ChildLines(Root()), (std::vector<int>{6, 10}));
    Delete(0, 0, 1, 0);
    EXPECT_EQ(ChildLines(Root()), (std::vector<int>{7, 8}));
}

TEST_F(TextTest, DeletionAcrossManyNodesKeepsBothEnds)
{
    Insert(0, 0, NumberedLines(0, 2000).c_str());
    ASSERT_GE(Root()->level, 3);
    Delete(3, 2, 1990, 4);
    EXPECT_EQ(ZelBTreeNumLines(text->tree), 14);
    EXPECT_EQ(LineChars(ZelBTreeFindLine(text->tree, 3)), "li 1990\n");
    EXPECT_EQ(LineChars(ZelBTreeFindLine(text->tree, 12)), "line 1999\n");
    // Removing the first 13 lines leaves the empty line and the extra one, so every level above
    // the bottom has to go.
    Delete(0, 0, 13, 0);
    EXPECT_EQ(Lines(), (Strings{"\n", "\n"}));
    EXPECT_EQ(Root()->level, 0);
}

// Deleting 1.1 to 1.5 of "abcdef" with m1 (right) at 1.2, m2 (left) at
// 1.3 and m3 (right) at 1.4: the left one first, then the right ones in
// reverse order.
TEST_F(TextTest, DeletionGathersMarksByGravity)
{
    Insert(0, 0, "abcdef\n");
    SetMark("m1", 0, 2);
    SetGravity(SetMark("m2", 0, 3), true);
    SetMark("m3", 0, 4);
    Delete(0, 1, 0, 5);
    EXPECT_EQ(Segments(0), (Strings{"a", "@m2<", "@m3", "@m1", "f\n"}));
    for (const char *name : {"m1", "m2", "m3"}) {
        EXPECT_EQ(MarkAt(name), std::make_pair(0, 1)) << name;
    }
}

TEST_F(TextTest, DeletedMarksAndTogglesMoveAcrossLines)
{
    Insert(0, 0, "one\ntwo\nthree\n");
    SetMark("m", 1, 1);
    Tag("t", 1, 2, 2, 3);
    // The range ends after the "t" of "three", so "on" meets "hree". The toggle that starts the
    // tag lies inside the range and moves to the joint, or the one that ends it after "hr" would
    // be left without a partner. The mark moves to the same place.
    Delete(0, 2, 2, 1);
    EXPECT_EQ(Lines(), (Strings{"onhree\n", "\n", "\n"}));
    EXPECT_EQ(Segments(0), (Strings{"on", "+t", "@m", "hr", "-t", "ee\n"}))
        << "right-gravity survivors in reverse order";
    EXPECT_EQ(MarkAt("m"), std::make_pair(0, 2));
}

TEST_F(TextTest, AToggleOffMeetingItsToggleOnCancels)
{
    Insert(0, 0, "abcdef\n");
    Tag("t", 0, 1, 0, 2);
    Tag("t", 0, 4, 0, 5);
    EXPECT_EQ(Segments(0), (Strings{"a", "+t", "b", "-t", "cd", "+t", "e", "-t", "f\n"}));
    // With "cd" gone, the end of the first tagged range touches the start of the second. The two
    // toggles cancel, which lets "b" and "e" merge, and the tag's count falls from 4 to 2.
    Delete(0, 2, 0, 4);
    EXPECT_EQ(Segments(0), (Strings{"a", "+t", "be", "-t", "f\n"}));
    ZelTextTag *tagPtr = ZelTextFindTag(NULL, text, "t");
    EXPECT_EQ(tagPtr->toggleCount, 2);
}

TEST_F(TextTest, UnlinkedSegmentsLetTheirNeighboursMerge)
{
    Insert(0, 0, "abc\n");
    ZelTextSegment *markPtr = SetMark("m", 0, 1);
    EXPECT_EQ(Segments(0), (Strings{"a", "@m", "bc\n"}));
    // Unlinking takes the mark out of its line but does not free it, so the same segment can be
    // linked again below. There it splits the text once more, just before the newline.
    ZelBTreeUnlinkSegment(text->tree, markPtr, markPtr->body.mark.linePtr);
    EXPECT_EQ(Segments(0), (Strings{"abc\n"}));
    ZelTextIndex index = At(0, 3);
    ZelBTreeLinkSegment(markPtr, &index);
    EXPECT_EQ(Segments(0), (Strings{"abc", "@m", "\n"}));
}

// Each case breaks a consistent tree in one way, expects the check's
// message, and mends it again.  The tree holds "abc\n" with a mark at 1.1
// and "def\n" with "e" tagged t.
namespace {

// Counts segments from 0 and does not look for the end of the line, so n must be less than the
// number of segments there.
ZelTextSegment *
SegOf(ZelText *t, int line, int n)
{
    ZelTextSegment *segPtr = ZelBTreeFindLine(t->tree, line)->segPtr;
    while (n-- > 0) {
        segPtr = segPtr->nextPtr;
    }
    return segPtr;
}

// The extra last line with characters before its newline.
void
GrowLastLine(ZelText *t, int grow)
{
    // The debug flag is off while the last line is changed, and back on when the function ends,
    // even while the tree is still broken.
    zelBTreeDebug = 0;
    ZelTextIndex index;
    ZelTextMakeIndex(t->tree, 3, 0, &index);
    if (grow) {
        ZelBTreeInsertChars(&index, "x");
    } else {
        ZelTextIndex index2;
        ZelTextMakeIndex(t->tree, 3, 1, &index2);
        ZelBTreeDeleteChars(&index, &index2);
    }
    zelBTreeDebug = 1;
}

// mendIt has to undo exactly what breakIt did, because the same tree is checked again afterwards
// and then torn down.
struct BrokenTree {
    const char *what;
    void (*breakIt)(ZelText *t);
    void (*mendIt)(ZelText *t);
    const char *message;
};

const BrokenTree brokenTrees[] = {
    {"numLines", [](ZelText *t) { t->tree->rootPtr->numLines++; },
     [](ZelText *t) { t->tree->rootPtr->numLines--; },
     "CheckNodeConsistency: mismatch in numLines (4 5)"},
    {"numChildren", [](ZelText *t) { t->tree->rootPtr->numChildren--; },
     [](ZelText *t) { t->tree->rootPtr->numChildren++; },
     "CheckNodeConsistency: mismatch in numChildren (4 3)"},
    {"size", [](ZelText *t) { SegOf(t, 0, 0)->size++; },
     [](ZelText *t) { SegOf(t, 0, 0)->size--; },
     "CharCheckProc: segment has wrong size"},
    {"newline", [](ZelText *t) { ZelTextSegChars(SegOf(t, 0, 2))[2] = 'x'; },
     [](ZelText *t) { ZelTextSegChars(SegOf(t, 0, 2))[2] = '\n'; },
     "CharCheckProc: line doesn't end with newline"},
    {"last_line", [](ZelText *t) { GrowLastLine(t, 1); },
     [](ZelText *t) { GrowLastLine(t, 0); },
     "ZelBTreeCheck: last line has wrong # characters: 2"},
    {"toggle_total", [](ZelText *t) { ZelTextFindTag(NULL, t, "t")->toggleCount++; },
     [](ZelText *t) { ZelTextFindTag(NULL, t, "t")->toggleCount--; },
     "ZelBTreeCheck found odd toggle count for \"t\" (3)"},
    {"uncounted_toggle", [](ZelText *t) { SegOf(t, 1, 1)->body.toggle.inNodeCounts = 0; },
     [](ZelText *t) { SegOf(t, 1, 1)->body.toggle.inNodeCounts = 1; },
     "ToggleCheckProc: toggle counts not updated in nodes"},
    {"mark_line", [](ZelText *t) { SegOf(t, 0, 1)->body.mark.linePtr = NULL; },
     [](ZelText *t) { SegOf(t, 0, 1)->body.mark.linePtr = ZelBTreeFindLine(t->tree, 0); },
     "MarkCheckProc: markPtr->body.mark.linePtr bogus"},
};

} // namespace

class BrokenTreeTest : public TextTest, public ::testing::WithParamInterface<BrokenTree> {};

TEST_P(BrokenTreeTest, TheCheckNamesWhatIsBroken)
{
    const BrokenTree &c = GetParam();
    Insert(0, 0, "abc\ndef\n");
    Tag("t", 1, 1, 1, 2);
    SetMark("m", 0, 1);
    // The cases reach segments by position, so the layout must be as expected before anything is
    // broken. An ASSERT stops the test here, before a case could write into the wrong kind of
    // segment.
    ASSERT_EQ(Segments(0), (Strings{"a", "@m", "bc\n"}));
    ASSERT_EQ(Segments(1), (Strings{"d", "+t", "e", "-t", "f\n"}));
    c.breakIt(text);
    // An EXPECT lets the test go on after a wrong message, so that the tree is still mended before
    // TearDown.
    EXPECT_EQ(PanicOf([&] { ZelBTreeCheck(text->tree); }), c.message);
    c.mendIt(text);
    ZelBTreeCheck(text->tree);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenTreeTest, ::testing::ValuesIn(brokenTrees),
                         [](const ::testing::TestParamInfo<BrokenTree> &info) {
                             // The names become part of the test names, where GoogleTest allows
                             // letters, digits and underscores and wants each to be unique; hence
                             // "last_line" without a blank.
                             return std::string(info.param.what);
                         });
