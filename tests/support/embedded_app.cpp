/*
 * embedded_app.cpp --
 *
 *	The embedded application of embedded_app.h.
 */
#include "support/embedded_app.h"

#include "os2/zelos2.h"
#include "core/window/window_int.h"
#include "pm/pmtest.h"
#include "bench/support/perl.h"

extern "C" int Zel_ImageCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args);

namespace {

void
initXs(pTHX)
{
    newXS("Zel::Interp::DESTROY", XS_Zel__Interp_DESTROY, __FILE__);
}

} // namespace

void
ZelAppStartPerl(void)
{
    ZelBenchStartPerl(initXs);
}

Zel_Window *
ZelAppStart(const char *appClass, bool paletteDevice, Mox_Interp **interpPtr)
{
    *interpPtr = NULL;
    if (paletteDevice) {
        PMTESTDEVICE dev;
        // The present device is read first, so that only the two fields set below differ from it.
        PmTestQueryDevice(&dev);
        dev.lBitCount = 8;
        dev.fPaletteManager = TRUE;
        if (!PmTestSetDevice(&dev)) {
            return NULL;
        }
    }
    if (ZelOS2DllInitTerm(NULLHANDLE, 0) != 1) {
        return NULL;
    }
    // The tables are bound before the interpreter and the main window are made, whose code may
    // call through them.
    ZeloptionVtabGet();
    LangVtabGet();
    ZelVtabGet();
    ZelintVtabGet();
    ZelglueVtabGet();
    XlibVtabGet();
    *interpPtr = Mox_CreateInterp();
    // When this fails the interpreter is kept in *interpPtr, so the caller can still read the
    // message from it.
    return ZelCreateMainWindow(*interpPtr, "PM:0", appClass);
}

int
ZelAppImageCommand(Mox_Interp *interp, Zel_Window *mainWin, int argc, Arg *args)
{
    // The main window is the command's client data, which is how the command learns its
    // application.
    return Zel_ImageCmd(mainWin, interp, argc, args);
}
