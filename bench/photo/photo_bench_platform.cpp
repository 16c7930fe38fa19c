/*
 * photo_bench_platform.cpp --
 *
 *	zelmain's side of the photo benchmark: an embedded Perl, the
 *	platform on the device asked for, the tables bound as a module's
 *	boot binds them, and the application.
 */
#include "photo_bench.h"

#include "core/window/window_int.h"
#include "support/embedded_app.h"

extern Zel_ImageType imgPhotoType;

Zel_Window *
PhotoBenchStart(bool paletteDevice, Mox_Interp **interpPtr)
{
    ZelAppStartPerl();
    Zel_Window *mainWin = ZelAppStart("photobench", paletteDevice, interpPtr);
    if (mainWin != NULL) {
        Zel_CreateImageType(&imgPhotoType);
    }
    return mainWin;
}

int
PhotoBenchImageCommand(Mox_Interp *interp, Zel_Window *mainWin, int argc, Arg *args)
{
    return ZelAppImageCommand(interp, mainWin, argc, args);
}
