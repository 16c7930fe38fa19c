/*
 * tag_cmd.cpp --
 *
 *	The "tag" subcommand of the widget command: adding and removing
 *	ranges, deleting tags, their priorities, and the queries over tag
 *	names and ranges.  The options are in tag_options.cpp, the bindings
 *	in bind.cpp.  A tag is looked up again after index strings are
 *	parsed: "@x,y" may run Perl code that deletes it.
 */
#include "text.h"

namespace {

ZelTextTag *
ExistingTag(Mox_Interp *interp, ZelText *textPtr, Arg name)
{
    return ZelTextFindTag(interp, textPtr, LangString(name));
}

/* Tags as a list of names, by increasing priority. */
void
AppendTagNames(Mox_Interp *interp, int numTags, ZelTextTag **tagArrayPtr)
{
    SortTags(numTags, tagArrayPtr);
    for (int i = 0; i < numTags; i++) {
        Mox_AppendElement(interp, tagArrayPtr[i]->name);
    }
}

/* Whether a toggle-on of the tag stands right at the index. */
int
StartsAt(const ZelTextIndex *indexPtr, ZelTextTag *tagPtr)
{
    int offset = 0;
    for (ZelTextSegment *segPtr = indexPtr->linePtr->segPtr;
         segPtr != NULL && offset <= indexPtr->charIndex;
         offset += segPtr->size, segPtr = segPtr->nextPtr) {
        if (offset == indexPtr->charIndex && segPtr->typePtr == &zelTextToggleOnType
            && segPtr->body.toggle.tagPtr == tagPtr) {
            return 1;
        }
    }
    return 0;
}

/*
 * ChangeRanges --
 *
 *	"tag add" and "tag remove": each pair of indices, or a last index
 *	alone for one position, in turn.  A pair that is empty or reversed
 *	ends the command there, successfully.
 */
int
ChangeRanges(ZelText *textPtr, Mox_Interp *interp, int argc, Arg *argv, int add)
{
    for (int i = 4; i < argc; i += 2) {
        ZelTextIndex index1, index2;
        if (ZelTextGetIndex(interp, textPtr, LangString(argv[i]), &index1) != MOX_OK) {
            return MOX_ERROR;
        }
        if (i + 1 == argc) {
            ZelTextIndexForwChars(&index1, 1, &index2);
        } else if (ZelTextGetIndex(interp, textPtr, LangString(argv[i + 1]), &index2)
                   != MOX_OK) {
            return MOX_ERROR;
        }
        if (ZelTextIndexCmp(&index1, &index2) >= 0) {
            return MOX_OK;
        }
        ZelTextTag *tagPtr = ZelTextCreateTag(textPtr, LangString(argv[3]));
        if (tagPtr->affectsDisplay) {
            ZelTextRedrawTag(textPtr, &index1, &index2, tagPtr, !add);
        } else {
            ZelTextEventuallyRepick(textPtr);
        }
        ZelBTreeTag(&index1, &index2, tagPtr, add);
        if (tagPtr == textPtr->selTagPtr) {
            ZelTextSelectionChanged(textPtr, add);
        }
    }
    return MOX_OK;
}

int
AddCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelTextCreateTag((ZelText *)widgetPtr, LangString(argv[3]));
    return ChangeRanges((ZelText *)widgetPtr, interp, argc, argv, 1);
}

int
RemoveCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelTextCreateTag((ZelText *)widgetPtr, LangString(argv[3]));
    return ChangeRanges((ZelText *)widgetPtr, interp, argc, argv, 0);
}

/*
 * DeleteCmd --
 *
 *	Each named tag but "sel" leaves the text, its bindings and the
 *	table; it takes the highest priority first, so that the others
 *	stay 0 to numTags - 1.  Unknown names are passed over.
 */
int
DeleteCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;

    for (int i = 3; i < argc; i++) {
        Mox_HashEntry *hPtr = Mox_FindHashEntry(&textPtr->tagTable, LangString(argv[i]));
        if (hPtr == NULL) {
            continue;
        }
        ZelTextTag *tagPtr = (ZelTextTag *)Mox_GetHashValue(hPtr);
        if (tagPtr == textPtr->selTagPtr) {
            continue;
        }
        if (tagPtr->affectsDisplay) {
            ZelTextRedrawTag(textPtr, NULL, NULL, tagPtr, 1);
        }
        ZelTextIndex first, end;
        ZelTextMakeIndex(textPtr->tree, 0, 0, &first);
        ZelTextEndIndex(textPtr->tree, &end);
        ZelBTreeTag(&first, &end, tagPtr, 0);
        ZelTextUnbindTag(textPtr, tagPtr);
        Mox_DeleteHashEntry(hPtr);
        ChangeTagPriority(textPtr, tagPtr, textPtr->numTags - 1);
        ZelTextFreeTag(textPtr, tagPtr);
        textPtr->numTags--;
    }
    return MOX_OK;
}

/*
 * Restack --
 *
 *	"tag lower" and "tag raise": next to the other tag (below or above
 *	it), or to the very bottom or top.
 */
int
Restack(ZelText *textPtr, Mox_Interp *interp, int argc, Arg *argv, int raise)
{
    ZelTextTag *tagPtr = ExistingTag(interp, textPtr, argv[3]);
    if (tagPtr == NULL) {
        return MOX_ERROR;
    }
    int priority = raise ? textPtr->numTags - 1 : 0;
    if (argc == 5) {
        ZelTextTag *otherPtr = ExistingTag(interp, textPtr, argv[4]);
        if (otherPtr == NULL) {
            return MOX_ERROR;
        }
        priority = otherPtr->priority;
        if (raise && tagPtr->priority > priority) {
            priority++;
        } else if (!raise && tagPtr->priority < priority) {
            priority--;
        }
    }
    ChangeTagPriority(textPtr, tagPtr, priority);
    ZelTextRedrawTag(textPtr, NULL, NULL, tagPtr, 1);
    return MOX_OK;
}

int
LowerCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return Restack((ZelText *)widgetPtr, interp, argc, argv, 0);
}

int
RaiseCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return Restack((ZelText *)widgetPtr, interp, argc, argv, 1);
}

/* "tag names ?index?": every tag, or those on the character. */
int
NamesCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextTag **tagArrayPtr;
    int numTags = 0;

    if (argc == 4) {
        ZelTextIndex index;
        if (ZelTextGetIndex(interp, textPtr, LangString(argv[3]), &index) != MOX_OK) {
            return MOX_ERROR;
        }
        tagArrayPtr = ZelBTreeGetTags(&index, &numTags);
    } else {
        tagArrayPtr = (ZelTextTag **)ZelTextAlloc((textPtr->numTags + 1) * sizeof(ZelTextTag *));
        Mox_HashSearch search;
        for (Mox_HashEntry *hPtr = Mox_FirstHashEntry(&textPtr->tagTable, &search);
             hPtr != NULL; hPtr = Mox_NextHashEntry(&search)) {
            tagArrayPtr[numTags++] = (ZelTextTag *)Mox_GetHashValue(hPtr);
        }
    }
    AppendTagNames(interp, numTags, tagArrayPtr);
    ZelTextFree(tagArrayPtr);
    return MOX_OK;
}

/* The tag and the indices of a range query: index2 defaults to dflt. */
struct RangeQuery {
    ZelTextTag *tagPtr;
    ZelTextIndex index1, index2;
};

int
ReadRangeQuery(ZelText *textPtr, Mox_Interp *interp, int argc, Arg *argv,
               const ZelTextIndex *dfltPtr, RangeQuery *queryPtr)
{
    if (ExistingTag(interp, textPtr, argv[3]) == NULL
        || ZelTextGetIndex(interp, textPtr, LangString(argv[4]), &queryPtr->index1) != MOX_OK) {
        return MOX_ERROR;
    }
    queryPtr->index2 = *dfltPtr;
    if (argc == 6
        && ZelTextGetIndex(interp, textPtr, LangString(argv[5]), &queryPtr->index2) != MOX_OK) {
        return MOX_ERROR;
    }
    queryPtr->tagPtr = ExistingTag(interp, textPtr, argv[3]);
    return queryPtr->tagPtr != NULL ? MOX_OK : MOX_ERROR;
}

void
AppendRange(Mox_Interp *interp, const ZelTextIndex *startPtr, const ZelTextIndex *endPtr)
{
    ZelTextAppendIndex(interp, startPtr);
    ZelTextAppendIndex(interp, endPtr);
}

/*
 * NextRangeCmd --
 *
 *	The first range starting at or after index1 and before index2.  A
 *	range that index1 lies inside counts only when it starts right
 *	there.
 */
int
NextRangeCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextIndex end;
    RangeQuery query;

    ZelTextEndIndex(textPtr->tree, &end);
    if (ReadRangeQuery(textPtr, interp, argc, argv, &end, &query) != MOX_OK) {
        return MOX_ERROR;
    }
    ZelTextSearch search;
    ZelTextIndex start;
    ZelBTreeStartSearch(&query.index1, &end, query.tagPtr, &search);
    int inside = ZelBTreeCharTagged(&query.index1, query.tagPtr);
    if (inside && StartsAt(&query.index1, query.tagPtr)) {
        start = query.index1;
    } else if ((inside && !ZelBTreeNextTag(&search)) || !ZelBTreeNextTag(&search)) {
        return MOX_OK;
    } else {
        start = search.curIndex;
    }
    if (ZelTextIndexCmp(&start, &query.index2) >= 0) {
        return MOX_OK;
    }
    ZelBTreeNextTag(&search);
    AppendRange(interp, &start, &search.curIndex);
    return MOX_OK;
}

/*
 * PrevRangeCmd --
 *
 *	The nearest range starting before index1 and not before index2.
 *	Going back from index1, a toggle-on is that range's start; a
 *	toggle-off is its end, and the toggle before it the start.
 */
int
PrevRangeCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextIndex first, end;
    RangeQuery query;

    ZelTextMakeIndex(textPtr->tree, 0, 0, &first);
    if (ReadRangeQuery(textPtr, interp, argc, argv, &first, &query) != MOX_OK) {
        return MOX_ERROR;
    }
    ZelTextSearch search;
    ZelBTreeStartSearchBack(&query.index1, &query.index2, query.tagPtr, &search);
    if (!ZelBTreePrevTag(&search)) {
        return MOX_OK;
    }
    ZelTextIndex found = search.curIndex;
    if (search.segPtr->typePtr == &zelTextToggleOnType) {
        ZelTextEndIndex(textPtr->tree, &end);
        ZelBTreeStartSearch(&found, &end, query.tagPtr, &search);
        ZelBTreeNextTag(&search);
        AppendRange(interp, &found, &search.curIndex);
        return MOX_OK;
    }
    if (!ZelBTreePrevTag(&search) || ZelTextIndexCmp(&search.curIndex, &query.index2) < 0) {
        return MOX_OK;
    }
    AppendRange(interp, &search.curIndex, &found);
    return MOX_OK;
}

/* "tag ranges tagName": every range, in text order. */
int
RangesCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextTag *tagPtr = ExistingTag(interp, textPtr, argv[3]);
    if (tagPtr == NULL) {
        return MOX_ERROR;
    }
    ZelTextIndex first, end;
    ZelTextSearch search;
    ZelTextMakeIndex(textPtr->tree, 0, 0, &first);
    ZelTextEndIndex(textPtr->tree, &end);
    ZelBTreeStartSearch(&first, &end, tagPtr, &search);
    if (ZelBTreeCharTagged(&first, tagPtr)) {
        ZelTextAppendIndex(interp, &first);
    }
    while (ZelBTreeNextTag(&search)) {
        ZelTextAppendIndex(interp, &search.curIndex);
    }
    return MOX_OK;
}

const ZelKitSubcommand tagRows[] = {
    {"add", 1, 5, ZEL_KIT_ANY, " tag add tagName index1 ?index2 index1 index2 ...?\"", AddCmd,
     0},
    {"bind", 1, 4, 6, " tag bind tagName ?sequence? ?command?\"", ZelTextTagBindCmd, 0},
    {"cget", 2, 5, 5, " tag cget tagName option\"", ZelTextTagCgetCmd, 0},
    {"configure", 2, 4, ZEL_KIT_ANY,
     " tag configure tagName ?option? ?value? ?option value ...?\"", ZelTextTagConfigureCmd, 0},
    {"delete", 1, 4, ZEL_KIT_ANY, " tag delete tagName tagName ...\"", DeleteCmd, 0},
    {"lower", 1, 4, 5, " tag lower tagName ?belowThis?\"", LowerCmd, 0},
    {"names", 2, 3, 4, " tag names ?index?\"", NamesCmd, 0},
    {"nextrange", 2, 5, 6, " tag nextrange tagName index1 ?index2?\"", NextRangeCmd, 0},
    {"prevrange", 2, 5, 6, " tag prevrange tagName index1 ?index2?\"", PrevRangeCmd,
     ZEL_KIT_UNLISTED},
    {"raise", 3, 4, 5, " tag raise tagName ?aboveThis?\"", RaiseCmd, 0},
    {"ranges", 3, 4, 4, " tag ranges tagName\"", RangesCmd, 0},
    {"remove", 2, 5, ZEL_KIT_ANY, " tag remove tagName index1 ?index2 index1 index2 ...?\"",
     RemoveCmd, 0},
    {NULL, 0, 0, 0, NULL, NULL, 0},
};

const ZelKitSubcommandTable tagTable = {tagRows, 2, "tag option", " tag option ?arg arg ...?\"",
                                        0};

} // namespace

int
ZelTextTagCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelKitDispatch(widgetPtr, &tagTable, interp, argc, argv);
}
