/*
 * image_fixture.cpp --
 *
 *	zelmain's side of the bitmap and pixmap tests: the platform, the
 *	application, the tables the modules' code calls through, and the
 *	stand-in's test interface.
 */
#include "image_fixture.h"

#include "os2/zelos2.h"
#include "core/window/window_int.h"
#include "port_gfx/pixmap_picture.h"
#include "pm/pmtest.h"
#include "pm/pmtest_gfx.h"

extern Zel_ImageType imgBitmapType;
extern Zel_ImageType imgXpmType;
extern "C" int Zel_ImageCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args);

Mox_Interp *ImageModuleTest::interp = nullptr;
Zel_Window *ImageModuleTest::mainWin = nullptr;

void
ImageModuleTest::SetUpTestSuite()
{
    // GoogleTest calls this once for each suite, but the application is shared by the whole
    // program, so a later suite keeps the window that the first one made.
    if (mainWin != nullptr) {
        return;
    }
    ASSERT_EQ(ZelOS2DllInitTerm(NULLHANDLE, 0), 1u);
// Calls the Get function of each table in the list, before the interpreter and the main window are
// made.
#define ZEL_BIND(table, slots) table##Get();
    ZEL_FOR_EACH_VTAB(ZEL_BIND)
#undef ZEL_BIND
    interp = Mox_CreateInterp();
    mainWin = ZelCreateMainWindow(interp, "PM:0", "imagetest");
    ASSERT_NE(mainWin, nullptr) << Mox_GetResult(interp);
    Zel_CreateImageType(&imgBitmapType);
    Zel_CreateImageType(&imgXpmType);
}

void
ImageModuleTest::SetUp()
{
    // A failed assertion in SetUpTestSuite does not stop the tests by itself; this one keeps their
    // bodies from running without a window.
    ASSERT_NE(mainWin, nullptr);
    Mox_ResetResult(interp);
}

void
ImageModuleTest::TearDown()
{
    // Work that a test leaves queued is served here, so that it cannot run in the middle of the
    // next test.
    Drain();
}

int
ImageModuleTest::Image(const std::vector<std::string> &words)
{
    dTHX;
    std::vector<Arg> args = {sv_2mortal(newSVpvs("image"))};
    for (const std::string &word : words) {
        // The length is passed so that a word with a zero byte in it arrives whole.
        args.push_back(sv_2mortal(newSVpvn(word.data(), word.size())));
    }
    // Cleared first, so that Result afterwards gives the words of this command alone.
    Mox_ResetResult(interp);
    return Zel_ImageCmd(mainWin, interp, (int)args.size(), args.data());
}

std::string
ImageModuleTest::Result()
{
    return Mox_GetResult(interp);
}

Zel_Window *
ImageModuleTest::Window(const char *name)
{
    Zel_Window *winPtr = Zel_CreateWindow(interp, mainWin, name, NULL);
    EXPECT_NE(winPtr, nullptr) << Result();
    Zel_ResizeWindow(winPtr, 40, 40);
    Zel_MapWindow(winPtr);
    return winPtr;
}

void
ImageModuleTest::Drain()
{
    while (Mox_DoOneEvent(DONT_WAIT) != 0) {
    }
}

Pixmap
ImageTestFilledPixmap(Zel_Window *winPtr, int width, int height, unsigned long pixel)
{
    // The window must exist before its windowId can be used to make a pixmap.
    Zel_MakeWindowExist(winPtr);
    Pixmap pixmap = Zel_GetPixmap(winPtr->display, winPtr->windowId, width, height, winPtr->depth);
    XGCValues values;
    values.foreground = pixel;
    GC gc = Zel_GetGC(winPtr, GCForeground, &values);
    XFillRectangle(winPtr->display, pixmap, gc, 0, 0, (unsigned)width, (unsigned)height);
    // The GC is needed for the fill alone. The pixmap passes to the caller, who must release it
    // with Zel_FreePixmap.
    Zel_FreeGC(winPtr->display, gc);
    return pixmap;
}

long
ImageTestPel(Pixmap pixmap, int x, int y)
{
    return PixmapPixel(pixmap, x, y);
}

unsigned long
ImageTestCountSpaces()
{
    return PmTestCountPresentationSpaces();
}

unsigned long
ImageTestCountBitmaps()
{
    return PmTestCountBitmaps();
}

void
ImageTestFailSpaces(int count)
{
    PmTestGfxFailCreatePS(count);
}
