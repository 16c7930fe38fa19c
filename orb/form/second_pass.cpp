/*
 * second_pass.cpp --
 *
 *	The second layout pass turns every side into a pixel position in
 *	the master's cavity, now that its size is known.  A client with a
 *	spring on the axis is first offered to the chain of its spring
 *	neighbours, which places the whole chain at once.
 */
#include "orb/form/form_int.h"

#include <limits.h>

/* The pixel of a grid line and offset in the cavity. */
int
OrbFormGridPixel(const OrbFormPass *pass, int axis, OrbFormPosn posn)
{
    long long pixel = (long long)pass->cavity[axis] * posn.grid
        / pass->master->grids[axis] + posn.offset;

    return pixel < INT_MIN ? INT_MIN : pixel > INT_MAX ? INT_MAX : (int)pixel;
}

static void
PixelFixed(OrbFormPass *pass, OrbFormClient *clientPtr, int axis, int side)
{
    clientPtr->pos[axis][side] =
        OrbFormGridPixel(pass, axis, clientPtr->posn[axis][side]);
}

static void
PixelDerive(OrbFormPass *pass, OrbFormClient *clientPtr, int axis, int side,
            const OrbFormClient *fromPtr, int fromSide, int delta)
{
    (void)pass;
    clientPtr->pos[axis][side] = fromPtr->pos[axis][fromSide] + delta;
}

/* A spring on a side not placed yet, and no failed chain on the axis. */
static int
SpringSettle(OrbFormPass *pass, OrbFormClient *clientPtr, int axis, int side)
{
    (void)side;
    if (clientPtr->springFail[axis]) {
        return 0;
    }
    for (int s = 0; s < 2; s++) {
        if (clientPtr->spring[axis][s] >= 0
                && !(clientPtr->sideFlags[axis] & OrbFormDoneBit(s))) {
            return OrbFormSolveSprings(pass, clientPtr, axis);
        }
    }
    return 0;
}

/*
 * OrbFormSecondPass --
 *
 *	1 when a circular attachment leaves some side without a place.
 */
int
OrbFormSecondPass(OrbFormMaster *masterPtr, const int cavity[2])
{
    OrbFormPass pass = {masterPtr, {cavity[0], cavity[1]}, PixelFixed,
                        PixelDerive, SpringSettle};

    for (OrbFormClient *clientPtr = masterPtr->client; clientPtr != NULL;
            clientPtr = clientPtr->next) {
        clientPtr->springFail[0] = clientPtr->springFail[1] = 0;
    }
    return OrbFormRunPass(&pass);
}
