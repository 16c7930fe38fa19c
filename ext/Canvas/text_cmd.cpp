/*
 * text_cmd.cpp --
 *
 *	The subcommands that edit the text of items: "dchars", "focus",
 *	"icursor", "index", "insert" and "select".  They reach items through
 *	the text-editing procedures of their types; an item whose type has
 *	none is passed over (or, where one item is asked for, not found).
 *	Indices are read by the item's own index procedure.
 */
#include "canvas.h"

namespace {

ZelCanvas *
canvasOf(ZelKitWidget *widgetPtr)
{
    return (ZelCanvas *)widgetPtr;
}

int
readIndex(Mox_Interp *interp, ZelCanvas *canvasPtr, Zel_CanvasItem *itemPtr, Arg value,
          int *indexPtr)
{
    return itemPtr->typePtr->indexProc(interp, canvasPtr, itemPtr, value, indexPtr);
}

/* The first item selected whose type can do what `can` asks, or NULL. */
template <typename Can>
Zel_CanvasItem *
firstAble(ZelCanvas *canvasPtr, Arg tagOrId, Can can)
{
    ZelTagSearch search;
    for (Zel_CanvasItem *itemPtr = CanvasTagSearchFirst(canvasPtr, tagOrId, &search);
         itemPtr != NULL; itemPtr = CanvasTagSearchNext(&search)) {
        if (can(itemPtr->typePtr)) {
            return itemPtr;
        }
    }
    return NULL;
}

/* The "select" options, after the item and the index are read. */
typedef int SelectProc(ZelCanvas *canvasPtr, Mox_Interp *interp, Zel_CanvasItem *itemPtr,
                       int index);

/* The anchor goes to the end of the selection farther from the index. */
int
selectAdjust(ZelCanvas *canvasPtr, Mox_Interp *interp, Zel_CanvasItem *itemPtr, int index)
{
    Zel_CanvasTextInfo *textPtr = &canvasPtr->textInfo;

    if (textPtr->selItem == itemPtr) {
        long long middle = ((long long)textPtr->selectFirst + textPtr->selectLast) / 2;
        textPtr->selectAnchor = index < middle ? textPtr->selectLast + 1 : textPtr->selectFirst;
    }
    CanvasSelectTo(canvasPtr, itemPtr, index);
    return MOX_OK;
}

/* The selection goes from the item; PRIMARY stays the canvas's. */
int
selectClear(ZelCanvas *canvasPtr, Mox_Interp *interp, Zel_CanvasItem *itemPtr, int index)
{
    Zel_CanvasTextInfo *textPtr = &canvasPtr->textInfo;

    if (textPtr->selItem != NULL) {
        CanvasDamageItem(canvasPtr, textPtr->selItem);
        textPtr->selItem = NULL;
    }
    return MOX_OK;
}

int
selectFrom(ZelCanvas *canvasPtr, Mox_Interp *interp, Zel_CanvasItem *itemPtr, int index)
{
    canvasPtr->textInfo.anchorItem = itemPtr;
    canvasPtr->textInfo.selectAnchor = index;
    return MOX_OK;
}

int
selectItem(ZelCanvas *canvasPtr, Mox_Interp *interp, Zel_CanvasItem *itemPtr, int index)
{
    if (canvasPtr->textInfo.selItem != NULL) {
        Mox_IntResults(interp, 1, 0, canvasPtr->textInfo.selItem->id);
    }
    return MOX_OK;
}

int
selectTo(ZelCanvas *canvasPtr, Mox_Interp *interp, Zel_CanvasItem *itemPtr, int index)
{
    CanvasSelectTo(canvasPtr, itemPtr, index);
    return MOX_OK;
}

const ZelKitSubcommand selectRows[] = {
    {"adjust", 1, 5, 5, " select adjust tagOrId index\"", NULL},
    {"clear", 1, 3, 3, " select clear\"", NULL},
    {"from", 1, 5, 5, " select from tagOrId index\"", NULL},
    {"item", 1, 3, 3, " select item\"", NULL},
    {"to", 1, 5, 5, " select to tagOrId index\"", NULL},
    {NULL, 0, 0, 0, NULL, NULL},
};

SelectProc *const selectProcs[] = {selectAdjust, selectClear, selectFrom, selectItem, selectTo};

const ZelKitSubcommandTable selectTable = {selectRows, 2, "select option", NULL, 0};

} // namespace

/* Characters first to last (inclusive) of every editable item. */
int
CanvasDcharsCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);
    ZelTagSearch search;

    for (Zel_CanvasItem *itemPtr = CanvasTagSearchFirst(canvasPtr, argv[2], &search);
         itemPtr != NULL; itemPtr = CanvasTagSearchNext(&search)) {
        Zel_CanvasItemType *typePtr = itemPtr->typePtr;
        int first, last;
        if (typePtr->indexProc == NULL || typePtr->dcharsProc == NULL) {
            continue;
        }
        if (readIndex(interp, canvasPtr, itemPtr, argv[3], &first) != MOX_OK) {
            return MOX_ERROR;
        }
        last = first;
        if (argc == 5 && readIndex(interp, canvasPtr, itemPtr, argv[4], &last) != MOX_OK) {
            return MOX_ERROR;
        }
        CanvasChangeItem(canvasPtr, itemPtr, [&] {
            typePtr->dcharsProc(canvasPtr, itemPtr, first, last);
            return MOX_OK;
        });
    }
    return MOX_OK;
}

/*
 * CanvasFocusCmd --
 *
 *	The item that shows the insert cursor: the first one selected that
 *	can show it, or none for an empty word.  While the canvas has the
 *	focus the old and new items are redrawn.
 */
int
CanvasFocusCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);
    Zel_CanvasTextInfo *textPtr = &canvasPtr->textInfo;
    Zel_CanvasItem *focusItem = textPtr->focusItem;

    if (argc == 2) {
        if (focusItem != NULL) {
            Mox_IntResults(interp, 1, 0, focusItem->id);
        }
        return MOX_OK;
    }
    if (focusItem != NULL && textPtr->gotFocus) {
        CanvasDamageItem(canvasPtr, focusItem);
    }
    if (LangString(argv[2])[0] == '\0') {
        textPtr->focusItem = NULL;
        return MOX_OK;
    }
    Zel_CanvasItem *itemPtr = firstAble(canvasPtr, argv[2], [](Zel_CanvasItemType *typePtr) {
        return typePtr->icursorProc != NULL;
    });
    if (itemPtr == NULL) {
        return MOX_OK;
    }
    textPtr->focusItem = itemPtr;
    if (textPtr->gotFocus) {
        CanvasDamageItem(canvasPtr, itemPtr);
    }
    return MOX_OK;
}

/* The insert cursor before the index, in every item selected; the
 * first item that cannot show one ends the walk. */
int
CanvasIcursorCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);
    Zel_CanvasTextInfo *textPtr = &canvasPtr->textInfo;
    ZelTagSearch search;

    for (Zel_CanvasItem *itemPtr = CanvasTagSearchFirst(canvasPtr, argv[2], &search);
         itemPtr != NULL; itemPtr = CanvasTagSearchNext(&search)) {
        Zel_CanvasItemType *typePtr = itemPtr->typePtr;
        int index;
        if (typePtr->indexProc == NULL || typePtr->icursorProc == NULL) {
            return MOX_OK;
        }
        if (readIndex(interp, canvasPtr, itemPtr, argv[3], &index) != MOX_OK) {
            return MOX_ERROR;
        }
        typePtr->icursorProc(canvasPtr, itemPtr, index);
        if (itemPtr == textPtr->focusItem && textPtr->cursorOn) {
            CanvasDamageItem(canvasPtr, itemPtr);
        }
    }
    return MOX_OK;
}

int
CanvasIndexCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);
    Zel_CanvasItem *itemPtr = firstAble(canvasPtr, argv[2], [](Zel_CanvasItemType *typePtr) {
        return typePtr->indexProc != NULL;
    });
    int index;

    if (itemPtr == NULL) {
        Mox_AppendResult(interp, "can't find an indexable item \"", LangString(argv[2]), "\"",
                         NULL);
        return MOX_ERROR;
    }
    if (readIndex(interp, canvasPtr, itemPtr, argv[3], &index) != MOX_OK) {
        return MOX_ERROR;
    }
    Mox_IntResults(interp, 1, 0, index);
    return MOX_OK;
}

int
CanvasInsertCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);
    ZelTagSearch search;

    for (Zel_CanvasItem *itemPtr = CanvasTagSearchFirst(canvasPtr, argv[2], &search);
         itemPtr != NULL; itemPtr = CanvasTagSearchNext(&search)) {
        Zel_CanvasItemType *typePtr = itemPtr->typePtr;
        int index;
        if (typePtr->indexProc == NULL || typePtr->insertProc == NULL) {
            continue;
        }
        if (readIndex(interp, canvasPtr, itemPtr, argv[3], &index) != MOX_OK) {
            return MOX_ERROR;
        }
        CanvasChangeItem(canvasPtr, itemPtr, [&] {
            typePtr->insertProc(canvasPtr, itemPtr, index, LangString(argv[4]));
            return MOX_OK;
        });
    }
    return MOX_OK;
}

/*
 * CanvasSelectCmd --
 *
 *	"select option ?tagOrId? ?index?": the item and the index are read
 *	before the option is matched and its words counted.
 */
int
CanvasSelectCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);
    Zel_CanvasItem *itemPtr = NULL;
    int index = 0;

    if (argc > 3) {
        itemPtr = firstAble(canvasPtr, argv[3], [](Zel_CanvasItemType *typePtr) {
            return typePtr->indexProc != NULL && typePtr->selectionProc != NULL;
        });
        if (itemPtr == NULL) {
            Mox_AppendResult(interp, "can't find an indexable and selectable item \"",
                             LangString(argv[3]), "\"", NULL);
            return MOX_ERROR;
        }
    }
    if (argc == 5 && readIndex(interp, canvasPtr, itemPtr, argv[4], &index) != MOX_OK) {
        return MOX_ERROR;
    }
    const ZelKitSubcommand *rowPtr = ZelKitFindSubcommand(interp, &selectTable, argv[2]);
    if (rowPtr == NULL || ZelKitCheckWords(interp, &selectTable, rowPtr, argc, argv) != MOX_OK) {
        return MOX_ERROR;
    }
    return selectProcs[rowPtr - selectRows](canvasPtr, interp, itemPtr, index);
}
