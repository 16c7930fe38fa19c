/*
 * arrange.cpp --
 *
 *	The layout of one master, run at idle time.  Along each axis the
 *	slaves' needs and the slots' constraints give the far edge of every
 *	slot at the natural size; unless propagation is off, the master is
 *	asked for that size and the layout waits for the next idle moment.
 *	Then the edges are fitted to the master's real size by the weights,
 *	and each slave is placed in its cell by its pads and sticky sides.
 *
 *	Sizes, weights and pixel counts come from users and may be as large
 *	as an int holds, on up to ten thousand slots: edges are kept in 64
 *	bits, and a product of an amount and a running weight is divided
 *	before it is narrowed.  Moving a slave dispatches its configure
 *	event at once, and a handler may change this master's slaves or
 *	destroy windows; the run then stops at its next check.
 */
#include "core/grid/grid_int.h"
#include "core/geometry/geometry_int.h"

#include <limits.h>
#include <string.h>

/* Both ends of the slots a slave's cell covers along an axis. */
static int
LastSlot(const ZelGridRecord *slavePtr, int axis)
{
    return slavePtr->cell[axis] + slavePtr->span[axis] - 1;
}

/* The number of slots of an axis a layout covers. */
int
ZelGridCount(const ZelGridAxis *axisPtr)
{
    return axisPtr->end > axisPtr->max ? axisPtr->end : axisPtr->max;
}

/*
 * ZelGridSetSize --
 *
 *	Where the slaves end along each axis, and room in the slot arrays
 *	for the slot past the end, up to the last index.
 */
void
ZelGridSetSize(ZelGridRecord *masterPtr)
{
    int end[2] = {0, 0};

    for (ZelGridRecord *slavePtr = masterPtr->firstSlave; slavePtr != NULL;
            slavePtr = slavePtr->next) {
        for (int axis = ZEL_GRID_COLUMN; axis <= ZEL_GRID_ROW; axis++) {
            if (LastSlot(slavePtr, axis) + 1 > end[axis]) {
                end[axis] = LastSlot(slavePtr, axis) + 1;
            }
        }
    }
    for (int axis = ZEL_GRID_COLUMN; axis <= ZEL_GRID_ROW; axis++) {
        int room = end[axis] < ZEL_GRID_MAX_INDEX ? end[axis] : ZEL_GRID_MAX_INDEX;

        ZelGridCheckSlot(masterPtr, room, axis, ZEL_GRID_CHECK_SPACE);
        masterPtr->masterData->axes[axis].end = end[axis];
    }
}

/* a * b / c, truncated toward zero, without overflow in between. */
static long long
MulDiv(long long a, long long b, long long c)
{
    __int128 q = (__int128)a * b / c;

    return q > LLONG_MAX ? LLONG_MAX : q < LLONG_MIN ? LLONG_MIN : (long long)q;
}

/* A minimum size below 0 means nothing more than one of 0. */
static long long
MinSize(const ZelGridSlot *slotPtr)
{
    return slotPtr->minSize > 0 ? slotPtr->minSize : 0;
}

/* One slot of the axis being resolved. */
typedef struct {
    ZelGridRecord *binFirst;    /* slaves spanning more slots that end here */
    long long minSize;
    int pad;
    int weight;
    long long minOffset, maxOffset;
} ZelGridLayoutEntry;

/*
 * The layout array, with one entry in front standing for the layout's
 * start, so that entry i - 1 exists for every slot i; on the stack for
 * small grids.
 */
#define ZEL_GRID_STACK_SLOTS 24

typedef struct {
    ZelGridLayoutEntry stack[ZEL_GRID_STACK_SLOTS + 1];
    ZelGridLayoutEntry *all;
    ZelGridLayoutEntry *e;      /* e[-1] is the start */
} ZelGridLayout;

static void
LayoutOpen(ZelGridLayout *layout, int count)
{
    layout->all = count <= ZEL_GRID_STACK_SLOTS
        ? layout->stack
        : (ZelGridLayoutEntry *)safemalloc((count + 1) * sizeof(ZelGridLayoutEntry));
    memset(layout->all, 0, (count + 1) * sizeof(ZelGridLayoutEntry));
    layout->e = layout->all + 1;
}

static void
LayoutClose(ZelGridLayout *layout)
{
    if (layout->all != layout->stack) {
        ZelFree(layout->all);
    }
}

/* The space a slave needs along an axis: its request, pads and border. */
static long long
SlaveNeed(const ZelGridRecord *slavePtr, int axis)
{
    const Zel_Window *slave = slavePtr->window;
    long long need = (long long)(axis == ZEL_GRID_COLUMN ? slave->requestedWidth
                                                         : slave->requestedHeight)
        + slavePtr->outerPad[axis] + slavePtr->innerPad[axis]
        + slavePtr->doubledBorder;

    return need > 0 ? need : 0;
}

/*
 * LeftToRight --
 *
 *	The constraints and the slaves' needs into the entries, and the
 *	nearest each slot's far edge may lie.  Returns the natural size.
 */
static long long
LeftToRight(ZelGridRecord *masterPtr, int axis, ZelGridLayoutEntry *e,
            int count)
{
    const ZelGridAxis *a = &masterPtr->masterData->axes[axis];
    long long offset = 0;

    for (int i = 0; i < a->max; i++) {
        e[i].minSize = MinSize(&a->slots[i]);
        e[i].weight = a->slots[i].weight;
        e[i].pad = a->slots[i].pad;
    }
    for (ZelGridRecord *slavePtr = masterPtr->firstSlave; slavePtr != NULL;
            slavePtr = slavePtr->next) {
        ZelGridLayoutEntry *last = &e[LastSlot(slavePtr, axis)];

        slavePtr->size = SlaveNeed(slavePtr, axis);
        if (slavePtr->span[axis] > 1) {
            slavePtr->binNext = last->binFirst;
            last->binFirst = slavePtr;
        } else if (slavePtr->size + last->pad > last->minSize) {
            last->minSize = slavePtr->size + last->pad;
        }
    }
    for (int i = 0; i < count; i++) {
        e[i].minOffset = offset + e[i].minSize;
        for (ZelGridRecord *s = e[i].binFirst; s != NULL; s = s->binNext) {
            long long reach = e[s->cell[axis] - 1].minOffset + s->size;

            if (reach > e[i].minOffset) {
                e[i].minOffset = reach;
            }
        }
        offset = e[i].minOffset;
    }
    return offset;
}

/* The farthest each slot's far edge may lie, the layout being total
 * long. */
static void
RightToLeft(ZelGridLayoutEntry *e, int count, int axis, long long total)
{
    for (int i = 0; i < count; i++) {
        e[i].maxOffset = total;
    }
    for (int slot = count - 1; slot > 0; slot--) {
        for (ZelGridRecord *s = e[slot].binFirst; s != NULL; s = s->binNext) {
            ZelGridLayoutEntry *before = &e[s->cell[axis] - 1];

            if (s->cell[axis] > 0 && before->maxOffset > total - s->size) {
                before->maxOffset = total - s->size;
            }
        }
        total -= e[slot].minSize;
        if (e[slot - 1].maxOffset < total) {
            total = e[slot - 1].maxOffset;
        } else {
            e[slot - 1].maxOffset = total;
        }
    }
}

/*
 * SpreadSlack --
 *
 *	Slots whose far edges may still move (between two that are fixed)
 *	share the slack by their weights, or evenly without any; a pass
 *	gives out no more than fixes the first edge it reaches, and the
 *	same range is taken again until all its edges are fixed.
 */
static void
SpreadSlack(ZelGridLayoutEntry *e, int count)
{
    int start = 0;

    while (start < count) {
        long long totalWeight = 0, need = 0, have, weight;
        int end, noWeights;

        if (e[start].minOffset == e[start].maxOffset) {
            start++;
            continue;
        }
        /* The last slot's edges are always fixed: minimum sizes and
         * needs are never below 0, so the natural size is its edge. */
        for (end = start + 1; end < count - 1; end++) {
            if (e[end].minOffset == e[end].maxOffset) {
                break;
            }
        }
        for (int slot = start; slot <= end; slot++) {
            totalWeight += e[slot].weight;
            need += e[slot].minSize;
        }
        have = e[end].maxOffset - e[start - 1].minOffset;
        noWeights = totalWeight == 0;
        if (noWeights) {
            totalWeight = end - start + 1;
        }
        weight = 0;
        for (int slot = start; slot < end; slot++) {
            weight += noWeights ? 1 : e[slot].weight;
            if ((noWeights || e[slot].weight > 0)
                    && MulDiv(e[slot].maxOffset - e[slot].minOffset, totalWeight,
                              weight) < have - need) {
                have = MulDiv(e[slot].maxOffset - e[slot].minOffset, totalWeight,
                              weight) + need;
            }
        }
        weight = 0;
        for (int slot = start; slot < end; slot++) {
            weight += noWeights ? 1 : e[slot].weight;
            e[slot].minOffset += (long long)((double)(have - need) * weight
                                             / totalWeight + 0.5);
            e[slot].minSize = e[slot].minOffset - e[slot - 1].minOffset;
        }
        e[end].minSize = e[end].minOffset - e[end - 1].minOffset;
        for (int slot = end; slot > start; slot--) {
            e[slot - 1].maxOffset = e[slot].maxOffset - e[slot].minSize;
        }
    }
}

/*
 * Resolve --
 *
 *	The far edge of every slot of the axis at the natural size, into
 *	the slots; returns the natural size.
 */
static long long
Resolve(ZelGridRecord *masterPtr, int axis)
{
    ZelGridAxis *a = &masterPtr->masterData->axes[axis];
    int count = ZelGridCount(a);
    ZelGridLayout layout;
    long long natural;

    LayoutOpen(&layout, count);
    natural = LeftToRight(masterPtr, axis, layout.e, count);
    RightToLeft(layout.e, count, axis, natural);
    SpreadSlack(layout.e, count);
    for (int i = 0; i < count; i++) {
        a->slots[i].offset = layout.e[i].minOffset;
    }
    LayoutClose(&layout);
    return natural;
}

/* The width of a slot from the edges as they stand. */
static long long
SlotWidth(const ZelGridSlot *slots, int i)
{
    return i == 0 ? slots[0].offset : slots[i].offset - slots[i - 1].offset;
}

/*
 * Shrink --
 *
 *	Takes diff (below 0) pixels from the slots with weights, never
 *	below their minimum sizes: each pass gives out at most what brings
 *	the first of them down to its minimum.
 */
static void
Shrink(ZelGridSlot *slots, int count, long long diff)
{
    while (diff < 0) {
        long long totalWeight = 0, newDiff = diff, weight = 0;

        for (int i = 0; i < count; i++) {
            slots[i].temp = SlotWidth(slots, i) > MinSize(&slots[i]) ? slots[i].weight : 0;
            totalWeight += slots[i].temp;
        }
        if (totalWeight == 0) {
            break;
        }
        for (int i = 0; i < count; i++) {
            if (slots[i].temp != 0) {
                long long limit = MulDiv(MinSize(&slots[i]) - SlotWidth(slots, i),
                                         totalWeight, slots[i].temp);

                if (limit > newDiff) {
                    newDiff = limit;
                }
            }
        }
        for (int i = 0; i < count; i++) {
            weight += slots[i].temp;
            slots[i].offset += MulDiv(newDiff, weight, totalWeight);
        }
        diff -= newDiff;
    }
}

/*
 * AdjustOffsets --
 *
 *	Fits the slots' far edges to size pixels by the weights; returns
 *	where the layout starts.  Without weights the layout is centred in
 *	a larger space and cut in a smaller one.  Running sums keep the
 *	rounding of each share from adding up.
 */
static long long
AdjustOffsets(long long size, int count, ZelGridSlot *slots)
{
    long long diff, totalWeight = 0, weight = 0, minimum = 0, previous = 0;

    if (count == 0) {
        return 0;
    }
    diff = size - slots[count - 1].offset;
    if (diff == 0) {
        return 0;
    }
    for (int i = 0; i < count; i++) {
        totalWeight += slots[i].weight;
    }
    if (totalWeight == 0) {
        return diff > 0 ? diff / 2 : 0;
    }
    if (diff > 0) {
        for (int i = 0; i < count; i++) {
            weight += slots[i].weight;
            slots[i].offset += MulDiv(diff, weight, totalWeight);
        }
        return 0;
    }

    /* Below the minimum the weighted slots keep theirs and the others
     * their natural widths, and the rest is cut. */
    for (int i = 0; i < count; i++) {
        minimum += slots[i].weight > 0 ? MinSize(&slots[i]) : SlotWidth(slots, i);
    }
    if (size <= minimum) {
        for (int i = 0; i < count; i++) {
            long long width = slots[i].weight > 0 ? MinSize(&slots[i])
                                                  : slots[i].offset - previous;

            previous = slots[i].offset;
            slots[i].offset = (i == 0 ? 0 : slots[i - 1].offset) + width;
        }
        return 0;
    }
    Shrink(slots, count, diff);
    return 0;
}

/*
 * AdjustForSticky --
 *
 *	The slave's place inside its cell: the outer pads keep it from the
 *	cell's edges, it is no larger than it asks for unless it sticks to
 *	both sides, and it moves to the side it sticks to, or the middle.
 */
static const int stickyNear[2] = {ZEL_GRID_WEST, ZEL_GRID_NORTH};
static const int stickyFar[2] = {ZEL_GRID_EAST, ZEL_GRID_SOUTH};

static void
AdjustForSticky(const ZelGridRecord *slavePtr, long long *pos, long long *size)
{
    const Zel_Window *slave = slavePtr->window;

    for (int axis = ZEL_GRID_COLUMN; axis <= ZEL_GRID_ROW; axis++) {
        long long natural = (long long)(axis == ZEL_GRID_COLUMN ? slave->requestedWidth
                                                                : slave->requestedHeight)
            + slavePtr->innerPad[axis];
        long long extra = 0;
        int nearSide = slavePtr->sticky & stickyNear[axis];
        int farSide = slavePtr->sticky & stickyFar[axis];

        pos[axis] += slavePtr->outerPad[axis] / 2;
        size[axis] -= slavePtr->outerPad[axis];
        if (size[axis] > natural) {
            extra = size[axis] - natural;
            size[axis] = natural;
        }
        if (nearSide && farSide) {
            size[axis] += extra;
        }
        if (!nearSide) {
            pos[axis] += farSide ? extra : extra / 2;
        }
    }
}

static int
ClampToInt(long long v)
{
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : (int)v;
}

/*
 * RequestSize --
 *
 *	The natural size of the grid, and the master's request for it
 *	unless propagation is off.  Returns 1 when the master was asked for
 *	another size and the layout has been queued again.
 */
static int
RequestSize(ZelGridRecord *masterPtr)
{
    Zel_Window *master = masterPtr->window;
    long long border2 = 2LL * master->internalBorder;
    int size[2];

    for (int axis = ZEL_GRID_COLUMN; axis <= ZEL_GRID_ROW; axis++) {
        long long natural = Resolve(masterPtr, axis) + border2;

        size[axis] = natural < 1 ? 1 : ClampToInt(natural);
    }
    if ((size[0] == master->requestedWidth && size[1] == master->requestedHeight)
            || (masterPtr->flags & ZEL_GRID_NO_PROPAGATE)) {
        return 0;
    }
    Zel_GeometryRequest(master, size[0], size[1]);
    if (masterPtr->window == NULL) {
        /* The master's manager destroyed it on hearing the request. */
        return 1;
    }
    ZelGridSchedule(masterPtr);
    return 1;
}

/* The second pass: each slave in its cell. */
static void
PlaceSlaves(ZelGridRecord *masterPtr, const int *abortPtr)
{
    Zel_Window *master = masterPtr->window;
    ZelGridMasterData *data = masterPtr->masterData;
    int border = master->internalBorder;
    long long inside[2] = {(long long)master->winChanges.width - 2LL * border,
                           (long long)master->winChanges.height - 2LL * border};

    for (int axis = ZEL_GRID_COLUMN; axis <= ZEL_GRID_ROW; axis++) {
        ZelGridAxis *a = &data->axes[axis];

        data->start[axis] = AdjustOffsets(inside[axis], ZelGridCount(a), a->slots)
            + border;
    }
    for (ZelGridRecord *slavePtr = masterPtr->firstSlave; slavePtr != NULL;
            slavePtr = slavePtr->next) {
        long long pos[2], size[2];

        for (int axis = ZEL_GRID_COLUMN; axis <= ZEL_GRID_ROW; axis++) {
            const ZelGridSlot *slots = data->axes[axis].slots;
            int first = slavePtr->cell[axis];

            pos[axis] = first == 0 ? 0 : slots[first - 1].offset;
            size[axis] = slots[LastSlot(slavePtr, axis)].offset - pos[axis];
            pos[axis] += data->start[axis];
        }
        AdjustForSticky(slavePtr, pos, size);
        ZelApplyGeometry(master, slavePtr->window, ClampToInt(pos[0]),
                         ClampToInt(pos[1]), ClampToInt(size[0]),
                         ClampToInt(size[1]), abortPtr);
        if (*abortPtr) {
            return;
        }
    }
}

/*
 * ZelGridArrange --
 *
 *	The idle layout of one master.  The record is held for the run: the
 *	window may be destroyed by a handler meanwhile.
 */
void
ZelGridArrange(ClientData clientData)
{
    ZelGridRecord *masterPtr = (ZelGridRecord *)clientData;
    int abort;

    masterPtr->flags &= ~ZEL_GRID_LAYOUT_PENDING;
    if (masterPtr->firstSlave == NULL || masterPtr->masterData == NULL) {
        return;
    }
    ZelBeginRun(masterPtr, &abort);
    ZelGridSetSize(masterPtr);
    if (!RequestSize(masterPtr)) {
        PlaceSlaves(masterPtr, &abort);
    }
    ZelEndRun(masterPtr, &abort);
}
