// One interpreter for the whole test program, made on first use.
#include "embedded_perl.h"

#include <gtest/gtest.h>

#include "binding/zelperl.h"

namespace {

PerlInterpreter *perl;
// The XS wrapper is called by name and gets no Perl arguments, so runInPerlEval leaves the body
// and its argument here and runPendingBody picks them up.
void (*pendingBody)(void *);
void *pendingArg;

XS(runPendingBody)
{
    dXSARGS;
    PERL_UNUSED_VAR(items);
    pendingBody(pendingArg);
    XSRETURN_EMPTY;
}

void
xsInit(pTHX)
{
    newXS("ZelHashTest::run_body", runPendingBody, __FILE__);
}

PerlInterpreter *
embeddedPerl()
{
    if (perl == NULL) {
        static char arg0[] = "", arg1[] = "-e", arg2[] = "0";
        // The program is "-e 0", which does nothing; without it perl_parse would read a script
        // from the standard input.
        static char *args[] = {arg0, arg1, arg2, NULL};
        int argc = 3;
        char **argv = args;
        PERL_SYS_INIT3(&argc, &argv, NULL);
        perl = perl_alloc();
        perl_construct(perl);
        perl_parse(perl, xsInit, argc, argv, NULL);
        perl_run(perl);
    }
    return perl;
}

} // namespace

EvalOutcome
runInPerlEval(void (*body)(void *arg), void *arg)
{
    PerlInterpreter *my_perl = embeddedPerl();
    PERL_SET_CONTEXT(my_perl);
    pendingBody = body;
    pendingArg = arg;

    EvalOutcome outcome;
    testing::internal::CaptureStderr();
    {
        dSP;
        ENTER;
        SAVETMPS;
        PUSHMARK(SP);
        PUTBACK;
        call_pv("ZelHashTest::run_body", G_EVAL | G_DISCARD);
        // G_EVAL leaves a caught exception in ERRSV, and an empty string there when the body
        // returned. The text is copied into the outcome before FREETMPS and LEAVE end the Perl
        // scope.
        if (SvTRUE(ERRSV)) {
            outcome.error = SvPV_nolen(ERRSV);
        }
        FREETMPS;
        LEAVE;
    }
    outcome.errorOutput = testing::internal::GetCapturedStderr();
    return outcome;
}
