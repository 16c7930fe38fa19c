/*
 * records.cpp --
 *
 *	The form manager's records: a client per managed window and a
 *	master per window that holds clients, each found through a table of
 *	its own and kept up to date by a structure-event handler on its
 *	window, and the steps by which clients join and leave masters.
 *
 *	Side attachments and spring links join only clients of one master:
 *	whenever a client leaves its master, every such link to it or from
 *	it becomes a grid attachment at the place the link last gave.
 */
#include "orb/form/form_int.h"

static void FormRequestProc(ClientData clientData, Zel_Window *winPtr);
static void FormLostSlaveProc(ClientData clientData, Zel_Window *winPtr);

Zel_GeomMgr orbFormType = {"orbForm", FormRequestProc, FormLostSlaveProc};

static Mox_HashTable clientTable;   /* window -> OrbFormClient */
static Mox_HashTable masterTable;   /* window -> OrbFormMaster */
static int tablesReady = 0;

static void
InitTables(void)
{
    if (!tablesReady) {
        tablesReady = 1;
        Mox_InitHashTable(&clientTable, MOX_ONE_WORD_KEYS);
        Mox_InitHashTable(&masterTable, MOX_ONE_WORD_KEYS);
    }
}

/* The record kept for the window in the table, made by makeProc when
 * there is none and create is set; NULL otherwise. */
static void *
LookUp(Mox_HashTable *table, Zel_Window *winPtr, int create,
       void *(*makeProc)(Zel_Window *winPtr))
{
    Mox_HashEntry *entry;
    int isNew;

    InitTables();
    if (!create) {
        entry = Mox_FindHashEntry(table, (char *)winPtr);
        return entry == NULL ? NULL : Mox_GetHashValue(entry);
    }
    entry = Mox_CreateHashEntry(table, (char *)winPtr, &isNew);
    if (isNew) {
        Mox_SetHashValue(entry, makeProc(winPtr));
    }
    return Mox_GetHashValue(entry);
}

static void
ForgetEntry(Mox_HashTable *table, Zel_Window *winPtr)
{
    Mox_HashEntry *entry = Mox_FindHashEntry(table, (char *)winPtr);

    if (entry != NULL) {
        Mox_DeleteHashEntry(entry);
    }
}

/*
 * FreeClient --
 *
 *	The client leaves its master, whose other clients are laid out
 *	again, and goes.
 */
static void
FreeClient(OrbFormClient *clientPtr)
{
    OrbFormMaster *masterPtr = clientPtr->master;

    OrbFormUnlinkClient(clientPtr);
    ForgetEntry(&clientTable, clientPtr->window);
    clientPtr->window = NULL;
    ZelFree(clientPtr);
    if (masterPtr != NULL) {
        OrbFormSchedule(masterPtr);
    }
}

/* Structure events of a client's window. */
static void
ClientEventProc(ClientData clientData, XEvent *eventPtr)
{
    OrbFormClient *clientPtr = (OrbFormClient *)clientData;

    if (eventPtr->type == DestroyNotify) {
        FreeClient(clientPtr);
    } else if (eventPtr->type == ConfigureNotify && clientPtr->master != NULL) {
        OrbFormSchedule(clientPtr->master);
    }
}

static void *
MakeClient(Zel_Window *winPtr)
{
    OrbFormClient *clientPtr = ZelNew(OrbFormClient);

    clientPtr->window = winPtr;
    for (int axis = 0; axis < 2; axis++) {
        clientPtr->spring[axis][0] = clientPtr->spring[axis][1] = -1;
    }
    Zel_CreateEventHandler(winPtr, StructureNotifyMask, ClientEventProc,
                           (ClientData)clientPtr);
    return clientPtr;
}

/* The window's client record; with create, made when it has none. */
OrbFormClient *
OrbFormGetClient(Zel_Window *winPtr, int create)
{
    return (OrbFormClient *)LookUp(&clientTable, winPtr, create, MakeClient);
}

/*
 * DeleteMaster --
 *
 *	The master's window goes: its clients are forgotten, and the record
 *	is freed once no arrangement holds it.
 */
static void MasterEventProc(ClientData clientData, XEvent *eventPtr);

static void
DeleteMaster(OrbFormMaster *masterPtr)
{
    if (masterPtr->flags & ORB_FORM_MASTER_DELETED) {
        return;
    }
    Zel_DeleteEventHandler(masterPtr->window, StructureNotifyMask,
                           MasterEventProc, (ClientData)masterPtr);
    while (masterPtr->client != NULL) {
        OrbFormForgetClient(masterPtr->client, 1);
    }
    ForgetEntry(&masterTable, masterPtr->window);
    OrbFormCancel(masterPtr);
    masterPtr->flags |= ORB_FORM_MASTER_DELETED;
    ZelAbortRun(masterPtr);
    Mox_EventuallyFree((ClientData)masterPtr, MOX_DYNAMIC);
}

/* Structure events of a master's window. */
static void
MasterEventProc(ClientData clientData, XEvent *eventPtr)
{
    OrbFormMaster *masterPtr = (OrbFormMaster *)clientData;

    if (eventPtr->type == DestroyNotify) {
        DeleteMaster(masterPtr);
    } else if (eventPtr->type == ConfigureNotify && masterPtr->numClients > 0) {
        OrbFormSchedule(masterPtr);
    }
}

static void *
MakeMaster(Zel_Window *winPtr)
{
    OrbFormMaster *masterPtr = ZelNew(OrbFormMaster);

    masterPtr->window = winPtr;
    masterPtr->grids[0] = masterPtr->grids[1] = ORB_FORM_DEFAULT_GRIDS;
    Zel_CreateEventHandler(winPtr, StructureNotifyMask, MasterEventProc,
                           (ClientData)masterPtr);
    return masterPtr;
}

/* The window's master record; with create, made when it has none. */
OrbFormMaster *
OrbFormGetMaster(Zel_Window *winPtr, int create)
{
    return (OrbFormMaster *)LookUp(&masterTable, winPtr, create, MakeMaster);
}

/* The master the form places a window in, if any. */
static Zel_Window *
FormMasterOf(Zel_Window *winPtr)
{
    OrbFormClient *clientPtr = OrbFormGetClient(winPtr, 0);

    return clientPtr != NULL && clientPtr->master != NULL
        ? clientPtr->master->window : NULL;
}

/* Whether putting the window in the master would have each move the
 * other for ever. */
int
OrbFormPlacesMaster(Zel_Window *winPtr, Zel_Window *master)
{
    return ZelSlavePlacesMaster(winPtr, master, FormMasterOf);
}

/*
 * OrbFormAttachClient --
 *
 *	Appends a client that has no master to the master's clients and
 *	hands its window to the form manager.
 */
void
OrbFormAttachClient(OrbFormClient *clientPtr, OrbFormMaster *masterPtr)
{
    if (clientPtr->master == masterPtr) {
        return;
    }
    clientPtr->master = masterPtr;
    clientPtr->next = NULL;
    if (masterPtr->clientTail == NULL) {
        masterPtr->client = clientPtr;
    } else {
        masterPtr->clientTail->next = clientPtr;
    }
    masterPtr->clientTail = clientPtr;
    masterPtr->numClients++;
    Zel_ManageGeometry(clientPtr->window, &orbFormType, (ClientData)clientPtr);
}

/* A side attachment to another client becomes one to grid line 0 at the
 * place it last gave; a spring link to it goes. */
static void
DropLinksTo(OrbFormClient *fromPtr, const OrbFormClient *toPtr)
{
    for (int axis = 0; axis < 2; axis++) {
        for (int side = 0; side < 2; side++) {
            int type = fromPtr->attType[axis][side];

            if ((type == ORB_FORM_ATT_OPPOSITE || type == ORB_FORM_ATT_PARALLEL)
                    && (toPtr == NULL || fromPtr->att[axis][side].widget == toPtr)) {
                fromPtr->attType[axis][side] = ORB_FORM_ATT_GRID;
                fromPtr->att[axis][side].grid = 0;
                fromPtr->off[axis][side] = fromPtr->pos[axis][side];
            }
            if (toPtr == NULL || fromPtr->strWidget[axis][side] == toPtr) {
                fromPtr->strWidget[axis][side] = NULL;
            }
        }
    }
}

/*
 * OrbFormUnlinkClient --
 *
 *	Takes the client off its master's list; the links between it and the
 *	master's other clients go (as the header says).  An arrangement of
 *	the master that is placing clients stops.
 */
void
OrbFormUnlinkClient(OrbFormClient *clientPtr)
{
    OrbFormMaster *masterPtr = clientPtr->master;

    if (masterPtr == NULL) {
        return;
    }
    DropLinksTo(clientPtr, NULL);
    masterPtr->clientTail = NULL;
    for (OrbFormClient *otherPtr = masterPtr->client; otherPtr != NULL;
            otherPtr = otherPtr->next) {
        if (otherPtr != clientPtr) {
            DropLinksTo(otherPtr, clientPtr);
            masterPtr->clientTail = otherPtr;
        }
    }
    if (!ZelRemoveSlave(&masterPtr->client, clientPtr)) {
        Mox_Panic("OrbFormUnlinkClient couldn't find the client");
    }
    masterPtr->numClients--;
    ZelAbortRun(masterPtr);
    clientPtr->master = NULL;
    clientPtr->next = NULL;
}

/*
 * OrbFormLeaveMaster --
 *
 *	A client moves on to another master: it leaves the form manager and
 *	the place kept for it in a master that is not its parent, and its
 *	old master lays out the clients that stay.
 */
void
OrbFormLeaveMaster(OrbFormClient *clientPtr)
{
    OrbFormMaster *masterPtr = clientPtr->master;
    Zel_Window *winPtr = clientPtr->window;

    if (masterPtr == NULL) {
        return;
    }
    Zel_ManageGeometry(winPtr, NULL, NULL);
    if (masterPtr->window != winPtr->parent) {
        Zel_UnmaintainGeometry(winPtr, masterPtr->window);
    }
    OrbFormUnlinkClient(clientPtr);
    OrbFormSchedule(masterPtr);
}

/*
 * OrbFormForgetClient --
 *
 *	The window leaves the form manager for good: hidden, its record
 *	freed.  clearManager is 0 when another manager is taking it.
 */
void
OrbFormForgetClient(OrbFormClient *clientPtr, int clearManager)
{
    Zel_Window *winPtr = clientPtr->window;
    OrbFormMaster *masterPtr = clientPtr->master;

    Zel_DeleteEventHandler(winPtr, StructureNotifyMask, ClientEventProc,
                           (ClientData)clientPtr);
    if (clearManager) {
        Zel_ManageGeometry(winPtr, NULL, NULL);
    }
    ZelHideSlave(winPtr, masterPtr != NULL ? masterPtr->window : NULL);
    FreeClient(clientPtr);
}

/* A client asks for another size: its master lays out again. */
static void
FormRequestProc(ClientData clientData, Zel_Window *winPtr)
{
    OrbFormClient *clientPtr = (OrbFormClient *)clientData;

    (void)winPtr;
    if (clientPtr->master != NULL) {
        OrbFormSchedule(clientPtr->master);
    }
}

/* Another manager takes the client. */
static void
FormLostSlaveProc(ClientData clientData, Zel_Window *winPtr)
{
    (void)winPtr;
    OrbFormForgetClient((OrbFormClient *)clientData, 0);
}
