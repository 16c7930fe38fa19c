/*
 * cells.cpp --
 *
 *	The grid's cells and their items: lookup, the lookup-or-create with
 *	the module's spare record, the one way a cell is freed, the
 *	configuration of a cell's item, and the subcommands that set, unset
 *	and configure cells.
 */
#include "orbgrid.h"

#include <string.h>

namespace {

/* The cell records have no options of their own: every option word is
 * the item's. */
Zel_ConfigSpec cellSpecs[] = {
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

/* One spare record for the whole module, so that looking up an existing
 * cell through the create path allocates nothing. */
OrbGridCell *spareCell;

/* The cell at the two index words, or a message: the words are bad, or
 * no cell is there (named by the words as written). */
int
findCell(Mox_Interp *interp, OrbGridWidget *gridPtr, Arg *words, OrbGridCell **cellPtrPtr)
{
    int x, y;

    if (OrbGridParseIndex(interp, gridPtr, words[0], words[1], &x, &y) != MOX_OK) {
        return MOX_ERROR;
    }
    *cellPtrPtr = OrbGridFindCell(gridPtr, x, y);
    if (*cellPtrPtr == NULL) {
        Mox_AppendResult(interp, "entry \"", LangString(words[0]), ",", LangString(words[1]),
                         "\" does not exist", NULL);
        return MOX_ERROR;
    }
    return MOX_OK;
}

/* The type the option words ask for: the last "-itemtype" among them
 * (any prefix of it), else the grid's. */
OrbDItemType *
typeAskedFor(Mox_Interp *interp, OrbGridWidget *gridPtr, int argc, Arg *argv)
{
    const char *name = NULL;

    for (int i = 0; i + 1 < argc; i += 2) {
        if (OrbGridIsPrefix(LangString(argv[i]), "-itemtype")) {
            name = LangString(argv[i + 1]);
        }
    }
    return name != NULL ? Orb_GetDItemType(interp, name) : gridPtr->itemType;
}

} // namespace

OrbGridCell *
OrbGridFindCell(OrbGridWidget *gridPtr, int x, int y)
{
    return OrbGridDataFindCell(gridPtr->data, x, y);
}

OrbGridCell *
OrbGridMakeCell(OrbGridWidget *gridPtr, int x, int y)
{
    if (spareCell == NULL) {
        spareCell = (OrbGridCell *)safecalloc(1, sizeof(OrbGridCell));
    }
    OrbGridCell *cellPtr = OrbGridDataCreateCell(gridPtr->data, x, y, spareCell);
    if (cellPtr == spareCell) {
        spareCell = NULL;
    }
    return cellPtr;
}

void
OrbGridFreeItem(OrbGridWidget *gridPtr, OrbDItem *itemPtr)
{
    if (itemPtr == NULL) {
        return;
    }
    if (itemPtr->base.itemType->type == ORB_DITEM_WINDOW) {
        Orb_WindowItemListRemove(&gridPtr->mappedWindows, itemPtr);
    }
    Orb_DItemFree(itemPtr);
}

void
OrbGridFreeCell(OrbGridWidget *gridPtr, OrbGridCell *cellPtr)
{
    OrbGridFreeItem(gridPtr, cellPtr->item);
    safefree(cellPtr);
}

/* The grid is going: no command reaches it any more, so the cells are
 * freed as the walk meets them. */
void
OrbGridFreeCells(OrbGridWidget *gridPtr)
{
    OrbGridLineIter lines;
    OrbGridCellIter cells;

    for (int end = OrbGridDataFirstLine(&gridPtr->data->dims[0], &lines); !end;
         end = OrbGridDataNextLine(&lines)) {
        for (int done = OrbGridDataFirstCell(&lines, &cells); !done;
             done = OrbGridDataNextCell(&cells)) {
            OrbGridCell *cellPtr = cells.cell;
            OrbGridDataUnlinkCell(&cells);
            OrbGridFreeCell(gridPtr, cellPtr);
        }
    }
}

int
OrbGridConfigCell(OrbGridWidget *gridPtr, OrbGridCell *cellPtr, int argc, Arg *argv, int flags,
                  int force)
{
    int sizeChanged = 0;
    int status = Orb_WidgetConfigure2(gridPtr->kit.interp, gridPtr->kit.window, (char *)cellPtr,
                                      cellSpecs, cellPtr->item, argc, argv, flags, force,
                                      &sizeChanged);
    if (status == MOX_OK) {
        OrbGridSchedule(gridPtr, sizeChanged ? ORBGRID_RESIZE : ORBGRID_REDRAW);
    }
    return status;
}

/*
 * OrbGridSetCmd --
 *
 *	set x y ?option value ...?: a new item of the type asked for in the
 *	cell, made or found.  The item is made before the cell, so no cell
 *	ever stands without one.  Freeing the old item may run bindings of
 *	its window, which may change the grid: the new item is configured
 *	only when it is still in its cell.
 */
int
OrbGridSetCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbGridWidget *gridPtr = OrbGridOf(clientData);
    int x, y;

    if (OrbGridParseIndex(interp, gridPtr, argv[0], argv[1], &x, &y) != MOX_OK) {
        return MOX_ERROR;
    }
    int numWords = argc - 2;
    Arg *words = argv + 2;
    if (numWords % 2 != 0) {
        Mox_AppendResult(interp, "value for \"", LangString(words[numWords - 1]), "\" missing",
                         NULL);
        return MOX_ERROR;
    }
    OrbDItemType *typePtr = typeAskedFor(interp, gridPtr, numWords, words);
    if (typePtr == NULL) {
        return MOX_ERROR;
    }
    OrbDItem *itemPtr = Orb_DItemCreate(&gridPtr->dispData, typePtr->name);
    if (itemPtr == NULL) {
        return MOX_ERROR;
    }
    itemPtr->base.clientData = gridPtr;
    OrbGridCell *cellPtr = OrbGridMakeCell(gridPtr, x, y);
    OrbDItem *oldItem = cellPtr->item;
    cellPtr->item = itemPtr;
    OrbGridFreeItem(gridPtr, oldItem);
    if (gridPtr->kit.window == NULL || OrbGridFindCell(gridPtr, x, y) != cellPtr
        || cellPtr->item != itemPtr) {
        return MOX_OK;
    }
    if (OrbGridConfigCell(gridPtr, cellPtr, numWords, words, 0, 1) != MOX_OK) {
        return MOX_ERROR;
    }
    OrbGridSchedule(gridPtr, ORBGRID_RESIZE);
    return MOX_OK;
}

/* unset x y: no cell there is no error. */
int
OrbGridUnsetCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbGridWidget *gridPtr = OrbGridOf(clientData);
    int x, y;

    if (OrbGridParseIndex(interp, gridPtr, argv[0], argv[1], &x, &y) != MOX_OK) {
        return MOX_ERROR;
    }
    OrbGridCell *cellPtr = OrbGridFindCell(gridPtr, x, y);
    if (cellPtr != NULL) {
        OrbGridDataDeleteCell(gridPtr->data, x, y);
        OrbGridFreeCell(gridPtr, cellPtr);
        OrbGridSchedule(gridPtr, ORBGRID_RESIZE);
    }
    return MOX_OK;
}

int
OrbGridEntrycgetCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbGridWidget *gridPtr = OrbGridOf(clientData);
    OrbGridCell *cellPtr;

    if (findCell(interp, gridPtr, argv, &cellPtr) != MOX_OK) {
        return MOX_ERROR;
    }
    return Orb_ConfigureValue2(interp, gridPtr->kit.window, (char *)cellPtr, cellSpecs,
                               cellPtr->item, LangString(argv[2]), 0);
}

int
OrbGridEntryconfigureCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbGridWidget *gridPtr = OrbGridOf(clientData);
    OrbGridCell *cellPtr;

    if (findCell(interp, gridPtr, argv, &cellPtr) != MOX_OK) {
        return MOX_ERROR;
    }
    if (argc <= 3) {
        return Orb_ConfigureInfo2(interp, gridPtr->kit.window, (char *)cellPtr, cellSpecs,
                                  cellPtr->item, argc == 3 ? LangString(argv[2]) : NULL, 0);
    }
    return OrbGridConfigCell(gridPtr, cellPtr, argc - 2, argv + 2, ZEL_CONFIG_ARGV_ONLY, 0);
}
