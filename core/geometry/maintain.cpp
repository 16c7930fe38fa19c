/*
 * maintain.cpp --
 *
 *	Keeping a slave at a place relative to a master that is not its
 *	parent: the master or a window between it and the slave's parent may
 *	move or be unmapped, so each of them carries a handler that schedules
 *	one re-check of the master's slaves at idle time.
 */
#include "core/window/window_int.h"

/* One per master window that has maintained slaves. */
typedef struct ZelMaintainedSlave ZelMaintainedSlave;

typedef struct {
    Zel_Window *ancestor;       /* first window upwards without the chain handler */
    int checkScheduled;
    ZelMaintainedSlave *slaves; /* newest first */
} ZelMaintainedMaster;

/* One per (slave, master) pair. */
struct ZelMaintainedSlave {
    Zel_Window *slave;
    Zel_Window *master;
    int x, y;                   /* relative to the master's interior */
    int width, height;
    ZelMaintainedSlave *next;
};

static Mox_HashTable maintainTable;  /* master -> ZelMaintainedMaster */
static int maintainInitialized = 0;

static void
MaintainInit(void)
{
    if (!maintainInitialized) {
        maintainInitialized = 1;
        Mox_InitHashTable(&maintainTable, MOX_ONE_WORD_KEYS);
    }
}

/*
 * SlavePosition --
 *
 *	Where the slave belongs inside its parent, and whether every window
 *	from the master up to the parent is mapped.
 */
static int
SlavePosition(ZelMaintainedSlave *slavePtr, int *xPtr, int *yPtr)
{
    int x = slavePtr->x, y = slavePtr->y, map = 1;

    for (Zel_Window *w = slavePtr->master; w != slavePtr->slave->parent;
            w = w->parent) {
        if (!(w->flags & ZEL_MAPPED)) {
            map = 0;
        }
        x += w->winChanges.x + w->winChanges.border_width;
        y += w->winChanges.y + w->winChanges.border_width;
    }
    *xPtr = x;
    *yPtr = y;
    return map;
}

static void
MapOrUnmap(Zel_Window *winPtr, int map)
{
    if (map) {
        Zel_MapWindow(winPtr);
    } else {
        Zel_UnmapWindow(winPtr);
    }
}

/* The record of the pair, or NULL once the slave is dead or no longer
 * kept. */
static ZelMaintainedSlave *
KeptSlave(Zel_Window *master, Zel_Window *slave)
{
    Mox_HashEntry *entry = Mox_FindHashEntry(&maintainTable, (char *)master);

    if (entry == NULL || (slave->flags & ZEL_ALREADY_DEAD)) {
        return NULL;
    }
    for (ZelMaintainedSlave *slavePtr =
             ((ZelMaintainedMaster *)Mox_GetHashValue(entry))->slaves;
            slavePtr != NULL; slavePtr = slavePtr->next) {
        if (slavePtr->slave == slave) {
            return slavePtr;
        }
    }
    return NULL;
}

/*
 * MaintainCheckProc --
 *
 *	The idle re-check of one master's slaves: only positions change.
 *	Moving or mapping a slave runs its handlers at once, and they may
 *	destroy any of the windows or stop keeping them, which frees the
 *	records; so the windows are held, and each record is looked up
 *	again before it is used.
 */
static void
MaintainCheckProc(ClientData clientData)
{
    ZelMaintainedMaster *masterPtr = (ZelMaintainedMaster *)clientData;
    Zel_Window *master = masterPtr->slaves->master;
    Zel_Window **slaves;
    int count = 0;

    masterPtr->checkScheduled = 0;
    for (ZelMaintainedSlave *slavePtr = masterPtr->slaves; slavePtr != NULL;
            slavePtr = slavePtr->next) {
        count++;
    }
    slaves = (Zel_Window **)ZelAlloc(count * sizeof(Zel_Window *));
    count = 0;
    Mox_Preserve((ClientData)master);
    for (ZelMaintainedSlave *slavePtr = masterPtr->slaves; slavePtr != NULL;
            slavePtr = slavePtr->next) {
        slaves[count] = slavePtr->slave;
        Mox_Preserve((ClientData)slaves[count++]);
    }
    for (int i = 0; i < count; i++) {
        Zel_Window *slave = slaves[i];
        ZelMaintainedSlave *slavePtr = KeptSlave(master, slave);
        int x, y, map;

        if (slavePtr == NULL) {
            continue;
        }
        map = SlavePosition(slavePtr, &x, &y);
        if (x != slave->winChanges.x || y != slave->winChanges.y) {
            Zel_MoveWindow(slave, x, y);
        }
        if (KeptSlave(master, slave) != NULL) {
            MapOrUnmap(slave, map);
        }
    }
    for (int i = 0; i < count; i++) {
        Mox_Release((ClientData)slaves[i]);
    }
    Mox_Release((ClientData)master);
    ZelFree(slaves);
}

/* The handler on the master and each window up to the slave's parent. */
static void
MaintainMasterProc(ClientData clientData, XEvent *eventPtr)
{
    ZelMaintainedMaster *masterPtr = (ZelMaintainedMaster *)clientData;

    switch (eventPtr->type) {
    case ConfigureNotify:
    case MapNotify:
    case UnmapNotify:
        if (!masterPtr->checkScheduled) {
            masterPtr->checkScheduled = 1;
            Mox_DoWhenIdle(MaintainCheckProc, clientData);
        }
        break;
    case DestroyNotify: {
        /* The last removal frees the master record. */
        int done;

        do {
            ZelMaintainedSlave *slavePtr = masterPtr->slaves;

            done = slavePtr->next == NULL;
            Zel_UnmaintainGeometry(slavePtr->slave, slavePtr->master);
        } while (!done);
        break;
    }
    }
}

/* The handler on the slave. */
static void
MaintainSlaveProc(ClientData clientData, XEvent *eventPtr)
{
    ZelMaintainedSlave *slavePtr = (ZelMaintainedSlave *)clientData;

    if (eventPtr->type == DestroyNotify) {
        Zel_UnmaintainGeometry(slavePtr->slave, slavePtr->master);
    }
}

/* Whether the slave's parent is the master or one of its ancestors. */
static int
MasterBelowParent(Zel_Window *slave, Zel_Window *master)
{
    for (Zel_Window *w = master; w != slave->parent; w = w->parent) {
        if (w == NULL) {
            return 0;
        }
    }
    return 1;
}

/*
 * Zel_MaintainGeometry --
 *
 *	Places the slave at (x, y) inside the master's interior, width by
 *	height, and keeps it there.  A master that does not lie below the
 *	slave's parent is refused: no position could be computed for it.
 */
extern "C" void
Zel_MaintainGeometry(Zel_Window *slave, Zel_Window *master, int x, int y,
                     int width, int height)
{
    ZelMaintainedMaster *masterPtr;
    ZelMaintainedSlave *slavePtr;
    Mox_HashEntry *entry;
    int isNew, map;

    MaintainInit();
    if (slave->parent == NULL || !MasterBelowParent(slave, master)) {
        return;
    }
    entry = Mox_CreateHashEntry(&maintainTable, (char *)master, &isNew);
    if (isNew) {
        masterPtr = ZelNew(ZelMaintainedMaster);
        masterPtr->ancestor = master;
        Mox_SetHashValue(entry, masterPtr);
    } else {
        masterPtr = (ZelMaintainedMaster *)Mox_GetHashValue(entry);
    }

    for (slavePtr = masterPtr->slaves; slavePtr != NULL;
            slavePtr = slavePtr->next) {
        if (slavePtr->slave == slave) {
            break;
        }
    }
    if (slavePtr == NULL) {
        slavePtr = ZelNew(ZelMaintainedSlave);
        slavePtr->slave = slave;
        slavePtr->master = master;
        slavePtr->next = masterPtr->slaves;
        masterPtr->slaves = slavePtr;
        Zel_CreateEventHandler(slave, StructureNotifyMask, MaintainSlaveProc,
                               (ClientData)slavePtr);

        /* Each window from the master up to the parent gets one chain
         * handler, also when slaves of other parents share the master. */
        for (Zel_Window *w = master; w != slave->parent; w = w->parent) {
            if (w == masterPtr->ancestor) {
                Zel_CreateEventHandler(w, StructureNotifyMask,
                                       MaintainMasterProc,
                                       (ClientData)masterPtr);
                masterPtr->ancestor = w->parent;
            }
        }
    }

    slavePtr->x = x;
    slavePtr->y = y;
    slavePtr->width = width;
    slavePtr->height = height;
    map = SlavePosition(slavePtr, &x, &y);

    /* The slave's handlers hear of its new geometry and may destroy it,
     * or the master, which lets go of the slave. */
    Mox_Preserve((ClientData)slave);
    if (x != slave->winChanges.x || y != slave->winChanges.y
            || width != slave->winChanges.width
            || height != slave->winChanges.height) {
        Zel_MoveResizeWindow(slave, x, y, width, height);
    }
    if (KeptSlave(master, slave) != NULL) {
        MapOrUnmap(slave, map);
    }
    Mox_Release((ClientData)slave);
}

/*
 * Zel_UnmaintainGeometry --
 *
 *	Stops keeping the slave relative to the master; the slave is
 *	unmapped in any case.
 */
extern "C" void
Zel_UnmaintainGeometry(Zel_Window *slave, Zel_Window *master)
{
    ZelMaintainedMaster *masterPtr;
    ZelMaintainedSlave **linkPtr, *slavePtr;
    Mox_HashEntry *entry;

    if (!(slave->flags & ZEL_ALREADY_DEAD)) {
        Zel_UnmapWindow(slave);
    }
    MaintainInit();
    entry = Mox_FindHashEntry(&maintainTable, (char *)master);
    if (entry == NULL) {
        return;
    }
    masterPtr = (ZelMaintainedMaster *)Mox_GetHashValue(entry);
    for (linkPtr = &masterPtr->slaves; *linkPtr != NULL;
            linkPtr = &(*linkPtr)->next) {
        if ((*linkPtr)->slave == slave) {
            break;
        }
    }
    slavePtr = *linkPtr;
    if (slavePtr == NULL) {
        return;
    }
    *linkPtr = slavePtr->next;
    Zel_DeleteEventHandler(slave, StructureNotifyMask, MaintainSlaveProc,
                           (ClientData)slavePtr);
    ZelFree(slavePtr);

    if (masterPtr->slaves != NULL) {
        return;
    }
    for (Zel_Window *w = master; w != NULL; w = w->parent) {
        Zel_DeleteEventHandler(w, StructureNotifyMask, MaintainMasterProc,
                               (ClientData)masterPtr);
        if (w == masterPtr->ancestor) {
            break;
        }
    }
    if (masterPtr->checkScheduled) {
        Mox_CancelIdleCall(MaintainCheckProc, (ClientData)masterPtr);
    }
    Mox_DeleteHashEntry(entry);
    ZelFree(masterPtr);
}
