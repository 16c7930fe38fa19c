/*
 * interp_tests.cpp --
 *
 *	Entries that drive the interpreter record, its result and errors,
 *	argument values and conversions through LangVtab and ZelglueVtab, as
 *	a module of the toolkit calls them.  An interpreter is passed from
 *	Perl as a reference to its record.
 */
#include "zeltest.h"
#include "zel/lang.h"

#include <stdlib.h>
#include <string.h>

namespace {

Mox_Interp *
interpOf(pTHX_ SV *ref)
{
    if (!SvROK(ref)) {
        croak("ZelTest: an interpreter is passed as a reference");
    }
    return (Mox_Interp *)SvRV(ref);
}

/*
 * How a Perl argument reaches the function under test: "value" (the
 * scalar itself, the default), "array" (the array a reference points
 * at) or "null" (no value at all).
 */
Arg
argAs(pTHX_ SV *value, const char *how)
{
    if (how == NULL || strcmp(how, "value") == 0) {
        return value;
    }
    if (strcmp(how, "array") == 0) {
        if (!SvROK(value) || SvTYPE(SvRV(value)) != SVt_PVAV) {
            croak("ZelTest: \"array\" needs an array reference");
        }
        return SvRV(value);
    }
    if (strcmp(how, "null") == 0) {
        return NULL;
    }
    croak("ZelTest: unknown argument form %s", how);
}

const char *
optionalText(pTHX_ SV *value)
{
    return SvOK(value) ? SvPV_nolen(value) : NULL;
}

/* Records every call into @ZelTest::log as "<tag> <interp address>". */
void
logCall(pTHX_ const char *what, ClientData tag, Mox_Interp *interp)
{
    AV *log = get_av("ZelTest::log", GV_ADD);
    av_push(log, newSVpvf("%s%ld %ld", what, (long)PTR2IV(tag),
                          (long)PTR2IV(interp)));
}

void
deletionCallback(ClientData tag, Mox_Interp *interp)
{
    dTHX;
    logCall(aTHX_ "deleted ", tag, interp);
}

void
assocDeleteProc(ClientData tag, Mox_Interp *interp)
{
    dTHX;
    logCall(aTHX_ "assoc ", tag, interp);
}

void
freeProcForTest(char *text)
{
    dTHX;
    av_push(get_av("ZelTest::log", GV_ADD), newSVpvf("freed %s", text));
}

Mox_FreeProc *
freeMarker(pTHX_ const char *name)
{
    static const struct {
        const char *name;
        Mox_FreeProc *proc;
    } markers[] = {
        {"static", MOX_STATIC},
        {"volatile", MOX_VOLATILE},
        {"dynamic", MOX_DYNAMIC},
        {"proc", freeProcForTest},
    };
    for (const auto &m : markers) {
        if (strcmp(name, m.name) == 0) {
            return m.proc;
        }
    }
    croak("ZelTest: unknown free marker %s", name);
}

/* Result texts handed over as "dynamic" must come from malloc. */
char *
textFor(pTHX_ SV *text, STRLEN *lengthPtr)
{
    if (!SvOK(text)) {
        *lengthPtr = 0;
        return NULL;
    }
    const char *bytes = SvPV(text, *lengthPtr);
    char *copy = (char *)malloc(*lengthPtr + 1);
    memcpy(copy, bytes, *lengthPtr + 1);
    return copy;
}

void
releaseText(char *copy, Mox_FreeProc *marker)
{
    if (marker != MOX_DYNAMIC) {
        free(copy);
    }
}

} // namespace

/* ZelTest::interp_new(): a new record; the reference returned owns it. */
ZELTEST_XS(interp_new)
{
    dXSARGS;
    if (items != 0) croak("Usage: ZelTest::interp_new()");
    ST(0) = sv_2mortal(newRV_noinc((SV *)Mox_CreateInterp()));
    XSRETURN(1);
}

/* ZelTest::interp_delete(\$value): Mox_DeleteInterp of the value. */
ZELTEST_XS(interp_delete)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::interp_delete(ref)");
    Mox_DeleteInterp(interpOf(aTHX_ ST(0)));
    XSRETURN_EMPTY;
}

/* ZelTest::interp_hash(\$value, fatal): InterpHash's answer as an address
 * (0 for none). */
ZELTEST_XS(interp_hash)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::interp_hash(ref, fatal)");
    HV *hash = InterpHash(SvRV(ST(0)), (int)SvIV(ST(1)));
    XSRETURN_IV(PTR2IV(hash));
}

/* ZelTest::make_reference(\@array): MakeReference of the array, given
 * one reference of its own first, as callers do. */
ZELTEST_XS(make_reference)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::make_reference(ref)");
    SV *target = SvREFCNT_inc(SvRV(ST(0)));
    ST(0) = sv_2mortal(MakeReference(target));
    XSRETURN(1);
}

/* ZelTest::main_window(\$value): Zel_MainWindow's address, 0 for none. */
ZELTEST_XS(main_window)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::main_window(ref)");
    XSRETURN_IV(PTR2IV(Zel_MainWindow(interpOf(aTHX_ ST(0)))));
}

/* ZelTest::call_when_deleted($interp, tag): a deletion callback that logs
 * "deleted <tag> <interp>". */
ZELTEST_XS(call_when_deleted)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::call_when_deleted(interp, tag)");
    Mox_CallWhenDeleted(interpOf(aTHX_ ST(0)), deletionCallback,
                        INT2PTR(ClientData, SvIV(ST(1))));
    XSRETURN_EMPTY;
}

/* ZelTest::assoc_record(tag): the bytes of an assoc data record whose
 * delete procedure logs "assoc <tag> <interp>". */
ZELTEST_XS(assoc_record)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::assoc_record(tag)");
    Mox_AssocData data = {assocDeleteProc, INT2PTR(ClientData, SvIV(ST(0)))};
    ST(0) = sv_2mortal(newSVpvn((const char *)&data, sizeof(data)));
    XSRETURN(1);
}

/* ZelTest::get_result($interp) */
ZELTEST_XS(get_result)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::get_result(interp)");
    ST(0) = sv_2mortal(newSVpv(Mox_GetResult(interpOf(aTHX_ ST(0))), 0));
    XSRETURN(1);
}

/* ZelTest::result_arg($interp): the taken list as a reference, or undef. */
ZELTEST_XS(result_arg)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::result_arg(interp)");
    ST(0) = sv_2mortal(Mox_ResultArg(interpOf(aTHX_ ST(0))));
    XSRETURN(1);
}

ZELTEST_XS(reset_result)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::reset_result(interp)");
    Mox_ResetResult(interpOf(aTHX_ ST(0)));
    XSRETURN_EMPTY;
}

/* ZelTest::append_arg($interp, value, [how]) */
ZELTEST_XS(append_arg)
{
    dXSARGS;
    if (items < 2 || items > 3) croak("Usage: ZelTest::append_arg(interp, value, [how])");
    const char *how = items > 2 ? SvPV_nolen(ST(2)) : NULL;
    Mox_AppendArg(interpOf(aTHX_ ST(0)), argAs(aTHX_ ST(1), how));
    XSRETURN_EMPTY;
}

ZELTEST_XS(append_element)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::append_element(interp, text)");
    Mox_AppendElement(interpOf(aTHX_ ST(0)), SvPV_nolen(ST(1)));
    XSRETURN_EMPTY;
}

/* ZelTest::append_result($interp, text...): up to three texts. */
ZELTEST_XS(append_result)
{
    dXSARGS;
    if (items < 1 || items > 4) croak("Usage: ZelTest::append_result(interp, text...)");
    const char *t[3] = {NULL, NULL, NULL};
    for (int i = 1; i < items; i++) {
        t[i - 1] = SvPV_nolen(ST(i));
    }
    int status = Mox_AppendResult(interpOf(aTHX_ ST(0)), t[0], t[1], t[2],
                                  (const char *)NULL);
    XSRETURN_IV(status);
}

/* ZelTest::arg_result($interp, value, [how]) */
ZELTEST_XS(arg_result)
{
    dXSARGS;
    if (items < 2 || items > 3) croak("Usage: ZelTest::arg_result(interp, value, [how])");
    const char *how = items > 2 ? SvPV_nolen(ST(2)) : NULL;
    Mox_ArgResult(interpOf(aTHX_ ST(0)), argAs(aTHX_ ST(1), how));
    XSRETURN_EMPTY;
}

/* ZelTest::set_result($interp, text or undef, marker, [binary]):
 * Mox_SetResult, or Lang_SetBinaryResult with the text's length, with the
 * marker static, volatile, dynamic or proc (logs "freed <text>"). */
ZELTEST_XS(set_result)
{
    dXSARGS;
    if (items < 3 || items > 4) croak("Usage: ZelTest::set_result(interp, text, marker, [binary])");
    Mox_Interp *interp = interpOf(aTHX_ ST(0));
    Mox_FreeProc *marker = freeMarker(aTHX_ SvPV_nolen(ST(2)));
    STRLEN length;
    char *text = textFor(aTHX_ ST(1), &length);
    if (items > 3 && SvTRUE(ST(3))) {
        Lang_SetBinaryResult(interp, text, (int)length, marker);
    } else {
        Mox_SetResult(interp, text, marker);
    }
    releaseText(text, marker);
    XSRETURN_EMPTY;
}

/* ZelTest::sprintf_result($interp, number, text): "%d:%s". */
ZELTEST_XS(sprintf_result)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::sprintf_result(interp, number, text)");
    Mox_SprintfResult(interpOf(aTHX_ ST(0)), "%d:%s", (int)SvIV(ST(1)),
                      SvPV_nolen(ST(2)));
    XSRETURN_EMPTY;
}

/* ZelTest::number_results($interp, "int" or "double", append, number...):
 * Mox_IntResults or Mox_DoubleResults with zero to three numbers. */
ZELTEST_XS(number_results)
{
    dXSARGS;
    if (items < 3 || items > 6) croak("Usage: ZelTest::number_results(interp, kind, append, number...)");
    Mox_Interp *interp = interpOf(aTHX_ ST(0));
    int append = (int)SvIV(ST(2));
    int count = items - 3;
    double v[3] = {0, 0, 0};
    for (int i = 0; i < count; i++) {
        v[i] = SvNV(ST(i + 3));
    }
    if (strcmp(SvPV_nolen(ST(1)), "int") == 0) {
        Mox_IntResults(interp, count, append, (int)v[0], (int)v[1], (int)v[2]);
    } else {
        Mox_DoubleResults(interp, count, append, v[0], v[1], v[2]);
    }
    XSRETURN_EMPTY;
}

/* ZelTest::save_result($interp): the saved array, as a handle for
 * restore_result. */
ZELTEST_XS(save_result)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::save_result(interp)");
    Mox_Interp *interp = interpOf(aTHX_ ST(0));
    XSRETURN_IV(PTR2IV(LangSaveResult(&interp)));
}

ZELTEST_XS(restore_result)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::restore_result(interp, handle)");
    Mox_Interp *interp = interpOf(aTHX_ ST(0));
    LangRestoreResult(&interp, INT2PTR(Arg, SvIV(ST(1))));
    XSRETURN_EMPTY;
}

ZELTEST_XS(add_error_info)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::add_error_info(interp, text)");
    Mox_AddErrorInfo(interpOf(aTHX_ ST(0)), SvPV_nolen(ST(1)));
    XSRETURN_EMPTY;
}

ZELTEST_XS(background_error)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::background_error(interp)");
    Mox_BackgroundError(interpOf(aTHX_ ST(0)));
    XSRETURN_EMPTY;
}


/* ZelTest::lang_string(value, [how]) and ZelTest::lang_null(value, [how]) */
ZELTEST_XS(lang_string)
{
    dXSARGS;
    if (items < 1 || items > 2) croak("Usage: ZelTest::lang_string(value, [how])");
    const char *how = items > 1 ? SvPV_nolen(ST(1)) : NULL;
    ST(0) = sv_2mortal(newSVpv(LangString(argAs(aTHX_ ST(0), how)), 0));
    XSRETURN(1);
}

ZELTEST_XS(lang_null)
{
    dXSARGS;
    if (items < 1 || items > 2) croak("Usage: ZelTest::lang_null(value, [how])");
    const char *how = items > 1 ? SvPV_nolen(ST(1)) : NULL;
    XSRETURN_IV(LangNull(argAs(aTHX_ ST(0), how)));
}

/* ZelTest::merge_string(value...), ZelTest::concat(value...) and
 * ZelTest::merge(value...) over the arguments as a vector. */
ZELTEST_XS(merge_string)
{
    dXSARGS;
    char *merged = LangMergeString(items, &ST(0));
    ST(0) = sv_2mortal(newSVpv(merged, 0));
    free(merged);
    XSRETURN(1);
}

ZELTEST_XS(concat)
{
    dXSARGS;
    ST(0) = sv_2mortal(Mox_Concat(items, &ST(0)));
    XSRETURN(1);
}

ZELTEST_XS(merge)
{
    dXSARGS;
    ST(0) = sv_2mortal(newRV_noinc(Mox_Merge(items, &ST(0))));
    XSRETURN(1);
}

/*
 * ZelTest::store_into_slot(function, $slot, value, [shared_undef]):
 * runs LangSetString, LangSetDefault, LangSetArg, LangSetInt or
 * LangSetDouble on a slot holding the caller's variable itself (or the
 * shared undefined value); returns (whether the variable was written in
 * place, a copy of what the slot holds afterwards).
 */
ZELTEST_XS(store_into_slot)
{
    dXSARGS;
    if (items < 3 || items > 4) croak("Usage: ZelTest::store_into_slot(function, slot, value, [shared_undef])");
    const char *function = SvPV_nolen(ST(0));
    SV *original = items > 3 && SvTRUE(ST(3)) ? &PL_sv_undef : ST(1);
    SV *value = ST(2);
    Arg slot = SvREFCNT_inc_simple_NN(original);

    if (strcmp(function, "string") == 0) {
        LangSetString(&slot, optionalText(aTHX_ value));
    } else if (strcmp(function, "default") == 0) {
        LangSetDefault(&slot, optionalText(aTHX_ value));
    } else if (strcmp(function, "arg") == 0) {
        LangSetArg(&slot, SvOK(value) ? value : NULL);
    } else if (strcmp(function, "int") == 0) {
        LangSetInt(&slot, (int)SvIV(value));
    } else if (strcmp(function, "double") == 0) {
        LangSetDouble(&slot, SvNV(value));
    } else {
        croak("ZelTest: unknown store %s", function);
    }
    SP -= items;
    mXPUSHi(slot == original);
    XPUSHs(sv_mortalcopy(slot));
    SvREFCNT_dec(slot);
    PUTBACK;
}

/* ZelTest::split_list(value, [how]): (status, count, has free procedure,
 * reference count of the value while split, elements...). */
ZELTEST_XS(split_list)
{
    dXSARGS;
    if (items < 1 || items > 2) croak("Usage: ZelTest::split_list(value, [how])");
    Mox_Interp *interp = Mox_CreateInterp();
    Arg value = argAs(aTHX_ ST(0), items > 1 ? SvPV_nolen(ST(1)) : NULL);
    int count;
    Arg *args;
    LangFreeProc *freeProc;
    int status = Lang_SplitList(interp, value, &count, &args, &freeProc);
    long refs = value != NULL ? (long)SvREFCNT(value) : 0;
    AV *copy = (AV *)sv_2mortal((SV *)newAV());
    for (int i = 0; i < count; i++) {
        av_push(copy, args[i] != NULL ? newSVsv(args[i]) : newSV(0));
    }
    if (freeProc != NULL) {
        freeProc(count, args);
    }
    SV *message = sv_2mortal(newSVpv(Mox_GetResult(interp), 0));
    Mox_DeleteInterp(interp);

    SP -= items;
    mXPUSHi(status);
    mXPUSHi(count);
    mXPUSHi(freeProc != NULL);
    mXPUSHi(refs);
    XPUSHs(message);
    for (int i = 0; i < count; i++) {
        XPUSHs(*av_fetch(copy, i, 0));
    }
    PUTBACK;
}

/* ZelTest::split_string(text): (status, whether the Perl stack came back
 * to where it was, words...). */
ZELTEST_XS(split_string)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::split_string(text)");
    /* Made before the split: the split's free drops later temporaries. */
    AV *copy = (AV *)sv_2mortal((SV *)newAV());
    SSize_t before = PL_stack_sp - PL_stack_base;
    int count;
    Arg *args;
    LangFreeProc *freeProc;
    int status = Lang_SplitString(NULL, SvPV_nolen(ST(0)), &count, &args,
                                  &freeProc);
    for (int i = 0; i < count; i++) {
        av_push(copy, newSVsv(args[i]));
    }
    freeProc(count, args);
    int stackRestored = PL_stack_sp - PL_stack_base == before;

    SPAGAIN;
    SP -= items;
    mXPUSHi(status);
    mXPUSHi(stackRestored);
    for (int i = 0; i < count; i++) {
        XPUSHs(*av_fetch(copy, i, 0));
    }
    PUTBACK;
}

/* ZelTest::get_boolean(value, [how]): (status, boolean). */
ZELTEST_XS(get_boolean)
{
    dXSARGS;
    if (items < 1 || items > 2) croak("Usage: ZelTest::get_boolean(value, [how])");
    int result = -1;
    int status = Mox_GetBoolean(NULL, argAs(aTHX_ ST(0), items > 1 ? SvPV_nolen(ST(1)) : NULL),
                                &result);
    SP -= items;
    mXPUSHi(status);
    mXPUSHi(result);
    PUTBACK;
}

/* ZelTest::get_int($interp, value): (status, integer, result text). */
ZELTEST_XS(get_int)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::get_int(interp, value)");
    Mox_Interp *interp = interpOf(aTHX_ ST(0));
    int result = -1;
    int status = Mox_GetInt(interp, ST(1), &result);
    SP -= items;
    mXPUSHi(status);
    mXPUSHi(result);
    mXPUSHp(Mox_GetResult(interp), strlen(Mox_GetResult(interp)));
    PUTBACK;
}

/* ZelTest::get_double(value): (status, number). */
ZELTEST_XS(get_double)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::get_double(value)");
    double result = -1;
    int status = Mox_GetDouble(NULL, ST(0), &result);
    SP -= items;
    mXPUSHi(status);
    mXPUSHn(result);
    PUTBACK;
}

ZELTEST_XS(cmp_opt)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::cmp_opt(option, arg, len)");
    XSRETURN_IV(LangCmpOpt(SvPV_nolen(ST(0)), SvPV_nolen(ST(1)), (int)SvIV(ST(2))));
}

/* ZelTest::cmp_arg(a, b, [how of a]) */
ZELTEST_XS(cmp_arg)
{
    dXSARGS;
    if (items < 2 || items > 3) croak("Usage: ZelTest::cmp_arg(a, b, [how])");
    Arg a = argAs(aTHX_ ST(0), items > 2 ? SvPV_nolen(ST(2)) : NULL);
    XSRETURN_IV(LangCmpArg(a, ST(1)));
}

ZELTEST_XS(string_match)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::string_match(text, value)");
    XSRETURN_IV(LangStringMatch(SvPV_nolen(ST(0)), ST(1)));
}
