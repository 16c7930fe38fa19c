/*
 * pack_tests.cpp --
 *
 *	Entries for the packer's tests: what a widget does to be packed
 *	(ask for a size, keep an internal border) and whether idle work is
 *	left.  Windows are the integer addresses of their records, as in
 *	window_tests.cpp.
 */
#include "zeltest.h"

#include "zel/window.h"

#define WINDOW(value) INT2PTR(Zel_Window *, SvIV(value))

/* ZelTest::geometry_request(win, width, height): the widget asks for a
 * size; its manager hears of it. */
ZELTEST_XS(geometry_request)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::geometry_request(win, width, height)");
    Zel_GeometryRequest(WINDOW(ST(0)), (int)SvIV(ST(1)), (int)SvIV(ST(2)));
    XSRETURN_EMPTY;
}

/* ZelTest::internal_border(win, width). */
ZELTEST_XS(internal_border)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::internal_border(win, width)");
    Zel_SetInternalBorder(WINDOW(ST(0)), (int)SvIV(ST(1)));
    XSRETURN_EMPTY;
}

/* ZelTest::idle_pending(): whether idle callbacks are queued. */
ZELTEST_XS(idle_pending)
{
    dXSARGS;
    PERL_UNUSED_VAR(items);
    XSRETURN_IV(MoxIdlePending());
}

/* ZelTest::requested(win): the size the window asks for. */
ZELTEST_XS(requested)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::requested(win)");
    Zel_Window *winPtr = WINDOW(ST(0));
    SP -= items;
    mXPUSHi(winPtr->requestedWidth);
    mXPUSHi(winPtr->requestedHeight);
    PUTBACK;
}
