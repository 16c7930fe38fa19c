// An embedded Perl for the tests of code that speaks to Perl: one
// interpreter for the whole program, with Zel::Interp::DESTROY defined.
#ifndef ZEL_TESTS_INTERP_EMBEDDED_PERL_H
#define ZEL_TESTS_INTERP_EMBEDDED_PERL_H

#include <string>

#include "binding/zelperl.h"

// What a call run under a Perl eval left behind.
struct Outcome {
    bool died;
    std::string error;  // $@ when it died
    std::string stderrText;
};

// Runs fn(data) inside a Perl eval, with the standard error captured, so
// that croaks and panics can be looked at.  fn must be plain C: a croak
// unwinds it.
Outcome RunInEval(void (*fn)(void *data), void *data);

// The text written to the standard error while fn(data) ran (no eval).
std::string CaptureStderr(void (*fn)(void *data), void *data);

#endif
