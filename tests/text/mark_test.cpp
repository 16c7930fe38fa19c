// Marks: gravity at an insertion, the order of marks set at one place,
// the insertion cursor kept off the extra last line, and lookups.
#include "text_fixture.h"

using Strings = std::vector<std::string>;
using Place = std::pair<int, int>;

TEST_F(TextTest, ANewMarkHasRightGravity)
{
    Insert(0, 0, "abcdef");
    ZelTextSegment *markPtr = SetMark("m", 0, 3);
    EXPECT_EQ(markPtr->typePtr, &zelTextRightMarkType);
    Insert(0, 3, "xy");
    EXPECT_EQ(MarkAt("m"), Place(0, 5)) << "text inserted at it goes in front";
    SetGravity(markPtr, true);
    Insert(0, 5, "zz\n");
    EXPECT_EQ(MarkAt("m"), Place(0, 5)) << "a left-gravity mark stays before it";
}

TEST_F(TextTest, SettingAMarkAgainMovesIt)
{
    Insert(0, 0, "one\ntwo\n");
    ZelTextSegment *markPtr = SetMark("m", 0, 1);
    EXPECT_EQ(SetMark("m", 1, 2), markPtr);
    EXPECT_EQ(MarkAt("m"), Place(1, 2));
    EXPECT_EQ(Segments(0), (Strings{"one\n"}));
    EXPECT_EQ(Segments(1), (Strings{"tw", "@m", "o\n"}));
    EXPECT_EQ(text->markTable.entryCount, 1);
}

// "current" is made first, then "insert"; the new right-gravity mark
// goes in front of the right-gravity segments already there.
TEST_F(TextTest, InsertSetAfterCurrentStandsBeforeIt)
{
    text->currentMarkPtr = SetMark("current", 0, 0);
    text->insertMarkPtr = SetMark("insert", 0, 0);
    EXPECT_EQ(Segments(0), (Strings{"@insert", "@current", "\n"}));
}

TEST_F(TextTest, TheInsertMarkStaysBeforeTheFinalNewline)
{
    Insert(0, 0, "abc");
    text->insertMarkPtr = SetMark("insert", 0, 0);
    SetMark("insert", 1, 0);
    EXPECT_EQ(MarkAt("insert"), Place(0, 3));
    SetMark("other", 1, 0);
    EXPECT_EQ(MarkAt("other"), Place(1, 0)) << "only the insertion cursor moves back";
}

TEST_F(TextTest, LookingUpAMarkThatDoesNotExist)
{
    ZelTextIndex index = At(0, 0);
    EXPECT_EQ(ZelTextMarkNameToIndex(text, "nosuch", &index), 1);
    SetMark("m", 0, 0);
    EXPECT_EQ(ZelTextMarkNameToIndex(text, "m", &index), 0);
    EXPECT_EQ(index.linePtr, ZelBTreeFindLine(text->tree, 0));
    EXPECT_EQ(index.tree, text->tree);
}
