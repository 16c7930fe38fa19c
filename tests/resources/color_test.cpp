/*
 * color_test.cpp --
 *
 *	Colours by name and by value on the default device, their names and
 *	GCs, the visual descriptions and the colormaps the core makes.
 */
#include "resources_fixture.h"

#include "core/color/color_int.h"
#include "interp/embedded_perl.h"

namespace {

/* A colour that did not come from the cache, with room behind it for
 * what the cache's records hold there. */
struct Bogus {
    XColor color;
    char rest[64];
};

// Get and OnCmapList look at the core's two kinds of shared state here: the colour caches and the
// display's list of colormaps. Both work through the suite's shared window, so a colour or
// colormap a test leaves held would still be there for the tests after it.
class ColorTest : public ResourcesTest {
  protected:
    // A non-null result carries one hold, which the test gives back with Zel_FreeColor; TearDown
    // does not do it.
    XColor *Get(const char *name) { return Zel_GetColor(interp, win, Zel_GetUid(name)); }

    bool OnCmapList(Colormap colormap)
    {
        // The walk compares ids and makes no call on the colormap itself, so it can also be asked
        // after the last free.
        for (ZelColormap *c = win->displayRec->cmapList; c != NULL; c = c->nextPtr) {
            if (c->colormap == colormap) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(ColorTest, OneNameIsOneSharedColourUntilItsLastFree)
{
    XColor *red = Get("red");
    ASSERT_NE(red, nullptr) << Result();
    EXPECT_EQ(Get("red"), red);
    // Channels have 16 bits: full red from a name is 255 in the high byte with a zero low byte,
    // 0xFF00 and not 0xFFFF.
    EXPECT_EQ(red->red, 0xFF00);
    EXPECT_EQ(red->green, 0);
    Zel_FreeColor(red);
    EXPECT_STREQ(Zel_NameOfColor(red), "red") << "one holder is left";
    Zel_FreeColor(red);

    Bogus bogus = {};
    Outcome o = RunInEval([](void *p) { Zel_FreeColor(&((Bogus *)p)->color); }, &bogus);
    EXPECT_EQ(o.stderrText, "Zel_FreeColor called with bogus color\n");
}

TEST_F(ColorTest, ColoursByValueAreNamedByTheirChannels)
{
    XColor *c = ByValue(65535, 0, 0);
    // Four hex digits stand for each channel, so 65535, 0, 0 gives ffff, 0000, 0000.
    EXPECT_STREQ(Zel_NameOfColor(c), "#ffff00000000");
    EXPECT_EQ(ByValue(65535, 0, 0), c);
    XColor *red = Get("red");
    EXPECT_NE(red, c) << "the name and the value caches are separate";
    Zel_FreeColor(red);
    // Two frees match the two ByValue calls; the hold on "red" was counted apart.
    Zel_FreeColor(c);
    Zel_FreeColor(c);
}

TEST_F(ColorTest, BadNamesFailWithTheirMessagesAndLeaveNothingBehind)
{
    // "#12345" has five digits, which three channels cannot share equally; "#ggg" has a good
    // length but no hex digits; the last has no "#" and is looked up as a name.
    struct Case {
        const char *name, *message;
    } cases[] = {
        {"#12345", "invalid color name \"#12345\""},
        {"#ggg", "invalid color name \"#ggg\""},
        {"no such colour", "unknown color name \"no such colour\""},
    };
    for (const Case &c : cases) {
        // The second attempt must fail just like the first: an entry left in the cache by the
        // failed lookup would show here.
        for (int attempt = 0; attempt < 2; attempt++) {
            Mox_ResetResult(interp);
            EXPECT_EQ(Get(c.name), nullptr);
            EXPECT_EQ(Result(), c.message) << "attempt " << attempt;
        }
    }
}

TEST_F(ColorTest, TheGCOfAColourDrawsInIt)
{
    XColor *c = Get("#00ff00");
    Pixmap p = MakePixmap(4, 4, 0x000000);
    GC gc = Zel_GCForColor(c, p);
    EXPECT_EQ(Zel_GCForColor(c, p), gc) << "made once";
    // The 2 by 2 square at (1, 1) covers columns and rows 1 and 2, so (0, 0) keeps the black
    // paper.
    XFillRectangle(display, p, gc, 1, 1, 2, 2);
    EXPECT_EQ(Pixel(p, 1, 1), 0x00FF00);
    EXPECT_EQ(Pixel(p, 0, 0), 0x000000);
    Zel_FreeColor(c);

    Bogus bogus = {};
    Outcome o = RunInEval([](void *p) { Zel_GCForColor(&((Bogus *)p)->color, None); }, &bogus);
    EXPECT_EQ(o.stderrText, "Zel_GCForColor called with bogus color\n");
}

TEST_F(ColorTest, VisualDescriptions)
{
    Screen *screen = &display->screens[win->screen];
    ASSERT_EQ(screen->root_visual->c_class, TrueColor) << "the default device";
    // Starts with the quote that closes the name, because each case puts its own text directly
    // before it.
    const char *unknown = "\": class must be best, directcolor, grayscale, greyscale, "
                          "pseudocolor, staticcolor, staticgray, staticgrey, truecolor, or "
                          "default";
    // Class names may be shortened while they stay unambiguous: "de" can only be default, but "d"
    // also fits directcolor, and "static" fits three names. "gr" passes, as both its matches are
    // spellings of one class, and then fails for want of such a visual. Text that starts with a
    // digit is read as a visual identifier.
    struct Case {
        const char *text;
        bool found;
        std::string message;
    } cases[] = {
        {"", true, ""},
        {"de", true, ""},
        {"default", true, ""},
        {"best", true, ""},
        {"truecolor", true, ""},
        {"t 8", true, ""},
        {"0", true, ""},
        {"d", false, std::string("unknown or ambiguous visual name \"d") + unknown},
        {"static", false, std::string("unknown or ambiguous visual name \"static") + unknown},
        {"defaults", false, std::string("unknown or ambiguous visual name \"defaults") + unknown},
        {"gr", false, "couldn't find an appropriate visual"},
        {"pseudocolor 8", false, "couldn't find an appropriate visual"},
        {"1x", false, "bad X identifier for visual: 1x\""},
        {"7", false, "couldn't find an appropriate visual"},
    };
    for (const Case &c : cases) {
        Mox_ResetResult(interp);
        // Values no success would leave: depth and colormap must both be written when a visual is
        // found, and the colormap must stay None when none is.
        int depth = -1;
        Colormap colormap = None;
        Visual *visual = Zel_GetVisual(interp, win, c.text, &depth, &colormap);
        EXPECT_EQ(visual != nullptr, c.found) << '"' << c.text << '"';
        if (c.found) {
            EXPECT_EQ(visual, screen->root_visual) << '"' << c.text << '"';
            EXPECT_EQ(depth, screen->root_depth);
            EXPECT_EQ(colormap, screen->cmap);
        } else {
            EXPECT_EQ(Result(), c.message) << '"' << c.text << '"';
            EXPECT_EQ(colormap, None) << "a failure makes no colormap";
        }
    }
}

TEST_F(ColorTest, NewColormapsAreCountedByTheirUsers)
{
    Colormap colormap = Zel_GetColormap(interp, win, "new");
    ASSERT_NE(colormap, None);
    EXPECT_NE(colormap, display->screens[win->screen].cmap);
    EXPECT_TRUE(OnCmapList(colormap));
    // "new" gave the first user and this call adds a second, so the colormap leaves the list at
    // the second free.
    Zel_PreserveColormap(display, colormap);
    Zel_FreeColormap(display, colormap);
    EXPECT_TRUE(OnCmapList(colormap)) << "one user is left";
    Zel_FreeColormap(display, colormap);
    EXPECT_FALSE(OnCmapList(colormap));

    EXPECT_EQ(Zel_GetColormap(interp, win, "newer"), None) << "a window path, not \"new\"";
    EXPECT_EQ(Result(), "bad window path name \"newer\"");

    Display stranger = {};
    Outcome o = RunInEval([](void *p) { Zel_FreeColormap((Display *)p, 1); }, &stranger);
    EXPECT_EQ(o.stderrText, "unknown display passed to Zel_FreeColormap\n");
}

TEST_F(ColorTest, AWindowsColormapIsSharedAndCounted)
{
    Zel_Window *mainWin = ZelAllocWindow(win->displayRec, win->screen, NULL);
    mainWin->flags |= ZEL_TOP_LEVEL;
    ZelNewMainRecord(NULL, mainWin);
    Zel_Window *child = ZelAllocWindow(win->displayRec, win->screen, mainWin);
    ASSERT_EQ(ZelLinkChildName(NULL, child, mainWin, "child"), 0);
    Colormap colormap = Zel_GetColormap(interp, mainWin, "new");
    // Lookups by window path read the colormap from the window's attributes, so it is stored there
    // before the child asks for ".".
    mainWin->attributes.colormap = colormap;

    EXPECT_EQ(Zel_GetColormap(interp, child, "."), colormap);
    int depth = 0;
    Colormap given = None;
    EXPECT_EQ(Zel_GetVisual(interp, child, ".", &depth, &given), mainWin->visual);
    EXPECT_EQ(depth, mainWin->depth);
    EXPECT_EQ(given, colormap);
    // Three users: the "new" call, the child's Zel_GetColormap, and Zel_GetVisual, which counts
    // one because it was given a place for the colormap.
    for (int users = 3; users > 0; users--) {
        EXPECT_TRUE(OnCmapList(colormap)) << users << " users";
        Zel_FreeColormap(display, colormap);
    }
    EXPECT_FALSE(OnCmapList(colormap));

    // The copy has equal contents at another address, and that is enough to make the visuals
    // incompatible: they are compared by pointer.
    Visual other = *child->visual;
    child->visual = &other;
    EXPECT_EQ(Zel_GetColormap(interp, child, "."), None);
    EXPECT_EQ(Result(), "can't use colormap for .: incompatible visuals");
    Mox_ResetResult(interp);
    EXPECT_EQ(Zel_GetVisual(interp, child, ".nonesuch", &depth, NULL), nullptr);
    EXPECT_EQ(Result(), "bad window path name \".nonesuch\"");
}

} // namespace
