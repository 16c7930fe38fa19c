/*
 * vectors.cpp --
 *
 *	Argument vectors, and values seen as lists.  A split hands out, with
 *	its vector, the procedure that undoes it; a vector that belongs to an
 *	array comes with none.
 */
#include "binding/zelperl.h"
#include "binding/interp/interp.h"

#include <stdlib.h>

extern "C" Arg *
LangAllocVec(int count)
{
    return (Arg *)calloc(count > 0 ? (size_t)count : 1, sizeof(Arg));
}

extern "C" void
LangFreeVec(int count, Arg *args)
{
    dTHX;
    if (args == NULL) {
        return;
    }
    for (int i = 0; i < count; i++) {
        SvREFCNT_dec(args[i]);
    }
    free(args);
}

/*
 * Lang_SplitList --
 *
 *	An array reference lends its own element storage, valid only while
 *	the array is unchanged; any other defined value becomes a vector of
 *	one.  An undefined value is no list at all.
 */
extern "C" int
Lang_SplitList(Mox_Interp *interp, Arg list, int *argcPtr, Arg **argvPtr,
               LangFreeProc **freeProcPtr)
{
    dTHX;
    *argcPtr = 0;
    *argvPtr = NULL;
    *freeProcPtr = NULL;
    if (list == NULL) {
        return MOX_OK;
    }
    if (SvOK(list) && SvROK(list) && SvTYPE(SvRV(list)) == SVt_PVAV) {
        AV *array = (AV *)SvRV(list);
        *argcPtr = (int)av_count(array);
        *argvPtr = AvARRAY(array);
        return MOX_OK;
    }
    if (SvOK(list)) {
        Arg *vector = LangAllocVec(1);
        vector[0] = SvREFCNT_inc_simple_NN(list);
        *argcPtr = 1;
        *argvPtr = vector;
        *freeProcPtr = LangFreeVec;
        return MOX_OK;
    }
    LangDumpVec("Odd list", 1, &list);
    char *text = LangMergeString(1, &list);
    Mox_SprintfResult(interp, "Don't understand %s", text);
    free(text);
    return MOX_ERROR;
}

/*
 * Lang_SplitString --
 *
 *	The words that Zel::SplitString returns are used where they lie on
 *	the Perl stack; the scope opened here stays open until the caller
 *	runs the free procedure, which drops them and closes it.
 */
static void
dropSplitWords(int count, Arg *words)
{
    dTHX;
    PL_stack_sp = words - 1;
    FREETMPS;
    LEAVE;
}

extern "C" int
Lang_SplitString(Mox_Interp *interp, const char *list, int *argcPtr,
                 Arg **argvPtr, LangFreeProc **freeProcPtr)
{
    dTHX;
    dSP;

    ENTER;
    SAVETMPS;
    PUSHMARK(SP);
    XPUSHs(sv_2mortal(newSVpv(list, 0)));
    PUTBACK;
    int count = call_pv("Zel::SplitString", G_LIST | G_EVAL);
    SPAGAIN;
    *argcPtr = count;
    *argvPtr = SP - count + 1;
    *freeProcPtr = dropSplitWords;
    PUTBACK;
    return MOX_OK;
}
