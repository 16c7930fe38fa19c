// How little a redisplay does: what each one lays out (LayoutDLine),
// draws (DisplayDLine) and copies inside the window (ZelScrollWindow),
// from the module's counts; and where the display lines of the window
// start after the text or the window changed.
#include "display_fixture.h"

namespace {

class RedisplayTest : public DisplayTest {
  protected:
    // A text of 10 lines in a window of 5, 20 characters wide.
    ZelText *TenLines(std::vector<const char *> options = {})
    {
        options.insert(options.end(), {"-font", kSmallFont, "-width", "20", "-height", "5"});
        ZelText *textPtr = NewText(options);
        std::string lines = NumberedLines(10);
        Command(textPtr, {"insert", "end", lines.c_str()});
        Drain();
        // Must follow Drain(), or the first layout and drawing of the five visible lines would be
        // counted in the test.
        zelTextDisplayCounts = ZelTextDisplayCounts();
        return textPtr;
    }
    const ZelTextDisplayCounts &Counts() { return zelTextDisplayCounts; }
};

TEST_F(RedisplayTest, TypingOneCharacterRedrawsItsDisplayLineOnly)
{
    ZelText *textPtr = TenLines();
    Command(textPtr, {"insert", "3.2", "x"});
    Drain();
    EXPECT_EQ(Counts().layouts, 1) << "only the changed line is laid out again";
    EXPECT_EQ(Counts().linesDrawn, 1) << "and drawn";
    EXPECT_EQ(Counts().copies, 0) << "nothing moved";
    EXPECT_EQ(Counts().redisplays, 1) << "in one redisplay";
}

TEST_F(RedisplayTest, AChangedWrapRedrawsTheTextLineAndCopiesWhatMoved)
{
    ZelText *textPtr = TenLines();
    // Line 2 becomes exactly 20 characters: one display line; one more
    // wraps it into two, and the lines below move down by one.
    Command(textPtr, {"insert", "2.end", "--------------"});
    // The filled line is displayed and the counts are cleared before the 21st character goes in;
    // otherwise the preparation would be counted with the wrap.
    Drain();
    zelTextDisplayCounts = ZelTextDisplayCounts();
    Command(textPtr, {"insert", "2.end", "+"});
    Drain();
    EXPECT_EQ(Starts(textPtr), (std::vector<std::string>{"1.0", "2.0", "2.20", "3.0", "4.0"}));
    EXPECT_EQ(Counts().linesDrawn, 2) << "the two parts of the changed line";
    EXPECT_EQ(Counts().copies, 1) << "the lines below were moved in one copy";
}

TEST_F(RedisplayTest, ScrollingByOneLineCopiesTheRestAndDrawsOneLine)
{
    ZelText *textPtr = TenLines();
    // An empty result also shows that the command left no error message.
    EXPECT_EQ(Command(textPtr, {"yview", "scroll", "1", "units"}), "");
    Drain();
    EXPECT_EQ(Top(textPtr), "2.0");
    EXPECT_EQ(Counts().copies, 1) << "one copy moves the four lines that stay";
    EXPECT_EQ(Counts().linesDrawn, 1) << "the line that came in";
    EXPECT_EQ(Counts().layouts, 2) << "the line scrolled over, and the new one";

    zelTextDisplayCounts = ZelTextDisplayCounts();
    Command(textPtr, {"yview", "scroll", "-1", "units"});
    Drain();
    EXPECT_EQ(Top(textPtr), "1.0");
    EXPECT_EQ(Counts().copies, 1) << "and back: one copy down";
    EXPECT_EQ(Counts().linesDrawn, 1);
}

TEST_F(RedisplayTest, AnExposureRedrawsTheLinesItMeets)
{
    ZelText *textPtr = TenLines();
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    int h = LineHeightOf(textPtr);
    // The region starts one pixel inside the second line and is one line high, so it reaches one
    // pixel row into the third. With h = 10 it covers rows 11 to 20 below dInfoPtr->y, while the
    // second line has rows 10 to 19 and the third begins at 20.
    ZelTextRedrawRegion(textPtr, dInfoPtr->x, dInfoPtr->y + h + 1, 10, h);
    Drain();
    EXPECT_EQ(Counts().linesDrawn, 2) << "the second and third lines";
    EXPECT_EQ(Counts().layouts, 0) << "nothing is laid out";
}

TEST_F(RedisplayTest, ResizingRelayoutsAllAndKeepsTheTopAtADisplayLineStart)
{
    ZelText *textPtr = NewText({"-font", kSmallFont, "-width", "10", "-height", "3"});
    Command(textPtr, {"insert", "end", "abcdefghijklmnopqrstuvwxyz0123456789\nsecond"});
    Command(textPtr, {"yview", "scroll", "2", "units"});
    Drain();
    ASSERT_EQ(Top(textPtr), "1.20");
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    int frame = dInfoPtr->x;
    zelTextDisplayCounts = ZelTextDisplayCounts();

    // The new width leaves room for eight characters between the frames, and the height stays as
    // it was. Index 20 then lies in the third display line, 20 / 8 = 2 and 2 * 8 = 16, which is
    // why the top goes back to 1.16 rather than staying at 1.20.
    Resize(textPtr, 2 * frame + 7 * 8, textPtr->kit.window->winChanges.height);
    Drain();
    EXPECT_EQ(Top(textPtr), "1.16") << "the start of the display line that held 1.20";
    EXPECT_EQ(Starts(textPtr), (std::vector<std::string>{"1.16", "1.24", "1.32"}));
    EXPECT_EQ(Counts().linesDrawn, 3) << "every line is drawn";
    // Only a lower bound, since layouts made while the new top is being found may be counted too.
    EXPECT_GE(Counts().layouts, 3) << "and laid out again";
}

TEST_F(RedisplayTest, AWindowSmallerThanItsFrameHasOnePixelAndOneLine)
{
    ZelText *textPtr = NewText({"-font", kSmallFont}, 4, 4);
    Command(textPtr, {"insert", "end", "abc\ndef"});
    Drain();
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    // The frame takes more than the 4 pixels there are; the text area is held at one pixel each
    // way instead of becoming zero or negative.
    EXPECT_EQ(dInfoPtr->maxX - dInfoPtr->x, 1);
    EXPECT_EQ(dInfoPtr->maxY - dInfoPtr->y, 1);
    EXPECT_EQ(Starts(textPtr), (std::vector<std::string>{"1.0"}))
        << "one display line, of one character";
    // No whole character fits in one pixel, yet the display line takes one, so that wrapping
    // always moves forward through the text.
    EXPECT_EQ(textPtr->dInfoPtr->dLinePtr->count, 1);
}

TEST_F(RedisplayTest, DeletingLinesFillsTheViewFromAbove)
{
    ZelText *textPtr = TenLines();
    Command(textPtr, {"yview", "5"});
    Drain();
    ASSERT_EQ(Starts(textPtr), (std::vector<std::string>{"6.0", "7.0", "8.0", "9.0", "10.0"}));
    Command(textPtr, {"delete", "8.0", "end"});
    Drain();
    EXPECT_EQ(Starts(textPtr), (std::vector<std::string>{"3.0", "4.0", "5.0", "6.0", "7.0"}))
        << "the lines above come down, the window stays full";
    EXPECT_EQ(Top(textPtr), "3.0");
}

TEST_F(RedisplayTest, ARaisedTagRedrawsItsNeighboursWhenTheyChange)
{
    ZelText *textPtr = TenLines();
    Command(textPtr, {"tag", "configure", "r", "-relief", "raised", "-borderwidth", "2"});
    Command(textPtr, {"tag", "add", "r", "2.0", "5.0"});
    Drain();
    zelTextDisplayCounts = ZelTextDisplayCounts();
    // Line 3 gains a new layout: the framed lines next to it draw their
    // edges against it again.
    Command(textPtr, {"insert", "3.1", "y"});
    Drain();
    // The neighbours are drawn from the layouts they already have, hence one layout against three
    // lines drawn.
    EXPECT_EQ(Counts().layouts, 1);
    EXPECT_EQ(Counts().linesDrawn, 3) << "line 3, and lines 2 and 4 around it";
}

TEST_F(RedisplayTest, AnUnmappedTextLaysOutWithoutDrawing)
{
    ZelText *textPtr = TenLines();
    // The unmapping is served before the counts are cleared, so the insertion is the only change
    // measured.
    Zel_UnmapWindow(textPtr->kit.window);
    Drain();
    zelTextDisplayCounts = ZelTextDisplayCounts();
    Command(textPtr, {"insert", "1.0", "new\n"});
    Drain();
    // The redisplay still runs and brings the display lines up to date, so code that reads them
    // finds the current text even while nothing is drawn.
    EXPECT_EQ(Counts().redisplays, 1);
    EXPECT_EQ(Counts().linesDrawn, 0);
    EXPECT_EQ(Starts(textPtr).front(), "1.0");
}

} // namespace

namespace {

// A zero-size segment whose layout deletes lines further down the first
// time it is laid out, as an embedded window's -create may.
int probeLayouts;

int
ProbeLayout(ZelText *textPtr, ZelTextIndex *indexPtr, ZelTextSegment *segPtr, int offset,
            int maxX, int maxChars, int noCharsYet, Zel_Uid wrapMode, ZelTextDispChunk *chunkPtr)
{
    if (probeLayouts++ == 0) {
        ZelTextIndex from, to;
        ZelTextMakeIndex(textPtr->tree, 4, 0, &from);
        ZelTextMakeIndex(textPtr->tree, 7, 0, &to);
        ZelTextDeleteChars(textPtr, &from, &to);
    }
    return -1;
}

// Refuses deletion by returning 1 while the tree lives on, and frees the segment only when the
// whole tree goes, so the memory allocated in the test is released once.
int
ProbeDelete(ZelTextSegment *segPtr, ZelTextLine *linePtr, int treeGone)
{
    if (!treeGone) {
        return 1;
    }
    ZelTextFree(segPtr);
    return 0;
}

// There is nothing to merge with a neighbour, so the segment is handed back as it is.
ZelTextSegment *
ProbeCleanup(ZelTextSegment *segPtr, ZelTextLine *linePtr)
{
    return segPtr;
}

// The segment points at this record until the tree is destroyed, after the test body has ended, so
// it has to be static.
const ZelTextSegType probeType = {"probe", 0, NULL, ProbeDelete, ProbeCleanup, NULL,
                                  ProbeLayout, NULL};

TEST_F(RedisplayTest, ALayoutThatChangesTheTextStartsAgain)
{
    ZelText *textPtr = TenLines();
    ZelTextSegment *segPtr = (ZelTextSegment *)ZelTextAlloc(ZEL_TEXT_MARK_SEG_SIZE);
    segPtr->typePtr = &probeType;
    segPtr->nextPtr = NULL;
    segPtr->size = 0;
    ZelTextIndex at;
    ZelTextMakeIndex(textPtr->tree, 2, 0, &at);
    ZelBTreeLinkSegment(segPtr, &at);
    probeLayouts = 0;
    // The segment was linked straight into the tree, not by a widget command, so the display has
    // to be told that this line needs a new layout.
    ZelTextChanged(textPtr, &at, &at);
    Drain();
    EXPECT_EQ(probeLayouts, 2) << "laid out again after the change";
    EXPECT_EQ(Starts(textPtr), (std::vector<std::string>{"1.0", "2.0", "3.0", "4.0", "5.0"}));
    Command(textPtr, {"get", "5.0", "5.end"});
    EXPECT_EQ(Result(), "line 8") << "the lines shown are those left";
}

} // namespace
