// The message widget on the platform stand-in, where Perl cannot look:
// the line-length search with its measurements counted, the words of the
// widget command, what a focus change asks for, and a display pass
// without a presentation space.
#include "kit/kit_fixture.h"

#include "core/message/message_int.h"
#include "pm/pmtest_gfx.h"

namespace {

// A text of `area` pixels of words, measured as lines of whole words of
// `word` pixels each: the block a line length gives, every measurement
// counted and its length kept.
struct FakeText {
    // The width the whole text would take on a single line.
    long long area;
    int word;
    std::vector<int> lengths;
};

ZelMessageBlock
measureFake(void *clientData, int lineLength)
{
    FakeText *text = (FakeText *)clientData;
    text->lengths.push_back(lineLength);
    // A line holds at least one word, even when the word is wider than the line. With a length of
    // 300 and words of 10, 30 fit.
    int perLine = lineLength >= text->word ? lineLength / text->word : 1;
    // Both divisions round up: an area of 100000 is 10000 words, and at 30 a line they need 334
    // lines.
    long long words = (text->area + text->word - 1) / text->word;
    int lines = (int)((words + perLine - 1) / perLine);
    // Text that doesn't fill one line is only as wide as its words.
    int width = (int)std::min<long long>(words, perLine) * text->word;
    return {width, lines > 0 ? lines : 1};
}

// A block that is always `width` x `lines`, whatever the length.
struct FixedBlock {
    ZelMessageBlock block;
    int calls;
};

ZelMessageBlock
measureFixed(void *clientData, int lineLength)
{
    FixedBlock *fixed = (FixedBlock *)clientData;
    // Counts the measurements, from which the tests tell whether the search stopped at the first
    // block or went on.
    fixed->calls++;
    return fixed->block;
}

TEST(MessageSearch, ALineLengthGivenIsMeasuredOnce)
{
    FakeText text = {100000, 10, {}};
    // The 300 is the given line length; the other tests of the search pass 0 there, which makes it
    // look for a length by the aspect.
    ZelMessageSearch search = {150, 300, 1024, 10, 0, 0};
    ZelMessageBlock block = ZelMessageChooseBlock(&search, measureFake, &text);
    ASSERT_EQ(text.lengths.size(), 1u);
    EXPECT_EQ(text.lengths[0], 300);
    EXPECT_EQ(block.width, 300);
}

TEST(MessageSearch, TheSearchHalvesItsStepFromAQuarterOfTheScreenDownToTwo)
{
    for (int screen : {640, 1024, 2048, 4096}) {
        for (long long area : {10LL, 5000LL, 100000LL, 10000000LL}) {
            for (int aspect : {40, 150, 1000}) {
                FakeText text = {area, 7, {}};
                ZelMessageSearch search = {aspect, 0, screen, 12, 8, 6};
                ZelMessageChooseBlock(&search, measureFake, &text);
                int limit = 0;
                // Counts the most measurements a search may take. For 1024 the loop runs from 1024
                // down to 8, which gives 8: the first at 512 and up to seven more, with steps of
                // 256 down to 4.
                for (int w = screen; w > 4; w /= 2) {
                    limit++;
                }
                EXPECT_LE((int)text.lengths.size(), limit)
                    << "screen " << screen << ", area " << area << ", aspect " << aspect;
                EXPECT_EQ(text.lengths[0], screen / 2) << "it starts at half the screen";
                // Checks the size of each step and leaves its direction open, as that depends on
                // whether the block came out too wide or too narrow.
                for (size_t i = 1; i < text.lengths.size(); i++) {
                    EXPECT_EQ(std::abs(text.lengths[i] - text.lengths[i - 1]), screen / 4 >> (i - 1))
                        << "step " << i;
                }
            }
        }
    }
}

struct RangeCase {
    int aspect;
    int width;                  // of a block 100 high: its ratio is the width
    bool accepted;
};

TEST(MessageSearch, ARatioWithinATenthOfTheAspectIsAccepted)
{
    // The tolerance is a tenth of the aspect but at least 5: 150 takes 135 to 165 and 1000 takes
    // 900 to 1100, while 40 takes 35 to 45 and 10 takes 5 to 15.
    const RangeCase cases[] = {
        {150, 135, true},  {150, 165, true},  {150, 134, false}, {150, 166, false},
        {40, 35, true},    {40, 45, true},    {40, 34, false},   {40, 46, false},
        {10, 5, true},     {10, 15, true},    {10, 16, false},   {1000, 900, true},
        {1000, 1100, true}, {1000, 899, false},
    };
    for (const RangeCase &c : cases) {
        // Ten lines at the line height of 10 set below make the block 100 high.
        FixedBlock fixed = {{c.width, 10}, 0};
        ZelMessageSearch search = {c.aspect, 0, 1024, 10, 0, 0};
        ZelMessageChooseBlock(&search, measureFixed, &fixed);
        // A single call means the first block was accepted; a refused one is measured again at
        // another length.
        EXPECT_EQ(fixed.calls == 1, c.accepted) << "aspect " << c.aspect << ", ratio " << c.width;
    }
}

// A width of 0 gives a ratio of 0 at every length, which never comes near 150, so only the
// shrinking step can end the search. For a screen of 1024 that is after 8 measurements at most.
TEST(MessageSearch, AnEmptyTextEndsTheSearchToo)
{
    FixedBlock fixed = {{0, 1}, 0};
    ZelMessageSearch search = {150, 0, 1024, 10, 0, 0};
    ZelMessageBlock block = ZelMessageChooseBlock(&search, measureFixed, &fixed);
    EXPECT_EQ(block.width, 0);
    EXPECT_EQ(block.lines, 1);
    EXPECT_LE(fixed.calls, 8);
}

class MessageTest : public KitTest {
  protected:
    // Makes the widget ".m" each time, so a test that wants a second one has to destroy the first.
    ZelMessage *Placed(int width, int height, std::vector<const char *> options = {})
    {
        return (ZelMessage *)MappedWidget(&zelMessageClass, "m", width, height, options);
    }
};

TEST_F(MessageTest, OnlyPrefixesOfTwoLettersChooseASubcommand)
{
    ZelMessage *msgPtr = (ZelMessage *)NewWidget(&zelMessageClass, "m", {"-text", "hi"});
    ASSERT_NE(msgPtr, nullptr) << Result();
    // A single "c" begins both cget and configure, so it is refused; the second letter decides.
    EXPECT_EQ(Command(msgPtr, {"c"}), MOX_ERROR);
    EXPECT_EQ(Result(), "bad option \"c\": must be cget or configure");
    ASSERT_EQ(Command(msgPtr, {"cg", "-text"}), MOX_OK);
    EXPECT_EQ(Result(), "hi");
    ASSERT_EQ(Command(msgPtr, {"co", "-text", "ho"}), MOX_OK);
    EXPECT_STREQ(msgPtr->text, "ho");
    EXPECT_EQ(Command(msgPtr, {"cget"}), MOX_ERROR);
    EXPECT_EQ(Result(), "wrong # args: should be \".m cget option\"");
    EXPECT_EQ(Command(msgPtr, {}), MOX_ERROR);
    EXPECT_EQ(Result(), "wrong # args: should be \".m option ?arg arg ...?\"");
}

TEST_F(MessageTest, GainingTheFocusRedrawsOnlyWithARing)
{
    ZelMessage *plain = Placed(80, 40, {"-text", "hi"});
    ASSERT_NE(plain, nullptr) << Result();
    SendEvent(plain, FocusIn, NotifyAncestor);
    // Read before any Drain, because a pass clears its pending bits as it starts.
    EXPECT_EQ(plain->kit.pending[ZEL_KIT_DISPLAY], 0u) << "no ring, nothing to redraw";
    EXPECT_TRUE(plain->kit.flags & ZEL_KIT_GOT_FOCUS);
    // Frees the name ".m" for the second widget.
    Zel_DestroyWindow(plain->kit.window);
    Drain();

    ZelMessage *ringed = Placed(80, 40, {"-text", "hi", "-highlightthickness", "1"});
    ASSERT_NE(ringed, nullptr) << Result();
    SendEvent(ringed, FocusIn, NotifyAncestor);
    EXPECT_NE(ringed->kit.pending[ZEL_KIT_DISPLAY], 0u);
}

TEST_F(MessageTest, APassWithoutAPresentationSpaceDrawsNothingAndTheNextDraws)
{
    const LONG kBlue = 0x0000ff, kYellow = 0xffff00;
    ZelMessage *msgPtr = Placed(60, 30, {"-background", "yellow"});
    ASSERT_NE(msgPtr, nullptr) << Result();
    HWND hwnd = (HWND)ZelOS2DrawableOf(msgPtr->kit.window->windowId)->handle;
    // The middle of the 60 by 30 window shows the background, which proves that drawing worked
    // before the failure is switched on.
    ASSERT_EQ(PmTestGfxPixelRGB(PmTestGfxWindowPixel(hwnd, 30, 15)), kYellow);

    ASSERT_TRUE(PmTestSetFailure(PMFAIL_PRESENTATION_SPACE, TRUE));
    ASSERT_EQ(Command(msgPtr, {"configure", "-background", "blue"}), MOX_OK);
    // The pass runs here and is used up without drawing, so the window keeps its yellow although
    // the option is already blue.
    Drain();
    PmTestSetFailure(PMFAIL_PRESENTATION_SPACE, FALSE);
    EXPECT_EQ(PmTestGfxPixelRGB(PmTestGfxWindowPixel(hwnd, 30, 15)), kYellow);

    // Doesn't name the colour again: the new pass must draw with the blue kept from the earlier
    // configure.
    ASSERT_EQ(Command(msgPtr, {"configure", "-text", ""}), MOX_OK);
    Drain();
    EXPECT_EQ(PmTestGfxPixelRGB(PmTestGfxWindowPixel(hwnd, 30, 15)), kBlue);
}

} // namespace
