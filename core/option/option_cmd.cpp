/*
 * option_cmd.cpp --
 *
 *	The "option" command: add, clear, get and readfile on the database
 *	of the application whose main window is the client data.
 */
#include "core/option/option.h"

#include "zel/config.h"
#include "zel/window.h"

// Picks a handler from a table by the first argument and runs it on the main window's application.
// Each handler checks its own argument count before touching its arguments, and returns 0 on
// success or 1 with a message in the interpreter. The matching, parsing and storage are left to
// the database code, which builds the database on demand.
static int
wrongArgs(Mox_Interp *interp, Arg *args, const char *form)
{
    // Opens a quote that every form string must close, hence the \" at the end of each form.
    Mox_AppendResult(interp, "wrong # args: should be \"", LangString(args[0]), form,
                     NULL);
    return 1;
}

/* The priority argument at index, or the interactive level without one. */
static int
priorityArg(Mox_Interp *interp, int argc, Arg *args, int index)
{
    return argc > index ? ZelParsePriority(interp, LangString(args[index]))
                        : ZEL_INTERACTIVE_PRIO;
}

static int
optionAdd(Zel_Window *winPtr, Mox_Interp *interp, int argc, Arg *args)
{
    if (argc != 4 && argc != 5) {
        return wrongArgs(interp, args, " add pattern value ?priority?\"");
    }
    // With argc 4 index 4 is past the end, giving the interactive level; with argc 5 it is parsed,
    // and -1 means the message is already set.
    int priority = priorityArg(interp, argc, args, 4);
    if (priority < 0) {
        return 1;
    }
    // Reports nothing back: a pattern naming another application is dropped, yet the command still
    // succeeds.
    Zel_AddOption(winPtr, LangString(args[2]), LangString(args[3]), priority);
    return 0;
}

static int
optionClear(Zel_Window *winPtr, Mox_Interp *interp, int argc, Arg *args)
{
    if (argc != 2) {
        return wrongArgs(interp, args, " clear\"");
    }
    // Leaves the database pointer NULL, so the next add or get makes a new one and loads the
    // user's defaults again.
    ZelClearOptionDatabase(winPtr->mainRec);
    return 0;
}

static int
optionGet(Zel_Window *winPtr, Mox_Interp *interp, int argc, Arg *args)
{
    if (argc != 5) {
        return wrongArgs(interp, args, " get window name class\"");
    }
    Zel_Window *window = Zel_NameToWindow(interp, LangString(args[2]), winPtr);
    if (window == NULL) {
        return 1;
    }
    Zel_Uid value = Zel_GetOption(window, LangString(args[3]), LangString(args[4]));
    // No match is not an error: the result is left untouched and the command returns 0.
    if (value != NULL) {
        Mox_AppendResult(interp, value, NULL);
    }
    return 0;
}

static int
optionReadfile(Zel_Window *winPtr, Mox_Interp *interp, int argc, Arg *args)
{
    if (argc != 3 && argc != 4) {
        return wrongArgs(interp, args, " readfile fileName ?priority?\"");
    }
    int priority = priorityArg(interp, argc, args, 3);
    if (priority < 0) {
        return 1;
    }
    // When a line fails, the entries before it stay in the database.
    return ZelReadOptionFile(interp, winPtr, LangString(args[2]), priority);
}

extern "C" int
Zel_OptionCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    static const struct {
        const char *name;
        int (*proc)(Zel_Window *winPtr, Mox_Interp *interp, int argc, Arg *args);
    } subcommands[] = {
        {"add", optionAdd},
        {"clear", optionClear},
        {"get", optionGet},
        {"readfile", optionReadfile},
    };
    Zel_Window *winPtr = (Zel_Window *)clientData;

    if (argc < 2) {
        return wrongArgs(interp, args, " cmd arg ?arg ...?\"");
    }
    const char *word = LangString(args[1]);
    for (const auto &sub : subcommands) {
        // The names differ in their first letter, so table order never decides between two of
        // them.
        if (ZelIsAbbreviation(word, sub.name)) {
            return sub.proc(winPtr, interp, argc, args);
        }
    }
    Mox_AppendResult(interp, "bad option \"", word,
                     "\": must be add, clear, get, or readfile", NULL);
    return 1;
}
