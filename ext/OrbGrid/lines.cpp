/*
 * lines.cpp --
 *
 *	What the data set answers about lines for the widget: index words
 *	("max", "end" or a number), the pixel size of a row or column from
 *	its size spec, and the configuration of that size spec.
 */
#include "orbgrid.h"

#include <limits.h>
#include <string.h>

namespace {

/* One index word of a dimension into *indexPtr. */
int
parseOne(Mox_Interp *interp, OrbGridWidget *gridPtr, int dim, Arg word, int *indexPtr)
{
    const char *text = LangString(word);
    long long index;

    if (strcmp(text, "max") == 0 || strcmp(text, "end") == 0) {
        index = (long long)gridPtr->data->maxIndex[dim] + (text[0] == 'e');
        if (index > INT_MAX) {
            index = INT_MAX;
        }
        if (index < gridPtr->margin[dim]) {
            index = gridPtr->margin[dim];
        }
    } else {
        int value;
        if (Mox_GetInt(interp, word, &value) != MOX_OK) {
            return MOX_ERROR;
        }
        index = value;
    }
    *indexPtr = index < 0 ? 0 : (int)index;
    return MOX_OK;
}

/* The largest item across the line, at least 1; the default's pixels
 * on a line without cells. */
int
autoSize(OrbGridLine *linePtr, int dim, const OrbGridSizeSpec *defSpec)
{
    if (linePtr->cells.entryCount == 0) {
        return defSpec->pixels;
    }
    int size = 1;
    Mox_HashSearch search;
    for (Mox_HashEntry *entryPtr = Mox_FirstHashEntry(&linePtr->cells, &search);
         entryPtr != NULL; entryPtr = Mox_NextHashEntry(&search)) {
        OrbGridCell *cellPtr = (OrbGridCell *)Mox_GetHashValue(entryPtr);
        if (cellPtr->item != NULL && cellPtr->item->base.size[dim] > size) {
            size = cellPtr->item->base.size[dim];
        }
    }
    return size;
}

} // namespace

/* A word left NULL leaves its index alone. */
int
OrbGridParseIndex(Mox_Interp *interp, OrbGridWidget *gridPtr, Arg xWord, Arg yWord, int *xPtr,
                  int *yPtr)
{
    if (xWord != NULL && parseOne(interp, gridPtr, 0, xWord, xPtr) != MOX_OK) {
        return MOX_ERROR;
    }
    if (yWord != NULL && parseOne(interp, gridPtr, 1, yWord, yPtr) != MOX_OK) {
        return MOX_ERROR;
    }
    return MOX_OK;
}

int
OrbGridParseLineIndex(Mox_Interp *interp, OrbGridWidget *gridPtr, int dim, Arg word,
                      int *indexPtr)
{
    return parseOne(interp, gridPtr, dim, word, indexPtr);
}

/*
 * OrbGridLineSize --
 *
 *	A line without a record, or one that takes the default, has the
 *	default's pads; the others have their own.
 */
int
OrbGridLineSize(OrbGridWidget *gridPtr, OrbGridData *data, int dim, int index,
                const OrbGridSizeSpec *defSpec, int *pad0Ptr, int *pad1Ptr)
{
    OrbGridLine *linePtr = OrbGridDataLine(data, dim, index);
    const OrbGridSizeSpec *specPtr = linePtr != NULL ? &linePtr->sizeSpec : NULL;
    int mode = specPtr != NULL ? specPtr->mode : -1;
    bool ownPads = mode == ORBGRID_SIZE_AUTO || mode == ORBGRID_SIZE_PIXELS
                   || mode == ORBGRID_SIZE_CHARS;

    *pad0Ptr = ownPads ? specPtr->pad0 : defSpec->pad0;
    *pad1Ptr = ownPads ? specPtr->pad1 : defSpec->pad1;
    switch (mode) {
    case -1:
        return defSpec->pixels;
    case ORBGRID_SIZE_AUTO:
        return autoSize(linePtr, dim, defSpec);
    case ORBGRID_SIZE_PIXELS:
        return specPtr->fixedPixels;
    case ORBGRID_SIZE_CHARS:
        return OrbGridCharPixels(specPtr->chars, gridPtr->fontSize[dim]);
    default:
        return defSpec->mode == ORBGRID_SIZE_AUTO ? autoSize(linePtr, dim, defSpec)
                                                  : defSpec->pixels;
    }
}

/* Asking for the size of an unused index makes its line: the words
 * may be none, and then the size spec is printed. */
int
OrbGridConfigLine(Mox_Interp *interp, OrbGridWidget *gridPtr, OrbGridData *data, int dim,
                  int index, int argc, Arg *argv, int *changedPtr)
{
    int isNew;
    OrbGridLine *linePtr = OrbGridDataMakeLine(data, dim, index, &isNew);
    int status = OrbGridSizeSpecConfigure(interp, gridPtr, argc, argv, &linePtr->sizeSpec,
                                          changedPtr);
    if (changedPtr != NULL && isNew) {
        *changedPtr = 1;
    }
    return status;
}
