/*
 * photo_bench_platform.cpp --
 *
 *	zelmain's side of the photo benchmark: an embedded Perl, the
 *	platform on the device asked for, the tables bound as a module's
 *	boot binds them, and the application.
 */
#include "photo_bench.h"

#include "os2/zelos2.h"
#include "core/window/window_int.h"
#include "pm/pmtest.h"
#include "bench/support/perl.h"

extern Zel_ImageType imgPhotoType;
extern "C" int Zel_ImageCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args);

namespace {

void
initXs(pTHX)
{
    newXS("Zel::Interp::DESTROY", XS_Zel__Interp_DESTROY, __FILE__);
}

} // namespace

Zel_Window *
PhotoBenchStart(bool paletteDevice, Mox_Interp **interpPtr)
{
    ZelBenchStartPerl(initXs);
    if (paletteDevice) {
        PMTESTDEVICE dev;
        PmTestQueryDevice(&dev);
        dev.lBitCount = 8;
        dev.fPaletteManager = TRUE;
        PmTestSetDevice(&dev);
    }
    if (ZelOS2DllInitTerm(NULLHANDLE, 0) != 1) {
        return NULL;
    }
    ZeloptionVtabGet();
    LangVtabGet();
    ZelVtabGet();
    ZelintVtabGet();
    ZelglueVtabGet();
    XlibVtabGet();
    *interpPtr = Mox_CreateInterp();
    Zel_Window *mainWin = ZelCreateMainWindow(*interpPtr, "PM:0", "photobench");
    Zel_CreateImageType(&imgPhotoType);
    return mainWin;
}

int
PhotoBenchImageCommand(Mox_Interp *interp, Zel_Window *mainWin, int argc, Arg *args)
{
    return Zel_ImageCmd(mainWin, interp, argc, args);
}
