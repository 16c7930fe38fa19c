// The scrollbar on the platform stand-in, where Perl cannot reach: a
// display pass without a presentation space, and options and windows
// whose sizes would overflow the geometry's arithmetic.
#include "kit/kit_fixture.h"

#include "ext/Scrollbar/scrollbar.h"
#include "pm/pmtest_gfx.h"

namespace {

class ScrollbarTest : public KitTest {
  protected:
    // Options are taken by value, so the colours are added to a copy. They come after the caller's
    // and make trough and slider tell apart by one pixel.
    ZelScrollbar *Placed(int width, int height, std::vector<const char *> options = {})
    {
        options.insert(options.end(), {"-troughcolor", "blue", "-background", "yellow"});
        return (ZelScrollbar *)MappedWidget(&zelScrollbarClass, "bar", width, height, options);
    }

    // 0xRRGGBB of a pixel of the bar's window.
    static LONG Pixel(ZelScrollbar *scrollPtr, int x, int y)
    {
        HWND hwnd = (HWND)ZelOS2DrawableOf(scrollPtr->kit.window->windowId)->handle;
        return PmTestGfxPixelRGB(PmTestGfxWindowPixel(hwnd, x, y));
    }
};

// Blue is the trough, yellow the slider.
const LONG kBlue = 0x0000ff, kYellow = 0xffff00;

TEST_F(ScrollbarTest, APassWithoutAPresentationSpaceDrawsNothingAndTheNextChangeDraws)
{
    ZelScrollbar *bar = Placed(23, 140);
    ASSERT_NE(bar, nullptr) << Result();
    ASSERT_EQ(Command(bar, {"set", "0.25", "0.75"}), MOX_OK);
    Drain();
    // Half the range takes 50 pixels here, so the whole runs from 20 to 120.
    ASSERT_EQ(Pixel(bar, 11, 70), kYellow) << "the slider runs from 45 to 95";

    // The failure covers one change and its redraw. A slider at 0 to 0.1 would leave row 70 to the
    // trough, so a yellow pixel there shows that the old picture stayed.
    ASSERT_TRUE(PmTestSetFailure(PMFAIL_PRESENTATION_SPACE, TRUE));
    ASSERT_EQ(Command(bar, {"set", "0", "0.1"}), MOX_OK);
    Drain();
    PmTestSetFailure(PMFAIL_PRESENTATION_SPACE, FALSE);
    EXPECT_EQ(Pixel(bar, 11, 70), kYellow) << "nothing drawn without a pixmap";

    // The slider now runs from about 20 to 40: row 30 lies in it and row 70 in the trough.
    ASSERT_EQ(Command(bar, {"set", "0", "0.2"}), MOX_OK);
    Drain();
    EXPECT_EQ(Pixel(bar, 11, 70), kBlue) << "the next change draws";
    EXPECT_EQ(Pixel(bar, 11, 30), kYellow);
}

struct ExtremeCase {
    std::vector<const char *> options;
    int width, height;
};

TEST_F(ScrollbarTest, HugeOptionsAndWindowsStayInTheCoordinateRange)
{
    // 1073741824 is 2^30, so doubling it already leaves the range of an int, and 2147483647 is the
    // largest int. The last case has plain options but a huge window.
    const ExtremeCase cases[] = {
        {{"-width", "1073741824"}, 23, 140},
        {{"-width", "2147483647", "-highlightthickness", "1073741824"}, 23, 140},
        {{"-borderwidth", "1073741824", "-highlightthickness", "2147483647"}, 23, 140},
        {{"-borderwidth", "-1073741824"}, 23, 140},
        {{}, 30000, 30000},
    };
    for (const ExtremeCase &c : cases) {
        ZelScrollbar *bar = Placed(c.width, c.height, c.options);
        ASSERT_NE(bar, nullptr) << Result();
        // The whole range, an empty one, and values far too large to convert to an int.
        for (const char *fractions : {"0 1", "0.5 0.5", "1e300 1e300"}) {
            // The text before the space is copied to end it with a NUL; the second fraction can be
            // used in place.
            std::string first(fractions, strchr(fractions, ' '));
            ASSERT_EQ(Command(bar, {"set", first.c_str(), strchr(fractions, ' ') + 1}), MOX_OK);
            Drain();
            Zel_Window *winPtr = bar->kit.window;
            // 32767 and -32768 are the limits of a signed 16-bit coordinate.
            EXPECT_LE(winPtr->requestedWidth, 32767) << c.options.size();
            EXPECT_LE(winPtr->requestedHeight, 32767);
            EXPECT_GE(bar->sliderLast, bar->sliderFirst);
            EXPECT_GE(bar->kit.inset, -32768);
            EXPECT_LE(bar->kit.inset, 32767);
            ASSERT_EQ(Command(bar, {"identify", "10", "10"}), MOX_OK);
            // A y far below the bar must still give a fraction from 0 to 1.
            ASSERT_EQ(Command(bar, {"fraction", "10", "2147483647"}), MOX_OK);
            double fraction = atof(Result().c_str());
            EXPECT_GE(fraction, 0);
            EXPECT_LE(fraction, 1);
        }
        // The next case makes its widget under the same name, "bar", so this one goes first.
        Zel_DestroyWindow(bar->kit.window);
        Drain();
    }
}

} // namespace
