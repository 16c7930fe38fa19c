/*
 * regexp.cpp --
 *
 *	Regular expressions on Perl's own engine, for the text widget's
 *	search.  Compiling and matching run inside an eval: the engine
 *	reports its errors by dying, and no Perl error may unwind through the
 *	toolkit's frames.  An error leaves the engine's message in the
 *	interpreter result.
 */
#include "binding/zelperl.h"
#include "binding/interp/interp.h"

#include <stdlib.h>
#include <string.h>

/* The compiled pattern, and the subject of its last successful match
 * (null when there is none): the engine records group positions as
 * offsets from the subject's start. */
struct Lang_RegExp_ {
    REGEXP *rx;
    const char *subject;
};

namespace {

struct ProtectedWork {
    void (*run)(pTHX_ void *arg);
    void *arg;
};

XSPROTO(runProtectedWork)
{
    dXSARGS;
    if (items == 1) {
        ProtectedWork *work = INT2PTR(ProtectedWork *, SvIV(ST(0)));
        work->run(aTHX_ work->arg);
    }
    XSRETURN_EMPTY;
}

/*
 * protectedCall --
 *
 *	Runs work inside an eval.  0 when it finished; 1 when it died, with
 *	the message moved into the interpreter result.
 */
int
protectedCall(pTHX_ Mox_Interp *interp, void (*run)(pTHX_ void *), void *arg)
{
    static CV *trampoline;
    if (trampoline == NULL) {
        trampoline = newXS(NULL, runProtectedWork, __FILE__);
    }
    ProtectedWork work = {run, arg};
    dSP;
    ENTER;
    SAVETMPS;
    PUSHMARK(SP);
    mXPUSHi(PTR2IV(&work));
    PUTBACK;
    call_sv((SV *)trampoline, G_DISCARD | G_EVAL);
    FREETMPS;
    LEAVE;
    SV *error = ERRSV;
    if (!SvTRUE(error)) {
        return 0;
    }
    Mox_SetResult(interp, SvPV_nolen(error), MOX_VOLATILE);
    sv_setpvs(error, "");
    return 1;
}

struct Compile {
    const char *pattern;
    int fold;
    REGEXP *rx;
};

void
compile(pTHX_ void *arg)
{
    Compile *c = (Compile *)arg;
    SV *pattern = newSVpvn_flags(c->pattern, strlen(c->pattern), SVs_TEMP);
    c->rx = pregcomp(pattern, c->fold ? RXf_PMf_FOLD : 0);
}

struct Exec {
    REGEXP *rx;
    const char *string;
    const char *start;
    I32 matched;
};

void
exec(pTHX_ void *arg)
{
    Exec *e = (Exec *)arg;
    char *begin = (char *)e->start;
    char *end = (char *)e->string + strlen(e->string);
    size_t length = end - begin;

    /* The engine wants the subject as a Perl string; this one borrows the
     * caller's bytes (no length of its own, so Perl never frees them). */
    SV *subject = sv_2mortal(newSV_type(SVt_PV));
    SvPV_set(subject, (char *)e->start);
    SvCUR_set(subject, length);
    SvLEN_set(subject, 0);
    SvPOK_only(subject);
    SvREADONLY_on(subject);

    e->matched = pregexec(e->rx, (char *)e->string, end, begin, 0, subject, 1);
}

} // namespace

extern "C" Lang_RegExp
Lang_RegExpCompile(Mox_Interp *interp, const char *pattern, int fold)
{
    dTHX;
    Compile c = {pattern, fold, NULL};
    if (protectedCall(aTHX_ interp, compile, &c) != 0 || c.rx == NULL) {
        return NULL;
    }
    Lang_RegExp re = (Lang_RegExp)malloc(sizeof(*re));
    re->rx = c.rx;
    re->subject = NULL;
    return re;
}

/*
 * Lang_RegExpExec --
 *
 *	Matches from string up to its NUL; start is the beginning of the whole
 *	subject, which anchors and look-behind see.  1 for a match, 0 for
 *	none, -1 when the engine failed.
 */
extern "C" int
Lang_RegExpExec(Mox_Interp *interp, Lang_RegExp re, const char *string,
                const char *start)
{
    dTHX;
    Exec e = {re->rx, string, start, 0};
    re->subject = NULL;
    if (protectedCall(aTHX_ interp, exec, &e) != 0) {
        return -1;
    }
    if (e.matched == 0) {
        return 0;
    }
    re->subject = start;
    return 1;
}

extern "C" void
Mox_RegExpRange(Lang_RegExp re, int index, char **startPtr, char **endPtr)
{
    dTHX;
    *startPtr = *endPtr = NULL;
    if (re->subject == NULL || index < 0 || (U32)index > RX_NPARENS(re->rx)) {
        return;
    }
    regexp_paren_pair *group = &RX_OFFS(re->rx)[index];
    if (group->start < 0 || group->end < 0) {
        return;
    }
    *startPtr = (char *)re->subject + group->start;
    *endPtr = (char *)re->subject + group->end;
}

extern "C" void
Lang_FreeRegExp(Lang_RegExp re)
{
    dTHX;
    if (re != NULL) {
        SvREFCNT_dec(re->rx);
        free(re);
    }
}
