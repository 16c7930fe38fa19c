// The text, imagetext and image items: their sizes, what configure does
// with their images, and their pixels read back from the stand-in.
#include "ditems_fixture.h"

#include "pm/pmtest.h"
#include "pm/pmtest_gfx.h"

namespace {

// Checks text, imagetext and image items by size and by pixel: a test creates an item, configures
// it and perhaps its style, then compares the stored size or draws it on white paper and reads
// single pixels back. The images are swatches of one solid blue, so a pixel tells image,
// background and paper apart. Style here takes an item and option words and hides the fixture's
// lookup by name. Most drawings use flags 0x10, a foreground without a background, which leaves
// the paper visible around the item.
class StaticItems : public DItemTest {
  protected:
    void SetUp() override
    {
        DItemTest::SetUp();
        white = Pixel("#ffffff");
        blue = Pixel("#0000ff");
    }

    // The style of the item configured with the words.
    void Style(OrbDItem *item, const std::vector<const char *> &words)
    {
        // The options go straight to the type's style procedure, not through a style command. With
        // ARGV_ONLY the options not named keep their values. A failing ASSERT leaves only this
        // helper, and the calling test runs on.
        OrbDItemStyle *style = item->base.style;
        Mox_ResetResult(interp);
        ASSERT_EQ(style->base.diType->styleConfigureProc(style, (int)words.size(), Words(words),
                                                         ZEL_CONFIG_ARGV_ONLY),
                  0)
            << Result();
    }

    // The pels of rows y0..y1 of columns x0..x1 that are not paper.
    static int Inked(Pixmap p, int x0, int y0, int x1, int y1, LONG paper)
    {
        // Both ends of both ranges count, so callers pass the last row and column, not one past
        // them.
        int n = 0;
        for (int y = y0; y <= y1; y++) {
            for (int x = x0; x <= x1; x++) {
                n += Pel(p, x, y) != paper;
            }
        }
        return n;
    }

    static std::pair<int, int> Size(OrbDItem *item)
    {
        return {item->base.size[0], item->base.size[1]};
    }

    unsigned long white = 0, blue = 0;
};

TEST_F(StaticItems, ATextItemIsItsTextAndTwicePads)
{
    OrbDItem *text = Create("text");
    ASSERT_EQ(Configure(text, {}), 0) << Result();
    // The default pads are 2 on each side, so an empty item measures 2 + 2 each way.
    EXPECT_EQ(Size(text), std::make_pair(4, 4)) << "no text: the pads alone";
    ASSERT_EQ(Configure(text, {"-text", "hello"}), 0) << Result();
    OrbTextItem *t = (OrbTextItem *)text;
    EXPECT_EQ(t->txt.numChars, 5);
    EXPECT_GT(t->txt.textW, 10);
    EXPECT_GT(t->txt.textH, 5);
    EXPECT_EQ(Size(text), std::make_pair(t->txt.textW + 4, t->txt.textH + 4));
    int oneLine = t->txt.textH;
    ASSERT_EQ(Configure(text, {"-text", "two\nlines"}), 0);
    EXPECT_EQ(t->txt.textH, 2 * oneLine);
    // The pads count twice, so 5 adds 10 to the width. The item itself is not configured again:
    // the new size has to come from the style.
    Style(text, {"-padx", "5", "-pady", "0"});
    EXPECT_EQ(Size(text), std::make_pair(t->txt.textW + 10, t->txt.textH))
        << "a style change resizes its items";
}

TEST_F(StaticItems, AnImageTextItemReservesOnlyWhatItShows)
{
    MakeSwatch("pic", 10, 6, blue);
    OrbDItem *only_text = Create("imagetext");
    ASSERT_EQ(Configure(only_text, {"-text", "abc"}), 0) << Result();
    OrbImageTextItem *it = (OrbImageTextItem *)only_text;
    EXPECT_EQ(Size(only_text), std::make_pair(it->txt.textW + 4, it->txt.textH + 4))
        << "no image: no gap either";

    // The width is the image's 10, a gap of 4 and pads of 4, 18 in all; the height is 6 + 4 = 10.
    // The gap follows from having an image, not from having text beside it.
    OrbDItem *only_image = Create("imagetext");
    ASSERT_EQ(Configure(only_image, {"-image", "pic"}), 0) << Result();
    EXPECT_EQ(Size(only_image), std::make_pair(10 + 4 + 4, 6 + 4)) << "the gap stays";

    // ARGV_ONLY keeps the image set above, as options not named are left alone. The expected text
    // size is read from the other item, which has the same text and the same default style.
    ASSERT_EQ(Configure(only_image, {"-text", "abc", "-showimage", "0", "-showtext", "0"},
                        ZEL_CONFIG_ARGV_ONLY),
              0);
    EXPECT_EQ(Size(only_image), std::make_pair(10 + 4 + it->txt.textW + 4,
                                              std::max(6, it->txt.textH) + 4))
        << "hidden parts keep their room";
}

TEST_F(StaticItems, AHiddenImageLeavesTheTextInPlace)
{
    MakeSwatch("pic", 10, 6, blue);
    OrbDItem *item = Create("imagetext");
    ASSERT_EQ(Configure(item, {"-image", "pic", "-text", "abc"}), 0) << Result();
    // Black on white paper, so that the text is sure to show in the pixel counts.
    Style(item, {"-foreground", "#000000"});
    Pixmap shown = Paper(80, 30, white);
    Orb_DItemDisplay(shown, nullptr, item, 0, 0, 80, 30, 0x10);
    ASSERT_EQ(Configure(item, {"-showimage", "0"}, ZEL_CONFIG_ARGV_ONLY), 0);
    Pixmap hidden = Paper(80, 30, white);
    Orb_DItemDisplay(hidden, nullptr, item, 0, 0, 80, 30, 0x10);

    // With a left pad of 2, an image of 10 and a gap of 4, the text starts at column 16. The
    // columns before it belong to the image and its gap alone, and the loop below compares the
    // text from 16 on.
    EXPECT_GT(Inked(shown, 2, 0, 15, 29, (LONG)white), 0) << "the image";
    EXPECT_EQ(Inked(hidden, 0, 0, 15, 29, (LONG)white), 0) << "no image";
    int inkedText = 0;
    for (int y = 0; y < 30; y++) {
        for (int x = 16; x < 80; x++) {
            EXPECT_EQ(Pel(shown, x, y), Pel(hidden, x, y)) << x << "," << y;
            inkedText += Pel(shown, x, y) != (LONG)white;
        }
    }
    // Without this, two drawings that both lost their text would compare equal.
    EXPECT_GT(inkedText, 0) << "the text, in the same place";
}

TEST_F(StaticItems, AnImageItemIsItsImageAndThePads)
{
    MakeSwatch("pic", 10, 6, blue);
    OrbDItem *image = Create("image");
    // Text items differ: they have their default style as soon as they are created.
    EXPECT_EQ(image->base.style, nullptr) << "no style before the first configure";
    ASSERT_EQ(Configure(image, {"-image", "pic"}), 0) << Result();
    EXPECT_EQ(StyleOf(image), "style.t:image");
    EXPECT_EQ(Size(image), std::make_pair(10, 6));
    // The new pad is stored in the style, but the item's size is stale until the item is
    // configured again; then it is 10 + 2 * 3 = 16. Code that changes an image style and needs
    // sizes at once must not rely on the item being told.
    Style(image, {"-padx", "3"});
    EXPECT_EQ(Size(image), std::make_pair(10, 6)) << "an image style tells its items nothing";
    ASSERT_EQ(Configure(image, {}, ZEL_CONFIG_ARGV_ONLY), 0);
    EXPECT_EQ(Size(image), std::make_pair(16, 6)) << "the next configure takes the pads";
}

TEST_F(StaticItems, AChangedImageReachesTheWidget)
{
    MakeSwatch("pic", 10, 6, blue);
    OrbDItem *image = Create("image");
    OrbDItem *both = Create("imagetext");
    ASSERT_EQ(Configure(image, {"-image", "pic"}), 0) << Result();
    ASSERT_EQ(Configure(both, {"-image", "pic"}), 0) << Result();
    // Configuring may have reported sizes already; only the reports of the resize are to be left.
    holder->sizeChanged.clear();
    ResizeSwatch("pic", 30, 20);
    EXPECT_EQ(Size(image), std::make_pair(30, 20));
    // Both sizes are taken anew from the image, though neither item is configured again. The gap
    // and the pads stay at 4 each, so the width is 38 and the height 24.
    EXPECT_EQ(Size(both), std::make_pair(30 + 4 + 4, 20 + 4));
    EXPECT_EQ(holder->sizeChanged, (std::vector<OrbDItem *>{both, image}))
        << "newest instance first";
}

TEST_F(StaticItems, AnImageThatIsNotThereFailsAndIsNotDrawn)
{
    MakeSwatch("pic", 10, 6, blue);
    OrbDItem *image = Create("image");
    ASSERT_EQ(Configure(image, {"-image", "pic"}), 0) << Result();
    Pixmap before = Paper(20, 10, white);
    Orb_DItemDisplay(before, nullptr, image, 0, 0, 20, 10, 0x10);
    // The image stands at the left edge and is centred downwards: 10 - 6 leaves 4 rows, so it
    // covers rows 2 to 7, and (1, 4) lies inside it.
    EXPECT_EQ(Pel(before, 1, 4), (LONG)blue);

    // The failed configure does not keep the old image, as the empty drawing below shows. This is
    // unlike a failed -style or -itemtype, which leaves the former value.
    EXPECT_EQ(Configure(image, {"-image", "nosuch"}, ZEL_CONFIG_ARGV_ONLY), 1);
    EXPECT_EQ(Result(), "image \"nosuch\" doesn't exist");
    Pixmap after = Paper(20, 10, white);
    Orb_DItemDisplay(after, nullptr, image, 0, 0, 20, 10, 0x10);
    EXPECT_EQ(Inked(after, 0, 0, 19, 9, (LONG)white), 0);
}

TEST_F(StaticItems, TheStateFlagsGiveTheStateColours)
{
    OrbDItem *text = Create("text");
    ASSERT_EQ(Configure(text, {"-text", "W"}), 0) << Result();
    // The nw anchor puts the item at the box's corner, so its text lies inside the pads at known
    // pixels whatever the font measures.
    Style(text, {"-background", "#ff0000", "-foreground", "#000000", "-selectbackground",
                 "#00ff00", "-selectforeground", "#ff00ff", "-anchor", "nw"});
    const struct {
        int flags;
        const char *bg, *fg;
    } cases[] = {{0x11, "#ff0000", "#000000"}, {0x44, "#00ff00", "#ff00ff"}};
    for (const auto &c : cases) {
        Pixmap p = Paper(40, 30, white);
        Orb_DItemDisplay(p, nullptr, text, 0, 0, 40, 30, c.flags);
        // The far corner of the box lies away from the text, so it shows the bare background.
        EXPECT_EQ(Pel(p, 39, 29), (LONG)Pixel(c.bg)) << std::hex << c.flags;
        // The pads take two columns and two rows at each side, so the text's last possible ones
        // are the size less 3.
        EXPECT_GT(Inked(p, 2, 2, text->base.size[0] - 3, text->base.size[1] - 3, (LONG)Pixel(c.bg)),
                  0);
        int fore = 0;
        for (int y = 0; y < 30; y++) {
            for (int x = 0; x < 40; x++) {
                LONG pel = Pel(p, x, y);
                // Only the two state colours may occur: a pixel of white paper would mean the
                // background had not filled the box.
                EXPECT_TRUE(pel == (LONG)Pixel(c.bg) || pel == (LONG)Pixel(c.fg)) << x << "," << y;
                fore += pel == (LONG)Pixel(c.fg);
            }
        }
        EXPECT_GT(fore, 0) << std::hex << c.flags;
    }
}

TEST_F(StaticItems, AWideItemStaysInsideItsCell)
{
    MakeSwatch("wide", 50, 10, blue);
    OrbDItem *image = Create("image");
    ASSERT_EQ(Configure(image, {"-image", "wide"}), 0) << Result();
    Pixmap p = Paper(200, 10, white);
    // Counted after the paper is made, so that nothing made for it is taken for the drawing's own.
    ULONG bitmaps = PmTestCountBitmaps();
    Orb_DItemDisplay(p, nullptr, image, 100, 0, 30, 10, 0x10);
    // The swatch notes the bitmap count at the moment it is drawn, so one more than before means
    // it went into a temporary pixmap.
    EXPECT_EQ(swatchDrawnWithBitmaps, bitmaps + 1) << "through a cell-sized pixmap";
    EXPECT_EQ(PmTestCountBitmaps(), bitmaps) << "freed again";
    // The cell covers columns 100 to 129. The image is 50 wide and would reach column 149 if it
    // were not cut off.
    for (int x = 0; x < 200; x++) {
        EXPECT_EQ(Pel(p, x, 5), (LONG)(x >= 100 && x < 130 ? blue : white)) << x;
    }
}

TEST_F(StaticItems, AnItemThatFitsDrawsStraightIn)
{
    MakeSwatch("small", 20, 10, blue);
    OrbDItem *image = Create("image");
    ASSERT_EQ(Configure(image, {"-image", "small"}), 0) << Result();
    Pixmap p = Paper(60, 10, white);
    ULONG bitmaps = PmTestCountBitmaps();
    Orb_DItemDisplay(p, nullptr, image, 10, 0, 30, 10, 0x10);
    EXPECT_EQ(swatchDrawnWithBitmaps, bitmaps) << "no pixmap";
    EXPECT_EQ(Pel(p, 10, 5), (LONG)blue);
    EXPECT_EQ(Pel(p, 29, 5), (LONG)blue);
    // Column 30 is still inside the box, which runs to 39, but the image ends at 29 and no
    // background was asked for.
    EXPECT_EQ(Pel(p, 30, 5), (LONG)white);
}

TEST_F(StaticItems, WithoutAPixmapTheItemIsNotClipped)
{
    MakeSwatch("wide", 50, 10, blue);
    OrbDItem *image = Create("image");
    ASSERT_EQ(Configure(image, {"-image", "wide"}), 0) << Result();
    Pixmap p = Paper(200, 10, white);
    // Switched on only after the paper is made and off again before its pixels are read, so that
    // the failure strikes the drawing alone. The drawing then falls back to the drawable itself
    // and loses its clipping: all 50 columns appear, 100 to 149.
    PmTestGfxFailCreatePS(1);
    Orb_DItemDisplay(p, nullptr, image, 100, 0, 30, 10, 0x10);
    PmTestGfxFailCreatePS(0);
    EXPECT_EQ(Pel(p, 99, 5), (LONG)white);
    EXPECT_EQ(Pel(p, 100, 5), (LONG)blue);
    EXPECT_EQ(Pel(p, 149, 5), (LONG)blue) << "straight into the drawable";
    EXPECT_EQ(Pel(p, 150, 5), (LONG)white);
}

TEST_F(StaticItems, TheBackgroundFillsTheBoxWhereverTheAnchorPlacesTheItem)
{
    MakeSwatch("pic", 10, 6, blue);
    OrbDItem *image = Create("image");
    ASSERT_EQ(Configure(image, {"-image", "pic"}), 0) << Result();
    Style(image, {"-anchor", "se", "-background", "#ff0000"});
    unsigned long red = Pixel("#ff0000");
    Pixmap p = Paper(40, 20, white);
    // The box covers x 5 to 24 and y 5 to 14. At the se anchor the image moves by the spare 10 and
    // 4, to (15, 9), and ends exactly at the box's last pixel (24, 14).
    Orb_DItemDisplay(p, nullptr, image, 5, 5, 20, 10, 0x11);
    EXPECT_EQ(Pel(p, 5, 5), (LONG)red) << "the box's corner";
    EXPECT_EQ(Pel(p, 15, 9), (LONG)blue) << "the image at the bottom right";
    EXPECT_EQ(Pel(p, 24, 14), (LONG)blue);
    EXPECT_EQ(Pel(p, 25, 14), (LONG)white) << "nothing right of the box";
    EXPECT_EQ(Pel(p, 24, 15), (LONG)white) << "nor below it";
}

TEST_F(StaticItems, ABitmapDrawsItsOnesInTheForeground)
{
    // The lowest bit is the leftmost pixel, and a row of 8 pixels takes one byte.
    static char bits[] = {0x0f, 0x30};   // row 0: x 0-3; row 1: x 4-5
    ASSERT_EQ(Zel_DefineBitmap(interp, Zel_GetUid("ditemBits"), bits, 8, 2), 0) << Result();
    OrbDItem *item = Create("imagetext");
    ASSERT_EQ(Configure(item, {"-bitmap", "ditemBits"}), 0) << Result();
    EXPECT_EQ(Size(item), std::make_pair(8 + 4 + 4, 2 + 4));
    Style(item, {"-foreground", "#0000ff", "-background", "#ff0000", "-anchor", "nw"});
    unsigned long red = Pixel("#ff0000");
    Pixmap p = Paper(20, 6, white);
    Orb_DItemDisplay(p, nullptr, item, 0, 0, 20, 6, 0x10);
    // The bitmap starts at (2, 2), behind the pads. Its zeros come out in the style's background
    // although the flags ask for no background; only the area around the bitmap stays paper.
    for (int x = 0; x < 8; x++) {
        EXPECT_EQ(Pel(p, 2 + x, 2), (LONG)(x < 4 ? blue : red)) << x;
        EXPECT_EQ(Pel(p, 2 + x, 3), (LONG)(x == 4 || x == 5 ? blue : red)) << x;
    }
    EXPECT_EQ(Pel(p, 0, 0), (LONG)white) << "no background asked for";
}

TEST_F(StaticItems, NothingIsDrawnIntoAnEmptyBox)
{
    OrbDItem *text = Create("text");
    ASSERT_EQ(Configure(text, {"-text", "x"}), 0);
    Pixmap p = Paper(10, 10, white);
    // A width of 0 and then a negative height. The flags ask for a background too, so neither text
    // nor fill may reach the paper.
    Orb_DItemDisplay(p, nullptr, text, 0, 0, 0, 10, 0x11);
    Orb_DItemDisplay(p, nullptr, text, 0, 0, 10, -1, 0x11);
    EXPECT_EQ(Inked(p, 0, 0, 9, 9, (LONG)white), 0);
}

} // namespace
