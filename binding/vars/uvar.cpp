/*
 * uvar.cpp --
 *
 *	The uvar magic chain that traces and links share.
 */
#include "binding/vars/uvar.h"

MAGIC *
ZelAddUvar(pTHX_ SV *sv, I32 (*get)(pTHX_ IV, SV *), I32 (*set)(pTHX_ IV, SV *),
           IV index, int atEnd)
{
    struct ufuncs uf;
    uf.uf_val = get;
    uf.uf_set = set;
    uf.uf_index = index;

    /* sv_magicext copies the record and puts the entry at the head. */
    MAGIC *mg = sv_magicext(sv, NULL, PERL_MAGIC_uvar, &PL_vtbl_uvar,
                            (const char *)&uf, sizeof(uf));
    if (atEnd && mg->mg_moremagic != NULL) {
        MAGIC *last = mg->mg_moremagic;
        SvMAGIC_set(sv, last);
        while (last->mg_moremagic != NULL) {
            last = last->mg_moremagic;
        }
        last->mg_moremagic = mg;
        mg->mg_moremagic = NULL;
    }
    return mg;
}

struct ufuncs *
ZelUvarOf(MAGIC *mg)
{
    if (mg->mg_type != PERL_MAGIC_uvar || mg->mg_len != (I32)sizeof(struct ufuncs)) {
        return NULL;
    }
    return (struct ufuncs *)mg->mg_ptr;
}

void
ZelRemoveUvars(pTHX_ SV *sv, int (*drop)(struct ufuncs *uf, void *arg), void *arg)
{
    if (SvTYPE(sv) < SVt_PVMG || SvMAGIC(sv) == NULL) {
        return;
    }
    /* A trace may hold the last reference to the value. */
    SvREFCNT_inc_simple_void_NN(sv);
    MAGIC **link = &((XPVMG *)SvANY(sv))->xmg_u.xmg_magic;
    while (*link != NULL) {
        MAGIC *mg = *link;
        struct ufuncs *uf = ZelUvarOf(mg);
        if (uf == NULL || (drop != NULL && !drop(uf, arg))) {
            link = &mg->mg_moremagic;
            continue;
        }
        *link = mg->mg_moremagic;
        ZelReleaseTrace(aTHX_ uf);
        Safefree(mg->mg_ptr);
        Safefree(mg);
    }
    if (SvMAGIC(sv) != NULL) {
        mg_magical(sv);
    } else {
        /* What sv_unmagic does when the chain runs empty. */
        SvMAGICAL_off(sv);
        SvFLAGS(sv) |= (SvFLAGS(sv) & (SVp_IOK | SVp_NOK | SVp_POK)) >> PRIVSHIFT;
    }
    SvREFCNT_dec_NN(sv);
}
