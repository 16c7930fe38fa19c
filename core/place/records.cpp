/*
 * records.cpp --
 *
 *	The placer's records: slaves and masters in two process-wide
 *	tables, the structure-event handlers that keep them up to date, and
 *	the list operations every change of a master's slaves goes through.
 */
#include "core/place/place_int.h"
#include "core/geometry/geometry_int.h"

static void PlaceRequestProc(ClientData clientData, Zel_Window *winPtr);
static void PlaceLostSlaveProc(ClientData clientData, Zel_Window *winPtr);

Zel_GeomMgr zelPlacerType = {"place", PlaceRequestProc, PlaceLostSlaveProc};

static Mox_HashTable slaveTable;    /* window -> ZelPlaceSlave */
static Mox_HashTable masterTable;   /* window -> ZelPlaceMaster */
static int tablesReady = 0;

static void
InitTables(void)
{
    if (!tablesReady) {
        tablesReady = 1;
        Mox_InitHashTable(&slaveTable, MOX_ONE_WORD_KEYS);
        Mox_InitHashTable(&masterTable, MOX_ONE_WORD_KEYS);
    }
}

/* The record of a window in one of the tables, or NULL. */
static ClientData
Lookup(Mox_HashTable *table, Zel_Window *winPtr)
{
    Mox_HashEntry *entry;

    if (!tablesReady) {
        return NULL;
    }
    entry = Mox_FindHashEntry(table, (char *)winPtr);
    return entry == NULL ? NULL : Mox_GetHashValue(entry);
}

/*
 * FindOrMake --
 *
 *	The window's record in one of the tables; a record made now is
 *	zeroed and has the table's structure handler on the window.
 */
static void *
FindOrMake(Mox_HashTable *table, Zel_Window *winPtr, size_t size,
           Zel_EventProc *proc, int *isNewPtr)
{
    Mox_HashEntry *entry;
    void *recordPtr;

    InitTables();
    entry = Mox_CreateHashEntry(table, (char *)winPtr, isNewPtr);
    if (!*isNewPtr) {
        return Mox_GetHashValue(entry);
    }
    recordPtr = safecalloc(1, size);
    Mox_SetHashValue(entry, recordPtr);
    Zel_CreateEventHandler(winPtr, StructureNotifyMask, proc,
                           (ClientData)recordPtr);
    return recordPtr;
}

static void
Forget(Mox_HashTable *table, Zel_Window *winPtr)
{
    Mox_DeleteHashEntry(Mox_FindHashEntry(table, (char *)winPtr));
}

/*
 * ZelPlaceSchedule --
 *
 *	Queues one layout of the master unless one is queued already: any
 *	number of changes before the next idle moment cost one layout.
 */
void
ZelPlaceSchedule(ZelPlaceMaster *masterPtr)
{
    if (!(masterPtr->flags & ZEL_PLACE_LAYOUT_PENDING)) {
        masterPtr->flags |= ZEL_PLACE_LAYOUT_PENDING;
        Mox_DoWhenIdle(ZelPlaceRecompute, (ClientData)masterPtr);
    }
}

/* The master's list changed: a layout of it that is going on stops, and
 * another is queued to place what it had yet to reach. */
static void
Relayout(ZelPlaceMaster *masterPtr)
{
    if (masterPtr->abortFlag != NULL) {
        *masterPtr->abortFlag = 1;
        ZelPlaceSchedule(masterPtr);
    }
}

/*
 * ZelPlaceLinkSlave, ZelPlaceUnlinkSlave --
 *
 *	Put a slave without master at the head of the master's list, and
 *	take a slave off its master's list.
 */
void
ZelPlaceLinkSlave(ZelPlaceSlave *slavePtr, ZelPlaceMaster *masterPtr)
{
    slavePtr->master = masterPtr;
    slavePtr->next = masterPtr->firstSlave;
    masterPtr->firstSlave = slavePtr;
    Relayout(masterPtr);
}

void
ZelPlaceUnlinkSlave(ZelPlaceSlave *slavePtr)
{
    ZelPlaceMaster *masterPtr = slavePtr->master;

    if (masterPtr == NULL) {
        return;
    }
    if (!ZelRemoveSlave(&masterPtr->firstSlave, slavePtr)) {
        Mox_Panic("UnlinkSlave couldn't find slave to unlink");
    }
    Relayout(masterPtr);
    slavePtr->master = NULL;
    slavePtr->next = NULL;
}

/*
 * DiscardSlave --
 *
 *	The placer has done with the window: its record leaves its master
 *	and the table, and is freed.  A layout of the master that is going
 *	on stops before it follows the record's link.
 */
static void PlaceSlaveEventProc(ClientData clientData, XEvent *eventPtr);

static void
DiscardSlave(ZelPlaceSlave *slavePtr)
{
    ZelPlaceUnlinkSlave(slavePtr);
    Forget(&slaveTable, slavePtr->window);
    Zel_DeleteEventHandler(slavePtr->window, StructureNotifyMask,
                           PlaceSlaveEventProc, (ClientData)slavePtr);
    ZelFree(slavePtr);
}

static void
PlaceSlaveEventProc(ClientData clientData, XEvent *eventPtr)
{
    if (eventPtr->type == DestroyNotify) {
        DiscardSlave((ZelPlaceSlave *)clientData);
    }
}

/*
 * LetGo --
 *
 *	The window leaves the placer and disappears.  The record goes
 *	first: the unmap runs the window's handlers, which may destroy it.
 */
static void
LetGo(ZelPlaceSlave *slavePtr)
{
    Zel_Window *slave = slavePtr->window;
    Zel_Window *master = slavePtr->master == NULL ? NULL
                                                  : slavePtr->master->window;

    DiscardSlave(slavePtr);
    ZelHideSlave(slave, master);
}

/* "place forget": the placer gives the window up. */
void
ZelPlaceForget(ZelPlaceSlave *slavePtr)
{
    Zel_ManageGeometry(slavePtr->window, NULL, NULL);
    LetGo(slavePtr);
}

/* Another manager took the window. */
static void
PlaceLostSlaveProc(ClientData clientData, Zel_Window *winPtr)
{
    (void)winPtr;
    LetGo((ZelPlaceSlave *)clientData);
}

/* A slave asks for another size, which matters unless both of its sizes
 * were given. */
static void
PlaceRequestProc(ClientData clientData, Zel_Window *winPtr)
{
    ZelPlaceSlave *slavePtr = (ZelPlaceSlave *)clientData;

    (void)winPtr;
    if ((slavePtr->flags & (ZEL_PLACE_WIDTH | ZEL_PLACE_REL_WIDTH))
            && (slavePtr->flags & (ZEL_PLACE_HEIGHT | ZEL_PLACE_REL_HEIGHT))) {
        return;
    }
    if (slavePtr->master != NULL) {
        ZelPlaceSchedule(slavePtr->master);
    }
}

/*
 * ZelPlaceFindSlave --
 *
 *	The window's slave record, made on first need with the settings of
 *	a window never placed; making it makes the placer the window's
 *	manager, and the manager it had may unmap it on losing it.
 */
ZelPlaceSlave *
ZelPlaceFindSlave(Zel_Window *winPtr)
{
    int isNew;
    ZelPlaceSlave *slavePtr = (ZelPlaceSlave *)FindOrMake(
        &slaveTable, winPtr, sizeof(ZelPlaceSlave), PlaceSlaveEventProc, &isNew);

    if (isNew) {
        slavePtr->window = winPtr;
        slavePtr->anchor = ZEL_ANCHOR_NW;
        slavePtr->borderMode = ZEL_PLACE_INSIDE;
        Zel_ManageGeometry(winPtr, &zelPlacerType, (ClientData)slavePtr);
    }
    return slavePtr;
}

ZelPlaceSlave *
ZelPlaceLookupSlave(Zel_Window *winPtr)
{
    return (ZelPlaceSlave *)Lookup(&slaveTable, winPtr);
}

ZelPlaceMaster *
ZelPlaceLookupMaster(Zel_Window *winPtr)
{
    return (ZelPlaceMaster *)Lookup(&masterTable, winPtr);
}

/*
 * MasterDestroyed --
 *
 *	The slaves keep their records and stay with the placer, without a
 *	master until their next configuration.  The record is freed once no
 *	run holds it.
 */
static void
MasterDestroyed(ZelPlaceMaster *masterPtr)
{
    ZelPlaceSlave *slavePtr, *nextPtr;

    for (slavePtr = masterPtr->firstSlave; slavePtr != NULL;
            slavePtr = nextPtr) {
        nextPtr = slavePtr->next;
        slavePtr->master = NULL;
        slavePtr->next = NULL;
    }
    masterPtr->firstSlave = NULL;
    Forget(&masterTable, masterPtr->window);
    if (masterPtr->flags & ZEL_PLACE_LAYOUT_PENDING) {
        Mox_CancelIdleCall(ZelPlaceRecompute, (ClientData)masterPtr);
    }
    ZelAbortRun(masterPtr);
    masterPtr->window = NULL;
    Mox_EventuallyFree((ClientData)masterPtr, MOX_DYNAMIC);
}

static void
PlaceMasterEventProc(ClientData clientData, XEvent *eventPtr)
{
    ZelPlaceMaster *masterPtr = (ZelPlaceMaster *)clientData;

    switch (eventPtr->type) {
    case ConfigureNotify:
    case MapNotify:
        if (masterPtr->firstSlave != NULL) {
            ZelPlaceSchedule(masterPtr);
        }
        break;
    case UnmapNotify:
        ZelUnmapSlaves(masterPtr);
        break;
    case DestroyNotify:
        MasterDestroyed(masterPtr);
        break;
    }
}

/* The window's master record, made on first need. */
ZelPlaceMaster *
ZelPlaceFindMaster(Zel_Window *winPtr)
{
    int isNew;
    ZelPlaceMaster *masterPtr = (ZelPlaceMaster *)FindOrMake(
        &masterTable, winPtr, sizeof(ZelPlaceMaster), PlaceMasterEventProc, &isNew);

    if (isNew) {
        masterPtr->window = winPtr;
    }
    return masterPtr;
}
