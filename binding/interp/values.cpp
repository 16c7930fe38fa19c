/*
 * values.cpp --
 *
 *	Argument values: making them, storing them into value slots, and the
 *	text by which the toolkit sees each of them.
 */
#include "binding/zelperl.h"
#include "binding/interp/interp.h"

#include <stdlib.h>
#include <string.h>

extern "C" Arg
LangStringArg(const char *string)
{
    dTHX;
    return newSVpv(string, 0);
}

extern "C" SV *
ListElement(SV *value)
{
    dTHX;
    if (value == NULL) {
        return newSV(0);
    }
    if (SvTYPE(value) == SVt_PVAV) {
        return newRV_inc(value);
    }
    return SvREFCNT_inc_simple_NN(value);
}

/*
 * Value slots --
 *
 *	A slot's value is written in place when it can be, so that tied and
 *	linked variables see the store; a read-only value (the shared
 *	undefined value, a constant) is replaced instead, since writing it
 *	would raise a Perl error in the middle of the caller's C code.
 */
static bool
writable(Arg value)
{
    return value != NULL && !SvREADONLY(value);
}

static void
replaceSlot(pTHX_ Arg *slot, SV *value)
{
    SV *old = *slot;
    *slot = value;
    SvREFCNT_dec(old);
}

extern "C" void
LangSetString(Arg *slot, const char *string)
{
    dTHX;
    if (string != NULL && writable(*slot)) {
        sv_setpv(*slot, string);
        SvSETMAGIC(*slot);
    } else {
        replaceSlot(aTHX_ slot, string != NULL ? newSVpv(string, 0) : newSV(0));
    }
}

extern "C" void
LangSetDefault(Arg *slot, const char *string)
{
    LangSetString(slot, string != NULL && *string != '\0' ? string : NULL);
}

extern "C" void
LangSetArg(Arg *slot, Arg value)
{
    dTHX;
    SV *arrayRef = NULL;

    if (value == NULL) {
        value = &PL_sv_undef;
    } else if (SvTYPE(value) == SVt_PVAV) {
        value = arrayRef = newRV_inc(value);
    }
    if (*slot != NULL && SvMAGICAL(*slot)) {
        sv_setsv(*slot, value);
        SvSETMAGIC(*slot);
    } else {
        replaceSlot(aTHX_ slot, SvREFCNT_inc_simple_NN(value));
    }
    SvREFCNT_dec(arrayRef);
}

extern "C" void
LangSetInt(Arg *slot, int value)
{
    dTHX;
    if (writable(*slot)) {
        sv_setiv(*slot, value);
        SvSETMAGIC(*slot);
    } else {
        replaceSlot(aTHX_ slot, newSViv(value));
    }
}

extern "C" void
LangSetDouble(Arg *slot, double value)
{
    dTHX;
    if (writable(*slot)) {
        sv_setnv(*slot, value);
        SvSETMAGIC(*slot);
    } else {
        replaceSlot(aTHX_ slot, newSVnv(value));
    }
}

static bool
isContainer(SV *value)
{
    switch (SvTYPE(value)) {
    case SVt_PVAV:
    case SVt_PVHV:
    case SVt_PVCV:
    case SVt_PVFM:
    case SVt_PVIO:
        return true;
    default:
        return false;
    }
}

extern "C" int
LangNull(Arg value)
{
    dTHX;
    return value == NULL || (!isContainer(value) && !SvOK(value));
}

/*
 * PerlText --
 *
 *	Perl's own text of a value, without get-magic: "" for undefined,
 *	numbers in Perl's format, references in Perl's form.  An array, hash
 *	or code value itself is shown as a reference to it would be.
 */
extern "C" const char *
PerlText(SV *value)
{
    dTHX;
    if (value == NULL) {
        return "";
    }
    if (isContainer(value)) {
        return SvPV_nolen(sv_2mortal(newRV_inc(value)));
    }
    if (!SvOK(value)) {
        return "";
    }
    STRLEN length;
    const char *text = SvPV_nomg(value, length);
    return ZelTextBytes(value, text, &length);
}

/* The name of a toolkit object: a widget's path, an image's name. */
static const char *
objectName(pTHX_ SV *ref, HV *object)
{
    if (mg_find((SV *)object, PERL_MAGIC_ext) == NULL) {
        return NULL;
    }
    Lang_CmdInfo *info = WindowCommand(ref, NULL, 0);
    if (info == NULL) {
        return NULL;
    }
    if (info->window != NULL) {
        return InterpWindowPath(info->window);
    }
    return info->image != NULL ? SvPV_nolen(info->image) : NULL;
}

extern "C" const char *
LangString(Arg value)
{
    dTHX;
    if (value == NULL) {
        return "";
    }
    SvGETMAGIC(value);
    if (SvPOK(value)) {
        STRLEN length = SvCUR(value);
        return ZelTextBytes(value, SvPVX(value), &length);
    }
    if (SvROK(value)) {
        SV *target = SvRV(value);
        if (SvTYPE(target) == SVt_PVCV || SvTYPE(target) == SVt_PVAV) {
            return SvPV_nomg_nolen(value);
        }
        if (SvOBJECT(target)) {
            if (SvTYPE(target) == SVt_PVHV) {
                const char *name = objectName(aTHX_ value, (HV *)target);
                if (name != NULL) {
                    return name;
                }
            } else if (SvPOK(target)) {
                STRLEN length = SvCUR(target);
                return ZelTextBytes(target, SvPVX(target), &length);
            } else {
                LangDumpVec("Odd object type", 1, &target);
            }
        }
    }
    return PerlText(value);
}

static char *
mallocCopy(pTHX_ SV *text)
{
    STRLEN length;
    const char *bytes = SvPV(text, length);
    char *copy = (char *)malloc(length + 1);
    memcpy(copy, bytes, length + 1);
    return copy;
}

extern "C" char *
LangMergeString(int argc, Arg *args)
{
    dTHX;
    SV *merged = newSVpvs("");
    for (int i = 0; i < argc; i++) {
        if (i > 0) {
            sv_catpvs(merged, " ");
        }
        LangDumpValue(merged, args[i], 0);
    }
    char *copy = mallocCopy(aTHX_ merged);
    SvREFCNT_dec(merged);
    return copy;
}

/*
 * Mox_Concat --
 *
 *	Strings are joined byte for byte, embedded zeros included; everything
 *	else by the toolkit's text of it.  A tied or linked value is read
 *	once, into a copy, so its string keeps its zeros too.
 */
extern "C" Arg
Mox_Concat(int argc, Arg *args)
{
    dTHX;
    SV *joined = newSVpvs("");
    for (int i = 0; i < argc; i++) {
        SV *value = args[i];
        if (value != NULL && SvGMAGICAL(value)) {
            value = sv_mortalcopy(value);
        }
        if (value != NULL && SvPOK(value)) {
            STRLEN length = SvCUR(value);
            const char *text = ZelTextBytes(value, SvPVX(value), &length);
            sv_catpvn(joined, text, length);
        } else {
            sv_catpv(joined, LangString(value));
        }
    }
    return joined;
}

extern "C" Arg
Mox_Merge(int argc, Arg *args)
{
    dTHX;
    AV *list = newAV();
    for (int i = 0; i < argc; i++) {
        av_push(list, ListElement(args[i]));
    }
    return (Arg)list;
}
