/*
 * Checks how frames and toplevels treat the options that are fixed at creation, and how they hold
 * and release colormaps. A table drives the matching of abbreviated option words without any
 * window. The remaining tests create real windows in one interpreter and one main window, made
 * once and shared, so a test has to destroy the windows it makes. Colormap tests read the use
 * counts in the display's list and drain events after destroying a window, before they count
 * again. The last test expects creation to die and catches that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

/* The platform's headers first: Perl's define TRUE only where they
 * have not. */
#include "os2/zelos2.h"
#include "core/color/color_int.h"
#include "core/frame/frame_int.h"
#include "interp/embedded_perl.h"

namespace {

struct FixedCase {
    const char *word;
    int kindMask;
    ZelFrameStage stage;
    const char *option;  // nullptr: the word changes nothing fixed
};

// A word has to be a prefix of an option that applies to the kind of window. "-cu" starts like
// -class and -colormap but is a prefix of neither, and "-classy" is longer than -class. "-s" finds
// -screen for a toplevel and nothing for a frame. Once the window is made, "-co" is fixed for a
// toplevel but not for a frame.
const FixedCase kFixedCases[] = {
    // At creation "-c" is too short for -class and so means -colormap.
    {"-c", ZEL_FRAME_KIND, ZEL_FRAME_CREATING, "-colormap"},
    {"-cl", ZEL_FRAME_KIND, ZEL_FRAME_CREATING, "-class"},
    {"-class", ZEL_TOPLEVEL_KIND, ZEL_FRAME_CREATING, "-class"},
    {"-co", ZEL_FRAME_KIND, ZEL_FRAME_CREATING, "-colormap"},
    {"-cu", ZEL_FRAME_KIND, ZEL_FRAME_CREATING, nullptr},
    {"-s", ZEL_FRAME_KIND, ZEL_FRAME_CREATING, nullptr},
    {"-s", ZEL_TOPLEVEL_KIND, ZEL_FRAME_CREATING, "-screen"},
    {"-vis", ZEL_FRAME_KIND, ZEL_FRAME_CREATING, "-visual"},
    {"-", ZEL_TOPLEVEL_KIND, ZEL_FRAME_CREATING, nullptr},
    {"class", ZEL_FRAME_KIND, ZEL_FRAME_CREATING, nullptr},
    // Once made, "-c" already counts as -class.
    {"-c", ZEL_FRAME_KIND, ZEL_FRAME_CREATED, "-class"},
    {"-co", ZEL_FRAME_KIND, ZEL_FRAME_CREATED, nullptr},
    {"-co", ZEL_TOPLEVEL_KIND, ZEL_FRAME_CREATED, "-colormap"},
    {"-visual", ZEL_FRAME_KIND, ZEL_FRAME_CREATED, nullptr},
    {"-visual", ZEL_TOPLEVEL_KIND, ZEL_FRAME_CREATED, "-visual"},
    {"-screen", ZEL_TOPLEVEL_KIND, ZEL_FRAME_CREATED, "-screen"},
    {"-classy", ZEL_FRAME_KIND, ZEL_FRAME_CREATED, nullptr},
};

TEST(FrameFixedOptions, TheSecondCharacterPicksAndPrefixesMatch)
{
    for (const FixedCase &c : kFixedCases) {
        const char *got = ZelFrameFixedOption(c.word, c.kindMask, c.stage);
        std::string context = std::string(c.word) + (c.kindMask == ZEL_FRAME_KIND ? " frame" : " toplevel")
                              + (c.stage == ZEL_FRAME_CREATING ? " creating" : " created");
        // EXPECT_STREQ takes two null pointers as equal and a null pointer as different from any
        // string, so the nullptr rows need no branch of their own.
        EXPECT_STREQ(got, c.option) << context;
    }
}

class FrameTest : public ::testing::Test {
  protected:
    static Mox_Interp *interp;
    static Zel_Window *mainWindow;

    static void SetUpTestSuite()
    {
        // The framework can run this again in one process, for instance when tests are repeated.
        // The statics are still set then, and the library must not be started twice.
        if (mainWindow != nullptr) {
            return;
        }
        ASSERT_EQ(ZelOS2DllInitTerm(NULLHANDLE, 0), 1u);
        interp = Mox_CreateInterp();
        // A null parent together with an application name makes this the main window; the other
        // windows are created below it.
        mainWindow = Create(NULL, 1, {"MainWindow", "."}, "frametest");
        ASSERT_NE(mainWindow, nullptr) << Mox_GetResult(interp);
    }

    /* The new window, or NULL with the message in the result. */
    static Zel_Window *Create(Zel_Window *parent, int toplevel, std::vector<const char *> words,
                              const char *appName = nullptr)
    {
        dTHX;
        std::vector<Arg> argv;
        for (const char *word : words) {
            argv.push_back(sv_2mortal(newSVpv(word, 0)));
        }
        // Clears older messages, so that after a failure the result holds the one from this
        // creation.
        Mox_ResetResult(interp);
        if (ZelCreateFrame(parent, interp, (int)argv.size(), argv.data(), toplevel, appName) != 0) {
            return nullptr;
        }
        // The window is looked up by its path, the second word, so words needs at least two
        // entries.
        return SvToWindow(LangFindWidgetValue(interp, words[1]));
    }

    static void Drain()
    {
        while (Mox_DoOneEvent(DONT_WAIT)) {
        }
    }

    static int CountColormaps()
    {
        int count = 0;
        for (ZelColormap *c = mainWindow->displayRec->cmapList; c != nullptr; c = c->nextPtr) {
            count++;
        }
        return count;
    }

    /* The uses the core counts for a colormap it made; -1 once freed. */
    static int ColormapUses(Zel_Window *winPtr, Colormap colormap)
    {
        // The list holds the colormaps the core made and still counts. One that has been freed is
        // no longer in it, which gives -1 and not 0.
        for (ZelColormap *c = winPtr->displayRec->cmapList; c != nullptr; c = c->nextPtr) {
            if (c->colormap == colormap) {
                return c->refCount;
            }
        }
        return -1;
    }
};

Mox_Interp *FrameTest::interp = nullptr;
Zel_Window *FrameTest::mainWindow = nullptr;

TEST_F(FrameTest, AFrameGivesBackTheColormapItMadeWhenItGoes)
{
    Zel_Window *frame = Create(mainWindow, 0, {"frame", ".own", "-colormap", "new"});
    ASSERT_NE(frame, nullptr) << Mox_GetResult(interp);
    Colormap colormap = frame->attributes.colormap;
    // Without a colormap of its own the frame would share that of the main window, and the counts
    // below would say nothing about it.
    ASSERT_NE(colormap, mainWindow->attributes.colormap);
    EXPECT_EQ(ColormapUses(mainWindow, colormap), 1);
    Zel_DestroyWindow(frame);
    Drain();
    EXPECT_EQ(ColormapUses(mainWindow, colormap), -1);
}

TEST_F(FrameTest, AFrameSharingAColormapHoldsOneUseOfIt)
{
    Zel_Window *owner = Create(mainWindow, 0, {"frame", ".owner", "-colormap", "new"});
    ASSERT_NE(owner, nullptr);
    Colormap colormap = owner->attributes.colormap;
    Zel_Window *sharer = Create(mainWindow, 0, {"frame", ".sharer", "-colormap", ".owner"});
    ASSERT_NE(sharer, nullptr) << Mox_GetResult(interp);
    EXPECT_EQ(sharer->attributes.colormap, colormap);
    // One use belongs to the owner and one to the sharer.
    EXPECT_EQ(ColormapUses(mainWindow, colormap), 2);
    // The sharer goes first: its use must be given back while the owner's keeps the colormap
    // alive.
    Zel_DestroyWindow(sharer);
    Drain();
    EXPECT_EQ(ColormapUses(mainWindow, colormap), 1);
    Zel_DestroyWindow(owner);
    Drain();
}

TEST_F(FrameTest, AFailedCreationGivesItsColormapBack)
{
    // The failed creation returns no window whose colormap could be looked up, so the length of
    // the list is compared instead. The bad colour has to come with "-colormap new" for there to
    // be a colormap to give back.
    int before = CountColormaps();
    EXPECT_EQ(Create(mainWindow, 0, {"frame", ".bad", "-colormap", "new", "-bg", "nosuchcolour"}),
              nullptr);
    EXPECT_STREQ(Mox_GetResult(interp), "unknown color name \"nosuchcolour\"");
    Drain();
    EXPECT_EQ(CountColormaps(), before);
    EXPECT_EQ(Zel_NameToWindow(interp, ".bad", mainWindow), nullptr);
}

void
createWithoutName(void *)
{
    dTHX;
    Arg argv[2] = {sv_2mortal(newSVpvs("MainWindow")), sv_2mortal(newSVpvs("."))};
    // A separate interpreter is used here, so the death does not touch the one the other tests
    // share.
    ZelCreateFrame(NULL, Mox_CreateInterp(), 2, argv, 1, NULL);
}

TEST_F(FrameTest, AMainWindowNeedsAnApplicationName)
{
    // RunInEval catches the death and returns its text, so the test can go on and examine both.
    Outcome outcome = RunInEval(createWithoutName, nullptr);
    EXPECT_TRUE(outcome.died);
    EXPECT_NE(outcome.stderrText.find("ZelCreateFrame didn't get application name"),
              std::string::npos)
        << outcome.stderrText;
}

} // namespace
