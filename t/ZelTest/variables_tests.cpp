/*
 * variables_tests.cpp --
 *
 *	Entries for the tests of variables, traces and links: native
 *	variables to link, a trace procedure that logs what it sees, and the
 *	variable functions as the toolkit calls them.
 */
#include "test_args.h"
#include "zel/cmdinfo.h"
#include "zel/window.h"

#include <string.h>

namespace {

/* Native variables for links, by slot number. */
union NativeVariable {
    int i;
    double d;
};
NativeVariable natives[8];

NativeVariable *
nativeSlot(pTHX_ SV *slot)
{
    IV i = SvIV(slot);
    if (i < 0 || i >= (IV)(sizeof(natives) / sizeof(natives[0]))) croak("no native slot %ld", (long)i);
    return &natives[i];
}

/* Trace tags are kept once per text, so that the same text is the same
 * client data. */
const char *
traceTag(pTHX_ SV *tag)
{
    HV *tags = get_hv("ZelTest::trace_tags", GV_ADD);
    STRLEN length;
    const char *text = SvPV(tag, length);
    SV **kept = hv_fetch(tags, text, (I32)length, 0);
    if (kept == NULL) {
        kept = hv_store(tags, text, (I32)length, newSVpvn(text, length), 0);
    }
    return SvPVX(*kept);
}

/* Logs "<tag>=<value the trace sees>" to @ZelTest::log. */
char *
loggingTrace(ClientData clientData, Mox_Interp *interp, Var var, const char *part2,
             int flags)
{
    dTHX;
    zelTestLog(aTHX_ newSVpvf("%s=%s", (const char *)clientData, LangString(var)));
    return NULL;
}

/* Logs like loggingTrace, then removes its own trace. */
char *
onceTrace(ClientData clientData, Mox_Interp *interp, Var var, const char *part2,
          int flags)
{
    dTHX;
    zelTestLog(aTHX_ newSVpvf("%s=%s", (const char *)clientData, LangString(var)));
    Mox_UntraceVar(interp, var, 0, onceTrace, clientData);
    return NULL;
}

/* Logs like loggingTrace, then removes the logging trace tagged "k". */
char *
untraceOtherTrace(ClientData clientData, Mox_Interp *interp, Var var,
                  const char *part2, int flags)
{
    dTHX;
    zelTestLog(aTHX_ newSVpvf("%s=%s", (const char *)clientData, LangString(var)));
    Mox_UntraceVar(interp, var, 0, loggingTrace,
                   (ClientData)traceTag(aTHX_ sv_2mortal(newSVpvs("k"))));
    return NULL;
}

char *
complainingTrace(ClientData clientData, Mox_Interp *interp, Var var,
                 const char *part2, int flags)
{
    return (char *)"not this value";
}

/* A variable handle given as a reference: the scalar or the hash. */
Var
varArg(pTHX_ SV *ref)
{
    if (!SvROK(ref)) croak("not a variable reference");
    return SvRV(ref);
}

/* (status, result) of a call that may fail. */
void
pushOutcome(pTHX_ SV ***spp, int status, Mox_Interp *interp)
{
    SV **sp = *spp;
    mXPUSHi(status);
    mXPUSHp(Mox_GetResult(interp), strlen(Mox_GetResult(interp)));
    *spp = sp;
}

} // namespace

/* ZelTest::link_var(interp, name, type, slot): Mox_LinkVar of native
 * slot `slot`; (status, result). */
ZELTEST_XS(link_var)
{
    dXSARGS;
    if (items != 4) croak("Usage: ZelTest::link_var(interp, name, type, slot)");
    Mox_Interp *interp = zelTestInterp(aTHX_ ST(0));
    Mox_ResetResult(interp);
    int status = Mox_LinkVar(interp, SvPV_nolen(ST(1)), (char *)nativeSlot(aTHX_ ST(3)),
                             (int)SvIV(ST(2)));
    SP -= items;
    pushOutcome(aTHX_ &sp, status, interp);
    PUTBACK;
}

/* ZelTest::unlink_var(interp, name) */
ZELTEST_XS(unlink_var)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::unlink_var(interp, name)");
    Mox_UnlinkVar(zelTestInterp(aTHX_ ST(0)), SvPV_nolen(ST(1)));
    XSRETURN_EMPTY;
}

/* ZelTest::native_int(slot, [value]) and ZelTest::native_double(slot,
 * [value]): read, or set and read, a native variable. */
ZELTEST_XS(native_int)
{
    dXSARGS;
    if (items < 1 || items > 2) croak("Usage: ZelTest::native_int(slot, [value])");
    NativeVariable *v = nativeSlot(aTHX_ ST(0));
    if (items == 2) v->i = (int)SvIV(ST(1));
    XSRETURN_IV(v->i);
}

ZELTEST_XS(native_double)
{
    dXSARGS;
    if (items < 1 || items > 2) croak("Usage: ZelTest::native_double(slot, [value])");
    NativeVariable *v = nativeSlot(aTHX_ ST(0));
    if (items == 2) v->d = SvNV(ST(1));
    XSRETURN_NV(v->d);
}

/* ZelTest::trace_var(interp, \$var, tag, [kind]): a trace that logs
 * "<tag>=<value>" ("log", the default), one that does so once and then
 * removes itself ("once"), one that does so and removes the logging trace
 * tagged "k" ("other"), or one that returns a message ("complain");
 * (status, result). */
ZELTEST_XS(trace_var)
{
    dXSARGS;
    if (items < 3 || items > 4) croak("Usage: ZelTest::trace_var(interp, \\$var, tag, [kind])");
    Mox_Interp *interp = zelTestInterp(aTHX_ ST(0));
    Mox_ResetResult(interp);
    const char *kind = items > 3 ? SvPV_nolen(ST(3)) : "log";
    Mox_VarTraceProc *proc = strcmp(kind, "complain") == 0 ? complainingTrace
                           : strcmp(kind, "once") == 0     ? onceTrace
                           : strcmp(kind, "other") == 0    ? untraceOtherTrace
                                                           : loggingTrace;
    int status = Mox_TraceVar(interp, varArg(aTHX_ ST(1)), 0, proc,
                              (ClientData)traceTag(aTHX_ ST(2)));
    SP -= items;
    pushOutcome(aTHX_ &sp, status, interp);
    PUTBACK;
}

/* ZelTest::untrace_var(interp, \$var, tag) */
ZELTEST_XS(untrace_var)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::untrace_var(interp, \\$var, tag)");
    Mox_UntraceVar(zelTestInterp(aTHX_ ST(0)), varArg(aTHX_ ST(1)), 0, loggingTrace,
                   (ClientData)traceTag(aTHX_ ST(2)));
    XSRETURN_EMPTY;
}

/* ZelTest::set_var(interp, \$var or \%hash, part2 or undef, text): what
 * Mox_SetVar2 returns. */
ZELTEST_XS(set_var)
{
    dXSARGS;
    if (items != 4) croak("Usage: ZelTest::set_var(interp, ref, part2, text)");
    const char *part2 = SvOK(ST(2)) ? SvPV_nolen(ST(2)) : NULL;
    const char *text = Mox_SetVar2(zelTestInterp(aTHX_ ST(0)), varArg(aTHX_ ST(1)), part2,
                                   SvPV_nolen(ST(3)), 0);
    ST(0) = sv_2mortal(newSVpv(text, 0));
    XSRETURN(1);
}

/* ZelTest::get_var(interp, ref, part2 or undef): a reference to what
 * Mox_GetVar2 finds, or undef. */
ZELTEST_XS(get_var)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::get_var(interp, ref, part2)");
    const char *part2 = SvOK(ST(2)) ? SvPV_nolen(ST(2)) : NULL;
    Arg found = Mox_GetVar2(zelTestInterp(aTHX_ ST(0)), varArg(aTHX_ ST(1)), part2, 0);
    ST(0) = found ? sv_2mortal(LangVarRef(found)) : &PL_sv_undef;
    XSRETURN(1);
}

/* ZelTest::set_var_arg(interp, \$var, value or undef) */
ZELTEST_XS(set_var_arg)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::set_var_arg(interp, \\$var, value)");
    const char *text = Mox_SetVarArg(zelTestInterp(aTHX_ ST(0)), varArg(aTHX_ ST(1)),
                                     SvOK(ST(2)) ? ST(2) : NULL);
    ST(0) = sv_2mortal(newSVpv(text, 0));
    XSRETURN(1);
}

/* ZelTest::save_var(interp, value, type): (status, result, \variable). */
ZELTEST_XS(save_var)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::save_var(interp, value, type)");
    Mox_Interp *interp = zelTestInterp(aTHX_ ST(0));
    Mox_ResetResult(interp);
    Var var;
    int status = LangSaveVar(interp, ST(1), &var, (int)SvIV(ST(2)));
    SP -= items;
    pushOutcome(aTHX_ &sp, status, interp);
    XPUSHs(var ? sv_2mortal(LangVarRef(var)) : &PL_sv_undef);
    PUTBACK;
    if (var) LangFreeVar(var);
}

/* ZelTest::find_var(interp, widget or undef, name): a reference to the
 * variable LangFindVar gives; the name is passed as a uid, as the
 * widgets' option tables hold it. */
ZELTEST_XS(find_var)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::find_var(interp, widget, name)");
    Zel_Window *window = SvOK(ST(1)) ? WindowCommand(ST(1), NULL, 3)->window : NULL;
    Var var = LangFindVar(zelTestInterp(aTHX_ ST(0)), window, Zel_GetUid(SvPV_nolen(ST(2))));
    ST(0) = sv_2mortal(LangVarRef(var));
    LangFreeVar(var);
    XSRETURN(1);
}

/* ZelTest::find_zel_scalar(name, create): a reference to the scalar, or
 * undef. */
ZELTEST_XS(find_zel_scalar)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::find_zel_scalar(name, create)");
    SV *sv = FindZelScalar(SvPV_nolen(ST(0)), (int)SvIV(ST(1)));
    ST(0) = sv ? sv_2mortal(newRV_inc(sv)) : &PL_sv_undef;
    XSRETURN(1);
}

/* ZelTest::library_dir() */
ZELTEST_XS(library_dir)
{
    dXSARGS;
    if (items != 0) croak("Usage: ZelTest::library_dir()");
    const char *dir = LangLibraryDir();
    ST(0) = dir ? sv_2mortal(newSVpv(dir, 0)) : &PL_sv_undef;
    XSRETURN(1);
}
