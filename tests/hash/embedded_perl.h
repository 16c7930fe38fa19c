// A Perl interpreter inside the test program, for the calls that end in
// Mox_Panic: the panic raises a Perl exception, which only a Perl eval
// can catch.
#ifndef ZEL_TESTS_HASH_EMBEDDED_PERL_H
#define ZEL_TESTS_HASH_EMBEDDED_PERL_H

#include <string>

struct EvalOutcome {
    std::string error;        // the Perl exception, "" when the body returned
    std::string errorOutput;  // what the body wrote to the standard error
};

// Runs body(arg) inside a Perl eval.  The body is C-style code: nothing
// on its frames may need a destructor, since the exception unwinds them
// without running any.
EvalOutcome runInPerlEval(void (*body)(void *arg), void *arg);

#endif
