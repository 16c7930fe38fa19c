/*
 * photo_bench.h --
 *
 *	What the module's side of the photo benchmark asks of zelmain's
 *	side: an application on a started platform, the photo type
 *	registered, and the image command.
 */
#ifndef BENCH_PHOTO_H
#define BENCH_PHOTO_H

#include "zel/types.h"

/* Starts Perl and the platform (a palette device when asked), makes the
 * application and registers the photo type; its main window. */
Zel_Window *PhotoBenchStart(bool paletteDevice, Mox_Interp **interpPtr);

/* Runs "image args..." in the application. */
int PhotoBenchImageCommand(Mox_Interp *interp, Zel_Window *mainWin, int argc, Arg *args);

#endif
