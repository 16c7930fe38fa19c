// What the scrolling widgets share: the fraction clamp, view requests,
// scanning with its gain of ten, and the PRIMARY copy.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include "binding/zelperl.h"
#include "interp/embedded_perl.h"
#include "zel/kit.h"

namespace {

// Checks the helpers of the scrolling widgets by direct calls, without a window. Fractions and
// selections are plain tables of input and expected output. A scan keeps its mark and view in a
// ZelKitScan from one drag to the next, so the order of the drags in a test matters. View requests
// need an interpreter for their messages, and KitView makes a new one for each test.
struct FractionCase {
    double fraction;
    int count;
    int index;
};

TEST(KitFraction, IsClampedBeforeItBecomesAnIndex)
{
    // The product is rounded to the nearest index: 0.26 * 10 = 2.6 gives 3. Huge values and
    // infinities end at 0 or the count, and NAN gives 0; converting any of them to int unclamped
    // would be undefined in C++.
    const FractionCase cases[] = {
        {0.5, 10, 5},   {0.26, 10, 3},  {0, 10, 0},       {1, 10, 10},
        {1e30, 10, 10}, {-1e30, 10, 0}, {NAN, 10, 0},     {INFINITY, 7, 7},
        {-INFINITY, 7, 0}, {0.5, 0, 0}, {0.999, 1000, 999},
    };
    for (const FractionCase &c : cases) {
        EXPECT_EQ(ZelKitFractionToIndex(c.fraction, c.count), c.index)
            << c.fraction << " of " << c.count;
    }
}

TEST(KitScan, TheViewMovesTenTimesTheDragAndAtALimitTakesTheMark)
{
    ZelKitScan scan;
    ZelKitScanMark(&scan, 100, 50);
    // A drag of 24 pixels times 10, divided by 8 pixels a unit, is 30 units, and 50 - 30 = 20. The
    // next drag is again measured from the mark at 100, not from 124: 8 * 10 / 8 = 10 units the
    // other way give 60.
    EXPECT_EQ(ZelKitScanDrag(&scan, 124, 8, 200), 20) << "3 units of 8 pixels right";
    EXPECT_EQ(scan.mark, 100) << "inside the limits the mark stays";
    EXPECT_EQ(ZelKitScanDrag(&scan, 92, 8, 200), 60);

    // 60 pixels are 75 units, and 50 - 75 is below 0, so the view is held at 0 and the mark moves
    // to the pointer.
    EXPECT_EQ(ZelKitScanDrag(&scan, 160, 8, 200), 0) << "held at the start";
    EXPECT_EQ(scan.mark, 160);
    EXPECT_EQ(scan.view, 0);
    // From the new mark at 160, 8 pixels back are 10 units. From the old mark at 100 the view
    // would have stayed at 0 until the pointer had come most of the way back.
    EXPECT_EQ(ZelKitScanDrag(&scan, 152, 8, 200), 10) << "a drag back scrolls at once";

    ZelKitScanMark(&scan, 0, 190);
    // 190 + 16 * 10 / 8 = 210, held at 200 with the mark moved to -16.
    EXPECT_EQ(ZelKitScanDrag(&scan, -16, 8, 200), 200) << "held at the end";
    EXPECT_EQ(scan.mark, -16);
    EXPECT_EQ(scan.view, 200);
    EXPECT_EQ(ZelKitScanDrag(&scan, -8, 8, 200), 190);
}

TEST(KitScan, HugeDragsAndUnitsOfNothingStayInRange)
{
    ZelKitScan scan;
    ZelKitScanMark(&scan, -2000000000, 5);
    // The drag is 4000000000 pixels, and ten times that is far beyond a 32-bit int, so the
    // arithmetic has to be wider than its arguments.
    EXPECT_EQ(ZelKitScanDrag(&scan, 2000000000, 1, 100), 0);
    ZelKitScanMark(&scan, 0, 5);
    EXPECT_EQ(ZelKitScanDrag(&scan, 1, 0, 100), 0) << "a unit of 0 counts as 1";
    ZelKitScanMark(&scan, 0, 5);
    // The view of 5 is above -3 and takes that limit; a check against 0 made afterwards would have
    // turned it into 0.
    EXPECT_EQ(ZelKitScanDrag(&scan, 0, 1, -3), -3) << "the upper limit is tried first";
}

struct SelectionCase {
    int offset;
    int maxBytes;
    const char *copied;
};

TEST(KitSelection, CopiesAtMostTheMaximumFromTheOffsetAndTerminates)
{
    const char *text = "hello world";
    // An offset at the end, past it or below 0 copies nothing, and a maximum of 0 still writes the
    // terminator.
    const SelectionCase cases[] = {
        {0, 100, "hello world"}, {2, 4, "llo "}, {8, 100, "rld"}, {10, 1, "d"},
        {11, 100, ""},           {20, 100, ""},  {-1, 100, ""},   {0, 0, ""},
    };
    for (const SelectionCase &c : cases) {
        char buffer[101];
        // The filler makes a write beyond the terminator visible.
        memset(buffer, 'x', sizeof(buffer));
        int count = ZelKitSelection(text, (int)strlen(text), c.offset, buffer, c.maxBytes);
        EXPECT_EQ(count, (int)strlen(c.copied)) << "from " << c.offset << " at most " << c.maxBytes;
        EXPECT_STREQ(buffer, c.copied);
        // With a maximum of 4 the text fills bytes 0 to 3 and the terminator byte 4, so byte 5
        // must still be 'x'. For a maximum of 100 that index would be outside the buffer, and the
        // last byte is checked instead; the text is too short to reach it.
        EXPECT_EQ(buffer[c.maxBytes + 1 <= 100 ? c.maxBytes + 1 : 100], 'x')
            << "nothing past the maximum + 1 bytes";
    }
}

class KitView : public ::testing::Test {
  protected:
    void SetUp() override { interp = Mox_CreateInterp(); }
    void TearDown() override { Mox_DeleteInterp(interp); }

    // Turns the words into Args, has the request parsed into view, and returns the status once the
    // Args are freed. The caller finds the text of a single word in the member word.
    int Read(std::vector<const char *> words, ZelKitView *view)
    {
        std::vector<Arg> argv;
        for (const char *word : words) {
            argv.push_back(LangStringArg(word));
        }
        Mox_ResetResult(interp);
        int status = ZelKitViewRequest(interp, (int)argv.size(), argv.data(), view);
        // Copied while the Args still exist, since view->word may refer to one of them.
        if (view->word != nullptr) {
            word = LangString(view->word);
        }
        for (Arg arg : argv) {
            LangFreeArg(arg);
        }
        return status;
    }

    Mox_Interp *interp = nullptr;
    std::string word;
};

TEST_F(KitView, ReadsNoWordOneWordOrAScrollRequest)
{
    ZelKitView view;
    ASSERT_EQ(Read({".e", "xview"}, &view), MOX_OK);
    EXPECT_EQ(view.kind, ZEL_KIT_VIEW_GET);
    ASSERT_EQ(Read({".e", "xview", "end"}, &view), MOX_OK);
    EXPECT_EQ(view.kind, ZEL_KIT_VIEW_WORD);
    EXPECT_EQ(word, "end");
    ASSERT_EQ(Read({".e", "xview", "moveto", "0.25"}, &view), MOX_OK);
    EXPECT_EQ(view.kind, ZEL_KIT_VIEW_MOVETO);
    // An exact comparison works because 0.25 has an exact binary form.
    EXPECT_EQ(view.fraction, 0.25);
    // "p" is enough to choose pages, and the sign of the count is kept.
    ASSERT_EQ(Read({".e", "yview", "scroll", "-2", "p"}, &view), MOX_OK);
    EXPECT_EQ(view.kind, ZEL_KIT_VIEW_PAGES);
    EXPECT_EQ(view.count, -2);
    ASSERT_EQ(Read({".e", "yview", "scroll", "3", "units"}, &view), MOX_OK);
    EXPECT_EQ(view.kind, ZEL_KIT_VIEW_UNITS);
    EXPECT_EQ(view.count, 3);
}

TEST_F(KitView, ARefusedRequestKeepsTheParsersMessage)
{
    ZelKitView view;
    EXPECT_EQ(Read({".e", "xview", "jump", "1"}, &view), MOX_ERROR);
    EXPECT_STREQ(Mox_GetResult(interp), "unknown option \"jump\": must be moveto or scroll");
    EXPECT_EQ(Read({".e", "xview", "scroll", "1", "lines"}, &view), MOX_ERROR);
    EXPECT_STREQ(Mox_GetResult(interp), "bad argument \"lines\": must be units or pages");
}

} // namespace
