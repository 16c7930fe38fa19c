/*
 * sort.cpp --
 *
 *	The sort subcommand: a range of rows ordered by the texts of their
 *	cells in one key column, or a range of columns by one key row, as
 *	byte strings, integers or reals, up or down.  Whole lines move.
 *
 *	Only the lines of the range are sorted.  Every index without a line
 *	has no key, and keys that are missing compare equal to each other
 *	and come first going up (last going down); the sort is not stable,
 *	so the lines without a key go to the first of those places and the
 *	empty indices fill the rest.  A range of two thousand million rows
 *	costs what the grid holds.
 */
#include "orbgrid.h"

#include <string.h>

namespace {

enum SortType {
    SORT_ASCII,
    SORT_INTEGER,
    SORT_REAL,
    SORT_COMMAND
};

/* The running sort, for the whole module: interp is the guard. */
struct SortState {
    Mox_Interp *interp;
    SortType type;
    int increasing;
    int failed;
};

SortState sortState;

const char *const conversionLines[] = {
    NULL,
    "\n    (converting list element from string to integer)",
    "\n    (converting list element from string to real)",
};

/* The key as a number, leaving the result as the conversion left it. */
int
convert(Mox_Interp *interp, OrbGridSortEntry *entryPtr)
{
    if (sortState.type == SORT_REAL) {
        return Mox_GetDouble(interp, entryPtr->key, &entryPtr->number);
    }
    int value;
    int status = Mox_GetInt(interp, entryPtr->key, &value);
    entryPtr->number = value;
    return status;
}

/* Numbers are converted once, before the sort; a key that does not
 * convert fails the first comparison it takes part in, with its
 * conversion's message. */
void
prepareNumbers(Mox_Interp *interp, OrbGridSortEntry *entries, int count)
{
    for (int i = 0; i < count; i++) {
        entries[i].notNumber = convert(interp, &entries[i]) != MOX_OK;
        Mox_ResetResult(interp);
    }
}

/* After a failed conversion everything compares equal. */
int
compareKeys(OrbGridSortEntry *a, OrbGridSortEntry *b)
{
    int order;

    if (sortState.failed) {
        return 0;
    }
    if (sortState.type == SORT_ASCII) {
        order = strcmp(LangString(a->key), LangString(b->key));
    } else if (a->notNumber || b->notNumber) {
        convert(sortState.interp, a->notNumber ? a : b);
        Mox_AddErrorInfo(sortState.interp, conversionLines[sortState.type]);
        sortState.failed = 1;
        return 0;
    } else {
        order = a->number < b->number ? -1 : a->number > b->number;
    }
    return sortState.increasing ? order : -order;
}

void
swap(OrbGridSortEntry *a, OrbGridSortEntry *b)
{
    OrbGridSortEntry t = *a;
    *a = *b;
    *b = t;
}

/*
 * sortEntries --
 *
 *	Quicksort with a three-way partition (runs of equal keys cost
 *	nothing), the smaller side first, and insertion for short runs.
 *	Every step is bounded by indices, so a comparison that changes its
 *	mind (as a failed conversion makes it) cannot lead it astray.
 */
void
sortEntries(OrbGridSortEntry *v, int n)
{
    while (n > 1) {
        if (n < 8) {
            for (int i = 1; i < n; i++) {
                for (int j = i; j > 0 && compareKeys(&v[j - 1], &v[j]) > 0; j--) {
                    swap(&v[j - 1], &v[j]);
                }
            }
            return;
        }
        OrbGridSortEntry pivot = v[n / 2];
        int lt = 0, i = 0, gt = n;
        while (i < gt) {
            int order = compareKeys(&v[i], &pivot);
            if (order < 0) {
                swap(&v[lt++], &v[i++]);
            } else if (order > 0) {
                swap(&v[i], &v[--gt]);
            } else {
                i++;
            }
        }
        if (lt < n - gt) {
            sortEntries(v, lt);
            v += gt;
            n -= gt;
        } else {
            sortEntries(v + gt, n - gt);
            n = lt;
        }
    }
}

/* The -text of a text or imagetext item; no key for anything else. */
Arg
keyOf(OrbGridCell *cellPtr)
{
    if (cellPtr == NULL || cellPtr->item == NULL) {
        return NULL;
    }
    OrbDItemType *typePtr = cellPtr->item->base.itemType;
    if (typePtr->type != ORB_DITEM_TEXT && typePtr->type != ORB_DITEM_IMAGETEXT) {
        return NULL;
    }
    for (Zel_ConfigSpec *specPtr = typePtr->itemConfigSpecs; specPtr->type != ZEL_CONFIG_END;
         specPtr++) {
        if (specPtr->type == ZEL_CONFIG_LANGARG && specPtr->optionName != NULL
            && strcmp(specPtr->optionName, "-text") == 0) {
            return *(Arg *)((char *)cellPtr->item + specPtr->fieldOffset);
        }
    }
    return NULL;
}

/* Options after the range: -type, -order, -key, -command. */
int
readOptions(Mox_Interp *interp, OrbGridWidget *gridPtr, int dim, int argc, Arg *argv,
            int *keyPtr)
{
    static const char *const typeNames[] = {"ascii", "integer", "real"};

    for (int i = 0; i < argc; i += 2) {
        const char *option = LangString(argv[i]);
        const char *value = LangString(argv[i + 1]);
        if (OrbGridIsPrefix(option, "-type")) {
            int t = 0;
            while (t < 3 && strcmp(value, typeNames[t]) != 0) {
                t++;
            }
            if (t == 3) {
                Mox_AppendResult(interp, "wrong type \"", value,
                                 "\": must be ascii, integer or real", NULL);
                return MOX_ERROR;
            }
            sortState.type = (SortType)t;
        } else if (OrbGridIsPrefix(option, "-order")) {
            if (strcmp(value, "increasing") != 0 && strcmp(value, "decreasing") != 0) {
                Mox_AppendResult(interp, "wrong order \"", value,
                                 "\": must be increasing or decreasing", NULL);
                return MOX_ERROR;
            }
            sortState.increasing = value[0] == 'i';
        } else if (OrbGridIsPrefix(option, "-key")) {
            if (OrbGridParseLineIndex(interp, gridPtr, 1 - dim, argv[i + 1], keyPtr) != MOX_OK) {
                return MOX_ERROR;
            }
        } else if (OrbGridIsPrefix(option, "-command")) {
            sortState.type = SORT_COMMAND;
        } else {
            Mox_AppendResult(interp, "wrong option \"", option,
                             "\": must be -command, -key, -order or -type", NULL);
            return MOX_ERROR;
        }
    }
    return MOX_OK;
}

/*
 * sortRange --
 *
 *	The lines of start..end with their keys, the keyed ones sorted, and
 *	each line's new index: going up, the lines without a key first and
 *	the keyed ones at the end of the range, after every empty index.
 */
void
sortRange(OrbGridWidget *gridPtr, int dim, int start, int end, int key)
{
    OrbGridLine **lines;
    int count = OrbGridDataLinesIn(gridPtr->data, dim, start, end, &lines);
    OrbGridSortEntry *entries =
        (OrbGridSortEntry *)safecalloc((size_t)count + 1, sizeof(OrbGridSortEntry));
    int keyed = 0, keyless = count;

    /* Keyed entries fill the array from the front, the others from the
     * back, in the order of their indices. */
    for (int i = count - 1; i >= 0; i--) {
        int index = lines[i]->index;
        OrbGridCell *cellPtr = dim == 1 ? OrbGridFindCell(gridPtr, key, index)
                                        : OrbGridFindCell(gridPtr, index, key);
        Arg text = keyOf(cellPtr);
        OrbGridSortEntry *entryPtr = text != NULL ? &entries[keyed++] : &entries[--keyless];
        *entryPtr = {text, index, lines[i], 0, 0.0, 0};
    }
    safefree(lines);
    if (sortState.type != SORT_ASCII) {
        prepareNumbers(sortState.interp, entries, keyed);
    }
    sortEntries(entries, keyed);

    long long nulls = (long long)end - start + 1 - keyed;
    long long keyedFrom = sortState.increasing ? start + nulls : start;
    long long keylessFrom = sortState.increasing ? start : (long long)start + keyed;
    for (int k = 0; k < count; k++) {
        entries[k].target = (int)(k < keyed ? keyedFrom + k : keylessFrom + (k - keyed));
    }
    if (OrbGridDataReorder(gridPtr->data, dim, start, end, entries, count)) {
        OrbGridSchedule(gridPtr, ORBGRID_RESIZE);
    } else {
        gridPtr->kit.flags |= ORBGRID_REBUILD_VIEW;
        OrbGridSchedule(gridPtr, ORBGRID_REDRAW);
    }
    safefree(entries);
}

} // namespace

/*
 * OrbGridSortCmd --
 *
 *	sort rows|columns start end ?option value ...?.  A conversion that
 *	fails still leaves the lines in the order the sort had reached, with
 *	the conversion's message and a line of error information.
 */
int
OrbGridSortCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbGridWidget *gridPtr = OrbGridOf(clientData);
    int dim, start, end, extent[2];

    if (sortState.interp != NULL) {
        OrbGridSetResult(interp, "can't invoke the orbGrid sort command recursively");
        return MOX_ERROR;
    }
    if (OrbGridParseDimension(interp, argv[0], "rows", "columns", &dim) != MOX_OK
        || OrbGridParseLineIndex(interp, gridPtr, dim, argv[1], &start) != MOX_OK
        || OrbGridParseLineIndex(interp, gridPtr, dim, argv[2], &end) != MOX_OK) {
        return MOX_ERROR;
    }
    if (start > end) {
        int t = start;
        start = end;
        end = t;
    }
    OrbGridDataExtent(gridPtr->data, &extent[0], &extent[1]);
    if (start >= extent[dim] || start == end) {
        return MOX_OK;
    }
    if (argc % 2 == 0) {
        Mox_AppendResult(interp, "value for \"", LangString(argv[argc - 1]), "\" missing", NULL);
        return MOX_ERROR;
    }
    sortState = {interp, SORT_ASCII, 1, 0};
    int key = gridPtr->margin[1 - dim];
    int status = readOptions(interp, gridPtr, dim, argc - 3, argv + 3, &key);
    if (status == MOX_OK && sortState.type == SORT_COMMAND) {
        OrbGridSetResult(interp, "Need Callback Handling Added");
        status = MOX_ERROR;
    }
    if (status == MOX_OK) {
        sortRange(gridPtr, dim, start, end, key);
        if (sortState.failed) {
            status = MOX_ERROR;
        } else {
            Mox_ResetResult(interp);
        }
    }
    sortState.interp = NULL;
    return status;
}
