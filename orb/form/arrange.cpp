/*
 * arrange.cpp --
 *
 *	The arrangement of one master, run at idle time: the first pass and
 *	the size the clients need, which the master asks for and waits for;
 *	then the second pass and the placing of every client.  A master whose
 *	size never settles is asked at most 51 times in a row; the layout
 *	then makes do with the size it has.
 *
 *	Placing a client dispatches its configure event at once.  The
 *	pending flag stays set meanwhile, so that the client's own events
 *	do not queue another arrangement; a handler that takes a client off
 *	the master or destroys the master sets the abort flag instead, and
 *	the run stops and queues a new one.
 */
#include "orb/form/form_int.h"

#define ORB_FORM_MAX_REQUESTS 50    /* requests in a row after the first */

static void FormArrange(ClientData clientData);

/* Queues one arrangement of the master unless one is queued already. */
void
OrbFormSchedule(OrbFormMaster *masterPtr)
{
    if (masterPtr->flags & (ORB_FORM_MASTER_DELETED | ORB_FORM_ARRANGE_PENDING)) {
        return;
    }
    masterPtr->flags |= ORB_FORM_ARRANGE_PENDING;
    Mox_DoWhenIdle(FormArrange, (ClientData)masterPtr);
}

void
OrbFormCancel(OrbFormMaster *masterPtr)
{
    if (masterPtr->flags & ORB_FORM_ARRANGE_PENDING) {
        Mox_CancelIdleCall(FormArrange, (ClientData)masterPtr);
        masterPtr->flags &= ~ORB_FORM_ARRANGE_PENDING;
    }
}

/*
 * PlaceClient --
 *
 *	Gives the client the box between its sides, less its pads.  A box of
 *	nothing, or one wholly outside the cavity, hides the client.
 */
static void
PlaceClient(OrbFormMaster *masterPtr, OrbFormClient *clientPtr,
            const int cavity[2], const int *abortPtr)
{
    Zel_Window *master = masterPtr->window;
    int first[2], extent[2], hidden = 0;

    for (int axis = 0; axis < 2; axis++) {
        int last = clientPtr->pos[axis][1] - 1;

        first[axis] = clientPtr->pos[axis][0];
        extent[axis] = last - first[axis] - clientPtr->pad[axis][0]
            - clientPtr->pad[axis][1] + 1;
        if (extent[axis] < 1 || last < 0 || first[axis] > cavity[axis]) {
            hidden = 1;
        }
    }
    ZelApplyGeometry(master, clientPtr->window,
                     first[0] + clientPtr->pad[0][0] + master->internalBorder,
                     first[1] + clientPtr->pad[1][0] + master->internalBorder,
                     hidden ? 0 : extent[0], hidden ? 0 : extent[1], abortPtr);
}

/*
 * AskForSize --
 *
 *	1 when the master was asked for the size its clients need and the
 *	arrangement waits for it; 0 when the layout goes on.
 */
static int
AskForSize(OrbFormMaster *masterPtr)
{
    Zel_Window *master = masterPtr->window;

    OrbFormNeededSize(masterPtr);
    if (masterPtr->reqSize[0] != master->requestedWidth
            || masterPtr->reqSize[1] != master->requestedHeight) {
        if (masterPtr->numRequests++ <= ORB_FORM_MAX_REQUESTS) {
            masterPtr->flags &= ~ORB_FORM_ARRANGE_PENDING;
            Zel_GeometryRequest(master, masterPtr->reqSize[0],
                                masterPtr->reqSize[1]);
            OrbFormSchedule(masterPtr);
            return 1;
        }
    }
    masterPtr->numRequests = 0;
    return 0;
}

/* The second pass and the placing of every client; a master of no
 * extent leaves them where they are. */
static void
PlaceClients(OrbFormMaster *masterPtr, const int *abortPtr)
{
    Zel_Window *master = masterPtr->window;
    int border2 = 2 * master->internalBorder;
    int cavity[2] = {master->winChanges.width - border2,
                     master->winChanges.height - border2};

    if (cavity[0] < 1 || cavity[1] < 1) {
        return;
    }
    if (OrbFormSecondPass(masterPtr, cavity) != 0) {
        Mox_Panic("circular dependency");
    }
    for (OrbFormClient *clientPtr = masterPtr->client; clientPtr != NULL;
            clientPtr = clientPtr->next) {
        if (clientPtr->window != NULL) {
            PlaceClient(masterPtr, clientPtr, cavity, abortPtr);
        }
        if (*abortPtr) {
            /* The client may be gone: nothing of the list is used. */
            return;
        }
    }
}

/*
 * FormArrange --
 *
 *	The idle arrangement of one master.  The record is held for the
 *	run: handlers may destroy the master meanwhile.
 */
static void
FormArrange(ClientData clientData)
{
    OrbFormMaster *masterPtr = (OrbFormMaster *)clientData;
    int abort;

    if (masterPtr->flags & ORB_FORM_MASTER_DELETED) {
        return;
    }
    if ((masterPtr->window->flags & ZEL_ALREADY_DEAD)
            || masterPtr->numClients == 0 || OrbFormFirstPass(masterPtr) != 0) {
        masterPtr->flags &= ~ORB_FORM_ARRANGE_PENDING;
        return;
    }
    ZelBeginRun(masterPtr, &abort);
    if (!AskForSize(masterPtr)) {
        if (masterPtr->window->flags & ZEL_MAPPED) {
            PlaceClients(masterPtr, &abort);
        }
        masterPtr->flags &= ~ORB_FORM_ARRANGE_PENDING;
        if (abort) {
            OrbFormSchedule(masterPtr);
        }
    }
    ZelEndRun(masterPtr, &abort);
}
