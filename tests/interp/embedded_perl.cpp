/*
 * Starts one Perl interpreter before the first test and lets C functions run under a Perl eval in
 * it. The function and its data wait in two static pointers until a Perl sub without arguments
 * picks them up, so a croak unwinds to the eval and comes back as text. Meanwhile descriptor 2
 * leads to a temporary file, which is read back once the call is over.
 */
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include "embedded_perl.h"

#include "zel/internal/zelmain.h"

namespace {

PerlInterpreter *perl;

void (*pendingFn)(void *);
void *pendingData;

XSPROTO(runPending)
{
    dXSARGS;
    PERL_UNUSED_VAR(items);
    pendingFn(pendingData);
    XSRETURN_EMPTY;
}

void
initXs(pTHX)
{
    newXS("Zel::Interp::DESTROY", XS_Zel__Interp_DESTROY, __FILE__);
    newXS("ZelTestEmbedded::run", runPending, __FILE__);
}

class EmbeddedPerl : public ::testing::Environment {
  public:
    void SetUp() override
    {
        static char empty[] = "", dashE[] = "-e", zero[] = "0";
        static char *args[] = {empty, dashE, zero, NULL};
        int argc = 3;
        char **argv = args;
        PERL_SYS_INIT(&argc, &argv);
        perl = perl_alloc();
        PERL_SET_CONTEXT(perl);
        perl_construct(perl);
        perl_parse(perl, initXs, argc, argv, NULL);
        perl_run(perl);
    }
};

// Registered during static initialisation, before the tests are run; the test library then owns
// the object.
const auto *environment = ::testing::AddGlobalTestEnvironment(new EmbeddedPerl);

// Redirects fd 2 into a temporary file for the life of the object.
class StderrCapture {
  public:
    StderrCapture() : file_(tmpfile()), saved_(dup(2))
    {
        // Text buffered earlier must go to the real standard error before the descriptor is
        // switched. Finish flushes again before switching back, for the same reason.
        fflush(stderr);
        dup2(fileno(file_), 2);
    }
    std::string Finish()
    {
        fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        std::string text;
        rewind(file_);
        for (int c; (c = fgetc(file_)) != EOF;) {
            text += (char)c;
        }
        fclose(file_);
        return text;
    }

  private:
    FILE *file_;
    int saved_;
};

} // namespace

Outcome
RunInEval(void (*fn)(void *data), void *data)
{
    dTHX;
    Outcome outcome;
    pendingFn = fn;
    pendingData = data;
    StderrCapture capture;
    dSP;
    PUSHMARK(SP);
    PUTBACK;
    call_pv("ZelTestEmbedded::run", G_DISCARD | G_EVAL | G_NOARGS);
    // A croak unwinds no further than call_pv, so this line is reached either way and the standard
    // error is restored.
    outcome.stderrText = capture.Finish();
    outcome.died = SvTRUE(ERRSV);
    outcome.error = SvPV_nolen(ERRSV);
    // $@ is global to the interpreter; left set, it would be seen by the next test.
    sv_setpvs(ERRSV, "");
    return outcome;
}

std::string
CaptureStderr(void (*fn)(void *data), void *data)
{
    StderrCapture capture;
    fn(data);
    return capture.Finish();
}
