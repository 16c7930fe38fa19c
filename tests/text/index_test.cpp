// Index arithmetic: clamping, printing, comparing, moving by characters
// across lines and past either end, and the segment at an index.
#include <limits.h>

#include "text_fixture.h"

namespace {

// Ten lines: line i (0-based) holds i + 1 digits and its newline.
const char *const kTenLines =
    "0\n11\n222\n3333\n44444\n555555\n6666666\n77777777\n888888888\n9999999999";

} // namespace

class IndexTest : public TextTest {
  protected:
    void SetUp() override
    {
        TextTest::SetUp();
        Insert(0, 0, kTenLines);
        // The string has only nine newlines; the tenth is the one an empty text already holds,
        // which the insertion leaves at the end.
        ASSERT_EQ(ZelBTreeNumLines(text->tree), 10);
    }
    static std::string Printed(const ZelTextIndex &index)
    {
        char buffer[ZEL_TEXT_INDEX_SPACE];
        ZelTextPrintIndex(&index, buffer);
        return buffer;
    }
    std::string Made(int line, int charIndex) { return Printed(At(line, charIndex)); }
    std::string Forw(int line, int charIndex, int count)
    {
        // The same index is passed as source and destination, so this also checks that moving in
        // place works; Back uses a separate result.
        ZelTextIndex index = At(line, charIndex);
        ZelTextIndexForwChars(&index, count, &index);
        return Printed(index);
    }
    std::string Back(int line, int charIndex, int count)
    {
        ZelTextIndex index = At(line, charIndex), moved;
        ZelTextIndexBackChars(&index, count, &moved);
        return Printed(moved);
    }
};

TEST_F(IndexTest, MakeIndexClampsIntoTheText)
{
    struct {
        int line, charIndex;
        const char *printed;
    } cases[] = {
        {0, 0, "1.0"},     {-1, 5, "1.0"},     {-5, -3, "1.0"},  {2, -7, "3.0"},
        {3, 4, "4.4"},     {3, 5, "4.4"},      {3, 1000000, "4.4"},
        {500, 0, "11.0"},  {500, 3, "11.0"},   {10, 7, "11.0"},  {9, 10, "10.10"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Made(c.line, c.charIndex), c.printed) << c.line << "." << c.charIndex;
    }
}

TEST_F(IndexTest, MovingByCharactersCrossesLinesAndStopsAtTheEnds)
{
    EXPECT_EQ(Forw(0, 0, 2), "2.0");
    EXPECT_EQ(Forw(1, 1, 4), "3.2");
    EXPECT_EQ(Forw(8, 3, 100), "11.0") << "past the end: the extra line's first position";
    EXPECT_EQ(Forw(1, 0, -2), "1.0") << "a negative count moves back";
    EXPECT_EQ(Back(2, 0, 1), "2.2");
    EXPECT_EQ(Back(0, 1, 5), "1.0") << "before the start: line 0 position 0";
    EXPECT_EQ(Back(2, 0, -3), "3.3") << "a negative count moves forward";
    EXPECT_EQ(Back(10, 0, 11), "10.0");
}

// Counts at the limits of an int move to the ends instead of wrapping.
TEST_F(IndexTest, HugeCountsStopAtTheEnds)
{
    EXPECT_EQ(Forw(9, 5, INT_MAX), "11.0");
    // INT_MIN has no positive counterpart in an int, so turning the move round by negating the
    // count would overflow.
    EXPECT_EQ(Forw(9, 5, INT_MIN), "1.0");
    EXPECT_EQ(Back(3, 2, INT_MAX), "1.0");
    EXPECT_EQ(Back(3, 2, INT_MIN), "11.0");
}

TEST_F(IndexTest, ComparisonByLineThenPosition)
{
    ZelTextIndex a = At(2, 3), b = At(2, 1), c = At(7, 0);
    // The results are compared with exactly 1, -1 and 0, so a mere difference in sign convention
    // or size fails.
    EXPECT_EQ(ZelTextIndexCmp(&a, &b), 1);
    EXPECT_EQ(ZelTextIndexCmp(&b, &a), -1);
    EXPECT_EQ(ZelTextIndexCmp(&a, &a), 0);
    EXPECT_EQ(ZelTextIndexCmp(&a, &c), -1);
    EXPECT_EQ(ZelTextIndexCmp(&c, &b), 1);
}

// Zero-size segments are passed over: the segment at an index holds
// the character there.
TEST_F(IndexTest, TheSegmentAtAnIndex)
{
    // The tag splits "222\n" into three character segments with a zero-size toggle between each
    // pair.
    Tag("t", 2, 1, 2, 2);
    ASSERT_EQ(Segments(2), (std::vector<std::string>{"2", "+t", "2", "-t", "2\n"}));
    struct {
        int charIndex;
        const char *chars;
        int offset;
    } cases[] = {{0, "2", 0}, {1, "2", 0}, {2, "2\n", 0}, {3, "2\n", 1}};
    for (const auto &c : cases) {
        ZelTextIndex index = At(2, c.charIndex);
        int offset = -1;
        ZelTextSegment *segPtr = ZelTextIndexToSeg(&index, &offset);
        EXPECT_EQ(std::string(ZelTextSegChars(segPtr), segPtr->size), c.chars) << c.charIndex;
        EXPECT_EQ(offset, c.offset) << c.charIndex;
        // The offset of a segment is where it starts in its line: position 3 is offset 1 in "2\n",
        // which starts at 2.
        EXPECT_EQ(ZelTextSegToOffset(segPtr, index.linePtr), c.charIndex - c.offset);
    }
    ZelTextLine *linePtr = ZelBTreeFindLine(text->tree, 2);
    // The fourth segment is reached by pointer because a lookup by index passes over it. Two
    // one-character segments precede it, and the toggle-on adds nothing.
    EXPECT_EQ(ZelTextSegToOffset(linePtr->segPtr->nextPtr->nextPtr->nextPtr, linePtr), 2)
        << "the toggle-off stands at position 2";
}
