/*
 * photo_fixture.cpp --
 *
 *	zelmain's side of the photo tests: the platform, the application,
 *	the tables the module's code calls through, and the stand-in's test
 *	interface.
 */
#include "photo_fixture.h"

#include "os2/zelos2.h"
#include "os2/color/color.h"
#include "core/window/window_int.h"
#include "port_gfx/pixmap_picture.h"
#include "pm/pmtest.h"
#include "support/embedded_app.h"

// Starts the application once and keeps its interpreter and main window in static members, so
// tests in the same program share them. Run clears the old result, then calls either the image
// command or the given procedure, and Result reads what that call left behind. Each test ends by
// draining the event queue, so work queued by one does not run in the next.
extern Zel_ImageType imgPhotoType;
extern "C" int Zel_ImageCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args);

Mox_Interp *PhotoTest::interp = nullptr;
Zel_Window *PhotoTest::mainWin = nullptr;

void
PhotoTest::SetUpTestSuite()
{
    // This runs once per suite, so a later suite finds the window already made and keeps it.
    if (mainWin != nullptr) {
        return;
    }
#ifdef ZEL_TEST_PALETTE_DEVICE
    const bool paletteDevice = true;
#else
    const bool paletteDevice = false;
#endif
    mainWin = ZelAppStart("phototest", paletteDevice, &interp);
    ASSERT_NE(mainWin, nullptr) << (interp != nullptr ? Mox_GetResult(interp) : "no platform");
    Zel_CreateImageType(&imgPhotoType);
}

void
PhotoTest::SetUp()
{
    // A failed start is caught again here, before a test can use the null window.
    ASSERT_NE(mainWin, nullptr);
    Mox_ResetResult(interp);
}

void
PhotoTest::TearDown()
{
    Drain();
}

int
PhotoTest::Run(std::vector<Arg> words, Mox_CmdProc *proc, ClientData data)
{
    Mox_ResetResult(interp);
    if (proc == nullptr) {
        return Zel_ImageCmd(mainWin, interp, (int)words.size(), words.data());
    }
    return proc(data, interp, (int)words.size(), words.data());
}

std::string
PhotoTest::Result()
{
    return Mox_GetResult(interp);
}

void
PhotoTest::Drain()
{
    while (Mox_DoOneEvent(DONT_WAIT) != 0) {
    }
}

long
PhotoTestPel(Pixmap pixmap, int x, int y)
{
    return PixmapPixel(pixmap, x, y);
}

unsigned long
PhotoTestEntryRGB(Colormap colormap, unsigned long pixel)
{
    ULONG rgb = 0;
    GpiQueryPaletteInfo(ZelOS2ColormapOf(colormap)->palette, NULLHANDLE, 0, (ULONG)pixel, 1, &rgb);
    // Only the low 24 bits, the colour itself, are kept; the entry's top byte is dropped.
    return rgb & 0xFFFFFF;
}

void
PhotoTestPaletteFull(bool full)
{
    PmTestSetFailure(PMFAIL_PALETTE_FULL, full ? TRUE : FALSE);
}
