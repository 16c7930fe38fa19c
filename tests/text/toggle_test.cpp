// Tag toggles: where adding and removing a tag leaves them, the tag's
// root and the node summaries, the ranges a forward and a backward
// search cover, and the tags of a character.
#include <set>

#include "text_fixture.h"

using Strings = std::vector<std::string>;

namespace {

void
CollectNodes(Node *nodePtr, std::vector<Node *> *nodes)
{
    nodes->push_back(nodePtr);
    if (nodePtr->level > 0) {
        for (Node *c = nodePtr->children.nodePtr; c != NULL; c = c->nextPtr) {
            CollectNodes(c, nodes);
        }
    }
}

// The nodes with a summary of the tag, and their counts.
std::vector<std::pair<Node *, int>>
SummariesOf(Node *rootPtr, ZelTextTag *tagPtr)
{
    std::vector<Node *> nodes;
    CollectNodes(rootPtr, &nodes);
    std::vector<std::pair<Node *, int>> found;
    for (Node *n : nodes) {
        if (Summary *s = ZelBTreeFindSummary(n, tagPtr)) {
            found.emplace_back(n, s->toggleCount);
        }
    }
    return found;
}

std::string
ManyLines(int count)
{
    std::string lines;
    for (int i = 0; i < count; i++) {
        lines += "text line " + std::to_string(i) + "\n";
    }
    return lines;
}

} // namespace

class ToggleTest : public TextTest {
  protected:
    ZelTextTag *TagNamed(const char *name) { return ZelTextCreateTag(text, name); }

    // The toggles a search reports, as "line.char+" for a toggle-on and
    // "line.char-" for a toggle-off (0-based lines).
    Strings Forward(const char *tag, int l1, int c1, int l2, int c2)
    {
        ZelTextIndex i1 = At(l1, c1), i2 = At(l2, c2);
        ZelTextSearch search;
        ZelBTreeStartSearch(&i1, &i2, TagNamed(tag), &search);
        return Found(&search, ZelBTreeNextTag);
    }
    Strings Backward(const char *tag, int l1, int c1, int l2, int c2)
    {
        ZelTextIndex i1 = At(l1, c1), i2 = At(l2, c2);
        ZelTextSearch search;
        ZelBTreeStartSearchBack(&i1, &i2, TagNamed(tag), &search);
        return Found(&search, ZelBTreePrevTag);
    }
    Strings Found(ZelTextSearch *searchPtr, int (*step)(ZelTextSearch *))
    {
        Strings found;
        while (step(searchPtr)) {
            found.push_back(std::to_string(ZelBTreeLineIndex(searchPtr->curIndex.linePtr))
                            + "." + std::to_string(searchPtr->curIndex.charIndex)
                            + (searchPtr->segPtr->typePtr == &zelTextToggleOnType ? "+" : "-"));
        }
        EXPECT_EQ(searchPtr->segPtr, nullptr);
        return found;
    }
    std::set<std::string> TagsAt(int line, int charIndex)
    {
        ZelTextIndex index = At(line, charIndex);
        int count = -1;
        ZelTextTag **tags = ZelBTreeGetTags(&index, &count);
        std::set<std::string> names;
        for (int i = 0; i < count; i++) {
            names.insert(tags[i]->name);
        }
        EXPECT_EQ(tags == NULL, count == 0);
        ZelTextFree(tags);
        return names;
    }
};

TEST_F(ToggleTest, AnAddedRangeHoldsNoToggleInside)
{
    Insert(0, 0, "abcdefghij");
    Tag("t", 0, 1, 0, 3);
    Tag("t", 0, 5, 0, 7);
    Tag("t", 0, 0, 0, 9);
    EXPECT_EQ(Segments(0), (Strings{"+t", "abcdefghi", "-t", "j\n"}));
    Tag("t", 0, 2, 0, 4, false);
    EXPECT_EQ(Segments(0), (Strings{"+t", "ab", "-t", "cd", "+t", "efghi", "-t", "j\n"}));
    EXPECT_EQ(TagNamed("t")->toggleCount, 4);
}

TEST_F(ToggleTest, ARangeTouchingATaggedStretchJoinsIt)
{
    Insert(0, 0, "abcdefgh");
    Tag("t", 0, 2, 0, 4);
    Tag("t", 0, 4, 0, 6);
    EXPECT_EQ(Segments(0), (Strings{"ab", "+t", "cdef", "-t", "gh\n"}));
    Tag("t", 0, 0, 0, 2);
    EXPECT_EQ(Segments(0), (Strings{"+t", "abcdef", "-t", "gh\n"}));
    EXPECT_EQ(TagNamed("t")->toggleCount, 2);
}

// A left-gravity mark between the end of one range and the start of the
// next is zero-size: the toggles still cancel.  A character is not.
TEST_F(ToggleTest, TogglesCancelThroughZeroSizeSegmentsOnly)
{
    Insert(0, 0, "abcdef");
    Tag("t", 0, 1, 0, 3);
    SetGravity(SetMark("m", 0, 3), true);
    EXPECT_EQ(Segments(0), (Strings{"a", "+t", "bc", "-t", "@m<", "def\n"}));
    Tag("t", 0, 3, 0, 5);
    EXPECT_EQ(Segments(0), (Strings{"a", "+t", "bc", "@m<", "de", "-t", "f\n"}));

    Tag("u", 0, 0, 0, 1);
    Tag("u", 0, 2, 0, 3);
    EXPECT_EQ(Segments(0), (Strings{"+u", "a", "-u", "+t", "b", "+u", "c", "@m<", "-u",
                                    "de", "-t", "f\n"}));
}

// All toggles in one bottom node: that node is the root and no node has
// a summary.  A range far away lifts the root to the lowest common
// ancestor; each node below it on the way to a toggle counts its two.
TEST_F(ToggleTest, TheTagRootCoversTheTogglesAndNoMore)
{
    Insert(0, 0, ManyLines(300).c_str());
    ASSERT_GE(Root()->level, 2);
    ZelTextTag *tagPtr = TagNamed("t");
    Tag("t", 250, 1, 250, 3);
    Node *nearPtr = ZelBTreeFindLine(text->tree, 250)->parentPtr;
    EXPECT_EQ(tagPtr->tagRootPtr, nearPtr);
    EXPECT_TRUE(SummariesOf(Root(), tagPtr).empty());

    Tag("t", 2, 0, 3, 0);
    Node *farPtr = ZelBTreeFindLine(text->tree, 2)->parentPtr;
    std::set<Node *> nearPath, farPath;
    for (Node *n = nearPtr; n != NULL; n = n->parentPtr) {
        nearPath.insert(n);
    }
    Node *commonPtr = farPtr;
    while (!nearPath.count(commonPtr)) {
        farPath.insert(commonPtr);
        commonPtr = commonPtr->parentPtr;
    }
    for (Node *n = nearPtr; n != commonPtr; n = n->parentPtr) {
        farPath.insert(n);
    }
    EXPECT_EQ(tagPtr->tagRootPtr, commonPtr);
    EXPECT_EQ(tagPtr->toggleCount, 4);
    std::set<Node *> withSummary;
    for (auto [nodePtr, count] : SummariesOf(Root(), tagPtr)) {
        EXPECT_EQ(count, 2);
        withSummary.insert(nodePtr);
    }
    EXPECT_EQ(withSummary, farPath);

    Tag("t", 0, 0, 300, 0, false);
    EXPECT_EQ(tagPtr->toggleCount, 0);
    EXPECT_EQ(tagPtr->tagRootPtr, nullptr);
    EXPECT_TRUE(SummariesOf(Root(), tagPtr).empty());
}

TEST_F(ToggleTest, ASearchOverATagWithoutTogglesEndsAtItsStart)
{
    Insert(0, 0, ManyLines(20).c_str());
    ZelTextIndex i1 = At(3, 2), i2 = At(10, 0);
    ZelTextSearch search;
    ZelBTreeStartSearch(&i1, &i2, TagNamed("none"), &search);
    EXPECT_EQ(ZelBTreeNextTag(&search), 0);
    EXPECT_EQ(search.curIndex.linePtr, i1.linePtr);
    EXPECT_EQ(search.curIndex.charIndex, 2);
    ZelBTreeStartSearchBack(&i2, &i1, TagNamed("none"), &search);
    EXPECT_EQ(ZelBTreePrevTag(&search), 0);
    EXPECT_EQ(search.curIndex.linePtr, i2.linePtr);
}

// Forward: the toggles after index1 up to index2 included, and the one at
// index1 only when the search moved to the tag's first toggle.  Backward:
// the toggles before index1 down to index2 included.
TEST_F(ToggleTest, SearchesCoverTheirRanges)
{
    Insert(0, 0, "0123456789\nabcdefghij\n");
    Tag("t", 0, 5, 0, 8);
    Tag("t", 1, 2, 1, 4);
    EXPECT_EQ(Forward("t", 0, 0, 2, 0), (Strings{"0.5+", "0.8-", "1.2+", "1.4-"}));
    EXPECT_EQ(Forward("t", 0, 5, 1, 2), (Strings{"0.8-", "1.2+"}));
    EXPECT_EQ(Forward("t", 0, 6, 0, 8), (Strings{"0.8-"}));
    EXPECT_EQ(Forward("t", 0, 8, 0, 8), (Strings{}));
    EXPECT_EQ(Forward("t", 0, 2, 0, 5), (Strings{"0.5+"}));
    EXPECT_EQ(Forward("t", 1, 5, 2, 0), (Strings{}));
    EXPECT_EQ(Backward("t", 2, 0, 0, 0), (Strings{"1.4-", "1.2+", "0.8-", "0.5+"}));
    EXPECT_EQ(Backward("t", 1, 2, 0, 8), (Strings{"0.8-"}));
    EXPECT_EQ(Backward("t", 1, 4, 1, 2), (Strings{"1.2+"}));
    EXPECT_EQ(Backward("t", 1, 2, 1, 2), (Strings{}));
    EXPECT_EQ(Backward("t", 0, 4, 0, 0), (Strings{}));
}

// index1 at the start of a line makes the backward scan begin in the
// line before; the lines left count from there, so a toggle before
// index2 in that line is not reported.
TEST_F(ToggleTest, ABackwardSearchFromALineStartStopsAtIndex2)
{
    Insert(0, 0, "xab\ncd\n");
    Tag("t", 0, 1, 1, 1);
    EXPECT_EQ(Segments(0), (Strings{"x", "+t", "ab\n"}));
    EXPECT_EQ(Backward("t", 1, 0, 0, 2), (Strings{}));
    EXPECT_EQ(Backward("t", 1, 0, 0, 1), (Strings{"0.1+"}));
    EXPECT_EQ(Backward("t", 1, 0, 1, 0), (Strings{}));
    EXPECT_EQ(Backward("t", 2, 0, 1, 0), (Strings{"1.1-"}));
}

TEST_F(ToggleTest, SearchesSkipNodesWithoutToggles)
{
    Insert(0, 0, ManyLines(3000).c_str());
    ASSERT_GE(Root()->level, 3);
    Tag("t", 1, 0, 1, 4);
    Tag("t", 2990, 3, 2991, 0);
    Strings all{"1.0+", "1.4-", "2990.3+", "2991.0-"};
    EXPECT_EQ(Forward("t", 0, 0, 3000, 0), all);
    EXPECT_EQ(Backward("t", 3000, 0, 0, 0), (Strings{all.rbegin(), all.rend()}));
    EXPECT_EQ(Forward("t", 500, 0, 2990, 3), (Strings{"2990.3+"}));
    EXPECT_EQ(Backward("t", 2990, 3, 1, 4), (Strings{"1.4-"}));
    EXPECT_EQ(Forward("t", 2, 0, 2990, 2), (Strings{}));
}

TEST_F(ToggleTest, TheTagsOfACharacter)
{
    Insert(0, 0, "abcdefgh\n");
    Tag("a", 0, 1, 0, 4);
    Tag("b", 0, 2, 0, 6);
    Tag("a", 1, 0, 2, 0);
    EXPECT_EQ(TagsAt(0, 0), (std::set<std::string>{}));
    EXPECT_EQ(TagsAt(0, 1), (std::set<std::string>{"a"}));
    EXPECT_EQ(TagsAt(0, 3), (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(TagsAt(0, 5), (std::set<std::string>{"b"}));
    EXPECT_EQ(TagsAt(1, 0), (std::set<std::string>{"a"}));
    ZelTextIndex index = At(0, 4);
    EXPECT_EQ(ZelBTreeCharTagged(&index, TagNamed("a")), 0);
    EXPECT_EQ(ZelBTreeCharTagged(&index, TagNamed("b")), 1);
}

// More tags than the table's first 10 entries.
TEST_F(ToggleTest, ManyTagsOnOneCharacter)
{
    Insert(0, 0, ManyLines(100).c_str());
    std::set<std::string> expected;
    for (int i = 0; i < 25; i++) {
        std::string name = "tag" + std::to_string(i);
        Tag(name.c_str(), i, 0, 60 + i, 1);
        expected.insert(name);
    }
    EXPECT_EQ(TagsAt(50, 3), expected);
    EXPECT_EQ(TagsAt(70, 3).size(), 14u) << "tag11 to tag24";
}
