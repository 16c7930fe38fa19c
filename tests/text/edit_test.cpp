// The widget's editing: where the top of the view goes when text is
// inserted or deleted around it, so that the character at the top stays
// there while it exists, and what a deletion that reaches the end keeps.
#include "text_fixture.h"

namespace {

using Place = std::pair<int, int>;

class EditTest : public TextTest {
  protected:
    void SetUp() override
    {
        TextTest::SetUp();
        Insert(0, 0, "aaaa\nbbbb\ncdef\ngggg\nhhhh");
        SetTop(2, 2);
    }

    void SetTop(int line, int charIndex) { text->topIndex = At(line, charIndex); }

    // The line number is worked out from the line pointer at each call, so it shows lines added or
    // removed above the top even when the pointer itself stayed the same.
    Place Top()
    {
        return {ZelBTreeLineIndex(text->topIndex.linePtr), text->topIndex.charIndex};
    }

    char TopChar() { return LineChars(text->topIndex.linePtr)[text->topIndex.charIndex]; }

    void DeleteRange(Place from, Place to)
    {
        ZelTextIndex index1 = At(from.first, from.second), index2 = At(to.first, to.second);
        ZelTextDeleteChars(text, &index1, &index2);
    }

    void InsertAt(Place at, const char *chars)
    {
        ZelTextIndex index = At(at.first, at.second);
        ZelTextInsertChars(text, &index, chars);
    }
};

struct DeleteCase {
    Place from, to;
    Place top;
    char topChar;
    const char *why;
};

TEST_F(EditTest, ADeletionKeepsTheTopCharacterAtTheTop)
{
    const DeleteCase cases[] = {
        {{1, 1}, {3, 1}, {1, 1}, 'g', "over the top: the top goes to the deletion's start"},
        {{2, 3}, {3, 0}, {2, 2}, 'e', "after the top in its line: it stays"},
        {{2, 0}, {2, 1}, {2, 1}, 'e', "before the top in its line: it moves back"},
        {{1, 2}, {2, 1}, {1, 3}, 'e', "from an earlier line to before the top: it joins that line"},
        {{0, 0}, {1, 0}, {1, 2}, 'e', "whole lines before: only its number changes"},
        {{3, 0}, {4, 2}, {2, 2}, 'e', "after its line: nothing changes"},
        {{2, 2}, {2, 3}, {2, 2}, 'f', "the top character itself: the next one shows"},
    };
    for (const DeleteCase &c : cases) {
        // Each case needs the untouched five lines. Tearing down first pairs with the framework's
        // own setup, and the last setup here is left for its final teardown.
        TearDown();
        SetUp();
        DeleteRange(c.from, c.to);
        EXPECT_EQ(Top(), c.top) << c.why;
        EXPECT_EQ(TopChar(), c.topChar) << c.why;
    }
}

TEST_F(EditTest, ADeletionToTheEndKeepsTheFinalNewlineWithoutItsTags)
{
    Tag("t", 0, 0, 5, 0);
    DeleteRange({2, 0}, {5, 0});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"aaaa\n", "bbbb\n", "\n"}))
        << "whole lines go, with the newline before them";
    EXPECT_EQ(Top(), Place(1, 4)) << "the top was deleted: the deletion's start";
    EXPECT_EQ(Segments(1), (std::vector<std::string>{"bbbb", "-t", "\n"}))
        << "the kept newline lost the tag";

    DeleteRange({0, 0}, {3, 0});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"\n", "\n"})) << "one empty line is left";
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"\n"})) << "without tags";
}

TEST_F(EditTest, AReversedOrEmptyRangeDeletesNothing)
{
    // Cleared by hand so that a value left by the setup's edits can't be taken for the effect of
    // these deletions.
    text->abortSelections = 0;
    DeleteRange({2, 2}, {1, 0});
    DeleteRange({2, 2}, {2, 2});
    EXPECT_EQ(LineChars(ZelBTreeFindLine(text->tree, 2)), "cdef\n");
    EXPECT_EQ(text->abortSelections, 0) << "and a selection being fetched goes on";
    DeleteRange({2, 0}, {2, 1});
    EXPECT_EQ(text->abortSelections, 1) << "unlike a real deletion";
}

struct InsertCase {
    Place at;
    const char *chars;
    Place top;
    char topChar;
    const char *why;
};

TEST_F(EditTest, AnInsertionBeforeTheTopInItsLineKeepsTheTopCharacter)
{
    const InsertCase cases[] = {
        {{2, 0}, "xy", {2, 4}, 'e', "characters before it push it on"},
        {{2, 1}, "x\ny", {3, 2}, 'e', "a newline before it takes it to the next line"},
        {{2, 3}, "xy", {2, 2}, 'e', "after it, nothing changes"},
        {{2, 2}, "x", {2, 2}, 'x', "at it, the new text shows at the top"},
        {{1, 2}, "x\ny\n", {4, 2}, 'e', "new lines above only change its number"},
    };
    for (const InsertCase &c : cases) {
        TearDown();
        SetUp();
        InsertAt(c.at, c.chars);
        EXPECT_EQ(Top(), c.top) << c.why;
        EXPECT_EQ(TopChar(), c.topChar) << c.why;
    }
}

TEST_F(EditTest, NothingIsInsertedIntoTheExtraLastLine)
{
    InsertAt({5, 0}, "z");
    EXPECT_EQ(LineChars(ZelBTreeFindLine(text->tree, 4)), "hhhhz\n");
    EXPECT_EQ(ZelBTreeNumLines(text->tree), 5);
    EXPECT_EQ(LineChars(ZelBTreeFindLine(text->tree, 5)), "\n");
}

} // namespace
