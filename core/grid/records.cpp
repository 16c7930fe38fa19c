/*
 * records.cpp --
 *
 *	The grid manager's records: one per window it has seen, found
 *	through a process-wide table, kept up to date by a structure-event
 *	handler on the window; the slot arrays of masters; and the list
 *	operations every change of a master's slaves goes through.
 */
#include "core/grid/grid_int.h"
#include "core/geometry/geometry_int.h"

#include <string.h>

static void GridRequestProc(ClientData clientData, Zel_Window *winPtr);
static void GridLostSlaveProc(ClientData clientData, Zel_Window *winPtr);

Zel_GeomMgr zelGridType = {"grid", GridRequestProc, GridLostSlaveProc};

const ZelGridSide zelGridSides[4] = {
    {'n', ZEL_GRID_NORTH}, {'e', ZEL_GRID_EAST},
    {'s', ZEL_GRID_SOUTH}, {'w', ZEL_GRID_WEST},
};

static Mox_HashTable gridTable;     /* window -> ZelGridRecord */
static int gridTableReady = 0;

/*
 * ZelGridSchedule --
 *
 *	Queues one layout of the master unless one is queued already: any
 *	number of changes before the next idle moment cost one layout.
 */
void
ZelGridSchedule(ZelGridRecord *masterPtr)
{
    if (!(masterPtr->flags & ZEL_GRID_LAYOUT_PENDING)) {
        masterPtr->flags |= ZEL_GRID_LAYOUT_PENDING;
        Mox_DoWhenIdle(ZelGridArrange, (ClientData)masterPtr);
    }
}

/* Takes back a queued layout, for a record that must not see it run. */
static void
Unschedule(ZelGridRecord *gridPtr)
{
    if (gridPtr->flags & ZEL_GRID_LAYOUT_PENDING) {
        gridPtr->flags &= ~ZEL_GRID_LAYOUT_PENDING;
        Mox_CancelIdleCall(ZelGridArrange, (ClientData)gridPtr);
    }
}

/*
 * ZelGridRelayout --
 *
 *	The master's slaves or constraints changed: a layout of it that is
 *	going on works on stale data and stops; a new one is queued.
 */
void
ZelGridRelayout(ZelGridRecord *masterPtr)
{
    ZelAbortRun(masterPtr);
    ZelGridSchedule(masterPtr);
}

/*
 * ZelGridLink, ZelGridUnlink --
 *
 *	Put a slave without master at the head of the master's list, and
 *	take a slave off its master's list; the master lays out again.
 */
void
ZelGridLink(ZelGridRecord *slavePtr, ZelGridRecord *masterPtr)
{
    slavePtr->master = masterPtr;
    slavePtr->next = masterPtr->firstSlave;
    masterPtr->firstSlave = slavePtr;
    ZelGridRelayout(masterPtr);
}

void
ZelGridUnlink(ZelGridRecord *slavePtr)
{
    ZelGridRecord *masterPtr = slavePtr->master;

    if (masterPtr == NULL) {
        return;
    }
    if (!ZelRemoveSlave(&masterPtr->firstSlave, slavePtr)) {
        Mox_Panic("Unlink couldn't find previous window");
    }
    ZelGridRelayout(masterPtr);
    slavePtr->master = NULL;
    slavePtr->next = NULL;
}

/*
 * ZelGridLetGo --
 *
 *	A slave leaves its master and disappears.  The lists are mended
 *	first: the unmap runs the window's handlers, which may destroy it.
 */
void
ZelGridLetGo(ZelGridRecord *slavePtr)
{
    Zel_Window *slave = slavePtr->window;
    Zel_Window *master = slavePtr->master == NULL ? NULL
                                                  : slavePtr->master->window;

    ZelGridUnlink(slavePtr);
    ZelHideSlave(slave, master);
}

/*
 * ZelGridResetSettings --
 *
 *	The settings of a window never gridded.  A layout of its own slaves
 *	that was queued is taken back with the flags.
 */
void
ZelGridResetSettings(ZelGridRecord *gridPtr)
{
    for (int axis = ZEL_GRID_COLUMN; axis <= ZEL_GRID_ROW; axis++) {
        gridPtr->cell[axis] = -1;
        gridPtr->span[axis] = 1;
        gridPtr->outerPad[axis] = gridPtr->innerPad[axis] = 0;
    }
    gridPtr->sticky = 0;
    gridPtr->doubledBorder = 2 * gridPtr->window->winChanges.border_width;
    Unschedule(gridPtr);
    gridPtr->flags = 0;
}

/* The columns and rows of a master, made with their first slots. */
void
ZelGridInitMaster(ZelGridRecord *masterPtr)
{
    if (masterPtr->masterData != NULL) {
        return;
    }
    masterPtr->masterData = ZelNew(ZelGridMasterData);
    for (ZelGridAxis &a : masterPtr->masterData->axes) {
        a.slots = (ZelGridSlot *)safecalloc(ZEL_GRID_FIRST_SLOTS, sizeof(ZelGridSlot));
        a.space = ZEL_GRID_FIRST_SLOTS;
    }
}

/*
 * ZelGridCheckSlot --
 *
 *	Whether the slot of that index may be used: 0 when it may, 1 when
 *	it lies outside the grid (or, only checking, outside the slots that
 *	have constraints).  Otherwise the axis grows to hold it, with a few
 *	slots to spare, never beyond the last index.
 */
int
ZelGridCheckSlot(ZelGridRecord *masterPtr, int index, int axis, int mode)
{
    ZelGridAxis *a;

    if (index < 0 || index > ZEL_GRID_MAX_INDEX) {
        return 1;
    }
    if (mode == ZEL_GRID_CHECK_ONLY) {
        return masterPtr->masterData == NULL
            || masterPtr->masterData->axes[axis].max < index;
    }
    ZelGridInitMaster(masterPtr);
    a = &masterPtr->masterData->axes[axis];
    if (index >= a->space) {
        int space = index + ZEL_GRID_GROW_SLOTS;

        if (space > ZEL_GRID_MAX_SLOTS) {
            space = ZEL_GRID_MAX_SLOTS;
        }
        a->slots = (ZelGridSlot *)saferealloc(a->slots, space * sizeof(ZelGridSlot));
        memset(a->slots + a->space, 0, (space - a->space) * sizeof(ZelGridSlot));
        a->space = space;
    }
    if (mode == ZEL_GRID_CHECK_NORMAL && index >= a->max) {
        a->max = index + 1;
    }
    return 0;
}

/* Frees a record once nothing holds it. */
static void
GridFree(char *memPtr)
{
    ZelGridRecord *gridPtr = (ZelGridRecord *)memPtr;

    if (gridPtr->masterData != NULL) {
        for (ZelGridAxis &a : gridPtr->masterData->axes) {
            ZelFree(a.slots);
        }
        ZelFree(gridPtr->masterData);
    }
    ZelFree(gridPtr);
}

/*
 * GridDestroyed --
 *
 *	The window goes: it leaves its master, and its own slaves are let
 *	go and hidden; they stay with the grid manager, without a master
 *	until their next configuration.  Each slave leaves the list before
 *	it is unmapped, since its handlers may destroy any of them.
 */
static void
GridDestroyed(ZelGridRecord *gridPtr)
{
    ZelGridRecord *slavePtr;

    ZelGridUnlink(gridPtr);
    while ((slavePtr = gridPtr->firstSlave) != NULL) {
        gridPtr->firstSlave = slavePtr->next;
        slavePtr->master = NULL;
        slavePtr->next = NULL;
        Zel_UnmapWindow(slavePtr->window);
    }
    ZelAbortRun(gridPtr);
    Mox_DeleteHashEntry(Mox_FindHashEntry(&gridTable, (char *)gridPtr->window));
    Unschedule(gridPtr);
    gridPtr->window = NULL;
    Mox_EventuallyFree((ClientData)gridPtr, GridFree);
}

/*
 * GridEventProc --
 *
 *	Structure events of a window the grid manager knows, as master or
 *	slave.  Only a window with slaves has a layout to redo.
 */
static void
GridEventProc(ClientData clientData, XEvent *eventPtr)
{
    ZelGridRecord *gridPtr = (ZelGridRecord *)clientData;

    switch (eventPtr->type) {
    case ConfigureNotify: {
        int doubled = 2 * gridPtr->window->winChanges.border_width;

        if (gridPtr->firstSlave != NULL) {
            ZelGridSchedule(gridPtr);
        }
        /* A border seen while the master's layout is queued is taken up
         * by a later configure event. */
        if (doubled != gridPtr->doubledBorder && gridPtr->master != NULL
                && !(gridPtr->master->flags & ZEL_GRID_LAYOUT_PENDING)) {
            gridPtr->doubledBorder = doubled;
            ZelGridSchedule(gridPtr->master);
        }
        break;
    }
    case MapNotify:
        if (gridPtr->firstSlave != NULL) {
            ZelGridSchedule(gridPtr);
        }
        break;
    case UnmapNotify:
        ZelUnmapSlaves(gridPtr);
        break;
    case DestroyNotify:
        GridDestroyed(gridPtr);
        break;
    }
}

/*
 * ZelGetGridRecord --
 *
 *	The window's record, made on first need with the settings of a
 *	window never gridded.
 */
ZelGridRecord *
ZelGetGridRecord(Zel_Window *winPtr)
{
    Mox_HashEntry *entry;
    ZelGridRecord *gridPtr;
    int isNew;

    if (!gridTableReady) {
        gridTableReady = 1;
        Mox_InitHashTable(&gridTable, MOX_ONE_WORD_KEYS);
    }
    entry = Mox_CreateHashEntry(&gridTable, (char *)winPtr, &isNew);
    if (!isNew) {
        return (ZelGridRecord *)Mox_GetHashValue(entry);
    }
    gridPtr = ZelNew(ZelGridRecord);
    gridPtr->window = winPtr;
    ZelGridResetSettings(gridPtr);
    Mox_SetHashValue(entry, gridPtr);
    Zel_CreateEventHandler(winPtr, StructureNotifyMask, GridEventProc,
                           (ClientData)gridPtr);
    return gridPtr;
}

/* The window's record, or NULL when the grid manager has never seen it. */
ZelGridRecord *
ZelFindGridRecord(Zel_Window *winPtr)
{
    Mox_HashEntry *entry;

    if (!gridTableReady) {
        return NULL;
    }
    entry = Mox_FindHashEntry(&gridTable, (char *)winPtr);
    return entry == NULL ? NULL : (ZelGridRecord *)Mox_GetHashValue(entry);
}

/* A slave asks for another size: its master lays out again. */
static void
GridRequestProc(ClientData clientData, Zel_Window *winPtr)
{
    ZelGridRecord *slavePtr = (ZelGridRecord *)clientData;

    (void)winPtr;
    if (slavePtr->master != NULL) {
        ZelGridSchedule(slavePtr->master);
    }
}

/* Another manager took the slave. */
static void
GridLostSlaveProc(ClientData clientData, Zel_Window *winPtr)
{
    (void)winPtr;
    ZelGridLetGo((ZelGridRecord *)clientData);
}
