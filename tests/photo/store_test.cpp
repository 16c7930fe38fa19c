/*
 * store_test.cpp --
 *
 *	Blocks stored into photos through the module's table: a block
 *	repeated over an area, zoomed and subsampled stores, stores cut by a
 *	fixed size, stores within one image, coordinates past 16 bits, and
 *	sizes beyond the limit refused by the commands and the table alike.
 */
#include <gtest/gtest.h>

#include "photo_helpers.h"

namespace {

using Strings = std::vector<std::string>;

// Stores a pattern whose colours name their own coordinates, then compares rows against P, so a
// failure shows which source pixel landed where. The block returned by Pattern points into
// pixels_, so it holds only until the next Pattern call or the end of the test.
class StoreTest : public PhotoCase {
  protected:
    /* A block of w x h pixels whose pixel (x, y) is (x, y, 9). */
    Zel_PhotoBlock Pattern(int w, int h)
    {
        pixels_.assign((size_t)w * h * 3, 0);
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                unsigned char *p = &pixels_[((size_t)y * w + x) * 3];
                p[0] = (unsigned char)x;
                p[1] = (unsigned char)y;
                p[2] = 9;
            }
        }
        // A row is w * 3 bytes and a pixel 3, with red, green and blue at offsets 0, 1 and 2.
        return Zel_PhotoBlock{pixels_.data(), w, h, w * 3, 3, 0, 1, 2};
    }
    static std::string P(int x, int y)
    {
        // Gives the same text as Pixel does for a pattern pixel, so P(2, 1) is "020109".
        // Coordinates must stay below 256 to fit two digits.
        char text[8];
        snprintf(text, sizeof(text), "%02x%02x09", x, y);
        return text;
    }

    std::vector<unsigned char> pixels_;
};

TEST_F(StoreTest, ASmallerBlockIsRepeatedOverTheArea)
{
    PhotoMasterRecord *p = Make("tiles");
    Zel_PhotoBlock block = Pattern(2, 2);
    // The area is larger than the block both ways, so column 4 takes block column 4 % 2 = 0 and
    // row 2 takes block row 0.
    zelimgphotoVtab.Zel_PhotoStoreBlock(p, &block, 0, 0, 5, 3);
    EXPECT_EQ(p->width, 5);
    EXPECT_EQ(p->height, 3);
    EXPECT_EQ(Row(p, 0, 0, 4), (Strings{P(0, 0), P(1, 0), P(0, 0), P(1, 0), P(0, 0)}));
    EXPECT_EQ(Row(p, 1, 0, 4), (Strings{P(0, 1), P(1, 1), P(0, 1), P(1, 1), P(0, 1)}));
    EXPECT_EQ(Row(p, 2, 0, 4), Row(p, 0, 0, 4)) << "row 2 takes the block's first row";
}

TEST_F(StoreTest, ZoomAndSubsampleTakeEveryOtherPixelThreeTimes)
{
    PhotoMasterRecord *p = Make("zoomed");
    Zel_PhotoBlock block = Pattern(5, 1);
    // A subsample of 2 picks columns 0, 2 and 4 of the five, and a zoom of 3 writes each three
    // times, which fills the width of 9 exactly.
    zelimgphotoVtab.Zel_PhotoStoreScaledBlock(p, &block, 0, 0, 9, 1, 3, 1, 2, 1);
    EXPECT_EQ(Row(p, 0, 0, 8), (Strings{P(0, 0), P(0, 0), P(0, 0), P(2, 0), P(2, 0), P(2, 0),
                                        P(4, 0), P(4, 0), P(4, 0)}));
}

TEST_F(StoreTest, NegativeSubsampleMirrorsAndZeroRepeatsOnePixel)
{
    PhotoMasterRecord *p = Make("mirrored");
    Zel_PhotoBlock block = Pattern(4, 2);
    // With negative steps on both axes reading starts at the block's last pixel, so (0, 0)
    // receives (3, 1) and the second row receives the block's first.
    zelimgphotoVtab.Zel_PhotoStoreScaledBlock(p, &block, 0, 0, 4, 2, 1, 1, -1, -1);
    EXPECT_EQ(Row(p, 0, 0, 3), (Strings{P(3, 1), P(2, 1), P(1, 1), P(0, 1)}));
    EXPECT_EQ(Row(p, 1, 0, 3), (Strings{P(3, 0), P(2, 0), P(1, 0), P(0, 0)}));
    // A step of 0 never leaves column 0, so the four pixels are the same.
    zelimgphotoVtab.Zel_PhotoStoreScaledBlock(p, &block, 0, 0, 4, 1, 1, 1, 0, 1);
    EXPECT_EQ(Row(p, 0, 0, 3), (Strings(4, P(0, 0))));
}

TEST_F(StoreTest, AFixedWidthCutsAStore)
{
    PhotoMasterRecord *p = Make("fixed", {Word("-width"), Number(10)});
    Zel_PhotoBlock block = Pattern(5, 1);
    // Columns 8 to 12 are asked for, but the fixed width of 10 leaves room for the first two only.
    zelimgphotoVtab.Zel_PhotoStoreBlock(p, &block, 8, 0, 5, 1);
    EXPECT_EQ(p->width, 10);
    EXPECT_EQ(Row(p, 0, 7, 9), (Strings{"000000", P(0, 0), P(1, 0)}))
        << "only columns 8 and 9";
    // The valid region must follow the cut: it covers neither the untouched column 7 nor the three
    // columns dropped.
    PhotoRect box;
    PhotoRegionBox(&p->validRegion, &box);
    EXPECT_EQ(box.x, 8);
    EXPECT_EQ(box.width, 2);
}

TEST_F(StoreTest, OverlappingStoresWithinOneImageGoInPixelOrder)
{
    PhotoMasterRecord *p = Make("shifted");
    Zel_PhotoBlock block = Pattern(4, 1);
    zelimgphotoVtab.Zel_PhotoStoreBlock(p, &block, 0, 0, 4, 1);
    // Source columns 0 to 2 go to columns 1 to 3 of the same row. Column 1 gets column 0, then
    // column 2 reads the column 1 just written, and so on. A copy that kept the old pixels would
    // give columns 0, 0, 1, 2 instead.
    ASSERT_EQ(Photo(p, {Word("copy"), Word("shifted"), Word("-from"), Number(0), Number(0),
                        Number(3), Number(1), Word("-to"), Number(1), Number(0)}),
              0)
        << Result();
    EXPECT_EQ(Row(p, 0, 0, 3), (Strings(4, P(0, 0))))
        << "each pixel copied reads the one written just before";
}

TEST_F(StoreTest, AStoreThatGrowsItsOwnImageReadsThePixelsAsTheyWere)
{
    PhotoMasterRecord *p = Make("grown");
    Zel_PhotoBlock block = Pattern(3, 2);
    zelimgphotoVtab.Zel_PhotoStoreBlock(p, &block, 0, 0, 3, 2);
    Zel_PhotoBlock own;
    // This block points into the image's own pixels, which the next store has to enlarge from 3 x
    // 2 to 5 x 3 while still reading from them.
    zelimgphotoVtab.Zel_PhotoPixels(p, &own);
    zelimgphotoVtab.Zel_PhotoStoreBlock(p, &own, 2, 1, 3, 2);
    EXPECT_EQ(p->width, 5);
    EXPECT_EQ(p->height, 3);
    EXPECT_EQ(Row(p, 1, 0, 4), (Strings{P(0, 1), P(1, 1), P(0, 0), P(1, 0), P(2, 0)}));
    // Source pixel (2, 1) is also where the store puts its first pixel. Finding its old colour at
    // (4, 2) shows that the source was read as it stood before the store, unlike the copy that
    // needs no growth.
    EXPECT_EQ(Row(p, 2, 2, 4), (Strings{P(0, 1), P(1, 1), P(2, 1)}));
}

TEST_F(StoreTest, CoordinatesPastSixteenBitsStayInTheValidRegion)
{
    PhotoMasterRecord *wide = Make("wide");
    Zel_PhotoBlock block = Pattern(2, 1);
    // 70000 does not fit 16 bits and would wrap to 4464, so a narrowed coordinate would show in
    // the box below.
    zelimgphotoVtab.Zel_PhotoStoreBlock(wide, &block, 70000, 0, 2, 1);
    zelimgphotoVtab.Zel_PhotoStoreBlock(wide, &block, 0, 3, 2, 1);
    PhotoRect box;
    PhotoRegionBox(&wide->validRegion, &box);
    // The box spans both stores: 70000 + 2 columns and 3 + 1 rows.
    EXPECT_EQ(box.width, 70002);
    EXPECT_EQ(box.height, 4);
    // Cutting one column forces a resize, which has to carry over column 70000, now the last one.
    ASSERT_EQ(Photo(wide, {Word("configure"), Word("-width"), Number(70001)}), 0) << Result();
    EXPECT_EQ(Pixel(wide, 70000, 0), P(0, 0)) << "carried over by the resize";
    EXPECT_EQ(Pixel(wide, 1, 3), P(1, 0));

    PhotoMasterRecord *tall = Make("tall");
    // 40000 fits an unsigned 16-bit number but not a signed one, so this catches the other way of
    // narrowing, here on the y axis.
    zelimgphotoVtab.Zel_PhotoStoreBlock(tall, &block, 0, 40000, 2, 1);
    ASSERT_EQ(Photo(tall, {Word("configure"), Word("-width"), Number(1)}), 0) << Result();
    EXPECT_EQ(Pixel(tall, 0, 40000), P(0, 0));
}

TEST_F(StoreTest, SizesBeyondTheLimitChangeNothing)
{
    PhotoMasterRecord *p = Make("guarded");
    Zel_PhotoBlock block = Pattern(3, 2);
    zelimgphotoVtab.Zel_PhotoStoreBlock(p, &block, 0, 0, 3, 2);
    const Strings before = Row(p, 1, 0, 2);
    // Each message gives the full size that was refused. Configure names one side and the other
    // comes from the image, hence 2000000000x2 and 3x2000000000; the zoomed copy multiplies 3 x 2
    // by 100000.
    struct Case {
        std::vector<Arg> words;
        const char *message;
    } cases[] = {
        {{Word("put"), Rows({{"red"}}), Word("-to"), Number(0), Number(0), Number(2000000000),
          Number(2000000000)},
         "image size 2000000000x2000000000 is too large"},
        {{Word("configure"), Word("-width"), Number(2000000000)}, "image size 2000000000x2 is too large"},
        {{Word("configure"), Word("-height"), Number(2000000000)}, "image size 3x2000000000 is too large"},
        {{Word("copy"), Word("guarded"), Word("-zoom"), Number(100000), Number(100000)},
         "image size 300000x200000 is too large"},
    };
    // The cases share one image, so a refused command must leave it unchanged for the next case
    // too.
    for (Case &c : cases) {
        EXPECT_EQ(Photo(p, c.words), 1);
        EXPECT_EQ(Result(), c.message);
        EXPECT_EQ(p->width, 3);
        EXPECT_EQ(p->height, 2);
        // A refused configure must not leave its width or height behind as the fixed size.
        EXPECT_EQ(p->userWidth, 0);
        EXPECT_EQ(p->userHeight, 0);
        EXPECT_EQ(Row(p, 1, 0, 2), before);
    }
}

TEST_F(StoreTest, TheTableStoresNothingBeyondTheLimitOrBeforeTheImage)
{
    PhotoMasterRecord *p = Make("table");
    Zel_PhotoBlock block = Pattern(2, 2);
    zelimgphotoVtab.Zel_PhotoStoreBlock(p, &block, 0, 0, 2, 2);
    // These calls hand back no error, so the size and pixels checked further down are the only
    // evidence that they did nothing.
    zelimgphotoVtab.Zel_PhotoStoreBlock(p, &block, 2000000000, 0, 1000, 1000);
    zelimgphotoVtab.Zel_PhotoStoreScaledBlock(p, &block, 0, 0, 2000000000, 2000000000, 2, 2, 1, 1);
    // A negative start drops the whole store, not just the column outside: otherwise column 0 of
    // row 1 would now hold P(1, 1).
    zelimgphotoVtab.Zel_PhotoStoreBlock(p, &block, -1, 0, 2, 2);
    zelimgphotoVtab.Zel_PhotoGrow(p, 2000000000, 2000000000);
    zelimgphotoVtab.Zel_PhotoFixSize(p, 2000000000, 2000000000);
    int width, height;
    zelimgphotoVtab.Zel_PhotoSize(p, &width, &height);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(p->userWidth, 0) << "the fixed size stays unset";
    EXPECT_EQ(Row(p, 1, 0, 1), (Strings{P(0, 1), P(1, 1)}));
    // Growing never shrinks a side: the width goes from 2 to 4, while the height stays 2 although
    // 1 is asked for.
    zelimgphotoVtab.Zel_PhotoGrow(p, 4, 1);
    EXPECT_EQ(p->width, 4);
    EXPECT_EQ(p->height, 2);
    // A height of 0 leaves that side unfixed, while the width is fixed and cut from 4 to 3.
    zelimgphotoVtab.Zel_PhotoFixSize(p, 3, 0);
    EXPECT_EQ(p->width, 3);
    EXPECT_EQ(p->userWidth, 3);
}

TEST_F(StoreTest, BlankKeepsTheSizeAndForgetsThePixels)
{
    PhotoMasterRecord *p = Make("blanked");
    Zel_PhotoBlock block = Pattern(3, 3);
    zelimgphotoVtab.Zel_PhotoStoreBlock(p, &block, 0, 0, 3, 3);
    ASSERT_EQ(Photo(p, {Word("blank")}), 0) << Result();
    EXPECT_EQ(p->width, 3);
    EXPECT_EQ(Row(p, 2, 0, 2), (Strings(3, "000000")));
    // Blanking empties the valid region and puts the dither position back at the origin, besides
    // zeroing the pixels.
    EXPECT_EQ(p->validRegion.count, 0);
    EXPECT_EQ(p->ditherX, 0);
    EXPECT_EQ(p->ditherY, 0);
}

} // namespace
