/*
 * xpm_platform_test.cpp --
 *
 *	The platform side of pixmap images: the temporary mask and the one
 *	pixel a key sets, the picture drawn with and without a mask over a
 *	coloured drawable, the traces of the calls that make and release the
 *	memory spaces, and the stand-in's counts of spaces and bitmaps after
 *	instances are rebuilt and released.
 */
#include "image_fixture.h"

#include <stdlib.h>

#include <regex>

#include "zel/api.h"
#include "zel/image.h"
#include "zel/window.h"
#include "zel/xpm.h"

// The table through which the image code reaches its platform procedures. The last test puts a
// changed copy in its place for a while.
extern struct OrbimgxpmVtab *OrbimgxpmVtabPtr;

namespace {

const unsigned long kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;

// Zel_GetImage is given a procedure to call on changes. These tests draw when they choose to, so
// nothing needs to be done in it.
void
ignoreChange(ClientData, int, int, int, int, int, int)
{
}

// Builds the text of an XPM file from its strings. Nothing is escaped, so a line may not contain a
// quote or a backslash.
std::string
xpm(const std::vector<std::string> &lines)
{
    std::string text = "/* XPM */\nstatic char *x[] = {\n";
    for (const std::string &line : lines) {
        text += "\"" + line + "\",\n";
    }
    return text + "};\n";
}

class XpmPlatformTest : public ImageModuleTest {
  protected:
    // A failed assertion here leaves just this helper, and the test that called it goes on.
    void Make(const char *name, const std::vector<std::string> &lines)
    {
        ASSERT_EQ(Image({"create", "pixmap", name, "-data", xpm(lines)}), 0) << Result();
    }
    // The caller owns the use and must give it back with Zel_FreeImage.
    Zel_Image *Use(Zel_Window *winPtr, const char *name)
    {
        Zel_Image *image = Zel_GetImage(interp, winPtr, name, ignoreChange, NULL);
        EXPECT_NE(image, nullptr) << Result();
        return image;
    }
    // The cast holds only for images of the pixmap type, whose instance data has this form.
    static OrbXpmInstance *Instance(Zel_Image *image)
    {
        return (OrbXpmInstance *)image->instanceData;
    }
    static OrbXpmPlatformData *Platform(Zel_Image *image)
    {
        return (OrbXpmPlatformData *)Instance(image)->platformData;
    }
    /* The image drawn at (1, 0) of a green pixmap one pixel wider on each
     * side; its pels from 0. */
    std::vector<long> Drawn(Zel_Window *winPtr, Zel_Image *image, int width)
    {
        // The spare green pixel at each end shows whether drawing strays outside the image: for a
        // width of 2 the target is 4 wide, and pels 0 and 3 must stay green.
        Pixmap target = ImageTestFilledPixmap(winPtr, width + 2, 1, kGreen);
        Zel_RedrawImage(image, 0, 0, width, 1, target, 1, 0);
        std::vector<long> pels;
        for (int x = 0; x < width + 2; x++) {
            pels.push_back(ImageTestPel(target, x, 0));
        }
        // The target is released before returning, so it does not weigh on the bitmap counts that
        // some tests compare later.
        Zel_FreePixmap(winPtr->display, target);
        return pels;
    }
};

TEST_F(XpmPlatformTest, WithoutTransparentColourThereIsNoMaskAndEveryPixelIsCopied)
{
    // The header reads 2 wide, 1 high, 2 colours and 1 character per pixel. Neither colour is
    // None, so no pixel needs a mask.
    Make("opaque", {"2 1 2 1", "a c red", "b c blue", "ab"});
    Zel_Window *w = Window("opaque");
    Zel_Image *use = Use(w, "opaque");
    EXPECT_NE(Platform(use)->imagePS, 0u);
    EXPECT_EQ(Platform(use)->maskPS, 0u) << "no mask space";
    EXPECT_EQ(Drawn(w, use, 2), (std::vector<long>{(long)kGreen, (long)kRed, (long)kBlue, (long)kGreen}));
    // The use is given back first, then the image is deleted, and the window it was made for goes
    // last.
    Zel_FreeImage(use);
    Image({"delete", "opaque"});
    Zel_DestroyWindow(w);
}

TEST_F(XpmPlatformTest, TransparentPixelsKeepTheDrawable)
{
    // The second colour line starts with a space, which is its key, so the row "a a" is red,
    // transparent, red.
    Make("holes", {"3 1 2 1", "a c red", "  s None c None", "a a"});
    Zel_Window *w = Window("holes");
    Zel_Image *use = Use(w, "holes");
    EXPECT_NE(Platform(use)->maskPS, 0u);
    EXPECT_EQ(Drawn(w, use, 3),
              (std::vector<long>{(long)kGreen, (long)kRed, (long)kGreen, (long)kRed, (long)kGreen}));
    Zel_FreeImage(use);
    Image({"delete", "holes"});
    Zel_DestroyWindow(w);
}

TEST_F(XpmPlatformTest, AKeyWithoutColourLeavesThePixmapAndItsMaskBit)
{
    // No colour line has the key '?', yet the image is still made. The row thus has a red pixel,
    // an unknown one and a transparent one.
    Make("unmatched", {"3 1 2 1", "a c red", ". s None c None", "a?."});
    Zel_Window *w = Window("unmatched");
    Zel_Image *use = Use(w, "unmatched");
    EXPECT_EQ(ImageTestPel(Instance(use)->pixmap, 1, 0), 0) << "the pixmap as it was made";
    EXPECT_EQ(Drawn(w, use, 3),
              (std::vector<long>{(long)kGreen, (long)kRed, (long)kGreen, (long)kGreen, (long)kGreen}))
        << "the mask bit stayed 0: transparent";
    Zel_FreeImage(use);
    Image({"delete", "unmatched"});
    Zel_DestroyWindow(w);
}

TEST_F(XpmPlatformTest, TheMaskOfSeventeenPixelsAndOnePixelSet)
{
    Zel_Window *w = Window("mask17");
    Zel_MakeWindowExist(w);
    // Both records are filled by hand and hold only what this test supplies: the size, the window
    // and the link from instance to master.
    OrbXpmMaster master = {};
    master.width = 17;
    master.height = 2;
    OrbXpmInstance instance = {};
    instance.master = &master;
    instance.window = w;
    XImage *image, *mask;
    // Besides setting the two image pointers, the call leaves a new pixmap in the instance, which
    // the pixel checks below read.
    OrbXpmAllocTmpImage(&master, &instance, &image, &mask);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(image, nullptr) << "the pixels go straight into the pixmap";
    // 17 pixels at one bit each need three bytes, and the row is padded to four. Two rows make the
    // eight bytes checked below.
    EXPECT_EQ(mask->bytes_per_line, 4);

    XColor red = {};
    red.pixel = kRed;
    // The two colours differ in their color pointer: opaque points to red, while clear keeps a
    // null one and so stands for transparency.
    OrbXpmColor opaque = {}, clear = {};
    opaque.color = &red;
    int transparent = 0;
    // Pixel 9 is bit 1 of byte 1, counted from the left, and 0x80 shifted right by one is 0x40. An
    // opaque pixel sets its mask bit and leaves the transparent flag alone.
    OrbXpmSetPixel(&instance, image, mask, 9, 0, &opaque, &transparent);
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ((unsigned char)mask->data[i], i == 1 ? 0x40 : 0) << "byte " << i;
    }
    EXPECT_EQ(transparent, 0);
    EXPECT_EQ(ImageTestPel(instance.pixmap, 9, 0), (long)kRed);
    // The neighbours to the left and right and the pixel below must keep the 0 of a new pixmap.
    for (auto [x, y] : {std::pair{8, 0}, std::pair{10, 0}, std::pair{9, 1}}) {
        EXPECT_EQ(ImageTestPel(instance.pixmap, x, y), 0) << "one pixel only, not " << x << "," << y;
    }
    // The same pixel set again without a colour clears its mask bit and raises the flag, so a bit
    // set earlier does not survive.
    OrbXpmSetPixel(&instance, image, mask, 9, 0, &clear, &transparent);
    EXPECT_EQ((unsigned char)mask->data[1], 0);
    EXPECT_EQ(transparent, 1);
    // This releases the temporary mask but not the pixmap, which the test frees itself.
    OrbXpmFreeTmpImage(&master, &instance, image, mask);
    Zel_FreePixmap(w->display, instance.pixmap);
    Zel_DestroyWindow(w);
}

/* The lines of text that match a pattern. */
int
countMatches(const std::string &text, const char *pattern)
{
    std::regex re(pattern);
    // The iterator steps through matches that do not overlap, and a default one marks the end, so
    // their distance is the number of matches.
    return (int)std::distance(std::sregex_iterator(text.begin(), text.end(), re),
                              std::sregex_iterator());
}

TEST_F(XpmPlatformTest, TheSpacesAreTracedOnTheStandardErrorWhenAskedFor)
{
    // The picture has a transparent colour so that it needs two spaces, one for the image and one
    // for the mask. That is why each trace is expected twice.
    Make("traced", {"2 1 2 1", "a c red", "  s None c None", "a "});
    Zel_Window *w = Window("traced");
    // Set after the image is made but before it is used, because the spaces are made when a window
    // first uses it.
    setenv("ZEL_DEBUG_XPM", "1", 1);
    testing::internal::CaptureStderr();
    Zel_Image *use = Use(w, "traced");
    std::string made = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    Zel_FreeImage(use);
    std::string released = testing::internal::GetCapturedStderr();
    unsetenv("ZEL_DEBUG_XPM");
    // The question marks are escaped because they stand in the trace itself as text.
    EXPECT_EQ(countMatches(made, "DevOpenDC\\(\\?\\) = [0-9a-f]+\n"), 2) << made;
    EXPECT_EQ(countMatches(made, "GpiCreatePS\\(\\?\\) = [0-9a-f]+\n"), 2) << made;
    EXPECT_EQ(countMatches(released, "GpiQueryDevice\\([0-9a-f]+\\) = [0-9a-f]+\n"), 2) << released;

    // A second build and release in the same process shows that the setting is not remembered from
    // the first.
    testing::internal::CaptureStderr();
    use = Use(w, "traced");
    Zel_FreeImage(use);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "silent without the variable";
    Image({"delete", "traced"});
    Zel_DestroyWindow(w);
}

TEST_F(XpmPlatformTest, SpacesAndBitmapsAreGivenBackAfterRebuildsAndTheLastRelease)
{
    Make("counted", {"2 1 2 1", "a c red", "  s None c None", "a "});
    Zel_Window *w = Window("counted"), *v = Window("counted2");
    // Both windows are made to exist before the counts are taken, so that what they need
    // themselves is not mistaken for something the image kept.
    Zel_MakeWindowExist(w);
    Zel_MakeWindowExist(v);
    unsigned long spaces = ImageTestCountSpaces(), bitmaps = ImageTestCountBitmaps();
    // Two uses in one window and one in another, so that the rebuild below has to serve several
    // uses at once.
    Zel_Image *one = Use(w, "counted"), *two = Use(w, "counted"), *three = Use(v, "counted");
    EXPECT_GT(ImageTestCountSpaces(), spaces);
    // Creating under a name in use redefines that image, and the three uses stay valid. The new
    // picture is wider and has no transparent colour, so its old mask is no longer wanted.
    ASSERT_EQ(Image({"create", "pixmap", "counted", "-data",
                     xpm({"3 1 1 1", "a c blue", "aaa"})}), 0)
        << Result();
    ASSERT_NE(Instance(one), nullptr);
    for (Zel_Image *use : {one, two, three}) {
        Zel_FreeImage(use);
    }
    // Compared before the image is deleted: the last release has to give everything back, without
    // help from the deletion.
    EXPECT_EQ(ImageTestCountSpaces(), spaces);
    EXPECT_EQ(ImageTestCountBitmaps(), bitmaps);
    Image({"delete", "counted"});
    Zel_DestroyWindow(w);
    Zel_DestroyWindow(v);
}

// Takes the place of the allocation in the table. The pixmap and mask are made as usual first, and
// only then is the next space set to fail, so the failure falls on the step that follows.
int
failNextSpace(OrbXpmMaster *master, OrbXpmInstance *instance, XImage **imagePtr, XImage **maskPtr)
{
    int status = OrbXpmAllocTmpImage(master, instance, imagePtr, maskPtr);
    ImageTestFailSpaces(1);
    return status;
}

TEST_F(XpmPlatformTest, ASpaceThatCannotBeHadIsTracedAndTheImageDrawsNothing)
{
    Make("failed", {"1 1 1 1", "a c red", "a"});
    Zel_Window *w = Window("failed");
    Zel_MakeWindowExist(w);
    unsigned long spaces = ImageTestCountSpaces(), bitmaps = ImageTestCountBitmaps();
    /* The pixmap is made; the first space of the picture is not. */
    OrbimgxpmVtab table = *OrbimgxpmVtabPtr, *real = OrbimgxpmVtabPtr;
    table.OrbXpmAllocTmpImage = failNextSpace;
    // The copy is local to this test, so the pointer must be put back before the test returns. No
    // assertion that could leave the test early stands in between.
    OrbimgxpmVtabPtr = &table;
    setenv("ZEL_DEBUG_XPM", "1", 1);
    testing::internal::CaptureStderr();
    Zel_Image *use = Use(w, "failed");
    std::string made = testing::internal::GetCapturedStderr();
    unsetenv("ZEL_DEBUG_XPM");
    OrbimgxpmVtabPtr = real;
    // The failed call is traced with its arguments and an error code where a successful one shows
    // the new handle.
    EXPECT_EQ(countMatches(made, "GpiCreatePS\\([0-9a-f]+, [0-9a-f]+, \\{0,0\\}, \\?\\) GPI_ERROR: [0-9a-f]+\n"), 1)
        << made;
    // Without its space the image leaves the target alone, so the middle pel stays green like
    // those beside it.
    EXPECT_EQ(Drawn(w, use, 1), (std::vector<long>{(long)kGreen, (long)kGreen, (long)kGreen}));
    Zel_FreeImage(use);
    // A build that failed halfway must give back what it had already made, the pixmap among it.
    EXPECT_EQ(ImageTestCountSpaces(), spaces);
    EXPECT_EQ(ImageTestCountBitmaps(), bitmaps);
    Image({"delete", "failed"});
    Zel_DestroyWindow(w);
}

} // namespace
