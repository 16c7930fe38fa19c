/*
 * bitmap_test.cpp --
 *
 *	Instances of bitmap images: one per window, shared by the uses in
 *	it, gone with the last of them, their 1-bit pixmaps given back; and
 *	the pixels a bitmap draws over a coloured drawable.
 */
#include "pixmap/image_fixture.h"

#include "zel/api.h"
#include "zel/image.h"
#include "zel/window.h"

namespace {

const unsigned long kRed = 0xFF0000, kWhite = 0xFFFFFF, kGreen = 0x00FF00;

void
ignoreChange(ClientData, int, int, int, int, int, int)
{
}

// In this format the lowest bit of a byte is the leftmost pixel. 0x01 therefore sets (0, 0), the
// top left corner, and 0x80 sets (7, 1), the bottom right one.
const char kData[] = "#define b_width 8\n#define b_height 2\n"
                     "static char b_bits[] = { 0x01, 0x80 };";

class BitmapTest : public ImageModuleTest {
  protected:
    // A failed lookup is reported here with the interpreter's message, but null is still returned
    // to the caller.
    Zel_Image *Use(Zel_Window *winPtr, const char *name)
    {
        Zel_Image *image = Zel_GetImage(interp, winPtr, name, ignoreChange, NULL);
        EXPECT_NE(image, nullptr) << Result();
        return image;
    }
};

TEST_F(BitmapTest, AnInstancePerWindowGoesWithItsLastUse)
{
    ASSERT_EQ(Image({"create", "bitmap", "shared", "-data", kData, "-maskdata", kData}), 0)
        << Result();
    Zel_Window *a = Window("a"), *b = Window("b");
    // Both windows exist before the bitmaps are counted, so whatever making them creates is
    // already in the starting number.
    Zel_MakeWindowExist(a);
    Zel_MakeWindowExist(b);
    // Counts are compared with this start. An instance costs two pixmaps: the first use in a gives
    // +2, the second nothing, the use in b +4 altogether, and the frees lead back through +2 to
    // the start.
    unsigned long none = ImageTestCountBitmaps();
    Zel_Image *first = Use(a, "shared");
    unsigned long one = ImageTestCountBitmaps();
    EXPECT_EQ(one, none + 2) << "the bits and the mask";
    Zel_Image *second = Use(a, "shared");
    EXPECT_EQ(first->instanceData, second->instanceData) << "one instance in one window";
    EXPECT_EQ(ImageTestCountBitmaps(), one);
    Zel_Image *other = Use(b, "shared");
    EXPECT_NE(other->instanceData, first->instanceData) << "another in another window";
    EXPECT_EQ(ImageTestCountBitmaps(), one + 2);
    // The first of two uses in a: the instance has to outlive it for the sake of the second.
    Zel_FreeImage(first);
    EXPECT_EQ(ImageTestCountBitmaps(), one + 2) << "still used in a";
    Zel_FreeImage(second);
    EXPECT_EQ(ImageTestCountBitmaps(), one) << "gone at once with its last use";
    Zel_FreeImage(other);
    EXPECT_EQ(ImageTestCountBitmaps(), none);
    Image({"delete", "shared"});
    Zel_DestroyWindow(a);
    Zel_DestroyWindow(b);
}

// With an empty background the clear bits leave the green below untouched; with a colour they are
// painted as well. The set bits are red both ways.
TEST_F(BitmapTest, TheForegroundAloneOrTheWholeRectangle)
{
    ASSERT_EQ(Image({"create", "bitmap", "drawn", "-data", kData, "-foreground", "red"}), 0)
        << Result();
    Zel_Window *w = Window("drawn");
    Zel_Image *use = Use(w, "drawn");
    struct Case {
        const char *background;
        std::vector<long> row0, row1;
    } cases[] = {
        {"", {(long)kRed, (long)kGreen}, {(long)kGreen, (long)kGreen}},
        {"white", {(long)kRed, (long)kWhite}, {(long)kWhite, (long)kWhite}},
    };
    for (const Case &c : cases) {
        // Creating the image again under its name changes what the existing use draws, so the use
        // is got once, before the loop.
        ASSERT_EQ(Image({"create", "bitmap", "drawn", "-data", kData, "-foreground", "red",
                         "-background", c.background}),
                  0)
            << Result();
        // A newly filled pixmap for each case, so that white or red left from an earlier drawing
        // cannot pass for this one's.
        Pixmap target = ImageTestFilledPixmap(w, 8, 2, kGreen);
        Zel_RedrawImage(use, 0, 0, 8, 2, target, 0, 0);
        EXPECT_EQ(ImageTestPel(target, 0, 0), c.row0[0]) << c.background;
        EXPECT_EQ(ImageTestPel(target, 1, 0), c.row0[1]) << c.background;
        EXPECT_EQ(ImageTestPel(target, 0, 1), c.row1[0]) << c.background;
        // The one set bit of the second row, from 0x80.
        EXPECT_EQ(ImageTestPel(target, 7, 1), (long)kRed) << c.background;
        Zel_FreePixmap(w->display, target);
    }
    // The use goes before the image, and both before the window they were drawn for.
    Zel_FreeImage(use);
    Image({"delete", "drawn"});
    Zel_DestroyWindow(w);
}

} // namespace
