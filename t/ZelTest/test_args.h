/*
 * test_args.h --
 *
 *	Helpers shared by the test entries of dispatch, objects, variables
 *	and glue: arguments as the toolkit's types, and the log the tests
 *	read back (@ZelTest::log).
 */
#ifndef ZELTEST_TEST_ARGS_H
#define ZELTEST_TEST_ARGS_H

#include <stdarg.h>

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

/* Appends a formatted line to @ZelTest::log. */
static inline void zelTestLogf(const char *format, ...) __attribute__((format(printf, 1, 2)));

static inline void
zelTestLogf(const char *format, ...)
{
    dTHX;
    va_list ap;
    SV *line = newSVpvs("");

    va_start(ap, format);
    sv_vcatpvf(line, format, &ap);
    va_end(ap);
    zelTestLog(aTHX_ line);
}

#endif /* ZELTEST_TEST_ARGS_H */
