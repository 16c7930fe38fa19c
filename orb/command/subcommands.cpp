/*
 * subcommands.cpp --
 *
 *	The dispatcher that the Orb widgets and the form manager parse their
 *	command words with: bounds on the word count from a header, then a
 *	table of subcommands matched by prefix in order, each with bounds of
 *	its own.  Also the common "wrong # of arguments" message.
 */
#include "zel/api.h"
#include "zel/lang.h"
#include "zel/orb.h"

#include <string.h>

namespace {

bool
outOfBounds(int count, int minargc, int maxargc)
{
    return count < minargc || (maxargc != ORB_VAR_ARGS && count > maxargc);
}

/* The names an unknown word is told about: every entry but a final
 * catch-all. */
int
countChoices(const OrbCmdInfo *cmdInfo, const OrbSubCmdInfo *subCmdInfo)
{
    int n = cmdInfo->numSubCmds;
    if (n > 0 && subCmdInfo[n - 1].name == NULL) {
        n--;
    }
    return n;
}

/* "unknown option \"w\"." and the choices: "Must be a, b or c." */
int
unknownSubCommand(const OrbCmdInfo *cmdInfo, const OrbSubCmdInfo *subCmdInfo,
                  Mox_Interp *interp, const char *word)
{
    int numChoices = countChoices(cmdInfo, subCmdInfo);
    Mox_ResetResult(interp);
    Mox_AppendResult(interp, "unknown option \"", word, "\".", NULL);
    if (numChoices == 0) {
        Mox_AppendResult(interp, " This command does not take any options.", NULL);
        return MOX_ERROR;
    }
    Mox_AppendResult(interp, " Must be ", NULL);
    for (int i = 0; i < numChoices; i++) {
        const char *name = subCmdInfo[i].name != NULL ? subCmdInfo[i].name : "";
        const char *separator = i == 0 ? "" : i == numChoices - 1 ? " or " : ", ";
        Mox_AppendResult(interp, separator, name, NULL);
    }
    Mox_AppendResult(interp, ".", NULL);
    return MOX_ERROR;
}

/* 1 when word (of length len) abbreviates the entry's name. */
bool
matches(OrbSubCmdInfo *entry, const char *word, size_t len)
{
    if (entry->namelen == -1) {
        entry->namelen = (int)strlen(entry->name);
    }
    return word[0] == entry->name[0] && len <= (size_t)entry->namelen &&
           strncmp(entry->name, word, len) == 0;
}

} // namespace

/*
 * Orb_HandleSubCmds --
 *
 *	args[0] is the command word (a widget's path), args[1] the
 *	subcommand word.  A named entry's procedure gets the words after the
 *	subcommand word; the catch-all's gets the subcommand word too.  The
 *	procedure's status and result are the dispatcher's.
 */
extern "C" int
Orb_HandleSubCmds(OrbCmdInfo *cmdInfo, OrbSubCmdInfo *subCmdInfo, ClientData clientData,
                  Mox_Interp *interp, int argc, Arg *args)
{
    if (outOfBounds(argc - 1, cmdInfo->minargc, cmdInfo->maxargc)) {
        Mox_AppendResult(interp, "wrong # args: should be \"", LangString(args[0]), " ",
                         cmdInfo->info, "\".", NULL);
        return MOX_ERROR;
    }

    /* A header that admits no subcommand word sees an empty one. */
    const char *word = argc > 1 ? LangString(args[1]) : "";
    size_t len = strlen(word);
    for (int i = 0; i < cmdInfo->numSubCmds; i++) {
        OrbSubCmdInfo *entry = &subCmdInfo[i];
        if (entry->name == NULL) {
            if (entry->checkArgvProc != NULL &&
                entry->checkArgvProc(clientData, interp, argc - 1, args + 1) == 0) {
                break;
            }
            return entry->proc(clientData, interp, argc - 1, args + 1);
        }
        if (!matches(entry, word, len)) {
            continue;
        }
        if (outOfBounds(argc - 2, entry->minargc, entry->maxargc)) {
            Mox_ResetResult(interp);
            Mox_AppendResult(interp, "wrong # args: should be \"", LangString(args[0]), " ",
                             word, " ", entry->info, "\"", NULL);
            return MOX_ERROR;
        }
        return entry->proc(clientData, interp, argc - 2, args + 2);
    }
    return unknownSubCommand(cmdInfo, subCmdInfo, interp, word);
}

/*
 * Orb_ArgcError --
 *
 *	"wrong # of arguments, should be \"<words> <message>\"." with the
 *	first prefixCount words shown.
 */
extern "C" int
Orb_ArgcError(Mox_Interp *interp, int argc, Arg *args, int prefixCount, const char *message)
{
    Mox_AppendResult(interp, "wrong # of arguments, should be \"", NULL);
    for (int i = 0; i < prefixCount && i < argc; i++) {
        Mox_AppendResult(interp, LangString(args[i]), " ", NULL);
    }
    Mox_AppendResult(interp, message, "\".", NULL);
    return MOX_ERROR;
}
