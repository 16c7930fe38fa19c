/*
 * values.cpp --
 *
 *	Copies and releases of values, and the deep comparison of callback
 *	values.
 */
#include "binding/zelperl.h"
#include "zel/api.h"

#include <string.h>

extern "C" Arg
LangCopyArg(Arg arg)
{
    dTHX;
    return arg == NULL ? NULL : newSVsv(arg);
}

extern "C" void
LangFreeArg(Arg arg)
{
    dTHX;
    SvREFCNT_dec(arg);
}

namespace {

int
isPlainScalar(svtype type)
{
    return type == SVt_IV || type == SVt_NV || type == SVt_PV || type == SVt_PVIV
        || type == SVt_PVNV;
}

int
sameText(pTHX_ SV *a, SV *b)
{
    STRLEN na, nb;
    const char *ta = SvPV(a, na);
    const char *tb = SvPV(b, nb);
    return na == nb && memcmp(ta, tb, na) == 0;
}

/* The pairs being compared further out: a value may contain itself. */
struct Comparing {
    SV *a;
    SV *b;
    const Comparing *outer;
};

int
compareValues(pTHX_ SV *a, SV *b, const Comparing *outer)
{
    if (a == b) {
        return 1;
    }
    if (a == NULL || b == NULL) {
        return 0;
    }
    /* Meeting a pair again means following a cycle on both sides: the
     * pair is equal unless something else along the way differs. */
    for (const Comparing *c = outer; c != NULL; c = c->outer) {
        if (c->a == a && c->b == b) {
            return 1;
        }
    }
    Comparing here = {a, b, outer};

    /* References first: a scalar that once held a string keeps its wider
     * internal type after it takes a reference, so types alone would part
     * two references to the same code. */
    if (SvROK(a) || SvROK(b)) {
        return SvROK(a) && SvROK(b) && compareValues(aTHX_ SvRV(a), SvRV(b), &here);
    }
    if (SvTYPE(a) != SvTYPE(b)) {
        return 0;
    }
    svtype type = SvTYPE(a);
    if (isPlainScalar(type)) {
        return sameText(aTHX_ a, b);
    }
    if (type == SVt_PVAV) {
        AV *x = (AV *)a;
        AV *y = (AV *)b;
        SSize_t top = av_top_index(x);
        if (top != av_top_index(y)) {
            return 0;
        }
        for (SSize_t i = 0; i <= top; i++) {
            SV **ex = av_fetch(x, i, 0);
            SV **ey = av_fetch(y, i, 0);
            if ((ex == NULL) != (ey == NULL)) {
                return 0;
            }
            if (ex != NULL && !compareValues(aTHX_ *ex, *ey, &here)) {
                return 0;
            }
        }
        return 1;
    }
    return 0;
}

} // namespace

/*
 * LangCmpCallback --
 *
 *	Deep equality of two callback values, as the cancel form of "after"
 *	needs it: 1 when equal.
 */
extern "C" int
LangCmpCallback(Arg a, Arg b)
{
    dTHX;
    return compareValues(aTHX_ a, b, NULL);
}
