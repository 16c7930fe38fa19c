/*
 * record.cpp --
 *
 *	The interpreter record: its life from Mox_CreateInterp to the Perl
 *	destructor Zel::Interp::DESTROY, the lookup of its entries, and the
 *	small helpers that keep native records inside Perl values.
 */
#include "binding/zelperl.h"
#include "binding/interp/interp.h"

#include <string.h>

extern "C" Mox_Interp *
Mox_CreateInterp(void)
{
    dTHX;
    HV *hash = newHV();

    /* Blessing goes through a reference; the hash keeps the class. */
    SV *ref = BlessReference("Zel::Interp", newRV_inc((SV *)hash));
    SvREFCNT_dec(ref);
    return (Mox_Interp *)hash;
}

extern "C" void
Mox_DeleteInterp(Mox_Interp *interp)
{
    dTHX;
    SvREFCNT_dec(InterpHash((SV *)interp, 1));
}

extern "C" HV *
InterpHash(SV *value, int fatal)
{
    dTHX;
    if (value != NULL && SvTYPE(value) == SVt_PVHV) {
        return (HV *)value;
    }
    if (fatal) {
        croak("%p (%s) is not a hash", (void *)value, LangString(value));
    }
    return NULL;
}

extern "C" SV *
MakeReference(SV *value)
{
    dTHX;
    return newRV_noinc(value);
}

extern "C" SV *
BlessReference(const char *className, SV *ref)
{
    dTHX;
    return sv_bless(ref, gv_stashpv(className, GV_ADD));
}

extern "C" Arg
StructValue(const void *bytes, size_t length)
{
    dTHX;
    if (bytes != NULL) {
        SV *value = newSVpvn((const char *)bytes, length);
        SvREADONLY_on(value);
        return value;
    }
    SV *value = newSV(length + 1);
    SvPOK_only(value);
    memset(SvPVX(value), 0, length + 1);
    SvCUR_set(value, length);
    return value;
}

extern "C" void
AttachStructMagic(HV *hash, SV *value)
{
    dTHX;
    sv_magic((SV *)hash, value, PERL_MAGIC_ext, NULL, 0);
    SvREFCNT_dec(value); /* the magic item holds it now */

    /* The item has no access methods: element access stays plain. */
    SvRMAGICAL_off((SV *)hash);
}

/*
 * Entry lookup --
 *
 *	One routine for both kinds of entry; the kind decides the type the
 *	reference must point at and the wording of the panics.
 */
namespace {

struct EntryKind {
    svtype type;
    const char *noun;
};

const EntryKind arrayEntry = {SVt_PVAV, "an array"};
const EntryKind hashEntry = {SVt_PVHV, "an hash"};

SV *
fetchEntry(pTHX_ HV *record, const EntryKind &kind, int mode, const char *key)
{
    I32 keyLength = (I32)strlen(key);

    if (hv_exists(record, key, keyLength)) {
        SV **slot = hv_fetch(record, key, keyLength, 0);
        if (slot == NULL) {
            Mox_Panic("%s exists but can't be fetched", key);
        }
        SV *value = *slot;
        if (!SvROK(value) || SvTYPE(SvRV(value)) != kind.type) {
            Mox_Panic("%s not %s reference %s", key, kind.noun,
                      LangString(value));
        }
        SV *container = SvRV(value);
        if (mode < 0) {
            SvREFCNT_inc_simple_void_NN(container);
            hv_delete(record, key, keyLength, G_DISCARD);
        }
        return container;
    }
    if (mode <= 0) {
        return NULL;
    }
    SV *container = kind.type == SVt_PVAV ? (SV *)newAV() : (SV *)newHV();
    hv_store(record, key, keyLength, newRV_noinc(container), 0);
    return container;
}

} // namespace

extern "C" AV *
FetchArrayEntry(Mox_Interp *interp, const char *caller, int mode,
                const char *key)
{
    dTHX;
    HV *record = InterpHash((SV *)interp, 1);
    return (AV *)fetchEntry(aTHX_ record, arrayEntry, mode, key);
}

extern "C" HV *
FetchHashEntry(Mox_Interp *interp, const char *caller, int mode,
               const char *key)
{
    dTHX;
    HV *record = InterpHash((SV *)interp, 0);
    if (record == NULL) {
        Mox_Panic("Not a hash %p", (void *)interp);
    }
    return (HV *)fetchEntry(aTHX_ record, hashEntry, mode, key);
}

/*
 * Mox_CallWhenDeleted --
 *
 *	Each registration is a pair of integers, procedure then client
 *	data, so the destructor can pop them off the end in reverse order.
 */
extern "C" void
Mox_CallWhenDeleted(Mox_Interp *interp, Mox_InterpDeleteProc *proc,
                    ClientData clientData)
{
    dTHX;
    AV *callbacks = FetchArrayEntry(interp, "Mox_CallWhenDeleted", 1,
                                    ZEL_WHEN_DELETED_KEY);
    av_push(callbacks, newSViv(PTR2IV(proc)));
    av_push(callbacks, newSViv(PTR2IV(clientData)));
}

namespace {

/* Keeps a container alive for the rest of the XS call, even if a
 * callback drops the record's entry or the call dies half way. */
void
holdForCall(pTHX_ SV *container)
{
    if (container != NULL) {
        sv_2mortal(SvREFCNT_inc_simple_NN(container));
    }
}

void
runDeletionCallbacks(pTHX_ Mox_Interp *interp, AV *callbacks)
{
    while (av_count(callbacks) >= 2) {
        SV *clientData = av_pop(callbacks);
        SV *proc = av_pop(callbacks);
        Mox_InterpDeleteProc *fn = INT2PTR(Mox_InterpDeleteProc *, SvIV(proc));
        ClientData data = INT2PTR(ClientData, SvIV(clientData));
        SvREFCNT_dec(clientData);
        SvREFCNT_dec(proc);
        fn(data, interp);
    }
}

void
runAssocDeleteProcs(pTHX_ Mox_Interp *interp, HV *assoc)
{
    hv_iterinit(assoc);
    for (HE *entry; (entry = hv_iternext(assoc)) != NULL;) {
        SV *value = HeVAL(entry);
        if (!SvPOK(value) || SvCUR(value) != sizeof(Mox_AssocData)) {
            croak("%s corrupted", ZEL_ASSOC_DATA_KEY);
        }
        Mox_AssocData data;
        memcpy(&data, SvPVX(value), sizeof(data));
        if (data.proc != NULL) {
            data.proc(data.clientData, interp);
        }
    }
    hv_clear(assoc);
}

} // namespace

/*
 * forgetInterpInObjects --
 *
 *	An object that Perl code still holds may outlive the record; its
 *	command record must not keep pointing at the record once it is gone.
 */
static void
forgetInterpInObjects(pTHX_ Mox_Interp *interp, HV *record)
{
    hv_iterinit(record);
    for (HE *entry; (entry = hv_iternext(record)) != NULL;) {
        Lang_CmdInfo *info = WindowCommand(HeVAL(entry), NULL, 0);
        if (info != NULL && info->interp == interp) {
            info->interp = NULL;
        }
    }
}

/*
 * Zel::Interp::DESTROY --
 *
 *	Runs when the record's last reference goes: deletion callbacks last
 *	registered first, then the assoc data delete procedures, then every
 *	entry goes, widget references included.
 */
extern "C" XSPROTO(XS_Zel__Interp_DESTROY)
{
    dXSARGS;
    if (items != 1) {
        croak_xs_usage(cv, "interp");
    }
    SV *arg = ST(0);
    HV *record = InterpHash(SvROK(arg) ? SvRV(arg) : arg, 1);
    Mox_Interp *interp = (Mox_Interp *)record;

    AV *callbacks = FetchArrayEntry(interp, "DESTROY", 0, ZEL_WHEN_DELETED_KEY);
    HV *assoc = FetchHashEntry(interp, "DESTROY", 0, ZEL_ASSOC_DATA_KEY);
    holdForCall(aTHX_ (SV *)callbacks);
    holdForCall(aTHX_ (SV *)assoc);
    if (callbacks != NULL) {
        runDeletionCallbacks(aTHX_ interp, callbacks);
    }
    if (assoc != NULL) {
        runAssocDeleteProcs(aTHX_ interp, assoc);
    }
    forgetInterpInObjects(aTHX_ interp, record);
    hv_clear(record);
    XSRETURN_EMPTY;
}
