/*
 * pack_tests.cpp --
 *
 *	Entries for the packer's tests: whether a layout left idle work
 *	behind.
 */
#include "zeltest.h"

/* ZelTest::idle_pending(): whether idle callbacks are queued. */
ZELTEST_XS(idle_pending)
{
    dXSARGS;
    PERL_UNUSED_VAR(items);
    XSRETURN_IV(MoxIdlePending());
}
