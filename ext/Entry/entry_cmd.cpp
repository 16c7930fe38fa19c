/*
 * entry_cmd.cpp --
 *
 *	The entry's subcommands: the index forms, the character boxes,
 *	editing, the cursor, the selection, scanning and the horizontal
 *	view.  Edits refused because the entry is disabled are no errors.
 */
#include "entry.h"

#include <limits.h>
#include <string.h>

namespace {

/* Index words that name a mark of the entry; a word must be at least
 * minChars long and begin the name. */
struct IndexWord {
    const char *name;
    size_t minChars;
    int ZelEntry::*mark;
};

const IndexWord indexWords[] = {
    {"anchor", 1, &ZelEntry::selAnchor},
    {"end", 1, &ZelEntry::length},
    {"insert", 1, &ZelEntry::cursorIndex},
    {"sel.first", 5, &ZelEntry::selFirst},
    {"sel.last", 5, &ZelEntry::selLast},
};

int
badIndex(Mox_Interp *interp, const char *word)
{
    Mox_ResetResult(interp);
    Mox_AppendResult(interp, "bad entry index \"", word, "\"", NULL);
    return MOX_ERROR;
}

/*
 * indexAt --
 *
 *	The character at window x.  Points left of the text area count as
 *	its first pixel; points right of it give the character after the
 *	last one shown.
 */
int
indexAt(const ZelEntry *entryPtr, int x)
{
    int inset = entryPtr->textInset;
    int right = entryPtr->kit.window->winChanges.width - inset;
    bool past = false;

    if (x < inset) {
        x = inset;
    }
    if (x >= right) {
        x = right - 1;
        past = true;
    }
    if (entryPtr->length == 0) {
        return 0;
    }
    int nextX;
    int index = ZelMeasureChars(entryPtr->font, EntryDisplayedText(entryPtr), entryPtr->length,
                                entryPtr->tabX, x, entryPtr->tabX, ZEL_NEWLINES_NOT_SPECIAL,
                                &nextX);
    return past && index < entryPtr->length ? index + 1 : index;
}

/* The integer of a text, as Perl reads numbers. */
int
textInt(Mox_Interp *interp, const char *text, int *intPtr)
{
    Arg number = LangStringArg(text);
    int status = Mox_GetInt(interp, number, intPtr);
    LangFreeArg(number);
    return status;
}

int
readIndex(Mox_Interp *interp, ZelKitWidget *widgetPtr, Arg word, int *indexPtr)
{
    return EntryParseIndex(interp, (ZelEntry *)widgetPtr, word, indexPtr);
}

void
redraw(ZelKitWidget *widgetPtr)
{
    ZelKitScheduleRedraw(widgetPtr, ZEL_KIT_REDRAW_ALL);
}

int
bboxCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;
    int index;

    if (readIndex(interp, widgetPtr, argv[2], &index) != MOX_OK) {
        return MOX_ERROR;
    }
    if (index == entryPtr->length && index > 0) {
        index--;
    }
    const char *text = EntryDisplayedText(entryPtr);
    int tabX = entryPtr->tabX;
    int x1 = EntryMeasure(entryPtr, text, index, tabX, INT_MAX, tabX, ZEL_NEWLINES_NOT_SPECIAL);
    int x2 = index < entryPtr->length
        ? EntryMeasure(entryPtr, text, index + 1, tabX, INT_MAX, tabX, ZEL_NEWLINES_NOT_SPECIAL)
        : x1;
    int height = entryPtr->font->ascent + entryPtr->font->descent;
    Mox_IntResults(interp, 4, 0, x1, (widgetPtr->window->winChanges.height - height) / 2,
                   x2 - x1, height);
    return MOX_OK;
}

int
deleteCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;
    int first, last;

    if (readIndex(interp, widgetPtr, argv[2], &first) != MOX_OK) {
        return MOX_ERROR;
    }
    last = first + 1;
    if (argc == 4 && readIndex(interp, widgetPtr, argv[3], &last) != MOX_OK) {
        return MOX_ERROR;
    }
    if (last >= first && entryPtr->state == zelNormalUid) {
        EntryDeleteText(entryPtr, first, last - first);
    }
    return MOX_OK;
}

int
getCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    Mox_SetResult(interp, ((ZelEntry *)widgetPtr)->value, MOX_VOLATILE);
    return MOX_OK;
}

int
icursorCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    if (readIndex(interp, widgetPtr, argv[2], &((ZelEntry *)widgetPtr)->cursorIndex) != MOX_OK) {
        return MOX_ERROR;
    }
    redraw(widgetPtr);
    return MOX_OK;
}

int
indexCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    int index;
    if (readIndex(interp, widgetPtr, argv[2], &index) != MOX_OK) {
        return MOX_ERROR;
    }
    Mox_IntResults(interp, 1, 0, index);
    return MOX_OK;
}

int
insertCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;
    int index;

    if (readIndex(interp, widgetPtr, argv[2], &index) != MOX_OK) {
        return MOX_ERROR;
    }
    if (entryPtr->state == zelNormalUid) {
        EntryInsertText(entryPtr, index, LangString(argv[3]));
    }
    return MOX_OK;
}

/* The words of "scan"; the table only names them. */
const ZelKitSubcommand scanRows[] = {
    {"mark", 1, 4, 4, NULL, NULL},
    {"dragto", 1, 4, 4, NULL, NULL},
    {NULL, 0, 0, 0, NULL, NULL},
};

const ZelKitSubcommandTable scanWords = {scanRows, 2, "scan option", NULL, 0};

/*
 * EntryScanDrag --
 *
 *	The view follows the pointer ten times as fast, in widths of "0",
 *	between the first and the last character.
 */
void
EntryScanDrag(ZelEntry *entryPtr, int x)
{
    int last = entryPtr->length > 0 ? entryPtr->length - 1 : 0;
    int first = ZelKitScanDrag(&entryPtr->scan, x, entryPtr->zeroWidth, last);

    if (first != entryPtr->firstVisible) {
        entryPtr->firstVisible = first;
        EntryViewChanged(entryPtr);
    }
}

/* The position is read before the word. */
int
scanCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;
    int x;

    if (Mox_GetInt(interp, argv[3], &x) != MOX_OK) {
        return MOX_ERROR;
    }
    const ZelKitSubcommand *rowPtr = ZelKitFindSubcommand(interp, &scanWords, argv[2]);
    if (rowPtr == NULL) {
        return MOX_ERROR;
    }
    if (rowPtr == &scanRows[0]) {
        ZelKitScanMark(&entryPtr->scan, x, entryPtr->firstVisible);
    } else {
        EntryScanDrag(entryPtr, x);
    }
    return MOX_OK;
}

bool
hasSelection(const ZelEntry *entryPtr)
{
    return entryPtr->selFirst >= 0;
}

/* The anchor goes to the end of the selection farther from the index. */
int
selAdjustCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;
    int index;

    if (readIndex(interp, widgetPtr, argv[3], &index) != MOX_OK) {
        return MOX_ERROR;
    }
    if (hasSelection(entryPtr)) {
        int half1 = (entryPtr->selFirst + entryPtr->selLast) / 2;
        int half2 = (entryPtr->selFirst + entryPtr->selLast + 1) / 2;
        if (index < half1) {
            entryPtr->selAnchor = entryPtr->selLast;
        } else if (index > half2) {
            entryPtr->selAnchor = entryPtr->selFirst;
        }
    }
    EntryExtendSelection(entryPtr, index);
    return MOX_OK;
}

int
selClearCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;

    if (hasSelection(entryPtr)) {
        entryPtr->selFirst = entryPtr->selLast = -1;
        redraw(widgetPtr);
    }
    return MOX_OK;
}

int
selFromCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return readIndex(interp, widgetPtr, argv[3], &((ZelEntry *)widgetPtr)->selAnchor);
}

int
selPresentCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    Mox_IntResults(interp, 1, 0, hasSelection((ZelEntry *)widgetPtr) ? 1 : 0);
    return MOX_OK;
}

/* An empty range clears the selection, and an exporting entry still
 * claims PRIMARY: the selection is its, empty. */
int
selRangeCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;
    int start, end;

    if (readIndex(interp, widgetPtr, argv[3], &start) != MOX_OK
        || readIndex(interp, widgetPtr, argv[4], &end) != MOX_OK) {
        return MOX_ERROR;
    }
    if (start >= end) {
        entryPtr->selFirst = entryPtr->selLast = -1;
    } else {
        if (!hasSelection(entryPtr) && entryPtr->exportSelection) {
            ZelKitOwnSelection(widgetPtr);
        }
        entryPtr->selFirst = start;
        entryPtr->selLast = end;
    }
    if (!hasSelection(entryPtr) && entryPtr->exportSelection) {
        ZelKitOwnSelection(widgetPtr);
    }
    redraw(widgetPtr);
    return MOX_OK;
}

int
selToCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    int index;
    if (readIndex(interp, widgetPtr, argv[3], &index) != MOX_OK) {
        return MOX_ERROR;
    }
    EntryExtendSelection((ZelEntry *)widgetPtr, index);
    return MOX_OK;
}

const ZelKitSubcommand selectionRows[] = {
    {"adjust", 1, 4, 4, " selection adjust index\"", selAdjustCmd},
    {"clear", 1, 3, 3, " selection clear\"", selClearCmd},
    {"from", 1, 4, 4, " selection from index\"", selFromCmd},
    {"present", 1, 3, 3, " selection present\"", selPresentCmd},
    {"range", 1, 5, 5, " selection range start end\"", selRangeCmd},
    {"to", 1, 4, 4, " selection to index\"", selToCmd},
    {NULL, 0, 0, 0, NULL, NULL},
};

const ZelKitSubcommandTable selectionWords = {
    selectionRows, 2, "selection option", " select option ?index?\"", 0,
};

/* A bad index is told before a bad option word. */
int
selectionCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    if (argc >= 4 && ZelKitFindSubcommand(interp, &selectionWords, argv[2]) == NULL) {
        int index;
        readIndex(interp, widgetPtr, argv[3], &index);
        return MOX_ERROR;
    }
    return ZelKitDispatch(widgetPtr, &selectionWords, interp, argc, argv);
}

/* The characters a page of the view moves: those the text area holds,
 * less two, at least one. */
long long
pageChars(const ZelEntry *entryPtr)
{
    int area = entryPtr->kit.window->winChanges.width - 2 * entryPtr->textInset;
    int chars = area / entryPtr->zeroWidth - 2;
    return chars > 0 ? chars : 1;
}

/*
 * xviewCmd --
 *
 *	The new first character is worked out wide, then held to the text;
 *	the layout keeps the view from leaving space on the right.
 */
int
xviewCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;
    ZelKitView view;
    long long first = entryPtr->firstVisible;

    if (ZelKitViewRequest(interp, argc, argv, &view) != MOX_OK) {
        return MOX_ERROR;
    }
    switch (view.kind) {
    case ZEL_KIT_VIEW_GET: {
        double fractions[2];
        EntryVisibleFractions(entryPtr, &fractions[0], &fractions[1]);
        Mox_DoubleResults(interp, 2, 0, fractions[0], fractions[1]);
        return MOX_OK;
    }
    case ZEL_KIT_VIEW_WORD: {
        int index;
        if (readIndex(interp, widgetPtr, view.word, &index) != MOX_OK) {
            return MOX_ERROR;
        }
        first = index;
        break;
    }
    case ZEL_KIT_VIEW_MOVETO:
        first = ZelKitFractionToIndex(view.fraction, entryPtr->length);
        break;
    case ZEL_KIT_VIEW_PAGES:
        first += view.count * pageChars(entryPtr);
        break;
    case ZEL_KIT_VIEW_UNITS:
        first += view.count;
        break;
    }
    if (first > entryPtr->length - 1) {
        first = entryPtr->length - 1;
    }
    entryPtr->firstVisible = first > 0 ? (int)first : 0;
    EntryViewChanged(entryPtr);
    return MOX_OK;
}

const ZelKitSubcommand entryRows[] = {
    {"bbox", 1, 3, 3, " bbox index\"", bboxCmd},
    {"cget", 2, 3, 3, " cget option\"", ZelKitCgetCmd},
    {"configure", 2, 2, ZEL_KIT_ANY, NULL, ZelKitConfigureCmd},
    {"delete", 1, 3, 4, " delete firstIndex ?lastIndex?\"", deleteCmd},
    {"get", 1, 2, 2, " get\"", getCmd},
    {"icursor", 2, 3, 3, " icursor pos\"", icursorCmd},
    {"index", 3, 3, 3, " index string\"", indexCmd},
    {"insert", 3, 4, 4, " insert index text\"", insertCmd},
    {"scan", 2, 4, 4, " scan mark|dragto x\"", scanCmd},
    {"selection", 2, 2, ZEL_KIT_ANY, NULL, selectionCmd},
    {"xview", 1, 2, ZEL_KIT_ANY, NULL, xviewCmd},
    {NULL, 0, 0, 0, NULL, NULL},
};

} // namespace

const ZelKitSubcommandTable zelEntryCommands = {
    entryRows, 1, "option", " option ?arg arg ...?\"", 0,
};

/*
 * EntryParseIndex --
 *
 *	An index word: a mark's name (any prefix, "sel.first" and
 *	"sel.last" of five characters or more), "@x", or a number, which
 *	is held to 0..length.  Every word that starts with "s" needs a
 *	selection.
 */
int
EntryParseIndex(Mox_Interp *interp, ZelEntry *entryPtr, Arg word, int *indexPtr)
{
    const char *text = LangString(word);
    size_t length = strlen(text);

    if (text[0] == 's' && !hasSelection(entryPtr)) {
        Mox_ResetResult(interp);
        Mox_AppendResult(interp, "selection isn't in entry", NULL);
        return MOX_ERROR;
    }
    for (const IndexWord &name : indexWords) {
        if (length >= name.minChars && strncmp(text, name.name, length) == 0) {
            *indexPtr = entryPtr->*name.mark;
            return MOX_OK;
        }
    }
    int number;
    if (text[0] == '@') {
        if (textInt(interp, text + 1, &number) != MOX_OK) {
            return badIndex(interp, text);
        }
        *indexPtr = indexAt(entryPtr, number);
        return MOX_OK;
    }
    if (Mox_GetInt(interp, word, &number) != MOX_OK) {
        return badIndex(interp, text);
    }
    *indexPtr = number < 0 ? 0 : number > entryPtr->length ? entryPtr->length : number;
    return MOX_OK;
}
