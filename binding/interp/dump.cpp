/*
 * dump.cpp --
 *
 *	Renderings of values: the plain one that merged result texts use,
 *	and the detailed one of the diagnostic dumps that go to the standard
 *	error before usage errors and panics.
 */
#include "binding/zelperl.h"
#include "binding/interp/interp.h"

#include <stdio.h>

/*
 * The dumps' names of Perl's value types.  Perl has no type of its own
 * for references any more; a plain scalar holding one is shown as "RV".
 */
static const char *
typeName(SV *value)
{
    switch (SvTYPE(value)) {
    case SVt_NULL: return "NULL";
    case SVt_IV: return SvROK(value) ? "RV" : "IV";
    case SVt_NV: return "NV";
    case SVt_PV: return "PV";
    case SVt_PVIV: return "PVIV";
    case SVt_PVNV: return "PVNV";
    case SVt_PVMG: return "PVMG";
    case SVt_PVLV: return "PVLV";
    case SVt_PVAV: return "PVAV";
    case SVt_PVHV: return "PVHV";
    case SVt_PVCV: return "PVCV";
    case SVt_PVGV: return "PVGV";
    case SVt_PVFM: return "PVFM";
    case SVt_PVIO: return "PVIO";
    default: return "?";
    }
}

/* "&" or "*" and the full name of a named code value or a glob. */
static bool
dumpName(pTHX_ SV *out, SV *value)
{
    GV *gv;
    const char *sigil;

    if (SvTYPE(value) == SVt_PVCV && (gv = CvGV((CV *)value)) != NULL) {
        sigil = "&";
    } else if (isGV_with_GP(value)) {
        gv = (GV *)value;
        sigil = "*";
    } else {
        return false;
    }
    SV *name = newSVpvs("");
    gv_efullname3(name, gv, NULL);
    sv_catpvf(out, "%s%" SVf, sigil, SVfARG(name));
    SvREFCNT_dec(name);
    return true;
}

static void
dumpScalar(pTHX_ SV *out, SV *value, int details)
{
    if (SvROK(value)) {
        SV *target = SvRV(value);
        if (SvTYPE(target) == SVt_PVAV) {
            LangDumpList(out, (AV *)target, details, "[]");
        } else if (SvTYPE(target) == SVt_PVHV) {
            sv_catpvs(out, "{}");
        } else {
            sv_catpvs(out, "\\");
            LangDumpValue(out, target, details);
        }
        return;
    }
    if (details && !SvPOK(value)) {
        sv_catpvf(out, "f=%08lX ", (unsigned long)SvFLAGS(value));
    }
    sv_catpv(out, PerlText(value));
}

extern "C" void
LangDumpValue(SV *out, SV *value, int details)
{
    dTHX;
    if (value == NULL) {
        return;
    }
    if (SvTYPE(value) == SVt_PVAV) {
        LangDumpList(out, (AV *)value, details, "()");
    } else if (dumpName(aTHX_ out, value)) {
        /* named */
    } else if (LangNull(value)) {
        sv_catpvs(out, "undef");
    } else {
        dumpScalar(aTHX_ out, value, details);
    }
    if (details) {
        sv_catpvf(out, "(%ld%s", (long)SvREFCNT(value),
                  SvTEMP(value) ? "t)" : ")");
    }
}

extern "C" void
LangDumpList(SV *out, AV *list, int details, const char *brackets)
{
    dTHX;
    SSize_t count = (SSize_t)av_count(list);

    sv_catpvn(out, &brackets[0], 1);
    for (SSize_t i = 0; i < count; i++) {
        if (i > 0) {
            sv_catpvs(out, ",");
        }
        SV **element = av_fetch(list, i, 0);
        LangDumpValue(out, element != NULL ? *element : &PL_sv_undef, details);
    }
    sv_catpvn(out, &brackets[1], 1);
}

extern "C" void
DumpArgLine(const void *address, const char *type, unsigned long flags,
            const char *rendering)
{
    fprintf(stderr, "%p %4s f=%08lx %s\n", address, type, flags, rendering);
}

extern "C" void
LangDumpArg(SV *value)
{
    dTHX;
    /* Taken first: rendering a number caches its text in the value. */
    const char *type = typeName(value);
    unsigned long flags = (unsigned long)SvFLAGS(value);
    SV *rendering = newSVpvs("");
    LangDumpValue(rendering, value, 1);
    DumpArgLine(value, type, flags, SvPV_nolen(rendering));
    SvREFCNT_dec(rendering);
}

extern "C" void
LangDumpVec(const char *label, int count, Arg *args)
{
    fprintf(stderr, "%s (%d):\n", label, count);
    for (int i = 0; i < count; i++) {
        if (args[i] != NULL) {
            fprintf(stderr, "%2d ", i);
            LangDumpArg(args[i]);
        }
    }
}
