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

namespace {

/* The set procedure of an entry removed while Perl walked the chain. */
I32
inertUvarSet(pTHX_ IV index, SV *sv)
{
    return 0;
}

int
isInert(struct ufuncs *uf)
{
    return uf->uf_val == NULL && uf->uf_set == inertUvarSet;
}

} // namespace

void
ZelRemoveUvars(pTHX_ SV *sv, int (*drop)(struct ufuncs *uf, void *arg), void *arg)
{
    if (SvTYPE(sv) < SVt_PVMG || SvMAGIC(sv) == NULL) {
        return;
    }
    /* Inside the value's own magic (a trace procedure, a tie's STORE) Perl
     * walks the chain with the flags switched off, and has taken the next
     * entry already: an entry unlinked now could be that one.  Such
     * entries are made inert instead; a later removal unlinks them. */
    int walking = !SvMAGICAL(sv);
    /* A trace may hold the last reference to the value. */
    SvREFCNT_inc_simple_void_NN(sv);
    MAGIC **link = &((XPVMG *)SvANY(sv))->xmg_u.xmg_magic;
    while (*link != NULL) {
        MAGIC *mg = *link;
        struct ufuncs *uf = ZelUvarOf(mg);
        int inert = uf != NULL && isInert(uf);
        if (uf == NULL || (inert && walking)
            || (!inert && drop != NULL && !drop(uf, arg))) {
            link = &mg->mg_moremagic;
            continue;
        }
        ZelReleaseTrace(aTHX_ uf);
        if (walking) {
            uf->uf_val = NULL;
            uf->uf_set = inertUvarSet;
            uf->uf_index = 0;
            link = &mg->mg_moremagic;
            continue;
        }
        *link = mg->mg_moremagic;
        Safefree(mg->mg_ptr);
        Safefree(mg);
    }
    if (walking) {
        /* Perl sets the flags back when its walk ends. */
        sv_2mortal(sv);
        return;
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
