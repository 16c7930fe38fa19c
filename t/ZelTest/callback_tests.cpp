/*
 * callback_tests.cpp --
 *
 *	Entries that make and run callbacks, call methods, evaluate sent
 *	scripts and run the "after" command through LangVtab, as a module
 *	of the toolkit does.  Statuses come back as integers; results stay
 *	in the interpreter for the tests to read.
 */
#include "test_args.h"

#include <string.h>

namespace {

/* An interpreter reference, or undef for none. */
Mox_Interp *
optionalInterp(pTHX_ SV *value)
{
    return SvOK(value) ? zelTestInterp(aTHX_ value) : NULL;
}

/* The n strings of args as one "%s" each, the way a caller of the
 * printf-style interface passes them. */
template <typename Call>
int
withStrings(pTHX_ SV **args, int n, Call call)
{
    const char *s[3];
    for (int i = 0; i < n; i++) {
        s[i] = SvOK(args[i]) ? SvPV_nolen(args[i]) : NULL;
    }
    switch (n) {
    case 0: return call(0, "", s[0], s[1], s[2]);
    case 1: return call(1, "%s", s[0], s[1], s[2]);
    case 2: return call(2, "%s %s", s[0], s[1], s[2]);
    case 3: return call(3, "%s %s %s", s[0], s[1], s[2]);
    }
    croak("ZelTest: at most three strings");
}

} // namespace

/* ZelTest::make_callback(value, [how]): LangMakeCallback of the value, or
 * with "array" of the array it refers to.  The result owns the callback. */
ZELTEST_XS(make_callback)
{
    dXSARGS;
    if (items < 1 || items > 2) croak("Usage: ZelTest::make_callback(value, [how])");
    Arg value = ST(0);
    if (items == 2 && strcmp(SvPV_nolen(ST(1)), "array") == 0) {
        if (!SvROK(value) || SvTYPE(SvRV(value)) != SVt_PVAV) croak("ZelTest: not an array");
        value = SvRV(value);
    }
    LangCallback *cb = LangMakeCallback(value);
    ST(0) = cb != NULL ? sv_2mortal((SV *)cb) : &PL_sv_undef;
    XSRETURN(1);
}

/* ZelTest::do_callback(interp or undef, callback, result, strings...):
 * the status of LangDoCallback with one "%s" per string. */
ZELTEST_XS(do_callback)
{
    dXSARGS;
    if (items < 3) croak("Usage: ZelTest::do_callback(interp, callback, result, strings...)");
    Mox_Interp *interp = optionalInterp(aTHX_ ST(0));
    LangCallback *cb = (LangCallback *)ST(1);
    int result = (int)SvIV(ST(2));
    int status = withStrings(aTHX_ &ST(3), items - 3,
        [&](int n, const char *fmt, const char *a, const char *b, const char *c) {
            return LangDoCallback(interp, cb, result, n, fmt, a, b, c);
        });
    XSRETURN_IV(status);
}

/* ZelTest::method_call(interp, object, method, result, strings...) */
ZELTEST_XS(method_call)
{
    dXSARGS;
    if (items < 4) croak("Usage: ZelTest::method_call(interp, object, method, result, ...)");
    Mox_Interp *interp = optionalInterp(aTHX_ ST(0));
    Arg object = ST(1);
    const char *method = SvPV_nolen(ST(2));
    int result = (int)SvIV(ST(3));
    int status = withStrings(aTHX_ &ST(4), items - 4,
        [&](int n, const char *fmt, const char *a, const char *b, const char *c) {
            return LangMethodCall(interp, object, method, result, n, fmt, a, b, c);
        });
    XSRETURN_IV(status);
}

/* ZelTest::lang_eval(interp, script): the status of LangEval. */
ZELTEST_XS(lang_eval)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::lang_eval(interp, script)");
    XSRETURN_IV(LangEval(zelTestInterp(aTHX_ ST(0)), SvPV_nolen(ST(1))));
}

/* ZelTest::after_cmd(interp, words...): Mox_AfterCmd through its slot,
 * as a module calls it: without client data, on an empty result.  The
 * words are copied off the Perl stack, which the command's callbacks may
 * move. */
ZELTEST_XS(after_cmd)
{
    dXSARGS;
    if (items < 1) croak("Usage: ZelTest::after_cmd(interp, words...)");
    Mox_Interp *interp = zelTestInterp(aTHX_ ST(0));
    int argc = items - 1;
    Arg *argv;
    Newx(argv, argc + 1, Arg);
    SAVEFREEPV(argv);
    for (int i = 0; i < argc; i++) {
        argv[i] = ST(i + 1);
    }
    Mox_ResetResult(interp);
    XSRETURN_IV(Mox_AfterCmd(NULL, interp, argc, argv));
}
