/*
 * data.cpp --
 *
 *	The data set's records and its cells: lines made on demand, the
 *	lookup in the smaller of a cell's two lines, the creation that takes
 *	the caller's spare record only when the cell is new, the deletion of
 *	a cell's two entries, the walks and the extent.
 */
#include "orbgrid.h"

#include <limits.h>

namespace {

/* One-word keys: an index, or a line's address. */
const char *
indexKey(int index)
{
    return (const char *)(intptr_t)index;
}

const char *
lineKey(const OrbGridLine *linePtr)
{
    return (const char *)linePtr;
}

OrbGridLine *
lineOf(Mox_HashEntry *entryPtr)
{
    return entryPtr != NULL ? (OrbGridLine *)Mox_GetHashValue(entryPtr) : NULL;
}

/* The line's cell on the crossing line, or NULL. */
Mox_HashEntry *
cellEntry(OrbGridLine *linePtr, OrbGridLine *crossing)
{
    return Mox_FindHashEntry(&linePtr->cells, lineKey(crossing));
}

} // namespace

OrbGridData *
OrbGridDataSetInit(void)
{
    OrbGridData *data = (OrbGridData *)safecalloc(1, sizeof(OrbGridData));
    for (int dim = 0; dim < 2; dim++) {
        Mox_InitHashTable(&data->dims[dim], MOX_ONE_WORD_KEYS);
        data->maxIndex[dim] = -1;
    }
    return data;
}

/* The cells are the widget's and are gone by now. */
void
OrbGridDataFree(OrbGridData *data)
{
    for (int dim = 0; dim < 2; dim++) {
        OrbGridLineIter lines;
        for (int end = OrbGridDataFirstLine(&data->dims[dim], &lines); !end;
             end = OrbGridDataNextLine(&lines)) {
            Mox_DeleteHashTable(&lines.line->cells);
            safefree(lines.line);
        }
        Mox_DeleteHashTable(&data->dims[dim]);
    }
    safefree(data);
}

OrbGridLine *
OrbGridDataLine(OrbGridData *data, int dim, int index)
{
    return lineOf(Mox_FindHashEntry(&data->dims[dim], indexKey(index)));
}

/* The line at the index, made with the defaults of a new line when
 * there is none; the maximum index follows every line made. */
OrbGridLine *
OrbGridDataMakeLine(OrbGridData *data, int dim, int index, int *newPtr)
{
    int isNew;
    Mox_HashEntry *entryPtr = Mox_CreateHashEntry(&data->dims[dim], indexKey(index), &isNew);
    if (newPtr != NULL) {
        *newPtr = isNew;
    }
    if (!isNew) {
        return lineOf(entryPtr);
    }
    OrbGridLine *linePtr = (OrbGridLine *)safecalloc(1, sizeof(OrbGridLine));
    Mox_InitHashTable(&linePtr->cells, MOX_ONE_WORD_KEYS);
    linePtr->index = index;
    linePtr->sizeSpec = {ORBGRID_SIZE_DEFAULT, 0, 0, 2, 2, 0.0};
    Mox_SetHashValue(entryPtr, linePtr);
    if (index > data->maxIndex[dim]) {
        data->maxIndex[dim] = index;
    }
    return linePtr;
}

int
OrbGridDataFindLines(OrbGridData *data, int x, int y, OrbGridLine *lines[2],
                     Mox_HashEntry *entries[2])
{
    entries[0] = Mox_FindHashEntry(&data->dims[0], indexKey(x));
    entries[1] = Mox_FindHashEntry(&data->dims[1], indexKey(y));
    lines[0] = lineOf(entries[0]);
    lines[1] = lineOf(entries[1]);
    return lines[0] != NULL && lines[1] != NULL;
}

/*
 * OrbGridDataFindCell --
 *
 *	A long row crossing short columns is never searched: the column's
 *	table is, unless the row holds fewer cells (a tie searches the
 *	column's).
 */
OrbGridCell *
OrbGridDataFindCell(OrbGridData *data, int x, int y)
{
    OrbGridLine *lines[2];
    Mox_HashEntry *entries[2];

    if (!OrbGridDataFindLines(data, x, y, lines, entries)) {
        return NULL;
    }
    OrbGridLine *column = lines[0], *row = lines[1];
    Mox_HashEntry *entryPtr = row->cells.entryCount >= column->cells.entryCount
                                  ? cellEntry(column, row)
                                  : cellEntry(row, column);
    return entryPtr != NULL ? (OrbGridCell *)Mox_GetHashValue(entryPtr) : NULL;
}

OrbGridCell *
OrbGridDataCreateCell(OrbGridData *data, int x, int y, OrbGridCell *spare)
{
    OrbGridLine *column = OrbGridDataMakeLine(data, 0, x, NULL);
    OrbGridLine *row = OrbGridDataMakeLine(data, 1, y, NULL);
    int isNew;

    Mox_HashEntry *entryPtr = Mox_CreateHashEntry(&column->cells, lineKey(row), &isNew);
    if (!isNew) {
        return (OrbGridCell *)Mox_GetHashValue(entryPtr);
    }
    Mox_SetHashValue(entryPtr, spare);
    spare->links[0] = entryPtr;
    entryPtr = Mox_CreateHashEntry(&row->cells, lineKey(column), &isNew);
    Mox_SetHashValue(entryPtr, spare);
    spare->links[1] = entryPtr;
    return spare;
}

/*
 * OrbGridDataDeleteCell --
 *
 *	Only the entries go; the caller frees the cell and its item.  A cell
 *	entered in one of its lines only means the data set is corrupt.
 */
int
OrbGridDataDeleteCell(OrbGridData *data, int x, int y)
{
    OrbGridLine *lines[2];
    Mox_HashEntry *entries[2];

    if (!OrbGridDataFindLines(data, x, y, lines, entries)) {
        return 0;
    }
    Mox_HashEntry *inColumn = cellEntry(lines[0], lines[1]);
    Mox_HashEntry *inRow = cellEntry(lines[1], lines[0]);
    if (inColumn == NULL && inRow == NULL) {
        return 0;
    }
    if (inColumn == NULL || inRow == NULL) {
        Mox_Panic("Inconsistent grid dataset: (%d,%d) : %p %p", x, y, (void *)inColumn,
                  (void *)inRow);
        return 1;
    }
    Mox_DeleteHashEntry(inColumn);
    Mox_DeleteHashEntry(inRow);
    return 1;
}

int
OrbGridDataFirstLine(Mox_HashTable *dimTable, OrbGridLineIter *lineIter)
{
    lineIter->entry = Mox_FirstHashEntry(dimTable, &lineIter->search);
    lineIter->line = lineOf(lineIter->entry);
    return lineIter->entry == NULL;
}

int
OrbGridDataNextLine(OrbGridLineIter *lineIter)
{
    lineIter->entry = Mox_NextHashEntry(&lineIter->search);
    lineIter->line = lineOf(lineIter->entry);
    return lineIter->entry == NULL;
}

int
OrbGridDataFirstCell(OrbGridLineIter *lineIter, OrbGridCellIter *cellIter)
{
    cellIter->entry = Mox_FirstHashEntry(&lineIter->line->cells, &cellIter->search);
    cellIter->cell = cellIter->entry != NULL ? (OrbGridCell *)Mox_GetHashValue(cellIter->entry)
                                             : NULL;
    return cellIter->entry == NULL;
}

int
OrbGridDataNextCell(OrbGridCellIter *cellIter)
{
    cellIter->entry = Mox_NextHashEntry(&cellIter->search);
    cellIter->cell = cellIter->entry != NULL ? (OrbGridCell *)Mox_GetHashValue(cellIter->entry)
                                             : NULL;
    return cellIter->entry == NULL;
}

/* The walk may go on: deleting the entry just handed out is allowed. */
void
OrbGridDataUnlinkCell(OrbGridCellIter *cellIter)
{
    OrbGridCell *cellPtr = cellIter->cell;
    Mox_DeleteHashEntry(cellPtr->links[0]);
    Mox_DeleteHashEntry(cellPtr->links[1]);
    cellPtr->links[0] = cellPtr->links[1] = NULL;
}

/* Lines count, cells or not; an empty dimension makes it 1 x 1. */
void
OrbGridDataExtent(OrbGridData *data, int *columnsPtr, int *rowsPtr)
{
    int extent[2] = {1, 1};

    if (data->dims[0].entryCount > 0 && data->dims[1].entryCount > 0) {
        for (int dim = 0; dim < 2; dim++) {
            OrbGridLineIter lines;
            for (int end = OrbGridDataFirstLine(&data->dims[dim], &lines); !end;
                 end = OrbGridDataNextLine(&lines)) {
                long long next = (long long)lines.line->index + 1;
                if (next > extent[dim]) {
                    extent[dim] = next > INT_MAX ? INT_MAX : (int)next;
                }
            }
        }
    }
    *columnsPtr = extent[0];
    *rowsPtr = extent[1];
}
