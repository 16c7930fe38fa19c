/*
 * instance_test.cpp --
 *
 *	Instances of photos on the 24-bit device: shared by the windows of
 *	one colormap, kept through a release and a new use before idle time,
 *	the strips that carry dithered rows, and the dither origin.
 */
#include <gtest/gtest.h>

#include "photo_helpers.h"

namespace {

// Checks when photo instances are shared, kept or disposed of, and which strips of pixels are sent
// to them. A test makes a photo, takes an instance of it through Use, and then reads the fields of
// the master and instance records directly, so the change callback has nothing to do. A released
// instance goes only at idle time, which is why Drain comes before a check that it is gone. A
// PutImageCounter records strips while it is in scope, so where it is declared decides which
// commands are counted.
void
ignoreChange(ClientData, int, int, int, int, int, int)
{
}

class InstanceTest : public PhotoCase {
  protected:
    Zel_Image *Use(Zel_Window *winPtr, const char *name)
    {
        Zel_Image *image = Zel_GetImage(interp, winPtr, name, ignoreChange, NULL);
        EXPECT_NE(image, nullptr) << Result();
        return image;
    }
    static PhotoInstanceRecord *Instance(Zel_Image *image)
    {
        return (PhotoInstanceRecord *)image->instanceData;
    }
    // The source is a single grey pixel, which the -to region repeats over the whole width x
    // height from the top left corner.
    void Fill(PhotoMasterRecord *p, int width, int height)
    {
        ASSERT_EQ(Photo(p, {Word("put"), Rows({{"#808080"}}), Word("-to"), Number(0), Number(0),
                            Number(width), Number(height)}),
                  0)
            << Result();
    }
};

TEST_F(InstanceTest, WindowsOfOneColormapShareAnInstance)
{
    PhotoMasterRecord *p = Make("shared");
    Fill(p, 4, 4);
    Zel_Window *a = Window("a"), *b = Window("b");
    Zel_Image *one = Use(a, "shared"), *two = Use(b, "shared");
    EXPECT_EQ(Instance(one), Instance(two));
    // One count for each use: two windows, two calls of Use.
    EXPECT_EQ(Instance(one)->refCount, 2);
    EXPECT_EQ(p->instances->next, nullptr) << "one instance";
    EXPECT_STREQ(Instance(one)->defaultPalette, "256/256/256");
    EXPECT_EQ(Instance(one)->width, 4);

    // Made with the main window's visual, so that the colormap is the only difference between c
    // and the other windows.
    Colormap other = XCreateColormap(mainWin->display, None, mainWin->visual, 0);
    Zel_Window *c = Window("c", other);
    Zel_Image *three = Use(c, "shared");
    EXPECT_NE(Instance(three), Instance(one)) << "another colormap, another instance";
    Zel_FreeImage(three);
    Zel_FreeImage(two);
    Zel_FreeImage(one);
    Drain();
    EXPECT_EQ(p->instances, nullptr);
    // The windows go after their images, and the colormap after the window that uses it.
    for (Zel_Window *w : {a, b, c}) {
        Zel_DestroyWindow(w);
    }
    XFreeColormap(mainWin->display, other);
}

TEST_F(InstanceTest, AnInstanceReleasedAndTakenAgainBeforeIdleKeepsItsPixmap)
{
    PhotoMasterRecord *p = Make("kept");
    Fill(p, 3, 3);
    Zel_Window *w = Window("w");
    Zel_Image *first = Use(w, "kept");
    PhotoInstanceRecord *instance = Instance(first);
    Pixmap pixels = instance->pixels;
    PhotoColorTable *table = instance->colorTable;
    Zel_FreeImage(first);
    // The record can still be read after its last release because no idle handler has run yet; a
    // Drain before this line would dispose of it.
    EXPECT_EQ(instance->refCount, 0);
    EXPECT_EQ(table->liveRefCount, 0);
    Zel_Image *again = Use(w, "kept");
    EXPECT_EQ(Instance(again), instance);
    EXPECT_EQ(instance->pixels, pixels);
    EXPECT_EQ(instance->colorTable, table);
    EXPECT_EQ(table->liveRefCount, 1);
    // Gives a disposal that is still queued its chance to run; the instance has to survive it
    // because it is in use again.
    Drain();
    EXPECT_EQ(p->instances, instance) << "its disposal was cancelled";
    Zel_FreeImage(again);
    Drain();
    EXPECT_EQ(p->instances, nullptr) << "gone at idle time";
    Zel_DestroyWindow(w);
}

// The expected heights equal 65536 / width rounded up, which is at least one row. A width of 300
// gives 218.45, so 219 rows, and 500 rows split into 219 + 219 + 62. A width of 70000 is more than
// 65536 already, so each row is a strip of its own.
TEST_F(InstanceTest, StripsHoldAboutSixtyFiveThousandPixels)
{
    Zel_Window *w = Window("strips");
    struct Case {
        int width, height;
        std::vector<PutImageCounter::Strip> want;
    } cases[] = {
        {1, 131072, {{0, 0, 1, 65536}, {0, 65536, 1, 65536}}},
        {70000, 3, {{0, 0, 70000, 1}, {0, 1, 70000, 1}, {0, 2, 70000, 1}}},
        {300, 500, {{0, 0, 300, 219}, {0, 219, 300, 219}, {0, 438, 300, 62}}},
    };
    for (const Case &c : cases) {
        PhotoMasterRecord *p = Make("striped", {Word("-width"), Number(c.width), Word("-height"),
                                                Number(c.height)});
        Zel_Image *use = Use(w, "striped");
        // Declared after Use and before Fill, so that only the strips of the store are counted.
        PutImageCounter counter;
        Fill(p, c.width, c.height);
        ASSERT_EQ(counter.strips.size(), c.want.size()) << c.width << " x " << c.height;
        for (size_t i = 0; i < c.want.size(); i++) {
            EXPECT_EQ(counter.strips[i].y, c.want[i].y) << i;
            EXPECT_EQ(counter.strips[i].width, c.want[i].width) << i;
            EXPECT_EQ(counter.strips[i].height, c.want[i].height) << i;
        }
        Zel_FreeImage(use);
        // Lets the released instance go before the next case makes a photo of the same name.
        Drain();
    }
    Zel_DestroyWindow(w);
}

// The origin is the point up to which the dithering is in order. It advances only when a store
// begins at it, and redither does the rest of the photo from there.
TEST_F(InstanceTest, ReditherCoversWhatAStoreLeftBehindTheOrigin)
{
    PhotoMasterRecord *p = Make("origin", {Word("-width"), Number(20), Word("-height"), Number(2)});
    Zel_Window *w = Window("o");
    Zel_Image *use = Use(w, "origin");
    // Covers columns 10 to 19 of row 0, as the second corner of -to is exclusive.
    ASSERT_EQ(Photo(p, {Word("put"), Rows({{"red"}}), Word("-to"), Number(10), Number(0),
                        Number(20), Number(1)}),
              0)
        << Result();
    EXPECT_EQ(p->ditherX, 0) << "a row stored from column 10 leaves the origin before it";
    EXPECT_EQ(p->ditherY, 0);
    ASSERT_EQ(Photo(p, {Word("put"), Rows({{"red"}}), Word("-to"), Number(0), Number(0),
                        Number(10), Number(1)}),
              0);
    EXPECT_EQ(p->ditherX, 10) << "a store at the origin moves it past itself";
    {
        // Counts from here, so the strips of the two stores above are left out.
        PutImageCounter counter;
        ASSERT_EQ(Photo(p, {Word("redither")}), 0) << Result();
        ASSERT_EQ(counter.strips.size(), 2u);
        EXPECT_EQ(counter.strips[0].x, 10) << "the rest of the origin's row";
        EXPECT_EQ(counter.strips[0].width, 10);
        EXPECT_EQ(counter.strips[1].y, 1) << "then every row below at full width";
        EXPECT_EQ(counter.strips[1].width, 20);
    }
    EXPECT_EQ(p->ditherX, 0);
    // The origin now stands at the start of row 2, just past the last row of a photo 2 high, so
    // nothing is left to redither.
    EXPECT_EQ(p->ditherY, 2);
    Zel_FreeImage(use);
    Zel_DestroyWindow(w);
}

TEST_F(InstanceTest, BlankGivesTheInstanceAFreshPixmap)
{
    PhotoMasterRecord *p = Make("fresh");
    ASSERT_EQ(Photo(p, {Word("put"), Rows({{"white", "red"}})}), 0) << Result();
    Zel_Window *w = Window("f");
    Zel_Image *use = Use(w, "fresh");
    PhotoInstanceRecord *instance = Instance(use);
    // Shows that the red pixel had reached the pixmap, so that the zero read below is the work of
    // blank.
    EXPECT_EQ(PhotoTestPel(instance->pixels, 1, 0), 0xFF0000);
    ASSERT_EQ(Photo(p, {Word("blank")}), 0);
    // The pixmap is taken from the instance again, because a handle saved before blank could name
    // one that has been replaced.
    EXPECT_EQ(PhotoTestPel(instance->pixels, 0, 0), 0);
    EXPECT_EQ(PhotoTestPel(instance->pixels, 1, 0), 0);
    Zel_FreeImage(use);
    Zel_DestroyWindow(w);
}

} // namespace
