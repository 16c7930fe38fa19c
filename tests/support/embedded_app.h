/*
 * embedded_app.h --
 *
 *	An application of the toolkit inside a program of its own (a test,
 *	a fuzz target, a benchmark): an embedded Perl, the platform stand-in
 *	on the device asked for, zelmain's tables bound as a module's boot
 *	binds them, and an interpreter with its main window.  Compiled as
 *	zelmain is; callers need only the shared types.
 */
#ifndef ZEL_TESTS_SUPPORT_EMBEDDED_APP_H
#define ZEL_TESTS_SUPPORT_EMBEDDED_APP_H

#include "zel/types.h"

/* Starts a Perl interpreter for the whole program (once); a program
 * that has one already (the GoogleTest environment of
 * tests/interp/embedded_perl.cpp) does not call it. */
void ZelAppStartPerl(void);

/*
 * Starts the platform (on an 8-bit device with a palette manager when
 * paletteDevice is set; the device is chosen before the platform
 * starts), binds the tables and makes an interpreter whose main window
 * has the class given.  The main window, or NULL with *interpPtr
 * holding the message when there is an interpreter.
 */
Zel_Window *ZelAppStart(const char *appClass, bool paletteDevice, Mox_Interp **interpPtr);

/* The "image" command of the application. */
int ZelAppImageCommand(Mox_Interp *interp, Zel_Window *mainWin, int argc, Arg *args);

#endif
