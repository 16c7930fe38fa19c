/*
 * arguments.cpp --
 *
 *	The messages and the word matching that the general commands share,
 *	and the parser of their "-displayof window" arguments.
 */
#include "core/general/general_int.h"

#include <string.h>

extern "C" int
ZelUsageError(Mox_Interp *interp, Arg command, const char *tail)
{
    Mox_AppendResult(interp, "wrong # args: should be \"", LangString(command), tail,
                     NULL);
    return 1;
}

extern "C" int
ZelBadOption(Mox_Interp *interp, const char *word, const char *choices)
{
    Mox_AppendResult(interp, "bad option \"", word, "\": must be ", choices, NULL);
    return 1;
}

extern "C" int
ZelMatchesPrefix(const char *word, const char *name, size_t minLength)
{
    size_t length = strlen(word);
    return length >= minLength && strncmp(word, name, length) == 0;
}

/* LangCmpOpt takes "-" alone for any option: hence the length test. */
extern "C" int
ZelIsDisplayof(const char *word)
{
    size_t length = strlen(word);
    return length >= 2 && LangCmpOpt("-displayof", word, (int)length) == 0;
}

extern "C" Zel_Window *
ZelGetDisplayof(Mox_Interp *interp, Zel_Window *tkwin, Arg option, Arg window)
{
    const char *word = LangString(option);
    if (!ZelIsDisplayof(word)) {
        Mox_AppendResult(interp, "bad argument \"", word, "\": must be -displayof", NULL);
        return NULL;
    }
    return Zel_NameToWindow(interp, LangString(window), tkwin);
}

extern "C" void
ZelWindowResult(Mox_Interp *interp, Zel_Window *winPtr)
{
    if (winPtr != NULL) {
        Mox_ArgResult(interp, LangWidgetArg(interp, winPtr));
    }
}
