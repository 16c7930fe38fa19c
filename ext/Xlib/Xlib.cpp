/*
 * Xlib.cpp --
 *
 *	The module Zel::Xlib: Perl's access to the display, its screens and
 *	GCs, fonts and a few drawing calls, and the temporary line of
 *	Zel::Widget::tmpLine.  Its functions are defined before the tables
 *	are bound.
 */
#include "ext/Xlib/xlib_module.h"

namespace {

void
defineFunctions(pTHX)
{
#define XLIB_DEFINE(perlName, cName) newXS_flags(perlName, cName, "Xlib.xs", NULL, 0);
    XLIB_FUNCTIONS(XLIB_DEFINE)
#undef XLIB_DEFINE
}

} // namespace

ZEL_MODULE_BOOT_XS(Zel__Xlib, ZEL_BIND_TOOLKIT, defineFunctions)
{
}
