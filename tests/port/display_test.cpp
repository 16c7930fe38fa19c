// The display and what the port reads of the platform at start: the
// default screen name, one display per process, the records the core and
// the modules read directly, the visual for each kind of device, and the
// event wait.
#include "port_fixture.h"

#include <stdlib.h>

#include "../hash/embedded_perl.h"

#include <string>

namespace {

using DisplayTest = PortTest;

// One row holds the name passed in, the value of DISPLAY, and the name that must come out. A
// non-empty given name wins, then DISPLAY, then "PM:0". A null name and an empty one count alike
// as not given.
struct ScreenNameCase {
    const char *given;
    const char *environment; // null: DISPLAY unset
    const char *expected;
};

TEST_F(DisplayTest, DefaultScreenName)
{
    const ScreenNameCase cases[] = {
        {"", NULL, "PM:0"},
        {NULL, NULL, "PM:0"},
        {"", "other:1", "other:1"},
        {"mine:0", "other:1", "mine:0"},
    };
    // The environment belongs to the whole process, so every row sets or unsets DISPLAY itself and
    // does not rely on the row before it.
    for (const ScreenNameCase &c : cases) {
        if (c.environment) {
            setenv("DISPLAY", c.environment, 1);
        } else {
            unsetenv("DISPLAY");
        }
        EXPECT_STREQ(ZelGetDefaultScreenName(NULL, c.given), c.expected)
            << (c.given ? c.given : "(null)") << " with DISPLAY "
            << (c.environment ? c.environment : "unset");
    }
    // The last row leaves DISPLAY at "other:1". Without this, later tests in the same process
    // would see that value.
    unsetenv("DISPLAY");
}

TEST_F(DisplayTest, OneDisplayPerProcess)
{
    // Opening the same name again hands back the very same pointer, so callers share one record.
    // Another name gets null, and the last call shows that this refusal did not disturb the open
    // display.
    EXPECT_EQ(XOpenDisplay("PM:0"), display);
    EXPECT_EQ(XOpenDisplay("PM:0"), display);
    EXPECT_EQ(XOpenDisplay("PM:1"), nullptr);
    EXPECT_EQ(XOpenDisplay("PM:0"), display) << "the open display stays";
}

TEST_F(DisplayTest, RecordsTheCoreReads)
{
    // The record is built directly here, so these checks read what the builder itself fills in.
    Display *d = ZelOS2BuildDisplay("PM:0");
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->display_name, "PM:0");
    EXPECT_EQ(d->fd, -1);
    EXPECT_EQ(d->request, 1u);
    EXPECT_EQ(d->nscreens, 1);
    EXPECT_EQ(d->default_screen, 0);
    Screen *s = &d->screens[0];
    EXPECT_EQ(s->display, d);
    EXPECT_EQ(s->width, 1024);
    EXPECT_EQ(s->height, 768);
    // 3780 pixels per metre.
    EXPECT_EQ(s->mwidth, 1024 * 1000 / 3780);
    // Integer division drops the fraction: 1024000 / 3780 gives 270 mm of width and 768000 / 3780
    // gives 203 mm of height.
    EXPECT_EQ(s->mheight, 768 * 1000 / 3780);
    EXPECT_EQ(s->root_depth, 24);
    EXPECT_EQ(s->white_pixel, 0xFFFFFFu);
    EXPECT_EQ(s->black_pixel, 0u);
    // The root window id leads to a drawable record like any other window. Its handle is the
    // platform's desktop window, and it has no toolkit window behind it, hence the null winPtr.
    ZelOS2Drawable *root = ZelOS2DrawableOf(s->root);
    EXPECT_EQ(root->kind, ZEL_OS2_WINDOW);
    EXPECT_EQ((HWND)root->handle, WinQueryDesktopWindow(zelOS2.hab, NULLHANDLE));
    EXPECT_EQ(root->owner.winPtr, nullptr);

    EXPECT_NE(s->cmap, None) << "the default colormap";
    // A GC with the X11 defaults.
    ASSERT_NE(s->default_gc, nullptr);
    // The GC is read through a cast to XGCValues, so the two must keep the same layout for these
    // checks to mean anything.
    XGCValues *gc = (XGCValues *)s->default_gc;
    EXPECT_EQ(gc->function, GXcopy);
    EXPECT_EQ(gc->foreground, 0u);
    EXPECT_EQ(gc->background, 0xFFFFFFu);
    EXPECT_EQ(gc->fill_rule, WindingRule);
    EXPECT_EQ(gc->arc_mode, ArcPieSlice);
}

// The first fields describe a device and the rest give the visual expected for it. The three masks
// are zero for the classes that look colours up in a table and set only for TrueColor.
struct VisualCase {
    const char *name;
    LONG bitCount;
    BOOL paletteManager;
    LONG highestIndex;
    int c_class;
    int mapEntries;
    unsigned long redMask, greenMask, blueMask;
};

// The visual by device, after the stand-in is set up for each.
class VisualTest : public PortTest, public testing::WithParamInterface<VisualCase> {
  protected:
    void Configure() override
    {
        const VisualCase &c = GetParam();
        PMTESTDEVICE device;
        // The current device is read first and only three fields are changed, so whatever else the
        // record holds keeps its value when it is set again.
        PmTestQueryDevice(&device);
        device.lBitCount = c.bitCount;
        device.fPaletteManager = c.paletteManager;
        device.lHighestColorIndex = c.highestIndex;
        ASSERT_TRUE(PmTestSetDevice(&device));
    }
};

TEST_P(VisualTest, ClassEntriesAndMasks)
{
    const VisualCase &c = GetParam();
    Display *d = ZelOS2BuildDisplay("PM:0");
    ASSERT_NE(d, nullptr);
    Visual *v = d->screens[0].root_visual;
    EXPECT_EQ(v->visualid, 0u);
    // Here bits_per_rgb carries the depth of the whole pixel, not the bits of one channel: a
    // 24-bit device gives 24, the same number as root_depth.
    EXPECT_EQ(v->bits_per_rgb, c.bitCount);
    EXPECT_EQ(d->screens[0].root_depth, c.bitCount);
    EXPECT_EQ(v->c_class, c.c_class);
    EXPECT_EQ(v->map_entries, c.mapEntries);
    EXPECT_EQ(v->red_mask, c.redMask);
    EXPECT_EQ(v->green_mask, c.greenMask);
    EXPECT_EQ(v->blue_mask, c.blueMask);
}

// Eight bits give PseudoColor with a palette manager and StaticColor without one. The entries do
// not always follow the depth: 4 bits give 16 and 16 bits give 65536, but 24 bits give 256. The
// 16-bit device still reports the 8-8-8 masks of the 24-bit one. The lambda makes the row's name
// part of the test name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Devices, VisualTest,
    testing::Values(
        VisualCase{"Depth24", 24, FALSE, 0xFFFFFF, TrueColor, 256, 0xFF0000, 0xFF00, 0xFF},
        VisualCase{"PaletteManager", 8, TRUE, 255, PseudoColor, 256, 0, 0, 0},
        VisualCase{"Depth16", 16, FALSE, 0xFFFF, TrueColor, 0x10000, 0xFF0000, 0xFF00, 0xFF},
        VisualCase{"Depth4", 4, FALSE, 15, StaticColor, 16, 0, 0, 0},
        VisualCase{"Depth8WithoutPalette", 8, FALSE, 255, StaticColor, 256, 0, 0, 0}),
    [](const testing::TestParamInfo<VisualCase> &info) { return std::string(info.param.name); });

TEST_F(DisplayTest, VisualInfoMatchesTheTemplateByMask)
{
    Visual *v = display->screens[0].root_visual;
    XVisualInfo templ = {};
    templ.c_class = v->c_class;
    templ.depth = v->bits_per_rgb;
    // -1 is a count no call would return, so it shows whether the output was written: 1 after a
    // match, still -1 after a miss.
    int count = -1;
    XVisualInfo *info = XGetVisualInfo(display, VisualClassMask | VisualDepthMask, &templ, &count);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(info->visual, v);
    EXPECT_EQ(info->colormap_size, v->map_entries);
    EXPECT_EQ(info->red_mask, v->red_mask);
    // The result comes from the heap and belongs to the caller, who releases it with plain free.
    free(info);

    // Choose a class that is sure to differ from the visual's own, whatever device the fixture has
    // set up.
    templ.c_class = v->c_class == TrueColor ? PseudoColor : TrueColor;
    count = -1;
    EXPECT_EQ(XGetVisualInfo(display, VisualClassMask, &templ, &count), nullptr);
    EXPECT_EQ(count, -1) << "the count is not written";
    EXPECT_NE(XGetVisualInfo(display, VisualNoMask, &templ, &count), nullptr)
        << "an empty mask compares nothing";
}

class RefusedClassTest : public PortTest {
  protected:
    // The refusal is switched on in Configure, before the test body makes its first call to open
    // the display.
    void Configure() override { PmTestSetFailure(PMFAIL_CLASS_REGISTRATION, TRUE); }
};

// A plain function with a void pointer argument, the shape runInPerlEval takes. The result of the
// open is dropped because the call is expected to panic.
void
openDisplay(void *)
{
    XOpenDisplay("PM:0");
}

TEST_F(RefusedClassTest, PanicsWhenTheDisplayIsOpened)
{
    // The load went on: a panic cannot unwind the loader.
    EvalOutcome outcome = runInPerlEval(openDisplay, NULL);
    // The error is only searched for the name, since it may hold more text around it, while the
    // printed message must match in full.
    EXPECT_NE(outcome.error.find("Mox_Panic"), std::string::npos);
    EXPECT_EQ(outcome.errorOutput, "Unable to register ZelTopLevel class\n");
    // The order matters: the refusal is lifted first, then the classes are registered again, and
    // only then can the open succeed.
    PmTestSetFailure(PMFAIL_CLASS_REGISTRATION, FALSE);
    ZelOS2RegisterClasses();
    EXPECT_EQ(XOpenDisplay("PM:0"), display) << "and works once the platform takes them";
}

TEST_F(DisplayTest, UnloadingAModuleNeverInitialisedSaysSo)
{
    // The flag is global state shared with the loaded port, so it is saved, cleared to imitate a
    // module that was never initialised, and put back before the second call.
    int initialised = zelOS2.initialised;
    zelOS2.initialised = 0;
    testing::internal::CaptureStderr();
    // The second argument 1 is the platform's code for termination (0 would be initialisation).
    // The call returns 1 with or without the complaint, so only the captured text tells the two
    // cases apart.
    EXPECT_EQ(ZelOS2DllInitTerm(NULLHANDLE, 1), 1u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "error: Open32 DLL Term called before Init.\n"
              "       Is it called from PM program?\n");
    zelOS2.initialised = initialised;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ZelOS2DllInitTerm(NULLHANDLE, 1), 1u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "after an initialisation";
}

TEST_F(DisplayTest, BellBeepsByPercent)
{
    PmTestClearBeeps();
    // Every XBell call makes one beep, one of zero percent too. Beeps are numbered from 0, so
    // index 1 is the second: 2 percent gives a frequency of 2 * 32767 = 65534 and a duration of 2.
    XBell(display, 0);
    XBell(display, 2);
    ASSERT_EQ(PmTestBeepCount(), 2u);
    ULONG frequency, duration;
    ASSERT_TRUE(PmTestBeep(1, &frequency, &duration));
    EXPECT_EQ(frequency, 2u * 32767);
    EXPECT_EQ(duration, 2u);
}

// The wait: a window whose procedure counts what is dispatched to it.
int dispatched;

// Only WM_USER is counted, so messages the platform sends by itself do not disturb the tests.
// Everything, WM_USER included, still goes on to the default procedure.
MRESULT
countingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_USER) dispatched++;
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class WaitTest : public PortTest {
  protected:
    HWND window = NULLHANDLE;
    void SetUp() override
    {
        PortTest::SetUp();
        ASSERT_TRUE(WinRegisterClass(zelOS2.hab, "Counting", countingProc, 0, 0));
        window = WinCreateWindow(HWND_DESKTOP, "Counting", "", 0, 0, 0, 10, 10, NULLHANDLE,
                                 HWND_TOP, 1, NULL, NULL);
        ASSERT_NE(window, NULLHANDLE);
        // The counter lives outside the fixture and outlasts each test, so it starts from zero
        // here, after the window exists.
        dispatched = 0;
    }
};

TEST_F(WaitTest, UnderAMillisecondOnlyPeeks)
{
    // 999 microseconds is less than one millisecond, so the wait has no time to block and only
    // looks at the queue.
    Mox_Time blockTime = {0, 999};
    // Nothing there: back at once, nothing taken.  (Waiting with nothing
    // that can ever arrive would fail instead.)
    EXPECT_EQ(ZelOS2WaitForEvent(NULL, 0, &blockTime), 1);
    EXPECT_EQ(dispatched, 0);

    WinPostMsg(window, WM_USER, 0, 0);
    WinPostMsg(window, WM_USER, 0, 0);
    EXPECT_EQ(ZelOS2WaitForEvent(NULL, 0, &blockTime), 1);
    EXPECT_EQ(dispatched, 1) << "one message per wait";
    EXPECT_EQ(ZelOS2WaitForEvent(NULL, 0, &blockTime), 1);
    EXPECT_EQ(dispatched, 2);
}

// Requests are carried out as they are made: a wait marks every one so
// far as processed, which is what frees the core's closed error handlers.
TEST_F(WaitTest, RequestsBeforeAWaitCountAsProcessed)
{
    Mox_Time blockTime = {0, 0};
    // Raising the counter imitates five requests. The check before the wait proves there is a gap,
    // so the equality afterwards must be the wait's doing.
    display->request += 5;
    EXPECT_LT(display->last_request_read, display->request);
    EXPECT_EQ(ZelOS2WaitForEvent(NULL, 0, &blockTime), 1);
    EXPECT_EQ(display->last_request_read, display->request);
}

TEST_F(WaitTest, ABlockTimeEndsTheWait)
{
    struct timespec before, after;
    Mox_Time blockTime = {0, 30000};
    clock_gettime(CLOCK_MONOTONIC, &before);
    EXPECT_EQ(ZelOS2WaitForEvent(NULL, 0, &blockTime), 1);
    clock_gettime(CLOCK_MONOTONIC, &after);
    // The nanosecond difference may be negative, and the sum still comes out right: one second
    // minus 970000000 ns is 1000 - 970 = 30 ms. The bound is 29 and not 30 because the division
    // drops fractions.
    long ms = (after.tv_sec - before.tv_sec) * 1000 + (after.tv_nsec - before.tv_nsec) / 1000000;
    EXPECT_GE(ms, 29);
    EXPECT_EQ(dispatched, 0);
}

TEST_F(WaitTest, AReadyDescriptorEndsAnUnlimitedWait)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The byte is written before the wait, so the read end is ready at once. With a null block
    // time no timeout could end the wait in its place.
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    struct pollfd watched = {fds[0], POLLIN, 0};
    EXPECT_EQ(ZelOS2WaitForEvent(&watched, 1, NULL), 1);
    EXPECT_TRUE(watched.revents & POLLIN);
    EXPECT_EQ(dispatched, 0);
    close(fds[0]);
    close(fds[1]);
}

TEST_F(WaitTest, ModalDrainServesOnlyWhatIsQueued)
{
    WinPostMsg(window, WM_USER, 0, 0);
    int idleRuns = 0;
    // The lambda captures nothing, so it converts to a plain function pointer, and the counter
    // travels as its client data.
    Mox_DoWhenIdle([](ClientData cd) { (*(int *)cd)++; }, &idleRuns);
    ZelModalDrain();
    EXPECT_EQ(idleRuns, 1);
    EXPECT_EQ(dispatched, 0) << "messages wait for the platform's own loop";
    // A wait with zero time now takes the message, which proves that the drain left it in the
    // queue and did not lose it.
    Mox_Time blockTime = {0, 0};
    EXPECT_EQ(ZelOS2WaitForEvent(NULL, 0, &blockTime), 1);
    EXPECT_EQ(dispatched, 1);
}

} // namespace
