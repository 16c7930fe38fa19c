/*
 * hooks.cpp --
 *
 *	Entry points of the interpreter interface that mean nothing on Perl.
 */
#include "binding/zelperl.h"
#include "zel/api.h"

// The hooks with empty bodies ignore their arguments and change nothing; the two error getters
// warn through Perl and return an empty string.
extern "C" void
Zel_ChangeScreen(Mox_Interp *interp, const char *dispName, int screenIndex)
{
}

extern "C" void
LangWindowInit(void)
{
}

extern "C" void
Lang_SetErrorCode(Mox_Interp *interp, const char *code)
{
}

extern "C" int
LangEvalStub(void)
{
    return 0;
}

extern "C" const char *
Lang_GetErrorCode(Mox_Interp *interp)
{
    dTHX;
    warn("Lang_GetErrorCode not implemented");
    // A static literal, never null: callers may read it but must not modify or free it.
    return "";
}

extern "C" const char *
Lang_GetErrorInfo(Mox_Interp *interp)
{
    dTHX;
    warn("Lang_GetErrorInfo not implemented");
    return "";
}
