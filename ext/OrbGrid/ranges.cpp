/*
 * ranges.cpp --
 *
 *	Whole rows or columns: deleting them with their cells, renumbering
 *	them, and putting them in the order a sort found.
 *
 *	A range is walked over the lines that lie in it, never index by
 *	index, so "delete row 0 2000000000" costs what the grid holds.  The
 *	tables are brought to their new state before any item is freed:
 *	freeing a window item unmaps its window, whose bindings may call
 *	back into the grid while the lines are detached and out of reach.
 */
#include "orbgrid.h"

#include <limits.h>
#include <stdlib.h>

namespace {

int
byIndex(const void *a, const void *b)
{
    int x = (*(OrbGridLine *const *)a)->index, y = (*(OrbGridLine *const *)b)->index;
    return x < y ? -1 : x > y;
}

void
reenter(OrbGridData *data, int dim, OrbGridLine *linePtr, int index)
{
    int isNew;
    linePtr->index = index;
    Mox_HashEntry *entryPtr =
        Mox_CreateHashEntry(&data->dims[dim], (const char *)(intptr_t)index, &isNew);
    Mox_SetHashValue(entryPtr, linePtr);
}

void
takeOut(OrbGridData *data, int dim, OrbGridLine *linePtr)
{
    Mox_DeleteHashEntry(Mox_FindHashEntry(&data->dims[dim], (const char *)(intptr_t)linePtr->index));
}

/* Lines taken out of their dimension and away from the crossing lines,
 * with their own cells still in them, waiting to be freed. */
struct Detached {
    OrbGridLine **lines;
    int count;
};

/* The range from..to of lines in index order, appended to *outPtr. */
void
detachRange(OrbGridData *data, int dim, int from, int to, Detached *outPtr)
{
    OrbGridLine **lines;
    int count = OrbGridDataLinesIn(data, dim, from, to, &lines);

    outPtr->lines = (OrbGridLine **)saferealloc(outPtr->lines,
                                                sizeof(OrbGridLine *) * (outPtr->count + count + 1));
    for (int i = 0; i < count; i++) {
        OrbGridLine *linePtr = lines[i];
        Mox_HashSearch search;
        for (Mox_HashEntry *entryPtr = Mox_FirstHashEntry(&linePtr->cells, &search);
             entryPtr != NULL; entryPtr = Mox_NextHashEntry(&search)) {
            OrbGridCell *cellPtr = (OrbGridCell *)Mox_GetHashValue(entryPtr);
            Mox_DeleteHashEntry(cellPtr->links[1 - dim]);
            cellPtr->links[1 - dim] = NULL;
        }
        takeOut(data, dim, linePtr);
        outPtr->lines[outPtr->count++] = linePtr;
    }
    safefree(lines);
}

/* Frees the detached lines and their cells; 1 when a cell was freed. */
int
freeDetached(OrbGridWidget *gridPtr, Detached *detached)
{
    int freed = 0;
    for (int i = 0; i < detached->count; i++) {
        OrbGridLine *linePtr = detached->lines[i];
        Mox_HashSearch search;
        for (Mox_HashEntry *entryPtr = Mox_FirstHashEntry(&linePtr->cells, &search);
             entryPtr != NULL; entryPtr = Mox_NextHashEntry(&search)) {
            OrbGridFreeCell(gridPtr, (OrbGridCell *)Mox_GetHashValue(entryPtr));
            freed = 1;
        }
        Mox_DeleteHashTable(&linePtr->cells);
        safefree(linePtr);
    }
    safefree(detached->lines);
    *detached = {NULL, 0};
    return freed;
}

/* from and to held to 0 and up, in order. */
void
orderRange(int *fromPtr, int *toPtr)
{
    int from = *fromPtr < 0 ? 0 : *fromPtr;
    int to = *toPtr < 0 ? 0 : *toPtr;
    *fromPtr = from < to ? from : to;
    *toPtr = from < to ? to : from;
}

} // namespace

/*
 * OrbGridDataLinesIn --
 *
 *	Looks the indices up one by one when the range is no longer than
 *	the dimension holds lines, else walks the lines and sorts those in
 *	the range.
 */
int
OrbGridDataLinesIn(OrbGridData *data, int dim, int from, int to, OrbGridLine ***linesPtr)
{
    Mox_HashTable *table = &data->dims[dim];
    long long span = (long long)to - from + 1;
    int count = 0;

    if (span <= 0) {
        *linesPtr = (OrbGridLine **)safemalloc(sizeof(OrbGridLine *));
        return 0;
    }
    long long room = span < table->entryCount ? span : table->entryCount;
    OrbGridLine **lines = (OrbGridLine **)safemalloc(sizeof(OrbGridLine *) * (room + 1));
    if (span <= table->entryCount) {
        for (long long index = from; index <= to; index++) {
            OrbGridLine *linePtr = OrbGridDataLine(data, dim, (int)index);
            if (linePtr != NULL) {
                lines[count++] = linePtr;
            }
        }
    } else {
        OrbGridLineIter walk;
        for (int end = OrbGridDataFirstLine(table, &walk); !end; end = OrbGridDataNextLine(&walk)) {
            if (walk.line->index >= from && walk.line->index <= to) {
                lines[count++] = walk.line;
            }
        }
        qsort(lines, (size_t)count, sizeof(OrbGridLine *), byIndex);
    }
    *linesPtr = lines;
    return count;
}

/* The maximum index stays: it never comes down. */
void
OrbGridDataDeleteRange(OrbGridWidget *gridPtr, OrbGridData *data, int dim, int from, int to)
{
    Detached detached = {NULL, 0};

    orderRange(&from, &to);
    detachRange(data, dim, from, to, &detached);
    if (freeDetached(gridPtr, &detached)) {
        OrbGridSchedule(gridPtr, ORBGRID_RESIZE);
    }
}

/*
 * OrbGridDataMoveRange --
 *
 *	Lines that would land below 0 go, and so do those the moved lines
 *	land on; then the moved lines are entered at their new indices, the
 *	last first when they move up.  The arithmetic is wide: from + by
 *	and to + by may leave the int range.
 */
int
OrbGridDataMoveRange(OrbGridWidget *gridPtr, OrbGridData *data, int dim, int from, int to,
                     int by)
{
    if (by == 0) {
        return 1;
    }
    orderRange(&from, &to);
    if ((long long)to + by > INT_MAX) {
        return 0;
    }
    Detached detached = {NULL, 0};
    long long first = from;
    if (first + by < 0) {
        long long n = -(first + by);
        if (n > (long long)to - from + 1) {
            n = (long long)to - from + 1;
        }
        detachRange(data, dim, from, (int)(first + n - 1), &detached);
        first += n;
    }
    if (first <= to) {
        long long start = first + by, end = (long long)to + by;
        if (by > 0 && start <= to) {
            start = (long long)to + 1;
        }
        if (by < 0 && end >= first) {
            end = first - 1;
        }
        if (start <= end) {
            detachRange(data, dim, (int)start, (int)end, &detached);
        }
        OrbGridLine **lines;
        int count = OrbGridDataLinesIn(data, dim, (int)first, to, &lines);
        for (int k = 0; k < count; k++) {
            OrbGridLine *linePtr = lines[by > 0 ? count - 1 - k : k];
            takeOut(data, dim, linePtr);
            reenter(data, dim, linePtr, linePtr->index + by);
        }
        safefree(lines);
    }
    if (freeDetached(gridPtr, &detached)) {
        OrbGridSchedule(gridPtr, ORBGRID_RESIZE);
    }
    return 1;
}

/*
 * OrbGridDataReorder --
 *
 *	The entries name every line of start..end and where it goes.  When
 *	the range reaches the end of the dimension, the maximum index
 *	becomes one more than the last index that received a line (0 when
 *	none did); answers 1 when that changed it.
 */
int
OrbGridDataReorder(OrbGridData *data, int dim, int start, int end,
                   const OrbGridSortEntry *entries, int numEntries)
{
    if ((long long)end - start + 1 <= 0) {
        return 0;
    }
    for (int k = 0; k < numEntries; k++) {
        takeOut(data, dim, entries[k].line);
    }
    int last = 0;
    for (int k = 0; k < numEntries; k++) {
        reenter(data, dim, entries[k].line, entries[k].target);
        last = entries[k].target > last ? entries[k].target : last;
    }
    long long next = (long long)last + 1;
    int newMax = next > INT_MAX ? INT_MAX : (int)next;
    if ((long long)end + 1 >= data->maxIndex[dim] && data->maxIndex[dim] != newMax) {
        data->maxIndex[dim] = newMax;
        return 1;
    }
    return 0;
}
