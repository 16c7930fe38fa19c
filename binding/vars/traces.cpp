/*
 * traces.cpp --
 *
 *	Variable traces: toolkit code that runs after every assignment to a
 *	Perl variable (a widget's -textvariable, a checkbutton's -variable).
 *	Reads and unsets are not reported.
 */
#include "binding/vars/uvar.h"
#include "binding/interp/interp.h"

#include <stdlib.h>

namespace {

struct LangTraceRecord {
    Mox_VarTraceProc *proc;
    ClientData clientData;
    Mox_Interp *interp;
    SV *var;           /* one reference held */
    const char *part2; /* kept as given; not used */
};

/*
 * LangTraceVarSet --
 *
 *	Perl's set magic: runs after every assignment.  Magic handling may
 *	leave only the private validity flags; the procedure must read the
 *	value that was assigned, so they are made public first.
 */
I32
LangTraceVarSet(pTHX_ IV index, SV *sv)
{
    LangTraceRecord *trace = INT2PTR(LangTraceRecord *, index);

    if (SvPOKp(sv) && !SvPOK(sv)) {
        SvPOK_on(sv);
    }
    if (SvNOKp(sv) && !SvNOK(sv)) {
        SvNOK_on(sv);
    }
    if (SvIOKp(sv) && !SvIOK(sv)) {
        SvOOK_off(sv);
        SvIOK_on(sv);
    }
    char *msg = trace->proc(trace->clientData, trace->interp, sv, trace->part2, 0);
    if (msg != NULL) {
        Mox_Panic("Mox_VarTraceProc returned '%s'", msg);
    }
    return 0;
}

struct TraceKey {
    Mox_VarTraceProc *proc;
    ClientData clientData;
    Mox_Interp *interp;
};

int
isTraceOf(struct ufuncs *uf, void *arg)
{
    const TraceKey *key = (const TraceKey *)arg;
    if (uf->uf_set != LangTraceVarSet) {
        return 0;
    }
    const LangTraceRecord *trace = INT2PTR(LangTraceRecord *, uf->uf_index);
    return trace->proc == key->proc && trace->clientData == key->clientData
        && trace->interp == key->interp;
}

} // namespace

void
ZelReleaseTrace(pTHX_ struct ufuncs *uf)
{
    if (uf->uf_set != LangTraceVarSet) {
        return;
    }
    LangTraceRecord *trace = INT2PTR(LangTraceRecord *, uf->uf_index);
    uf->uf_index = 0;
    SV *var = trace->var;
    free(trace);
    SvREFCNT_dec(var);
}

extern "C" int
Mox_TraceVar2(Mox_Interp *interp, Var var, const char *part2, int flags,
              Mox_VarTraceProc *proc, ClientData clientData)
{
    dTHX;
    if (SvREADONLY(var) && !IN_PERL_COMPILETIME) {
        Mox_SetResult(interp, (char *)"Cannot trace readonly variable", MOX_STATIC);
        return 1;
    }
    if (SvTYPE(var) < SVt_PVMG) {
        SvUPGRADE(var, SVt_PVMG);
    }
    if (SvTYPE(var) < SVt_PVMG) {
        Mox_SetResult(interp, (char *)"Trace SvUPGRADE failed", MOX_STATIC);
        return 1;
    }
    LangTraceRecord *trace = (LangTraceRecord *)malloc(sizeof(*trace));
    trace->proc = proc;
    trace->clientData = clientData;
    trace->interp = interp;
    trace->var = SvREFCNT_inc_simple_NN(var);
    trace->part2 = part2;
    ZelAddUvar(aTHX_ var, NULL, LangTraceVarSet, PTR2IV(trace), 1);
    return 0;
}

extern "C" int
Mox_TraceVar(Mox_Interp *interp, Var var, int flags, Mox_VarTraceProc *proc,
             ClientData clientData)
{
    return Mox_TraceVar2(interp, var, NULL, flags, proc, clientData);
}

extern "C" void
Mox_UntraceVar2(Mox_Interp *interp, Var var, const char *part2, int flags,
                Mox_VarTraceProc *proc, ClientData clientData)
{
    dTHX;
    TraceKey key = {proc, clientData, interp};

    /* Not tested with SvMAGICAL: inside the variable's own set magic (a
     * trace procedure that removes its trace) Perl has switched the flags
     * off for the while. */
    ZelRemoveUvars(aTHX_ var, isTraceOf, &key);
}

extern "C" void
Mox_UntraceVar(Mox_Interp *interp, Var var, int flags, Mox_VarTraceProc *proc,
               ClientData clientData)
{
    Mox_UntraceVar2(interp, var, NULL, flags, proc, clientData);
}
