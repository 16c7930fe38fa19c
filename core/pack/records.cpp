/*
 * records.cpp --
 *
 *	The packer's records: one per window it has seen, found through a
 *	process-wide table, kept up to date by a structure-event handler on
 *	the window, and the list operations every change of a master's
 *	slaves goes through.
 */
#include "core/pack/pack_int.h"

static void PackRequestProc(ClientData clientData, Zel_Window *winPtr);
static void PackLostSlaveProc(ClientData clientData, Zel_Window *winPtr);

Zel_GeomMgr zelPackerType = {"pack", PackRequestProc, PackLostSlaveProc};

static Mox_HashTable packTable;     /* window -> ZelPackRecord */
static int packTableReady = 0;

/*
 * ZelPackSchedule --
 *
 *	Queues one layout of the master unless one is queued already: any
 *	number of changes before the next idle moment cost one layout.
 */
void
ZelPackSchedule(ZelPackRecord *masterPtr)
{
    if (!(masterPtr->flags & ZEL_PACK_LAYOUT_PENDING)) {
        masterPtr->flags |= ZEL_PACK_LAYOUT_PENDING;
        Mox_DoWhenIdle(ZelPackArrange, (ClientData)masterPtr);
    }
}

/*
 * ZelPackRelayout --
 *
 *	The master's slaves changed: a layout of it that is running works on
 *	stale data and stops; a new one is queued.
 */
void
ZelPackRelayout(ZelPackRecord *masterPtr)
{
    if (masterPtr->abortFlag != NULL) {
        *masterPtr->abortFlag = 1;
    }
    ZelPackSchedule(masterPtr);
}

/*
 * PackDestroyed --
 *
 *	The window goes: it leaves its master, its own slaves are let go
 *	and hidden, and the record is freed once no layout holds it.
 */
static void
PackDestroyed(ZelPackRecord *packPtr)
{
    ZelPackRecord *slavePtr, *nextPtr;

    if (packPtr->master != NULL) {
        ZelPackUnlink(packPtr);
    }
    for (slavePtr = packPtr->firstSlave; slavePtr != NULL; slavePtr = nextPtr) {
        nextPtr = slavePtr->next;
        Zel_ManageGeometry(slavePtr->window, NULL, NULL);
        Zel_UnmapWindow(slavePtr->window);
        slavePtr->master = NULL;
        slavePtr->next = NULL;
    }
    packPtr->firstSlave = NULL;

    /* A layout of this master that is running stops at its next check. */
    if (packPtr->abortFlag != NULL) {
        *packPtr->abortFlag = 1;
    }
    Mox_DeleteHashEntry(Mox_FindHashEntry(&packTable, (char *)packPtr->window));
    if (packPtr->flags & ZEL_PACK_LAYOUT_PENDING) {
        Mox_CancelIdleCall(ZelPackArrange, (ClientData)packPtr);
    }
    packPtr->window = NULL;
    Mox_EventuallyFree((ClientData)packPtr, MOX_DYNAMIC);
}

/*
 * PackEventProc --
 *
 *	Structure events of a window the packer knows, as master or slave.
 */
static void
PackEventProc(ClientData clientData, XEvent *eventPtr)
{
    ZelPackRecord *packPtr = (ZelPackRecord *)clientData;

    switch (eventPtr->type) {
    case ConfigureNotify: {
        int doubled = 2 * packPtr->window->winChanges.border_width;

        if (packPtr->firstSlave != NULL) {
            ZelPackSchedule(packPtr);
        }
        /* A border seen while the master's layout is queued is taken up
         * by a later configure event. */
        if (doubled != packPtr->doubledBorder && packPtr->master != NULL
                && !(packPtr->master->flags & ZEL_PACK_LAYOUT_PENDING)) {
            packPtr->doubledBorder = doubled;
            ZelPackSchedule(packPtr->master);
        }
        break;
    }
    case DestroyNotify:
        PackDestroyed(packPtr);
        break;
    case MapNotify:
        if (packPtr->firstSlave != NULL) {
            ZelPackSchedule(packPtr);
        }
        break;
    case UnmapNotify:
        for (ZelPackRecord *slavePtr = packPtr->firstSlave; slavePtr != NULL;
                slavePtr = slavePtr->next) {
            Zel_UnmapWindow(slavePtr->window);
        }
        break;
    }
}

/*
 * ZelGetPackRecord --
 *
 *	The window's record, made on first need with the settings of a
 *	window never packed.
 */
ZelPackRecord *
ZelGetPackRecord(Zel_Window *winPtr)
{
    Mox_HashEntry *entry;
    ZelPackRecord *packPtr;
    int isNew;

    if (!packTableReady) {
        packTableReady = 1;
        Mox_InitHashTable(&packTable, MOX_ONE_WORD_KEYS);
    }
    entry = Mox_CreateHashEntry(&packTable, (char *)winPtr, &isNew);
    if (!isNew) {
        return (ZelPackRecord *)Mox_GetHashValue(entry);
    }
    packPtr = ZelNew(ZelPackRecord);
    packPtr->window = winPtr;
    ZelPackResetSettings(packPtr);
    packPtr->doubledBorder = 2 * winPtr->winChanges.border_width;
    Mox_SetHashValue(entry, packPtr);
    Zel_CreateEventHandler(winPtr, StructureNotifyMask, PackEventProc,
                           (ClientData)packPtr);
    return packPtr;
}

/* The window's record, or NULL when the packer has never seen it. */
ZelPackRecord *
ZelFindPackRecord(Zel_Window *winPtr)
{
    Mox_HashEntry *entry;

    if (!packTableReady) {
        return NULL;
    }
    entry = Mox_FindHashEntry(&packTable, (char *)winPtr);
    return entry == NULL ? NULL : (ZelPackRecord *)Mox_GetHashValue(entry);
}

/* The settings of a window never packed. */
void
ZelPackResetSettings(ZelPackRecord *packPtr)
{
    packPtr->side = ZEL_PACK_TOP;
    packPtr->anchor = ZEL_ANCHOR_CENTER;
    packPtr->outerPadX = packPtr->outerPadY = 0;
    packPtr->innerPadX = packPtr->innerPadY = 0;
    packPtr->flags &= ~(ZEL_PACK_FILL_X | ZEL_PACK_FILL_Y | ZEL_PACK_EXPAND);
}

/*
 * ZelPackUnlink --
 *
 *	Takes a slave off its master's list; the master lays out again.
 */
void
ZelPackUnlink(ZelPackRecord *slavePtr)
{
    ZelPackRecord *masterPtr = slavePtr->master;
    ZelPackRecord **linkPtr = &masterPtr->firstSlave;

    while (*linkPtr != slavePtr) {
        if (*linkPtr == NULL) {
            Mox_Panic("Unlink couldn't find previous window");
        }
        linkPtr = &(*linkPtr)->next;
    }
    *linkPtr = slavePtr->next;
    ZelPackRelayout(masterPtr);
    slavePtr->master = NULL;
    slavePtr->next = NULL;
}

/*
 * ZelPackInsert --
 *
 *	Puts an unpacked slave on the master's list after prevPtr (first
 *	when NULL) and hands the window to the packer.
 */
void
ZelPackInsert(ZelPackRecord *slavePtr, ZelPackRecord *masterPtr,
              ZelPackRecord *prevPtr)
{
    ZelPackRecord **linkPtr = prevPtr == NULL ? &masterPtr->firstSlave
                                              : &prevPtr->next;

    slavePtr->master = masterPtr;
    slavePtr->next = *linkPtr;
    *linkPtr = slavePtr;
    Zel_ManageGeometry(slavePtr->window, &zelPackerType, (ClientData)slavePtr);
}

/*
 * ZelPackDetach --
 *
 *	Unlinks a packed slave, first letting go of the place kept for it
 *	when its master is not its parent.  With newMaster, a slave that only
 *	moves within that master keeps it.
 */
void
ZelPackDetach(ZelPackRecord *slavePtr, ZelPackRecord *newMaster)
{
    ZelPackRecord *masterPtr = slavePtr->master;

    if (masterPtr != newMaster
            && masterPtr->window != slavePtr->window->parent) {
        Zel_UnmaintainGeometry(slavePtr->window, masterPtr->window);
    }
    ZelPackUnlink(slavePtr);
}

/*
 * ZelPackForget --
 *
 *	A packed slave leaves the packer and disappears.
 */
void
ZelPackForget(ZelPackRecord *slavePtr)
{
    Zel_Window *slave = slavePtr->window;

    Zel_ManageGeometry(slave, NULL, NULL);
    ZelPackDetach(slavePtr, NULL);
    Zel_UnmapWindow(slave);
}

ZelPackRecord *
ZelPackLastSlave(ZelPackRecord *masterPtr)
{
    ZelPackRecord *slavePtr = masterPtr->firstSlave;

    while (slavePtr != NULL && slavePtr->next != NULL) {
        slavePtr = slavePtr->next;
    }
    return slavePtr;
}

/*
 * ZelPackPredecessor --
 *
 *	The slave before a packed one in its master's list, NULL for the
 *	first.
 */
ZelPackRecord *
ZelPackPredecessor(ZelPackRecord *slavePtr)
{
    ZelPackRecord *prevPtr = slavePtr->master->firstSlave;

    if (prevPtr == slavePtr) {
        return NULL;
    }
    while (prevPtr != NULL && prevPtr->next != slavePtr) {
        prevPtr = prevPtr->next;
    }
    if (prevPtr == NULL) {
        Mox_Panic("\"pack before\" couldn't find predecessor");
    }
    return prevPtr;
}

/* A slave asks for another size: its master lays out again. */
static void
PackRequestProc(ClientData clientData, Zel_Window *winPtr)
{
    ZelPackRecord *slavePtr = (ZelPackRecord *)clientData;

    (void)winPtr;
    ZelPackSchedule(slavePtr->master);
}

/* Another manager took the slave. */
static void
PackLostSlaveProc(ClientData clientData, Zel_Window *winPtr)
{
    ZelPackRecord *slavePtr = (ZelPackRecord *)clientData;

    ZelPackDetach(slavePtr, NULL);
    Zel_UnmapWindow(winPtr);
}
