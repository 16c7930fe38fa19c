/*
 * first_pass.cpp --
 *
 *	The first layout pass puts every side at a grid line and an offset
 *	from it, which needs no size of the master; from those the size the
 *	master must have for every client to fit follows.
 */
#include "orb/form/form_int.h"

#include <limits.h>

static void
GridFixed(OrbFormPass *pass, OrbFormClient *clientPtr, int axis, int side)
{
    OrbFormPosn *posn = &clientPtr->posn[axis][side];

    (void)pass;
    if (clientPtr->attType[axis][side] == ORB_FORM_ATT_GRID) {
        posn->grid = clientPtr->att[axis][side].grid;
        posn->offset = clientPtr->off[axis][side];
    } else {
        posn->grid = 0;
        posn->offset = 0;
    }
}

static void
GridDerive(OrbFormPass *pass, OrbFormClient *clientPtr, int axis, int side,
           const OrbFormClient *fromPtr, int fromSide, int delta)
{
    (void)pass;
    clientPtr->posn[axis][side].grid = fromPtr->posn[axis][fromSide].grid;
    clientPtr->posn[axis][side].offset =
        fromPtr->posn[axis][fromSide].offset + delta;
}

/*
 * OrbFormFirstPass --
 *
 *	1 when a circular attachment leaves some side without a place.
 */
int
OrbFormFirstPass(OrbFormMaster *masterPtr)
{
    OrbFormPass pass = {masterPtr, {0, 0}, GridFixed, GridDerive, NULL};

    for (OrbFormClient *clientPtr = masterPtr->client; clientPtr != NULL;
            clientPtr = clientPtr->next) {
        for (int axis = 0; axis < 2; axis++) {
            clientPtr->posn[axis][0] = clientPtr->posn[axis][1] = {0, 0};
        }
    }
    return OrbFormRunPass(&pass);
}

/*
 * ClientNeeds --
 *
 *	The extent of the master along the axis that one client needs: its
 *	first side (f, g: grid line and offset) must not fall before the
 *	start, its second (d, e) not pass the end, and what lies between
 *	its grid lines must hold its size and offsets.  In 64 bits, with
 *	divisions truncating toward zero.
 */
static long long
ClientNeeds(const OrbFormClient *clientPtr, int axis, long long grids)
{
    long long f = clientPtr->posn[axis][0].grid;
    long long g = clientPtr->posn[axis][0].offset;
    long long d = clientPtr->posn[axis][1].grid;
    long long e = clientPtr->posn[axis][1].offset;
    long long h = (g < 0 && f != 0) ? -g * grids / f : 0;
    long long l = (e > 0 && d != grids) ? e * grids / (grids - d) : 0;
    long long m = 0;

    if (f == d) {
        if (g >= e) {
            h = l = 0;
        }
    } else if (f < d) {
        long long o = OrbFormClientSize(clientPtr, axis);

        if (f != 0 || g > 0) {
            o += g;
        }
        if (d != grids || e < 0) {
            o -= e;
        }
        if (o > 0) {
            m = o * grids / (d - f);
        }
    } else if (!(g < 0 && e > 0)) {
        h = l = 0;
    }
    return h > l ? (h > m ? h : m) : (l > m ? l : m);
}

/*
 * OrbFormNeededSize --
 *
 *	The master's reqSize from the first pass: the largest need of any
 *	client, its internal border on both sides, at least 1.
 */
void
OrbFormNeededSize(OrbFormMaster *masterPtr)
{
    int border2 = 2 * masterPtr->window->internalBorder;

    for (int axis = 0; axis < 2; axis++) {
        long long size = border2;

        for (OrbFormClient *clientPtr = masterPtr->client; clientPtr != NULL;
                clientPtr = clientPtr->next) {
            if (clientPtr->window != NULL) {
                long long need = ClientNeeds(clientPtr, axis,
                                             masterPtr->grids[axis]);

                if (need > size) {
                    size = need;
                }
            }
        }
        size += border2;
        masterPtr->reqSize[axis] = size < 1 ? 1 : size > INT_MAX ? INT_MAX : (int)size;
    }
}
