/*
 * perl.h --
 *
 *	The Perl interpreter of a benchmark that runs zelmain's code: one,
 *	made at start and current for the rest of the program, with the XS
 *	functions xsInit defines (NULL: none).
 */
#ifndef ZEL_BENCH_SUPPORT_PERL_H
#define ZEL_BENCH_SUPPORT_PERL_H

#include "binding/zelperl.h"

static inline PerlInterpreter *
ZelBenchStartPerl(XSINIT_t xsInit = NULL)
{
    static char empty[] = "", dashE[] = "-e", zero[] = "0";
    static char *args[] = {empty, dashE, zero, NULL};
    int argc = 3;
    char **argv = args;
    PERL_SYS_INIT(&argc, &argv);
    PerlInterpreter *perl = perl_alloc();
    PERL_SET_CONTEXT(perl);
    perl_construct(perl);
    perl_parse(perl, xsInit, argc, argv, NULL);
    perl_run(perl);
    return perl;
}

#endif /* ZEL_BENCH_SUPPORT_PERL_H */
