/*
 * resolve.cpp --
 *
 *	The walk that both layout passes make over the attachments: a side
 *	is resolved once the side it follows is, in depth-first order.  A
 *	client met again from another client while it is being resolved,
 *	or a side met again while it is being resolved, closes a cycle, and
 *	the pass stops there.  A client's own sides may lean on each other
 *	(a side attached to nothing follows the other side), so only the
 *	side test catches a client attached to itself.
 */
#include "orb/form/form_int.h"

/* How far the other side of a client attached to nothing lies: its
 * requested size and pads, towards the far side. */
static int
SpanTowards(const OrbFormClient *clientPtr, int axis, int side)
{
    int size = OrbFormClientSize(clientPtr, axis);

    return side == 0 ? -size : size;
}

/* The side's value, from the side it follows (which is resolved first). */
static int
FollowAttachment(OrbFormPass *pass, OrbFormClient *clientPtr, int axis,
                 int side)
{
    OrbFormClient *fromPtr;
    int fromSide, delta;

    switch (clientPtr->attType[axis][side]) {
    case ORB_FORM_ATT_GRID:
        pass->fixed(pass, clientPtr, axis, side);
        return 0;
    case ORB_FORM_ATT_OPPOSITE:
        fromPtr = clientPtr->att[axis][side].widget;
        fromSide = !side;
        delta = clientPtr->off[axis][side];
        break;
    case ORB_FORM_ATT_PARALLEL:
        fromPtr = clientPtr->att[axis][side].widget;
        fromSide = side;
        delta = clientPtr->off[axis][side];
        break;
    default:
        if (side == 0 && clientPtr->attType[axis][1] == ORB_FORM_ATT_NONE) {
            pass->fixed(pass, clientPtr, axis, side);
            return 0;
        }
        fromPtr = clientPtr;
        fromSide = !side;
        delta = SpanTowards(clientPtr, axis, side);
        break;
    }
    if (OrbFormResolveSide(pass, fromPtr, axis, fromSide,
                           clientPtr) != 0) {
        return 1;
    }
    pass->derive(pass, clientPtr, axis, side, fromPtr, fromSide, delta);
    return 0;
}

/*
 * OrbFormResolveSide --
 *
 *	Resolves one side, and first what it follows; callerPtr is the
 *	client whose side asked.  On a cycle the markers stay as they are:
 *	the next pass starts them afresh.
 */
int
OrbFormResolveSide(OrbFormPass *pass, OrbFormClient *clientPtr, int axis,
                   int side, const OrbFormClient *callerPtr)
{
    int *flags = &clientPtr->sideFlags[axis];

    if (*flags & OrbFormDoneBit(side)) {
        return 0;
    }
    if ((clientPtr->depth > 0 && callerPtr != clientPtr)
            || (*flags & OrbFormBusyBit(side))) {
        return 1;
    }
    if (pass->settle != NULL && pass->settle(pass, clientPtr, axis, side)) {
        return 0;
    }
    clientPtr->depth++;
    *flags |= OrbFormBusyBit(side);
    if (FollowAttachment(pass, clientPtr, axis, side) != 0) {
        return 1;
    }
    *flags = (*flags & ~OrbFormBusyBit(side)) | OrbFormDoneBit(side);
    clientPtr->depth--;
    return 0;
}

/*
 * OrbFormRunPass --
 *
 *	Every side of every client, axis by axis, first side first, from
 *	fresh markers.
 */
int
OrbFormRunPass(OrbFormPass *pass)
{
    for (OrbFormClient *clientPtr = pass->master->client; clientPtr != NULL;
            clientPtr = clientPtr->next) {
        clientPtr->sideFlags[0] = clientPtr->sideFlags[1] = 0;
        clientPtr->depth = 0;
    }
    for (OrbFormClient *clientPtr = pass->master->client; clientPtr != NULL;
            clientPtr = clientPtr->next) {
        if (clientPtr->window == NULL) {
            continue;
        }
        for (int axis = 0; axis < 2; axis++) {
            for (int side = 0; side < 2; side++) {
                if (OrbFormResolveSide(pass, clientPtr, axis, side,
                                       clientPtr) != 0) {
                    return 1;
                }
            }
        }
    }
    return 0;
}
