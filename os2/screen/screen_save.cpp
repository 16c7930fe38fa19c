/*
 * screen_save.cpp --
 *
 *	Zel::Screen->save($path): how a program sees what it shows on this
 *	platform's headless screen, written as a PNG picture.
 */
#include "binding/zelperl.h"
#include "binding/interp/interp.h"

/* The platform's names of truth values; Perl's are the same numbers. */
#undef TRUE
#undef FALSE
#include "pm/pmtest_gfx.h"

#include <errno.h>
#include <string.h>

extern "C" XSPROTO(XS_Zel__Screen_save)
{
    dXSARGS;
    if (items != 2) {
        croak("Usage: Zel::Screen->save(path)");
    }
    const char *path = ZelSvBytes(ST(1), NULL);
    errno = 0;
    if (!PmTestGfxSaveScreen(path, PMTEST_PNG)) {
        croak("can't save the screen as \"%s\": %s", path,
              errno != 0 ? strerror(errno) : "the picture could not be written");
    }
    XSRETURN_YES;
}
