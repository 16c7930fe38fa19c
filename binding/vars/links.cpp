/*
 * links.cpp --
 *
 *	Native int, boolean and double variables tied to Perl scalars of
 *	package Zel: every Perl read refreshes the scalar from the native
 *	variable, every Perl write stores into it.
 */
#include "binding/vars/uvar.h"
#include "zel/api.h"

namespace {

enum { LINK_INT = 1, LINK_DOUBLE = 2, LINK_BOOLEAN = 3, LINK_READ_ONLY = 0x80 };

/* Magic is switched off while these run, but the _nomg forms say so. */
I32
LangLinkIntGet(pTHX_ IV index, SV *sv)
{
    sv_setiv(sv, *INT2PTR(int *, index));
    return 0;
}

I32
LangLinkIntSet(pTHX_ IV index, SV *sv)
{
    *INT2PTR(int *, index) = (int)SvIV_nomg(sv);
    return 0;
}

I32
LangLinkDoubleGet(pTHX_ IV index, SV *sv)
{
    sv_setnv(sv, *INT2PTR(double *, index));
    return 0;
}

I32
LangLinkDoubleSet(pTHX_ IV index, SV *sv)
{
    *INT2PTR(double *, index) = SvNV_nomg(sv);
    return 0;
}

I32
LangLinkReadOnlySet(pTHX_ IV index, SV *sv)
{
    croak("Attempt to set readonly linked variable");
    return 0;
}

} // namespace

extern "C" int
Mox_LinkVar(Mox_Interp *interp, const char *varName, char *addr, int type)
{
    dTHX;
    SV *sv = FindZelScalar(varName, 0);
    if (sv == NULL) {
        Mox_SprintfResult(interp, "No variable %s\n", varName);
        return 1;
    }
    I32 (*get)(pTHX_ IV, SV *);
    I32 (*set)(pTHX_ IV, SV *);
    switch (type & ~LINK_READ_ONLY) {
    case LINK_INT:
    case LINK_BOOLEAN:
        *(int *)addr = SvOK(sv) ? (int)SvIV(sv) : 0;
        get = LangLinkIntGet;
        set = LangLinkIntSet;
        break;
    case LINK_DOUBLE:
        *(double *)addr = SvOK(sv) ? SvNV(sv) : 0.0;
        get = LangLinkDoubleGet;
        set = LangLinkDoubleSet;
        break;
    default:
        Mox_SprintfResult(interp, "Cannot link %s type %d\n", varName, type);
        return 1;
    }
    if (type & LINK_READ_ONLY) {
        set = LangLinkReadOnlySet;
    }
    ZelAddUvar(aTHX_ sv, get, set, PTR2IV(addr), 0);
    return 0;
}

extern "C" void
Mox_UnlinkVar(Mox_Interp *interp, const char *varName)
{
    dTHX;
    SV *sv = FindZelScalar(varName, 0);
    if (sv != NULL) {
        ZelRemoveUvars(aTHX_ sv, NULL, NULL);
    }
}
