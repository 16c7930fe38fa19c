/*
 * recompute.cpp --
 *
 *	The layout of one master's slaves, run at idle time.  Each slave is
 *	placed on its own: its anchor point is its pixel offset plus its
 *	fractions of the master's area, and its size is given, a fraction of
 *	the area, or what it asked for.  Fractions arrive as any real number
 *	(huge, infinite or not a number), so the arithmetic is done in
 *	doubles and wide integers and brought back to the range of window
 *	coordinates only at the end.
 *
 *	Moving a slave dispatches its configure event at once, and a handler
 *	may destroy the master or a slave, or change the master's list; the
 *	run then stops at its next check.
 */
#include "core/place/place_int.h"
#include "core/geometry/geometry_int.h"

#include <limits.h>
#include <math.h>

/* One axis of a slave's settings: X for widths and horizontal places, Y
 * for heights and vertical ones. */
enum { X, Y };

typedef struct {
    int offset;                 /* -x or -y */
    double rel;                 /* -relx or -rely */
    int size;                   /* -width or -height */
    double relSize;
    int sizeGiven, relSizeGiven;
    int requested;              /* the slave's own request */
} PlaceAxis;

static void
GetAxis(const ZelPlaceSlave *slavePtr, int axis, PlaceAxis *a)
{
    const Zel_Window *slave = slavePtr->window;

    if (axis == X) {
        *a = {slavePtr->x, slavePtr->relX, slavePtr->width,
              slavePtr->relWidth, slavePtr->flags & ZEL_PLACE_WIDTH,
              slavePtr->flags & ZEL_PLACE_REL_WIDTH, slave->requestedWidth};
    } else {
        *a = {slavePtr->y, slavePtr->relY, slavePtr->height,
              slavePtr->relHeight, slavePtr->flags & ZEL_PLACE_HEIGHT,
              slavePtr->flags & ZEL_PLACE_REL_HEIGHT, slave->requestedHeight};
    }
}

/*
 * Round --
 *
 *	Halves go away from zero; the result is held to the int range, and
 *	what is not a number counts as 0.
 */
static long long
Round(double v)
{
    if (isnan(v)) {
        return 0;
    }
    v = v > 0 ? v + 0.5 : v - 0.5;
    if (v >= (double)INT_MAX) {
        return INT_MAX;
    }
    if (v <= (double)INT_MIN) {
        return INT_MIN;
    }
    return (long long)v;
}

static int
ClampToInt(long long v)
{
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : (int)v;
}

/*
 * PlaceOnAxis --
 *
 *	The slave's start and outer size along one axis of the master's
 *	area, which begins at border and is area long.  A fraction of the
 *	area given as size sets where the far edge falls, so that the edge
 *	and not the size is made whole.
 */
static void
PlaceOnAxis(const PlaceAxis *a, int border, double area, int doubledBorder,
            long long *posPtr, long long *sizePtr)
{
    double start = (double)a->offset + border + a->rel * area;
    long long pos = Round(start);
    long long size = 0;

    if (a->sizeGiven || a->relSizeGiven) {
        if (a->sizeGiven) {
            size = a->size;
        }
        if (a->relSizeGiven) {
            size += Round(start + a->relSize * area) - pos;
        }
    } else {
        size = (long long)a->requested + doubledBorder;
    }
    *posPtr = pos;
    *sizePtr = size;
}

/* How an anchor moves the slave back from its anchor point along each
 * axis: not at all, by half its size, or by all of it. */
enum { NEAR, MIDDLE, FAR };

static const unsigned char anchorShifts[][2] = {
    /* n */ {MIDDLE, NEAR},
    /* ne */ {FAR, NEAR},
    /* e */ {FAR, MIDDLE},
    /* se */ {FAR, FAR},
    /* s */ {MIDDLE, FAR},
    /* sw */ {NEAR, FAR},
    /* w */ {NEAR, MIDDLE},
    /* nw */ {NEAR, NEAR},
    /* center */ {MIDDLE, MIDDLE},
};

/* Where the master's area begins: inside its internal border, at its
 * window border's outer edge, or at its window's corner. */
static int
AreaBorder(const ZelPlaceSlave *slavePtr, const Zel_Window *master)
{
    switch (slavePtr->borderMode) {
    case ZEL_PLACE_OUTSIDE:
        return -master->winChanges.border_width;
    case ZEL_PLACE_IGNORE:
        return 0;
    default:
        return master->internalBorder;
    }
}

/* Computes one slave's geometry and gives it to the slave. */
static void
PlaceSlave(ZelPlaceSlave *slavePtr, Zel_Window *master, const int *abortPtr)
{
    int border = AreaBorder(slavePtr, master);
    int doubledBorder = 2 * slavePtr->window->winChanges.border_width;
    double area[2] = {(double)master->winChanges.width - 2.0 * border,
                      (double)master->winChanges.height - 2.0 * border};
    int pos[2], size[2];

    for (int axis = X; axis <= Y; axis++) {
        PlaceAxis a;
        long long p, s;

        GetAxis(slavePtr, axis, &a);
        PlaceOnAxis(&a, border, area[axis], doubledBorder, &p, &s);
        switch (anchorShifts[slavePtr->anchor][axis]) {
        case MIDDLE:
            p -= s / 2;
            break;
        case FAR:
            p -= s;
            break;
        }
        s -= doubledBorder;
        pos[axis] = ClampToInt(p);
        size[axis] = s <= 0 ? 1 : ClampToInt(s);
    }
    ZelApplyGeometry(master, slavePtr->window, pos[X], pos[Y], size[X],
                     size[Y], abortPtr);
}

/*
 * ZelPlaceRecompute --
 *
 *	The idle layout of one master.
 */
void
ZelPlaceRecompute(ClientData clientData)
{
    ZelPlaceMaster *masterPtr = (ZelPlaceMaster *)clientData;
    int abort;

    masterPtr->flags &= ~ZEL_PLACE_LAYOUT_PENDING;
    ZelBeginRun(masterPtr, &abort);
    for (ZelPlaceSlave *slavePtr = masterPtr->firstSlave; slavePtr != NULL;
            slavePtr = slavePtr->next) {
        PlaceSlave(slavePtr, masterPtr->window, &abort);
        if (abort) {
            break;
        }
    }
    ZelEndRun(masterPtr, &abort);
}
