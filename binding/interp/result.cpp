/*
 * result.cpp --
 *
 *	The interpreter result: a Perl array under "_ZEL_RESULT_" of the
 *	record, created by the first append, emptied before every command,
 *	and taken away whole when a command's answer goes back to Perl.
 */
#include "binding/zelperl.h"
#include "binding/interp/interp.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static AV *
resultList(Mox_Interp *interp, int create)
{
    return FetchArrayEntry(interp, "result", create, ZEL_RESULT_KEY);
}

/*
 * Mox_GetResult --
 *
 *	The merged text of a longer list lives in the record until the next
 *	call, so callers need not free it and nothing piles up.
 */
extern "C" const char *
Mox_GetResult(Mox_Interp *interp)
{
    dTHX;
    AV *list = resultList(interp, 0);
    SSize_t count = list != NULL ? (SSize_t)av_count(list) : 0;

    if (count == 0) {
        return "";
    }
    if (count == 1) {
        SV **first = av_fetch(list, 0, 0);
        return LangString(first != NULL ? *first : NULL);
    }
    char *merged = LangMergeString((int)count, AvARRAY(list));
    SV **slot = hv_fetchs((HV *)interp, ZEL_RESULT_TEXT_KEY, 1);
    sv_setpv(*slot, merged);
    free(merged);
    return SvPVX(*slot);
}

/*
 * ZelResultUtf8 --
 *
 *	The result's text in UTF-8, for answers that go out as UTF8_STRING:
 *	a single value as the characters it holds, the merged text of a
 *	longer list as Latin-1.  Valid until the statement ends.
 */
extern "C" const char *
ZelResultUtf8(Mox_Interp *interp, size_t *lengthPtr)
{
    dTHX;
    AV *list = resultList(interp, 0);
    SV **first = list != NULL && av_count(list) == 1 ? av_fetch(list, 0, 0) : NULL;
    SV *value = first != NULL ? *first : sv_2mortal(newSVpv(Mox_GetResult(interp), 0));
    return ZelSvUtf8(value, lengthPtr);
}

extern "C" Arg
Mox_ResultArg(Mox_Interp *interp)
{
    dTHX;
    AV *list = resultList(interp, -1);
    return list != NULL ? newRV_noinc((SV *)list) : newSV(0);
}

extern "C" void
Mox_ResetResult(Mox_Interp *interp)
{
    dTHX;
    AV *list = resultList(interp, 0);
    if (list != NULL) {
        av_clear(list);
    }
}

extern "C" void
Mox_AppendArg(Mox_Interp *interp, Arg value)
{
    dTHX;
    av_push(resultList(interp, 1), ListElement(value));
}

extern "C" void
Mox_AppendElement(Mox_Interp *interp, const char *string)
{
    dTHX;
    av_push(resultList(interp, 1), newSVpv(string, 0));
}

/*
 * Mox_AppendResult --
 *
 *	Extends the first element in place.  An element that someone else
 *	also holds (a value appended with Mox_AppendArg) or that is read-only
 *	is first replaced by a copy, so the caller's value never changes.
 */
extern "C" int
Mox_AppendResult(Mox_Interp *interp, ...)
{
    dTHX;
    AV *list = resultList(interp, 1);
    SV **first = av_fetch(list, 0, 1);
    SV *text = *first;

    if (SvREFCNT(text) > 1 || SvREADONLY(text)) {
        text = newSVsv(text);
        av_store(list, 0, text);
    }
    if (!SvOK(text)) {
        sv_setpvs(text, "");
    }
    va_list ap;
    va_start(ap, interp);
    for (const char *s; (s = va_arg(ap, const char *)) != NULL;) {
        sv_catpv(text, s);
    }
    va_end(ap);
    return MOX_OK;
}

/*
 * Mox_ArgResult --
 *
 *	The value is held across the emptying of the list: it may be one of
 *	the list's own elements.
 */
extern "C" void
Mox_ArgResult(Mox_Interp *interp, Arg value)
{
    dTHX;
    if (value == NULL) {
        Mox_Panic("Watch result");
    }
    AV *list = resultList(interp, 1);
    if (value == (SV *)list) {
        return;
    }
    SvREFCNT_inc_simple_void_NN(value);
    av_clear(list);
    if (SvTYPE(value) == SVt_PVAV) {
        AV *values = (AV *)value;
        SSize_t count = (SSize_t)av_count(values);
        for (SSize_t i = 0; i < count; i++) {
            SV **element = av_fetch(values, i, 0);
            av_push(list, ListElement(element != NULL ? *element : NULL));
        }
    } else {
        av_push(list, SvREFCNT_inc_simple_NN(value));
    }
    SvREFCNT_dec(value);
}

extern "C" void
Lang_SetBinaryResult(Mox_Interp *interp, char *bytes, int length,
                     Mox_FreeProc *freeProc)
{
    dTHX;
    if (bytes == NULL) {
        Mox_ResetResult(interp);
        return;
    }
    SV *text = newSVpvn(bytes, length);
    Mox_ArgResult(interp, text);
    SvREFCNT_dec(text);

    if (freeProc == MOX_STATIC || freeProc == MOX_VOLATILE) {
        return;
    }
    if (freeProc == MOX_DYNAMIC) {
        free(bytes);
    } else {
        freeProc(bytes);
    }
}

extern "C" void
Mox_SetResult(Mox_Interp *interp, char *string, Mox_FreeProc *freeProc)
{
    Lang_SetBinaryResult(interp, string,
                         string != NULL ? (int)strlen(string) : 0, freeProc);
}

extern "C" void
Mox_SprintfResult(Mox_Interp *interp, const char *format, ...)
{
    char buffer[1024];
    va_list ap;

    va_start(ap, format);
    vsnprintf(buffer, sizeof(buffer), format, ap);
    va_end(ap);
    Mox_SetResult(interp, buffer, MOX_VOLATILE);
}

/*
 * Mox_IntResults, Mox_DoubleResults --
 *
 *	The list is emptied first unless appending, so a count of 0 is a
 *	panic only after that.
 */
static SV *
numberValue(pTHX_ int value)
{
    return newSViv(value);
}

static SV *
numberValue(pTHX_ double value)
{
    return newSVnv(value);
}

template <class Number>
static void
appendNumbers(pTHX_ Mox_Interp *interp, int count, int append, va_list ap)
{
    if (!append) {
        Mox_ResetResult(interp);
    }
    if (count == 0) {
        Mox_Panic("No results");
    }
    AV *list = resultList(interp, 1);
    for (int i = 0; i < count; i++) {
        av_push(list, numberValue(aTHX_ va_arg(ap, Number)));
    }
}

extern "C" void
Mox_IntResults(Mox_Interp *interp, int count, int append, ...)
{
    dTHX;
    va_list ap;
    va_start(ap, append);
    appendNumbers<int>(aTHX_ interp, count, append, ap);
    va_end(ap);
}

extern "C" void
Mox_DoubleResults(Mox_Interp *interp, int count, int append, ...)
{
    dTHX;
    va_list ap;
    va_start(ap, append);
    appendNumbers<double>(aTHX_ interp, count, append, ap);
    va_end(ap);
}

/*
 * LangSaveResult, LangRestoreResult --
 *
 *	The saved array holds the record alive until it is restored, so a
 *	callback in between cannot destroy the interpreter under the caller.
 */
extern "C" Arg
LangSaveResult(Mox_Interp **interpPtr)
{
    dTHX;
    Mox_Interp *interp = *interpPtr;
    AV *list = resultList(interp, 0);
    AV *saved = newAV();

    if (list != NULL) {
        SSize_t count = (SSize_t)av_count(list);
        for (SSize_t i = 0; i < count; i++) {
            SV **element = av_fetch(list, i, 0);
            av_push(saved, element != NULL ? SvREFCNT_inc_simple_NN(*element)
                                           : newSV(0));
        }
        av_clear(list);
    }
    SvREFCNT_inc_simple_void_NN((SV *)interp);
    return (Arg)saved;
}

extern "C" void
LangRestoreResult(Mox_Interp **interpPtr, Arg saved)
{
    dTHX;
    Mox_Interp *interp = *interpPtr;
    Mox_ArgResult(interp, saved);
    SvREFCNT_dec(saved);
    Mox_DeleteInterp(interp);
}
