/*
 * arrange.cpp --
 *
 *	The layout of one master, run at idle time.  A first pass adds up
 *	the size the slaves need and, unless propagation is off, asks the
 *	master's own manager for it; the layout then waits for the next idle
 *	moment.  Once the master has the size it asked for, a second pass
 *	cuts each slave a frame from one side of the cavity and places the
 *	slave inside it by its fill and anchor settings.
 *
 *	Moving a slave dispatches its configure event at once, and a handler
 *	may change this master's slaves or start another layout of it; both
 *	set the abort flag, and the run stops at its next check.
 */
#include "core/pack/pack_int.h"
#include "core/geometry/geometry_int.h"

/*
 * Geometry along one axis at a time: X for widths and horizontal
 * places, Y for heights and vertical ones.
 */
enum { X, Y };

typedef struct {
    int pos[2];                 /* x, y */
    int size[2];                /* width, height */
} PackBox;

static int
RequestedSize(ZelPackRecord *slavePtr, int axis)
{
    Zel_Window *slave = slavePtr->window;

    return (axis == X ? slave->requestedWidth : slave->requestedHeight)
        + slavePtr->doubledBorder
        + (axis == X ? slavePtr->innerPadX : slavePtr->innerPadY);
}

static int
OuterPad(ZelPackRecord *slavePtr, int axis)
{
    return axis == X ? slavePtr->outerPadX : slavePtr->outerPadY;
}

/* The space a slave needs: its request, border and padding. */
static int
Need(ZelPackRecord *slavePtr, int axis)
{
    return RequestedSize(slavePtr, axis) + OuterPad(slavePtr, axis);
}

/* The axis along which a slave's frame is cut from the cavity. */
static int
CutAxis(ZelPackRecord *slavePtr)
{
    return slavePtr->side == ZEL_PACK_TOP || slavePtr->side == ZEL_PACK_BOTTOM
        ? Y : X;
}

/*
 * ExpandShare --
 *
 *	The extra space one expanding slave gets along its cut axis, from
 *	the cavity's extent on that axis.  Slaves cut across the axis may
 *	not be squeezed below their needs, so each of them bounds the share
 *	too.  The share is computed again at each expanding slave from what
 *	is left, so the last one receives the remainder of the division.
 */
static int
ExpandShare(ZelPackRecord *slavePtr, int cavity, int axis)
{
    int minExpand = cavity, running = cavity, count = 0;

    for (; slavePtr != NULL; slavePtr = slavePtr->next) {
        if (CutAxis(slavePtr) != axis) {
            int share = (running - Need(slavePtr, axis)) / count;

            if (share < minExpand) {
                minExpand = share;
            }
        } else {
            running -= Need(slavePtr, axis);
            if (slavePtr->flags & ZEL_PACK_EXPAND) {
                count++;
            }
        }
    }
    if (running / count < minExpand) {
        minExpand = running / count;
    }
    return minExpand < 0 ? 0 : minExpand;
}

/*
 * RequestSize --
 *
 *	The first pass: slaves cut along an axis add their needs up on it,
 *	and the widest across it sets the other extent.  Returns 1 when the
 *	master was asked for another size and the layout has been queued
 *	again.
 */
static int
RequestSize(ZelPackRecord *masterPtr)
{
    Zel_Window *master = masterPtr->window;
    int border2 = 2 * master->internalBorder;
    int used[2] = {border2, border2}, max[2] = {border2, border2};

    for (ZelPackRecord *slavePtr = masterPtr->firstSlave; slavePtr != NULL;
            slavePtr = slavePtr->next) {
        int along = CutAxis(slavePtr), across = 1 - along;

        if (Need(slavePtr, across) + used[across] > max[across]) {
            max[across] = Need(slavePtr, across) + used[across];
        }
        used[along] += Need(slavePtr, along);
    }
    for (int axis = X; axis <= Y; axis++) {
        if (used[axis] > max[axis]) {
            max[axis] = used[axis];
        }
    }
    if ((max[X] == master->requestedWidth && max[Y] == master->requestedHeight)
            || (masterPtr->flags & ZEL_PACK_NO_PROPAGATE)) {
        return 0;
    }
    Zel_GeometryRequest(master, max[X], max[Y]);
    if (masterPtr->window == NULL) {
        /* The master's manager destroyed it on hearing the request. */
        return 1;
    }
    masterPtr->flags |= ZEL_PACK_LAYOUT_PENDING;
    Mox_DoWhenIdle(ZelPackArrange, (ClientData)masterPtr);
    return 1;
}

/*
 * CutFrame --
 *
 *	Cuts the slave's frame from its side of the cavity (the box still
 *	free).  A cavity too small for it gives the frame only what is left.
 */
static void
CutFrame(ZelPackRecord *slavePtr, PackBox *cavity, PackBox *frame)
{
    int along = CutAxis(slavePtr), across = 1 - along;

    frame->pos[across] = cavity->pos[across];
    frame->size[across] = cavity->size[across];
    frame->size[along] = Need(slavePtr, along);
    if (slavePtr->flags & ZEL_PACK_EXPAND) {
        frame->size[along] += ExpandShare(slavePtr, cavity->size[along], along);
    }
    cavity->size[along] -= frame->size[along];
    if (cavity->size[along] < 0) {
        frame->size[along] += cavity->size[along];
        cavity->size[along] = 0;
    }
    if (slavePtr->side == ZEL_PACK_TOP || slavePtr->side == ZEL_PACK_LEFT) {
        frame->pos[along] = cavity->pos[along];
        cavity->pos[along] += frame->size[along];
    } else {
        frame->pos[along] = cavity->pos[along] + cavity->size[along];
    }
}

/* Where an anchor puts a window along each axis of its frame. */
enum { PACK_MIDDLE, PACK_FAR, PACK_NEAR };

static const unsigned char anchorPlaces[][2] = {
    /* n */ {PACK_MIDDLE, PACK_NEAR},
    /* ne */ {PACK_FAR, PACK_NEAR},
    /* e */ {PACK_FAR, PACK_MIDDLE},
    /* se */ {PACK_FAR, PACK_FAR},
    /* s */ {PACK_MIDDLE, PACK_FAR},
    /* sw */ {PACK_NEAR, PACK_FAR},
    /* w */ {PACK_NEAR, PACK_MIDDLE},
    /* nw */ {PACK_NEAR, PACK_NEAR},
    /* center */ {PACK_MIDDLE, PACK_MIDDLE},
};

static const int fillBits[2] = {ZEL_PACK_FILL_X, ZEL_PACK_FILL_Y};

/*
 * PlaceInFrame --
 *
 *	The slave's place and size inside its frame.  The new syntax's
 *	external padding keeps the window away from the frame's edges; the
 *	old syntax's only widens the frame.  The size returned excludes the
 *	window's own border, which lies outside it.
 */
static void
PlaceInFrame(ZelPackRecord *slavePtr, const PackBox *frame, PackBox *place)
{
    if (slavePtr->anchor < 0 || slavePtr->anchor > ZEL_ANCHOR_CENTER) {
        Mox_Panic("bad frame factor in ArrangePacking");
    }
    for (int axis = X; axis <= Y; axis++) {
        int pad = (slavePtr->flags & ZEL_PACK_OLD_STYLE) ? 0
                                                         : OuterPad(slavePtr, axis);
        int size = RequestedSize(slavePtr, axis);
        int offset;

        if ((slavePtr->flags & fillBits[axis]) || size > frame->size[axis] - pad) {
            size = frame->size[axis] - pad;
        }
        pad /= 2;
        switch (anchorPlaces[slavePtr->anchor][axis]) {
        case PACK_NEAR:
            offset = pad;
            break;
        case PACK_FAR:
            offset = frame->size[axis] - size - pad;
            break;
        default:
            offset = (frame->size[axis] - size) / 2;
            break;
        }
        place->pos[axis] = frame->pos[axis] + offset;
        place->size[axis] = size - slavePtr->doubledBorder;
    }
}

/* The second pass. */
static void
PlaceSlaves(ZelPackRecord *masterPtr, const int *abortPtr)
{
    Zel_Window *master = masterPtr->window;
    int border = master->internalBorder;
    PackBox cavity = {{border, border},
                      {master->winChanges.width - 2 * border,
                       master->winChanges.height - 2 * border}};

    for (ZelPackRecord *slavePtr = masterPtr->firstSlave; slavePtr != NULL;
            slavePtr = slavePtr->next) {
        PackBox frame, place;

        CutFrame(slavePtr, &cavity, &frame);
        PlaceInFrame(slavePtr, &frame, &place);
        ZelApplyGeometry(master, slavePtr->window, place.pos[X], place.pos[Y],
                         place.size[X], place.size[Y], abortPtr);
        if (*abortPtr) {
            return;
        }
    }
}

/*
 * ZelPackArrange --
 *
 *	The idle layout of one master.  The record is held for the run: the
 *	window may be destroyed by a handler meanwhile.
 */
void
ZelPackArrange(ClientData clientData)
{
    ZelPackRecord *masterPtr = (ZelPackRecord *)clientData;
    int abort = 0;

    masterPtr->flags &= ~ZEL_PACK_LAYOUT_PENDING;
    if (masterPtr->firstSlave == NULL) {
        return;
    }
    if (masterPtr->abortFlag != NULL) {
        *masterPtr->abortFlag = 1;
    }
    masterPtr->abortFlag = &abort;
    Mox_Preserve(clientData);
    if (!RequestSize(masterPtr)) {
        PlaceSlaves(masterPtr, &abort);
    }
    masterPtr->abortFlag = NULL;
    Mox_Release(clientData);
}
