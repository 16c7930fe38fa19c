/*
 * callback_fillers.cpp --
 *
 *	Stand-ins for the two calls of the callback machinery that background
 *	errors use, in the manner of the table stand-ins: weak aliases that
 *	panic with their names until the real definitions replace them at
 *	link time.  Like those, this file sees no other declaration of them.
 */
#include "zel/types.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

extern "C" void Mox_Panic(const char *format, ...) __attribute__((noreturn));

typedef struct EventAndKeySym EventAndKeySym;

extern "C" int
zelFiller_LangCallbackPushArgs(Mox_Interp *interp, LangCallback **cbPtr,
                               EventAndKeySym *event)
{
    Mox_Panic("%s is not implemented yet", "LangCallbackPushArgs");
}

extern "C" int
zelFiller_LangInvokeCallback(Arg callable, int flags)
{
    Mox_Panic("%s is not implemented yet", "LangInvokeCallback");
}

extern "C" int LangCallbackPushArgs(Mox_Interp *, LangCallback **,
                                    EventAndKeySym *)
    __attribute__((weak, alias("zelFiller_LangCallbackPushArgs")));
extern "C" int LangInvokeCallback(Arg, int)
    __attribute__((weak, alias("zelFiller_LangInvokeCallback")));
