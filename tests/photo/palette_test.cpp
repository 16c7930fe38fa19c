/*
 * palette_test.cpp --
 *
 *	Colour tables on an 8-bit device with a palette manager: the default
 *	palette of the visual, the ramp of a palette, palettes that shrink
 *	while the colormap is full down to black and white, colours taken
 *	from tables nobody uses, and the colours a dithered photo shows.
 *	Each test has a colormap of its own, partly filled to leave the room
 *	it needs (the window's white and black, which every instance asks
 *	for, take two entries of it).
 */
#include <gtest/gtest.h>

#include "photo_helpers.h"

namespace {

void
ignoreChange(ClientData, int, int, int, int, int, int)
{
}

class PaletteTest : public PhotoCase {
  protected:
    void SetUp() override
    {
        PhotoCase::SetUp();
        cmap_ = XCreateColormap(mainWin->display, None, mainWin->visual, 0);
        ASSERT_NE(cmap_, None);
        win_ = Window("w", cmap_);
    }
    void TearDown() override
    {
        PhotoTestPaletteFull(false);
        for (Zel_Image *use : uses_) {
            Zel_FreeImage(use);
        }
        PhotoCase::TearDown();
        Zel_DestroyWindow(win_);
        Drain();
        XFreeColormap(mainWin->display, cmap_);
    }

    /* Takes colours of the colormap until `room` entries are left. */
    void LeaveRoom(int room)
    {
        int capacity = 255;     /* the device's highest index: its entries */
        for (int i = 0; i < capacity - room; i++) {
            XColor c = {};
            c.red = (unsigned short)(i << 8);
            c.green = 0x1200;
            c.blue = 0x3400;
            ASSERT_TRUE(XAllocColor(mainWin->display, cmap_, &c)) << i;
        }
    }
    /* The instance of a use of the image in the test's window. */
    PhotoInstanceRecord *Use(const char *name)
    {
        Zel_Image *use = Zel_GetImage(interp, win_, name, ignoreChange, NULL);
        EXPECT_NE(use, nullptr) << Result();
        if (use == nullptr) {
            return nullptr;
        }
        uses_.push_back(use);
        return (PhotoInstanceRecord *)use->instanceData;
    }
    void Release(PhotoInstanceRecord *instance)
    {
        for (size_t i = 0; i < uses_.size(); i++) {
            if (uses_[i]->instanceData == instance) {
                Zel_FreeImage(uses_[i]);
                uses_.erase(uses_.begin() + (long)i);
                return;
            }
        }
    }

    Colormap cmap_ = None;
    Zel_Window *win_ = nullptr;
    std::vector<Zel_Image *> uses_;
};

TEST_F(PaletteTest, AnEightBitPseudoColorVisualGetsSevenSevenFour)
{
    Make("default");
    PhotoInstanceRecord *instance = Use("default");
    EXPECT_EQ(instance->visInfo.c_class, PseudoColor);
    EXPECT_STREQ(instance->defaultPalette, "7/7/4");
    EXPECT_EQ(instance->colorTable->numColors, 196);
    EXPECT_TRUE(instance->colorTable->flags & PHOTO_COLOR_WINDOW);
}

TEST_F(PaletteTest, AFourLevelRampWithGammaOne)
{
    Make("ramp", {Word("-palette"), Word("4")});
    AllocColorRecorder recorder;
    Use("ramp");
    ASSERT_EQ(recorder.asked.size(), 4u);
    std::vector<int> reds, greys;
    for (const XColor &c : recorder.asked) {
        reds.push_back(c.red);
        greys.push_back(c.red == c.green && c.green == c.blue);
    }
    EXPECT_EQ(reds, (std::vector<int>{0, 21845, 43690, 65535}));
    EXPECT_EQ(greys, (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(PaletteTest, AFullColormapShrinksThePaletteToFiveFiveThree)
{
    LeaveRoom(100);
    Make("shrunk");
    PhotoInstanceRecord *instance = Use("shrunk");
    EXPECT_EQ(instance->colorTable->numColors, 75) << "5 x 5 x 3";
    EXPECT_FALSE(instance->colorTable->flags & PHOTO_BLACK_AND_WHITE);
}

TEST_F(PaletteTest, WhenNotEvenTwoTwoTwoFitsTheTableIsBlackAndWhite)
{
    PhotoTestPaletteFull(true);
    PhotoMasterRecord *p = Make("bw");
    ASSERT_EQ(Photo(p, {Word("put"), Rows({{"white", "black"}})}), 0) << Result();
    PhotoInstanceRecord *instance = Use("bw");
    EXPECT_TRUE(instance->colorTable->flags & PHOTO_BLACK_AND_WHITE);
    EXPECT_EQ(instance->colorTable->numColors, 0);
    EXPECT_EQ(instance->image->bits_per_pixel, 1) << "dithered into bitmaps";
}

TEST_F(PaletteTest, AMonochromePaletteHalvesUntilItFits)
{
    LeaveRoom(100);
    Make("grey", {Word("-palette"), Word("256")});
    AllocColorRecorder recorder;
    PhotoInstanceRecord *instance = Use("grey");
    EXPECT_EQ(instance->colorTable->numColors, 64) << "256 and 128 did not fit";
    EXPECT_FALSE(instance->colorTable->flags & PHOTO_COLOR_WINDOW);
    int attempts = 0;
    for (const XColor &c : recorder.asked) {
        attempts += c.red == 0;     /* every ramp starts at black */
    }
    EXPECT_EQ(attempts, 3) << "256, 128, then 64";
}

TEST_F(PaletteTest, AMonochromePaletteEndsAtBlackAndWhite)
{
    PhotoTestPaletteFull(true);
    Make("nogrey", {Word("-palette"), Word("256")});
    AllocColorRecorder recorder;
    PhotoInstanceRecord *instance = Use("nogrey");
    EXPECT_TRUE(instance->colorTable->flags & PHOTO_BLACK_AND_WHITE);
    std::vector<int> tried;
    for (const XColor &c : recorder.asked) {
        if (c.red == 0) {
            tried.push_back(0);
        }
    }
    EXPECT_EQ(tried.size(), 7u) << "256, 128, 64, 32, 16, 8 and 4 were each tried";
}

TEST_F(PaletteTest, ColoursAreTakenOnlyFromTablesNotInUse)
{
    LeaveRoom(230);
    Make("first", {Word("-palette"), Word("5/5/5"), Word("-gamma"), Word("2")});
    Make("second", {Word("-palette"), Word("6/6/6")});
    PhotoInstanceRecord *first = Use("first");
    PhotoColorTable *firstTable = first->colorTable;
    EXPECT_EQ(firstTable->numColors, 125);

    /* In use: the second palette has to shrink to the room left. */
    PhotoInstanceRecord *second = Use("second");
    EXPECT_EQ(second->colorTable->numColors, 125) << "6/6/6 shrinks to 5/5/5";
    EXPECT_EQ(firstTable->numColors, 125);
    Release(second);
    Drain();

    /* Not in use (its instance waits for idle time): its colours go. */
    Release(first);
    EXPECT_EQ(firstTable->liveRefCount, 0);
    Make("third", {Word("-palette"), Word("6/6/6")});
    PhotoInstanceRecord *third = Use("third");
    EXPECT_EQ(third->colorTable->numColors, 216);
    EXPECT_EQ(firstTable->numColors, 0) << "reclaimed";
    EXPECT_EQ(firstTable->pixelMap, nullptr);
}

TEST_F(PaletteTest, AnotherGammaMayTakeColoursAndOneKeySharesATable)
{
    LeaveRoom(200);
    Make("a", {Word("-palette"), Word("5/5/5")});
    PhotoInstanceRecord *a = Use("a");
    PhotoColorTable *table = a->colorTable;
    Release(a);
    Make("b", {Word("-palette"), Word("5/5/5"), Word("-gamma"), Word("2")});
    PhotoInstanceRecord *b = Use("b");
    EXPECT_NE(b->colorTable, table) << "another gamma, another table";
    EXPECT_EQ(table->numColors, 0) << "whose colours a table of another gamma may take";

    Make("c", {Word("-palette"), Word("5/5/5"), Word("-gamma"), Word("2")});
    PhotoInstanceRecord *c = Use("c");
    EXPECT_EQ(c->colorTable, b->colorTable) << "the same key shares the table";
    EXPECT_EQ(b->colorTable->numColors, 125);
}

TEST_F(PaletteTest, APaletteTheVisualCannotShowIsIgnoredForTheWindow)
{
    PhotoMasterRecord *p = Make("wide", {Word("-palette"), Word("16/16/16")});
    PhotoInstanceRecord *instance = Use("wide");
    EXPECT_STREQ(instance->palette, "7/7/4");
    EXPECT_STREQ(p->palette, "16/16/16") << "the option keeps its value";
    ASSERT_EQ(Photo(p, {Word("configure"), Word("-palette"), Word("3/3/3")}), 0) << Result();
    EXPECT_STREQ(instance->palette, "3/3/3") << "one that fits is taken";
    EXPECT_EQ(instance->colorTable->numColors, 27);
}

/* The strips hold indices into the table's pixels, which the port maps
 * through the pixel table: the pixmap shows the allocated colours. */
TEST_F(PaletteTest, DitheredPixelsShowTheirColoursThroughThePalette)
{
    LeaveRoom(220);
    PhotoMasterRecord *p = Make("shown");
    ASSERT_EQ(Photo(p, {Word("put"), Rows({{"red", "#00ff00", "blue", "white", "black"}})}), 0)
        << Result();
    PhotoInstanceRecord *instance = Use("shown");
    std::vector<unsigned long> shown;
    for (int x = 0; x < 5; x++) {
        shown.push_back(PhotoTestEntryRGB(cmap_, (unsigned long)PhotoTestPel(instance->pixels, x, 0)));
    }
    EXPECT_EQ(shown, (std::vector<unsigned long>{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000}));

    PhotoMasterRecord *grey = Make("grey", {Word("-palette"), Word("8")});
    ASSERT_EQ(Photo(grey, {Word("put"), Rows({{"white", "black"}})}), 0) << Result();
    PhotoInstanceRecord *greyInstance = Use("grey");
    EXPECT_EQ(PhotoTestEntryRGB(cmap_, (unsigned long)PhotoTestPel(greyInstance->pixels, 0, 0)),
              0xFFFFFFUL);
    EXPECT_EQ(PhotoTestEntryRGB(cmap_, (unsigned long)PhotoTestPel(greyInstance->pixels, 1, 0)),
              0UL);
}

} // namespace
