/*
 * selection_cmd.cpp --
 *
 *	The "selection" command, and the Perl callbacks it registers: a
 *	handler that answers with a callback's result, and a lost procedure
 *	that runs a callback once.
 */
#include "core/selection/selection_int.h"

#include <string.h>

/*
 * ZelSelCommandHandler --
 *
 *	Calls the callback with the offset and the most bytes wanted; its
 *	result, cut to that many bytes, is the answer.  The callback may
 *	delete this very handler, so nothing of the record is used after
 *	the call.
 */
extern "C" int
ZelSelCommandHandler(ClientData clientData, int offset, char *buffer,
                     int maxBytes)
{
    ZelSelCommandInfo *infoPtr = (ZelSelCommandInfo *)clientData;
    Mox_Interp *interp = infoPtr->interp;
    LangCallback *callback = LangCopyCallback(infoPtr->callback);
    int utf8 = infoPtr->utf8;
    int count = -1;
    Arg saved;

    Mox_Preserve(interp);
    saved = LangSaveResult(&interp);
    if (LangDoCallback(interp, callback, 1, 2, "%d %d", offset, maxBytes) == 0) {
        size_t length;
        const char *text = utf8 ? ZelResultUtf8(interp, &length) : Mox_GetResult(interp);
        if (!utf8) {
            length = strlen(text);
        }

        if (length > (size_t)maxBytes) {
            length = (size_t)maxBytes;
        }
        memcpy(buffer, text, length);
        buffer[length] = '\0';
        count = (int)length;
    }
    LangRestoreResult(&interp, saved);
    Mox_Release(interp);
    LangFreeCallback(callback);
    return count;
}

extern "C" void
ZelSelFreeCommandInfo(ZelSelCommandInfo *infoPtr)
{
    LangFreeCallback(infoPtr->callback);
    ZelFree(infoPtr);
}

/*
 * ZelSelCommandLost --
 *
 *	Runs the callback of "own -command" once the selection is lost; its
 *	failure is a background error.
 */
extern "C" void
ZelSelCommandLost(ClientData clientData)
{
    ZelSelLostInfo *lostPtr = (ZelSelLostInfo *)clientData;
    Mox_Interp *interp = lostPtr->interp;
    Arg saved;

    Mox_Preserve(interp);
    saved = LangSaveResult(&interp);
    if (LangDoCallback(interp, lostPtr->callback, 0, 0, NULL) != 0) {
        Mox_AddErrorInfo(interp, "\n (Selection Lost proc)");
        Mox_BackgroundError(interp);
    }
    LangRestoreResult(&interp, saved);
    Mox_Release(interp);
    ZelSelFreeLostInfo(lostPtr);
}

extern "C" void
ZelSelFreeLostInfo(ZelSelLostInfo *lostPtr)
{
    LangFreeCallback(lostPtr->callback);
    ZelFree(lostPtr);
}

/* The words of a sub-command after its options. */
typedef struct Words {
    Arg values[3];              /* the options, in the order of the names */
    Arg *rest;
    int count;
} Words;

/* The window named by the -displayof value, else by the one remaining
 * word, else the main window. */
static Zel_Window *
DisplayWindow(Mox_Interp *interp, Zel_Window *mainWin, Arg displayof,
              const Words *wordsPtr)
{
    if (displayof == NULL && wordsPtr->count == 1) {
        displayof = wordsPtr->rest[0];
    }
    return ZelSelWindowArg(interp, displayof, mainWin);
}

/* Options: -displayof, -selection. */
static int
ClearCmd(Zel_Window *mainWin, Mox_Interp *interp, Words *wordsPtr)
{
    Zel_Window *winPtr = DisplayWindow(interp, mainWin, wordsPtr->values[0],
                                       wordsPtr);

    if (winPtr == NULL) {
        return 1;
    }
    Zel_ClearSelection(winPtr,
                       ZelSelAtomArg(winPtr, wordsPtr->values[1], XA_PRIMARY));
    return 0;
}

/* Options: -displayof, -selection. */
static int
ExistsCmd(Zel_Window *mainWin, Mox_Interp *interp, Words *wordsPtr)
{
    Zel_Window *winPtr = DisplayWindow(interp, mainWin, wordsPtr->values[0],
                                       wordsPtr);
    Zel_Window *ownerPtr;
    Window owner;

    if (winPtr == NULL) {
        return 1;
    }
    owner = XGetSelectionOwner(winPtr->display,
        ZelSelAtomArg(winPtr, wordsPtr->values[1], XA_PRIMARY));
    if (owner == None) {
        return 0;
    }
    ownerPtr = Zel_IdToWindow(winPtr->display, owner);
    if (ownerPtr != NULL && ownerPtr != winPtr->displayRec->clipWindow) {
        Mox_ArgResult(interp, LangWidgetArg(interp, ownerPtr));
    } else {
        dTHX;
        Mox_ArgResult(interp, sv_2mortal(newSVuv(owner)));
    }
    return 0;
}

/* Collects the pieces of "selection get". */
static int
AppendPiece(ClientData clientData, Mox_Interp *interp, char *portion)
{
    Mox_DStringAppend((Mox_DString *)clientData, portion, -1);
    return 0;
}

/* The selection's text for the target as the result; text that arrives
 * as UTF8_STRING is decoded.  A failure leaves its message. */
static int
GetText(Mox_Interp *interp, Zel_Window *winPtr, Atom selection, Atom target)
{
    Mox_DString text;
    int status;

    Mox_DStringInit(&text);
    status = Zel_GetSelection(interp, winPtr, selection, target, AppendPiece,
                              &text);
    if (status != 0) {
        Mox_DStringFree(&text);
    } else if (target == winPtr->displayRec->utf8Atom) {
        dTHX;
        Mox_ArgResult(interp, sv_2mortal(ZelUtf8TextSv(Mox_DStringValue(&text),
                                                       (size_t)Mox_DStringLength(&text))));
        Mox_DStringFree(&text);
    } else {
        Mox_DStringResult(interp, &text);
    }
    return status;
}

/* Options: -displayof, -selection, -type.  Text without a type comes
 * as UTF8_STRING when the owner has it, so that any characters come back
 * as given. */
static int
GetCmd(Zel_Window *mainWin, Mox_Interp *interp, Words *wordsPtr)
{
    Zel_Window *winPtr = ZelSelWindowArg(interp, wordsPtr->values[0], mainWin);
    Atom selection, target;

    if (winPtr == NULL) {
        return 1;
    }
    selection = ZelSelAtomArg(winPtr, wordsPtr->values[1], XA_PRIMARY);
    target = ZelSelAtomArg(winPtr, wordsPtr->count == 1 ? wordsPtr->rest[0]
                                                        : wordsPtr->values[2],
                           XA_STRING);

    if (wordsPtr->count == 0 && wordsPtr->values[2] == NULL) {
        target = ZelSelTextTarget(winPtr, selection);
    }
    return GetText(interp, winPtr, selection, target);
}

static void
CreateCommandHandler(Mox_Interp *interp, Zel_Window *winPtr, Atom selection,
                     Atom target, Atom format, LangCallback *callback, int utf8)
{
    ZelSelCommandInfo *infoPtr = ZelNew(ZelSelCommandInfo);

    infoPtr->interp = interp;
    infoPtr->callback = callback;
    infoPtr->utf8 = utf8;
    Zel_CreateSelHandler(winPtr, selection, target, ZelSelCommandHandler,
                         infoPtr, format);
}

/* Options: -format, -selection, -type; words: window command ?type?
 * ?format?. */
static int
HandleCmd(Zel_Window *mainWin, Mox_Interp *interp, Words *wordsPtr)
{
    Arg *rest = wordsPtr->rest;
    Zel_Window *winPtr = ZelSelWindowArg(interp, rest[0], mainWin);
    Atom selection, target, format;
    LangCallback *callback;

    if (winPtr == NULL) {
        return 1;
    }
    selection = ZelSelAtomArg(winPtr, wordsPtr->values[1], XA_PRIMARY);
    target = ZelSelAtomArg(winPtr, wordsPtr->count > 2 ? rest[2]
                                                       : wordsPtr->values[2],
                           XA_STRING);
    format = ZelSelAtomArg(winPtr, wordsPtr->count > 3 ? rest[3]
                                                       : wordsPtr->values[0],
                           XA_STRING);

    /* Text handled as STRING is handled as UTF8_STRING too. */
    int withUtf8 = target == XA_STRING && format == XA_STRING;
    ZelSelInit(winPtr);
    if (LangString(rest[1])[0] == '\0') {
        Zel_DeleteSelHandler(winPtr, selection, target);
        if (withUtf8) {
            Zel_DeleteSelHandler(winPtr, selection, winPtr->displayRec->utf8Atom);
        }
        return 0;
    }
    callback = LangMakeCallback(rest[1]);
    CreateCommandHandler(interp, winPtr, selection, target, format, callback, 0);
    if (withUtf8) {
        CreateCommandHandler(interp, winPtr, selection, winPtr->displayRec->utf8Atom,
                             format, LangCopyCallback(callback), 1);
    }
    return 0;
}

/* Options: -command, -displayof, -selection; words: ?window? ?command?. */
static int
OwnCmd(Zel_Window *mainWin, Mox_Interp *interp, Words *wordsPtr)
{
    Arg *rest = wordsPtr->rest;
    Zel_Window *winPtr = ZelSelWindowArg(interp,
        wordsPtr->count > 0 ? rest[0] : wordsPtr->values[1], mainWin);
    Atom selection;
    Arg command;

    if (winPtr == NULL) {
        return 1;
    }
    selection = ZelSelAtomArg(winPtr, wordsPtr->values[2], XA_PRIMARY);

    if (wordsPtr->count == 0) {
        ZelSelOwner *ownerPtr = ZelSelFindOwner(winPtr->displayRec, selection);

        if (ownerPtr != NULL
                && ownerPtr->owner != winPtr->displayRec->clipWindow) {
            Mox_ArgResult(interp, LangWidgetArg(interp, ownerPtr->owner));
        }
        return 0;
    }

    command = wordsPtr->count == 2 ? rest[1] : wordsPtr->values[0];
    if (command == NULL) {
        Zel_OwnSelection(winPtr, selection, NULL, NULL);
    } else {
        LangCallback *callback = LangMakeCallback(command);
        ZelSelLostInfo *lostPtr = ZelNew(ZelSelLostInfo);

        lostPtr->interp = interp;
        lostPtr->callback = callback;
        Zel_OwnSelection(winPtr, selection, ZelSelCommandLost, lostPtr);
    }
    return 0;
}

typedef int SubCommand(Zel_Window *mainWin, Mox_Interp *interp,
                       Words *wordsPtr);

/* In the order that settles short prefixes: the options, how many words
 * may follow them, and the usage text for another count. */
static const struct {
    const char *name;
    const char *options[4];
    int minWords, maxWords;
    const char *usage;
    SubCommand *proc;
} subCommands[] = {
    {"clear", {"-displayof", "-selection"}, 0, 1, " clear ?options?", ClearCmd},
    {"exists", {"-displayof", "-selection"}, 0, 1, " exists ?options?", ExistsCmd},
    {"get", {"-displayof", "-selection", "-type"}, 0, 1, " get ?options?", GetCmd},
    {"handle", {"-format", "-selection", "-type"}, 2, 4,
     " handle ?options? window command", HandleCmd},
    {"own", {"-command", "-displayof", "-selection"}, 0, 2,
     " own ?options? ?window?", OwnCmd},
};

/*
 * Zel_SelectionCmd --
 *
 *	The "selection" command; clientData is the application's main window.
 */
extern "C" int
Zel_SelectionCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    const char *word;
    size_t length;

    if (argc < 2) {
        Mox_SprintfResult(interp,
            "wrong # args: should be \"%.50s option ?arg arg ...?\"",
            LangString(args[0]));
        return 1;
    }
    word = LangString(args[1]);
    length = strlen(word);
    for (const auto &sub : subCommands) {
        Words words;
        int index;

        if (length == 0 || word[0] != sub.name[0]
                || strncmp(word, sub.name, length) != 0) {
            continue;
        }
        index = ZelSelParseOptions(interp, argc, args, 2, sub.options,
                                   words.values, ZEL_OPT_VALUE_FIRST, NULL);
        if (index < 0) {
            return 1;
        }
        words.rest = args + index;
        words.count = argc - index;
        if (words.count < sub.minWords || words.count > sub.maxWords) {
            Mox_AppendResult(interp, "wrong # args: should be \"",
                             LangString(args[0]), sub.usage, "\"", NULL);
            return 1;
        }
        return sub.proc((Zel_Window *)clientData, interp, &words);
    }
    Mox_SprintfResult(interp,
        "bad option \"%.50s\": must be clear, get, handle, or own", word);
    return 1;
}
