/*
 * test_args.h --
 *
 *	Helpers shared by the test entries of dispatch, objects, variables
 *	and glue: arguments as the toolkit's types, and the log the tests
 *	read back (@ZelTest::log).
 */
#ifndef ZELTEST_TEST_ARGS_H
#define ZELTEST_TEST_ARGS_H

#include "zeltest.h"

/* An interpreter record given as the reference ZelTest::interp_new made. */
static inline Mox_Interp *
zelTestInterp(pTHX_ SV *ref)
{
    if (!SvROK(ref) || SvTYPE(SvRV(ref)) != SVt_PVHV) croak("not an interpreter record");
    return (Mox_Interp *)SvRV(ref);
}

/* Appends a line (taking over the new value) to @ZelTest::log. */
static inline void
zelTestLog(pTHX_ SV *line)
{
    av_push(get_av("ZelTest::log", GV_ADD), line);
}

#endif /* ZELTEST_TEST_ARGS_H */
