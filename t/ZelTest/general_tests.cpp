/*
 * general_tests.cpp --
 *
 *	Entries for the tests of the general commands: what the tests cannot
 *	reach through the commands themselves.  Windows travel to Perl as
 *	the integer address of their record.
 */
#include "zeltest.h"

#include "zel/window.h"

/* ZelTest::set_class(win, class) */
ZELTEST_XS(set_class)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::set_class(win, class)");
    Zel_Window *winPtr = INT2PTR(Zel_Window *, SvIV(ST(0)));
    if (winPtr == NULL) croak("no window");
    Zel_SetClass(winPtr, SvPV_nolen(ST(1)));
    XSRETURN_EMPTY;
}
