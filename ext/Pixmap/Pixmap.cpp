/*
 * Pixmap.cpp --
 *
 *	The module Zel::Pixmap: the image type "pixmap", colour images given
 *	in the XPM format, and the built-in pictures that Zel::Pixmap::Install
 *	defines.  Its boot defines that function before it binds the tables,
 *	the platform's table of XPM procedures among them, then registers
 *	the type.
 */
#include "ext/Pixmap/xpm_int.h"

namespace {

/* Zel::Pixmap::Install(class, win): the built-in pictures for the
 * application of the widget. */
XSPROTO(XS_Zel__Pixmap_Install)
{
    dXSARGS;
    if (items != 2) {
        croak("Usage: Zel::Pixmap::Install(class,win)");
    }
    const char *className = SvPV_nolen(ST(0));
    Zel_Window *winPtr = SvToWindow(ST(1));
    InstallBuiltinImages(className, winPtr);
    XSRETURN_EMPTY;
}

void
defineFunctions(pTHX)
{
    newXS("Zel::Pixmap::Install", XS_Zel__Pixmap_Install, "Pixmap.xs");
}

} // namespace

ZEL_MODULE_BOOT_XS(Zel__Pixmap, ZEL_BIND_TOOLKIT | ZEL_BIND_ORB | ZEL_BIND_ORBINT | ZEL_BIND_ORBIMGXPM,
                   defineFunctions)
{
    Zel_CreateImageType(&imgXpmType);
}
