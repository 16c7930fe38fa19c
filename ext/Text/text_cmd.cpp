/*
 * text_cmd.cpp --
 *
 *	The widget command: its table of subcommands, the subcommands that
 *	have no file of their own (compare, debug, delete, get, index,
 *	insert), and the insertion and deletion of text with what they do
 *	to the view and the selection.  Subcommands of the display, the
 *	bindings, the embedded windows and the search are in their own
 *	files.
 */
#include <limits.h>
#include <string.h>

#include "text.h"

namespace {

int
IsDisabled(const ZelText *textPtr)
{
    return textPtr->state == zelDisabledUid;
}

/* The indices of words from..argc-1 (at most two); the second defaults
 * to one position after the first. */
int
GetRange(ZelText *textPtr, Mox_Interp *interp, int argc, Arg *argv, int from,
         ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr)
{
    if (ZelTextGetIndex(interp, textPtr, LangString(argv[from]), index1Ptr) != MOX_OK) {
        return MOX_ERROR;
    }
    if (argc > from + 1) {
        return ZelTextGetIndex(interp, textPtr, LangString(argv[from + 1]), index2Ptr);
    }
    ZelTextIndexForwChars(index1Ptr, 1, index2Ptr);
    return MOX_OK;
}

struct Comparison {
    const char *op;
    int less, equal, greater;   /* the answer for each result of the comparison */
};

const Comparison comparisons[] = {
    {"<", 1, 0, 0},  {"<=", 1, 1, 0}, {"==", 0, 1, 0},
    {">=", 0, 1, 1}, {">", 0, 0, 1},  {"!=", 1, 0, 1},
};

int
CompareCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextIndex index1, index2;

    if (ZelTextGetIndex(interp, textPtr, LangString(argv[2]), &index1) != MOX_OK
        || ZelTextGetIndex(interp, textPtr, LangString(argv[4]), &index2) != MOX_OK) {
        return MOX_ERROR;
    }
    const char *op = LangString(argv[3]);
    int relation = ZelTextIndexCmp(&index1, &index2);
    for (const Comparison &comparison : comparisons) {
        if (strcmp(op, comparison.op) == 0) {
            int holds = relation < 0   ? comparison.less
                        : relation > 0 ? comparison.greater
                                       : comparison.equal;
            Mox_AppendResult(interp, holds ? "1" : "0", (char *)NULL);
            return MOX_OK;
        }
    }
    Mox_AppendResult(interp, "bad comparison operator \"", op,
                     "\": must be <, <=, ==, >=, >, or !=", (char *)NULL);
    return MOX_ERROR;
}

/* "debug ?boolean?": the tree's self-check after every change. */
int
DebugCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    if (argc == 2) {
        Mox_AppendResult(interp, zelBTreeDebug ? "1" : "0", (char *)NULL);
        return MOX_OK;
    }
    return Mox_GetBoolean(interp, argv[2], &zelBTreeDebug);
}

int
DeleteCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextIndex index1, index2;

    if (GetRange(textPtr, interp, argc, argv, 2, &index1, &index2) != MOX_OK) {
        return MOX_ERROR;
    }
    if (!IsDisabled(textPtr)) {
        ZelTextDeleteChars(textPtr, &index1, &index2);
    }
    return MOX_OK;
}

/* The characters from index1 up to index2, segment by segment;
 * embedded windows give nothing. */
int
GetCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextIndex index, end;

    if (GetRange(textPtr, interp, argc, argv, 2, &index, &end) != MOX_OK) {
        return MOX_ERROR;
    }
    Mox_DString chars;
    Mox_DStringInit(&chars);
    while (ZelTextIndexCmp(&index, &end) < 0) {
        int offset;
        ZelTextSegment *segPtr = ZelTextIndexToSeg(&index, &offset);
        int count = segPtr->size - offset;
        if (index.linePtr == end.linePtr && end.charIndex - index.charIndex < count) {
            count = end.charIndex - index.charIndex;
        }
        if (segPtr->typePtr == &zelTextCharType) {
            Mox_DStringAppend(&chars, ZelTextSegChars(segPtr) + offset, count);
        }
        ZelTextIndexForwChars(&index, count, &index);
    }
    Mox_DStringResult(interp, &chars);
    return MOX_OK;
}

int
IndexCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelTextIndex index;
    if (ZelTextGetIndex(interp, (ZelText *)widgetPtr, LangString(argv[2]), &index) != MOX_OK) {
        return MOX_ERROR;
    }
    ZelTextAppendIndex(interp, &index);
    return MOX_OK;
}

/*
 * TagNewChars --
 *
 *	The characters just inserted at *indexPtr carry exactly the tags of
 *	the list: those they inherited go first.  *indexPtr moves past them.
 */
int
TagNewChars(ZelText *textPtr, Mox_Interp *interp, ZelTextIndex *indexPtr, size_t length,
            Arg tagList)
{
    ZelTextIndex end;
    int numTags = 0;
    ZelTextIndexForwChars(indexPtr, length > INT_MAX ? INT_MAX : (int)length, &end);
    ZelTextTag **oldTags = length > 0 ? ZelBTreeGetTags(indexPtr, &numTags) : NULL;
    for (int i = 0; i < numTags; i++) {
        ZelBTreeTag(indexPtr, &end, oldTags[i], 0);
    }
    ZelTextFree(oldTags);

    int argc;
    Arg *argv;
    LangFreeProc *freeProc = NULL;
    if (Lang_SplitList(interp, tagList, &argc, &argv, &freeProc) != MOX_OK) {
        return MOX_ERROR;
    }
    for (int i = 0; i < argc; i++) {
        ZelTextTag *tagPtr = ZelTextCreateTag(textPtr, LangString(argv[i]));
        if (length > 0) {
            ZelBTreeTag(indexPtr, &end, tagPtr, 1);
        }
    }
    if (freeProc != NULL) {
        freeProc(argc, argv);
    }
    *indexPtr = end;
    return MOX_OK;
}

/* "insert index chars ?tagList chars tagList ...?": each pair follows
 * the one before it. */
int
InsertCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextIndex index;

    if (ZelTextGetIndex(interp, textPtr, LangString(argv[2]), &index) != MOX_OK) {
        return MOX_ERROR;
    }
    if (IsDisabled(textPtr)) {
        return MOX_OK;
    }
    for (int i = 3; i < argc; i += 2) {
        const char *chars = LangString(argv[i]);
        size_t length = strlen(chars);
        ZelTextInsertChars(textPtr, &index, chars);
        if (i + 1 < argc
            && TagNewChars(textPtr, interp, &index, length, argv[i + 1]) != MOX_OK) {
            return MOX_ERROR;
        }
    }
    return MOX_OK;
}

const ZelKitSubcommand commandRows[] = {
    {"bbox", 1, 3, 3, " bbox index\"", ZelTextBboxCmd, 0},
    {"cget", 2, 3, 3, " cget option\"", ZelKitCgetCmd, 0},
    {"compare", 3, 5, 5, " compare index1 op index2\"", CompareCmd, 0},
    {"configure", 3, 2, ZEL_KIT_ANY, NULL, ZelKitConfigureCmd, 0},
    {"debug", 3, 2, 3, " debug boolean\"", DebugCmd, 0},
    {"delete", 3, 3, 4, " delete index1 ?index2?\"", DeleteCmd, 0},
    {"dlineinfo", 2, 3, 3, " dlineinfo index\"", ZelTextDLineInfoCmd, 0},
    {"get", 1, 3, 4, " get index1 ?index2?\"", GetCmd, 0},
    {"index", 3, 3, 3, " index index\"", IndexCmd, 0},
    {"insert", 3, 4, ZEL_KIT_ANY, " insert index chars ?tagList chars tagList ...?\"", InsertCmd,
     0},
    {"dump", 1, 2, ZEL_KIT_ANY, NULL, ZelTextDumpCmd, ZEL_KIT_UNLISTED},
    {"mark", 1, 2, ZEL_KIT_ANY, NULL, ZelTextMarkCmd, 0},
    {"scan", 4, 5, 5, " scan mark|dragto x y\"", ZelTextScanCmd, 0},
    {"search", 6, 2, ZEL_KIT_ANY, NULL, ZelTextSearchCmd, 0},
    {"see", 3, 3, 3, " see index\"", ZelTextSeeCmd, 0},
    {"tag", 3, 2, ZEL_KIT_ANY, NULL, ZelTextTagCmd, 0},
    {"window", 1, 2, ZEL_KIT_ANY, NULL, ZelTextWindowCmd, 0},
    {"xview", 1, 2, ZEL_KIT_ANY, NULL, ZelTextXviewCmd, 0},
    {"yview", 2, 2, ZEL_KIT_ANY, NULL, ZelTextYviewCmd, 0},
    {NULL, 0, 0, 0, NULL, NULL, 0},
};

} // namespace

const ZelKitSubcommandTable zelTextCommands = {commandRows, 1, "option",
                                               " option ?arg arg ...?\"", 0};

/*
 * ZelTextInsertChars --
 *
 *	Inserts the string at the index, never into the extra last line
 *	(an index there goes back to the final newline).  Text inserted in
 *	the top line of the view, before its first character, keeps that
 *	character at the top.
 */
void
ZelTextInsertChars(ZelText *textPtr, ZelTextIndex *indexPtr, const char *string)
{
    int lineIndex = ZelBTreeLineIndex(indexPtr->linePtr);
    if (lineIndex == ZelBTreeNumLines(textPtr->tree)) {
        ZelTextIndexBackChars(indexPtr, 1, indexPtr);
        lineIndex--;
    }
    int keepTop = indexPtr->linePtr == textPtr->topIndex.linePtr;
    long long topOffset = textPtr->topIndex.charIndex;
    if (keepTop && indexPtr->charIndex < textPtr->topIndex.charIndex) {
        topOffset += (long long)strlen(string);
    }

    ZelTextChanged(textPtr, indexPtr, indexPtr);
    ZelBTreeInsertChars(indexPtr, string);
    if (keepTop) {
        ZelTextIndex newTop;
        ZelTextMakeIndex(textPtr->tree, lineIndex, 0, &newTop);
        ZelTextIndexForwChars(&newTop, topOffset > INT_MAX ? INT_MAX : (int)topOffset, &newTop);
        ZelTextSetYView(textPtr, &newTop, 0);
    }
    textPtr->abortSelections = 1;
}

/*
 * ZelTextDeleteChars --
 *
 *	Deletes from index1 up to index2, nothing when index1 is not before
 *	index2.  The text's final newline stays: a deletion that reaches
 *	the extra last line ends before it (and then takes whole lines), and
 *	the kept newline loses its tags.  When the deletion reaches the top
 *	of the view, the view's new top is worked out from the line numbers
 *	before the deletion, so that what stays stays in view.
 */
void
ZelTextDeleteChars(ZelText *textPtr, ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr)
{
    ZelTextIndex index1 = *index1Ptr, index2 = *index2Ptr;
    ZelTextBTree *tree = textPtr->tree;

    if (ZelTextIndexCmp(&index1, &index2) >= 0) {
        return;
    }
    if (ZelBTreeLineIndex(index2.linePtr) == ZelBTreeNumLines(tree)) {
        ZelTextIndexBackChars(&index2, 1, &index2);
        if (index1.charIndex == 0 && ZelBTreeLineIndex(index1.linePtr) > 0) {
            ZelTextIndexBackChars(&index1, 1, &index1);
        }
        ZelTextIndex afterNewline;
        int numTags;
        ZelTextIndexForwChars(&index2, 1, &afterNewline);
        ZelTextTag **tagArrayPtr = ZelBTreeGetTags(&index2, &numTags);
        for (int i = 0; i < numTags; i++) {
            ZelBTreeTag(&index2, &afterNewline, tagArrayPtr[i], 0);
        }
        ZelTextFree(tagArrayPtr);
        textPtr->abortSelections = 1;
        if (ZelTextIndexCmp(&index1, &index2) >= 0) {
            return;
        }
    }
    ZelTextChanged(textPtr, &index1, &index2);

    const ZelTextIndex *topPtr = &textPtr->topIndex;
    int line1 = ZelBTreeLineIndex(index1.linePtr);
    int topLine = ZelBTreeLineIndex(topPtr->linePtr);
    int newTop = 0;
    long long topChar = 0;
    if (ZelTextIndexCmp(&index2, topPtr) >= 0) {
        if (ZelTextIndexCmp(&index1, topPtr) <= 0) {
            newTop = 1;
            topLine = line1;
            topChar = index1.charIndex;
        } else if (index1.linePtr == topPtr->linePtr) {
            newTop = 1;
            topChar = topPtr->charIndex;
        }
    } else if (index2.linePtr == topPtr->linePtr) {
        newTop = 1;
        if (index1.linePtr == topPtr->linePtr) {
            topChar = topPtr->charIndex - (index2.charIndex - index1.charIndex);
        } else {
            topLine = line1;
            topChar = index1.charIndex + (topPtr->charIndex - index2.charIndex);
        }
    }

    ZelBTreeDeleteChars(&index1, &index2);
    if (newTop) {
        ZelTextIndex top;
        ZelTextMakeIndex(tree, topLine, (int)topChar, &top);
        ZelTextSetYView(textPtr, &top, 0);
    }
    textPtr->abortSelections = 1;
}

/* The message of a subcommand whose part of the widget is not built yet. */
int
ZelTextNotBuilt(Mox_Interp *interp, const char *subcommand)
{
    Mox_AppendResult(interp, "text subcommand \"", subcommand, "\" is not implemented yet",
                     (char *)NULL);
    return MOX_ERROR;
}
