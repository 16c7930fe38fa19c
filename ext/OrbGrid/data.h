/*
 * data.h --
 *
 *	The grid's data set: a sparse store of cells in which only the cells
 *	that were set exist.  Columns and rows are both lines, made when an
 *	index is first used; a cell is entered in the table of its column
 *	and in that of its row, so a whole line is walked, deleted or moved
 *	without looking at the other dimension, and a single cell is looked
 *	up in whichever of its two lines holds fewer cells.
 *
 *	Dimension 0 is always the columns (x), dimension 1 the rows (y).
 *	Every hash table has one-word keys: the index itself in the
 *	dimension tables, the crossing line's address in a line's cells.
 */
#ifndef ZEL_EXT_ORBGRID_DATA_H
#define ZEL_EXT_ORBGRID_DATA_H

#include "zel/hash.h"
#include "zel/orb.h"

struct OrbGridWidget;

/* OrbGridSizeSpec.mode */
enum {
    ORBGRID_SIZE_AUTO = 0,      /* the largest item on the line */
    ORBGRID_SIZE_DEFAULT = 1,   /* the widget's default for the dimension */
    ORBGRID_SIZE_PIXELS = 2,    /* fixedPixels */
    ORBGRID_SIZE_CHARS = 3      /* chars times the font's character size */
};

/* How wide a column or how tall a row is; also the widget's two
 * defaults, which alone keep pixels resolved. */
struct OrbGridSizeSpec {
    int mode;
    int fixedPixels;
    int pixels;
    int pad0;                   /* before the line: left of a column, above a row */
    int pad1;                   /* after it */
    double chars;
};

struct OrbGridLine {
    Mox_HashTable cells;        /* crossing line -> OrbGridCell */
    int index;                  /* equal to its key in the dimension table */
    OrbGridSizeSpec sizeSpec;
};

struct OrbGridCell {
    OrbDItem *item;             /* NULL only until the maker stores one */
    Mox_HashEntry *links[2];    /* its entries in its column's and its row's cells */
};

struct OrbGridData {
    Mox_HashTable dims[2];      /* index -> OrbGridLine, columns then rows */
    int maxIndex[2];            /* highest index a line was made at; -1 at first */
};

/* Walks over the lines of a dimension and the cells of a line; the
 * current value is in line or cell.  The First and Next operations
 * answer 0 while positioned, 1 at the end. */
struct OrbGridLineIter {
    OrbGridLine *line;
    Mox_HashSearch search;
    Mox_HashEntry *entry;
};

struct OrbGridCellIter {
    OrbGridCell *cell;
    Mox_HashSearch search;
    Mox_HashEntry *entry;
};

/* One line of a range being sorted: its key text (or NULL) and the key
 * as a number when the sort compares numbers, where it was and where
 * it goes. */
struct OrbGridSortEntry {
    Arg key;
    int index;
    OrbGridLine *line;
    int target;
    double number;
    int notNumber;              /* the key does not convert */
};

/* The records and the cells (data.cpp). */
OrbGridData *OrbGridDataSetInit(void);
void OrbGridDataFree(OrbGridData *data);
OrbGridLine *OrbGridDataLine(OrbGridData *data, int dim, int index);
OrbGridLine *OrbGridDataMakeLine(OrbGridData *data, int dim, int index, int *newPtr);
OrbGridCell *OrbGridDataFindCell(OrbGridData *data, int x, int y);
int OrbGridDataFindLines(OrbGridData *data, int x, int y, OrbGridLine *lines[2],
                         Mox_HashEntry *entries[2]);
OrbGridCell *OrbGridDataCreateCell(OrbGridData *data, int x, int y, OrbGridCell *spare);
int OrbGridDataDeleteCell(OrbGridData *data, int x, int y);
int OrbGridDataFirstLine(Mox_HashTable *dimTable, OrbGridLineIter *lineIter);
int OrbGridDataNextLine(OrbGridLineIter *lineIter);
int OrbGridDataFirstCell(OrbGridLineIter *lineIter, OrbGridCellIter *cellIter);
int OrbGridDataNextCell(OrbGridCellIter *cellIter);
void OrbGridDataUnlinkCell(OrbGridCellIter *cellIter);
void OrbGridDataExtent(OrbGridData *data, int *columnsPtr, int *rowsPtr);

/*
 * Whole lines (ranges.cpp).  OrbGridDataLinesIn fills a new array (to be
 * freed with safefree) with the lines of from..to in index order and
 * answers their count.  OrbGridDataMoveRange answers 0, changing
 * nothing, when a line would land beyond the largest index.
 */
int OrbGridDataLinesIn(OrbGridData *data, int dim, int from, int to, OrbGridLine ***linesPtr);
void OrbGridDataDeleteRange(OrbGridWidget *gridPtr, OrbGridData *data, int dim, int from,
                            int to);
int OrbGridDataMoveRange(OrbGridWidget *gridPtr, OrbGridData *data, int dim, int from, int to,
                         int by);
int OrbGridDataReorder(OrbGridData *data, int dim, int start, int end,
                       const OrbGridSortEntry *entries, int numEntries);

/* Index words and line sizes (lines.cpp).  OrbGridParseLineIndex reads
 * the index word of one dimension. */
int OrbGridParseIndex(Mox_Interp *interp, OrbGridWidget *gridPtr, Arg xWord, Arg yWord, int *xPtr,
                      int *yPtr);
int OrbGridParseLineIndex(Mox_Interp *interp, OrbGridWidget *gridPtr, int dim, Arg word,
                          int *indexPtr);
int OrbGridLineSize(OrbGridWidget *gridPtr, OrbGridData *data, int dim, int index,
                    const OrbGridSizeSpec *defSpec, int *pad0Ptr, int *pad1Ptr);
int OrbGridConfigLine(Mox_Interp *interp, OrbGridWidget *gridPtr, OrbGridData *data, int dim,
                      int index, int argc, Arg *argv, int *changedPtr);

#endif /* ZEL_EXT_ORBGRID_DATA_H */
