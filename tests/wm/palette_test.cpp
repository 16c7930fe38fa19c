// Frames realise their top-level's palette when the platform asks, and
// have the windows with that colormap drawn again only when the device's
// colours changed.
#include "wm_fixture.h"

#include "os2/color/color.h"

namespace {

class Palette : public WmTest {
  protected:
    void Configure() override
    {
        PMTESTDEVICE device;
        PmTestQueryDevice(&device);
        device.lBitCount = 8;
        device.fPaletteManager = TRUE;
        ASSERT_TRUE(PmTestSetDevice(&device));
    }
    // Each new red value takes a further cell in the colormap, which is what gives the next
    // realisation something to change.
    void Alloc(Colormap colormap, unsigned short red)
    {
        XColor color = {};
        color.red = red;
        ASSERT_EQ(XAllocColor(app->display, colormap, &color), 1);
    }
    // Tells whether the window has an area waiting to be painted. Draining the events paints it,
    // so this must be asked before Drain.
    bool Redrawn(Zel_Window *winPtr) { return Query(Client(winPtr)).fHasUpdate; }
};

} // namespace

TEST_F(Palette, ARealisationRedrawsOnlyWhenTheColoursChanged)
{
    ASSERT_TRUE(ZelOS2PaletteMode());
    Zel_GeometryRequest(app, 100, 100);
    Map(app);
    // Sent and not posted, so the frame has handled it when the call returns and the update can be
    // checked at once.
    WinSendMsg(Frame(app), WM_REALIZEPALETTE, NULL, NULL);
    EXPECT_FALSE(Redrawn(app)) << "the device has the colours already";

    Alloc(app->attributes.colormap, 0x1234);
    WinSendMsg(Frame(app), WM_REALIZEPALETTE, NULL, NULL);
    EXPECT_TRUE(Redrawn(app)) << "a new colour reaches the device";
    Drain();
    EXPECT_FALSE(Redrawn(app));
}

TEST_F(Palette, TheFirstColormapWindowGivesTheFramesPalette)
{
    Map(app);
    Zel_Window *c = Zel_CreateWindow(interp, app, "c", NULL);
    Colormap own = XCreateColormap(app->display, None, app->visual, 0);
    // The child gets a colormap of its own before it is mapped. The frame's list then holds two
    // windows, the child and the top-level itself.
    Zel_SetWindowColormap(c, own);
    Zel_MoveResizeWindow(c, 0, 0, 20, 20);
    Zel_MapWindow(c);
    Drain();
    ASSERT_EQ(Record(app)->cmapCount, 2);

    Alloc(own, 0x4321);
    WinSendMsg(Frame(app), WM_REALIZEPALETTE, NULL, NULL);
    EXPECT_TRUE(Redrawn(c)) << "the window whose colours changed";
    EXPECT_FALSE(Redrawn(app)) << "not the top-level with another colormap";
    // The child goes before its colormap is freed, so that no window still uses the colormap.
    Zel_DestroyWindow(c);
    XFreeColormap(app->display, own);
}
