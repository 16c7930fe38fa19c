/*
 * springs.cpp --
 *
 *	Springs share out free space.  Clients attached side to side with
 *	springs between them form a chain from one fixed end to another; the
 *	space the chain leaves free is cut into gaps in proportion to the
 *	strengths, a spring between two neighbours counting half on each
 *	side, and every client of the chain is placed in one go.  A chain
 *	without fixed ends or without room falls back to the plain
 *	attachments of its clients.
 */
#include "orb/form/form_int.h"

/* A chain is cut by a side fixed to the master or to another client's
 * same side. */
static int
EndsChain(const OrbFormClient *clientPtr, int axis, int side)
{
    int type = clientPtr->attType[axis][side];

    return type == ORB_FORM_ATT_GRID || type == ORB_FORM_ATT_PARALLEL;
}

typedef struct {
    OrbFormClient **slots;      /* room for 2n + 1, the client in the middle */
    int first, last;            /* the chain is slots[first .. last] */
} SpringChain;

static int
InChain(const SpringChain *chain, const OrbFormClient *clientPtr)
{
    for (int i = chain->first; i <= chain->last; i++) {
        if (chain->slots[i] == clientPtr) {
            return 1;
        }
    }
    return 0;
}

/*
 * CollectChain --
 *
 *	The neighbours linked by springs on either side of the client.  The
 *	links outlive the attachments that made them, so old links may lead
 *	round in a loop: a client already taken ends the walk, which so
 *	takes at most one step per client of the master.
 */
static void
CollectChain(SpringChain *chain, OrbFormClient *clientPtr, int axis, int n)
{
    OrbFormClient *curPtr = clientPtr;

    chain->first = chain->last = n;
    chain->slots[n] = clientPtr;
    while (!EndsChain(curPtr, axis, 1) && chain->last < 2 * n) {
        OrbFormClient *nextPtr = curPtr->strWidget[axis][1];

        if (nextPtr == NULL || EndsChain(nextPtr, axis, 0)
                || InChain(chain, nextPtr)) {
            break;
        }
        chain->slots[++chain->last] = curPtr = nextPtr;
    }
    curPtr = clientPtr;
    while (!EndsChain(curPtr, axis, 0) && chain->first > 0) {
        OrbFormClient *prevPtr = curPtr->strWidget[axis][0];

        if (prevPtr == NULL
                || prevPtr->attType[axis][1] == ORB_FORM_ATT_PARALLEL
                || InChain(chain, prevPtr)) {
            break;
        }
        chain->slots[--chain->first] = curPtr = prevPtr;
    }
}

/* Where a side of the first pass lies in the cavity, in single precision. */
static float
PosnPixel(const OrbFormPass *pass, int axis, OrbFormPosn posn)
{
    return (float)pass->cavity[axis] * (float)posn.grid
        / (float)pass->master->grids[axis] + (float)posn.offset;
}

static int
PositiveSpring(const OrbFormClient *clientPtr, int axis, int side)
{
    return clientPtr->spring[axis][side] > 0 ? clientPtr->spring[axis][side] : 0;
}

/*
 * PlaceChain --
 *
 *	1 when the chain has fixed ends and room for every client, each of
 *	them then placed; 0 otherwise, nothing placed.
 */
static int
PlaceChain(const OrbFormPass *pass, const SpringChain *chain, int axis)
{
    OrbFormClient *headPtr = chain->slots[chain->first];
    OrbFormClient *tailPtr = chain->slots[chain->last];
    float total = 0, strength = 0, start, end, avail, p;

    if (headPtr->attType[axis][0] == ORB_FORM_ATT_NONE
            || tailPtr->attType[axis][1] == ORB_FORM_ATT_NONE) {
        return 0;
    }
    for (int i = chain->first; i <= chain->last; i++) {
        total += OrbFormClientSize(chain->slots[i], axis);
        strength += PositiveSpring(chain->slots[i], axis, 0);
    }
    strength += PositiveSpring(tailPtr, axis, 1);
    if (strength == 0) {
        strength = 1;
    }
    start = PosnPixel(pass, axis, headPtr->posn[axis][0]);
    end = PosnPixel(pass, axis, tailPtr->posn[axis][1]);
    avail = end - start - total;
    if (avail < 0) {
        return 0;
    }

    p = start;
    for (int i = chain->first; i <= chain->last; i++) {
        OrbFormClient *clientPtr = chain->slots[i];
        int isHead = i == chain->first, isTail = i == chain->last;
        float l = PositiveSpring(clientPtr, axis, 0);
        float r = PositiveSpring(clientPtr, axis, 1);
        float size = OrbFormClientSize(clientPtr, axis);
        int extra = !isHead && clientPtr->spring[axis][0] > 0
            && clientPtr->spring[axis][0] % 2 == 1;
        int leftGap, rightGap;

        /* A spring between two neighbours is shared by both. */
        if (!isHead) {
            l /= 2;
        }
        if (!isTail) {
            r /= 2;
        }
        leftGap = (int)(l * avail / strength) + extra;
        rightGap = (int)(r * avail / strength);
        if (clientPtr->fill[axis]) {
            clientPtr->pos[axis][0] = (int)p;
            clientPtr->pos[axis][1] = isTail ? (int)end
                                             : (int)(p + leftGap + rightGap + size);
            p += leftGap + rightGap + size;
        } else {
            clientPtr->pos[axis][0] = (int)(p + leftGap);
            /* The last client without a share of its own ends at the end. */
            clientPtr->pos[axis][1] = isTail && rightGap <= 0 ? (int)end
                                                              : (int)(p + leftGap + size);
            p += leftGap + size + rightGap;
        }
        clientPtr->sideFlags[axis] |= ORB_FORM_FIRST_DONE | ORB_FORM_SECOND_DONE;
    }
    return 1;
}

/*
 * OrbFormSolveSprings --
 *
 *	Places the spring chain through the client along the axis, 1 when
 *	it could; otherwise every client of the chain is marked to be placed
 *	by its attachments alone until the next layout.
 */
int
OrbFormSolveSprings(OrbFormPass *pass, OrbFormClient *clientPtr, int axis)
{
    int n = pass->master->numClients;
    SpringChain chain;
    int placed;

    chain.slots = (OrbFormClient **)ZelAlloc((2 * (size_t)n + 1)
                                             * sizeof(OrbFormClient *));
    CollectChain(&chain, clientPtr, axis, n);
    placed = PlaceChain(pass, &chain, axis);
    if (!placed) {
        for (int i = chain.first; i <= chain.last; i++) {
            chain.slots[i]->springFail[axis] = 1;
        }
    }
    ZelFree(chain.slots);
    return placed;
}
