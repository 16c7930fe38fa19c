/*
 * mark_cmd.cpp --
 *
 *	The "mark" subcommand of the widget command: setting, unsetting and
 *	listing marks, their gravity, and the walk to the next or previous
 *	mark through the lines' segments.  "insert" and "current" always
 *	exist.
 */
#include <string.h>

#include "text.h"

namespace {

// Dispatches "mark" options through a table of argument limits and handlers, so each handler reads
// its arguments from argv[3] on without checking argc for them. A mark is reached by name through
// the widget's hash table and by position through its line's segment chain, and both must agree:
// setting and unsetting change both, while a gravity change only relinks the segment. The two
// walks share one routine for the starting place and then scan in opposite directions, leaving the
// result empty when no mark is found.
ZelTextSegment *
FindMark(ZelText *textPtr, const char *name)
{
    Mox_HashEntry *hPtr = Mox_FindHashEntry(&textPtr->markTable, name);
    return hPtr != NULL ? (ZelTextSegment *)Mox_GetHashValue(hPtr) : NULL;
}

// The name is the key of the mark's hash entry; the segment keeps only a pointer to that entry.
void
AppendMarkName(Mox_Interp *interp, ZelText *textPtr, ZelTextSegment *markPtr)
{
    Mox_AppendElement(interp, Mox_GetHashKey(&textPtr->markTable, markPtr->body.mark.hPtr));
}

/* The first segment of the line that starts at or after the index. */
ZelTextSegment *
SegmentFrom(const ZelTextIndex *indexPtr)
{
    // Zero-size segments at the index are kept, because the walk stops as soon as the offset
    // reaches it. An index inside a segment gives the one after: for position 3 in a first segment
    // of 5 characters, the offset goes from 0 to 5 and the second segment is returned.
    int offset = 0;
    ZelTextSegment *segPtr = indexPtr->linePtr->segPtr;
    while (segPtr != NULL && offset < indexPtr->charIndex) {
        offset += segPtr->size;
        segPtr = segPtr->nextPtr;
    }
    return segPtr;
}

/*
 * Where "mark next" and "mark previous" start: right after or before a
 * mark the word names, else at the segments of the index's position.
 */
int
WalkStart(ZelText *textPtr, Mox_Interp *interp, Arg word, ZelTextLine **linePtrPtr,
          ZelTextSegment **segPtrPtr, int next)
{
    // A mark name is tried before the general index syntax. Several marks can share one position,
    // so starting from the position alone could return the same mark again and the walk would not
    // advance.
    ZelTextSegment *markPtr = FindMark(textPtr, LangString(word));
    if (markPtr != NULL) {
        *linePtrPtr = markPtr->body.mark.linePtr;
        *segPtrPtr = next ? markPtr->nextPtr : markPtr;
        return MOX_OK;
    }
    ZelTextIndex index;
    if (ZelTextGetIndex(interp, textPtr, LangString(word), &index) != MOX_OK) {
        return MOX_ERROR;
    }
    *linePtrPtr = index.linePtr;
    *segPtrPtr = SegmentFrom(&index);
    return MOX_OK;
}

int
GravityCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    const char *name = LangString(argv[3]);
    ZelTextSegment *markPtr = FindMark(textPtr, name);

    if (markPtr == NULL) {
        Mox_AppendResult(interp, "there is no mark named \"", name, "\"", (char *)NULL);
        return MOX_ERROR;
    }
    if (argc == 4) {
        Mox_AppendResult(interp, markPtr->typePtr == &zelTextLeftMarkType ? "left" : "right",
                         (char *)NULL);
        return MOX_OK;
    }
    const char *gravity = LangString(argv[4]);
    size_t length = strlen(gravity);
    const ZelTextSegType *typePtr;
    // The first-letter test keeps out an empty word, which would match any name when zero
    // characters are compared. Abbreviations pass: "le" selects left, but "leftx" fails on its
    // fifth character.
    if (gravity[0] == 'l' && strncmp(gravity, "left", length) == 0) {
        typePtr = &zelTextLeftMarkType;
    } else if (gravity[0] == 'r' && strncmp(gravity, "right", length) == 0) {
        typePtr = &zelTextRightMarkType;
    } else {
        Mox_AppendResult(interp, "bad mark gravity \"", gravity, "\": must be left or right",
                         (char *)NULL);
        return MOX_ERROR;
    }
    ZelTextIndex index;
    // The position is the sum of the sizes of the segments before the mark, so it must be taken
    // while the mark is still in its line. The type changes between unlinking and linking, so the
    // mark is put back with its new gravity.
    ZelTextMarkSegToIndex(textPtr, markPtr, &index);
    ZelBTreeUnlinkSegment(textPtr->tree, markPtr, markPtr->body.mark.linePtr);
    markPtr->typePtr = typePtr;
    ZelBTreeLinkSegment(markPtr, &index);
    return MOX_OK;
}

int
NamesCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    Mox_HashSearch search;
    // Names come in hash table order, which says nothing about their order in the text.
    for (Mox_HashEntry *hPtr = Mox_FirstHashEntry(&textPtr->markTable, &search); hPtr != NULL;
         hPtr = Mox_NextHashEntry(&search)) {
        Mox_AppendElement(interp, Mox_GetHashKey(&textPtr->markTable, hPtr));
    }
    return MOX_OK;
}

/* The first mark from the start on, through the following lines. */
int
NextCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextLine *linePtr;
    ZelTextSegment *segPtr;

    if (WalkStart(textPtr, interp, argv[3], &linePtr, &segPtr, 1) != MOX_OK) {
        return MOX_ERROR;
    }
    for (;;) {
        for (; segPtr != NULL; segPtr = segPtr->nextPtr) {
            if (ZelTextIsMark(segPtr)) {
                AppendMarkName(interp, textPtr, segPtr);
                return MOX_OK;
            }
        }
        linePtr = ZelBTreeNextLine(linePtr);
        if (linePtr == NULL) {
            return MOX_OK;
        }
        // Later lines are scanned from their first segment, zero-size ones included.
        segPtr = linePtr->segPtr;
    }
}

/* The last mark before the start, back through the preceding lines. */
int
PreviousCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextLine *linePtr;
    ZelTextSegment *stopPtr;

    if (WalkStart(textPtr, interp, argv[3], &linePtr, &stopPtr, 0) != MOX_OK) {
        return MOX_ERROR;
    }
    for (;;) {
        ZelTextSegment *foundPtr = NULL;
        // Segments link forward only, so the line is read from its start and the latest mark seen
        // before the stop is kept.
        for (ZelTextSegment *segPtr = linePtr->segPtr; segPtr != stopPtr;
             segPtr = segPtr->nextPtr) {
            if (ZelTextIsMark(segPtr)) {
                foundPtr = segPtr;
            }
        }
        if (foundPtr != NULL) {
            AppendMarkName(interp, textPtr, foundPtr);
            return MOX_OK;
        }
        linePtr = ZelBTreePreviousLine(linePtr);
        if (linePtr == NULL) {
            return MOX_OK;
        }
        // A NULL stop makes the scan of an earlier line run through its last segment.
        stopPtr = NULL;
    }
}

int
SetCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextIndex index;
    // The index is resolved first, so a bad one neither creates nor moves a mark.
    if (ZelTextGetIndex(interp, textPtr, LangString(argv[4]), &index) != MOX_OK) {
        return MOX_ERROR;
    }
    ZelTextSetMark(textPtr, LangString(argv[3]), &index);
    return MOX_OK;
}

/* Marks other than "insert" and "current" go; unknown names pass. */
int
UnsetCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;

    for (int i = 3; i < argc; i++) {
        ZelTextSegment *markPtr = FindMark(textPtr, LangString(argv[i]));
        // The two permanent marks are recognized by address. A name given twice is harmless, since
        // its entry is gone by the second lookup.
        if (markPtr == NULL || markPtr == textPtr->insertMarkPtr
            || markPtr == textPtr->currentMarkPtr) {
            continue;
        }
        ZelBTreeUnlinkSegment(textPtr->tree, markPtr, markPtr->body.mark.linePtr);
        // The entry is reached through the mark, so it must be deleted before the mark's memory is
        // freed.
        Mox_DeleteHashEntry(markPtr->body.mark.hPtr);
        ZelTextFree(markPtr);
    }
    return MOX_OK;
}

const ZelKitSubcommand markRows[] = {
    {"gravity", 1, 4, 5, " mark gravity markName ?gravity?", GravityCmd, 0},
    {"names", 1, 3, 3, " mark names\"", NamesCmd, 0},
    {"next", 1, 4, 4, " mark next index\"", NextCmd, 0},
    {"previous", 1, 4, 4, " mark previous index\"", PreviousCmd, 0},
    {"set", 1, 5, 5, " mark set markName index\"", SetCmd, 0},
    {"unset", 1, 3, ZEL_KIT_ANY, NULL, UnsetCmd, 0},
    {NULL, 0, 0, 0, NULL, NULL, 0},
};

const ZelKitSubcommandTable markTable = {markRows, 2, "mark option",
                                         " mark option ?arg arg ...?\"", 0};

} // namespace

int
ZelTextMarkCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelKitDispatch(widgetPtr, &markTable, interp, argc, argv);
}
