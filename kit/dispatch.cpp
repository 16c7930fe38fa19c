/*
 * dispatch.cpp --
 *
 *	Subcommand tables: selecting a row by prefix in table order, the
 *	word counts, the messages built from the table ("bad option" with
 *	the list of its rows, the usage texts), and the two rows every
 *	widget has, cget and configure.
 */
#include "kit_int.h"

#include <stdio.h>
#include <string.h>

namespace {

/* A text as a table's messages show it: whole, or cut to its limit. */
struct Shown {
    char cut[64];
    const char *text;
};

void
show(Shown *shownPtr, const ZelKitSubcommandTable *tablePtr, Arg value)
{
    const char *text = LangString(value);
    int limit = tablePtr->cut;

    shownPtr->text = text;
    if (limit > 0 && limit < (int)sizeof(shownPtr->cut) && strlen(text) > (size_t)limit) {
        snprintf(shownPtr->cut, sizeof(shownPtr->cut), "%.*s", limit, text);
        shownPtr->text = shownPtr->cut;
    }
}

/* "a, b, or c", "a or b", "a": the listed rows. */
void
appendChoices(Mox_DString *dsPtr, const ZelKitSubcommand *rows)
{
    int listed = 0;
    for (const ZelKitSubcommand *rowPtr = rows; rowPtr->name != NULL; rowPtr++) {
        listed += !(rowPtr->flags & ZEL_KIT_UNLISTED);
    }
    int seen = 0;
    for (const ZelKitSubcommand *rowPtr = rows; rowPtr->name != NULL; rowPtr++) {
        if (rowPtr->flags & ZEL_KIT_UNLISTED) {
            continue;
        }
        seen++;
        if (seen > 1) {
            Mox_DStringAppend(dsPtr, listed == 2 ? " " : ", ", -1);
        }
        if (seen > 1 && seen == listed) {
            Mox_DStringAppend(dsPtr, "or ", -1);
        }
        Mox_DStringAppend(dsPtr, rowPtr->name, -1);
    }
}

bool
selects(const char *word, size_t length, const ZelKitSubcommand *rowPtr)
{
    size_t least = rowPtr->minChars > 1 ? (size_t)rowPtr->minChars : 1;
    return length >= least && strncmp(word, rowPtr->name, length) == 0;
}

} // namespace

void
ZelKitWrongArgs(Mox_Interp *interp, const ZelKitSubcommandTable *tablePtr, Arg widget,
                const char *usage)
{
    Shown name;
    show(&name, tablePtr, widget);
    Mox_AppendResult(interp, "wrong # args: should be \"", name.text, usage, NULL);
}

/*
 * ZelKitFindSubcommand --
 *
 *	The row the word selects, or NULL with the "bad ..." message.
 */
const ZelKitSubcommand *
ZelKitFindSubcommand(Mox_Interp *interp, const ZelKitSubcommandTable *tablePtr, Arg word)
{
    const char *text = LangString(word);
    size_t length = strlen(text);

    for (const ZelKitSubcommand *rowPtr = tablePtr->rows; rowPtr->name != NULL; rowPtr++) {
        if (selects(text, length, rowPtr)) {
            return rowPtr;
        }
    }
    Shown shown;
    Mox_DString choices;
    show(&shown, tablePtr, word);
    Mox_DStringInit(&choices);
    appendChoices(&choices, tablePtr->rows);
    Mox_AppendResult(interp, "bad ", tablePtr->noun, " \"", shown.text, "\": must be ",
                     Mox_DStringValue(&choices), NULL);
    Mox_DStringFree(&choices);
    return NULL;
}

int
ZelKitCheckWords(Mox_Interp *interp, const ZelKitSubcommandTable *tablePtr,
                 const ZelKitSubcommand *rowPtr, int argc, Arg *argv)
{
    bool fits = argc >= rowPtr->minWords && argc <= rowPtr->maxWords
                && (!(rowPtr->flags & ZEL_KIT_EVEN_WORDS) || argc % 2 == 0);
    if (rowPtr->usage == NULL || fits) {
        return MOX_OK;
    }
    ZelKitWrongArgs(interp, tablePtr, argv[0], rowPtr->usage);
    return MOX_ERROR;
}

/*
 * ZelKitDispatch --
 *
 *	The record is held for the whole call: a subcommand that runs Perl
 *	code may destroy the widget, and it is freed only afterwards.
 */
int
ZelKitDispatch(ZelKitWidget *widgetPtr, const ZelKitSubcommandTable *tablePtr,
               Mox_Interp *interp, int argc, Arg *argv)
{
    if (argc <= tablePtr->word) {
        ZelKitWrongArgs(interp, tablePtr, argv[0], tablePtr->usage);
        return MOX_ERROR;
    }
    ZelKitHold(widgetPtr);
    int status = MOX_ERROR;
    const ZelKitSubcommand *rowPtr = ZelKitFindSubcommand(interp, tablePtr, argv[tablePtr->word]);
    if (rowPtr != NULL && ZelKitCheckWords(interp, tablePtr, rowPtr, argc, argv) == MOX_OK) {
        status = rowPtr->proc(widgetPtr, interp, argc, argv);
    }
    ZelKitRelease(widgetPtr);
    return status;
}

int
ZelKitWidgetCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelKitWidget *widgetPtr = (ZelKitWidget *)clientData;
    ZelKitCommandProc *own = widgetPtr->classPtr->widgetCommand;

    if (own == NULL) {
        return ZelKitDispatch(widgetPtr, widgetPtr->classPtr->commands, interp, argc, argv);
    }
    ZelKitHold(widgetPtr);
    int status = own(widgetPtr, interp, argc, argv);
    ZelKitRelease(widgetPtr);
    return status;
}

int
ZelKitCgetCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    const ZelKitClass *classPtr = widgetPtr->classPtr;
    return Zel_ConfigureValue(interp, widgetPtr->window, classPtr->specs, (char *)widgetPtr,
                              LangString(argv[2]), classPtr->kindMask);
}

int
ZelKitConfigureCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    const ZelKitClass *classPtr = widgetPtr->classPtr;

    if (argc <= 3) {
        return Zel_ConfigureInfo(interp, widgetPtr->window, classPtr->specs, (char *)widgetPtr,
                                 argc == 3 ? LangString(argv[2]) : NULL, classPtr->kindMask);
    }
    return ZelKitConfigure(widgetPtr, interp, argc - 2, argv + 2, ZEL_CONFIG_ARGV_ONLY);
}
