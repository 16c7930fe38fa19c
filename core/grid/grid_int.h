/*
 * grid_int.h --
 *
 *	The grid manager's records and the steps its sources share.  A
 *	master arranges its slaves in columns and rows; each slave fills a
 *	cell that may span several of them, and each column and row has a
 *	minimum size, a weight by which it shares space that is left over or
 *	missing, and a pad.  Layouts run at idle time only.
 *
 *	Columns and rows are handled alike, as the two axes of the grid:
 *	every per-axis field is an array indexed by ZEL_GRID_COLUMN (the x
 *	axis) and ZEL_GRID_ROW (the y axis).
 */
#ifndef ZEL_CORE_GRID_INT_H
#define ZEL_CORE_GRID_INT_H

#include "core/window/window_int.h"

enum { ZEL_GRID_COLUMN, ZEL_GRID_ROW };

/* Columns and rows are numbered 0 to 9999; the slot arrays hold at most
 * that many, and no slave's cell may end past the last. */
#define ZEL_GRID_MAX_INDEX 9999
#define ZEL_GRID_MAX_SLOTS (ZEL_GRID_MAX_INDEX + 1)
#define ZEL_GRID_FIRST_SLOTS 25     /* slots of each axis at first */
#define ZEL_GRID_GROW_SLOTS 10      /* slots kept beyond the index that grows */

/* Sticky sides (ZelGridRecord.sticky). */
#define ZEL_GRID_NORTH 1
#define ZEL_GRID_EAST 2
#define ZEL_GRID_SOUTH 4
#define ZEL_GRID_WEST 8

/* The sides by their letters, in the order info lists them. */
typedef struct {
    char letter;
    int side;
} ZelGridSide;

extern const ZelGridSide zelGridSides[4];

/* Bits of ZelGridRecord.flags. */
#define ZEL_GRID_LAYOUT_PENDING 1   /* an idle ZelGridArrange is queued */
#define ZEL_GRID_NO_PROPAGATE 2     /* never asks its own manager for a size */

/* The constraints of one column or row, and what a layout made of it. */
typedef struct {
    int minSize;                /* pixels, any value */
    int weight;                 /* 0 or more */
    int pad;                    /* pixels, 0 or more */
    long long offset;           /* far edge from the start of the layout */
    long long temp;             /* scratch of a layout */
} ZelGridSlot;

/* The slots of one axis. */
typedef struct {
    ZelGridSlot *slots;
    int end;                    /* one past the last slot a slave occupies */
    int max;                    /* one past the last slot with constraints */
    int space;                  /* slots allocated */
} ZelGridAxis;

/* The columns and rows of a master, made on first need. */
typedef struct {
    ZelGridAxis axes[2];
    long long start[2];         /* where the layout begins, x and y */
} ZelGridMasterData;

/*
 * ZelGridRecord --
 *
 *	One per window the grid manager has seen, as a slave, a master or
 *	both; lives until the window is destroyed, and while a layout or a
 *	command holds it.
 */
typedef struct ZelGridRecord ZelGridRecord;

struct ZelGridRecord {
    Zel_Window *window;         /* NULL once the window is destroyed */
    ZelGridRecord *master;      /* whose grid holds it; NULL = not gridded */
    ZelGridRecord *next;        /* next slave of the same master */
    ZelGridRecord *firstSlave;  /* own slaves, newest first */
    ZelGridMasterData *masterData;
    int cell[2];                /* column and row; -1 = not yet given */
    int span[2];                /* columns and rows spanned, 1 or more */
    int outerPad[2];            /* totals for both sides, outside the window */
    int innerPad[2];            /* totals for both sides, added to the request */
    int sticky;
    int doubledBorder;          /* twice the border width last seen */
    int *abortFlag;             /* set while a run over the slaves goes on */
    int flags;
    ZelGridRecord *binNext;     /* scratch of a layout */
    long long size;             /* scratch of a layout */
};

/* How ZelGridCheckSlot treats a slot index. */
enum {
    ZEL_GRID_CHECK_ONLY,        /* is there a slot with constraints? */
    ZEL_GRID_CHECK_SPACE,       /* make room for it */
    ZEL_GRID_CHECK_NORMAL       /* make room, and count it as constrained */
};

/* The grid's geometry-manager record. */
extern Zel_GeomMgr zelGridType;

/* Records and their upkeep (records.cpp). */
ZelGridRecord *ZelGetGridRecord(Zel_Window *winPtr);
ZelGridRecord *ZelFindGridRecord(Zel_Window *winPtr);
void ZelGridResetSettings(ZelGridRecord *gridPtr);
void ZelGridInitMaster(ZelGridRecord *masterPtr);
int ZelGridCheckSlot(ZelGridRecord *masterPtr, int index, int axis, int mode);
void ZelGridSchedule(ZelGridRecord *masterPtr);
void ZelGridRelayout(ZelGridRecord *masterPtr);
void ZelGridUnlink(ZelGridRecord *slavePtr);
void ZelGridLink(ZelGridRecord *slavePtr, ZelGridRecord *masterPtr);
void ZelGridLetGo(ZelGridRecord *slavePtr);

/* The layout (arrange.cpp). */
void ZelGridSetSize(ZelGridRecord *masterPtr);
void ZelGridArrange(ClientData clientData);
int ZelGridCount(const ZelGridAxis *axisPtr);

/* The slave lists and their options (configure.cpp). */
int ZelGridConfigure(Mox_Interp *interp, Zel_Window *refWin, int argc,
                     Arg *args);

#endif /* ZEL_CORE_GRID_INT_H */
