/*
 * clipboard_cmd.cpp --
 *
 *	The "clipboard" command: append and clear.  Text appended as STRING
 *	is also kept as UTF8_STRING, in which characters beyond Latin-1
 *	survive.
 */
#include "core/selection/selection_int.h"

#include <string.h>

// The leading space lets the text follow the command word directly in the wrong # args message
// below.
static const char appendUsage[] = " append ?options? data";

static int
AppendCmd(Zel_Window *mainWin, Mox_Interp *interp, int argc, Arg *args)
{
    static const char *const names[] = {"-displayof", "-format", "-type", NULL};
    Arg values[3];
    Zel_Window *winPtr;
    // Options start at args[2], after the command and its subcommand. values[i] belongs to
    // names[i], and index is where the options end.
    int index = ZelSelParseOptions(interp, argc, args, 2, names, values, 0,
                                   appendUsage);

    if (index < 0) {
        return 1;
    }
    // Exactly one argument must be left as the data: for "clipboard append -type T text", argc is
    // 5 and index is 4.
    if (argc - index != 1) {
        Mox_AppendResult(interp, "wrong # args: should be \"",
                         LangString(args[0]), appendUsage, "\"", NULL);
        return 1;
    }
    winPtr = ZelSelWindowArg(interp, values[0], mainWin);
    if (winPtr == NULL) {
        return 1;
    }
    Atom type = ZelSelAtomArg(winPtr, values[2], XA_STRING);
    Atom format = ZelSelAtomArg(winPtr, values[1], XA_STRING);
    if (Zel_ClipboardAppend(interp, winPtr, type, format,
                            (char *)LangString(args[index])) != 0) {
        return 1;
    }
    // Only text with both type and format STRING gets the second copy; anything else is stored
    // under its own type alone.
    if (type != XA_STRING || format != XA_STRING) {
        return 0;
    }
    /* Text of any characters reads back as given through UTF8_STRING. */
    size_t length;
    // The first append made this application the clipboard's owner, so this one does not clear it
    // and the text ends up under both types.
    return Zel_ClipboardAppend(interp, winPtr, winPtr->displayRec->utf8Atom, XA_STRING,
                               (char *)ZelSvUtf8(args[index], &length));
}

static int
ClearCmd(Zel_Window *mainWin, Mox_Interp *interp, int argc, Arg *args)
{
    static const char *const names[] = {"-displayof", NULL};
    Arg values[1];
    Zel_Window *winPtr;
    int index = ZelSelParseOptions(interp, argc, args, 2, names, values,
                                   ZEL_OPT_VALUE_FIRST, NULL);

    if (index < 0) {
        return 1;
    }
    if (index < argc) {
        Mox_AppendResult(interp, "wrong # argp: should be \"",
                         LangString(args[0]), " clear ?options?\"", NULL);
        return 1;
    }
    winPtr = ZelSelWindowArg(interp, values[0], mainWin);
    if (winPtr == NULL) {
        return 1;
    }
    // This also makes the window's application the owner, so its next append adds to the emptied
    // clipboard without clearing again.
    return Zel_ClipboardClear(interp, winPtr);
}

/*
 * Zel_ClipboardCmd --
 *
 *	The "clipboard" command; clientData is the application's main window.
 */
extern "C" int
Zel_ClipboardCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *mainWin = (Zel_Window *)clientData;
    const char *word;
    size_t length;

    if (argc < 2) {
        Mox_AppendResult(interp, "wrong # args: should be \"",
                         LangString(args[0]), " option ?arg arg ...?\"", NULL);
        return 1;
    }
    word = LangString(args[1]);
    length = strlen(word);
    // Any prefix will do, such as "a" or "app". The length test keeps out the empty word, which
    // strncmp over zero characters would match.
    if (length > 0 && strncmp(word, "append", length) == 0) {
        return AppendCmd(mainWin, interp, argc, args);
    }
    if (length > 0 && strncmp(word, "clear", length) == 0) {
        return ClearCmd(mainWin, interp, argc, args);
    }
    Mox_SprintfResult(interp, "bad option \"%.50s\": must be clear or append",
                      word);
    return 1;
}
