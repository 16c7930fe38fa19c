/*
 * do_callback.cpp --
 *
 *	The calling interface of the toolkit's own code: a callback or a
 *	method called with printf-style arguments inside an eval, its
 *	outcome turned into a status and the interpreter result.
 */
#include "binding/callback/callback.h"

#include <ctype.h>
#include <string.h>

I32
CallbackContext(int result)
{
    if (result <= 0) {
        return G_VOID | G_DISCARD;
    }
    return result == 1 ? G_SCALAR : G_LIST;
}

void
HoldInterpForScope(pTHX_ Mox_Interp *interp)
{
    if (interp != NULL && InterpHash((SV *)interp, 0) != NULL) {
        SvREFCNT_inc_simple_void_NN((SV *)interp);
        SAVEFREESV((SV *)interp);
    }
}

static void
pushMortal(pTHX_ SV *value)
{
    dSP;
    XPUSHs(sv_2mortal(value));
    PUTBACK;
}

/*
 * LangPushFormatArgs --
 *
 *	Flags, widths and precisions are skipped; an "l" makes the integer
 *	conversions take a long.  A format that does not fit n is the
 *	caller's programming error.
 */
extern "C" void
LangPushFormatArgs(const char *fmt, va_list *args, int n)
{
    dTHX;
    const char *s = fmt;
    for (int i = 0; i < n; i++) {
        s = strchr(s, '%');
        if (s == NULL) {
            Mox_Panic("Not enough %%s (need %d) in '%s'", n, fmt);
        }
        s++;
        while (isdigit((unsigned char)*s) || *s == '-' || *s == '.' || *s == '+') {
            s++;
        }
        bool isLong = *s == 'l';
        if (isLong) {
            s++;
        }
        switch (*s) {
        case 'd':
        case 'i':
            pushMortal(aTHX_ newSViv(isLong ? va_arg(*args, long) : va_arg(*args, int)));
            break;
        case 'u':
            pushMortal(aTHX_ newSVuv(isLong ? va_arg(*args, unsigned long)
                                            : va_arg(*args, unsigned int)));
            break;
        case 'e':
        case 'f':
        case 'g':
            pushMortal(aTHX_ newSVnv(va_arg(*args, double)));
            break;
        case 's': {
            const char *text = va_arg(*args, const char *);
            pushMortal(aTHX_ text != NULL ? newSVpv(text, 0) : newSV(0));
            break;
        }
        default:
            Mox_Panic("Unimplemeted format char '%c' in '%s'", *s, fmt);
        }
        s++;
    }
    if (strchr(s, '%') != NULL) {
        Mox_Panic("Too many %%s (need %d) in '%s'", n, fmt);
    }
}

extern "C" void
LangPopResults(Mox_Interp *interp, int count)
{
    dTHX;
    SV **first = PL_stack_sp - count + 1;
    if (interp != NULL) {
        for (int i = 0; i < count; i++) {
            Mox_AppendArg(interp, first[i]);
        }
    }
    PL_stack_sp -= count;
}

/*
 * LangDoCallback --
 *
 *	result: 0 discards what the callback returns, 1 keeps one value, 2
 *	all of them, appended to the result.  A failure adds the callback,
 *	as it was given, to the error information.  Without an interpreter
 *	a Perl error goes on to the calling Perl code.
 */
extern "C" int
LangDoCallback(Mox_Interp *interp, LangCallback *cb, int result, int n, const char *fmt, ...)
{
    dTHX;
    if (interp != NULL && InterpHash((SV *)interp, 0) == NULL) {
        return MOX_ERROR;
    }
    SV *given = (SV *)cb;
    ENTER;
    HoldInterpForScope(aTHX_ interp);

    ENTER;
    SAVETMPS;
    if (interp != NULL) {
        Mox_ResetResult(interp);
        Lang_ClearErrorInfo(interp);
    }
    int status = LangCallbackPushArgs(interp, &cb, NULL);
    if (status != MOX_OK) {
        FREETMPS;
        LEAVE;
        LEAVE;
        return status;
    }
    if (n > 0) {
        va_list args;
        va_start(args, fmt);
        LangPushFormatArgs(fmt, &args, n);
        va_end(args);
    }
    int count = LangInvokeCallback((Arg)cb, CallbackContext(result) | G_EVAL);
    LangPopResults(result != 0 ? interp : NULL, count);
    FREETMPS;
    LEAVE;

    status = LangCheckEval(interp);
    if (status == MOX_ERROR && interp != NULL) {
        SV *line = sv_2mortal(newSVpvs(""));
        LangDumpValue(line, given, 0);
        Mox_AddErrorInfo(interp, SvPV_nolen(line));
    }
    LEAVE;
    return status;
}

/*
 * LangMethodCall --
 *
 *	The method of object, or the sub of that name with object first.
 *	Unlike LangDoCallback it leaves the result and the error information
 *	as they were before the call.
 */
extern "C" int
LangMethodCall(Mox_Interp *interp, Arg object, const char *method, int result, int n,
               const char *fmt, ...)
{
    dTHX;
    ENTER;
    HoldInterpForScope(aTHX_ interp);

    ENTER;
    SAVETMPS;
    PUSHMARK(PL_stack_sp);
    pushMortal(aTHX_ newSVsv(object != NULL ? object : &PL_sv_undef));
    if (n > 0) {
        va_list args;
        va_start(args, fmt);
        LangPushFormatArgs(fmt, &args, n);
        va_end(args);
    }
    bool tainted = TAINT_get;
    TAINT_NOT;
    SV *name = sv_2mortal(newSVpv(method, 0));
    TAINT_set(tainted);

    int count = LangInvokeCallback(name, CallbackContext(result ? 1 : 0) | G_EVAL);
    LangPopResults(result != 0 ? interp : NULL, count);
    FREETMPS;
    LEAVE;

    int status = LangCheckEval(interp);
    LEAVE;
    return status;
}
