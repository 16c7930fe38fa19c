/*
 * options.cpp --
 *
 *	The option words of the "selection" and "clipboard" commands, and
 *	the windows and atoms they name.
 */
#include "core/selection/selection_int.h"

/* The index of the option that word names, or -1. */
static int
MatchOption(const char *const *names, const char *word)
{
    for (int i = 0; names[i] != NULL; i++) {
        // ZelSelParseOptions passes only words that begin with "-", so word[1] can be read; for a
        // bare "-" it is the terminator.
        if (word[1] == names[i][1] && LangCmpOpt(names[i], word, 0) == 0) {
            return i;
        }
    }
    return -1;
}

extern "C" int
ZelSelParseOptions(Mox_Interp *interp, int argc, Arg *args, int first,
                   const char *const *names, Arg *values, int flags,
                   const char *usage)
{
    int valueFirst = flags & ZEL_OPT_VALUE_FIRST;
    int i;

    for (i = 0; names[i] != NULL; i++) {
        values[i] = NULL;
    }
    // Each turn takes an option and its value: in "selection own -selection CLIPBOARD .w", i goes
    // from 2 to 4, stops at ".w" and leaves one word.
    for (i = first; i < argc; i += 2) {
        const char *word = LangString(args[i]);
        int which;

        if (word[0] != '-') {
            break;
        }
        if (!valueFirst && word[1] == '-' && word[2] == '\0') {
            return i + 1;
        }
        if (valueFirst && i + 1 >= argc) {
            Mox_AppendResult(interp, "value for \"", word, "\" missing", NULL);
            return -1;
        }
        which = MatchOption(names, word);
        if (which < 0) {
            Mox_AppendResult(interp, "unknown option \"", word, "\"", NULL);
            return -1;
        }
        // Reached only without ZEL_OPT_VALUE_FIRST, as the check above has returned otherwise;
        // callers that set the flag may therefore pass NULL as usage.
        if (i + 1 >= argc) {
            Mox_AppendResult(interp, "wrong # args: should be \"",
                             LangString(args[0]), usage, "\"", NULL);
            return -1;
        }
        // An option given twice keeps its last value.
        values[which] = args[i + 1];
    }
    return i;
}

extern "C" Zel_Window *
ZelSelWindowArg(Mox_Interp *interp, Arg name, Zel_Window *fallback)
{
    // The fallback is returned without a lookup, so callers take a NULL result as a name that
    // failed.
    if (name == NULL) {
        return fallback;
    }
    return Zel_NameToWindow(interp, LangString(name), fallback);
}

extern "C" Atom
ZelSelAtomArg(Zel_Window *winPtr, Arg name, Atom fallback)
{
    return name != NULL ? Zel_InternAtom(winPtr, LangString(name)) : fallback;
}
